// The recent-files list kept in fichiers-recents.json of the data folder:
// the helpers that the shell needs (reading, writing, adding one file).
// Every failure is silent. Changes of the list (read, change, write) are
// serialised within the program, so that parallel tasks never lose an entry.
#pragma once

#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "plateforme/plateforme.hpp"

namespace qb {

// The stored list: the entries whose `chemin` is a text, as stored; an empty
// array on any failure.
nlohmann::json recents_lire(Systeme& systeme);

// Writes the list (a JSON array) indented by two spaces, creating the data
// folder when missing, through a temporary file; a failure leaves the old
// list as it was.
void recents_ecrire(Systeme& systeme, const nlohmann::json& liste);

// Puts an existing file of a known type at the head of the list (canonical
// path, earlier entries with the same path text removed, at most 10 entries
// kept). Paths that differ in letter case are different files here. Does
// nothing otherwise.
void recents_ajouter(Systeme& systeme, std::string_view chemin);

}  // namespace qb
