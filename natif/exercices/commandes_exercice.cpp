// The commands that carry exercise files and settings files between the pages
// and the disk: the open dialogs (any exercise from the home window, one type
// from an editor), the save of an exercise (in place or through a dialog),
// the user's default settings file and a copy of it anywhere.
#include <algorithm>
#include <array>
#include <filesystem>
#include <string>

#include "coquille/dialogues.hpp"
#include "coquille/recents.hpp"
#include "coquille/traduction.hpp"
#include "pont/commandes.hpp"
#include "socle/base64.hpp"
#include "socle/chemins.hpp"
#include "socle/donnees.hpp"
#include "socle/fichiers.hpp"

namespace fs = std::filesystem;

namespace qb {

namespace {

// The kinds of files the program writes itself: only these may be created
// beside an allowed file without a dialog.
constexpr std::array<std::string_view, 8> EXTENSIONS_PROPRES = {"jmt", "jqz", "jcl", "jmx",
                                                                "jcw", "jtl", "jsk", "qbu"};

bool extension_propre(std::string_view ext) {
  const std::string e = minuscules(ext);
  return std::find(EXTENSIONS_PROPRES.begin(), EXTENSIONS_PROPRES.end(), e) !=
         EXTENSIONS_PROPRES.end();
}

// The extension an editor's open dialog offers, by its type key (exact text).
std::string extension_du_type(const std::string& type) {
  if (type == "jtl") return "jtl";
  if (type == "jmix") return "jmx";
  if (type == "jquiz") return "jqz";
  if (type == "jcloze") return "jcl";
  if (type == "jcross") return "jcw";
  if (type == "jspeak") return "jsk";
  return "jmt";
}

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
  auto dossier = dossier_donnees();
  if (!dossier) return reponse_erreur("dossier de données introuvable");
  std::error_code ec;
  fs::create_directories(*dossier, ec);
  if (ec) return reponse_erreur(ec.message());
  // Through a temporary file: a failed write keeps the previous defaults.
  auto r = ecrire_atomique((*dossier / "virudiv8.cfg").string(), *octets);
  if (!r) return reponse_erreur(r.erreur());
  return reponse_nulle();
}

Reponse choisir_fichier_cfg(Application& app, Etat& etat) {
  auto chemin = demander_fichier(
      app.plateforme,
      dialogue_un_filtre(traduire_natif("Fichiers de configuration (*.cfg)"), {"cfg"}));
  if (!chemin) return reponse_nulle();
  autoriser_chemin(etat, *chemin);
  return reponse_texte(*chemin);
}

Reponse enregistrer_texte(Application& app, const std::string& contenuB64,
                          const std::string& defautNom) {
  auto octets = base64_decoder_strict(contenuB64);
  if (!octets) return reponse_erreur(octets.erreur());
  DialogueFichier d =
      dialogue_un_filtre(traduire_natif("Fichier de configuration (*.cfg)"), {"cfg"});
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
                         {"jmt", "jqz", "jcl", "jmx", "jcw", "jtl", "jsk", "qbu", "jms"}));
}

Reponse ouvrir_dialogue(Application& app, Etat& etat, const std::string& typeExo) {
  return ouvrir_exercice(
      app, etat,
      dialogue_un_filtre(traduire_natif("Exercices Quillamberton"), {extension_du_type(typeExo)}));
}

Reponse ecrire_fichier(Application& app, Etat& etat, const std::optional<std::string>& chemin,
                       const std::string& contenuB64, const std::string& defautNom,
                       const std::string& filtre, const std::string& ext, bool sous) {
  auto octets = base64_decoder_strict(contenuB64);
  if (!octets) return reponse_erreur(octets.erreur());

  std::optional<std::string> cible;
  if (!sous && chemin) {
    if (chemin_autorise(etat, *chemin) ||
        (extension_propre(ext) && nouveau_fichier_permis(etat, *chemin, ext))) {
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
