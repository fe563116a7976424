#include "export/zip.hpp"

#include <array>

namespace qb {

namespace {

constexpr std::array<std::uint32_t, 256> TABLE_CRC = [] {
  std::array<std::uint32_t, 256> t{};
  for (std::uint32_t n = 0; n < 256; ++n) {
    std::uint32_t c = n;
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    t[n] = c;
  }
  return t;
}();

// 1980-01-01 00:00:00 as DOS time and date words.
constexpr std::uint16_t HEURE_DOS = 0;
constexpr std::uint16_t DATE_DOS = 33;

constexpr std::uint64_t MAX_16 = 0xFFFF;
constexpr std::uint64_t MAX_32 = 0xFFFFFFFF;

void mot16(Octets& o, std::uint64_t v) {
  o.push_back(static_cast<unsigned char>(v & 0xFF));
  o.push_back(static_cast<unsigned char>((v >> 8) & 0xFF));
}

void mot32(Octets& o, std::uint64_t v) {
  mot16(o, v & 0xFFFF);
  mot16(o, (v >> 16) & 0xFFFF);
}

void octets(Octets& o, std::string_view s) {
  o.insert(o.end(), s.begin(), s.end());
}

// What a message shows of a name: its first 60 bytes at most.
std::string nom_court(std::string_view nom) {
  if (nom.size() <= 60) return std::string(nom);
  std::size_t n = 60;
  while (n > 0 && (static_cast<unsigned char>(nom[n]) & 0xC0) == 0x80) --n;  // whole characters
  return std::string(nom.substr(0, n)) + "…";
}

// The fields shared by a local header (from offset 4) and a central entry
// (from offset 6): version needed, flags, method, time, date, CRC, sizes,
// name length, extra length.
void champs_communs(Octets& o, std::uint32_t crc, std::uint64_t taille,
                    std::uint64_t longueur_nom) {
  mot16(o, 20);
  mot16(o, 0x0800);
  mot16(o, 0);
  mot16(o, HEURE_DOS);
  mot16(o, DATE_DOS);
  mot32(o, crc);
  mot32(o, taille);
  mot32(o, taille);
  mot16(o, longueur_nom);
  mot16(o, 0);
}

// The archive's size, or why the format cannot hold the entries.
Resultat<std::uint64_t> verifier_tailles(std::span<const EntreeZip> entrees) {
  if (entrees.size() > MAX_16)
    return Echec{"archive impossible : " + std::to_string(entrees.size()) +
                 " fichiers, le format ZIP en admet au plus 65 535"};
  std::uint64_t locaux = 0, central = 0;
  for (const EntreeZip& e : entrees) {
    if (e.nom.size() > MAX_16)
      return Echec{"archive impossible : le nom « " + nom_court(e.nom) +
                   " » dépasse les 65 535 octets que le format ZIP admet"};
    if (e.donnees.size() > MAX_32)
      return Echec{"archive impossible : " + nom_court(e.nom) +
                   " pèse 4 Gio ou plus, le format ZIP n'en admet pas autant"};
    locaux += 30 + e.nom.size() + e.donnees.size();
    central += 46 + e.nom.size();
  }
  if (locaux > MAX_32 || central > MAX_32)
    return Echec{"archive impossible : l'ensemble dépasse les 4 Gio que le format ZIP admet"};
  return locaux + central + 22;
}

}  // namespace

std::uint32_t crc32(std::span<const unsigned char> donnees) {
  std::uint32_t c = 0xFFFFFFFFu;
  for (unsigned char b : donnees) c = TABLE_CRC[(c ^ b) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

Resultat<Octets> fabriquer_zip(std::span<const EntreeZip> entrees) {
  const auto taille = verifier_tailles(entrees);
  if (!taille) return Echec{taille.erreur()};

  // One allocation of the whole archive: growing it step by step copies
  // large media several times over.
  Octets sortie, central;
  sortie.reserve(*taille);
  std::uint64_t decalage = 0;
  for (const EntreeZip& e : entrees) {
    const std::uint32_t crc = crc32(e.donnees);
    mot32(sortie, 0x04034B50);
    champs_communs(sortie, crc, e.donnees.size(), e.nom.size());
    octets(sortie, e.nom);
    sortie.insert(sortie.end(), e.donnees.begin(), e.donnees.end());

    mot32(central, 0x02014B50);
    mot16(central, 20);  // made by: version 2.0, high byte 0
    champs_communs(central, crc, e.donnees.size(), e.nom.size());
    mot16(central, 0);  // comment length
    mot16(central, 0);  // disk number start
    mot16(central, 0);  // internal attributes
    mot32(central, 0);  // external attributes
    mot32(central, decalage);
    octets(central, e.nom);

    decalage += 30 + e.nom.size() + e.donnees.size();
  }
  const std::uint64_t taille_central = central.size();
  sortie.insert(sortie.end(), central.begin(), central.end());
  mot32(sortie, 0x06054B50);
  mot16(sortie, 0);
  mot16(sortie, 0);
  mot16(sortie, entrees.size());
  mot16(sortie, entrees.size());
  mot32(sortie, taille_central);
  mot32(sortie, decalage);
  mot16(sortie, 0);
  return sortie;
}

}  // namespace qb
