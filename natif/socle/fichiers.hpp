// Whole-file reads and writes of user files, and the file name that error
// texts show. The callers have already checked the allow-list.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "socle/resultat.hpp"

namespace qb {

using Octets = std::vector<unsigned char>;

// The text of every refused "content://" address: such addresses do not
// exist on this platform.
inline constexpr std::string_view TEXTE_ADRESSE_CONTENU =
    "les adresses content:// ne sont pas prises en charge sur ce système";

// The failure text of a path that is neither a file nor a folder (a named
// pipe, a socket, a device).
inline constexpr std::string_view TEXTE_PAS_UN_FICHIER = "ce n'est pas un fichier ordinaire";

// True when the text begins with the ten bytes "content://".
bool est_adresse_contenu(std::string_view chemin);

// The last name of the path ("fichier" when there is none).
std::string nom_affiche(std::string_view chemin);

// The whole file, or "{nom} : {system text}" ("{nom} : ce n'est pas un
// fichier ordinaire" for a named pipe, a socket or a device, never waited on).
Resultat<Octets> lire_fichier(std::string_view chemin);

// Writes through "<path>.qb-tmp" and a rename; keeps the old file's
// permission bits and never replaces a file the user may not write (marked
// read-only); writes of one path are serialised; on failure the old file is
// untouched and no temporary file is left. Error: the system text alone.
Resultat<void> ecrire_atomique(std::string_view chemin, std::span<const unsigned char> octets);

// `ecrire_atomique` for ordinary paths; refuses content addresses.
Resultat<void> ecrire_fichier_contenu(std::string_view chemin, std::span<const unsigned char> octets);

}  // namespace qb
