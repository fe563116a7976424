// The worksheet writers: golden sheets of every format for the two versions
// of a small model holding every kind of item (key on the last page, sheet
// without key, key alone), then the rules that each writer must keep, case by
// case: sizes, options per row, letters, escaping, pictures.
#include <gtest/gtest.h>

#include <regex>

#include "aides_test.hpp"
#include "export/fiches.hpp"
#include "export/odf.hpp"
#include "fiches_test.hpp"

namespace qb {
namespace {

// The same small sheet in two variants, A and B, loaded together because the reference files cover
// both.
struct Versions {
  PrintModel a, b;
};

Versions versions() {
  // The reference file is parsed as a whole, then each half is turned back into text, because
  // modele_json reads a JSON string. The models thus pass through the same reader as the inline
  // ones below.
  const json j = json_source("tests/natif/attendus/fiches/modeles.json");
  return {modele_json(j["A"].dump()), modele_json(j["B"].dump())};
}

bool contient(const std::string& texte, const std::string& morceau) {
  return texte.find(morceau) != std::string::npos;
}

// The search resumes one character after each match, so overlapping matches count too: "aa" is
// found twice in "aaa". The tags searched for below cannot overlap themselves.
std::size_t occurrences(const std::string& texte, const std::string& morceau) {
  std::size_t n = 0;
  for (std::size_t i = texte.find(morceau); i != std::string::npos; i = texte.find(morceau, i + 1))
    ++n;
  return n;
}

// Returns the bytes of the sheet in a string, archives included. A writer's error is recorded as a
// failure and gives an empty string, so the calling test goes on and reports its other cases
// instead of reading a result that does not exist.
std::string rendu(const PrintModel& m, const PrintOptions& o, bool cle_seule = false) {
  auto r = rendre_fiche(m, o, cle_seule);
  EXPECT_TRUE(r.ok()) << r.erreur();
  return r.ok() ? texte_de(*r) : "";
}

TEST(Fiches, FichesDeReferenceDesDeuxVersions) {
  const Versions v = versions();
  const std::vector<std::pair<std::string, std::string>> formats = {
      {"pdf", "html"}, {"markdown", "md"}, {"txt", "txt"}, {"odt", "odt"}, {"odp", "odp"}};
  for (const auto& [format, ext] : formats) {
    // Version A with its key on the last page, version B whose key goes
    // to a separate file: the sheet without key, then the key alone.
    const std::vector<std::tuple<std::string, const PrintModel*, PrintOptions, bool>> fiches = {
        {"A-dernierePage", &v.a, options_fiche(format, "lastPage", true), false},
        {"B", &v.b, options_fiche(format, "separateFile", false, "large", true), false},
        {"B-corrige", &v.b, options_fiche(format, "separateFile", true), true},
    };
    for (const auto& [nom, modele, options, cle] : fiches) {
      const std::string texte = rendu(*modele, options, cle);
      if (ext == "odt" || ext == "odp") {
        // For the archives, the XML parts are compared and not the raw bytes, so a reference file
        // stays readable and a difference shows as text. The other entries are checked in
        // ArchivesOpenDocument.
        const ArchiveLue a = lire_archive(Octets(texte.begin(), texte.end()));
        comparer_attendu("fiches/" + nom + "." + ext + ".content.xml", a["content.xml"]);
        // The text document's styles follow the body size; the
        // presentation's never change.
        if (nom != "B-corrige" && (ext == "odt" || nom == "A-dernierePage"))
          comparer_attendu("fiches/" + nom + "." + ext + ".styles.xml", a["styles.xml"]);
      } else {
        // HTML, Markdown and plain text are compared whole, from the first byte to the last.
        comparer_attendu("fiches/" + nom + "." + ext, texte);
      }
    }
  }
}

TEST(Fiches, ChoixDuRedacteurParFormat) {
  const PrintModel m = modele_json(R"({"title": "T", "items": []})");
  // An archive whose first entry is stored under the UTF-8 flag.
  const std::string zip("PK\x03\x04\x14\x00\x00\x08\x00\x00", 10);
  // Format names are exact: "md" is an extension and not a format, and "ODT" or "Markdown" differ
  // in case, so these get the HTML page, like an empty name.
  const std::vector<std::pair<std::string, std::string>> cas = {
      {"pdf", "<!DOCTYPE html>"},
      {"html", "<!DOCTYPE html>"},
      {"", "<!DOCTYPE html>"},
      {"ODT", "<!DOCTYPE html>"},
      {"md", "<!DOCTYPE html>"},
      {"Markdown", "<!DOCTYPE html>"},
      {"markdown", "# T\n\n"},
      {"txt", "T\n\n"},
      {"odt", zip},
      {"odp", zip},
  };
  // Only the start of the output is compared, over the length of the expected prefix; a shorter
  // output gives a shorter substring and so fails.
  for (const auto& [format, debut] : cas)
    EXPECT_EQ(rendu(m, options_fiche(format)).substr(0, debut.size()), debut) << format;
}

TEST(Fiches, ArchivesOpenDocument) {
  const Versions v = versions();
  for (const auto& [format, type] : std::vector<std::pair<std::string, std::string_view>>{
           {"odt", TYPE_ODT}, {"odp", TYPE_ODP}}) {
    // Both the full sheet and the key alone go through the same checks, so the list of entries
    // must not depend on which of the two is written.
    for (bool cle : {false, true}) {
      const std::string z = rendu(v.a, options_fiche(format, "lastPage", true), cle);
      const ArchiveLue a = lire_archive(Octets(z.begin(), z.end()));
      // The entries are stored without compression. OpenDocument wants this for "mimetype", which
      // also has to come first, so that a program can recognise the type from the first bytes of
      // the file.
      EXPECT_TRUE(a.toutes_stockees);
      // The picture travels with the key alone too.
      EXPECT_EQ(a.noms,
                (std::vector<std::string>{"mimetype", "META-INF/manifest.xml", "meta.xml",
                                          "styles.xml", "content.xml", "Pictures/cycle.png"}));
      EXPECT_EQ(a["mimetype"], type);
      // The manifest repeats the type from "mimetype" on its "/" line and lists the parts and the
      // picture, but neither "mimetype" nor itself. A new picture must appear here as well as in
      // the archive.
      EXPECT_EQ(a["META-INF/manifest.xml"],
                "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                "<manifest:manifest "
                "xmlns:manifest=\"urn:oasis:names:tc:opendocument:xmlns:manifest:1.0\" "
                "manifest:version=\"1.2\">\n"
                "<manifest:file-entry manifest:full-path=\"/\" manifest:version=\"1.2\" "
                "manifest:media-type=\"" +
                    std::string(type) +
                    "\"/>\n"
                    "<manifest:file-entry manifest:full-path=\"content.xml\" "
                    "manifest:media-type=\"text/xml\"/>\n"
                    "<manifest:file-entry manifest:full-path=\"styles.xml\" "
                    "manifest:media-type=\"text/xml\"/>\n"
                    "<manifest:file-entry manifest:full-path=\"meta.xml\" "
                    "manifest:media-type=\"text/xml\"/>\n"
                    "<manifest:file-entry manifest:full-path=\"Pictures/cycle.png\" "
                    "manifest:media-type=\"image/png\"/>\n"
                    "</manifest:manifest>\n");
      // The creation date is a constant, so this part does not change with the day of the export.
      EXPECT_TRUE(contient(a["meta.xml"],
                           "<meta:generator>Quillamberton</meta:generator>\n"
                           "<meta:creation-date>1980-01-01T00:00:00</meta:creation-date>"));
    }
  }
}

TEST(Fiches, TaillesDeCaracteres) {
  const PrintModel m = modele_json(R"({"title": "T", "items": []})");
  struct Cas {
    std::string fontSize;
    bool dys;
    std::string html, odt_corps, odt_entete, odt_titre, odp_corps;
  };
  // With dys, the OpenDocument body is multiplied by 1.15; the text document's header line is then
  // 0.9 times the body and its title 1.3 times, each cut to one decimal, not rounded. For
  // "normal": 11.5 × 1.15 = 13.225 gives 13.2, then 11.88 gives 11.8 and 17.16 gives 17.1. The
  // HTML size is the same with or without dys. An unknown size, "Large" included, counts as
  // "normal".
  const std::vector<Cas> cas = {
      {"normal", false, "11.5", "11.5", "10.3", "14.9", "16"},
      {"", false, "11.5", "11.5", "10.3", "14.9", "16"},
      {"Large", false, "11.5", "11.5", "10.3", "14.9", "16"},
      {"large", false, "13", "13", "11.7", "16.9", "18"},
      {"compact", false, "10", "10", "9", "13", "14"},
      {"normal", true, "11.5", "13.2", "11.8", "17.1", "18.4"},
      {"large", true, "13", "14.9", "13.4", "19.3", "20.7"},
      {"compact", true, "10", "11.5", "10.3", "14.9", "16.1"},
  };
  for (const auto& c : cas) {
    const std::string nom = c.fontSize + (c.dys ? " dys" : "");
    EXPECT_TRUE(contient(rendu(m, options_fiche("pdf", "none", false, c.fontSize, c.dys)),
                         "body { font: " + c.html + "pt Georgia, serif;"))
        << nom;
    // The text document spreads its sizes over two parts: the body size is in styles.xml, while
    // those of the header line and the title are in content.xml.
    const std::string odt = rendu(m, options_fiche("odt", "none", false, c.fontSize, c.dys));
    const ArchiveLue t = lire_archive(Octets(odt.begin(), odt.end()));
    EXPECT_TRUE(contient(t["styles.xml"],
                         "style:font-name=\"Georgia\" fo:font-size=\"" + c.odt_corps + "pt\""))
        << nom;
    EXPECT_TRUE(contient(t["content.xml"],
                         "</style:paragraph-properties><style:text-properties fo:font-size=\"" +
                             c.odt_entete + "pt\"/></style:style>"))
        << nom;
    EXPECT_TRUE(contient(t["content.xml"], "<style:text-properties fo:font-size=\"" + c.odt_titre +
                                               "pt\" fo:font-weight=\"bold\"/>"))
        << nom;
    const std::string odp = rendu(m, options_fiche("odp", "none", false, c.fontSize, c.dys));
    // The search text runs on to the "L_plan" list style, which pins the check to the one style
    // written just before it; the same size elsewhere in the slides would not be enough.
    EXPECT_TRUE(contient(lire_archive(Octets(odp.begin(), odp.end()))["content.xml"],
                         "<style:text-properties fo:font-size=\"" + c.odp_corps +
                             "pt\"/></style:style>\n"
                             "<text:list-style style:name=\"L_plan\""))
        << nom;
  }
}

TEST(Fiches, ChoixParLigneEtLettres) {
  // Repeats a piece of text n times. Multi-byte characters such as "é" are repeated whole, so n
  // counts characters, not bytes.
  auto fois = [](std::string_view motif, std::size_t n) {
    std::string s;
    for (std::size_t i = 0; i < n; ++i) s += motif;
    return s;
  };
  struct Cas {
    std::string par_ligne;
    std::vector<std::string> options;
    std::size_t attendu;
  };
  // "1", "2" and "4" are obeyed whatever the length of the options. Any other value works like
  // "auto", which goes by the longest option: up to 25 characters gives 4, 26 to 60 gives 2, 61 or
  // more gives 1, and no option gives 4. Lengths are in characters before escaping: 25 "é" take 50
  // bytes and 25 "&" grow to 125 characters in HTML, yet both still give 4.
  const std::vector<Cas> cas = {
      {"1", {"a"}, 1},
      {"2", {fois("x", 80)}, 2},
      {"4", {fois("x", 80)}, 4},
      {"auto", {}, 4},
      {"auto", {fois("x", 60)}, 2},
      {"auto", {fois("x", 61)}, 1},
      {"auto", {"a", fois("x", 25)}, 4},
      {"auto", {fois("x", 26)}, 2},
      {"3", {"a"}, 4},
      {"", {fois("x", 61)}, 1},
      {"12", {"a"}, 4},
      {"auto", {fois("é", 25)}, 4},
      {"auto", {fois("&", 25)}, 4},
  };
  for (const auto& c : cas)
    EXPECT_EQ(choix_par_ligne(c.par_ligne, c.options), c.attendu)
        << c.par_ligne << " " << c.options.size();

  // The letter is the code point 97 + i, kept within 0 to 255 and written in UTF-8. So 25 gives
  // "z", 26 the next character "{", 31 gives 128 and takes two bytes, 159 wraps to the null
  // character and 256 is back at "a". The null one needs the counted string constructor, as a
  // literal would come out empty.
  const std::vector<std::pair<std::uint64_t, std::string>> lettres = {
      {0, "a"},  {25, "z"}, {26, "{"}, {30, "\x7F"}, {31, "\xC2\x80"}, {159, std::string(1, '\0')},
      {256, "a"}};
  for (const auto& [i, l] : lettres) EXPECT_EQ(lettre_choix(i), l) << i;

  // Five options two to a row: rows of 2, 2 and 1 in every format.
  const PrintModel m = modele_json(
      R"({"title": "T", "items": [{"kind": "multipleChoice", "number": 1, "question": "Q", "options": ["u", "v", "w", "x", "y"], "correct": [4, 0]}]})");
  // The end of each row is checked along with its contents: no separator may follow the last
  // option, even in the short row holding "e" alone.
  EXPECT_TRUE(contient(rendu(m, options_fiche("pdf", "none", false, "normal", false, "2")),
                       "<div class=\"opt\">&#9744; a) u&nbsp;&nbsp;&nbsp;&#9744; b) v</div>\n"
                       "<div class=\"opt\">&#9744; c) w&nbsp;&nbsp;&nbsp;&#9744; d) x</div>\n"
                       "<div class=\"opt\">&#9744; e) y</div>\n"));
  EXPECT_TRUE(contient(rendu(m, options_fiche("markdown", "lastPage", false, "normal", false, "2")),
                       "**1. Q**\n\n☐ a u    ☐ b v\n☐ c w    ☐ d x\n☐ e y\n\n"));
  // Without a setting the options, one letter long, go four to a row, which leaves the fifth alone
  // on the second.
  EXPECT_TRUE(contient(rendu(m, options_fiche("markdown", "lastPage")),
                       "☐ a u    ☐ b v    ☐ c w    ☐ d x\n☐ e y\n\n"));
  EXPECT_TRUE(contient(rendu(m, options_fiche("txt", "none", false, "normal", false, "2")),
                       "1. Q\n   a) u    b) v\n   c) w    d) x\n   e) y\n\n"));
  // In OpenDocument a run of spaces counts as one, so the gap between options has to be a text:s
  // element with its count; three plain spaces would shrink to one.
  const std::string odt = rendu(m, options_fiche("odt", "none", false, "normal", false, "4"));
  EXPECT_TRUE(contient(
      lire_archive(Octets(odt.begin(), odt.end()))["content.xml"],
      "<text:p text:style-name=\"P_opt\">☐ a) u<text:s text:c=\"3\"/>☐ b) v<text:s text:c=\"3\"/>"
      "☐ c) w<text:s text:c=\"3\"/>☐ d) x</text:p>\n<text:p text:style-name=\"P_opt\">☐ e) "
      "y</text:p>\n"));
  // The key keeps the order of `correct`.
  EXPECT_TRUE(contient(rendu(m, options_fiche("markdown", "lastPage")), "1. Q → **e, a**\n"));
  EXPECT_TRUE(contient(rendu(m, options_fiche("pdf", "lastPage")), "<p>1. Q → <b>e, a</b></p>\n"));
}

TEST(Fiches, TextesDuModele) {
  // One model gathers the awkward values: markup characters, quotes, "ß", instructions made of
  // white space, a listening count of 0, a control character and a question without answers. Each
  // format must then deal with them by its own rules.
  const PrintModel m =
      modele_json(R"({"title": "Révision <b> & \"straße\"", "instructions": " \n\t ",
        "audio": {"fichier": "s.mp3", "ecoutes": 0},
        "items": [{"kind": "shortAnswer", "number": 1, "question": "a < b > c & \"d\" *e* _f_ [g] #h\u0001"}]})");
  // In HTML text, "<", ">" and "&" are escaped while double quotes stay as they are; quotes matter
  // inside attributes, which SourceDesImagesHtml covers. The Markdown signs have no meaning here
  // and pass unchanged.
  const std::string html = rendu(m, options_fiche("pdf", "lastPage"));
  EXPECT_TRUE(contient(html, "<title>Révision &lt;b&gt; &amp; \"straße\"</title>"));
  EXPECT_TRUE(
      contient(html, "<p class=\"q\">1. a &lt; b &gt; c &amp; \"d\" *e* _f_ [g] #h\x01</p>"));
  EXPECT_FALSE(contient(html, "consigne\">"));  // white space only: no instructions
  // A count of 0 drops the number of times from the sentence; the last model of this test, with 3,
  // gets "3 fois".
  EXPECT_TRUE(
      contient(html, "&#127911; Document audio : s.mp3 — à faire écouter en classe.</div>"));
  // A question without answers keeps its line in the key, with nothing between the bold tags.
  EXPECT_TRUE(
      contient(html, "<p>1. a &lt; b &gt; c &amp; \"d\" *e* _f_ [g] #h\x01 → <b></b></p>\n"));

  const std::string md = rendu(m, options_fiche("markdown", "lastPage"));
  // The audio line must follow the title directly: the blank instructions may not leave an empty
  // paragraph behind. The text is written without Markdown escaping.
  EXPECT_TRUE(md.starts_with("# Révision <b> & \"straße\"\n\n**🎧 Document")) << md;
  EXPECT_TRUE(contient(md, "**1. a < b > c & \"d\" *e* _f_ [g] #h\x01**\n\nRéponse : " +
                               std::string(38, '_') + "\n\n"));
  EXPECT_TRUE(
      contient(md, "\n---\n\n## Corrigé\n\n1. a < b > c & \"d\" *e* _f_ [g] #h\x01 → ****\n"));

  const std::string txt = rendu(m, options_fiche("txt", "lastPage"));
  // The title is put in capitals by full Unicode rules: "é" becomes "É" and "ß" becomes two
  // letters, so the title grows and a byte-by-byte conversion would not do.
  EXPECT_TRUE(txt.starts_with("RÉVISION <B> & \"STRASSE\"\n\nDoc")) << txt;
  EXPECT_TRUE(contient(txt, "Document audio : s.mp3 — à faire écouter en classe.\n\n"));
  EXPECT_TRUE(contient(txt, "\nCORRIGÉ\n\n1. a < b > c"));
  EXPECT_TRUE(rendu(m, options_fiche("txt", "lastPage"), true)
                  .starts_with("RÉVISION <B> & \"STRASSE\" — CORRIGÉ\n\n1."));

  // OpenDocument: escaped, and the control character XML cannot hold is left out.
  for (const std::string format : {"odt", "odp"}) {
    // Both OpenDocument writers must escape the same text in the same way. XML 1.0 forbids U+0001
    // even as a character reference, so one left in would make the whole document unreadable.
    const std::string z = rendu(m, options_fiche(format, "lastPage"));
    const std::string c = lire_archive(Octets(z.begin(), z.end()))["content.xml"];
    EXPECT_TRUE(contient(c, "Révision &lt;b&gt; &amp; \"straße\"")) << format;
    EXPECT_TRUE(contient(c, "1. a &lt; b &gt; c &amp; \"d\" *e* _f_ [g] #h → ")) << format;
    EXPECT_FALSE(contient(c, "\x01")) << format;
    EXPECT_TRUE(contient(c, "🎧 Document audio : s.mp3 — à faire écouter en classe.")) << format;
  }

  // Instructions kept whole, with their surrounding spaces.
  const PrintModel espaces = modele_json(
      R"({"title": "T", "instructions": "  lis  ", "audio": ["s.mp3", 3], "items": []})");
  // The audio is given here as a pair, name then count, where the first model used an object: the
  // reader accepts both forms. The instructions are tested for being blank but never trimmed, so
  // the two spaces on each side reach the sheet.
  EXPECT_TRUE(contient(rendu(espaces, options_fiche("pdf")),
                       "<p class=\"consigne\">  lis  </p>\n<div class=\"audio\">"
                       "&#127911; Document audio : s.mp3 — à faire écouter 3 fois en classe."));
  EXPECT_TRUE(contient(rendu(espaces, options_fiche("markdown")),
                       "*  lis  *\n\n**🎧 Document audio : s.mp3 — à faire écouter 3 fois"));
  EXPECT_TRUE(contient(rendu(espaces, options_fiche("txt")), "T\n\n  lis  \n\nDocument audio"));
}

TEST(Fiches, CorrigeSeulEtCorrigeEnDernierePage) {
  // Only the short answer has something to put in the key: a matching item with an empty right
  // column and a hotspot without zones must add no line. The question keeps its own number 4 and
  // is not counted again from 1.
  const PrintModel m =
      modele_json(R"({"title": "T", "instructions": "Consigne", "audio": ["s.mp3", 1], "items": [
        {"kind": "shortAnswer", "number": 4, "question": "Q", "reponses": ["a", "b"]},
        {"kind": "matching", "leftTitle": "G", "left": ["x"], "rightTitle": "D", "right": []},
        {"kind": "hotspot", "image": {"fichier": "c.png"}, "zones": []}]})");
  struct Cas {
    std::string format, cle_seule, derniere_page;
  };
  // A key alone carries the sheet's title in a first-level heading. On the last page it follows
  // the sheet under a second-level heading without the title, and Markdown puts a rule before it.
  const std::vector<Cas> cas = {
      {"pdf",
       "<body>\n<div class=\"key\">\n<h1>T — Corrigé</h1>\n<p>4. Q → <b>a / "
       "b</b></p>\n</div>\n</body></html>\n",
       "<div class=\"key\">\n<h2>Corrigé</h2>\n<p>4. Q → <b>a / "
       "b</b></p>\n</div>\n</body></html>\n"},
      {"markdown", "# T — Corrigé\n\n4. Q → **a / b**\n",
       "\n---\n\n## Corrigé\n\n4. Q → **a / b**\n"},
      {"txt", "T — CORRIGÉ\n\n4. Q → a / b\n", "\nCORRIGÉ\n\n4. Q → a / b\n"},
  };
  for (const auto& c : cas) {
    // The last argument asks for the key alone and wins over "lastPage" in the options.
    // Instructions, audio, name line and picture all belong to the sheet and must be absent.
    const std::string seul = rendu(m, options_fiche(c.format, "lastPage", true), true);
    EXPECT_TRUE(seul.ends_with(c.cle_seule)) << c.format << "\n" << seul;
    for (const char* absent : {"Consigne", "s.mp3", "Nom :", "c.png"})
      EXPECT_FALSE(contient(seul, absent)) << c.format;
    EXPECT_TRUE(rendu(m, options_fiche(c.format, "lastPage")).ends_with(c.derniere_page))
        << c.format;
    // With a separate file the sheet itself holds no key; the caller has to ask for it in a second
    // rendering. "LastPage" is not recognised because of its capital, and acts like "none".
    for (const char* sans : {"separateFile", "none", "LastPage"})
      EXPECT_FALSE(contient(rendu(m, options_fiche(c.format, sans)), "Corrigé"))
          << c.format << " " << sans;
  }
}

TEST(Fiches, AppariementEtZones) {
  // The right column is longer than the left, five against three, and several right entries point
  // to the same left one. "correct" counts the left entries from 1.
  const PrintModel m = modele_json(R"({"title": "T", "items": [
        {"kind": "matching", "leftTitle": "G", "left": ["un", "deux", "trois"], "rightTitle": "D",
         "right": [{"text": "a", "correct": 2}, {"text": "b", "correct": 1}, {"text": "c", "correct": 3}, {"text": "d", "correct": 3}, {"text": "e", "correct": 1}]},
        {"kind": "hotspot", "image": {"fichier": "vide.png"}, "zones": []}]})");
  // The table has as many rows as the longer column: rows 4 and 5 keep their number on the left
  // with no text after it.
  const std::string html = rendu(m, options_fiche("pdf", "lastPage"));
  EXPECT_TRUE(contient(
      html,
      "<tr><td class=\"g\">3) trois</td><td class=\"d\">&#9744;&nbsp;&nbsp;3. c</td></tr>\n"
      "<tr><td class=\"g\">4) </td><td class=\"d\">&#9744;&nbsp;&nbsp;4. d</td></tr>\n"
      "<tr><td class=\"g\">5) </td><td class=\"d\">&#9744;&nbsp;&nbsp;5. e</td></tr>\n</table>\n"));
  // The closing tag right after the last pair shows that the hotspot without zones adds nothing to
  // the key.
  EXPECT_TRUE(contient(html, "<p>5. e → <b>1</b></p>\n</div>"));
  EXPECT_TRUE(contient(
      html, "<img src=\"vide.png\" alt=\"vide.png\"/></p>\n<ol class=\"hs-liste\">\n</ol>\n"));
  // The range is written from 1 to the number of zones, so a picture without zones reads "1..0".
  EXPECT_TRUE(contient(rendu(m, options_fiche("txt")),
                       "[Image annotée (zones numérotées 1..0) : vide.png]\n\n\n"));
  // Markdown has no table here: the two columns become two lists, one after the other, so neither
  // needs filling up to the other's length.
  EXPECT_TRUE(contient(rendu(m, options_fiche("markdown")),
                       "**G**\n\n1) un\n2) deux\n3) trois\n\n**D**\n\n☐ 1. a\n"));
  // The text document fills up its table as the HTML one does. Its gap uses no-break spaces,
  // written as character references, which are not merged as plain spaces are.
  const std::string odt = rendu(m, options_fiche("odt"));
  EXPECT_TRUE(contient(
      lire_archive(Octets(odt.begin(), odt.end()))["content.xml"],
      "<table:table-cell table:style-name=\"TC_g\" office:value-type=\"string\"><text:p "
      "text:style-name=\"P_g\">5) </text:p></table:table-cell>\n<table:table-cell "
      "table:style-name=\"TC_d\" office:value-type=\"string\"><text:p>☐&#160;&#160;5. e</text:p>"));
  // The slide: the right column one outline level under the left one (a list in a list).
  const std::string odp = rendu(m, options_fiche("odp"));
  EXPECT_TRUE(contient(
      lire_archive(Octets(odp.begin(), odp.end()))["content.xml"],
      "<text:p text:style-name=\"P_corps\">3) trois</text:p>\n"
      "<text:list text:style-name=\"L_plan\"><text:list-item><text:list>\n"
      "<text:list-item><text:p text:style-name=\"P_corps\">☐ 1. a</text:p></text:list-item>\n"
      "<text:list-item><text:p text:style-name=\"P_corps\">☐ 2. b</text:p></text:list-item>\n"
      "<text:list-item><text:p text:style-name=\"P_corps\">☐ 3. c</text:p></text:list-item>\n"
      "<text:list-item><text:p text:style-name=\"P_corps\">☐ 4. d</text:p></text:list-item>\n"
      "<text:list-item><text:p text:style-name=\"P_corps\">☐ 5. e</text:p></text:list-item>\n"
      "</text:list></text:list-item></text:list>\n</draw:text-box>"));
}

// A hotspot item around a picture of w × h pixels (a 1 × 1 PNG in fact).
std::string item_image(const std::string& fichier, int w, int h, bool donnees = true) {
  // The file name goes through dump() so that a name holding quotes or backslashes still makes
  // valid JSON. w and h are just declared values, independent of the picture's bytes, and with
  // donnees false the "data" key is left out.
  return R"({"kind": "hotspot", "image": {"fichier": )" + nlohmann::json(fichier).dump() +
         ", \"w\": " + std::to_string(w) + ", \"h\": " + std::to_string(h) +
         (donnees
              ? R"(, "data": "data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAIAAACQd1PeAAAADElEQVR4nGP4//8/AAX+Av4N70a4AAAAAElFTkSuQmCC")"
              : "") +
         R"(}, "zones": [{"label": "z"}]})";
}

// Renders one picture of the declared size and returns its frame as "width × height", ready to
// compare with a row of the table.
std::string cadre(const std::string& format, int w, int h) {
  const PrintModel m =
      modele_json(R"({"title": "T", "items": [)" + item_image("c.png", w, h) + "]}");
  const std::string z = rendu(m, options_fiche(format));
  // Built once, since a regex is slow to compile. The [^>]* part cannot leave the tag, so the two
  // sizes belong to the frame named "ImageZones" and not to a later one.
  static const std::regex taille(
      "draw:name=\"ImageZones\"[^>]*svg:width=\"([0-9.]+cm)\" svg:height=\"([0-9.]+cm)\"");
  std::smatch s;
  const std::string c = lire_archive(Octets(z.begin(), z.end()))["content.xml"];
  // This text matches no expected size, so a missing frame shows up as a plain mismatch in the
  // calling test.
  if (!std::regex_search(c, s, taille)) return "aucun cadre";
  return s[1].str() + " × " + s[2].str();
}

TEST(Fiches, TailleDesImages) {
  struct Cas {
    int w, h;
    std::string odp, odt;
  };
  // Never taller than the page: at most 15 cm on a slide, 24 cm on an A4
  // page, the width narrowed to keep the proportions.
  const std::vector<Cas> cas = {
      {800, 600, "16cm × 12cm", "16cm × 12cm"},   {100, 1000, "1.5cm × 15cm", "2.4cm × 24cm"},
      {1000, 50, "16cm × 2cm", "16cm × 2cm"},     {0, 500, "16cm × 10cm", "16cm × 10cm"},
      {640, 1600, "6cm × 15cm", "9.6cm × 24cm"},  {160, 75, "16cm × 7.5cm", "16cm × 7.5cm"},
      {300, 100, "16cm × 5.3cm", "16cm × 5.3cm"}, {800, 750, "16cm × 15cm", "16cm × 15cm"},
      {1000, 1500, "10cm × 15cm", "16cm × 24cm"},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(cadre("odp", c.w, c.h), c.odp) << c.w << " × " << c.h;
    EXPECT_EQ(cadre("odt", c.w, c.h), c.odt) << c.w << " × " << c.h;
  }
}

TEST(Fiches, ChaqueImageEmbarqueeSousUnNomSur) {
  // Five hotspots: a picture, one whose name holds a path and quotes, one without data, the first
  // again, and other data under the first one's name.
  const PrintModel m = modele_json(
      R"({"title": "T", "items": [)" + item_image("carte.png", 10, 10) + "," +
      item_image("../../\"x\" onload=\"y.jpg", 10, 10) + "," +
      item_image("autre.png", 10, 10, false) + "," + item_image("carte.png", 10, 10) + "," +
      R"({"kind": "hotspot", "image": {"fichier": "carte.png", "data": "data:image/png;base64,iVBORw0KGgo="}, "zones": []})" +
      "]}");
  for (const std::string format : {"odt", "odp"}) {
    // In the second name the folders are dropped and each run of unsuitable characters becomes one
    // underscore, which leaves "_x_onload_y.jpg". The picture without data gets no entry in the
    // archive.
    const std::string z = rendu(m, options_fiche(format));
    const ArchiveLue a = lire_archive(Octets(z.begin(), z.end()));
    // The same picture twice shares its entry; another picture of the
    // same name gets a numbered one.
    EXPECT_EQ(a.noms,
              (std::vector<std::string>{"mimetype", "META-INF/manifest.xml", "meta.xml",
                                        "styles.xml", "content.xml", "Pictures/carte.png",
                                        "Pictures/_x_onload_y.jpg", "Pictures/carte-2.png"}))
        << format;
    // The media type in the manifest follows the extension of the name, here .jpg, even though the
    // data URL of this item announces a PNG.
    EXPECT_TRUE(contient(
        a["META-INF/manifest.xml"],
        "manifest:full-path=\"Pictures/_x_onload_y.jpg\" manifest:media-type=\"image/jpeg\""))
        << format;
    const std::string& c = a["content.xml"];
    const std::vector<std::string> liens = {"Pictures/carte.png", "Pictures/_x_onload_y.jpg",
                                            "Pictures/carte.png", "Pictures/carte-2.png"};
    // Each search starts just after the previous link, so the links must come in the order of the
    // items, and the second "carte.png" has to be a second link and not the first one found again.
    std::size_t pos = 0;
    for (const auto& l : liens) {
      pos = c.find("xlink:href=\"" + l + "\"", pos);
      EXPECT_NE(pos, std::string::npos) << format << " " << l;
      ++pos;
    }
    // Four links for five items: the picture without data is replaced by a line of text and must
    // not point to an entry that does not exist.
    EXPECT_EQ(occurrences(c, "xlink:href="), 4u) << format;
    EXPECT_FALSE(contient(c, "onload=\"")) << format;
  }
  const std::string odt = rendu(m, options_fiche("odt"));
  EXPECT_TRUE(contient(lire_archive(Octets(odt.begin(), odt.end()))["content.xml"],
                       "<text:p text:style-name=\"P_q\">[image : autre.png]</text:p>"));
}

TEST(Fiches, SourceDesImagesHtml) {
  const std::string png = "data:image/png;base64,iVBORw0KGgo=";
  struct Cas {
    std::string fichier;
    std::optional<std::string> data;
    std::string attendu;
  };
  // The data is used when it is a PNG data URL; the script, web page, SVG and empty values are
  // dropped and the file name takes over as the source. That name must be a plain one: an address,
  // a path with ".." or an empty name gives a line of text and no img tag. In attributes both
  // kinds of quotes are escaped, so a name cannot close the attribute and add another.
  const std::vector<Cas> cas = {
      {"c.png", png, "<img src=\"" + png + "\" alt=\"c.png\"/>"},
      {"c.png", std::nullopt, "<img src=\"c.png\" alt=\"c.png\"/>"},
      {"c.png", "", "<img src=\"c.png\" alt=\"c.png\"/>"},
      {"c.png", "javascript:alert(1)", "<img src=\"c.png\" alt=\"c.png\"/>"},
      {"c.png", "data:text/html;base64,PHNjcmlwdD4=", "<img src=\"c.png\" alt=\"c.png\"/>"},
      {"c.png", "data:image/svg+xml,<svg onload=alert(1)>", "<img src=\"c.png\" alt=\"c.png\"/>"},
      {"x\" onerror=\"alert('1')", std::nullopt,
       "<img src=\"x&quot; onerror=&quot;alert(&#39;1&#39;)\" alt=\"x&quot; "
       "onerror=&quot;alert(&#39;1&#39;)\"/>"},
      {"a<b>.png", png, "<img src=\"" + png + "\" alt=\"a&lt;b&gt;.png\"/>"},
      {"http://ailleurs/x.png", std::nullopt,
       "<p class=\"hs-img\">[image : http://ailleurs/x.png]</p>"},
      {"../x.png", std::nullopt, "<p class=\"hs-img\">[image : ../x.png]</p>"},
      {"", std::nullopt, "<p class=\"hs-img\">[image : ]</p>"},
  };
  for (const auto& c : cas) {
    // The model is built directly, without the JSON reader, so the values reach the HTML writer
    // exactly as listed and the result depends on the writer alone.
    PrintModel m;
    m.title = "T";
    m.items.push_back(Hotspot{ImageDoc{c.fichier, 0, 0, c.data}, {}});
    EXPECT_TRUE(contient(rendu(m, options_fiche("pdf")), c.attendu))
        << c.fichier << " " << c.data.value_or("(rien)");
  }
}

TEST(Fiches, DiapositivesSansQuestions) {
  const PrintModel m = modele_json(R"({"title": "Vide", "items": []})");
  // With no items there is still one slide, and a key on the last page adds its own slide even
  // though it has no line to show.
  for (const auto& [cle, pages] :
       std::vector<std::pair<std::string, std::size_t>>{{"none", 1}, {"lastPage", 2}}) {
    const std::string z = rendu(m, options_fiche("odp", cle));
    const std::string c = lire_archive(Octets(z.begin(), z.end()))["content.xml"];
    // The space after the tag name keeps longer names that begin in the same way out of the count.
    EXPECT_EQ(occurrences(c, "<draw:page "), pages) << cle;
    // The body box is written with one empty paragraph, so a slide without questions still has a
    // title box followed by an outline box.
    EXPECT_TRUE(contient(
        c,
        "Vide</text:p></draw:text-box></draw:frame>\n<draw:frame "
        "presentation:style-name=\"prCorps\" "
        "presentation:class=\"outline\" svg:x=\"1.27cm\" svg:y=\"3.6cm\" svg:width=\"25.4cm\" "
        "svg:height=\"16.4cm\">\n<draw:text-box>\n<text:p text:style-name=\"P_corps\"/>\n"))
        << cle;
  }
}

}  // namespace
}  // namespace qb
