// Path, name and address helpers shared by the native commands.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "pont/enregistrements.hpp"
#include "socle/resultat.hpp"

namespace qb {

// Whether a path or name text holds no U+0000: the system stops a path at
// that character, so a text holding one would name another file than the
// one checked.
bool sans_nul(std::string_view texte);

// The canonical form (realpath), when the path exists (never for a path
// holding U+0000).
std::optional<std::filesystem::path> chemin_canonique(const std::filesystem::path& chemin);
// Canonical form; else canonical folder joined with the name as given; else
// the path unchanged (empty and "." components dropped). Two spellings of one
// file ("a/../a/x", a linked folder) give the same normalised path.
std::filesystem::path normaliser_chemin(std::string_view chemin);

// The entry a path names, its folder resolved once and its name taken as
// given (a link at the name itself is not resolved): the canonical folder
// joined with the name. None when the folder does not exist or the path
// ends with no name ("..", "/").
std::optional<std::filesystem::path> place_reelle(std::string_view chemin);

// Whether `interieur` lies inside `dossier`, component by component (both
// taken as they stand, so both should be canonical); the folder itself
// counts as inside.
bool est_dedans(const std::filesystem::path& interieur, const std::filesystem::path& dossier);

// Whether a relative path has a component beginning with "." (a hidden file
// or folder, "." and ".." included): media are never taken from such places
// of an exercise's tree.
bool composant_cache(const std::filesystem::path& relatif);

// Relative path ("/" separators) from a folder to a file; nothing when the
// two do not share their first component or are the same path.
std::optional<std::string> chemin_relatif(std::string_view base, std::string_view cible);

// Whether a relative path cited by a page may be copied or packed.
bool chemin_relatif_sur(std::string_view texte);

// The ASCII file-name slug (letters, digits, "-", "." and "_").
std::string nom_sur(std::string_view texte);

// Whether a text is a bare file name: not empty, not "." or "..", valid
// UTF-8, without "/", "\", ":" or U+0000.
bool nom_fichier_simple(std::string_view nom);

// Whether a `Media` record's name and sub-folder are safe to write.
bool nom_simple_sur(const Media& media);

// The extension of the path's file name (text after its last "."), if any.
std::optional<std::string> extension_fichier(std::string_view chemin);
// Full Unicode lower-casing of a UTF-8 text (invalid sequences become U+FFFD).
std::string minuscules(std::string_view texte);

// Whether the path names a picture (png, jpg, gif, bmp, svg, jpeg, webp).
bool est_image(std::string_view chemin);

// The file:// address under which a file is opened by its default handler.
std::string url_fichier(std::string_view chemin);

// "data:{type};base64,{bytes}", or the read error of `lire_fichier`.
Resultat<std::string> url_donnees_image(std::string_view chemin);

}  // namespace qb
