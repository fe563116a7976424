#include "kozt/acces_kozt.hpp"

#include <sys/stat.h>
#include <algorithm>
#include <array>
#include <vector>

#include "qb_types_exercice.hpp"
#include "socle/base64.hpp"
#include "socle/chemins.hpp"
#include "socle/fichiers.hpp"
#include "socle/texte_utf8.hpp"

namespace fs = std::filesystem;

namespace qb::kozt {

namespace {

constexpr std::array<std::string_view, 12> MEDIAS = {"mp3", "ogg", "wav", "m4a",  "mp4",  "jpg",
                                                     "png", "gif", "svg", "webm", "jpeg", "webp"};
constexpr std::array<std::string_view, 2> PAGES = {"htm", "html"};

template <std::size_t N>
bool parmi(const std::array<std::string_view, N>& liste, std::string_view e) {
  return std::find(liste.begin(), liste.end(), e) != liste.end();
}

// Whether the path names an existing regular file (links followed).
bool fichier_existant(const fs::path& p) {
  struct stat st;
  return ::stat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// A folder is never accepted as a unit folder when it is a root: pages and
// media could then be written anywhere.
bool est_racine(const fs::path& p) {
  return !p.has_relative_path();
}

bool sous_un_des(const EnsembleChemins& dossiers, const fs::path& chemin, bool strictement) {
  for (const fs::path& d : dossiers)
    if (est_dedans(chemin, d) && !(strictement && chemin == d)) return true;
  return false;
}

// A path as it was given, its "." and empty steps dropped.
fs::path tel_que_donne(std::string_view chemin) {
  return fs::path(std::string(chemin)).lexically_normal();
}

// Whether a file lies below one of the folders (`strictement`: not the
// folder itself) without passing through a hidden file or folder on the
// way, at its real place (`reel`) and as the path was given (`donne`, when
// it lies below that folder as written): the media of an exercise's tree,
// the pages and media of a unit folder, never those of a .cache/, .config/
// or .git/ below it.
bool sous_un_des_visible(const EnsembleChemins& dossiers, const fs::path& reel,
                         const fs::path& donne, bool strictement) {
  for (const fs::path& d : dossiers) {
    if (!est_dedans(reel, d) || (strictement && reel == d)) continue;
    if (composant_cache(reel.lexically_relative(d))) continue;
    if (est_dedans(donne, d) && composant_cache(donne.lexically_relative(d))) continue;
    return true;
  }
  return false;
}

// A unit file: what the unit window opens and saves (.qbu, and the Masher's
// .jms, read only).
bool extension_unite(std::string_view e) {
  return e == "qbu" || e == "jms";
}

// The folders of the unit files the general allow-list holds (chosen in a
// dialog, opened from the recent files or the command line, or saved), but
// never a root. (The general allow-list's lock, taken and released here,
// never while the unit builder's is held.)
std::vector<fs::path> dossiers_des_unites(Etat& etat) {
  return etat.chemins_autorises
      .acceder([](EnsembleChemins& e) {
        std::vector<fs::path> r;
        for (const fs::path& p : e) {
          if (!extension_unite(extension_minuscule(p.native())) || est_racine(p)) continue;
          if (const fs::path d = p.parent_path(); !est_racine(d)) r.push_back(d);
        }
        return r;
      })
      .value_or(std::vector<fs::path>{});
}

// Whether the path and its real place both carry an extension of the list.
template <class Test>
bool extensions_permises(std::string_view chemin, const fs::path& reel, Test test) {
  return test(extension_minuscule(chemin)) && test(extension_minuscule(reel.native()));
}

std::string non_autorise(std::string_view debut, std::string_view chemin) {
  return std::string(debut) + nom_affiche(chemin);
}

}  // namespace

std::string extension_minuscule(std::string_view chemin) {
  auto e = extension_fichier(chemin);
  return e ? minuscules(*e) : std::string();
}

bool extension_exercice(std::string_view e) {
  return parmi(catalogue::EXTENSIONS_UNITE, e);
}
bool extension_media_unite(std::string_view e) {
  return parmi(MEDIAS, e);
}
bool extension_page(std::string_view e) {
  return parmi(PAGES, e);
}
std::span<const std::string_view> extensions_exercice() {
  return catalogue::EXTENSIONS_UNITE;
}

std::optional<fs::path> normaliser_chemin_kozt(std::string_view chemin) {
  if (chemin.empty() || chemin.front() != '/' || !sans_nul(chemin)) return std::nullopt;
  std::vector<std::string> noms;
  std::size_t i = 0;
  while (i <= chemin.size()) {
    std::size_t j = chemin.find('/', i);
    if (j == std::string_view::npos) j = chemin.size();
    const std::string_view morceau = chemin.substr(i, j - i);
    if (morceau == "..") return std::nullopt;
    if (!morceau.empty() && morceau != ".") noms.emplace_back(morceau);
    i = j + 1;
  }
  // The deepest ancestor that exists, in its real form, then the names
  // below it that do not exist yet.
  for (std::size_t existants = noms.size();; --existants) {
    fs::path p("/");
    for (std::size_t k = 0; k < existants; ++k) p /= noms[k];
    if (auto reel = chemin_canonique(p)) {
      for (std::size_t k = existants; k < noms.size(); ++k) *reel /= noms[k];
      return reel;
    }
    if (existants == 0) return std::nullopt;
  }
}

bool est_sous_chemin(std::string_view dossier, std::string_view chemin) {
  const auto d = normaliser_chemin_kozt(dossier), c = normaliser_chemin_kozt(chemin);
  return d && c && est_dedans(*c, *d);
}

std::optional<fs::path> ancetre_commun(std::span<const std::string> chemins) {
  std::optional<std::vector<fs::path>> prefixe;
  for (const std::string& chemin : chemins) {
    const auto n = normaliser_chemin_kozt(chemin);
    if (!n || est_racine(*n)) continue;
    const fs::path dossier = n->parent_path();
    std::vector<fs::path> composants(dossier.begin(), dossier.end());
    if (!prefixe) {
      prefixe = std::move(composants);
      continue;
    }
    std::size_t k = 0;
    while (k < prefixe->size() && k < composants.size() && (*prefixe)[k] == composants[k]) ++k;
    prefixe->resize(k);
  }
  if (!prefixe || prefixe->empty()) return std::nullopt;
  fs::path r;
  for (const fs::path& c : *prefixe) r /= c;
  return r;
}

void autoriser_exercice(Etat& etat, std::string_view chemin) {
  if (!extension_exercice(extension_minuscule(chemin)) || !sans_nul(chemin)) return;
  if (!fichier_existant(fs::path(std::string(chemin)))) return;
  const auto n = normaliser_chemin_kozt(chemin);
  if (!n) return;
  etat.acces_kozt.acceder([&](AccesKozt& a) {
    if (!est_racine(*n)) a.dossiers_autorises.insert(n->parent_path());
    a.fichiers_autorises.insert(*n);
  });
}

void ajouter_dossier_unite(Etat& etat, const fs::path& dossier) {
  etat.acces_kozt.acceder([&](AccesKozt& a) { a.dossiers_unite.insert(dossier); });
}

Resultat<void> autoriser_unite(Etat& etat, std::string_view racine,
                               const std::optional<std::string>& chemin_unite,
                               std::span<const std::string> exercices) {
  if (racine.empty() || est_adresse_contenu(racine) || !sans_nul(racine))
    return Echec{std::string(TEXTE_DOSSIER_INCONNU)};
  const auto dossier = normaliser_chemin_kozt(racine);
  const bool candidat = dossier && !est_racine(*dossier);

  // The folder of a unit file the user opened or saved through a dialog (a
  // unit file by its name as given and at its real place: the folder of
  // another chosen file, a settings file or a picture, is no unit folder).
  bool par_unite = false;
  if (candidat && chemin_unite && extension_unite(extension_minuscule(*chemin_unite))) {
    // (The general allow-list's lock, taken and released here, never
    // while the unit builder's is held.)
    const auto entree = entree_autorisee(etat, *chemin_unite);
    if (entree && !est_racine(*entree) && extension_unite(extension_minuscule(entree->native()))) {
      const auto sien = normaliser_chemin_kozt(entree->parent_path().native());
      par_unite = sien && *sien == *dossier;
    }
  }
  // Exactly the common folder of exercises that are all in play.
  bool par_exercices = candidat && !exercices.empty();
  for (const std::string& e : exercices) {
    if (!par_exercices) break;
    const auto n = normaliser_chemin_kozt(e);
    par_exercices =
        n &&
        etat.acces_kozt.acceder([&](AccesKozt& a) { return a.fichiers_autorises.count(*n) > 0; })
            .value_or(false);
  }
  if (par_exercices) {
    const auto ancetre = ancetre_commun(exercices);
    par_exercices = ancetre && *ancetre == *dossier;
  }
  // (whether the folder exists is told only for a folder that may be one:
  // the refusal of any other says nothing of the disk)
  if (!par_unite && !par_exercices) return Echec{std::string(TEXTE_DOSSIER_NON_AUTORISE)};
  struct stat st;
  if (::stat(std::string(racine).c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
    return Echec{std::string(TEXTE_DOSSIER_INCONNU)};
  ajouter_dossier_unite(etat, *dossier);
  return {};
}

bool verifier_chemin(Etat& etat, std::string_view chemin) {
  if (est_adresse_contenu(chemin) || !sans_nul(chemin) || chemin.empty() || chemin.front() != '/')
    return false;
  // Only paths in the sets are answered for, at their real place: below the
  // folder of a chosen unit file (the exercises it names), of an exercise in
  // play, or an accepted unit folder (the pages about to be written), and
  // exercises come into play only there; beside an accepted unit folder,
  // where a new folder for its pages is proposed, only whether a name is
  // taken. Anything else is answered false, whether it exists or not.
  const auto n = normaliser_chemin_kozt(chemin);
  if (!n) return false;
  const std::vector<fs::path> unites = dossiers_des_unites(etat);
  bool dedans = std::any_of(unites.begin(), unites.end(),
                            [&](const fs::path& d) { return est_dedans(*n, d); });
  bool a_cote = false;
  etat.acces_kozt.acceder([&](AccesKozt& a) {
    dedans = dedans || sous_un_des(a.dossiers_autorises, *n, false) ||
             sous_un_des(a.dossiers_unite, *n, false);
    if (!dedans && !est_racine(*n))
      for (const fs::path& d : a.dossiers_unite)
        if (!est_racine(d) && d.parent_path() == n->parent_path()) a_cote = true;
  });
  if (!dedans && !a_cote) return false;
  struct stat st;
  if (::stat(std::string(chemin).c_str(), &st) != 0) return false;
  if (dedans) autoriser_exercice(etat, chemin);
  return true;
}

Resultat<fs::path> source_lisible(Etat& etat, std::string_view chemin) {
  const std::string ext = extension_minuscule(chemin);
  std::optional<fs::path> reel;
  if (extension_exercice(ext)) {
    if (const auto n = normaliser_chemin_kozt(chemin)) {
      if (etat.acces_kozt.acceder([&](AccesKozt& a) { return a.fichiers_autorises.count(*n) > 0; })
              .value_or(false))
        reel = n;
    }
  }
  if (!reel) reel = entree_autorisee(etat, chemin);
  if (!reel && extension_media_unite(ext)) {
    // A medium at any depth below the folder of an exercise in play, under
    // a medium's name both as given and in its real place, and never from
    // a hidden file or folder.
    const auto n = normaliser_chemin_kozt(chemin);
    const fs::path donne = tel_que_donne(chemin);
    if (n && fichier_existant(*n) && extension_media_unite(extension_minuscule(n->native())) &&
        etat.acces_kozt
            .acceder([&](AccesKozt& a) {
              return sous_un_des_visible(a.dossiers_autorises, *n, donne, false);
            })
            .value_or(false))
      reel = n;
  }
  if (!reel) return Echec{non_autorise("fichier non autorisé : ", chemin)};
  return *reel;
}

Resultat<std::vector<unsigned char>> lire(Etat& etat, std::string_view chemin) {
  auto reel = source_lisible(etat, chemin);
  if (!reel) return Echec{reel.erreur()};
  // Read where the test looked, through no link: a link swapped in since
  // cannot turn the read to another file.
  return lire_fichier_reel(*reel, chemin);
}

Resultat<fs::path> source_media(Etat& etat, std::string_view chemin) {
  if (!extension_media_unite(extension_minuscule(chemin)))
    return Echec{non_autorise("fichier non autorisé : ", chemin)};
  auto reel = source_lisible(etat, chemin);
  if (!reel) return reel;
  if (!extension_media_unite(extension_minuscule(reel->native())))
    return Echec{non_autorise("fichier non autorisé : ", chemin)};
  return reel;
}

namespace {

// The real place of a page or a medium to write: strictly below an
// accepted unit folder, through no hidden file or folder below it (as
// reads), with an extension of its kind.
Resultat<fs::path> cible_ecriture(Etat& etat, std::string_view chemin, bool media) {
  const auto reel = normaliser_chemin_kozt(chemin);
  if (!reel) return Echec{std::string(TEXTE_CHEMIN_REFUSE)};
  const bool extension_permise = media ? extensions_permises(chemin, *reel, extension_media_unite)
                                       : extensions_permises(chemin, *reel, extension_page);
  const fs::path donne = tel_que_donne(chemin);
  const bool dedans = etat.acces_kozt
                          .acceder([&](AccesKozt& a) {
                            return sous_un_des_visible(a.dossiers_unite, *reel, donne, true);
                          })
                          .value_or(false);
  if (!extension_permise || !dedans || est_adresse_contenu(chemin))
    return Echec{non_autorise("écriture non autorisée : ", chemin)};
  return *reel;
}

}  // namespace

Resultat<bool> copier_media(Etat& etat, std::string_view source, std::string_view cible) {
  auto reel = cible_ecriture(etat, cible, true);
  if (!reel) return Echec{reel.erreur()};
  auto depuis = source_media(etat, source);
  if (!depuis) return Echec{depuis.erreur()};
  VerrouEcriture verrou(reel->native());
  struct stat st;
  if (::lstat(reel->c_str(), &st) == 0) return false;
  if (auto d = creer_dossiers_sans_lien(reel->parent_path()); !d) return Echec{d.erreur()};
  if (auto r = copier_atomique(verrou, *depuis, *reel); !r) return Echec{r.erreur()};
  return true;
}

Resultat<bool> ecrire(Etat& etat, std::string_view chemin, std::string_view contenu_b64,
                      bool media) {
  auto reel = cible_ecriture(etat, chemin, media);
  if (!reel) return Echec{reel.erreur()};

  // From the look at the target to the rename, no other writer of the file.
  VerrouEcriture verrou(reel->native());
  struct stat st;
  if (media && ::lstat(reel->c_str(), &st) == 0) return false;
  auto octets = base64_decoder_strict(contenu_b64);
  if (!octets) return Echec{octets.erreur()};
  if (auto d = creer_dossiers_sans_lien(reel->parent_path()); !d) return Echec{d.erreur()};
  if (auto r = ecrire_atomique_reel(verrou, *reel, *octets); !r) return Echec{r.erreur()};
  return true;
}

Resultat<void> ecrire_pages(Etat& etat, std::span<const PageKozt> pages) {
  std::vector<fs::path> reels;
  for (const PageKozt& p : pages) {
    auto reel = cible_ecriture(etat, p.chemin, false);
    if (!reel) return Echec{reel.erreur()};
    if (std::find(reels.begin(), reels.end(), *reel) != reels.end())
      return Echec{non_autorise(TEXTE_PAGE_EN_DOUBLE, p.chemin)};
    reels.push_back(std::move(*reel));
  }
  // From the look at the targets to the renames, no other writer of them.
  VerrousEcriture verrous(reels);
  std::vector<FichierLot> lot;
  for (std::size_t i = 0; i < reels.size(); ++i) {
    if (auto d = creer_dossiers_sans_lien(reels[i].parent_path()); !d) return Echec{d.erreur()};
    const std::string_view texte = pages[i].texte;
    lot.push_back(
        {reels[i], std::span(reinterpret_cast<const unsigned char*>(texte.data()), texte.size())});
  }
  return ecrire_lot_reel(verrous, lot);
}

Resultat<fs::path> page_a_ouvrir(Etat& etat, std::string_view chemin) {
  const auto reel = normaliser_chemin_kozt(chemin);
  if (!reel) return Echec{std::string(TEXTE_CHEMIN_REFUSE)};
  const bool dedans =
      etat.acces_kozt
          .acceder([&](AccesKozt& a) { return sous_un_des(a.dossiers_unite, *reel, false); })
          .value_or(false);
  if (!dedans || !extensions_permises(chemin, *reel, extension_page) || !fichier_existant(*reel))
    return Echec{std::string(TEXTE_PAGE_NON_AUTORISEE)};
  return *reel;
}

std::string nom_dossier_propose(std::string_view suggestion) {
  std::string_view nom;
  std::size_t i = 0;
  while (i <= suggestion.size()) {
    std::size_t j = suggestion.find('/', i);
    if (j == std::string_view::npos) j = suggestion.size();
    if (j > i) nom = suggestion.substr(i, j - i);
    i = j + 1;
  }
  std::string r = utf8::assainir(nom);
  for (char& c : r)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '_';
  if (r.empty() || r == "." || r == "..") return "unite";
  return r;
}

}  // namespace qb::kozt
