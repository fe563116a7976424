// Helpers of the worksheet tests: models and options written briefly, the
// entries of a stored archive, and golden files.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "aides_test.hpp"
#include "export/modele_impression.hpp"
#include "socle/fichiers.hpp"

namespace qb::test {

// Builds the inputs of worksheet tests and checks their outputs: models come from JSON text,
// options from defaulted arguments, and produced bytes are read back as text, as archive entries
// or against a golden file. A model that is refused records a test failure and yields a default
// PrintModel, so the test goes on.
inline PrintModel modele_json(const std::string& texte) {
  auto r = lire_enregistrement<PrintModel>(nlohmann::json::parse(texte));
  EXPECT_TRUE(r.ok()) << r.erreur();
  return r.ok() ? *r : PrintModel{};
}

inline PrintOptions options_fiche(std::string format, std::string answerKey = "none",
                                  bool header = false, std::string fontSize = "normal",
                                  bool dys = false, std::string parLigne = "auto") {
  PrintOptions o;
  o.format = std::move(format);
  o.answerKey = std::move(answerKey);
  o.header = header;
  o.fontSize = std::move(fontSize);
  o.dys = dys;
  o.optionsParLigne = std::move(parLigne);
  return o;
}

inline std::string texte_de(const Octets& o) {
  return std::string(o.begin(), o.end());
}

// The entries of a stored ZIP archive, read from its local records.
struct ArchiveLue {
  std::vector<std::string> noms;
  std::map<std::string, std::string> contenus;
  bool toutes_stockees = true;
  const std::string& operator[](const std::string& nom) const { return contenus.at(nom); }
};

inline ArchiveLue lire_archive(const Octets& z) {
  // Reads n bytes little-endian, from the last down: 50 4B 03 04 gives 0x04034B50. The at() calls
  // throw when a field lies past the end.
  auto mot = [&](std::size_t i, int n) {
    std::uint64_t v = 0;
    for (int k = n - 1; k >= 0; --k) v = v * 256 + z.at(i + k);
    return v;
  };
  ArchiveLue a;
  std::size_t i = 0;
  // A local record has 30 fixed bytes; the walk ends at the first other signature, such as the
  // central directory's.
  while (i + 30 <= z.size() && mot(i, 4) == 0x04034B50) {
    if (mot(i + 8, 2) != 0) a.toutes_stockees = false;
    const std::size_t taille = mot(i + 18, 4), nom = mot(i + 26, 2), extra = mot(i + 28, 2);
    std::string n(z.begin() + i + 30, z.begin() + i + 30 + nom);
    a.noms.push_back(n);
    const std::size_t debut = i + 30 + nom + extra;
    // Under a duplicate name, noms keeps both entries and contenus the last one.
    a.contenus[n] = std::string(z.begin() + debut, z.begin() + debut + taille);
    // With a 5-byte name, no extra field and 10 bytes of data, the next record starts at i + 45.
    i = debut + taille;
  }
  return a;
}

// Compares a text with tests/natif/attendus/NOM; QB_ECRIRE_ATTENDU=1 writes
// the file from the text instead.
inline void comparer_attendu(const std::string& nom, const std::string& texte) {
  const std::filesystem::path chemin =
      fichier_source("tests/natif/attendus") / nom;
  if (const char* e = std::getenv("QB_ECRIRE_ATTENDU"); e && std::string(e) == "1") {
    std::ofstream(chemin, std::ios::binary) << texte;
    return;
  }
  std::ifstream f(chemin, std::ios::binary);
  // A failed ASSERT leaves this function only; the calling test goes on.
  ASSERT_TRUE(f.good()) << chemin;
  const std::string attendu((std::istreambuf_iterator<char>(f)), {});
  EXPECT_EQ(texte, attendu) << nom;
}

}  // namespace qb::test
