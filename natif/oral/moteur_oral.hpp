// The speech engine beside a QSpeak page: the program carries the
// recogniser's files among its embedded files (their list in
// "oral/manifeste.json") and copies them into the folder "oral" beside a
// page it has just written, where the page loads them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

#include "coquille/etat.hpp"
#include "socle/resultat.hpp"

namespace qb {

struct RessourcesEmbarquees;

// The embedded file that lists the engine's files, relative to "oral/".
inline constexpr std::string_view MANIFESTE_MOTEUR = "oral/manifeste.json";

// Whether a file-list entry may name a file under the engine folder: its
// "/"-separated components are neither empty nor "..", and it holds no "\",
// ":" or U+0000. Other entries are skipped.
bool entree_moteur_sure(std::string_view entree);

// Whether `table` carries the whole engine: its file list and every file the
// list names (the recogniser's runtime and its model). The build embeds the
// model only when it is given one; without it, the program offers no
// speaking practice (the windows are told so at their creation).
bool moteur_oral_complet(const RessourcesEmbarquees* table);

// Remembers a page that the program wrote in this session (its real path):
// the engine is copied beside such a page, or beside an allowed one, only.
void noter_page_ecrite(Etat& etat, const std::filesystem::path& page);

// Copies the engine's files from `table` into "oral" beside the page
// `chemin_page`, skipping files already there with the right size. Answers
// the number of files written, or the French failure text. An engine that
// lacks a file (a program built without the model) writes nothing: a part
// of it could never run.
Resultat<std::uint32_t> copier_moteur(Etat& etat, const RessourcesEmbarquees* table,
                                      std::string_view chemin_page);

}  // namespace qb
