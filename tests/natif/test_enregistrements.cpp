// Bridge records: both JSON forms of Media and ConfOpts, every error text,
// and the reply records' exact bytes.
#include <nlohmann/json.hpp>

#include "dossier_essai.hpp"
#include "pont/enregistrements.hpp"

using nlohmann::json;
using namespace qb;

namespace {

struct CasMedia {
  const char* json_texte;
  std::optional<Media> attendu;  // absent: failure
  const char* erreur;            // expected message on failure
};

TEST(Enregistrements, LireMedia) {
  const Media complet{"/c/chat.png", "chat.png", std::string("images")};
  const Media sans_dossier{"/c/x.mp3", "x.mp3", std::nullopt};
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
    auto r = lire_media(json::parse(c.json_texte));
    if (c.attendu) {
      ASSERT_TRUE(r.ok()) << c.json_texte << " : " << r.erreur();
      EXPECT_EQ(*r, *c.attendu) << c.json_texte;
    } else {
      ASSERT_FALSE(r.ok()) << c.json_texte;
      EXPECT_EQ(r.erreur(), c.erreur) << c.json_texte;
    }
  }
}

TEST(Enregistrements, ListeDeMedias) {
  auto bonne = lire_medias(json::parse(R"([{"source":"a","nom":"b"},["c","d","sounds"]])"));
  ASSERT_TRUE(bonne.ok());
  ASSERT_EQ(bonne->size(), 2u);
  EXPECT_EQ((*bonne)[1], (Media{"c", "d", std::string("sounds")}));
  EXPECT_TRUE(lire_medias(json::array()).ok());
  auto mauvaise = lire_medias(json::parse(R"([{"source":"a","nom":"b"},7])"));
  EXPECT_EQ(mauvaise.erreur(), "invalid type: integer `7`, expected struct Media");
  EXPECT_EQ(lire_medias(json::object()).erreur(), "invalid type: map, expected a sequence");
}

TEST(Enregistrements, LireConfOpts) {
  struct Cas {
    const char* texte;
    std::optional<ConfOpts> attendu;
    const char* erreur;
  };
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
    auto r = lire_conf_opts(json::parse(c.texte));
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
  EXPECT_EQ(ecrire_media_choisi({"chat.png", "/c/Chat.png", std::string("")}),
            R"({"nom":"chat.png","source":"/c/Chat.png","dataUrl":""})");
  EXPECT_EQ(ecrire_media_choisi({"x.mp3", "/c/x.mp3", std::nullopt}),
            R"({"nom":"x.mp3","source":"/c/x.mp3"})");
  EXPECT_EQ(ecrire_info_secours({"/c/a.jqz.bak", 18446744073709551615ull}),
            R"({"chemin":"/c/a.jqz.bak","ms":18446744073709551615})");
  // Escapes, and invalid UTF-8 written as U+FFFD rather than throwing.
  std::string bizarre = std::string("a\"b\\c\nd\x01\xE9t\xC3\xA9", 12);
  std::string r = ecrire_media_choisi({bizarre, "s", std::nullopt});
  EXPECT_EQ(r, "{\"nom\":\"a\\\"b\\\\c\\nd\\u0001\xEF\xBF\xBDt\xC3\xA9\",\"source\":\"s\"}");
  EXPECT_EQ(json::parse(r).at("source"), "s");
}

TEST(Enregistrements, LecteurPartagePourDAutresEnregistrements) {
  // A later record reuses the shared reader with its own fields.
  struct Modele {
    std::string titre;
    std::int64_t taille = 0;
    bool corrige = false;
  } m;
  LecteurEnregistrement l("PrintModel", {LecteurEnregistrement::texte("title", m.titre),
                                         LecteurEnregistrement::entier("fontSize", m.taille),
                                         LecteurEnregistrement::drapeau("answerKey", m.corrige)});
  EXPECT_EQ(l.lire(json::parse(R"({"title":"T","fontSize":12,"answerKey":true})")), std::nullopt);
  EXPECT_EQ(m.taille, 12);
  EXPECT_TRUE(m.corrige);
  EXPECT_EQ(l.lire(json::parse(R"({"title":"T","fontSize":12})")), "missing field `answerKey`");
  EXPECT_EQ(l.lire(json::parse(R"({"title":"T","fontSize":"12","answerKey":true})")),
            "invalid type: string \"12\", expected i64");
}

}  // namespace
