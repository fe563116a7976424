#include "exercices/medias.hpp"

#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <array>

#include "coquille/configuration.hpp"
#include "coquille/dialogues.hpp"
#include "coquille/traduction.hpp"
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

constexpr std::array<std::string_view, 13> EXTENSIONS_MEDIA = {
    "mp3", "ogg", "wav", "m4a", "mp4", "webm", "png", "jpg", "jpeg", "gif", "bmp", "svg", "webp"};

bool extension_media(std::string_view chemin) {
  auto e = extension_fichier(chemin);
  if (!e) return false;
  const std::string m = minuscules(*e);
  return std::find(EXTENSIONS_MEDIA.begin(), EXTENSIONS_MEDIA.end(), m) != EXTENSIONS_MEDIA.end();
}

}  // namespace

std::optional<std::string> place_media(const Media& media) {
  if (!nom_simple_sur(media)) return std::nullopt;
  const std::string sous = media.dossier.value_or("sounds");
  return sous.empty() ? media.nom : sous + "/" + media.nom;
}

bool media_permis(Etat& etat, const Media& media, const std::optional<fs::path>& racine) {
  // A record the user did not choose in this session (its path came from
  // an exercise file) is taken from the root folder's tree only, and only
  // when it names a sound, picture or video.
  return chemin_permis_sous(etat, media.source,
                            extension_media(media.source) ? racine : std::nullopt);
}

std::string place_citee(std::string_view relatif) {
  std::string r(relatif);
  std::replace(r.begin(), r.end(), '\\', '/');
  return r;
}

std::optional<fs::path> source_citee(std::string_view relatif, const fs::path& racine) {
  if (!chemin_relatif_sur(relatif)) return std::nullopt;
  // The real file must lie inside the exercise's folder: a link there
  // cannot carry a file from elsewhere.
  auto source = chemin_canonique(racine / place_citee(relatif));
  if (!source || !est_dedans(*source, racine)) return std::nullopt;
  return source;
}

std::optional<std::string> nom_image_jmm(const Media& media) {
  // Only the bare name counts; a name written on another system may carry
  // backslash-separated folders.
  std::string nom = nom_affiche(media.nom);
  if (auto barre = nom.rfind('\\'); barre != std::string::npos) nom = nom.substr(barre + 1);
  if (!est_image(nom)) return std::nullopt;
  return nom;
}

void copier_media(const Media& media, const fs::path& destination, std::vector<std::string>& echecs,
                  Etat& etat, const std::optional<fs::path>& racine) {
  const auto place = place_media(media);
  if (!place) {
    echecs.push_back(media.nom + std::string(TEXTE_NOM_REFUSE));
    return;
  }
  const fs::path cible = destination / *place;
  if (media_permis(etat, media, racine)) {
    auto r = copier_fichier_media(fs::path{media.source}, cible);
    if (!r) {
      echecs.push_back(media.nom + " : " + r.erreur());
    } else if (!*r && !existe(cible)) {
      echecs.push_back(media.nom + " : fichier introuvable (" + media.source + ")");
    }
  } else if (!existe(cible)) {
    echecs.push_back(media.nom + std::string(TEXTE_MEDIA_NON_CHOISI));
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
    if (auto source = source_citee(r, *racine))
      (void)copier_fichier_media(*source, dossier_page / place_citee(r));
  }
}

void ecrire_image_jmm(const Media& media, const fs::path& dossier) {
  const auto nom = nom_image_jmm(media);
  if (!nom) return;
  const fs::path cible = dossier / *nom;
  auto octets = base64_decoder(media.source);
  if (!octets) return;
  VerrouEcriture verrou(cible.native());
  if (auto actuel = lire_fichier(cible.native()); actuel && *actuel == *octets) return;
  // Through a temporary file and a rename: a write that fails half-way
  // (full disk, size limit) leaves the earlier picture whole.
  (void)ecrire_atomique(verrou, cible.native(), *octets);
}

void montrer_echecs_medias(Plateforme& plateforme, std::string_view entete, GenreBoite genre,
                           const std::vector<std::string>& echecs) {
  BoiteMessage boite;
  boite.titre = std::string(configuration::PRODUIT);
  boite.genre = genre;
  boite.texte = traduire_natif(plateforme, entete) + "\n\n";
  for (std::size_t i = 0; i < echecs.size(); ++i) {
    if (i) boite.texte += '\n';
    boite.texte += echecs[i];
  }
  demander_oui_non(plateforme, std::move(boite));
}

}  // namespace qb
