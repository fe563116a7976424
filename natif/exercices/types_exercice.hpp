// Exercise types known to the native side, from the catalogue of types
// (moteur/types-exercice.json, turned into tables at build time): which type key
// a file path stands for, how a QMap file is told from a QMatch file (both
// .jmt), which editor page and window serve a type key, and the extensions
// the file dialogs offer.
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string_view>

namespace qb {

// The type key of a file ("jquiz", "kozt", "jmm"...), or none: by the
// lower-cased text after the last dot of the file name (a name made only of a
// dot and a known extension, such as ".jqz", has that type). When several
// types share the extension (QMatch and QMap), the value of the file's first
// display-variant marker comment ("<!-- variante-affichage: jhs -->") chooses,
// read as the tools' readers read it; a file that is not a regular file or
// cannot be read declares none (a FIFO is never waited for).
std::optional<std::string_view> type_exercice(const std::filesystem::path& chemin);

// The editor page of a type key ("editeur-jquiz.html") with the size of its
// window, or none (exact, case-sensitive key).
struct PageEditeur {
  std::string_view nom;
  double largeur;
  double hauteur;
};
std::optional<PageEditeur> page_editeur(std::string_view type);

// The one extension an editor's open dialog offers for its type key: the
// tool's own, QMatch's for any other text.
std::string_view extension_du_type(std::string_view type);

// Every extension of a known type, each once (the home window's open dialog).
std::span<const std::string_view> extensions_connues();

// Whether the program writes files of this extension (any letter case).
bool extension_ecrite(std::string_view extension);

}  // namespace qb
