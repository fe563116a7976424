// The media of an exercise: where each lands beside a file or inside a
// package, where it may be taken from, and copying it beside an exercise or
// a generated page.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "coquille/etat.hpp"
#include "plateforme/plateforme.hpp"
#include "pont/enregistrements.hpp"
#include "socle/resultat.hpp"

namespace qb {

// The failure lines of a medium, after its name: refused name, and a source
// that may not be taken.
inline constexpr std::string_view TEXTE_NOM_REFUSE = " : nom de fichier refusé";
inline constexpr std::string_view TEXTE_MEDIA_NON_CHOISI =
    " : fichier non choisi dans Quillamberton (choisissez-le de nouveau)";

// The place of a record under a folder: "{dossier}/{nom}" ("sounds" when
// absent), or `nom` alone for an empty `dossier`; none when `nom_simple_sur`
// refuses the record.
std::optional<std::string> place_media(const Media& media);

// Whether a record may be taken from its source: the source is on the
// allow-list, or it names a sound, picture or video that lies, links
// resolved, inside the root folder's tree.
bool media_permis(Etat& etat, const Media& media,
                  const std::optional<std::filesystem::path>& racine);

// The real file behind a path cited by a page, inside the exercise's folder
// (`racine`, canonical): the path is safe (`chemin_relatif_sur`), read with
// "\" as "/" (`place_citee`), and its real target lies inside the folder.
// None otherwise (missing file included).
std::optional<std::filesystem::path> source_citee(std::string_view relatif,
                                                  const std::filesystem::path& racine);
// The place of a cited path under a folder: the path with every "\" as "/".
std::string place_citee(std::string_view relatif);

// The bare file name of the QMap picture (folders of either separator
// dropped); none when it names no picture (png, jpg, jpeg, gif, bmp, svg,
// webp).
std::optional<std::string> nom_image_jmm(const Media& media);

// Copies one record into `destination` (sub-folder `dossier`, "sounds" when
// absent). Appends at most one French text to `echecs`.
void copier_media(const Media& media, const std::filesystem::path& destination,
                  std::vector<std::string>& echecs, Etat& etat,
                  const std::optional<std::filesystem::path>& racine);

// true: copied, or nothing to do (same file, identical copy); false: the
// source is missing; error: the system text. The copy goes through a
// temporary file and a rename, so a failure leaves any earlier copy intact.
Resultat<bool> copier_fichier_media(const std::filesystem::path& source,
                                    const std::filesystem::path& cible);

// Copies the relative paths a page cites from the exercise's folder to the
// same places under the page's folder, silently; paths that `source_citee`
// refuses are skipped.
void copier_relatifs(const std::vector<std::string>& relatifs,
                     const std::filesystem::path& dossier_exercice,
                     const std::filesystem::path& dossier_page);

// Writes the QMap picture (base64 in `source`) into the folder, silently.
void ecrire_image_jmm(const Media& media, const std::filesystem::path& dossier);

// The one box of a command's media failures, titled "Quillamberton": the
// translated heading, an empty line, then one line per failure in order. It
// waits until the box is closed.
void montrer_echecs_medias(Plateforme& plateforme, std::string_view entete, GenreBoite genre,
                           const std::vector<std::string>& echecs);

}  // namespace qb
