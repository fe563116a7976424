// The stored ZIP writer: an ordered list of named byte strings becomes the
// bytes of a whole archive, held in memory. Entries are stored (never
// compressed), in the given order, under their names as UTF-8 (bit 11 set),
// all dated 1980-01-01 00:00:00, with no extra field, comment, data
// descriptor or ZIP64 record. The page engine's writer (moteur/zip.mjs)
// gives the same bytes for the same entries.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "socle/fichiers.hpp"
#include "socle/resultat.hpp"

namespace qb {

// One entry, borrowed from the caller.
struct EntreeZip {
  std::string_view nom;
  std::span<const unsigned char> donnees;
};

// The ZIP format's CRC-32 (reflected polynomial 0xEDB88320, initial value and
// final complement 0xFFFFFFFF); 0 for no data.
std::uint32_t crc32(std::span<const unsigned char> donnees);

// The archive, or a French text when the entries do not fit the format's
// 16- and 32-bit fields (more than 65,535 entries, a name longer than 65,535
// bytes, an entry, the local records or the central directory of 4 GiB or
// more). The sizes are checked before any data is read.
Resultat<Octets> fabriquer_zip(std::span<const EntreeZip> entrees);

}  // namespace qb
