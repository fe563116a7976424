// The print model's readers: the records in their object and array shapes,
// their defaults, and the exact message of every kind of refusal.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "aides_test.hpp"
#include "export/modele_impression.hpp"

namespace qb {
namespace {

// A model around one item, in the object shape.
std::string avec_item(const std::string& item) {
  // The text lands as it is between the brackets of "items", so a case can pass several records
  // separated by commas. The missing-number case does so: its first shortAnswer is complete and
  // its second has no number, which shows that the reader goes past a good item to the faulty one.
  // The title around them is valid, so a refusal comes from the item itself.
  return R"([{"title": "T", "items": [)" + item + "]}]";
}

// Each entry is well-formed JSON that breaks one rule of the model, and the whole message is
// compared, so rewording a reader's message or changing which fault it reports first fails here.
TEST(ModeleImpression, MessagesDesModelesRefuses) {
  // An array's length in a message leaves out the kind: ["multipleChoice", 1, "q"] has three
  // elements but is reported as length 2. The expected length is that of the full record, not the
  // least accepted: a model of three elements is read further down, though the message says 5. A
  // wrong JSON type gives "invalid type", and so does 1.0 where an integer is due, while an
  // integer out of range gives "invalid value". The range cases sit just past the bounds:
  // 4294967296 is 2^32, one over u32, and 2147483648 and -2147483649 are one outside i32 on either
  // side.
  const std::vector<std::pair<std::string, std::string>> cas = {
      {"{}", "invalid type: map, expected a sequence"},
      {"[2]", "invalid type: integer `2`, expected struct PrintModel"},
      {R"([{"items": []}])", "missing field `title`"},
      {R"([{"title": "t"}])", "missing field `items`"},
      {R"([{"title": 3, "items": []}])", "invalid type: integer `3`, expected a string"},
      {R"([{"title": "t", "items": {}}])", "invalid type: map, expected a sequence"},
      {R"([{"title": "t", "items": [], "metadata": null}])", "invalid type: null, expected a map"},
      {R"([{"title": "t", "items": [], "metadata": {"module": 3}}])",
       "invalid type: integer `3`, expected a string"},
      {R"([["t"]])", "invalid length 1, expected struct PrintModel with 5 elements"},
      {R"([["t", null, [], {}, null, 6]])", "invalid length 6, expected fewer elements in array"},
      {R"([{"title": "t", "items": [], "audio": {"fichier": "a.mp3", "ecoutes": -1}}])",
       "invalid value: integer `-1`, expected u32"},
      {R"([{"title": "t", "items": [], "audio": {"fichier": "a.mp3", "ecoutes": 4294967296}}])",
       "invalid value: integer `4294967296`, expected u32"},
      {R"([{"title": "t", "items": [], "audio": ["a.mp3"]}])",
       "invalid length 1, expected struct AudioDoc with 2 elements"},
      {R"([{"title": "t", "items": [], "audio": 5}])",
       "invalid type: integer `5`, expected struct AudioDoc"},
      // Items.
      {avec_item("5"), "invalid type: integer `5`, expected internally tagged enum Item"},
      {avec_item("{}"), "missing field `kind`"},
      {avec_item("[]"), "missing field `kind`"},
      {avec_item(R"({"kind": 1})"), "invalid type: integer `1`, expected variant identifier"},
      {avec_item(R"({"kind": "essay"})"),
       "unknown variant `essay`, expected one of `multipleChoice`, `shortAnswer`, `matching`, "
       "`hotspot`, `jct`"},
      {avec_item(R"({"kind": "Hotspot"})"),
       "unknown variant `Hotspot`, expected one of `multipleChoice`, `shortAnswer`, `matching`, "
       "`hotspot`, `jct`"},
      {avec_item(
           R"({"kind": "shortAnswer", "number": 1, "question": "q"}, {"kind": "shortAnswer", "question": "q"})"),
       "missing field `number`"},
      {avec_item(
           R"({"kind": "multipleChoice", "number": "1", "question": "q", "options": [], "correct": []})"),
       "invalid type: string \"1\", expected usize"},
      {avec_item(R"({"kind": "multipleChoice", "number": 1, "question": "q", "options": []})"),
       "missing field `correct`"},
      {avec_item(
           R"({"kind": "multipleChoice", "number": 1, "question": "q", "options": [], "correct": [1.0]})"),
       "invalid type: floating point `1.0`, expected usize"},
      {avec_item(R"(["multipleChoice", 1, "q"])"),
       "invalid length 2, expected struct variant Item::MultipleChoice with 4 elements"},
      {avec_item(
           R"({"kind": "matching", "leftTitle": "g", "left": [{}], "rightTitle": "d", "right": []})"),
       "invalid type: map, expected a string"},
      {avec_item(
           R"({"kind": "matching", "leftTitle": "g", "left": [], "rightTitle": "d", "right": [{"text": "x", "correct": "2"}]})"),
       "invalid type: string \"2\", expected usize"},
      {avec_item(
           R"({"kind": "matching", "leftTitle": "g", "left": [], "rightTitle": "d", "right": [["x"]]})"),
       "invalid length 1, expected struct MatchRight with 2 elements"},
      {avec_item(R"(["matching", "g", [], "d"])"),
       "invalid length 3, expected struct variant Item::Matching with 4 elements"},
      {avec_item(R"({"kind": "hotspot", "image": {"fichier": "c.png"}})"), "missing field `zones`"},
      {avec_item(R"({"kind": "jct", "image": "c.png", "zones": []})"),
       "invalid type: string \"c.png\", expected struct ImageDoc"},
      {avec_item(R"({"kind": "hotspot", "image": [], "zones": []})"),
       "invalid length 0, expected struct ImageDoc with 4 elements"},
      {avec_item(R"({"kind": "hotspot", "image": {"fichier": "c.png", "w": -3}, "zones": []})"),
       "invalid value: integer `-3`, expected u32"},
      {avec_item(R"({"kind": "hotspot", "image": {"fichier": "c.png"}, "zones": [{"x1": 12.5}]})"),
       "invalid type: floating point `12.5`, expected i32"},
      {avec_item(
           R"({"kind": "hotspot", "image": {"fichier": "c.png"}, "zones": [{"y2": 2147483648}]})"),
       "invalid value: integer `2147483648`, expected i32"},
      {avec_item(
           R"({"kind": "hotspot", "image": {"fichier": "c.png"}, "zones": [{"x2": -2147483649}]})"),
       "invalid value: integer `-2147483649`, expected i32"},
      {avec_item(
           R"({"kind": "hotspot", "image": {"fichier": "c.png"}, "zones": [{"label": null}]})"),
       "invalid type: null, expected a string"},
      {avec_item(R"(["hotspot", {"fichier": "c.png"}])"),
       "invalid length 1, expected struct variant Item::Hotspot with 2 elements"},
  };
  for (const auto& [entree, attendu] : cas) {
    // json::parse throws on malformed text, so a typing mistake in the table ends the test with an
    // exception instead of passing for a refusal by the reader.
    auto r = lire_liste<PrintModel>(json::parse(entree));
    // An entry accepted by mistake ends the whole test here, before erreur() is asked of a result
    // that holds no error. A wrong message below only marks a failure and lets the other cases
    // run.
    ASSERT_FALSE(r.ok()) << entree;
    EXPECT_EQ(r.erreur(), attendu) << entree;
  }
}

// The same checks for the options, which are read as a single record: the root itself is the
// struct, so null, a bare string or an empty array is refused at once under the name PrintOptions.
TEST(ModeleImpression, MessagesDesOptionsRefusees) {
  // Four elements are one too few, since the first five fields have no default, yet the message
  // gives the full count of 8; nine are too many. A field that may be left out still may not be
  // null: apercu absent reads as false, but "apercu": null is refused. versions must fit a u8, so
  // 300 and -1 are both invalid values.
  const std::vector<std::pair<std::string, std::string>> cas = {
      {"null", "invalid type: null, expected struct PrintOptions"},
      {R"("odt")", "invalid type: string \"odt\", expected struct PrintOptions"},
      {"[]", "invalid length 0, expected struct PrintOptions with 8 elements"},
      {R"(["odt", "none", true, "normal"])",
       "invalid length 4, expected struct PrintOptions with 8 elements"},
      {R"(["odt", "none", true, "normal", false, "auto", false, 1, 9])",
       "invalid length 9, expected fewer elements in array"},
      {R"({"format": "odt", "answerKey": "none", "fontSize": "normal", "dys": false})",
       "missing field `header`"},
      {R"({"format": "odt", "answerKey": "none", "header": "oui", "fontSize": "normal", "dys": false})",
       "invalid type: string \"oui\", expected a boolean"},
      {R"({"format": "odt", "answerKey": "none", "header": true, "fontSize": "normal", "dys": false, "versions": 300})",
       "invalid value: integer `300`, expected u8"},
      {R"({"format": "odt", "answerKey": "none", "header": true, "fontSize": "normal", "dys": false, "versions": -1})",
       "invalid value: integer `-1`, expected u8"},
      {R"({"format": "odt", "answerKey": "none", "header": true, "fontSize": "normal", "dys": false, "apercu": null})",
       "invalid type: null, expected a boolean"},
      {R"({"format": null, "answerKey": "none", "header": true, "fontSize": "normal", "dys": false})",
       "invalid type: null, expected a string"},
  };
  for (const auto& [entree, attendu] : cas) {
    auto r = lire_enregistrement<PrintOptions>(json::parse(entree));
    ASSERT_FALSE(r.ok()) << entree;
    EXPECT_EQ(r.erreur(), attendu) << entree;
  }
}

TEST(ModeleImpression, OptionsDesDeuxFormesEtLeursDefauts) {
  // The unknown key "autre" is ignored, not refused, and the three fields left out take the
  // defaults checked below.
  auto objet = lire_enregistrement<PrintOptions>(json::parse(
      R"({"format": "PDF", "answerKey": "separateFile", "header": true, "fontSize": "large", "dys": true, "autre": 1})"));
  ASSERT_TRUE(objet.ok()) << objet.erreur();
  // The reader keeps the text as written, capitals included; it neither lowers the case nor checks
  // the value against a list of formats.
  EXPECT_EQ(objet->format, "PDF");
  EXPECT_EQ(objet->answerKey, "separateFile");
  EXPECT_TRUE(objet->header);
  EXPECT_EQ(objet->fontSize, "large");
  EXPECT_TRUE(objet->dys);
  EXPECT_EQ(objet->optionsParLigne, "");
  EXPECT_FALSE(objet->apercu);
  EXPECT_EQ(objet->versions, 0);

  // The shortest array accepted: format, answerKey, header, fontSize and dys, in that order. The
  // fields are found by position alone, so reordering them in the reader would change what
  // existing arrays mean.
  auto cinq =
      lire_enregistrement<PrintOptions>(json::parse(R"(["txt", "none", false, "compact", false])"));
  ASSERT_TRUE(cinq.ok()) << cinq.erreur();
  EXPECT_EQ(cinq->format, "txt");
  EXPECT_EQ(cinq->optionsParLigne, "");

  // The full array adds optionsParLigne, apercu and versions after the first five. optionsParLigne
  // is a text even when it holds a digit, and 255 is the largest value versions can take.
  auto huit = lire_enregistrement<PrintOptions>(
      json::parse(R"(["md", "lastPage", true, "normal", false, "2", true, 255])"));
  ASSERT_TRUE(huit.ok()) << huit.erreur();
  EXPECT_EQ(huit->optionsParLigne, "2");
  EXPECT_TRUE(huit->apercu);
  EXPECT_EQ(huit->versions, 255);
}

TEST(ModeleImpression, ModelesDesDeuxFormesEtLeursDefauts) {
  // The two shapes are mixed at every level: an array item among object items, an array audio in
  // an object model, array and object zones side by side. In the first item the kind comes after
  // the number, so it need not be written first, and the extra key "fixed" of a right-hand entry
  // is ignored.
  auto r = lire_liste<PrintModel>(json::parse(R"([
      {"title": "Objet", "instructions": "", "items": [
        {"number": 7, "kind": "multipleChoice", "question": "Q", "options": ["a", "b"], "correct": [1, 0]},
        ["shortAnswer", 8, "Court"],
        {"kind": "matching", "leftTitle": "G", "left": ["un"], "rightTitle": "D", "right": [{"text": "x", "correct": 1, "fixed": true}, ["y", 2]]},
        {"kind": "jct", "image": {"fichier": "c.png", "w": 800, "h": 600, "data": null}, "zones": [{}, [1, -2, 3, 4, "Nord"]]},
        {"kind": "hotspot", "image": ["c.png", 800, 600], "zones": [{}, {"x1": 1, "y1": -2, "x2": 3, "y2": 4, "label": "Nord"}]}
      ], "metadata": {"module": "qquiz"}, "audio": ["s.mp3", 2]},
      ["Tableau", null, []]
    ])"));
  ASSERT_TRUE(r.ok()) << r.erreur();
  ASSERT_EQ(r->size(), 2u);
  const PrintModel& a = (*r)[0];
  EXPECT_EQ(a.title, "Objet");
  ASSERT_TRUE(a.instructions.has_value());  // the empty text is present
  EXPECT_EQ(*a.instructions, "");
  EXPECT_EQ(a.metadata.at("module"), "qquiz");
  ASSERT_TRUE(a.audio.has_value());
  EXPECT_EQ(a.audio->fichier, "s.mp3");
  EXPECT_EQ(a.audio->ecoutes, 2u);

  // std::get throws when the variant holds another type, so each of these lines also checks that
  // the kind chose the right record.
  const auto& qcm = std::get<MultipleChoice>(a.items[0]);
  EXPECT_EQ(qcm.number, 7u);
  EXPECT_EQ(qcm.options, (std::vector<std::string>{"a", "b"}));
  // The indices keep the order they were written in, [1, 0], and are not sorted.
  EXPECT_EQ(qcm.correct, (std::vector<std::uint64_t>{1, 0}));
  const auto& court = std::get<ShortAnswer>(a.items[1]);
  EXPECT_EQ(court.number, 8u);
  // A shortAnswer may come without its answers, here as an array of only a number and a question;
  // the list is then empty.
  EXPECT_TRUE(court.reponses.empty());
  const auto& app = std::get<Matching>(a.items[2]);
  ASSERT_EQ(app.right.size(), 2u);
  EXPECT_EQ(app.right[1].text, "y");
  EXPECT_EQ(app.right[1].correct, 2u);

  // "jct" and "hotspot" with the same fields read the same.
  const auto& jct = std::get<Hotspot>(a.items[3]);
  // Both kinds end in the same Hotspot type, so nothing in the type tells a jct from a hotspot
  // once it is read.
  const auto& hs = std::get<Hotspot>(a.items[4]);
  // The two items say the same thing in opposite shapes: one has an object image with "data": null
  // and an array zone, the other an array image that stops before data and an object zone. One set
  // of checks for both proves that null and absent data both read as no value.
  for (const Hotspot* h : {&jct, &hs}) {
    EXPECT_EQ(h->image.fichier, "c.png");
    EXPECT_EQ(h->image.w, 800u);
    EXPECT_EQ(h->image.h, 600u);
    EXPECT_FALSE(h->image.data.has_value());
    ASSERT_EQ(h->zones.size(), 2u);
    // A zone written {} is accepted: its coordinates are 0 and its label is empty.
    EXPECT_EQ(h->zones[0].x1, 0);
    EXPECT_EQ(h->zones[0].label, "");
    // Coordinates are signed, unlike the image's width and height, where a negative number is
    // refused.
    EXPECT_EQ(h->zones[1].y1, -2);
    EXPECT_EQ(h->zones[1].y2, 4);
    EXPECT_EQ(h->zones[1].label, "Nord");
  }

  const PrintModel& b = (*r)[1];
  EXPECT_EQ(b.title, "Tableau");
  // Null instructions read as no value, which is distinct from the empty text of the first model.
  EXPECT_FALSE(b.instructions.has_value());
  EXPECT_TRUE(b.items.empty());
  // The array stopped after items, so metadata is an empty map and audio has no value. Leaving
  // metadata out is not the same as writing null, which the object shape refuses.
  EXPECT_TRUE(b.metadata.empty());
  EXPECT_FALSE(b.audio.has_value());

  // An empty list is a valid model list with nothing in it, whereas the empty object {} is refused
  // in the first table.
  auto vide = lire_liste<PrintModel>(json::array());
  ASSERT_TRUE(vide.ok());
  EXPECT_TRUE(vide->empty());
}

}  // namespace
}  // namespace qb
