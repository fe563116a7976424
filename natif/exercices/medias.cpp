#include "exercices/medias.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include "socle/base64.hpp"
#include "socle/chemins.hpp"
#include "socle/fichiers.hpp"

namespace fs = std::filesystem;

namespace qb {

namespace {

bool existe(const fs::path& p) {
  std::error_code ec;
  return fs::exists(p, ec);
}

// Whether `interieur` (canonical) lies inside `dossier` (canonical); the
// folder itself counts as inside.
bool est_dedans(const fs::path& interieur, const fs::path& dossier) {
  auto i = interieur.begin();
  for (auto d = dossier.begin(); d != dossier.end(); ++d, ++i)
    if (i == interieur.end() || *i != *d) return false;
  return true;
}

}  // namespace

void copier_media(const Media& media, const fs::path& destination, std::vector<std::string>& echecs,
                  Etat& etat, const std::optional<fs::path>& racine) {
  if (!nom_simple_sur(media)) {
    echecs.push_back(media.nom + " : nom de fichier refusé");
    return;
  }
  fs::path cible = destination;
  const std::string sous = media.dossier.value_or("sounds");
  if (!sous.empty()) cible /= sous;
  cible /= media.nom;

  if (chemin_permis_sous(etat, media.source, racine)) {
    auto r = copier_fichier_media(fs::path{media.source}, cible);
    if (!r) {
      echecs.push_back(media.nom + " : " + r.erreur());
    } else if (!*r && !existe(cible)) {
      echecs.push_back(media.nom + " : fichier introuvable (" + media.source + ")");
    }
  } else if (!existe(cible)) {
    echecs.push_back(media.nom +
                     " : fichier non choisi dans Quillamberton (choisissez-le de nouveau)");
  }
}

Resultat<bool> copier_fichier_media(const fs::path& source, const fs::path& cible) {
  struct stat ss, sc;
  if (::stat(source.c_str(), &ss) != 0) return false;
  auto cs = chemin_canonique(source), cc = chemin_canonique(cible);
  if (cs && cc && *cs == *cc) return true;
  // From the look at the target to the rename, no other writer of the file.
  VerrouEcriture verrou(cible.native());
  if (::stat(cible.c_str(), &sc) == 0 && ss.st_size == sc.st_size) {
    auto a = lire_fichier(source.native()), b = lire_fichier(cible.native());
    if (a && b && *a == *b) return true;
  }
  std::error_code ec;
  fs::create_directories(cible.parent_path(), ec);
  // Copy beside the target, then rename over it: a failed copy leaves any
  // earlier copy whole.
  auto r = copier_atomique(verrou, source, cible.native());
  if (!r) return Echec{r.erreur()};
  return true;
}

void copier_relatifs(const std::vector<std::string>& relatifs, const fs::path& dossier_exercice,
                     const fs::path& dossier_page) {
  auto racine = chemin_canonique(dossier_exercice);
  if (!racine) return;
  for (const std::string& r : relatifs) {
    if (!chemin_relatif_sur(r)) continue;
    // The real file must lie inside the exercise's folder: a link there
    // cannot carry a file from elsewhere.
    auto source = chemin_canonique(dossier_exercice / r);
    if (!source || !est_dedans(*source, *racine)) continue;
    (void)copier_fichier_media(*source, dossier_page / r);
  }
}

void ecrire_image_jmm(const Media& media, const fs::path& dossier) {
  // Only the bare name counts; a name written on another system may carry
  // backslash-separated folders.
  std::string nom = nom_affiche(media.nom);
  if (auto barre = nom.rfind('\\'); barre != std::string::npos) nom = nom.substr(barre + 1);
  if (nom.empty()) return;
  fs::path cible = dossier / nom;
  if (!est_image(cible.native())) return;
  auto octets = base64_decoder(media.source);
  if (!octets) return;
  VerrouEcriture verrou(cible.native());
  if (auto actuel = lire_fichier(cible.native()); actuel && *actuel == *octets) return;
  // Through a temporary file and a rename: a write that fails half-way
  // (full disk, size limit) leaves the earlier picture whole.
  (void)ecrire_atomique(verrou, cible.native(), *octets);
}

}  // namespace qb
