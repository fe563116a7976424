// Whole-file reads and writes of user files, and the file name that error
// texts show. The callers have already checked the allow-list.
#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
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

// Closes a descriptor when it goes out of scope.
class Descripteur {
 public:
  Descripteur() = default;
  explicit Descripteur(int fd) : fd_(fd) {}
  Descripteur(Descripteur&& autre) noexcept : fd_(autre.fd_) { autre.fd_ = -1; }
  Descripteur& operator=(Descripteur&& autre) noexcept;
  Descripteur(const Descripteur&) = delete;
  Descripteur& operator=(const Descripteur&) = delete;
  ~Descripteur();
  int fd() const { return fd_; }
  explicit operator bool() const { return fd_ >= 0; }
  // The descriptor, no longer closed by this object.
  int liberer() {
    const int fd = fd_;
    fd_ = -1;
    return fd;
  }

 private:
  int fd_ = -1;
};

// Opens a folder following no symbolic link on the way: each component of
// `dossier` must be a real folder (relative paths start from the current
// folder). For writing, the descriptor can be flushed and written into;
// otherwise it only serves to reach what lies inside. An invalid descriptor
// with errno set on failure (ELOOP or ENOTDIR where a link stands).
Descripteur ouvrir_dossier_sans_lien(const std::filesystem::path& dossier, bool pour_ecrire);

// Makes every missing folder of an absolute real path, each one inside the
// folder above it reached without following any link: a link on the way
// fails with the system's text (ENOTDIR) and nothing is made past it; a
// ".." component is refused. Error: the system text.
Resultat<void> creer_dossiers_sans_lien(const std::filesystem::path& dossier);

// The whole file, or "{nom} : {system text}" ("{nom} : ce n'est pas un
// fichier ordinaire" for a named pipe, a socket or a device, never waited on).
Resultat<Octets> lire_fichier(std::string_view chemin);

// The whole file at a real path (its canonical form, or the allow-list's
// entry), reached without following any link, so that a link put on the way
// after the path was checked cannot turn the read to another file; a link
// at the path itself is no ordinary file. Errors as `lire_fichier`, named
// after `chemin_affiche`.
Resultat<Octets> lire_fichier_reel(const std::filesystem::path& reel,
                                   std::string_view chemin_affiche);

// An ordinary file open for reading, and its size when it was opened.
struct FichierOuvert {
  Descripteur fd;
  std::uint64_t taille = 0;
};

// The file at a real path opened as `lire_fichier_reel` opens it, for a
// caller that streams it rather than holding it in memory; a folder is
// refused with the text its read would give. Errors as `lire_fichier_reel`.
Resultat<FichierOuvert> ouvrir_fichier_reel(const std::filesystem::path& reel,
                                            std::string_view chemin_affiche);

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

// Writes through a temporary file and a rename, at the path's real place:
// links are resolved first (saving through a link keeps the link and
// writes its target), then the folder is opened without following any link
// and the temporary file is created, filled and renamed inside it, so that
// nothing can turn the write to another folder on the way. Keeps the old
// file's permission bits and never replaces a file the user may not write
// (marked read-only), nor anything but a regular file (a link, a named pipe:
// "ce n'est pas un fichier ordinaire"); the new bytes reach the disk (the
// file is flushed before the rename, its folder after it); on failure the
// old file is untouched and no temporary file is left. Error: the system
// text alone. Takes the file's write lock. The temporary file is made
// unnamed where the file system allows (a writer that dies leaves nothing),
// and is named only once flushed; else it is named from the start. Its name
// is its own ("<name>.qb-tmp-<process>-<n>"), so that writers of one file
// in two running copies of the program never meet in it; what an older
// version left under its one name "<name>.qb-tmp" is removed.
Resultat<void> ecrire_atomique(std::string_view chemin, std::span<const unsigned char> octets);
// The same at a real path taken as it stands (no link resolved), for a
// caller that already holds the file's lock.
Resultat<void> ecrire_atomique_reel(const VerrouEcriture& verrou, const std::filesystem::path& reel,
                                    std::span<const unsigned char> octets);

// A new file at a real path taken as it stands (its folder real, its name
// as given), for a caller that already holds the file's lock: written as
// `ecrire_atomique_reel` writes, but only where nothing stands, and the
// rename never replaces whatever appeared at the name meanwhile (a file, a
// link): "File exists".
Resultat<void> ecrire_nouveau_reel(const VerrouEcriture& verrou, const std::filesystem::path& reel,
                                   std::span<const unsigned char> octets);

// The write locks of several files, taken together (each once, in the one
// order every such writer takes them).
class VerrousEcriture {
 public:
  explicit VerrousEcriture(std::span<const std::filesystem::path> chemins);

 private:
  std::vector<std::unique_lock<std::mutex>> verrous_;
};

// One file of a batch: its real place and its bytes.
struct FichierLot {
  std::filesystem::path reel;
  std::span<const unsigned char> octets;
};

// Several files written as `ecrire_atomique_reel` writes one, made durable
// together: every temporary file is filled, then all are flushed, then each
// takes its name in turn, then each folder is flushed once (rather than two
// flushes a file). A failure before the names are given leaves every old
// file as it was and no temporary file; a rename that fails stops there
// (the files before it are the new ones, the others the old ones). The
// caller holds the files' locks.
Resultat<void> ecrire_lot_reel(const VerrousEcriture& verrous,
                               std::span<const FichierLot> fichiers);

// What stands at a real path (the entry itself: a link there is described,
// not followed), reached without following any link on the way; none when
// nothing stands there or its folder cannot be reached so.
std::optional<struct stat> entree_reelle(const std::filesystem::path& reel);

// Removes the entry at a real path, reached as `entree_reelle` reaches it: a
// link there goes, never what it points at; a folder stays. False when
// nothing was removed.
bool effacer_entree_reelle(const std::filesystem::path& reel);

// The same for a copy of a file, streamed rather than held in memory; the
// source is a real path too, read as `lire_fichier_reel` reads.
Resultat<void> copier_atomique(const VerrouEcriture& verrou, const std::filesystem::path& source,
                               const std::filesystem::path& cible);

// `ecrire_atomique` for ordinary paths; refuses content addresses.
Resultat<void> ecrire_fichier_contenu(std::string_view chemin,
                                      std::span<const unsigned char> octets);

// The same for bytes that `remplir` writes into the temporary file (open
// for writing and empty), so that a large file is streamed rather than held
// in memory; a failure of `remplir` is answered with its own text, and
// nothing of the new file is left.
using RemplirFichier = std::function<Resultat<void>(int fd)>;
Resultat<void> ecrire_fichier_flux(std::string_view chemin, const RemplirFichier& remplir);
// The same at a real path taken as it stands (no link resolved: the entry
// a check found, as `ecrire_atomique_reel` writes it), for a caller that
// already holds the file's lock.
Resultat<void> ecrire_flux_reel(const VerrouEcriture& verrou, const std::filesystem::path& reel,
                                const RemplirFichier& remplir);

// Writes every byte at the descriptor's position, resuming interrupted and
// partial writes. Error: the system text.
Resultat<void> ecrire_tout(int fd, std::span<const unsigned char> octets);

// The flush to stable storage that atomic writes make (::fsync); tests put a
// recorder in its place.
extern int (*synchroniser_descripteur)(int fd);

// Whether atomic writes make their temporary files unnamed where the file
// system allows (this process's descriptors must be reachable under
// /proc/self/fd to name them); tests turn it off to write as on a file
// system that cannot.
extern bool temporaires_sans_nom;

// The flush of a folder (an open descriptor of it) after names were given
// in it, through `synchroniser_descripteur`, shared by the writers asking
// for one of the same folder at once: a caller waits, when one is under way,
// for the next one, which then flushes for all those waiting. A caller
// returns only once a flush begun after its call has ended, with that
// flush's outcome (0, or -1 and errno), as a flush of its own would.
int synchroniser_dossier(int fd);

}  // namespace qb
