#include "exercices/medias.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

#include "coquille/configuration.hpp"
#include "coquille/dialogues.hpp"
#include "coquille/traduction.hpp"
#include "socle/base64.hpp"
#include "socle/chemins.hpp"
#include "socle/fichiers.hpp"
#include "socle/texte_utf8.hpp"

namespace fs = std::filesystem;

namespace qb {

namespace {

// Whether something (a link included) stands at the path.
bool existe(const fs::path& p) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(p, ec));
}

// The extensions that pages cite (moteur/chemins.mjs), then the one a picture
// chosen in the editor may have besides.
constexpr std::array<std::string_view, 13> EXTENSIONS_MEDIA = {
    "mp3", "ogg", "wav", "m4a", "mp4", "webm", "jpg", "jpeg", "png", "gif", "webp", "svg", "bmp"};
constexpr std::size_t NOMBRE_CITEES = 12;

bool extension_parmi(std::string_view chemin, std::size_t nombre) {
  auto e = extension_fichier(chemin);
  if (!e) return false;
  const std::string m = minuscules(*e);
  return std::find(EXTENSIONS_MEDIA.begin(), EXTENSIONS_MEDIA.begin() + nombre, m) !=
         EXTENSIONS_MEDIA.begin() + nombre;
}

// Whether a text holds a control character (U+0000-U+001F, U+007F-U+009F):
// no file name a page cites, nor a package's manifest, may carry one.
bool avec_controle(std::string_view texte) {
  for (char32_t c : utf8::decoder(texte))
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) return true;
  return false;
}

// What a medium is, by its name's extension; none for any other name.
enum class GenreMedia { aucun, image, son, video };

GenreMedia genre_media(std::string_view chemin) {
  auto e = extension_fichier(chemin);
  if (!e) return GenreMedia::aucun;
  const std::string m = minuscules(*e);
  for (std::string_view x : {"jpg", "jpeg", "png", "gif", "webp", "svg", "bmp"})
    if (m == x) return GenreMedia::image;
  for (std::string_view x : {"mp3", "ogg", "wav", "m4a"})
    if (m == x) return GenreMedia::son;
  for (std::string_view x : {"mp4", "webm"})
    if (m == x) return GenreMedia::video;
  return GenreMedia::aucun;
}

}  // namespace

bool extension_media(std::string_view chemin) {
  return extension_parmi(chemin, EXTENSIONS_MEDIA.size());
}

bool extension_citee(std::string_view chemin) {
  return extension_parmi(chemin, NOMBRE_CITEES);
}

std::optional<fs::path> dossier_exercice_autorise(Etat& etat,
                                                  const std::optional<std::string>& chemin) {
  if (!chemin) return std::nullopt;
  const auto entree = entree_autorisee(etat, *chemin);
  if (!entree || !entree->has_parent_path()) return std::nullopt;
  return entree->parent_path();
}

std::optional<std::string> place_media(const Media& media) {
  if (!nom_simple_sur(media) || !extension_media(media.nom) || avec_controle(media.nom))
    return std::nullopt;
  const std::string sous = media.dossier.value_or("sounds");
  return sous.empty() ? media.nom : sous + "/" + media.nom;
}

std::optional<fs::path> source_media(Etat& etat, const Media& media,
                                     const std::optional<fs::path>& racine) {
  // The copy is a medium of the same kind as its source's real file: a
  // picture's name never brings in a sound, an exercise or anything else.
  const GenreMedia genre = genre_media(media.nom);
  if (genre == GenreMedia::aucun) return std::nullopt;
  const auto du_genre = [genre](const fs::path& p) { return genre_media(p.native()) == genre; };
  if (auto entree = entree_autorisee(etat, media.source))
    return du_genre(*entree) ? entree : std::nullopt;
  // A record the user did not choose in this session (its path came from
  // an exercise file) is taken from the root folder's tree only, under its
  // name and its real one, and never from a hidden file or folder.
  if (!racine || !sans_nul(media.source) || !du_genre(media.source)) return std::nullopt;
  const auto dossier = chemin_canonique(*racine);
  auto reel = reel_sous(media.source, *racine);
  if (!dossier || !reel || !du_genre(*reel)) return std::nullopt;
  if (composant_cache(reel->lexically_relative(*dossier))) return std::nullopt;
  const fs::path donne = fs::path(media.source).lexically_normal();
  if (est_dedans(donne, *dossier) && composant_cache(donne.lexically_relative(*dossier)))
    return std::nullopt;
  return reel;
}

std::string place_citee(std::string_view relatif) {
  std::string r(relatif);
  std::replace(r.begin(), r.end(), '\\', '/');
  return r;
}

std::optional<fs::path> source_citee(std::string_view relatif, const fs::path& racine) {
  if (!chemin_relatif_sur(relatif)) return std::nullopt;
  const fs::path place = place_citee(relatif);
  if (!extension_citee(place.native()) || composant_cache(place)) return std::nullopt;
  // The real file must lie inside the exercise's folder, and be a medium
  // there too: a link cannot carry in a file from elsewhere, nor a hidden
  // or other file under a medium's name.
  auto source = chemin_canonique(racine / place);
  if (!source || !est_dedans(*source, racine)) return std::nullopt;
  if (!extension_citee(source->native()) || composant_cache(source->lexically_relative(racine)))
    return std::nullopt;
  return source;
}

std::optional<std::string> nom_image_jmm(const Media& media) {
  // Only the bare name counts; a name written on another system may carry
  // backslash-separated folders.
  if (!sans_nul(media.nom)) return std::nullopt;
  std::string nom = nom_affiche(media.nom);
  if (auto barre = nom.rfind('\\'); barre != std::string::npos) nom = nom.substr(barre + 1);
  if (!est_image(nom)) return std::nullopt;
  return nom;
}

Resultat<fs::path> sous_dossier_reel(const fs::path& destination, std::string_view sous) {
  const auto base = chemin_canonique(destination);
  if (!base) return Echec{std::string(std::strerror(ENOENT))};
  const fs::path& dossier = *base;
  fs::path courant = dossier;
  for (const auto& composant : fs::path(std::string(sous))) {
    if (composant.empty() || composant == ".") continue;
    {
      // Created inside the real folder reached so far, through no link.
      const Descripteur parent = ouvrir_dossier_sans_lien(courant, true);
      if (!parent) return Echec{std::string(std::strerror(errno))};
      if (::mkdirat(parent.fd(), composant.c_str(), 0777) != 0 && errno != EEXIST)
        return Echec{std::string(std::strerror(errno))};
    }
    auto reel = chemin_canonique(courant / composant);
    if (!reel || !est_dedans(*reel, dossier))
      return Echec{"le dossier « " + std::string(sous) + " » mène hors du dossier de destination"};
    courant = *reel;
  }
  return courant;
}

namespace {

// Whether a path, as written, names an entry of the root folder's tree (no
// hidden component) that does not exist.
bool disparu_sous(const std::string& source, const std::optional<fs::path>& racine) {
  if (!racine || !sans_nul(source)) return false;
  const auto dossier = chemin_canonique(*racine);
  if (!dossier) return false;
  const fs::path donne = fs::path(source).lexically_normal();
  if (!donne.is_absolute() || !est_dedans(donne, *dossier)) return false;
  if (composant_cache(donne.lexically_relative(*dossier))) return false;
  struct stat st;
  return ::lstat(donne.c_str(), &st) != 0 && errno == ENOENT;
}

}  // namespace

namespace {

// "{nom} : " and the translated text, its "{}" (if any) filled.
std::string ligne(std::string_view langue, std::string_view nom, std::string_view cle,
                  std::string_view argument = {}) {
  std::string texte = traduire_natif_en(langue, cle);
  if (auto p = texte.find("{}"); p != std::string::npos) texte.replace(p, 2, argument);
  return ligne_erreur(nom, texte);
}

}  // namespace

std::string ligne_erreur(std::string_view nom, std::string_view texte) {
  return std::string(nom) + " : " + std::string(texte);
}

std::string ligne_nom_refuse(std::string_view langue, std::string_view nom) {
  return ligne(langue, nom, "nom de fichier refusé");
}

std::string ligne_introuvable(std::string_view langue, std::string_view nom,
                              std::string_view source) {
  return ligne(langue, nom, "fichier introuvable ({})", source);
}

std::string ligne_source_refusee(std::string_view langue, const Media& media,
                                 const std::optional<fs::path>& racine) {
  if (disparu_sous(media.source, racine)) return ligne_introuvable(langue, media.nom, media.source);
  return ligne(langue, media.nom,
               "fichier non choisi dans Quillamberton (choisissez-le de nouveau)");
}

bool citee_disparue(std::string_view relatif, const fs::path& racine) {
  if (!chemin_relatif_sur(relatif)) return false;
  const fs::path place = place_citee(relatif);
  if (!extension_citee(place.native()) || composant_cache(place)) return false;
  struct stat st;
  return ::stat((racine / place).c_str(), &st) != 0 && (errno == ENOENT || errno == ENOTDIR);
}

std::string ligne_citee_introuvable(std::string_view langue, std::string_view relatif,
                                    const fs::path& racine) {
  const fs::path place = place_citee(relatif);
  return ligne_introuvable(langue, place.filename().native(), (racine / place).native());
}

void copier_media(const Media& media, const fs::path& destination, std::vector<std::string>& echecs,
                  Etat& etat, const std::optional<fs::path>& racine, std::string_view langue) {
  const auto place = place_media(media);
  if (!place) {
    echecs.push_back(ligne_nom_refuse(langue, media.nom));
    return;
  }
  const fs::path cible = destination / *place;
  const auto source = source_media(etat, media, racine);
  if (!source) {
    if (!existe(cible)) echecs.push_back(ligne_source_refusee(langue, media, racine));
    return;
  }
  struct stat st;
  if (::stat(source->c_str(), &st) != 0) {
    if (!existe(cible)) echecs.push_back(ligne_introuvable(langue, media.nom, media.source));
    return;
  }
  auto dossier = sous_dossier_reel(destination, fs::path(*place).parent_path().native());
  if (!dossier) {
    echecs.push_back(ligne_erreur(media.nom, dossier.erreur()));
    return;
  }
  auto r = copier_fichier_media(*source, *dossier / media.nom);
  if (!r) {
    echecs.push_back(ligne_erreur(media.nom, r.erreur()));
  } else if (!*r && !existe(cible)) {
    echecs.push_back(ligne_introuvable(langue, media.nom, media.source));
  }
}

Resultat<bool> copier_fichier_media(const fs::path& source, const fs::path& cible) {
  struct stat ss, sc;
  if (::stat(source.c_str(), &ss) != 0) return false;
  auto cs = chemin_canonique(source), cc = chemin_canonique(cible);
  if (cs && cc && *cs == *cc) return true;
  // From the look at the target to the rename, no other writer of the file.
  VerrouEcriture verrou(cible.native());
  if (::lstat(cible.c_str(), &sc) == 0 && ss.st_size == sc.st_size) {
    auto a = lire_fichier_reel(source, source.native()),
         b = lire_fichier_reel(cible, cible.native());
    if (a && b && *a == *b) return true;
  }
  // Copy beside the target, then rename over it: a failed copy leaves any
  // earlier copy whole.
  auto r = copier_atomique(verrou, source, cible);
  if (!r) return Echec{r.erreur()};
  return true;
}

void copier_relatifs(const std::vector<std::string>& relatifs, const fs::path& dossier_exercice,
                     const fs::path& dossier_page, const std::set<std::string>& dites,
                     std::vector<std::string>& echecs, std::string_view langue) {
  auto racine = chemin_canonique(dossier_exercice);
  if (!racine) return;
  std::set<std::string> vues;
  for (const std::string& r : relatifs) {
    const fs::path place = place_citee(r);
    // (one line a place, whatever spelling cites it)
    const bool muette = dites.count(place.native()) > 0 || !vues.insert(place.native()).second;
    const auto source = source_citee(r, *racine);
    if (!source) {
      if (!muette && citee_disparue(r, *racine) && !existe(dossier_page / place))
        echecs.push_back(ligne_citee_introuvable(langue, r, *racine));
      continue;
    }
    const auto dossier = sous_dossier_reel(dossier_page, place.parent_path().native());
    if (!dossier) {
      if (!muette) echecs.push_back(ligne_erreur(place.filename().native(), dossier.erreur()));
      continue;
    }
    auto copie = copier_fichier_media(*source, *dossier / place.filename());
    if (!copie && !muette)
      echecs.push_back(ligne_erreur(place.filename().native(), copie.erreur()));
  }
}

void ecrire_image_jmm(const Media& media, const fs::path& dossier) {
  const auto nom = nom_image_jmm(media);
  if (!nom) return;
  const fs::path cible = dossier / *nom;
  auto octets = base64_decoder(media.source);
  if (!octets) return;
  VerrouEcriture verrou(cible.native());
  if (auto actuel = lire_fichier_reel(cible, cible.native()); actuel && *actuel == *octets) return;
  // Through a temporary file and a rename: a write that fails half-way
  // (full disk, size limit) leaves the earlier picture whole.
  (void)ecrire_atomique_reel(verrou, cible, *octets);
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
