// The native side's exercise types: the detection cases shared with the
// pages' test, the editor pages and windows the catalogue gives, and a FIFO
// that must not hold the detection up.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <chrono>
#include <future>
#include <nlohmann/json.hpp>

#include "aides_test.hpp"
#include "exercices/types_exercice.hpp"
#include "kozt/acces_kozt.hpp"
#include "socle/texte_utf8.hpp"

namespace {

// The case file writes file contents one byte per character.
std::string octets_latin1(const std::string& texte) {
  std::string r;
  for (char32_t c : qb::utf8::decoder(texte)) {
    EXPECT_LE(c, 0xFFu) << "contenu hors de U+0000..U+00FF : " << texte;
    r.push_back(static_cast<char>(c));
  }
  return r;
}

}  // namespace

TEST(TypesExercice, CasPartagesAvecLesPages) {
  const json cas = json_source("tests/commun/detection-types.json").at("cas");
  ASSERT_FALSE(cas.empty());
  for (const auto& c : cas) {
    DossierTest d;
    const std::string chemin = c.at("chemin");
    const fs::path p = d.racine() / chemin;
    if (c.value("dossier", false)) {
      fs::create_directories(p);
    } else if (c.contains("contenu")) {
      qb::test::ecrire(p, octets_latin1(c.at("contenu")));
    }
    const auto type = qb::type_exercice(p);
    const std::string obtenu = type ? std::string(*type) : "(aucun)";
    const std::string attendu =
        c.at("attendu").is_null() ? "(aucun)" : c.at("attendu").get<std::string>();
    EXPECT_EQ(obtenu, attendu) << chemin << " / " << c.value("contenu", "");
  }
  EXPECT_FALSE(qb::type_exercice(""));
}

TEST(TypesExercice, PagesEtFenetresDesEditeurs) {
  // Every key of the catalogue has its page and its window size; the keys
  // the pages' test asks too (tests/commun/registre-types.json) have none.
  const json types = json_source("moteur/types-exercice.json").at("types");
  ASSERT_FALSE(types.empty());
  for (const auto& t : types) {
    const std::string cle = t.at("cle");
    const auto page = qb::page_editeur(cle);
    ASSERT_TRUE(page) << cle;
    EXPECT_EQ(page->nom, t.at("page").get<std::string>()) << cle;
    EXPECT_EQ(page->largeur, t.at("fenetre").at("largeur").get<double>()) << cle;
    EXPECT_EQ(page->hauteur, t.at("fenetre").at("hauteur").get<double>()) << cle;
  }
  const auto kozt = qb::page_editeur("kozt");
  ASSERT_TRUE(kozt);
  EXPECT_EQ(kozt->nom, "editeur-kozt.html");
  EXPECT_EQ(std::pair(kozt->largeur, kozt->hauteur), std::pair(1200.0, 760.0));
  const json inconnues = json_source("tests/commun/registre-types.json").at("inconnues");
  ASSERT_FALSE(inconnues.empty());
  for (const auto& inconnue : inconnues) {
    const std::string cle = inconnue;
    EXPECT_FALSE(qb::page_editeur(cle)) << cle;
  }
}

TEST(TypesExercice, ExtensionsDesExercicesDUneUnite) {
  // What the catalogue says: the extensions of the tools whose entry does not
  // say "unite": false, each once, where the last tool that has it stands
  // (the order of the unit's exercise dialog).
  const json types = json_source("moteur/types-exercice.json").at("types");
  std::vector<std::string> attendues;
  for (const auto& t : types) {
    if (t.at("genre") != "outil" || !t.value("unite", true)) continue;
    for (const std::string e : t.at("extensions")) {
      std::erase(attendues, e);
      attendues.push_back(e);
    }
  }
  ASSERT_FALSE(attendues.empty());
  const auto liste = qb::kozt::extensions_exercice();
  EXPECT_EQ(std::vector<std::string>(liste.begin(), liste.end()), attendues);
  // the unit builder's guard takes those and no other extension of a type
  for (const auto& t : types)
    for (const std::string e : t.at("extensions"))
      EXPECT_EQ(qb::kozt::extension_exercice(e), std::ranges::count(attendues, e) == 1)
          << t.at("cle") << " ." << e;
}

TEST(TypesExercice, UneFileNommeeNeRetientPasLaDetection) {
  // A FIFO named like a QMatch file, with no writer: opening it to look for
  // the QMap marker would wait for ever (at start-up, for a recent file).
  DossierTest d;
  const fs::path fifo = d / "attente.jmt";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  auto type = std::async(std::launch::async, [&] { return qb::type_exercice(fifo); });
  if (type.wait_for(std::chrono::seconds(30)) != std::future_status::ready) {
    // Give the blocked reader a writer so that the test can end.
    const int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
    if (fd >= 0) ::close(fd);
    FAIL() << "la détection attend un écrivain sur la file nommée";
  }
  EXPECT_EQ(type.get().value_or(""), "jmatch");
}
