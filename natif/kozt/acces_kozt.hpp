// The unit builder's file guard. The unit window reads exercise files, the
// pictures and sounds beside them, and writes the pages and media of a unit
// only through the commands of this folder, which keep sets of their own in
// the application state (`Etat::acces_kozt`, one lock):
//   - `fichiers_autorises`: the exercise files brought into play (chosen in
//     the exercise dialog, or named by an opened unit and found on disk
//     inside the sets: below the unit file's folder, most often);
//   - `dossiers_autorises`: the folder of each of them (media beside
//     exercises may be read at any depth below, hidden places aside);
//   - `dossiers_unite`: the accepted unit output folders (pages and media
//     may be written strictly below).
// The sets only grow while the program runs. Every path they hold or are
// compared with is the guard's normalised form (`normaliser_chemin_kozt`):
// the real path of the deepest existing ancestor, links resolved, followed
// by the names that do not exist yet. Writes then go to that very path,
// reaching its folder without following any link, so that a link put into a
// unit folder meanwhile cannot carry a page or a medium outside it.
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "coquille/etat.hpp"
#include "socle/resultat.hpp"

namespace qb::kozt {

// The refusal texts of the guard's commands.
inline constexpr std::string_view TEXTE_CHEMIN_REFUSE = "chemin refusé";
inline constexpr std::string_view TEXTE_DOSSIER_REFUSE = "dossier refusé";
inline constexpr std::string_view TEXTE_DOSSIER_INCONNU = "dossier d'unité inconnu";
inline constexpr std::string_view TEXTE_DOSSIER_NON_AUTORISE = "dossier d'unité non autorisé";
inline constexpr std::string_view TEXTE_PAGE_NON_AUTORISEE = "page non autorisée";
inline constexpr std::string_view TEXTE_EXTENSION_NON_PERMISE = "extension non permise";
inline constexpr std::string_view TEXTE_PAGE_EN_DOUBLE = "page en double : ";

// The lower-cased text after the last dot of the path's final name; empty
// when there is none (a name whose only dot is its first character has none).
std::string extension_minuscule(std::string_view chemin);

// The three extension lists of the guard (lower-case extensions):
// exercises that may join a unit (those of the tools the catalogue of types
// lets join one: neither the speaking exercises nor units), media read
// beside exercises and written into unit folders, and pages written into
// unit folders (htm html).
bool extension_exercice(std::string_view extension);
bool extension_media_unite(std::string_view extension);
bool extension_page(std::string_view extension);
// The exercise extensions in the order the exercise dialog offers them.
std::span<const std::string_view> extensions_exercice();

// The guard's form of a path: refused (none) when the path is not absolute,
// holds U+0000 or has a ".." component (even one that would lead back
// inside); otherwise the canonical form of its deepest existing ancestor
// followed by the missing names, nearest the root first. Empty and "."
// components are dropped.
std::optional<std::filesystem::path> normaliser_chemin_kozt(std::string_view chemin);

// Whether `chemin` lies under `dossier` (equal paths included), both
// normalised; false when either is refused.
bool est_sous_chemin(std::string_view dossier, std::string_view chemin);

// The deepest folder holding the folders of all the paths the guard accepts
// (the others are left out); none when no path is kept.
std::optional<std::filesystem::path> ancetre_commun(std::span<const std::string> chemins);

// Brings an exercise file into play: when its extension is an exercise's
// and it is an existing regular file (links followed), its normalised path
// joins `fichiers_autorises` and its folder `dossiers_autorises`. Silent.
void autoriser_exercice(Etat& etat, std::string_view chemin);

// Adds an accepted unit folder (already normalised).
void ajouter_dossier_unite(Etat& etat, const std::filesystem::path& dossier);

// `kozt_autoriser`: accepts `racine` as a unit output folder when it is the
// folder of a unit file (.qbu, .jms) held by the general allow-list, or
// exactly the deepest common folder of exercise files that are all in play.
// A root folder is never accepted. Errors: "dossier d'unité non autorisé"
// (whether the folder exists or not), "dossier d'unité inconnu" (empty, a
// content address, or a folder that would be accepted but is not an existing
// folder).
Resultat<void> autoriser_unite(Etat& etat, std::string_view racine,
                               const std::optional<std::string>& chemin_unite,
                               std::span<const std::string> exercices);

// `kozt_verifier` for one path: whether a file or a folder exists there
// (links followed; only absolute paths count, never a content address), for
// a path whose real place lies below the folder of a unit file the general
// allow-list holds, of an exercise in play, or below an accepted unit
// folder, where an existing exercise file is brought into play on the way;
// or beside an accepted unit folder (existence only). False for any other
// path, whether it exists or not.
bool verifier_chemin(Etat& etat, std::string_view chemin);

// `kozt_lire`: the bytes of an exercise in play, of a file the general
// allow-list holds, or of a medium lying below the folder of an exercise in
// play (by its name and its real name, through no hidden file or folder);
// else "fichier non autorisé : {nom}", or the read error. The real file is
// read, reached through no link.
Resultat<std::vector<unsigned char>> lire(Etat& etat, std::string_view chemin);

// What `kozt_lire` may read: the real place of an exercise in play, of a
// file the general allow-list holds, or of a medium below the folder of an
// exercise in play; else "fichier non autorisé : {nom}".
Resultat<std::filesystem::path> source_lisible(Etat& etat, std::string_view chemin);
// The same for a medium only (a medium's extension as given and at its
// real place).
Resultat<std::filesystem::path> source_media(Etat& etat, std::string_view chemin);

// `kozt_copier`: copies a medium that `source_media` accepts to a medium's
// place strictly below an accepted unit folder (as `ecrire` writes a
// medium), streamed, without holding it in memory; false when a medium is
// there already (left untouched).
Resultat<bool> copier_media(Etat& etat, std::string_view source, std::string_view cible);

// `kozt_ecrire`: writes a page (`media` false: htm, html) or a medium
// (`media` true) strictly below an accepted unit folder and through no
// hidden file or folder below it (.config/, .git/...: as given and at its
// real place, as reads), at the path's normalised real place, its missing
// folders made one by one inside the real folder above them, never through
// a link; a page replaces an earlier one, a medium that exists already is
// left untouched (answer false).
// Errors: "chemin refusé", "écriture non autorisée : {nom}", the base64
// decoder's text, the system's text.
Resultat<bool> ecrire(Etat& etat, std::string_view chemin, std::string_view contenu_b64,
                      bool media);

// One page of `ecrire_pages`: its path and its text (UTF-8, written as it
// stands).
struct PageKozt {
  std::string_view chemin;
  std::string_view texte;
};

// `kozt_ecrire_pages`: the pages of a run written as `ecrire` writes one
// page, all checked before any is written, then made durable together
// (`ecrire_lot_reel`). A page named twice is refused: "page en double :
// {nom}". Errors as `ecrire` (no decoding); a failure before the renames
// leaves every page as it was.
Resultat<void> ecrire_pages(Etat& etat, std::span<const PageKozt> pages);

// `kozt_ouvrir_page`: the real page (htm, html) lying below or in an
// accepted unit folder, as it is to be opened; else "chemin refusé" or
// "page non autorisée".
Resultat<std::filesystem::path> page_a_ouvrir(Etat& etat, std::string_view chemin);

// The folder name that `kozt_choisir_dossier` proposes from a suggestion:
// the suggestion's final name with U+0000 and other control characters
// replaced by "_", "unite" when that is empty, "." or "..".
std::string nom_dossier_propose(std::string_view suggestion);

}  // namespace qb::kozt
