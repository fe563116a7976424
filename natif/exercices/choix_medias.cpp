// The editors' pickers: a picture, a sound or a video from the computer to
// attach to an exercise (the chosen file joins the allow-list, so that the
// later save, page and export commands may copy it), and a web page to link
// to (only its address relative to the exercise comes back).

#include <filesystem>
#include <string>
#include <vector>

#include "coquille/dialogues.hpp"
#include "coquille/traduction.hpp"
#include "pont/commande.hpp"
#include "socle/chemins.hpp"
#include "socle/fichiers.hpp"

namespace qb {

namespace {

DialogueFichier dialogue_ouvrir(std::vector<FiltreFichiers> filtres) {
  DialogueFichier d;
  d.genre = GenreDialogueFichier::ouvrir;
  d.filtres = std::move(filtres);
  return d;
}

// The chosen file as the exercise names it: its own name for the QMap
// picture, else the safe form of that name.
MediaChoisi media_choisi(const std::string& chemin, bool nom_brut) {
  const std::string nom = nom_affiche(chemin);
  return MediaChoisi{nom_brut ? nom : nom_sur(nom), chemin, std::nullopt};
}

// Shows the open dialog with one filter; a chosen file joins the allow-list.
std::optional<std::string> choisir_un_media(Application& app, FiltreFichiers filtre,
                                            std::string_view titre) {
  DialogueFichier d = dialogue_ouvrir({std::move(filtre)});
  d.titre = traduire_natif(app.plateforme, titre);
  auto chemin = demander_fichier(app.plateforme, std::move(d));
  if (chemin) autoriser_chemin(app.etat, *chemin);
  return chemin;
}

// The folder an exercise's path lies in, when it names one.
std::optional<std::string> dossier_de(const std::optional<std::string>& chemin) {
  if (!chemin || chemin->empty()) return std::nullopt;
  std::string dossier = std::filesystem::path(*chemin).parent_path().string();
  if (dossier.empty()) return std::nullopt;
  return dossier;
}

}  // namespace

namespace commandes {

// choisir_image {pourJmm}: a picture; its data address comes with it, empty
// when it cannot be read.
struct ArgumentsChoisirImage {
  bool pourJmm = false;
  static constexpr auto champs() {
    return std::tuple{champ("pourJmm", &ArgumentsChoisirImage::pourJmm)};
  }
};

Reponse choisir_image(Application& app, const ArgumentsChoisirImage& a) {
  auto chemin = choisir_un_media(
      app, FiltreFichiers{"Images", {"png", "jpg", "jpeg", "gif", "bmp", "webp", "svg"}},
      "Choisir une image");
  if (!chemin) return reponse_nulle();
  MediaChoisi m = media_choisi(*chemin, a.pourJmm);
  // The shared reader takes only a regular file: a pipe or a device chosen
  // under a picture's name gives no preview, and never a read that waits.
  auto donnees = url_donnees_image(*chemin);
  m.dataUrl = donnees ? *donnees : "";
  return reponse_json(ecrire_media_choisi(m));
}
QB_COMMANDE(choisir_image, asynchrone);

// choisir_son: a sound (mp3, ogg, wav).
Reponse choisir_son(Application& app) {
  auto chemin = choisir_un_media(
      app, FiltreFichiers{traduire_natif(app.plateforme, "Sons (mp3, ogg, wav)"),
                          {"mp3", "ogg", "wav"}},
      "Choisir un son");
  if (!chemin) return reponse_nulle();
  return reponse_json(ecrire_media_choisi(media_choisi(*chemin, false)));
}
QB_COMMANDE(choisir_son, asynchrone);

// choisir_video: a video (mp4, webm).
Reponse choisir_video(Application& app) {
  auto chemin = choisir_un_media(
      app, FiltreFichiers{traduire_natif(app.plateforme, "Vidéos (mp4, webm)"), {"mp4", "webm"}},
      "Choisir une vidéo");
  if (!chemin) return reponse_nulle();
  return reponse_json(ecrire_media_choisi(media_choisi(*chemin, false)));
}
QB_COMMANDE(choisir_video, asynchrone);

// parcourir_page {cheminExercice?}: a page to link to, answered as its
// address relative to the exercise's folder ("/" separators); its bare name
// when there is no such folder or no relative path leads there. There are no
// drives here: any two absolute paths share the root, so a page chosen next
// to an exercise that has a folder always comes back relative.
struct ArgumentsParcourirPage {
  std::optional<std::string> cheminExercice;
  static constexpr auto champs() {
    return std::tuple{champ("cheminExercice", &ArgumentsParcourirPage::cheminExercice)};
  }
};

Reponse parcourir_page(Application& app, const ArgumentsParcourirPage& a) {
  const auto dossier = dossier_de(a.cheminExercice);
  DialogueFichier d =
      dialogue_ouvrir({{traduire_natif(app.plateforme, "Pages Web (*.htm, *.html)"), {"htm", "html"}},
                       {traduire_natif(app.plateforme, "Tous les fichiers"), {"*"}}});
  d.dossier_depart = dossier;
  d.titre = traduire_natif(app.plateforme, "Choisir une page");
  auto chemin = demander_fichier(app.plateforme, std::move(d));
  if (!chemin) return reponse_nulle();
  if (dossier) {
    if (auto relatif = chemin_relatif(*dossier, *chemin)) return reponse_texte(*relatif);
  }
  return reponse_texte(nom_affiche(*chemin));
}
QB_COMMANDE(parcourir_page, asynchrone);

}  // namespace commandes
}  // namespace qb
