// Exercise types known to the native side: which type key a file path stands
// for, how a QMap file is told from a QMatch file (both .jmt), and which
// editor page serves a type key.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace qb {

// The type key of a file ("jquiz", "kozt", "jmm"...), or none. Reads a .jmt
// file to tell QMap from QMatch.
std::optional<std::string_view> type_exercice(const std::filesystem::path& chemin);

// True when the file holds one of the QMap display-variant markers, white
// space ignored. An unreadable file is not a QMap file.
bool variante_jmm(const std::filesystem::path& chemin);

// The editor page of a type key ("editeur-jquiz.html"), or none.
std::optional<std::string_view> page_editeur(std::string_view type);

}  // namespace qb
