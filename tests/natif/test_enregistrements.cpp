// Bridge records: both JSON forms of Media and ConfOpts, every error text,
// and the reply records' exact bytes.
#include <nlohmann/json.hpp>

#include "aides_test.hpp"
#include "pont/enregistrements.hpp"

namespace {

// Feeds small JSON texts to the record readers and compares either the value read or the exact
// failure message, then checks the reply writers byte for byte. Most tests walk a table in which
// each row holds an input and its expected outcome. A record describes itself through champs(),
// which ties JSON keys to members; the one generic reader relies on that list, so the two records
// declared here go through the same code as Media and ConfOpts. Message texts are compared whole,
// so rewording one in the reader breaks rows here. The tests share no state and can run in any
// order.
struct CasMedia {
  const char* json_texte;
  std::optional<Media> attendu;  // absent: failure
  const char* erreur;            // expected message on failure
};

TEST(Enregistrements, LireMedia) {
  const Media complet{"/c/chat.png", "chat.png", std::string("images")};
  // A missing "dossier" and an explicit null both read as nullopt, while "" reads as a present,
  // empty string. The rows below keep the two apart.
  const Media sans_dossier{"/c/x.mp3", "x.mp3", std::nullopt};
  // The object form ignores unknown keys and lets "dossier" be left out; the array form needs
  // exactly three elements, so an absent folder must be written as null. Elements are read in
  // order before a shortage is reported: [1] fails on the type of its first element, while
  // ["/c/x.mp3","x.mp3"] gets past both strings and fails with length 2. A wrong type also wins
  // over a missing field: {"source":1,"dossier":2} has no "nom", yet the message is about the
  // integer 2.
  const std::vector<CasMedia> cas = {
      {R"({"source":"/c/x.mp3","nom":"x.mp3"})", sans_dossier, ""},
      {R"({"source":"/c/x.mp3","nom":"x.mp3","dossier":null})", sans_dossier, ""},
      {R"({"source":"/c/x.mp3","nom":"x.mp3","autre":5,"zz":[1]})", sans_dossier, ""},
      {R"({"dossier":"images","nom":"chat.png","source":"/c/chat.png"})", complet, ""},
      {R"({"source":"/c/x.mp3","nom":"x.mp3","dossier":""})",
       Media{"/c/x.mp3", "x.mp3", std::string("")}, ""},
      {R"(["/c/chat.png","chat.png","images"])", complet, ""},
      {R"(["/c/x.mp3","x.mp3",null])", sans_dossier, ""},
      {R"({"nom":"x.mp3"})", std::nullopt, "missing field `source`"},
      {R"({})", std::nullopt, "missing field `source`"},
      {R"({"source":"/c/x.mp3"})", std::nullopt, "missing field `nom`"},
      {R"({"source":7,"nom":"x"})", std::nullopt, "invalid type: integer `7`, expected a string"},
      {R"({"source":"s","nom":null})", std::nullopt, "invalid type: null, expected a string"},
      {R"({"source":"s","nom":"n","dossier":true})", std::nullopt,
       "invalid type: boolean `true`, expected a string"},
      // Members are visited in alphabetical order: "dossier" fails before "source".
      {R"({"source":1,"dossier":2})", std::nullopt, "invalid type: integer `2`, expected a string"},
      {R"({"source":"s","nom":-3.5})", std::nullopt,
       "invalid type: floating point `-3.5`, expected a string"},
      {R"(["/c/x.mp3","x.mp3"])", std::nullopt,
       "invalid length 2, expected struct Media with 3 elements"},
      {R"([])", std::nullopt, "invalid length 0, expected struct Media with 3 elements"},
      {R"(["a","b","c","d"])", std::nullopt, "invalid length 4, expected fewer elements in array"},
      {R"([1])", std::nullopt, "invalid type: integer `1`, expected a string"},
      {R"(["a",{}])", std::nullopt, "invalid type: map, expected a string"},
      {R"(7)", std::nullopt, "invalid type: integer `7`, expected struct Media"},
      {R"("x")", std::nullopt, "invalid type: string \"x\", expected struct Media"},
      {R"(null)", std::nullopt, "invalid type: null, expected struct Media"},
      {R"(false)", std::nullopt, "invalid type: boolean `false`, expected struct Media"},
  };
  for (const auto& c : cas) {
    // Parsing happens outside the reader, so each text in the table must be well-formed JSON; a
    // malformed one would throw here instead of giving an error to compare.
    auto r = lire_enregistrement<Media>(json::parse(c.json_texte));
    if (c.attendu) {
      // ASSERT rather than EXPECT, because the next line dereferences the result. A failure here
      // leaves the test, and the remaining rows are not run.
      ASSERT_TRUE(r.ok()) << c.json_texte << " : " << r.erreur();
      EXPECT_EQ(*r, *c.attendu) << c.json_texte;
    } else {
      ASSERT_FALSE(r.ok()) << c.json_texte;
      EXPECT_EQ(r.erreur(), c.erreur) << c.json_texte;
    }
  }
}

TEST(Enregistrements, ListeDeMedias) {
  // The two forms may be mixed in one list, since each element is read on its own: here an object,
  // then an array.
  auto bonne = lire_liste<Media>(json::parse(R"([{"source":"a","nom":"b"},["c","d","sounds"]])"));
  ASSERT_TRUE(bonne.ok());
  ASSERT_EQ(bonne->size(), 2u);
  EXPECT_EQ((*bonne)[1], (Media{"c", "d", std::string("sounds")}));
  EXPECT_TRUE(lire_liste<Media>(json::array()).ok());
  // One bad element fails the whole list, even after a good one. The message is the element's own
  // and does not give its position.
  auto mauvaise = lire_liste<Media>(json::parse(R"([{"source":"a","nom":"b"},7])"));
  EXPECT_EQ(mauvaise.erreur(), "invalid type: integer `7`, expected struct Media");
  EXPECT_EQ(lire_liste<Media>(json::object()).erreur(), "invalid type: map, expected a sequence");
}

TEST(Enregistrements, LireConfOpts) {
  struct Cas {
    const char* texte;
    std::optional<ConfOpts> attendu;
    const char* erreur;
  };
  // The three fields are optional, so {} gives a default ConfOpts, and null counts as absent. The
  // array form is no more lenient for that: [] and [null,null] are refused for their length, and
  // only [null,null,true] with its three places is read.
  const std::vector<Cas> cas = {
      {R"({})", ConfOpts{}, ""},
      {R"({"defautOui":true})", ConfOpts{std::nullopt, std::nullopt, true}, ""},
      {R"({"titre":"T","sansIcone":false,"defautOui":null,"x":1})",
       ConfOpts{std::string("T"), false, std::nullopt}, ""},
      {R"([null,null,true])", ConfOpts{std::nullopt, std::nullopt, true}, ""},
      {R"(["T",true,false])", ConfOpts{std::string("T"), true, false}, ""},
      {R"([])", std::nullopt, "invalid length 0, expected struct ConfOpts with 3 elements"},
      {R"([null,null])", std::nullopt,
       "invalid length 2, expected struct ConfOpts with 3 elements"},
      {R"([null,null,null,null])", std::nullopt,
       "invalid length 4, expected fewer elements in array"},
      {R"({"defautOui":"oui"})", std::nullopt, "invalid type: string \"oui\", expected a boolean"},
      {R"({"titre":3})", std::nullopt, "invalid type: integer `3`, expected a string"},
      {R"(1)", std::nullopt, "invalid type: integer `1`, expected struct ConfOpts"},
  };
  for (const auto& c : cas) {
    auto r = lire_enregistrement<ConfOpts>(json::parse(c.texte));
    if (c.attendu) {
      ASSERT_TRUE(r.ok()) << c.texte << " : " << r.erreur();
      EXPECT_EQ(*r, *c.attendu) << c.texte;
    } else {
      ASSERT_FALSE(r.ok()) << c.texte;
      EXPECT_EQ(r.erreur(), c.erreur) << c.texte;
    }
  }
}

TEST(Enregistrements, RepliesOrdreDesClesEtEchappements) {
  // An empty string is still a value, so "dataUrl" is written; with nullopt, in the next check,
  // the key is left out rather than written as null.
  EXPECT_EQ(ecrire_media_choisi({"chat.png", "/c/Chat.png", std::string("")}),
            R"({"nom":"chat.png","source":"/c/Chat.png","dataUrl":""})");
  EXPECT_EQ(ecrire_media_choisi({"x.mp3", "/c/x.mp3", std::nullopt}),
            R"({"nom":"x.mp3","source":"/c/x.mp3"})");
  // 18446744073709551615 is 2^64 - 1, the largest value of an unsigned 64-bit integer. It must
  // come out digit for digit; passing through a double would round it to 2^64.
  EXPECT_EQ(ecrire_info_secours({"/c/a.jqz.bak", 18446744073709551615ull}),
            R"({"chemin":"/c/a.jqz.bak","ms":18446744073709551615})");
  // Escapes, and invalid UTF-8 written as U+FFFD rather than throwing.
  std::string bizarre = std::string("a\"b\\c\nd\x01\xE9t\xC3\xA9", 12);
  // The text is 12 bytes long. The byte E9 announces a three-byte UTF-8 sequence but is followed
  // by "t", so it alone is replaced and the "t" is kept; the final C3 A9 is a valid "é" and passes
  // unchanged.
  std::string r = ecrire_media_choisi({bizarre, "s", std::nullopt});
  EXPECT_EQ(r, "{\"nom\":\"a\\\"b\\\\c\\nd\\u0001\xEF\xBF\xBDt\xC3\xA9\",\"source\":\"s\"}");
  EXPECT_EQ(json::parse(r).at("source"), "s");
}

// A record of a later subsystem, read by the same reader.
struct Modele {
  std::string titre;
  std::int64_t taille = 0;
  double marge = 0;
  bool corrige = false;
  std::optional<std::vector<std::string>> versions;
  // Error messages use this name, not the C++ one: reading 4 gives "expected struct PrintModel".
  static constexpr std::string_view nom_struct() { return "PrintModel"; }
  // The order of this tuple is the order of the elements in the array form, and its size is the
  // count quoted in length errors: ["T",1,0] fails with "invalid length 3" against 5 elements.
  // Moving an entry changes what positional input means.
  static constexpr auto champs() {
    return std::tuple{champ("title", &Modele::titre), champ("fontSize", &Modele::taille),
                      champ("margin", &Modele::marge), champ("answerKey", &Modele::corrige),
                      champ("versions", &Modele::versions)};
  }
};

TEST(Enregistrements, LecteurPartagePourDAutresEnregistrements) {
  auto m = lire_enregistrement<Modele>(
      json::parse(R"({"title":"T","fontSize":12,"margin":1.5,"answerKey":true,"versions":["A"]})"));
  ASSERT_TRUE(m.ok()) << m.erreur();
  EXPECT_EQ(m->taille, 12);
  EXPECT_EQ(m->marge, 1.5);
  EXPECT_TRUE(m->corrige);
  EXPECT_EQ(m->versions, std::vector<std::string>{"A"});
  // The first row shows two rules at once: the integer 0 is accepted for the double "margin", and
  // "versions", being optional, is not the field reported missing. The reverse conversion is
  // refused: 1.5 is not truncated to fit the integer "fontSize".
  const std::vector<std::pair<const char*, const char*>> echecs = {
      {R"({"title":"T","fontSize":12,"margin":0})", "missing field `answerKey`"},
      {R"({"title":"T","fontSize":"12","margin":0,"answerKey":true})",
       "invalid type: string \"12\", expected i64"},
      {R"({"title":"T","fontSize":1.5,"margin":0,"answerKey":true})",
       "invalid type: floating point `1.5`, expected i64"},
      {R"({"title":"T","fontSize":1,"margin":"x","answerKey":true})",
       "invalid type: string \"x\", expected f64"},
      {R"({"title":"T","fontSize":1,"margin":0,"answerKey":true,"versions":["A",2]})",
       "invalid type: integer `2`, expected a string"},
      {R"(["T",1,0])", "invalid length 3, expected struct PrintModel with 5 elements"},
      {R"(4)", "invalid type: integer `4`, expected struct PrintModel"},
  };
  for (const auto& [texte, erreur] : echecs)
    EXPECT_EQ(lire_enregistrement<Modele>(json::parse(texte)).erreur(), erreur) << texte;
}

// The arguments of a command: keys in the order of the fields, the first
// that cannot be taken named with the command.
struct ArgumentsEssai {
  std::string chemin;
  std::optional<std::string> titre;
  std::uint64_t taille = 0;
  std::vector<Media> medias;
  // Keeps the JSON as it came, in valeur, for an object or an array. A string is refused, and the
  // message then carries the name given as template argument.
  Brut<"IaConfig"> options;
  // Marked defaut() below, so a missing key leaves 7 in place. That covers absence only: an
  // explicit null is still an error, unlike for the optional titre.
  std::uint8_t niveau = 7;
  // Fields are checked in this order, whatever the order in the body: {"taille":-1,"chemin":5} is
  // reported for "chemin", although "taille" comes first in the text and is wrong too.
  static constexpr auto champs() {
    return std::tuple{champ("chemin", &ArgumentsEssai::chemin),
                      champ("titre", &ArgumentsEssai::titre),
                      champ("taille", &ArgumentsEssai::taille),
                      champ("medias", &ArgumentsEssai::medias),
                      champ("options", &ArgumentsEssai::options),
                      champ("niveau", &ArgumentsEssai::niveau).defaut()};
  }
};

TEST(Enregistrements, ArgumentsDUneCommande) {
  const std::string prefixe = "arguments invalides pour la commande cmd, clé ";
  struct Cas {
    std::string corps;
    // When set, the body is refused without regard to its text: the row with "{}" fails as not
    // being a JSON object.
    bool brut;
    std::string erreur;  // empty: read
  };
  // 200 nested arrays, correctly closed, so that the refusal comes from the depth and not from a
  // syntax error.
  const std::string profond = std::string(200, '[') + std::string(200, ']');
  // Failures of the body as a whole (unreadable, raw, too deeply nested, not a map) have no key of
  // their own and are reported under the first field, "chemin". For numbers, -1 and 256 are
  // integers out of range and give "invalid value", whereas 1e2 parses as floating point and gives
  // "invalid type", even though it equals 100.
  const std::vector<Cas> cas = {
      {R"({"chemin":"/a","taille":0,"medias":[],"options":{}})", false, ""},
      {R"({"chemin":"/a","titre":null,"taille":18446744073709551615,"medias":[],"options":[],"x":1})",
       false, ""},
      {R"({"taille":-1,"chemin":5})", false,
       "chemin : invalid type: integer `5`, expected a string"},
      {R"({"chemin":"/a","taille":-1})", false,
       "taille : invalid value: integer `-1`, expected u64"},
      {R"({"chemin":"/a","taille":1e2})", false,
       "taille : invalid type: floating point `100.0`, expected u64"},
      {R"({"chemin":"/a","titre":3})", false,
       "titre : invalid type: integer `3`, expected a string"},
      {R"({"chemin":"/a","taille":1})", false, "medias : missing field `medias`"},
      {R"({"chemin":"/a","taille":1,"medias":[7]})", false,
       "medias : invalid type: integer `7`, expected struct Media"},
      {R"({"chemin":"/a","taille":1,"medias":[],"options":"x"})", false,
       "options : invalid type: string \"x\", expected struct IaConfig"},
      {R"({"chemin":"/a","taille":1,"medias":[],"options":{},"niveau":256})", false,
       "niveau : invalid value: integer `256`, expected u8"},
      {R"({"chemin":"/a","taille":1,"medias":[],"options":{},"niveau":null})", false,
       "niveau : invalid type: null, expected u8"},
      {"[1]", false, "chemin : invalid type: sequence, expected a map"},
      {"{", false, "chemin : le corps de l'appel n'est pas du JSON lisible"},
      {"{}", true, "chemin : le corps de l'appel n'est pas un objet JSON"},
      {R"({"chemin":"/a","options":)" + profond + "}", false,
       "chemin : le corps de l'appel est trop imbriqué"},
  };
  for (const auto& c : cas) {
    auto r = lire_arguments<ArgumentsEssai>("cmd", c.corps, c.brut);
    if (c.erreur.empty()) {
      EXPECT_TRUE(r.ok()) << c.corps << " : " << r.erreur();
    } else {
      EXPECT_EQ(r.erreur(), prefixe + c.erreur) << c.corps;
    }
  }
  // The nested Media uses the array form, which shows that arguments go through the same record
  // reader as the bridge records.
  auto r = lire_arguments<ArgumentsEssai>(
      "cmd", R"({"chemin":"/a","taille":3,"medias":[["s","n",null]],"options":{"k":[1]}})", false);
  ASSERT_TRUE(r.ok());
  EXPECT_EQ(r->medias, (std::vector<Media>{{"s", "n", std::nullopt}}));
  EXPECT_EQ(r->options.valeur, json::parse(R"({"k":[1]})"));
  EXPECT_EQ(r->niveau, 7);  // left out: the default stays
  // 255 is the largest value a uint8_t holds; the table above refuses 256, so the two together pin
  // the limit.
  EXPECT_EQ(lire_arguments<ArgumentsEssai>(
                "cmd", R"({"chemin":"/a","taille":3,"medias":[],"options":{},"niveau":255})", false)
                ->niveau,
            255);
  // A command without arguments never looks at its body.
  EXPECT_TRUE(lire_arguments<SansArguments>("cmd", "pas du json", true).ok());
}

}  // namespace
