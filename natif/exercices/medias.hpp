// The media of an exercise: where each lands beside a file or inside a
// package, where it may be taken from, and copying it beside an exercise or
// a generated page.
#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "coquille/etat.hpp"
#include "plateforme/plateforme.hpp"
#include "pont/enregistrements.hpp"
#include "socle/resultat.hpp"

namespace qb {

// The failure lines of a medium, in the interface language `langue` (one
// of the seven codes): its name, " : ", then what went wrong, translated.
// A refused name ("{nom} : nom de fichier refusé"):
std::string ligne_nom_refuse(std::string_view langue, std::string_view nom);
// A source that is gone: "{nom} : fichier introuvable ({source})", the one
// line of every path that lays or packs a medium (a page, its copy beside an
// exercise, a package, a worksheet; the unit window says it the same way).
std::string ligne_introuvable(std::string_view langue, std::string_view nom,
                              std::string_view source);
// A failure the system names: "{nom} : {texte}".
std::string ligne_erreur(std::string_view nom, std::string_view texte);

// Whether a path or name ends with the extension of a sound, picture or
// video (mp3, ogg, wav, m4a, mp4, webm, png, jpg, jpeg, gif, bmp, svg,
// webp; any letter case).
bool extension_media(std::string_view chemin);
// Whether it ends with one of the media extensions that pages cite (the
// same, without bmp).
bool extension_citee(std::string_view chemin);

// The folder of the real file that an allowed exercise path stands for (a
// link elsewhere to the exercise counts as the exercise); none when the path
// is absent or not allowed. Media and cited files are taken from, and laid
// beside, that folder only.
std::optional<std::filesystem::path> dossier_exercice_autorise(
    Etat& etat, const std::optional<std::string>& chemin);

// The place of a record under a folder: "{dossier}/{nom}" ("sounds" when
// absent), or `nom` alone for an empty `dossier`; none when `nom_simple_sur`
// refuses the record, `nom` names no sound, picture or video (a page must
// not name the files it writes: ".bashrc", another exercise) or holds a
// control character.
std::optional<std::string> place_media(const Media& media);

// The real file a record may be taken from: its source's allow-list entry,
// or, with a root folder, the real file of a source that lies, links
// resolved, inside the root folder's tree, with no component beginning with
// "." below that folder (in its real place nor as written). Either way the
// real file is a medium of the kind (picture, sound, video) that `nom`
// names. None when it may not be taken.
std::optional<std::filesystem::path> source_media(
    Etat& etat, const Media& media, const std::optional<std::filesystem::path>& racine);

// The failure line of a medium that `source_media` refused: missing
// (`ligne_introuvable`) when it names an entry of the root folder's tree
// that is gone (choosing it again would not bring it back), else not chosen
// ("{nom} : fichier non choisi dans Quillamberton (choisissez-le de
// nouveau)").
std::string ligne_source_refusee(std::string_view langue, const Media& media,
                                 const std::optional<std::filesystem::path>& racine);

// The real file behind a path cited by a page, inside the exercise's folder
// (`racine`, canonical): the path is safe (`chemin_relatif_sur`), read with
// "\" as "/" (`place_citee`), names a medium that pages cite, has no hidden
// component (one beginning with "."), and its real file lies inside the
// folder under such a name too. None otherwise (missing file included).
std::optional<std::filesystem::path> source_citee(std::string_view relatif,
                                                  const std::filesystem::path& racine);
// The place of a cited path under a folder: the path with every "\" as "/".
std::string place_citee(std::string_view relatif);
// Whether a path cited by a page names a medium that is gone from the
// exercise's folder (`racine`, canonical): a path `source_citee` would take
// if it were there, with nothing at its place (a link to nothing included).
bool citee_disparue(std::string_view relatif, const std::filesystem::path& racine);
// The line of such a path: its file name, and its place in the folder.
std::string ligne_citee_introuvable(std::string_view langue, std::string_view relatif,
                                    const std::filesystem::path& racine);

// The bare file name of the QMap picture (folders of either separator
// dropped); none when it names no picture (png, jpg, jpeg, gif, bmp, svg,
// webp).
std::optional<std::string> nom_image_jmm(const Media& media);

// The real folder `sous` ("sounds", "media/x") of the folder `dossier`,
// created when missing: links resolved, it must lie inside the real
// `dossier` (a linked "sounds" leading elsewhere is refused). The failure
// text is the system's, or "le dossier « {sous} » mène hors du dossier de
// destination".
Resultat<std::filesystem::path> sous_dossier_reel(const std::filesystem::path& dossier,
                                                  std::string_view sous);

// Copies one record into `destination` (a real folder; sub-folder `dossier`,
// "sounds" when absent). Appends at most one line to `echecs`, in the
// language `langue`.
void copier_media(const Media& media, const std::filesystem::path& destination,
                  std::vector<std::string>& echecs, Etat& etat,
                  const std::optional<std::filesystem::path>& racine, std::string_view langue);

// true: copied, or nothing to do (same file, identical copy); false: the
// source is missing; error: the system text. Both paths are real ones (the
// source as `source_media` answers it, the target in a real folder): the
// copy follows no link, never replaces anything but a regular file, and goes
// through a temporary file and a rename, so a failure leaves any earlier
// copy intact.
Resultat<bool> copier_fichier_media(const std::filesystem::path& source,
                                    const std::filesystem::path& cible);

// Copies the relative paths a page cites from the exercise's folder to the
// same places under the page's folder (both real); paths that `source_citee`
// refuses are skipped. A cited file gone from the exercise's folder with
// nothing at its place beside the page (`ligne_citee_introuvable`), one
// whose folder leads out of the page's folder, or whose copy fails, adds its
// line to `echecs`, once a place, and never for a place of `dites` (a
// medium whose line is said already, the QMap picture written after).
void copier_relatifs(const std::vector<std::string>& relatifs,
                     const std::filesystem::path& dossier_exercice,
                     const std::filesystem::path& dossier_page, const std::set<std::string>& dites,
                     std::vector<std::string>& echecs, std::string_view langue);

// Writes the QMap picture (base64 in `source`) into the real folder,
// silently; anything but a regular file already under its name stays.
void ecrire_image_jmm(const Media& media, const std::filesystem::path& dossier);

// The one box of a command's media failures, titled "Quillamberton": the
// translated heading, an empty line, then one line per failure in order. It
// waits until the box is closed.
void montrer_echecs_medias(Plateforme& plateforme, std::string_view entete, GenreBoite genre,
                           const std::vector<std::string>& echecs);

}  // namespace qb
