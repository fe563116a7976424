// The stored ZIP writer: an ordered list of named byte strings becomes a
// whole archive, in memory (`fabriquer_zip`), streamed into a file entry by
// entry (`EcrivainZip`), or written into a file at once with its files
// copied side by side (`ecrire_zip`), with the same bytes every way. Entries are stored
// (never compressed), in the given order, under their names as UTF-8 (bit 11
// set), all dated 1980-01-01 00:00:00, with no extra field, comment, data
// descriptor or ZIP64 record. The page engine's writer (moteur/zip.mjs) gives
// the same bytes for the same entries.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "socle/fichiers.hpp"
#include "socle/resultat.hpp"

namespace qb {

// One entry, borrowed from the caller.
struct EntreeZip {
  std::string_view nom;
  std::span<const unsigned char> donnees;
};

// What the format's fields must hold of an entry: its name and its size.
struct TailleZip {
  std::string_view nom;
  std::uint64_t taille;
};

// The ZIP format's CRC-32 (reflected polynomial 0xEDB88320, initial value and
// final complement 0xFFFFFFFF); 0 for no data. The second form goes on from
// the checksum of the bytes before `donnees`.
std::uint32_t crc32(std::span<const unsigned char> donnees);
std::uint32_t crc32(std::uint32_t precedent, std::span<const unsigned char> donnees);

// The archive's size, or a French text when the entries do not fit the
// format's 16- and 32-bit fields (more than 65,535 entries, a name longer
// than 65,535 bytes, an entry, the local records or the central directory of
// 4 GiB or more).
Resultat<std::uint64_t> verifier_zip(std::span<const TailleZip> entrees);

// The archive in memory, or the text of `verifier_zip`. The sizes are checked
// before any data is read.
Resultat<Octets> fabriquer_zip(std::span<const EntreeZip> entrees);

// Writes an archive record by record into memory or into a new, empty file
// (from its start; the file's local headers are completed in place once an
// entry's checksum is known). An entry that would break the format's limits
// is refused, with the text of `verifier_zip`; a caller checks the whole list
// with it first to refuse before writing anything.
class EcrivainZip {
 public:
  explicit EcrivainZip(Octets& memoire);
  explicit EcrivainZip(int fichier);
  ~EcrivainZip();
  EcrivainZip(const EcrivainZip&) = delete;
  EcrivainZip& operator=(const EcrivainZip&) = delete;

  Resultat<void> ajouter(std::string_view nom, std::span<const unsigned char> donnees);
  // An entry streamed from an open file, read from its current position:
  // exactly `taille` bytes (the size it had when the list was checked). A
  // file that no longer has that size fails with "{nom} : {text}".
  Resultat<void> ajouter(std::string_view nom, int source, std::uint64_t taille);
  // The central directory and the end record; nothing may be added after.
  Resultat<void> terminer();

 private:
  struct Etat;
  std::unique_ptr<Etat> e_;
};

// One entry of `ecrire_zip`: bytes borrowed from the caller, or an open file
// (`source`, a descriptor of its own) read from its current position,
// exactly `taille` bytes.
struct EntreeZipFichier {
  std::string_view nom;
  std::span<const unsigned char> donnees{};
  int source = -1;
  std::uint64_t taille = 0;
};

// Writes a whole archive into a new, empty file: the bytes `EcrivainZip`
// writes for the same entries. Every record's place follows from the names
// and sizes, checked first with `verifier_zip` (nothing is written when they
// do not fit), so the files are copied by a few threads at once, each into
// its own place, while the bytes entries are written; each checksum goes
// into its headers once known. A file that no longer has its size fails
// with "{nom} : {text}", as with `EcrivainZip`; with several failures, the
// first entry's is told. Written bytes are started on their way to the
// disk as they go: the caller's flush has little left to wait for.
Resultat<void> ecrire_zip(int fichier, std::span<const EntreeZipFichier> entrees);

}  // namespace qb
