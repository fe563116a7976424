// The commands that put an exercise's companions beside a file: the student
// page writer (`ecrire_page`) and the media copy after a save
// (`copier_medias`). Media land in "sounds", "images", "videos" or beside the
// file; the failures of one call are shown together in one box.
#include <filesystem>
#include <string>
#include <vector>

#include "socle/chemins.hpp"
#include "pont/commandes.hpp"
#include "coquille/dialogues.hpp"
#include "socle/fichiers.hpp"
#include "coquille/traduction.hpp"
#include "exercices/medias.hpp"

namespace fs = std::filesystem;

namespace qb {

namespace {

// Copies every record into `dossier`, taking from the root folder's tree
// what the user did not choose in this session (`media_permis`).
std::vector<std::string> copier_tous(Etat& etat, const std::vector<Media>& medias, const fs::path& dossier,
                                     const std::optional<fs::path>& racine) {
  std::vector<std::string> echecs;
  for (const Media& m : medias) copier_media(m, dossier, echecs, etat, racine);
  return echecs;
}

}  // namespace

namespace commandes {

Reponse ecrire_page(Application& app, Etat& etat, const std::string& html,
                    const std::optional<std::string>& cheminExercice, const std::string& defautNom,
                    const std::vector<Media>& medias, const std::optional<Media>& imageJmm,
                    const std::optional<std::vector<std::string>>& relatifs) {
  // An exercise path the user never chose counts as none.
  std::optional<std::string> exercice;
  if (cheminExercice && chemin_autorise(etat, *cheminExercice)) exercice = cheminExercice;
  std::optional<fs::path> dossier_exercice;
  if (exercice) dossier_exercice = fs::path(*exercice).parent_path();

  DialogueFichier d;
  d.filtres.push_back(FiltreFichiers{traduire_natif("Page Web (*.htm)"), {"htm"}});
  d.nom_propose = defautNom;
  if (dossier_exercice && !dossier_exercice->empty()) d.dossier_depart = dossier_exercice->string();
  auto page = demander_chemin_enregistrement(app.plateforme, std::move(d));
  if (!page) return reponse_nulle();

  auto r = ecrire_fichier_contenu(*page, std::span(reinterpret_cast<const unsigned char*>(html.data()), html.size()));
  if (!r) return reponse_erreur(r.erreur());

  const fs::path dossier_page = fs::path(*page).parent_path();
  const auto echecs = copier_tous(etat, medias, dossier_page, dossier_exercice);
  if (exercice && relatifs && dossier_exercice) copier_relatifs(*relatifs, *dossier_exercice, dossier_page);
  if (imageJmm) ecrire_image_jmm(*imageJmm, dossier_page);
  if (!echecs.empty()) {
    montrer_echecs_medias(app.plateforme,
                          "La page est créée, mais certains sons ou images n'ont pas pu être copiés à côté :",
                          GenreBoite::avertissement, echecs);
  }
  if (!est_adresse_contenu(*page)) (void)app.plateforme.ouvrir_adresse(url_fichier(*page));
  return reponse_texte(*page);
}

Reponse copier_medias(Application& app, Etat& etat, const std::string& cheminFichier,
                      const std::vector<Media>& medias, const std::optional<Media>& imageJmm) {
  if (!chemin_autorise(etat, cheminFichier)) return reponse_erreur(std::string(TEXTE_FICHIER_NON_CHOISI));
  if (est_adresse_contenu(cheminFichier)) return reponse_nulle();
  const fs::path dossier = fs::path(cheminFichier).parent_path();
  const auto echecs = copier_tous(etat, medias, dossier, dossier);
  if (imageJmm) ecrire_image_jmm(*imageJmm, dossier);
  if (echecs.empty()) return reponse_nulle();
  montrer_echecs_medias(app.plateforme,
                        "L'exercice est enregistré, mais certains sons ou images n'ont pas pu être copiés à côté :",
                        GenreBoite::information, echecs);
  std::string texte;
  for (std::size_t i = 0; i < echecs.size(); ++i) {
    if (i) texte += "; ";
    texte += echecs[i];
  }
  return reponse_erreur(std::move(texte));
}

}  // namespace commandes
}  // namespace qb
