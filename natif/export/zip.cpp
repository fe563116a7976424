#include "export/zip.hpp"

#include <fcntl.h>
#include <unistd.h>
#include <zlib.h>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <new>
#include <system_error>
#include <thread>
#include <vector>

namespace qb {

namespace {

// 1980-01-01 00:00:00 as DOS time and date words.
constexpr std::uint16_t HEURE_DOS = 0;
constexpr std::uint16_t DATE_DOS = 33;

constexpr std::uint64_t MAX_16 = 0xFFFF;
constexpr std::uint64_t MAX_32 = 0xFFFFFFFF;

// What is read of a file at a time when it is streamed into an archive (its
// checksum then reads it while it is still in the processor's cache).
constexpr std::size_t MORCEAU = std::size_t{256} << 10;

// How many threads at most copy the files of an archive written at once
// (the calling one included): past a few, the disk, not the processor, sets
// the pace.
constexpr std::size_t COPIEURS = 4;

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

Echec trop_d_entrees(std::uint64_t n) {
  return Echec{"archive impossible : " + std::to_string(n) +
               " fichiers, le format ZIP en admet au plus 65 535"};
}

Echec trop_grand_ensemble() {
  return Echec{"archive impossible : l'ensemble dépasse les 4 Gio que le format ZIP admet"};
}

// Why one entry cannot be held by the format's fields, if it cannot.
std::optional<Echec> refus_entree(std::string_view nom, std::uint64_t taille) {
  if (nom.size() > MAX_16)
    return Echec{"archive impossible : le nom « " + nom_court(nom) +
                 " » dépasse les 65 535 octets que le format ZIP admet"};
  if (taille > MAX_32)
    return Echec{"archive impossible : " + nom_court(nom) +
                 " pèse 4 Gio ou plus, le format ZIP n'en admet pas autant"};
  return std::nullopt;
}

// Writes all of `o` at `ou` in a file, whatever its current position.
Resultat<void> ecrire_a(int fichier, std::span<const unsigned char> o, std::uint64_t ou) {
  while (!o.empty()) {
    const ssize_t n = ::pwrite(fichier, o.data(), o.size(), static_cast<off_t>(ou));
    if (n < 0) {
      if (errno == EINTR) continue;
      return Echec{std::strerror(errno)};
    }
    o = o.subspan(static_cast<std::size_t>(n));
    ou += static_cast<std::uint64_t>(n);
  }
  return {};
}

// Starts bytes written into a file on their way to the disk (a hint: its
// failure is the final flush's to report), so that the flush that ends an
// atomic write has little left to wait for.
void vers_le_disque(int fichier, std::uint64_t debut, std::size_t taille) {
  ::sync_file_range(fichier, static_cast<off_t>(debut), static_cast<off_t>(taille),
                    SYNC_FILE_RANGE_WRITE);
}

// Reads exactly `taille` bytes of an open file, from its current position,
// chunk by chunk through `tampon`, handing each to `ecrire` with the number
// of bytes before it; answers their checksum. One byte more than announced
// is asked for at the end: a file that has grown is caught as one that has
// shrunk.
template <class Ecrire>
Resultat<std::uint32_t> lire_entree(std::string_view nom, int source, std::uint64_t taille,
                                    Octets& tampon, Ecrire&& ecrire) {
  const auto change = [&] {
    return Echec{std::string(nom) + " : le fichier a changé pendant la création de l'archive"};
  };
  tampon.resize(MORCEAU);
  std::uint32_t crc = 0;
  std::uint64_t reste = taille;
  while (true) {
    const std::size_t voulu = static_cast<std::size_t>(std::min<std::uint64_t>(reste + 1, MORCEAU));
    const ssize_t n = ::read(source, tampon.data(), voulu);
    if (n < 0) {
      if (errno == EINTR) continue;
      return Echec{std::string(nom) + " : " + std::strerror(errno)};
    }
    if (n == 0) break;
    if (static_cast<std::uint64_t>(n) > reste) return change();
    const std::span<const unsigned char> lu(tampon.data(), static_cast<std::size_t>(n));
    crc = crc32(crc, lu);
    if (auto r = ecrire(lu, taille - reste); !r) return Echec{r.erreur()};
    reste -= static_cast<std::uint64_t>(n);
  }
  if (reste != 0) return change();
  return crc;
}

// A local header (30 bytes and the name).
Octets en_tete_local(std::string_view nom, std::uint64_t taille, std::uint32_t crc) {
  Octets o;
  o.reserve(30 + nom.size());
  mot32(o, 0x04034B50);
  champs_communs(o, crc, taille, nom.size());
  octets(o, nom);
  return o;
}

// "Made by" version 2.0 on Unix (host 3): unzip then takes the names as
// written (UTF-8, as bit 11 says) rather than from an MS-DOS code page, and
// gives the files the modes of the external attributes, whose high word is
// a Unix mode: rw-r--r-- for a file, rwxr-xr-x for a name ending in "/"
// (with the MS-DOS directory bit).
constexpr std::uint16_t FAIT_PAR = (3 << 8) | 20;
constexpr std::uint32_t ATTRIBUTS_FICHIER = 0100644u << 16;
constexpr std::uint32_t ATTRIBUTS_DOSSIER = (040755u << 16) | 0x10;

// An entry's record in the central directory, whose local one is at `local`.
void entree_centrale(Octets& central, std::string_view nom, std::uint64_t taille, std::uint32_t crc,
                     std::uint64_t local) {
  mot32(central, 0x02014B50);
  mot16(central, FAIT_PAR);
  champs_communs(central, crc, taille, nom.size());
  mot16(central, 0);  // comment length
  mot16(central, 0);  // disk number start
  mot16(central, 0);  // internal attributes
  mot32(central, nom.ends_with('/') ? ATTRIBUTS_DOSSIER : ATTRIBUTS_FICHIER);
  mot32(central, local);
  octets(central, nom);
}

// The end record, after `entrees` entries whose central directory of
// `taille_central` bytes starts at `debut_central`.
Octets fin_archive(std::uint64_t entrees, std::uint64_t taille_central, std::uint64_t debut_central) {
  Octets fin;
  mot32(fin, 0x06054B50);
  mot16(fin, 0);
  mot16(fin, 0);
  mot16(fin, entrees);
  mot16(fin, entrees);
  mot32(fin, taille_central);
  mot32(fin, debut_central);
  mot16(fin, 0);
  return fin;
}

}  // namespace

std::uint32_t crc32(std::uint32_t precedent, std::span<const unsigned char> donnees) {
  return static_cast<std::uint32_t>(::crc32_z(precedent, donnees.data(), donnees.size()));
}

std::uint32_t crc32(std::span<const unsigned char> donnees) {
  return crc32(0, donnees);
}

Resultat<std::uint64_t> verifier_zip(std::span<const TailleZip> entrees) {
  if (entrees.size() > MAX_16) return trop_d_entrees(entrees.size());
  std::uint64_t locaux = 0, central = 0;
  for (const TailleZip& e : entrees) {
    if (auto refus = refus_entree(e.nom, e.taille)) return *refus;
    locaux += 30 + e.nom.size() + e.taille;
    central += 46 + e.nom.size();
  }
  if (locaux > MAX_32 || central > MAX_32) return trop_grand_ensemble();
  return locaux + central + 22;
}

// Where the records go (memory or a file), the running offsets and the
// central directory built as entries come.
struct EcrivainZip::Etat {
  Octets* memoire = nullptr;
  int fichier = -1;
  std::uint64_t position = 0;  // where the next local record starts
  std::uint64_t entrees = 0;
  Octets central;
  Octets tampon;  // a record's header, then the chunks of a streamed file
  bool termine = false;

  // Writes at the end; the system text when the file refuses.
  Resultat<void> ecrire(std::span<const unsigned char> o) {
    if (!memoire) return ecrire_tout(fichier, o);
    memoire->insert(memoire->end(), o.begin(), o.end());
    return {};
  }

  void vers_le_disque(std::uint64_t debut, std::size_t taille) const {
    if (!memoire) qb::vers_le_disque(fichier, debut, taille);
  }

  // Writes over bytes already written at `ou`.
  Resultat<void> reecrire(std::uint64_t ou, std::span<const unsigned char> o) {
    if (memoire) {
      std::copy(o.begin(), o.end(), memoire->begin() + static_cast<std::ptrdiff_t>(ou));
      return {};
    }
    return ecrire_a(fichier, o, ou);
  }

  // Where an entry's two records start: the local one in the archive, the
  // central one in `central`.
  struct Debuts {
    std::uint64_t local;
    std::size_t central;
  };

  // Checks the entry against the format's limits, writes its local header
  // and adds its central record.
  Resultat<Debuts> commencer(std::string_view nom, std::uint64_t taille, std::uint32_t crc) {
    if (termine) return Echec{"archive déjà terminée"};
    if (entrees + 1 > MAX_16) return trop_d_entrees(entrees + 1);
    if (auto refus = refus_entree(nom, taille)) return *refus;
    if (position + 30 + nom.size() + taille > MAX_32 || central.size() + 46 + nom.size() > MAX_32)
      return trop_grand_ensemble();
    if (auto r = ecrire(en_tete_local(nom, taille, crc)); !r) return Echec{r.erreur()};
    const Debuts d{position, central.size()};
    entree_centrale(central, nom, taille, crc, d.local);
    position += 30 + nom.size() + taille;
    ++entrees;
    return d;
  }

  // The checksum of an entry, known once its data is written, in both its
  // records (14 bytes into the local one, 16 into the central one).
  Resultat<void> completer(const Debuts& d, std::uint32_t crc) {
    Octets o;
    mot32(o, crc);
    std::copy(o.begin(), o.end(), central.begin() + static_cast<std::ptrdiff_t>(d.central + 16));
    return reecrire(d.local + 14, o);
  }
};

EcrivainZip::EcrivainZip(Octets& memoire) : e_(std::make_unique<Etat>()) {
  e_->memoire = &memoire;
}

EcrivainZip::EcrivainZip(int fichier) : e_(std::make_unique<Etat>()) {
  e_->fichier = fichier;
}

EcrivainZip::~EcrivainZip() = default;

Resultat<void> EcrivainZip::ajouter(std::string_view nom, std::span<const unsigned char> donnees) {
  auto debut = e_->commencer(nom, donnees.size(), crc32(donnees));
  if (!debut) return Echec{debut.erreur()};
  return e_->ecrire(donnees);
}

Resultat<void> EcrivainZip::ajouter(std::string_view nom, int source, std::uint64_t taille) {
  auto debut = e_->commencer(nom, taille, 0);
  if (!debut) return Echec{debut.erreur()};
  const std::uint64_t donnees = debut->local + 30 + nom.size();
  auto crc = lire_entree(nom, source, taille, e_->tampon,
                         [&](std::span<const unsigned char> lu, std::uint64_t avant) -> Resultat<void> {
                           if (auto r = e_->ecrire(lu); !r) return r;
                           e_->vers_le_disque(donnees + avant, lu.size());
                           return {};
                         });
  if (!crc) return Echec{crc.erreur()};
  return e_->completer(*debut, *crc);
}

Resultat<void> EcrivainZip::terminer() {
  if (e_->termine) return Echec{"archive déjà terminée"};
  e_->termine = true;
  if (auto r = e_->ecrire(e_->central); !r) return r;
  return e_->ecrire(fin_archive(e_->entrees, e_->central.size(), e_->position));
}

Resultat<void> ecrire_zip(int fichier, std::span<const EntreeZipFichier> entrees) {
  std::vector<TailleZip> tailles;
  tailles.reserve(entrees.size());
  for (const EntreeZipFichier& e : entrees)
    tailles.push_back({e.nom, e.source >= 0 ? e.taille : e.donnees.size()});
  if (auto v = verifier_zip(tailles); !v) return Echec{v.erreur()};

  // Where each local record starts, and where the central directory does.
  std::vector<std::uint64_t> debuts;
  debuts.reserve(entrees.size());
  std::uint64_t position = 0;
  for (const TailleZip& t : tailles) {
    debuts.push_back(position);
    position += 30 + t.nom.size() + t.taille;
  }
  std::vector<std::uint32_t> crcs(entrees.size(), 0);
  // each entry's failure, if any: the first entry's is told
  std::vector<std::optional<Echec>> echecs(entrees.size());
  std::atomic<bool> arret{false};

  // The files, taken in turn by each copier, each copied into its place
  // after its header's place (the header is written once its checksum is
  // known).
  std::vector<std::size_t> fichiers;
  for (std::size_t i = 0; i < entrees.size(); ++i)
    if (entrees[i].source >= 0) fichiers.push_back(i);
  std::atomic<std::size_t> suivant{0};
  const auto copier = [&] {
    Octets tampon;
    while (!arret.load()) {
      const std::size_t k = suivant.fetch_add(1);
      if (k >= fichiers.size()) return;
      const std::size_t i = fichiers[k];
      const EntreeZipFichier& e = entrees[i];
      const std::uint64_t donnees = debuts[i] + 30 + e.nom.size();
      Resultat<std::uint32_t> crc = Echec{""};
      try {
        crc = lire_entree(e.nom, e.source, e.taille, tampon,
                          [&](std::span<const unsigned char> lu, std::uint64_t avant) -> Resultat<void> {
                            if (auto r = ecrire_a(fichier, lu, donnees + avant); !r) return r;
                            vers_le_disque(fichier, donnees + avant, lu.size());
                            return {};
                          });
      } catch (const std::bad_alloc&) {
        // (on a thread of its own, nothing above would catch it)
        crc = Echec{std::string(e.nom) + " : " + std::strerror(ENOMEM)};
      }
      if (!crc) {
        echecs[i] = Echec{crc.erreur()};
        arret = true;
        return;
      }
      crcs[i] = *crc;
    }
  };
  {
    std::vector<std::jthread> copieurs;
    const std::size_t n = std::min(fichiers.size(), COPIEURS) - (fichiers.empty() ? 0 : 1);
    for (std::size_t k = 0; k < n; ++k) {
      try {
        copieurs.emplace_back(copier);
      } catch (const std::system_error&) {
        break;  // fewer copiers: this thread copies what the others leave
      }
    }
    // Meanwhile the bytes entries, each after its header; then this thread
    // copies files too.
    for (std::size_t i = 0; i < entrees.size() && !arret.load(); ++i) {
      const EntreeZipFichier& e = entrees[i];
      if (e.source >= 0) continue;
      crcs[i] = crc32(e.donnees);
      const Octets tete = en_tete_local(e.nom, e.donnees.size(), crcs[i]);
      auto r = ecrire_a(fichier, tete, debuts[i]);
      if (r) r = ecrire_a(fichier, e.donnees, debuts[i] + tete.size());
      if (!r) {
        echecs[i] = Echec{r.erreur()};
        arret = true;
        break;
      }
      const std::uint64_t total = tete.size() + e.donnees.size();
      vers_le_disque(fichier, debuts[i], total);
    }
    copier();
  }
  for (const auto& e : echecs)
    if (e) return *e;

  // The files' headers, with their checksums; the central directory and the
  // end record.
  for (std::size_t i : fichiers) {
    const EntreeZipFichier& e = entrees[i];
    if (auto r = ecrire_a(fichier, en_tete_local(e.nom, e.taille, crcs[i]), debuts[i]); !r) return r;
  }
  Octets central;
  for (std::size_t i = 0; i < entrees.size(); ++i)
    entree_centrale(central, tailles[i].nom, tailles[i].taille, crcs[i], debuts[i]);
  const Octets fin = fin_archive(entrees.size(), central.size(), position);
  central.insert(central.end(), fin.begin(), fin.end());
  return ecrire_a(fichier, central, position);
}

Resultat<Octets> fabriquer_zip(std::span<const EntreeZip> entrees) {
  std::vector<TailleZip> tailles;
  tailles.reserve(entrees.size());
  for (const EntreeZip& e : entrees) tailles.push_back({e.nom, e.donnees.size()});
  const auto taille = verifier_zip(tailles);
  if (!taille) return Echec{taille.erreur()};

  // One allocation of the whole archive: growing it step by step copies
  // large media several times over.
  Octets sortie;
  sortie.reserve(*taille);
  EcrivainZip z(sortie);
  for (const EntreeZip& e : entrees)
    if (auto r = z.ajouter(e.nom, e.donnees); !r) return Echec{r.erreur()};
  if (auto r = z.terminer(); !r) return Echec{r.erreur()};
  return sortie;
}

}  // namespace qb
