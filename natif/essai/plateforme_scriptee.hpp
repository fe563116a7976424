// A platform that answers from a script: windows are records, dialogs and
// message boxes take their answers from a queue, and every event is printed
// as one JSON line. It runs the application's event loop on the lines of an
// input stream (see principal.cpp for the line format).
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <iosfwd>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include <nlohmann/json_fwd.hpp>

#include "plateforme/plateforme.hpp"

namespace qb {

class PlateformeScriptee : public Plateforme {
 public:
  PlateformeScriptee(std::istream& entree, std::ostream& sortie);
  ~PlateformeScriptee() override;

  // The next input line is read as soon as the previous one is handled,
  // without waiting for the tasks it started: calls then run side by side as
  // in the desktop host, and their replies come in the order they end (each
  // carries the "id" its call gave). Off by default: the output order is
  // then reproducible.
  void appels_en_parallele(bool oui) { appels_paralleles_ = oui; }

  int executer(const ReglagesFenetre& accueil, Crochets crochets) override;
  Resultat<void> creer_fenetre(const ReglagesFenetre& reglages) override;
  bool fenetre_existe(const std::string& label) override;
  Resultat<void> definir_titre(const std::string& label, const std::string& titre) override;
  Resultat<void> demander_fermeture(const std::string& label) override;
  Resultat<void> montrer_fenetre(const std::string& label) override;
  bool evaluer_script(const std::string& label, const std::string& script) override;
  void dialogue_fichier(DialogueFichier dialogue,
                        std::function<void(ReponseDialogueFichier)> rappel) override;
  void boite_message(BoiteMessage boite, std::function<void(ReponseBouton)> rappel) override;
  Resultat<std::string> lire_presse_papiers() override;
  Resultat<void> ouvrir_adresse(const std::string& adresse) override;
  // Folders from the process environment (XDG_CONFIG_HOME, XDG_DATA_HOME,
  // TMPDIR), by the XDG rules.
  std::optional<std::filesystem::path> dossier_configuration() override;
  std::optional<std::filesystem::path> dossier_donnees_locales() override;
  std::optional<std::filesystem::path> dossier_temporaire() override;
  std::optional<std::string> variable_environnement(const std::string& nom) override;
  void lancer_tache(std::function<void()> travail) override;

 private:
  struct DialogueEnAttente;

  void ecrire_ligne(const std::string& ligne);
  void traiter_ligne(const std::string& ligne);
  // `arguments`: the call's argument text as it came (the line after a call
  // marked "argsLigneSuivante"), else taken from the line's "args".
  void appeler(const nlohmann::ordered_json& ligne, std::optional<std::string> arguments);
  void repondre_dialogue(const nlohmann::ordered_json& reponse);
  void appliquer_reponse(DialogueEnAttente& d, const nlohmann::ordered_json& reponse);
  void ouvrir_dialogue(std::unique_ptr<DialogueEnAttente> d);
  // Waits until every task has ended or waits for a dialog answer.
  void attendre_calme();
  void lancer_differees();
  void demarrer_tache(std::function<void()> travail);

  std::istream& entree_;
  std::ostream& sortie_;
  std::mutex sortie_mutex_;

  Crochets crochets_;
  std::recursive_mutex boucle_;  // the event loop: one window event at a time

  std::mutex mutex_;
  std::condition_variable calme_;
  int taches_actives_ = 0;
  int appels_en_cours_ = 0;
  std::map<std::string, ReglagesFenetre> fenetres_;
  std::deque<std::string> echecs_fenetre_;
  std::deque<std::string> reponses_;  // JSON texts of the queued answers
  std::deque<std::unique_ptr<DialogueEnAttente>> dialogues_;
  std::optional<std::string> presse_papiers_;
  bool fin_ = false;
  bool appels_paralleles_ = false;
  std::thread::id fil_boucle_;
  std::deque<std::function<void()>> differees_;
};

}  // namespace qb
