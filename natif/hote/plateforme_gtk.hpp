// The platform layer of the program on GTK 3 and WebKitGTK 4.1.
#pragma once

#include <functional>
#include <string>

#include "hote_gtk.hpp"
#include "plateforme.hpp"

namespace qb::hote {

class PlateformeGtk : public Plateforme {
 public:
  // `servir` answers one request of a page to the application origin; it
  // runs on worker threads, possibly several at once.
  explicit PlateformeGtk(std::function<ReponseServie(const std::string& adresse)> servir,
                         Observateur* observateur = nullptr);

  // The test channel (never in the program teachers start).
  void definir_observateur(Observateur* o) { observateur_ = o; }

  int executer(const ConfigurationApplication& config, Crochets crochets) override;

  ErreurPlateforme creer_fenetre(const ReglagesFenetre& reglages) override;
  bool fenetre_existe(const std::string& label) override;
  ErreurPlateforme definir_titre(const std::string& label, const std::string& titre) override;
  ErreurPlateforme demander_fermeture(const std::string& label) override;
  ErreurPlateforme montrer_fenetre(const std::string& label) override;
  bool evaluer_script(const std::string& label, const std::string& script) override;

  void dialogue_fichier(DialogueFichier dialogue, std::function<void(ReponseDialogueFichier)> rappel) override;
  void boite_message(BoiteMessage boite, std::function<void(ReponseBouton)> rappel) override;

  TexteOuErreur lire_presse_papiers() override;
  ErreurPlateforme ouvrir_adresse(const std::string& adresse) override;

  std::optional<std::filesystem::path> dossier_configuration() override;
  std::optional<std::filesystem::path> dossier_donnees_locales() override;
  std::optional<std::filesystem::path> dossier_temporaire() override;
  std::optional<std::string> variable_environnement(const std::string& nom) override;

  void lancer_tache(std::function<void()> travail) override;

 private:
  std::function<ReponseServie(const std::string&)> servir_;
  Observateur* observateur_;
};

// Window settings of the platform as the window layer takes them.
DemandeFenetre demande_fenetre(const ReglagesFenetre& r);
// The answer of a message box as the platform reports it: the standard OK
// button answers ok; a custom button answers its label; a dismissal answers
// the cancel role (the last of two or three labels, else cancel).
ReponseBouton reponse_bouton(const std::vector<std::string>& libelles, ReponseBoite r);

}  // namespace qb::hote
