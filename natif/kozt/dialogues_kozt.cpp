// The unit window's dialogs: a unit file to open, exercises to add, an
// output file (a unit or a SCORM package) and a folder for a new set of unit
// pages. What the teacher chooses is what opens the file guard to it: the
// unit and output files join the general allow-list, the exercises and the
// new folder the unit builder's sets.
#include <sys/stat.h>
#include <filesystem>

#include "coquille/dialogues.hpp"
#include "coquille/recents.hpp"
#include "coquille/traduction.hpp"
#include "kozt/acces_kozt.hpp"
#include "pont/commande.hpp"

namespace fs = std::filesystem;

namespace qb::commandes {

namespace {

bool existe(const fs::path& p) {
  struct stat st;
  return ::lstat(p.c_str(), &st) == 0;
}

bool est_dossier(const std::string& p) {
  struct stat st;
  return ::stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

// kozt_choisir_unite: a .qbu or .jms file to open; it joins the general
// allow-list and the recent files.
Reponse kozt_choisir_unite(Application& app) {
  DialogueFichier d;
  d.titre = traduire_natif(app.plateforme, "Ouvrir une unité");
  d.filtres.push_back(
      {traduire_natif(app.plateforme, "Unités The Kozt et Hot Potatoes (*.qbu, *.jms)"),
       {"qbu", "jms"}});
  auto chemin = demander_fichier(app.plateforme, std::move(d));
  if (!chemin) return reponse_nulle();
  autoriser_chemin(app.etat, *chemin);
  recents_ajouter(app.plateforme, *chemin);
  return reponse_texte(*chemin);
}
QB_COMMANDE(kozt_choisir_unite, asynchrone);

// kozt_choisir_exercices: exercise files to add (several); those of an
// exercise extension come into play and are answered, the others dropped.
Reponse kozt_choisir_exercices(Application& app) {
  DialogueFichier d;
  d.titre = traduire_natif(app.plateforme, "Ajouter des exercices");
  d.filtres.push_back({traduire_natif(app.plateforme, "Exercices Hot Potatoes"),
                       {kozt::extensions_exercice().begin(), kozt::extensions_exercice().end()}});
  auto choisis = demander_fichiers(app.plateforme, std::move(d));
  std::vector<std::string> gardes;
  for (const std::string& c : choisis.value_or(std::vector<std::string>{})) {
    if (!kozt::extension_exercice(kozt::extension_minuscule(c))) continue;
    kozt::autoriser_exercice(app.etat, c);
    gardes.push_back(c);
  }
  return reponse_textes(gardes);
}
QB_COMMANDE(kozt_choisir_exercices, asynchrone);

// kozt_choisir_sortie {defautNom, dossier, ext, filtre}: the file a unit
// (qbu) or a package (zip) is saved to; it joins the general allow-list,
// through which the page then writes it.
struct ArgumentsKoztChoisirSortie {
  std::string defautNom;
  std::optional<std::string> dossier;
  std::string ext;
  std::string filtre;
  static constexpr auto champs() {
    using A = ArgumentsKoztChoisirSortie;
    return std::tuple{champ("defautNom", &A::defautNom), champ("dossier", &A::dossier),
                      champ("ext", &A::ext), champ("filtre", &A::filtre)};
  }
};

Reponse kozt_choisir_sortie(Application& app, const ArgumentsKoztChoisirSortie& a) {
  if (a.ext != "qbu" && a.ext != "zip")
    return Echec{std::string(kozt::TEXTE_EXTENSION_NON_PERMISE)};
  DialogueFichier d;
  d.titre = a.ext == "qbu" ? traduire_natif(app.plateforme, "Enregistrer l'unité")
                           : traduire_natif(app.plateforme, "Enregistrer le paquet SCORM");
  d.filtres.push_back({a.filtre, {a.ext}});
  d.nom_propose = a.defautNom;
  if (a.dossier && est_dossier(*a.dossier)) d.dossier_depart = a.dossier;
  auto chemin = demander_chemin_enregistrement(app.plateforme, std::move(d));
  if (!chemin) return reponse_nulle();
  autoriser_chemin(app.etat, *chemin);
  return reponse_texte(*chemin);
}
QB_COMMANDE(kozt_choisir_sortie, asynchrone);

// kozt_choisir_dossier {suggestion}: a new folder for the unit's pages,
// named after the suggestion inside the chosen folder ("name", "name 2",
// "name 3"... whichever is free); it becomes a unit folder at once and is
// made by the first page written into it.
struct ArgumentsKoztChoisirDossier {
  std::string suggestion;
  static constexpr auto champs() {
    return std::tuple{champ("suggestion", &ArgumentsKoztChoisirDossier::suggestion)};
  }
};

Reponse kozt_choisir_dossier(Application& app, const ArgumentsKoztChoisirDossier& a) {
  const std::string nom = kozt::nom_dossier_propose(a.suggestion);
  DialogueFichier d;
  d.titre =
      traduire_natif(app.plateforme, "Choisissez le dossier qui contiendra la nouvelle unité");
  const fs::path suggestion(a.suggestion);
  if (suggestion.has_relative_path() && est_dossier(suggestion.parent_path().native()))
    d.dossier_depart = suggestion.parent_path().native();
  auto choisi = demander_dossier(app.plateforme, std::move(d));
  if (!choisi) return reponse_nulle();
  fs::path candidat = fs::path(*choisi) / nom;
  for (unsigned long n = 2; existe(candidat); ++n)
    candidat = fs::path(*choisi) / (nom + " " + std::to_string(n));
  const auto normalise = kozt::normaliser_chemin_kozt(candidat.native());
  if (!normalise) return Echec{std::string(kozt::TEXTE_DOSSIER_REFUSE)};
  kozt::ajouter_dossier_unite(app.etat, *normalise);
  return reponse_texte(candidat.native());
}
QB_COMMANDE(kozt_choisir_dossier, asynchrone);

}  // namespace qb::commandes
