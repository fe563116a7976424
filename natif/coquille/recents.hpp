// The recent-files list kept in fichiers-recents.json of the data folder:
// the helpers that the shell needs (reading, writing, adding one file).
// Every failure is silent. Changes of the list (read, change, write) are
// serialised within the program and between its running copies (a lock in
// the data folder), so that parallel tasks never lose an entry.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "plateforme/plateforme.hpp"

namespace qb {

// One entry of the list, as the program writes it. Only these four fields
// are read back; the other keys a hand edit may have added are dropped.
struct FichierRecent {
  std::string chemin;
  std::optional<std::string> nom;
  std::optional<std::string> type;    // the exercise type key, or "kozt"
  std::optional<std::uint64_t> date;  // milliseconds since 1970
  bool operator==(const FichierRecent&) const = default;
};

// The stored list: the entries that are objects whose `chemin` is a text
// without U+0000 and whose `nom` and `type`, when present, are texts and
// `date` a whole number from 0; the others are skipped. Nothing deeper than
// an entry's fields is kept, however deeply a value nests. An empty list on
// any failure (a missing or unreadable file, a named pipe, malformed JSON,
// anything but an array).
std::vector<FichierRecent> recents_lire(Systeme& systeme);

// The list as the command recents_lire answers it: its JSON text on one line.
std::string recents_json(Systeme& systeme);

// Writes the list indented by two spaces, creating the data folder when
// missing, through a temporary file; a failure leaves the old list as it was.
void recents_ecrire(Systeme& systeme, const std::vector<FichierRecent>& liste);

// Puts an existing file of a known type at the head of the list (canonical
// path, earlier entries with the same path text removed, at most 10 entries
// kept). Paths that differ in letter case are different files here. Does
// nothing otherwise.
void recents_ajouter(Systeme& systeme, std::string_view chemin);

}  // namespace qb
