// The commands that carry exercise files and settings files between the pages
// and the disk: the open dialogs (any exercise from the home window, one type
// from an editor), the save of an exercise (in place or through a dialog),
// the user's default settings file and a copy of it anywhere.
#include <string>

#include "coquille/dialogues.hpp"
#include "coquille/recents.hpp"
#include "coquille/traduction.hpp"
#include "exercices/medias.hpp"
#include "exercices/types_exercice.hpp"
#include "pont/commande.hpp"
#include "socle/base64.hpp"
#include "socle/chemins.hpp"
#include "socle/donnees.hpp"
#include "socle/fichiers.hpp"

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
Reponse ouvrir_exercice(Application& app, DialogueFichier dialogue) {
  if (!dialogue.titre) dialogue.titre = traduire_natif(app.plateforme, "Ouvrir un exercice");
  auto chemin = demander_fichier(app.plateforme, std::move(dialogue));
  if (!chemin) return reponse_nulle();
  autoriser_chemin(app.etat, *chemin);
  recents_ajouter(app.plateforme, *chemin);
  return reponse_texte(*chemin);
}

}  // namespace

namespace commandes {

// cfg_ecrire {contenuB64}: the user's default settings file.
struct ArgumentsCfgEcrire {
  std::string contenuB64;
  static constexpr auto champs() {
    return std::tuple{champ("contenuB64", &ArgumentsCfgEcrire::contenuB64)};
  }
};

Reponse cfg_ecrire(Application& app, const ArgumentsCfgEcrire& a) {
  auto octets = base64_decoder_strict(a.contenuB64);
  if (!octets) return Echec{octets.erreur()};
  // Through a temporary file: a failed write keeps the previous defaults.
  auto r = ecrire_fichier_donnees(app.plateforme, "virudiv8.cfg", *octets);
  if (!r) return Echec{r.erreur()};
  return reponse_nulle();
}
QB_COMMANDE(cfg_ecrire, synchrone);

// choisir_fichier_cfg: a settings file to read, chosen in a dialog.
Reponse choisir_fichier_cfg(Application& app) {
  DialogueFichier d = dialogue_un_filtre(
      traduire_natif(app.plateforme, "Fichiers de configuration (*.cfg)"), {"cfg"});
  d.titre = traduire_natif(app.plateforme, "Ouvrir des réglages");
  auto chemin = demander_fichier(app.plateforme, std::move(d));
  if (!chemin) return reponse_nulle();
  autoriser_chemin(app.etat, *chemin);
  return reponse_texte(*chemin);
}
QB_COMMANDE(choisir_fichier_cfg, asynchrone);

// enregistrer_texte {contenuB64, defautNom}: a copy of the settings,
// anywhere, through the save dialog.
struct ArgumentsEnregistrerTexte {
  std::string contenuB64;
  std::string defautNom;
  static constexpr auto champs() {
    return std::tuple{champ("contenuB64", &ArgumentsEnregistrerTexte::contenuB64),
                      champ("defautNom", &ArgumentsEnregistrerTexte::defautNom)};
  }
};

Reponse enregistrer_texte(Application& app, const ArgumentsEnregistrerTexte& a) {
  auto octets = base64_decoder_strict(a.contenuB64);
  if (!octets) return Echec{octets.erreur()};
  DialogueFichier d = dialogue_un_filtre(
      traduire_natif(app.plateforme, "Fichier de configuration (*.cfg)"), {"cfg"});
  d.titre = traduire_natif(app.plateforme, "Enregistrer les réglages");
  d.nom_propose = a.defautNom;
  auto chemin = demander_chemin_enregistrement(app.plateforme, std::move(d));
  if (!chemin) return reponse_nulle();
  auto r = ecrire_fichier_contenu(*chemin, *octets);
  if (!r) return Echec{r.erreur()};
  return reponse_texte(*chemin);
}
QB_COMMANDE(enregistrer_texte, asynchrone);

// choisir_fichier_exercice: any exercise, from the home window.
Reponse choisir_fichier_exercice(Application& app) {
  return ouvrir_exercice(
      app, dialogue_un_filtre(traduire_natif(app.plateforme, "Exercices Hot Potatoes"),
                              {extensions_connues().begin(), extensions_connues().end()}));
}
QB_COMMANDE(choisir_fichier_exercice, asynchrone);

// ouvrir_dialogue {typeExo}: an exercise of the editor's type.
Reponse ouvrir_dialogue(Application& app, const ArgumentsTypeExo& a) {
  return ouvrir_exercice(
      app, dialogue_un_filtre(traduire_natif(app.plateforme, "Exercices Quillamberton"),
                              {std::string(extension_du_type(a.typeExo))}));
}
QB_COMMANDE(ouvrir_dialogue, asynchrone);

// ecrire_fichier {chemin?, contenuB64, defautNom, filtre, ext, sous}: saves an
// exercise in place when the path is allowed, else through the save dialog,
// which opens in the folder of the exercise when the path is an allowed one
// (save as); a path the user never chose names no folder.
struct ArgumentsEcrireFichier {
  std::optional<std::string> chemin;
  std::string contenuB64;
  std::string defautNom;
  std::string filtre;
  std::string ext;
  bool sous = false;
  static constexpr auto champs() {
    using A = ArgumentsEcrireFichier;
    return std::tuple{champ("chemin", &A::chemin),
                      champ("contenuB64", &A::contenuB64),
                      champ("defautNom", &A::defautNom),
                      champ("filtre", &A::filtre),
                      champ("ext", &A::ext),
                      champ("sous", &A::sous)};
  }
};

Reponse ecrire_fichier(Application& app, const ArgumentsEcrireFichier& a) {
  auto octets = base64_decoder_strict(a.contenuB64);
  if (!octets) return Echec{octets.erreur()};

  // In place: the real file that the allowed path stands for (saving
  // through a link writes its target and keeps the link), or a new file in
  // an allowed folder, created exactly there. Each is the one entry the
  // path was resolved to: it is written from its folder, opened without
  // following any link, and never resolved again.
  std::optional<std::string> cible;
  std::optional<fs::path> reel;
  bool nouveau = false;
  if (!a.sous && a.chemin) {
    reel = entree_autorisee(app.etat, *a.chemin);
    // Only the kinds of files the program writes itself may be created
    // beside an allowed file without a dialog.
    if (!reel && extension_ecrite(a.ext)) {
      reel = nouveau_fichier_permis(app.etat, *a.chemin, a.ext);
      nouveau = reel.has_value();
    }
    if (reel) cible = *a.chemin;
  }
  if (!cible) {
    DialogueFichier d = dialogue_un_filtre(a.filtre, {a.ext});
    d.titre = traduire_natif(app.plateforme, "Enregistrer l'exercice");
    d.nom_propose = a.defautNom;
    if (const auto dossier = dossier_exercice_autorise(app.etat, a.chemin);
        dossier && !dossier->empty())
      d.dossier_depart = dossier->string();
    cible = demander_chemin_enregistrement(app.plateforme, std::move(d));
    if (!cible) return reponse_nulle();
    // The chosen file, resolved once: the allow-list gets the entry written.
    if (!est_adresse_contenu(*cible) && sans_nul(*cible)) reel = normaliser_chemin(*cible);
  }

  Resultat<void> r;
  if (reel && !est_adresse_contenu(*cible)) {
    VerrouEcriture verrou(reel->native());
    r = nouveau ? ecrire_nouveau_reel(verrou, *reel, *octets)
                : ecrire_atomique_reel(verrou, *reel, *octets);
    if (r || !nouveau) autoriser_entree(app.etat, *reel);
  } else {
    r = ecrire_fichier_contenu(*cible, *octets);
  }
  if (!r) return Echec{r.erreur()};
  recents_ajouter(app.plateforme, *cible);
  return reponse_texte(*cible);
}
QB_COMMANDE(ecrire_fichier, asynchrone);

}  // namespace commandes
}  // namespace qb
