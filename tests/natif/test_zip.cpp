// The stored ZIP writer: byte vectors worked out by hand from the format, the
// checksum's standard check value, the refusal of what the format's fields
// cannot hold (sizes faked: the writer checks them before reading), and the
// archive streamed into a file or written at once with its files copied side
// by side, byte for byte the one built in memory.
#include <fcntl.h>
#include <unistd.h>
#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "aides_test.hpp"
#include "export/zip.hpp"

namespace qb {
namespace {

std::span<const unsigned char> octets(std::string_view s) {
  return {reinterpret_cast<const unsigned char*>(s.data()), s.size()};
}

Octets hex(std::string_view texte) {
  Octets o;
  std::string chiffres;
  for (char c : texte)
    if (std::isxdigit(static_cast<unsigned char>(c))) chiffres += c;
  for (std::size_t i = 0; i + 1 < chiffres.size(); i += 2)
    o.push_back(std::stoi(chiffres.substr(i, 2), nullptr, 16));
  return o;
}

TEST(Zip, ArchivesEcritesOctetParOctet) {
  struct Cas {
    const char* nom;
    std::vector<EntreeZip> entrees;
    const char* attendu;
  };
  const std::vector<Cas> cas = {
      {"vide", {}, "504B0506 0000 0000 0000 0000 00000000 00000000 0000"},
      {"a.txt",
       {{"a.txt", octets("abc")}},
       // local record at 0 (38 bytes)
       "504B0304 1400 0008 0000 0000 2100 C2412435 03000000 03000000 0500 0000 612E747874 616263"
       // central directory at 38 (51 bytes)
       // (made by 2.0 on Unix, a file's mode rw-r--r-- in the external attributes)
       "504B0102 1403 1400 0008 0000 0000 2100 C2412435 03000000 03000000 0500 0000 0000 0000 0000 "
       "0000A481"
       " 00000000 612E747874"
       // end record at 89
       "504B0506 0000 0000 0100 0100 33000000 26000000 0000"},
      {"nom UTF-8 et données vides",
       {{"é", {}}},
       "504B0304 1400 0008 0000 0000 2100 00000000 00000000 00000000 0200 0000 C3A9"
       "504B0102 1403 1400 0008 0000 0000 2100 00000000 00000000 00000000 0200 0000 0000 0000 0000 "
       "0000A481"
       " 00000000 C3A9"
       "504B0506 0000 0000 0100 0100 30000000 20000000 0000"},
      {"nom de dossier",
       {{"d/", {}}},
       "504B0304 1400 0008 0000 0000 2100 00000000 00000000 00000000 0200 0000 642F"
       // (a folder's mode rwxr-xr-x, and the MS-DOS directory bit)
       "504B0102 1403 1400 0008 0000 0000 2100 00000000 00000000 00000000 0200 0000 0000 0000 0000 "
       "1000ED41"
       " 00000000 642F"
       "504B0506 0000 0000 0100 0100 30000000 20000000 0000"},
  };
  for (const auto& c : cas) {
    auto z = fabriquer_zip(c.entrees);
    ASSERT_TRUE(z.ok()) << c.nom;
    EXPECT_EQ(*z, hex(c.attendu)) << c.nom;
  }
  EXPECT_EQ(fabriquer_zip(std::vector<EntreeZip>{{"a.txt", octets("abc")}})->size(), 111u);
}

TEST(Zip, DeuxEntreesDeMemeNomGardeesDansLOrdre) {
  const std::vector<EntreeZip> e = {{"x", octets("1")}, {"x", octets("22")}};
  auto z = fabriquer_zip(e);
  ASSERT_TRUE(z.ok());
  // Second local record at 30 + 1 + 1 = 32, central directory at 32 + 30 + 1 + 2 = 65.
  EXPECT_EQ(std::string(z->begin() + 32, z->begin() + 36), "PK\x03\x04");
  EXPECT_EQ(std::string(z->begin() + 65, z->begin() + 69), "PK\x01\x02");
  EXPECT_EQ((*z)[65 + 42], 0);        // first entry's local header at 0
  EXPECT_EQ((*z)[65 + 47 + 42], 32);  // second's at 32
}

TEST(Zip, Crc32DuFormat) {
  EXPECT_EQ(crc32(octets("123456789")), 0xCBF43926u);
  EXPECT_EQ(crc32(octets("abc")), 0x352441C2u);
  EXPECT_EQ(crc32({}), 0u);
  // in pieces, each going on from the one before
  EXPECT_EQ(crc32(crc32(octets("1234")), octets("56789")), 0xCBF43926u);
}

TEST(Zip, RefuseCeQueLeFormatNePeutTenir) {
  static const unsigned char un_octet[1] = {0};
  const std::string nom_long(65536, 'n');
  const std::string nom_limite(65535, 'n');
  // Spans longer than their buffer: the writer must refuse before reading.
  const std::span<const unsigned char> quatre_gio(un_octet, std::size_t{1} << 32);
  const std::span<const unsigned char> trois_gio(un_octet, std::size_t{3} << 30);
  struct Cas {
    const char* nom;
    std::vector<EntreeZip> entrees;
    std::string erreur;  // empty: accepted
  };
  const std::vector<Cas> cas = {
      {"65 536 entrées", std::vector<EntreeZip>(65536, EntreeZip{"a", {}}),
       "archive impossible : 65536 fichiers, le format ZIP en admet au plus 65 535"},
      {"65 535 entrées", std::vector<EntreeZip>(65535, EntreeZip{"a", {}}), ""},
      {"nom de 65 536 octets",
       {{nom_long, {}}},
       "archive impossible : le nom « " + std::string(60, 'n') +
           "… » dépasse les 65 535 octets que le format ZIP admet"},
      {"nom de 65 535 octets", {{nom_limite, {}}}, ""},
      {"données de 4 Gio",
       {{"gros.bin", quatre_gio}},
       "archive impossible : gros.bin pèse 4 Gio ou plus, le format ZIP n'en admet pas autant"},
      {"deux fois 3 Gio",
       {{"a", trois_gio}, {"b", trois_gio}},
       "archive impossible : l'ensemble dépasse les 4 Gio que le format ZIP admet"},
  };
  for (const auto& c : cas) {
    auto z = fabriquer_zip(c.entrees);
    if (c.erreur.empty()) {
      ASSERT_TRUE(z.ok()) << c.nom << " : " << z.erreur();
    } else {
      ASSERT_FALSE(z.ok()) << c.nom;
      EXPECT_EQ(z.erreur(), c.erreur) << c.nom;
    }
  }
}

// A file open for reading, or a new file open for writing.
class Fichier {
 public:
  explicit Fichier(const std::filesystem::path& p, bool nouveau = false)
      : fd_(nouveau ? ::open(p.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600)
                    : ::open(p.c_str(), O_RDONLY | O_CLOEXEC)) {
    EXPECT_GE(fd_, 0) << p;
  }
  ~Fichier() { ::close(fd_); }
  int fd() const { return fd_; }

 private:
  int fd_;
};

TEST(Zip, EcritDansUnFichierLesOctetsDeLArchiveEnMemoire) {
  test::DossierTest d;
  // More than one read of a streamed file, and a size that is no multiple of it.
  std::string gros((std::size_t{1} << 20) * 2 + 7, '\0');
  std::mt19937 alea(7);
  for (char& c : gros) c = static_cast<char>(alea());
  struct Cas {
    const char* nom;
    std::vector<std::pair<std::string, std::string>> entrees;
  };
  std::vector<Cas> cas = {
      {"vide", {}},
      {"a.txt", {{"a.txt", "abc"}}},
      {"noms UTF-8, données vides, doublons",
       {{"é/ç.txt", ""}, {"x", "1"}, {"x", "22"}, {"sons/ü.mp3", "son"}}},
      {"gros fichier entre deux petits", {{"imsmanifest.xml", "<m/>"}, {"sons/gros.bin", gros}, {"z", "z"}}},
  };
  // Texts and files of all sizes taken in turn: several copiers at once,
  // each file's place after texts and files of other sizes.
  Cas melange{"fichiers et textes en alternance", {{"imsmanifest.xml", "<manifest/>"}}};
  for (std::size_t i = 0; i < 12; ++i) {
    melange.entrees.push_back({"p" + std::to_string(i) + ".htm", std::string(i * 1000 + 3, 'a' + i)});
    melange.entrees.push_back({"sons/s" + std::to_string(i) + ".mp3",
                               gros.substr(i * 5, (std::size_t{1} << 18) * (i % 5) + i * 7919)});
  }
  cas.push_back(melange);
  // every entry from memory, every entry streamed from a file, then the
  // archive written at once: every entry from a file, then every other one
  enum class Mode { memoire, fichiers, a_la_fois, a_la_fois_mele };
  for (const Cas& c : cas) {
    std::vector<EntreeZip> entrees;
    for (const auto& [nom, donnees] : c.entrees) entrees.push_back({nom, octets(donnees)});
    const auto attendu = fabriquer_zip(entrees);
    ASSERT_TRUE(attendu.ok()) << c.nom;
    for (const Mode mode : {Mode::memoire, Mode::fichiers, Mode::a_la_fois, Mode::a_la_fois_mele}) {
      const std::string etiquette = std::string(c.nom) + " (mode " + std::to_string(static_cast<int>(mode)) + ")";
      const auto depuis_fichier = [&](std::size_t i) {
        return mode == Mode::fichiers || mode == Mode::a_la_fois || (mode == Mode::a_la_fois_mele && i % 2 == 1);
      };
      std::vector<std::unique_ptr<Fichier>> sources;
      for (std::size_t i = 0; i < entrees.size(); ++i) {
        if (!depuis_fichier(i)) {
          sources.emplace_back();
          continue;
        }
        const auto source = d / ("source" + std::to_string(i));
        test::ecrire(source, c.entrees[i].second);
        sources.push_back(std::make_unique<Fichier>(source));
      }
      Fichier archive(d / "a.zip", true);
      if (mode == Mode::a_la_fois || mode == Mode::a_la_fois_mele) {
        std::vector<EntreeZipFichier> liste;
        for (std::size_t i = 0; i < entrees.size(); ++i) {
          if (sources[i])
            liste.push_back({.nom = entrees[i].nom, .source = sources[i]->fd(), .taille = entrees[i].donnees.size()});
          else
            liste.push_back({.nom = entrees[i].nom, .donnees = entrees[i].donnees});
        }
        ASSERT_TRUE(ecrire_zip(archive.fd(), liste).ok()) << etiquette;
      } else {
        EcrivainZip z(archive.fd());
        for (std::size_t i = 0; i < entrees.size(); ++i) {
          auto r = sources[i] ? z.ajouter(entrees[i].nom, sources[i]->fd(), entrees[i].donnees.size())
                              : z.ajouter(entrees[i].nom, entrees[i].donnees);
          ASSERT_TRUE(r.ok()) << etiquette;
        }
        ASSERT_TRUE(z.terminer().ok()) << etiquette;
      }
      const std::string ecrit = test::lire(d / "a.zip");
      EXPECT_TRUE(ecrit == std::string(attendu->begin(), attendu->end())) << etiquette;
    }
  }
}

TEST(Zip, FichierQuiNeDonnePasCeQuiEtaitAnnonce) {
  test::DossierTest d;
  test::ecrire(d / "son.mp3", "0123456789");
  const std::string change = "sons/son.mp3 : le fichier a changé pendant la création de l'archive";
  struct Cas {
    const char* nom;
    std::uint64_t annonce;
    std::string erreur;
  };
  const std::vector<Cas> cas = {
      {"raccourci", 11, change},
      {"allongé", 9, change},
      {"vidé", 0, change},
      {"4 Gio annoncés, refusés avant de lire", std::uint64_t{1} << 32,
       "archive impossible : sons/son.mp3 pèse 4 Gio ou plus, le format ZIP n'en admet pas "
       "autant"},
  };
  for (const Cas& c : cas) {
    Fichier archive(d / "a.zip", true);
    Fichier f(d / "son.mp3");
    EcrivainZip z(archive.fd());
    auto r = z.ajouter("sons/son.mp3", f.fd(), c.annonce);
    EXPECT_EQ(r.erreur(), c.erreur) << c.nom;
  }
  // a folder cannot be read: its system text
  Fichier archive(d / "a.zip", true);
  EcrivainZip z(archive.fd());
  const int dossier = ::open(d.racine().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  EXPECT_EQ(z.ajouter("d", dossier, 1).erreur(), "d : Is a directory");
  ::close(dossier);
  // nothing more once the archive is finished
  Octets memoire;
  EcrivainZip fini(memoire);
  ASSERT_TRUE(fini.terminer().ok());
  EXPECT_EQ(fini.ajouter("a", octets("a")).erreur(), "archive déjà terminée");
  EXPECT_EQ(memoire, *fabriquer_zip({}));
}

TEST(Zip, EcritALaFoisEtDitLePremierEchec) {
  test::DossierTest d;
  const std::string change = " : le fichier a changé pendant la création de l'archive";
  for (int k = 0; k < 4; ++k) test::ecrire(d / ("s" + std::to_string(k)), std::string(300000 + k, 's'));
  test::ecrire(d / "court", "0123456789");
  struct Cas {
    const char* nom;
    std::vector<std::pair<std::string, std::uint64_t>> fichiers;  // source, size announced
    std::string erreur;
    bool vide;  // refused before anything is written
  };
  const std::vector<Cas> cas = {
      {"un fichier raccourci parmi d'autres", {{"s0", 300000}, {"court", 11}, {"s1", 300001}}, "court" + change, false},
      {"deux échecs : celui du premier",
       {{"s0", 300000}, {"s1", 300000}, {"s2", 300002}, {"court", 9}},
       "s1" + change, false},
      {"4 Gio annoncés, refusés avant d'écrire",
       {{"s0", 300000}, {"court", std::uint64_t{1} << 32}},
       "archive impossible : court pèse 4 Gio ou plus, le format ZIP n'en admet pas autant", true},
  };
  for (const Cas& c : cas) {
    // the copiers race: the same answer every time
    for (int tour = 0; tour < 8; ++tour) {
      std::vector<std::unique_ptr<Fichier>> ouverts;
      std::vector<EntreeZipFichier> liste{{.nom = "imsmanifest.xml", .donnees = octets("<m/>")}};
      for (const auto& [source, taille] : c.fichiers) {
        ouverts.push_back(std::make_unique<Fichier>(d / source));
        liste.push_back({.nom = source, .source = ouverts.back()->fd(), .taille = taille});
      }
      Fichier archive(d / "a.zip", true);
      EXPECT_EQ(ecrire_zip(archive.fd(), liste).erreur(), c.erreur) << c.nom;
      if (c.vide) EXPECT_EQ(test::lire(d / "a.zip"), "") << c.nom;
    }
  }
  // a folder cannot be read: its system text
  Fichier archive(d / "a.zip", true);
  const int dossier = ::open(d.racine().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  const std::vector<EntreeZipFichier> liste{{.nom = "d", .source = dossier, .taille = 1}};
  EXPECT_EQ(ecrire_zip(archive.fd(), liste).erreur(), "d : Is a directory");
  ::close(dossier);
}

}  // namespace
}  // namespace qb
