// A test over a "Cours" folder inside a fresh temporary folder, with an
// allow-list that starts empty.
#pragma once

#include <filesystem>
#include <string>

#include "coquille/etat.hpp"
#include "dossier_test.hpp"

namespace qb::test {

class TestCours : public ::testing::Test {
 protected:
  DossierTest d;
  Etat etat;
  std::filesystem::path cours;  // the real path, links resolved

  void SetUp() override { cours = std::filesystem::canonical(d.racine()) / "Cours"; }
  std::string s(const std::filesystem::path& p) { return p.string(); }
};

}  // namespace qb::test
