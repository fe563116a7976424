// Whole-file reads and writes of user files, and the file name that error
// texts show. The callers have already checked the allow-list.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <utility>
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

// An ordinary file open for reading: its descriptor, closed with the
// object, and its size when it was opened.
class FichierOuvert {
 public:
  FichierOuvert(int fd, std::uint64_t taille) : fd_(fd), taille_(taille) {}
  FichierOuvert(FichierOuvert&& autre) noexcept
      : fd_(std::exchange(autre.fd_, -1)), taille_(autre.taille_) {}
  FichierOuvert& operator=(FichierOuvert&& autre) noexcept;
  FichierOuvert(const FichierOuvert&) = delete;
  FichierOuvert& operator=(const FichierOuvert&) = delete;
  ~FichierOuvert();

  int fd() const { return fd_; }
  std::uint64_t taille() const { return taille_; }

 private:
  int fd_;
  std::uint64_t taille_;
};

// The file opened for reading, or "{nom} : {system text}" ("{nom} : ce n'est
// pas un fichier ordinaire" for a named pipe, a socket or a device, never
// waited on; "{nom} : Is a directory" for a folder).
Resultat<FichierOuvert> ouvrir_fichier(std::string_view chemin);

// The whole file, or the texts of `ouvrir_fichier` and of a failed read.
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

// The same for bytes that `remplir` writes into the temporary file (open
// for writing and empty), so that a large file is streamed rather than held
// in memory; a failure of `remplir` is answered with its own text, and
// nothing of the new file is left.
using RemplirFichier = std::function<Resultat<void>(int fd)>;
Resultat<void> ecrire_fichier_flux(std::string_view chemin, const RemplirFichier& remplir);

// Writes every byte at the descriptor's position, resuming interrupted and
// partial writes. Error: the system text.
Resultat<void> ecrire_tout(int fd, std::span<const unsigned char> octets);

// The flush to stable storage that atomic writes make (::fsync); tests put a
// recorder in its place.
extern int (*synchroniser_descripteur)(int fd);

}  // namespace qb
