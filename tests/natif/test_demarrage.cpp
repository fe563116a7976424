// Settings migration at start-up: an older settings file is copied into the
// data folder once, and a copy cut short leaves nothing behind, so that the
// next start tries again.
#include <gtest/gtest.h>

#include "coquille/application.hpp"
#include "coquille/demarrage.hpp"
#include "coquille/etat.hpp"
#include "dossier_essai.hpp"

namespace fs = std::filesystem;
using qb::essai::DossierEssai;
using qb::essai::ecrire;
using qb::essai::lire;
using qb::essai::VariableEnv;

namespace {

// Only the roaming configuration folder matters to the migration.
class PlateformeMigration : public qb::Plateforme {
 public:
  explicit PlateformeMigration(fs::path itinerant) : itinerant_(std::move(itinerant)) {}
  int executer(const qb::ConfigurationApplication&, qb::Crochets) override { return 0; }
  qb::ErreurPlateforme creer_fenetre(const qb::ReglagesFenetre&) override { return std::nullopt; }
  bool fenetre_existe(const std::string&) override { return false; }
  qb::ErreurPlateforme definir_titre(const std::string&, const std::string&) override {
    return std::nullopt;
  }
  qb::ErreurPlateforme demander_fermeture(const std::string&) override { return std::nullopt; }
  qb::ErreurPlateforme montrer_fenetre(const std::string&) override { return std::nullopt; }
  bool evaluer_script(const std::string&, const std::string&) override { return false; }
  void dialogue_fichier(qb::DialogueFichier,
                        std::function<void(qb::ReponseDialogueFichier)> r) override {
    r({});
  }
  void boite_message(qb::BoiteMessage, std::function<void(qb::ReponseBouton)> r) override { r({}); }
  qb::TexteOuErreur lire_presse_papiers() override { return {false, "vide"}; }
  qb::ErreurPlateforme ouvrir_adresse(const std::string&) override { return std::nullopt; }
  std::optional<fs::path> dossier_configuration() override { return itinerant_; }
  std::optional<fs::path> dossier_donnees_locales() override { return std::nullopt; }
  std::optional<fs::path> dossier_temporaire() override { return std::nullopt; }
  std::optional<std::string> variable_environnement(const std::string&) override {
    return std::nullopt;
  }
  void lancer_tache(std::function<void()> travail) override { travail(); }

 private:
  fs::path itinerant_;
};

TEST(Migration, CopieInterrompueNeLaissePasDeFichierPartiel) {
  DossierEssai d;
  VariableEnv xdg("XDG_CONFIG_HOME", (d / "config").string());
  const std::string ancien(5000, 'c');
  ecrire(d / "itinerant" / "sFernbrackle-8" / "virudiv8.cfg", ancien);
  PlateformeMigration p(d / "itinerant");
  qb::Etat etat;
  qb::Application app{p, etat, {}};
  const fs::path cible = d / "config" / "Quillamberton" / "virudiv8.cfg";

  // The copy fails half-way (file size limit, in a child so the limit stays
  // there): no settings file, partial or not, is left in the data folder.
  ASSERT_TRUE(qb::essai::dans_un_fils_a_fichiers_limites([&] {
    qb::migrer_configuration(app);
    return 0;
  }));
  EXPECT_FALSE(fs::exists(cible));
  EXPECT_FALSE(fs::exists(cible.string() + ".qb-tmp"));

  // The next start copies the whole file; an existing file is then kept.
  qb::migrer_configuration(app);
  EXPECT_EQ(lire(cible), ancien);
  ecrire(d / "itinerant" / "sFernbrackle-8" / "virudiv8.cfg", "plus récent");
  qb::migrer_configuration(app);
  EXPECT_EQ(lire(cible), ancien);
}

}  // namespace
