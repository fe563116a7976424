// The home window's native commands: the interface language copied to
// langue.txt, and bringing the home window back.
#include <filesystem>

#include "plateforme_factice.hpp"
#include "pont/commandes.hpp"
#include "coquille/traduction.hpp"

using namespace qb;
using qb::essai::EssaiApplication;
namespace fs = std::filesystem;

namespace {

class Accueil : public EssaiApplication {
 protected:
  fs::path langue_txt() const { return donnees() / "langue.txt"; }
};

TEST_F(Accueil, ChoisirLangueEcritLeCodeQueLesTextesNatifsSuivent) {
  // an earlier file with white space around its code is replaced by the two letters
  essai::ecrire(langue_txt(), " en\r\n");
  for (const char* code : {"es", "de", "it", "pt", "nl", "en", "fr"}) {
    const Reponse r = commandes::choisir_langue(a.app, code);
    ASSERT_TRUE(r.succes) << code << " : " << r.valeur;
    EXPECT_EQ(r.valeur, "null");
    EXPECT_EQ(essai::lire(langue_txt()), code);
    EXPECT_EQ(langue_courante(), code);
  }
  commandes::choisir_langue(a.app, "de");
  EXPECT_EQ(traduire_natif("Oui"), "Ja");
  // nothing is left beside it
  for (const auto& e : fs::directory_iterator(donnees())) EXPECT_EQ(e.path().filename(), "langue.txt");
}

TEST_F(Accueil, ChoisirLangueRefuseUnCodeInconnuSansToucherAuFichier) {
  essai::ecrire(langue_txt(), "it");
  for (const char* code : {"EN", "xx", "", "fr ", "e", "en-GB", "enn", "pt\n"}) {
    const Reponse r = commandes::choisir_langue(a.app, code);
    EXPECT_FALSE(r.succes) << code;
    EXPECT_EQ(r.valeur, "langue inconnue") << code;
  }
  EXPECT_EQ(essai::lire(langue_txt()), "it");
}

TEST_F(Accueil, ChoisirLangueDossierDeDonneesImpossible) {
  // the data folder's place is taken by a file: the system's text, nothing written
  essai::ecrire(d / "config", "pas un dossier");
  const Reponse r = commandes::choisir_langue(a.app, "en");
  EXPECT_FALSE(r.succes);
  EXPECT_FALSE(r.valeur.empty());
  EXPECT_NE(r.valeur, "langue inconnue");
  EXPECT_EQ(essai::lire(d / "config"), "pas un dossier");
}

TEST_F(Accueil, MontrerAccueilRameneLaFenetreOuverte) {
  // the configured window is open: brought back, nothing else opens
  EXPECT_EQ(commandes::montrer_accueil(a.app, a.etat).valeur, "null");
  EXPECT_EQ(a.plateforme.montrees, std::vector<std::string>{"main"});
  EXPECT_TRUE(a.plateforme.fenetres.empty());
}

TEST_F(Accueil, MontrerAccueilApresFermetureRouvreUneSeuleFenetre) {
  a.plateforme.absentes.insert("main");
  ASSERT_TRUE(commandes::montrer_accueil(a.app, a.etat).succes);
  ASSERT_EQ(a.plateforme.fenetres.size(), 1u);
  const ReglagesFenetre& f = a.plateforme.fenetres[0];
  EXPECT_EQ(f.label, "qb-0");
  EXPECT_EQ(f.page, "accueil.html");
  EXPECT_EQ(f.titre, "Quillamberton");
  EXPECT_EQ(f.largeur, 560);
  EXPECT_EQ(f.hauteur, 690);
  EXPECT_TRUE(f.redimensionnable);

  // pressed again and again: the window opened earlier comes back
  ASSERT_TRUE(commandes::montrer_accueil(a.app, a.etat).succes);
  ASSERT_TRUE(commandes::montrer_accueil(a.app, a.etat).succes);
  EXPECT_EQ(a.plateforme.fenetres.size(), 1u);
  EXPECT_EQ(a.plateforme.montrees, (std::vector<std::string>{"qb-0", "qb-0"}));

  // that one closed too: a new one, then that one is brought back
  a.plateforme.absentes.insert("qb-0");
  ASSERT_TRUE(commandes::montrer_accueil(a.app, a.etat).succes);
  ASSERT_TRUE(commandes::montrer_accueil(a.app, a.etat).succes);
  ASSERT_EQ(a.plateforme.fenetres.size(), 2u);
  EXPECT_EQ(a.plateforme.fenetres[1].label, "qb-1");
  EXPECT_EQ(a.plateforme.montrees.back(), "qb-1");
}

TEST_F(Accueil, MontrerAccueilEchecDeConstruction) {
  a.plateforme.absentes.insert("main");
  a.plateforme.echec_fenetre = "plus de mémoire graphique";
  const Reponse r = commandes::montrer_accueil(a.app, a.etat);
  EXPECT_FALSE(r.succes);
  EXPECT_EQ(r.valeur, "plus de mémoire graphique");
  // nothing remembered: the next press opens a window
  a.plateforme.echec_fenetre.reset();
  ASSERT_TRUE(commandes::montrer_accueil(a.app, a.etat).succes);
  ASSERT_EQ(a.plateforme.fenetres.size(), 1u);
  EXPECT_EQ(a.plateforme.fenetres[0].label, "qb-1");
  EXPECT_TRUE(a.plateforme.montrees.empty());
}

TEST_F(Accueil, MontrerAccueilVerrouEmpoisonneOuvreSansRetenir) {
  a.plateforme.absentes.insert("main");
  a.etat.accueil_rouvert.empoisonner();
  ASSERT_TRUE(commandes::montrer_accueil(a.app, a.etat).succes);
  ASSERT_TRUE(commandes::montrer_accueil(a.app, a.etat).succes);
  EXPECT_EQ(a.plateforme.fenetres.size(), 2u);
}

}  // namespace
