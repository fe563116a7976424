// The commands that carry exercise files and settings files between the pages
// and the disk: the open dialogs (any exercise from the home window, one type
// from an editor), the save of an exercise (in place or through a dialog),
// the user's default settings file and a copy of it anywhere.
#include <filesystem>
#include <string>

#include "socle/base64.hpp"
#include "pont/commandes.hpp"
#include "coquille/dialogues.hpp"
#include "socle/donnees.hpp"
#include "socle/fichiers.hpp"
#include "coquille/recents.hpp"
#include "coquille/traduction.hpp"
#include "exercices/types_exercice.hpp"

namespace fs = std::filesystem;

namespace qb {

namespace {

DialogueFichier dialogue_un_filtre(std::string libelle, std::vector<std::string> extensions) {
  DialogueFichier d;
  d.filtres.push_back(FiltreFichiers{std::move(libelle), std::move(extensions)});
  return d;
}

// Shows the open dialog; a chosen file joins the allow-list and the recent
// files.
Reponse ouvrir_exercice(Application& app, Etat& etat, DialogueFichier dialogue) {
  auto chemin = demander_fichier(app.plateforme, std::move(dialogue));
  if (!chemin) return reponse_nulle();
  autoriser_chemin(etat, *chemin);
  recents_ajouter(*chemin);
  return reponse_texte(*chemin);
}

}  // namespace

namespace commandes {

Reponse cfg_ecrire(Application&, const std::string& contenuB64) {
  auto octets = base64_decoder_strict(contenuB64);
  if (!octets) return reponse_erreur(octets.erreur());
  // Through a temporary file: a failed write keeps the previous defaults.
  auto r = ecrire_fichier_donnees("virudiv8.cfg", *octets);
  if (!r) return reponse_erreur(r.erreur());
  return reponse_nulle();
}

Reponse choisir_fichier_cfg(Application& app, Etat& etat) {
  auto chemin = demander_fichier(
      app.plateforme, dialogue_un_filtre(traduire_natif("Fichiers de configuration (*.cfg)"), {"cfg"}));
  if (!chemin) return reponse_nulle();
  autoriser_chemin(etat, *chemin);
  return reponse_texte(*chemin);
}

Reponse enregistrer_texte(Application& app, const std::string& contenuB64, const std::string& defautNom) {
  auto octets = base64_decoder_strict(contenuB64);
  if (!octets) return reponse_erreur(octets.erreur());
  DialogueFichier d = dialogue_un_filtre(traduire_natif("Fichier de configuration (*.cfg)"), {"cfg"});
  d.nom_propose = defautNom;
  auto chemin = demander_chemin_enregistrement(app.plateforme, std::move(d));
  if (!chemin) return reponse_nulle();
  auto r = ecrire_fichier_contenu(*chemin, *octets);
  if (!r) return reponse_erreur(r.erreur());
  return reponse_texte(*chemin);
}

Reponse choisir_fichier_exercice(Application& app, Etat& etat) {
  return ouvrir_exercice(
      app, etat,
      dialogue_un_filtre(traduire_natif("Exercices Hot Potatoes"),
                         {extensions_connues().begin(), extensions_connues().end()}));
}

Reponse ouvrir_dialogue(Application& app, Etat& etat, const std::string& typeExo) {
  return ouvrir_exercice(
      app, etat,
      dialogue_un_filtre(traduire_natif("Exercices Quillamberton"), {std::string(extension_du_type(typeExo))}));
}

Reponse ecrire_fichier(Application& app, Etat& etat, const std::optional<std::string>& chemin,
                       const std::string& contenuB64, const std::string& defautNom,
                       const std::string& filtre, const std::string& ext, bool sous) {
  auto octets = base64_decoder_strict(contenuB64);
  if (!octets) return reponse_erreur(octets.erreur());

  std::optional<std::string> cible;
  if (!sous && chemin) {
    if (chemin_autorise(etat, *chemin) ||
        // Only the kinds of files the program writes itself may be created
        // beside an allowed file without a dialog.
        (extension_ecrite(ext) && nouveau_fichier_permis(etat, *chemin, ext))) {
      cible = *chemin;
    }
  }
  if (!cible) {
    DialogueFichier d = dialogue_un_filtre(filtre, {ext});
    d.nom_propose = defautNom;
    cible = demander_chemin_enregistrement(app.plateforme, std::move(d));
    if (!cible) return reponse_nulle();
  }

  autoriser_chemin(etat, *cible);
  auto r = ecrire_fichier_contenu(*cible, *octets);
  if (!r) return reponse_erreur(r.erreur());
  recents_ajouter(*cible);
  return reponse_texte(*cible);
}

}  // namespace commandes
}  // namespace qb
