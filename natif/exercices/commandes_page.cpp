// The commands that put an exercise's companions beside a file: the student
// page writer (`ecrire_page`) and the media copy after a save
// (`copier_medias`). Media land in "sounds", "images", "videos" or beside the
// file; the failures of one call, the cited files gone from the exercise's
// folder among them, are shown together in one box, in the interface
// language.
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "coquille/configuration.hpp"
#include "coquille/dialogues.hpp"
#include "coquille/traduction.hpp"
#include "exercices/medias.hpp"
#include "oral/moteur_oral.hpp"
#include "pont/commande.hpp"
#include "socle/chemins.hpp"
#include "socle/fichiers.hpp"

namespace fs = std::filesystem;

namespace qb {

namespace {

// Copies every record into `dossier`, taking from the root folder's tree
// what the user did not choose in this session (`source_media`); the lines
// in `echecs`, and the places of the records they are about in `dites`.
void copier_tous(Etat& etat, const std::vector<Media>& medias, const fs::path& dossier,
                 const std::optional<fs::path>& racine, std::string_view langue,
                 std::vector<std::string>& echecs, std::set<std::string>& dites) {
  for (const Media& m : medias) {
    const std::size_t avant = echecs.size();
    copier_media(m, dossier, echecs, etat, racine, langue);
    if (echecs.size() > avant)
      if (auto place = place_media(m)) dites.insert(*place);
  }
}

}  // namespace

namespace commandes {

// ecrire_page {html, cheminExercice?, defautNom, medias, imageJmm?, relatifs?}:
// the student page, written where the user chooses, with its media and cited
// files beside it, then opened.
Reponse ecrire_page(Application& app, const ArgumentsPage& a) {
  // An exercise path the user never chose counts as none; the exercise's
  // folder is that of the real file it stands for.
  const std::optional<fs::path> dossier_exercice =
      dossier_exercice_autorise(app.etat, a.cheminExercice);

  DialogueFichier d;
  d.filtres.push_back(FiltreFichiers{traduire_natif(app.plateforme, "Page Web (*.htm)"), {"htm"}});
  d.titre = traduire_natif(app.plateforme, "Enregistrer la page Web");
  d.nom_propose = a.defautNom;
  if (dossier_exercice && !dossier_exercice->empty()) d.dossier_depart = dossier_exercice->string();
  auto page = demander_chemin_enregistrement(app.plateforme, std::move(d));
  if (!page) return reponse_nulle();

  auto r = ecrire_fichier_contenu(
      *page, std::span(reinterpret_cast<const unsigned char*>(a.html.data()), a.html.size()));
  if (!r) return Echec{r.erreur()};

  // Companions go into the page's real folder.
  const fs::path reel_page = normaliser_chemin(*page);
  noter_page_ecrite(app.etat, reel_page);
  const fs::path dossier_page = reel_page.parent_path();
  const std::string langue = langue_courante(app.plateforme);
  std::vector<std::string> echecs;
  // the places whose line is said, and that of the picture, written last:
  // a file the page cites there is not said again
  std::set<std::string> dites;
  copier_tous(app.etat, a.medias, dossier_page, dossier_exercice, langue, echecs, dites);
  if (a.imageJmm)
    if (auto nom = nom_image_jmm(*a.imageJmm)) dites.insert(*nom);
  if (a.relatifs && dossier_exercice)
    copier_relatifs(*a.relatifs, *dossier_exercice, dossier_page, dites, echecs, langue);
  if (a.imageJmm) ecrire_image_jmm(*a.imageJmm, dossier_page);
  if (!echecs.empty()) {
    montrer_echecs_medias(
        app.plateforme,
        "La page est créée, mais certains sons ou images n'ont pas pu être copiés à côté :",
        GenreBoite::avertissement, echecs);
  }
  if (!est_adresse_contenu(*page)) (void)app.plateforme.ouvrir_adresse(url_fichier(*page));
  return reponse_texte(*page);
}
QB_COMMANDE(ecrire_page, asynchrone);

// copier_medias {cheminFichier, medias, imageJmm?}: the media beside a saved
// exercise; the failures in one box, then as the error.
struct ArgumentsCopierMedias {
  std::string cheminFichier;
  std::vector<Media> medias;
  std::optional<Media> imageJmm;
  static constexpr auto champs() {
    using A = ArgumentsCopierMedias;
    return std::tuple{champ("cheminFichier", &A::cheminFichier), champ("medias", &A::medias),
                      champ("imageJmm", &A::imageJmm)};
  }
};

Reponse copier_medias(Application& app, const ArgumentsCopierMedias& a) {
  const auto dossier_exercice = dossier_exercice_autorise(app.etat, a.cheminFichier);
  if (!dossier_exercice) return Echec{std::string(TEXTE_FICHIER_NON_CHOISI)};
  if (est_adresse_contenu(a.cheminFichier)) return reponse_nulle();
  const fs::path& dossier = *dossier_exercice;
  std::vector<std::string> echecs;
  std::set<std::string> dites;
  copier_tous(app.etat, a.medias, dossier, dossier, langue_courante(app.plateforme), echecs, dites);
  if (a.imageJmm) ecrire_image_jmm(*a.imageJmm, dossier);
  if (echecs.empty()) return reponse_nulle();
  montrer_echecs_medias(
      app.plateforme,
      "L'exercice est enregistré, mais certains sons ou images n'ont pas pu être copiés à côté :",
      GenreBoite::information, echecs);
  std::string texte;
  for (std::size_t i = 0; i < echecs.size(); ++i) {
    if (i) texte += "; ";
    texte += echecs[i];
  }
  return Echec{std::move(texte)};
}
QB_COMMANDE(copier_medias, asynchrone);

}  // namespace commandes
}  // namespace qb
