// Native translation: the table carried in its data file, and the reading
// of langue.txt.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "aides_test.hpp"
#include "coquille/traduction.hpp"
#include "plateforme_factice.hpp"

namespace {

class Traduction : public ::testing::Test {
 protected:
  DossierTest d;
  PlateformeFactice p;
  void SetUp() override { p.configuration = d / "config"; }
  // Writes langue.txt under the configuration folder given to p. The path must match the one
  // langue_courante reads: a mismatch would look like a missing file and answer "fr".
  void langue(const std::string& contenu) {
    ecrire(d / "config" / "Quillamberton" / "langue.txt", contenu);
  }
};

TEST_F(Traduction, LangueCourante) {
  // Must come before the loop, which creates the file.
  EXPECT_EQ(langue_courante(p), "fr");  // no file
  struct Cas {
    std::string contenu;
    const char* attendu;
  };
  // White space is trimmed at both ends, then the code must match exactly: " \tde\n" gives "de",
  // while "EN" and "en-GB" fall back to "fr". The byte-order mark is a separate literal because
  // "e" is a hexadecimal digit and would be absorbed into the \xBF escape.
  const std::vector<Cas> cas = {
      {"en", "en"},
      {"en\r\n", "en"},
      {" \tde\n", "de"},
      {"\u3000nl\u2029", "nl"},  // Unicode white space counts
      {"EN", "fr"},
      {"en-GB", "fr"},
      {"", "fr"},
      {"\xEF\xBB\xBF"
       "en",
       "fr"},  // a byte-order mark is not white space
      {"e\xFFn", "fr"},
      {"ru", "fr"},
      {"fr", "fr"},
      {"pt", "pt"},
      {"it", "it"},
      {"es", "es"},
  };
  for (const auto& c : cas) {
    langue(c.contenu);
    EXPECT_EQ(langue_courante(p), c.attendu) << c.contenu;
  }
}

TEST_F(Traduction, SuitLeFichierAChaqueAppel) {
  langue("de");
  EXPECT_EQ(traduire_natif(p, "Oui"), "Ja");
  EXPECT_EQ(traduire_natif(p, "Sons (mp3, ogg, wav)"), "Töne (mp3, ogg, wav)");
  EXPECT_EQ(traduire_natif(p, "Tous les fichiers"), "Alle Dateien");
  EXPECT_EQ(traduire_natif(p, "Enregistrer la fiche"), "Arbeitsblatt speichern");
  langue("nl");
  // German and Dutch share "Ja", so the next line is the one that shows the new file was read.
  EXPECT_EQ(traduire_natif(p, "Oui"), "Ja");
  EXPECT_EQ(traduire_natif(p, "Non"), "Nee");
  langue("fr");
  EXPECT_EQ(traduire_natif(p, "Oui"), "Oui");
  EXPECT_EQ(traduire_natif(p, "Clé inconnue"), "Clé inconnue");
}

TEST(TableTraduction, CleExacteOctetParOctet) {
  struct Cas {
    const char* langue;
    std::string cle;
    std::string attendu;
  };
  // A key that is not found comes back unchanged, as does any text for "fr" or the unknown "xx".
  // The two long exercise texts differ in their apostrophe: the straight one is a key, U+2019 is
  // not.
  const std::vector<Cas> cas = {
      {"en",
       "L'exercice a été modifié.\nVoulez-vous enregistrer les modifications avant de "
       "fermer ?",
       "The exercise has been changed.\nDo you want to save your changes before "
       "closing?"},
      {"it", "Ouvrir une unité", "Apri un\u2019unit\u00e0"},
      {"es", "Annuler", "Cancelar"},
      {"pt", "Ne pas enregistrer", "Não guardar"},
      {"de", "Package SCORM (*.zip)", "SCORM-Paket (*.zip)"},
      {"en", "Vidéos (avi)", "Vidéos (avi)"},  // not a key
      {"en", "Markdown (*.md)", "Markdown (*.md)"},
      {"en", "oui", "oui"},  // letter case
      {"en",
       "L\u2019exercice a été modifié.\nVoulez-vous enregistrer les modifications "
       "avant de fermer "
       "?",
       "L\u2019exercice a été modifié.\nVoulez-vous enregistrer les modifications "
       "avant de fermer "
       "?"},
      {"en", "L'archive est créée, mais certains sons ou images n'ont pas pu y être ajoutés:",
       "L'archive est créée, mais certains sons ou images n'ont pas pu y être "
       "ajoutés:"},  // missing
                     // space
      {"en", "", ""},
      {"fr", "Oui", "Oui"},
      {"xx", "Oui", "Oui"},
  };
  for (const auto& c : cas)
    EXPECT_EQ(traduire_natif_en(c.langue, c.cle), c.attendu) << c.langue << " " << c.cle;
}

TEST(TableTraduction, ChaqueEntreeDuFichierDeDonnees) {
  // Every entry of the data file is one French key, once, translated into
  // each of the six languages (no other field), and answers its text in each.
  auto table = json_source("natif/coquille/traductions/traductions-natives.json");
  // An empty table would let the loop pass without checking anything, and table[0] below needs an
  // entry.
  ASSERT_TRUE(table.is_array());
  ASSERT_FALSE(table.empty());
  const std::vector<std::string> langues = {"fr", "en", "es", "de", "it", "pt", "nl"};
  std::vector<std::string> cles;
  for (const auto& e : table) {
    ASSERT_TRUE(e.is_object());
    // This loop refuses unknown fields and the check after it refuses absent ones, so an entry has
    // exactly the seven languages.
    for (const auto& [langue, texte] : e.items()) {
      EXPECT_NE(std::find(langues.begin(), langues.end(), langue), langues.end()) << langue;
      EXPECT_TRUE(texte.is_string() && !texte.get<std::string>().empty()) << langue;
    }
    for (const auto& l : langues) ASSERT_TRUE(e.contains(l)) << e.dump() << " : " << l;
    const std::string cle = e.at("fr");
    EXPECT_EQ(std::find(cles.begin(), cles.end(), cle), cles.end()) << "clé en double : " << cle;
    cles.push_back(cle);
    for (const char* l : {"en", "es", "de", "it", "pt", "nl"})
      EXPECT_EQ(traduire_natif_en(l, cle), e.at(l).get<std::string>());
  }
  // The loop compares the answers with the file itself; these literals pin some of its content
  // independently.
  EXPECT_EQ(table[0].at("fr"), "Oui");
  const std::string scorm =
      "L'archive SCORM est créée, mais certains sons ou images n'ont pas pu y être ajoutés :";
  EXPECT_EQ(traduire_natif_en("nl", scorm),
            "Het SCORM-archief is aangemaakt, maar sommige geluiden of afbeeldingen konden niet "
            "worden toegevoegd:");
}

TEST(TableTraduction, ChaqueTexteTraduitDuCodeEstUneCle) {
  // Every text the native side (the GTK host included) hands to
  // traduire_natif as a literal is a key of the table: none stays French
  // in the other languages by oversight.
  const std::regex appel(R"re(traduire_natif\(\s*\w+\s*,\s*"((?:[^"\\]|\\.)*)")re");
  std::vector<std::string> cles;
  for (const auto& e : fs::recursive_directory_iterator(fichier_source("natif"))) {
    if (e.path().extension() != ".cpp") continue;
    std::ifstream f(e.path());
    const std::string source((std::istreambuf_iterator<char>(f)), {});
    // The iterators point into source and appel, so both must outlive the loop.
    for (std::sregex_iterator m(source.begin(), source.end(), appel), fin; m != fin; ++m) {
      std::string cle = (*m)[1];
      // The source spells a line break as a backslash and an n, the key holds the real character.
      // Other escapes stay as spelled.
      for (std::size_t p = cle.find("\\n"); p != std::string::npos; p = cle.find("\\n", p))
        cle.replace(p, 2, "\n");
      cles.push_back(cle);
    }
  }
  // Catches a scan that finds almost nothing, which would make the loop below pass for no reason.
  ASSERT_GE(cles.size(), 10u);
  // An unknown key returns itself, so a different answer proves an entry exists. A text whose
  // English or German equals the French would fail here.
  for (const auto& cle : cles) {
    for (const char* l : {"en", "de"})
      EXPECT_NE(traduire_natif_en(l, cle), cle) << l << " : " << cle;
  }
  // Two known texts confirm that the scan reaches the calls that use them.
  for (const char* cle : {"Le fichier « {} » existe déjà.", "Voulez-vous le remplacer ?"})
    EXPECT_NE(std::find(cles.begin(), cles.end(), cle), cles.end()) << cle;
}

}  // namespace
