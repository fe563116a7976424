#include "exercices/fichiers_choisis.hpp"

#include <sys/stat.h>

#include "pont/commande.hpp"
#include "socle/base64.hpp"
#include "socle/chemins.hpp"
#include "socle/fichiers.hpp"

namespace fs = std::filesystem;

namespace qb {

namespace {

// The picture test: the real file (links resolved) is a picture lying in the
// very folder of an allowed file. Answers the path to read, or nothing.
std::optional<fs::path> image_voisine_permise(Etat& etat, std::string_view chemin) {
  if (!est_image(chemin) || !sans_nul(chemin)) return std::nullopt;
  fs::path donne{std::string(chemin)};
  if (!donne.has_relative_path() || donne.parent_path().empty()) return std::nullopt;
  fs::path reel;
  if (auto c = chemin_canonique(donne)) {
    reel = *c;
    if (!est_image(reel.native())) return std::nullopt;
  } else {
    // A missing picture: its folder decides, and the read then fails.
    auto dossier = chemin_canonique(donne.parent_path());
    if (!dossier) return std::nullopt;
    reel = *dossier / donne.filename();
  }
  if (!dossier_d_un_chemin_autorise(etat, reel.parent_path())) return std::nullopt;
  return reel;
}

}  // namespace

Resultat<std::string> lire_base64(Etat& etat, std::string_view chemin) {
  // The file read is the allowed entry (or the picture) the test found,
  // reached through no link: a link changed since cannot turn the read.
  auto reel = entree_autorisee(etat, chemin);
  if (!reel) reel = image_voisine_permise(etat, chemin);
  if (!reel) return Echec{std::string(TEXTE_FICHIER_NON_CHOISI)};
  auto octets = lire_fichier_reel(*reel, chemin);
  if (!octets) return Echec{octets.erreur()};
  return base64_encoder(*octets);
}

std::optional<bool> exo_existe(Etat& etat, std::string_view chemin) {
  if (est_adresse_contenu(chemin)) return std::nullopt;
  if (!meme_dossier_autorise(etat, chemin)) return std::nullopt;
  struct stat st;
  return ::stat(std::string(chemin).c_str(), &st) == 0;
}

namespace commandes {

// lire_base64 {chemin}: the bytes of a chosen file (or of a picture beside
// one), in base64.
Reponse lire_base64(Application& app, const ArgumentsChemin& a) {
  auto r = qb::lire_base64(app.etat, a.chemin);
  if (!r) return Echec{r.erreur()};
  return reponse_texte(*r);
}
QB_COMMANDE(lire_base64, synchrone);

// exo_existe {chemin}: whether something exists at a path beside a chosen
// file; null elsewhere.
Reponse exo_existe(Application& app, const ArgumentsChemin& a) {
  auto r = qb::exo_existe(app.etat, a.chemin);
  if (!r) return reponse_nulle();
  return reponse_drapeau(*r);
}
QB_COMMANDE(exo_existe, synchrone);

}  // namespace commandes
}  // namespace qb
