// A platform for command tests without a display: file dialogs and message
// boxes answer at once from queues, and every dialog, box, window and opened
// address is recorded for the test to check.
#pragma once

#include <deque>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "coquille/application.hpp"
#include "dossier_essai.hpp"
#include "plateforme/plateforme.hpp"

namespace qb::essai {

class PlateformeFactice : public Plateforme {
 public:
  // Answers of the next file dialogs: a path, or none for a cancel. With an
  // empty queue a dialog is cancelled.
  std::deque<std::optional<std::string>> reponses_fichiers;
  std::vector<DialogueFichier> dialogues;
  std::vector<BoiteMessage> boites;
  std::vector<ReglagesFenetre> fenetres;
  std::vector<std::string> adresses;
  std::optional<std::string> echec_fenetre;
  std::optional<std::string> echec_ouverture;
  // Windows that do not exist (any other label does); windows brought back.
  std::set<std::string> absentes;
  std::vector<std::string> montrees;

  int executer(const ConfigurationApplication&, Crochets) override { return 0; }
  ErreurPlateforme creer_fenetre(const ReglagesFenetre& r) override {
    std::lock_guard<std::mutex> l(m_);
    if (echec_fenetre) return echec_fenetre;
    fenetres.push_back(r);
    return std::nullopt;
  }
  bool fenetre_existe(const std::string& label) override {
    std::lock_guard<std::mutex> l(m_);
    return absentes.count(label) == 0;
  }
  ErreurPlateforme definir_titre(const std::string&, const std::string&) override { return std::nullopt; }
  ErreurPlateforme demander_fermeture(const std::string&) override { return std::nullopt; }
  ErreurPlateforme montrer_fenetre(const std::string& label) override {
    std::lock_guard<std::mutex> l(m_);
    montrees.push_back(label);
    return std::nullopt;
  }
  bool evaluer_script(const std::string&, const std::string&) override { return true; }

  void dialogue_fichier(DialogueFichier d, std::function<void(ReponseDialogueFichier)> rappel) override {
    std::optional<std::string> r;
    {
      std::lock_guard<std::mutex> l(m_);
      dialogues.push_back(d);
      if (!reponses_fichiers.empty()) {
        r = reponses_fichiers.front();
        reponses_fichiers.pop_front();
      }
    }
    if (r) rappel(std::vector<std::string>{*r});
    else rappel(std::nullopt);
  }
  void boite_message(BoiteMessage b, std::function<void(ReponseBouton)> rappel) override {
    {
      std::lock_guard<std::mutex> l(m_);
      boites.push_back(b);
    }
    rappel(ReponseBouton{ReponseBouton::Genre::ok, {}});
  }
  TexteOuErreur lire_presse_papiers() override { return {false, "vide"}; }
  ErreurPlateforme ouvrir_adresse(const std::string& a) override {
    std::lock_guard<std::mutex> l(m_);
    adresses.push_back(a);
    return echec_ouverture;
  }
  std::optional<std::filesystem::path> dossier_configuration() override { return std::nullopt; }
  std::optional<std::filesystem::path> dossier_donnees_locales() override { return std::nullopt; }
  std::optional<std::filesystem::path> dossier_temporaire() override { return std::nullopt; }
  std::optional<std::string> variable_environnement(const std::string&) override { return std::nullopt; }
  void lancer_tache(std::function<void()> travail) override { travail(); }

 private:
  std::mutex m_;
};

// A platform, a state and the application handle over them.
struct ApplicationFactice {
  PlateformeFactice plateforme;
  Etat etat;
  Application app{plateforme, etat, {}};
};

// A command test: a fresh temporary folder as the user's home, its "config"
// sub-folder as the configuration folder, and an application over the
// platform above.
class EssaiApplication : public ::testing::Test {
 protected:
  DossierEssai d;
  VariableEnv home{"HOME", d.racine().string()};
  VariableEnv config{"XDG_CONFIG_HOME", (d.racine() / "config").string()};
  ApplicationFactice a;

  // The program's data folder.
  std::filesystem::path donnees() const { return d.racine() / "config" / "Quillamberton"; }
};

}  // namespace qb::essai
