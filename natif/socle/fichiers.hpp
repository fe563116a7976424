// Whole-file reads and writes of user files, and the file name that error
// texts show. The callers have already checked the allow-list.
#pragma once

#include <filesystem>
#include <mutex>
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

// The failure text of a path that is neither a file nor a folder when read,
// nor an ordinary file when copied (a named pipe, a socket, a device).
inline constexpr std::string_view TEXTE_PAS_UN_FICHIER = "ce n'est pas un fichier ordinaire";

// True when the text begins with the ten bytes "content://".
bool est_adresse_contenu(std::string_view chemin);

// The last name of the path ("fichier" when there is none).
std::string nom_affiche(std::string_view chemin);

// The whole file, or "{nom} : {system text}" ("{nom} : ce n'est pas un
// fichier ordinaire" for a named pipe, a socket or a device, never waited on).
Resultat<Octets> lire_fichier(std::string_view chemin);

// The write lock of one file. Every writer of a user's file (atomic writes,
// media copies, the QMap picture) holds it from its first look at the target
// to its rename: the key is the target's normalised path, so two spellings of
// one file ("a/../a/x", a linked folder) share the lock and never mix their
// temporary files.
class VerrouEcriture {
 public:
  explicit VerrouEcriture(std::string_view chemin);

 private:
  std::unique_lock<std::mutex> verrou_;
};

// Writes through "<path>.qb-tmp" and a rename; keeps the old file's
// permission bits and never replaces a file the user may not write (marked
// read-only); the new bytes reach the disk (the file is flushed before the
// rename, its folder after it); on failure the old file is untouched and no
// temporary file is left. Error: the system text alone. Takes the file's
// write lock; the second form is for a caller that already holds it.
Resultat<void> ecrire_atomique(std::string_view chemin, std::span<const unsigned char> octets);
Resultat<void> ecrire_atomique(const VerrouEcriture& verrou, std::string_view chemin,
                               std::span<const unsigned char> octets);

// The same for a copy of a file, streamed rather than held in memory.
Resultat<void> copier_atomique(const VerrouEcriture& verrou, const std::filesystem::path& source,
                               std::string_view cible);

// `ecrire_atomique` for ordinary paths; refuses content addresses.
Resultat<void> ecrire_fichier_contenu(std::string_view chemin,
                                      std::span<const unsigned char> octets);

// The flush to stable storage that atomic writes make (::fsync); tests put a
// recorder in its place.
extern int (*synchroniser_descripteur)(int fd);

}  // namespace qb
