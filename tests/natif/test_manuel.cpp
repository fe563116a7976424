// ouvrir_manuel: the page and title follow langue.txt (French when it is
// missing or unreadable, English for a language without a page), and every
// call opens one more window.
#include <filesystem>

#include "aides_test.hpp"
#include "coquille/manuel.hpp"
#include "plateforme_factice.hpp"

namespace {

class Manuel : public test::TestApplication {
 protected:
  fs::path langue_txt() const { return donnees() / "langue.txt"; }
  test::Sortie ouvrir() { return appeler("ouvrir_manuel"); }
};

TEST_F(Manuel, PageEtTitreSelonLaLangueEnregistree) {
  struct Cas {
    std::optional<std::string> langue;  // contents of langue.txt, none: no file
    const char* page;
    const char* titre;
  };
  const Cas cas[] = {
      {std::nullopt, "manuel/manuel-utilisateur.html", "Quillamberton - Manuel de l'utilisateur"},
      {"fr", "manuel/manuel-utilisateur.html", "Quillamberton - Manuel de l'utilisateur"},
      {"it", "manuel/manuel-utilisateur-it.html", "Quillamberton - Manuale dell'utente"},
      {"de", "manuel/manuel-utilisateur-de.html", "Quillamberton - Benutzerhandbuch"},
      {"en", "manuel/manuel-utilisateur-en.html", "Quillamberton - User manual"},
      {"es", "manuel/manuel-utilisateur-es.html", "Quillamberton - Manual del usuario"},
      {"pt", "manuel/manuel-utilisateur-pt.html", "Quillamberton - Manual do utilizador"},
      {"nl", "manuel/manuel-utilisateur-nl.html", "Quillamberton - Gebruikershandleiding"},
      // garbage in langue.txt reads as French
      {"ru", "manuel/manuel-utilisateur.html", "Quillamberton - Manuel de l'utilisateur"},
      {"\xff\xfe", "manuel/manuel-utilisateur.html", "Quillamberton - Manuel de l'utilisateur"},
      {"", "manuel/manuel-utilisateur.html", "Quillamberton - Manuel de l'utilisateur"},
  };
  std::size_t n = 0;
  for (const Cas& c : cas) {
    std::error_code ec;
    fs::remove(langue_txt(), ec);
    if (c.langue) ecrire(langue_txt(), *c.langue);
    ASSERT_EQ(ouvrir(), succes("null")) << c.page;
    ASSERT_EQ(a.plateforme.fenetres.size(), ++n);
    const ReglagesFenetre& f = a.plateforme.fenetres.back();
    EXPECT_EQ(f.page, c.page) << c.langue.value_or("(absent)");
    EXPECT_EQ(f.titre, c.titre) << c.langue.value_or("(absent)");
    EXPECT_EQ(f.largeur, 980);
    EXPECT_EQ(f.hauteur, 760);
    EXPECT_TRUE(f.redimensionnable);
    // no file to open in a manual
    for (const std::string& s : f.scripts_init) EXPECT_EQ(s.find("__QB_FICHIER"), std::string::npos);
  }
}

TEST_F(Manuel, ChaqueAppelOuvreUneFenetreDePlus) {
  ecrire(langue_txt(), "nl");
  ASSERT_EQ(ouvrir(), succes("null"));
  ASSERT_EQ(ouvrir(), succes("null"));
  ASSERT_EQ(a.plateforme.fenetres.size(), 2u);
  EXPECT_EQ(a.plateforme.fenetres[0].label, "qb-0");
  EXPECT_EQ(a.plateforme.fenetres[1].label, "qb-1");
  EXPECT_EQ(a.plateforme.fenetres[1].page, "manuel/manuel-utilisateur-nl.html");
  // the language changed meanwhile: the next window follows, the open one stays
  ecrire(langue_txt(), "pt");
  ASSERT_EQ(ouvrir(), succes("null"));
  EXPECT_EQ(a.plateforme.fenetres[2].page, "manuel/manuel-utilisateur-pt.html");
  EXPECT_EQ(a.plateforme.fenetres[1].page, "manuel/manuel-utilisateur-nl.html");
  EXPECT_TRUE(a.plateforme.montrees.empty());
}

TEST_F(Manuel, SansPont) {
  // The manual's pages call nothing: its window gets no bridge, neither the
  // settings nor a file, and a call from it is refused before any command,
  // while the other windows' calls go on.
  ecrire(donnees() / "virudiv8.cfg", "[global]");
  ASSERT_EQ(ouvrir(), succes("null"));
  const ReglagesFenetre& f = a.plateforme.fenetres.back();
  EXPECT_FALSE(f.pont);
  EXPECT_TRUE(f.scripts_init.empty());
  for (const std::string nom : {"recents_lire", "lire_base64", "titre", "commande_inconnue"})
    EXPECT_EQ(appeler(nom, nlohmann::json::object(), f.label), echec("appel refusé")) << nom;
  EXPECT_EQ(appeler("recents_lire"), succes("[]"));
  // an editor's window keeps its bridge, its settings and whether the program carries the speech recogniser
  ASSERT_EQ(appeler("ouvrir_editeur", {{"typeExo", "jquiz"}}), succes("null"));
  const ReglagesFenetre& e = a.plateforme.fenetres.back();
  EXPECT_TRUE(e.pont);
  EXPECT_EQ(e.scripts_init.size(), 2u);
  EXPECT_EQ(appeler("recents_lire", nlohmann::json::object(), e.label), succes("[]"));
}

TEST_F(Manuel, EchecDeLaFabriqueDeFenetres) {
  a.plateforme.echec_fenetre = "plus de mémoire graphique";
  EXPECT_EQ(ouvrir(), echec("plus de mémoire graphique"));
  EXPECT_TRUE(a.plateforme.fenetres.empty());
}

TEST(PageManuel, AnglaisPourUnCodeSansPage) {
  EXPECT_EQ(page_manuel("fr"), "manuel/manuel-utilisateur.html");
  for (const char* code : {"ru", "", "FR", "en-GB"})
    EXPECT_EQ(page_manuel(code), "manuel/manuel-utilisateur-en.html") << code;
}

}  // namespace
