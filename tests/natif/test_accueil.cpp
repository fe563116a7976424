// The home window's native commands: the interface language copied to
// langue.txt, and bringing the home window back.
#include <filesystem>
#include <optional>
#include <string>

#include "aides_test.hpp"
#include "coquille/fenetres.hpp"
#include "coquille/traduction.hpp"
#include "plateforme_factice.hpp"

namespace {

class Accueil : public test::TestApplication {
 protected:
  fs::path langue_txt() const { return donnees() / "langue.txt"; }
  test::Sortie choisir(const std::string& code) {
    return appeler("choisir_langue", {{"code", code}});
  }
  test::Sortie montrer() { return appeler("montrer_accueil"); }
  // A window closes as the user closes it: the program forgets its flags.
  void fermer(const std::string& label) { (void)a.plateforme.demander_fermeture(label); }

  void SetUp() override {
    a.plateforme.sur_fenetre_fermee = [this](const std::string& label) {
      oublier_fenetre(a.app, label);
    };
  }
};

TEST_F(Accueil, ChoisirLangueEcritLeCodeQueLesTextesNatifsSuivent) {
  // an earlier file with white space around its code is replaced by the two letters
  ecrire(langue_txt(), " en\r\n");
  for (const char* code : {"es", "de", "it", "pt", "nl", "en", "fr"}) {
    EXPECT_EQ(choisir(code), succes("null")) << code;
    EXPECT_EQ(lire(langue_txt()), code);
    EXPECT_EQ(langue_courante(a.plateforme), code);
  }
  choisir("de");
  EXPECT_EQ(traduire_natif(a.plateforme, "Oui"), "Ja");
  // nothing is left beside it
  for (const auto& e : fs::directory_iterator(donnees()))
    EXPECT_EQ(e.path().filename(), "langue.txt");
}

TEST_F(Accueil, ChoisirLangueRefuseUnCodeInconnuSansToucherAuFichier) {
  ecrire(langue_txt(), "it");
  for (const char* code : {"EN", "xx", "", "fr ", "e", "en-GB", "enn", "pt\n"})
    EXPECT_EQ(choisir(code), echec("langue inconnue")) << code;
  EXPECT_EQ(appeler("choisir_langue", {{"code", 3}}),
            echec("arguments invalides pour la commande choisir_langue, clé code : invalid type: "
                  "integer `3`, expected a string"));
  EXPECT_EQ(lire(langue_txt()), "it");
}

TEST_F(Accueil, ChoisirLangueDossierDeDonneesImpossible) {
  // the data folder's place is taken by a file: the system's text, nothing written
  ecrire(d / "config", "pas un dossier");
  const test::Sortie r = choisir("en");
  EXPECT_FALSE(r.succes);
  EXPECT_FALSE(r.texte.empty());
  EXPECT_NE(r.texte, "langue inconnue");
  EXPECT_EQ(lire(d / "config"), "pas un dossier");
  // no configuration folder known at all
  a.plateforme.configuration.reset();
  EXPECT_EQ(choisir("en"), echec("dossier de données introuvable"));
}

TEST_F(Accueil, MontrerAccueilRameneLaFenetreOuverte) {
  // the configured window is open: brought back, nothing else opens
  EXPECT_EQ(montrer(), succes("null"));
  EXPECT_EQ(a.plateforme.montrees, std::vector<std::string>{"main"});
  EXPECT_TRUE(a.plateforme.fenetres.empty());
}

TEST_F(Accueil, MontrerAccueilApresFermetureRouvreUneSeuleFenetre) {
  fermer("main");
  ASSERT_EQ(montrer(), succes("null"));
  ASSERT_EQ(a.plateforme.fenetres.size(), 1u);
  const ReglagesFenetre& f = a.plateforme.fenetres[0];
  EXPECT_EQ(f.label, "qb-0");
  EXPECT_EQ(f.page, "accueil.html");
  EXPECT_EQ(f.titre, "Quillamberton");
  EXPECT_EQ(f.largeur, 560);
  EXPECT_EQ(f.hauteur, 690);
  EXPECT_TRUE(f.redimensionnable);

  // pressed again and again: the window opened earlier comes back
  ASSERT_EQ(montrer(), succes("null"));
  ASSERT_EQ(montrer(), succes("null"));
  EXPECT_EQ(a.plateforme.fenetres.size(), 1u);
  EXPECT_EQ(a.plateforme.montrees, (std::vector<std::string>{"qb-0", "qb-0"}));

  // that one closed too: a new one, then that one is brought back
  fermer("qb-0");
  ASSERT_EQ(montrer(), succes("null"));
  ASSERT_EQ(montrer(), succes("null"));
  ASSERT_EQ(a.plateforme.fenetres.size(), 2u);
  EXPECT_EQ(a.plateforme.fenetres[1].label, "qb-1");
  EXPECT_EQ(a.plateforme.montrees.back(), "qb-1");
}

// A profile whose langue.txt was written before the program first ran: the
// pages of each new window are told that language, which they take while
// their browser storage holds none (and the home window then copies it back
// instead of French).
TEST_F(Accueil, LaLangueDeLangueTxtEstDonneeAuxPagesDesNouvellesFenetres) {
  const auto langue_des_pages = [&]() -> std::optional<std::string> {
    fermer(a.plateforme.fenetres.empty() ? "main" : a.plateforme.fenetres.back().label);
    EXPECT_EQ(montrer(), succes("null"));
    std::optional<std::string> r;
    for (const std::string& s : a.plateforme.fenetres.back().scripts_init)
      if (s.find("__QB_LANGUE_NATIVE") != std::string::npos) r = s;
    return r;
  };
  EXPECT_EQ(langue_des_pages(), std::nullopt);  // no langue.txt
  ecrire(langue_txt(), " en\n");
  EXPECT_EQ(langue_des_pages(), "window.__QB_LANGUE_NATIVE = \"en\";");
  for (const char* faux : {"EN", "xx", ""}) {
    ecrire(langue_txt(), faux);
    EXPECT_EQ(langue_des_pages(), std::nullopt) << faux;
    EXPECT_EQ(langue_enregistree(a.plateforme), std::nullopt) << faux;
  }
  ASSERT_EQ(choisir("nl"), succes("null"));
  EXPECT_EQ(langue_des_pages(), "window.__QB_LANGUE_NATIVE = \"nl\";");
  EXPECT_EQ(langue_enregistree(a.plateforme), "nl");
}

TEST_F(Accueil, MontrerAccueilEnParalleleOuvreUneSeuleFenetre) {
  fermer("main");
  a.plateforme.taches_paralleles = true;
  std::vector<std::thread> appels;
  for (int i = 0; i < 8; ++i) appels.emplace_back([this] { EXPECT_EQ(montrer(), succes("null")); });
  for (auto& t : appels) t.join();
  a.plateforme.attendre_taches();
  ASSERT_EQ(a.plateforme.fenetres.size(), 1u);
  EXPECT_EQ(a.plateforme.montrees, std::vector<std::string>(7, "qb-0"));
}

TEST_F(Accueil, MontrerAccueilEchecDeConstruction) {
  fermer("main");
  a.plateforme.echec_fenetre = "plus de mémoire graphique";
  EXPECT_EQ(montrer(), echec("plus de mémoire graphique"));
  // nothing remembered: the next press opens a window
  a.plateforme.echec_fenetre.reset();
  ASSERT_EQ(montrer(), succes("null"));
  ASSERT_EQ(a.plateforme.fenetres.size(), 1u);
  EXPECT_EQ(a.plateforme.fenetres[0].label, "qb-1");
  EXPECT_TRUE(a.plateforme.montrees.empty());
}

TEST_F(Accueil, MontrerAccueilVerrouEmpoisonneOuvreSansRetenir) {
  fermer("main");
  a.etat.accueil_rouvert.empoisonner();
  ASSERT_EQ(montrer(), succes("null"));
  ASSERT_EQ(montrer(), succes("null"));
  EXPECT_EQ(a.plateforme.fenetres.size(), 2u);
  // closing a window with the lock poisoned forgets the rest all the same
  a.etat.modifiees.acceder([](auto& m) { m["qb-0"] = true; });
  fermer("qb-0");
  EXPECT_EQ(a.etat.modifiees.acceder([](auto& m) { return m.count("qb-0"); }), 0u);
}

}  // namespace
