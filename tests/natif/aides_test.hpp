// What every native test file starts from: a fresh temporary folder per
// test, small files written and read, a "Cours" folder with an allow-list
// that starts empty, the forms in which data crosses the bridge (base64, a
// JSON string, bytes), the files of the source tree, and the names the test
// files use unqualified.
#pragma once

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <span>
#include <string>
#include <string_view>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "coquille/etat.hpp"
#include "socle/base64.hpp"
#include "socle/fichiers.hpp"

namespace qb::test {

class DossierTest {
 public:
  DossierTest() {
    std::string modele = (std::filesystem::temp_directory_path() / "qb-test-XXXXXX").string();
    char* r = mkdtemp(modele.data());
    EXPECT_NE(r, nullptr);
    racine_ = std::filesystem::path(modele);
  }
  ~DossierTest() {
    std::error_code ec;
    std::filesystem::permissions(racine_, std::filesystem::perms::owner_all, ec);
    std::filesystem::remove_all(racine_, ec);
  }
  const std::filesystem::path& racine() const { return racine_; }
  std::filesystem::path operator/(const std::string& nom) const { return racine_ / nom; }

 private:
  std::filesystem::path racine_;
};

inline void ecrire(const std::filesystem::path& p, const std::string& contenu) {
  std::filesystem::create_directories(p.parent_path());
  std::ofstream f(p, std::ios::binary | std::ios::trunc);
  f << contenu;
}

inline std::string lire(const std::filesystem::path& p) {
  std::ifstream f(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

// Whether a folder holds a temporary file of an atomic write (a name
// holding ".qb-tmp").
inline bool temporaire_restant(const std::filesystem::path& dossier) {
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(dossier, ec))
    if (e.path().filename().string().find(".qb-tmp") != std::string::npos) return true;
  return false;
}

// Runs `travail` in a child process whose files cannot grow past 100 bytes,
// so that a write fails half-way while the limit stays in the child. True
// when the child ended normally with the status `travail` answered as 0.
inline bool dans_un_fils_a_fichiers_limites(const std::function<int()>& travail) {
  pid_t pid = fork();
  if (pid < 0) {
    ADD_FAILURE() << "fork impossible";
    return false;
  }
  if (pid == 0) {
    signal(SIGXFSZ, SIG_IGN);
    struct rlimit lim {
      100, 100
    };
    setrlimit(RLIMIT_FSIZE, &lim);
    _exit(travail());
  }
  int statut = 0;
  waitpid(pid, &statut, 0);
  return WIFEXITED(statut) && WEXITSTATUS(statut) == 0;
}

// A test over a "Cours" folder inside a fresh temporary folder, with an
// allow-list that starts empty.
class TestCours : public ::testing::Test {
 protected:
  DossierTest d;
  Etat etat;
  std::filesystem::path cours;  // the real path, links resolved

  void SetUp() override { cours = std::filesystem::canonical(d.racine()) / "Cours"; }
  std::string s(const std::filesystem::path& p) { return p.string(); }
};

// A text's bytes, and the standard base64 of a text, as file contents cross
// the bridge.
inline Octets octets(std::string_view s) {
  return Octets(s.begin(), s.end());
}
inline std::string b64(std::string_view s) {
  return base64_encoder(std::span(reinterpret_cast<const unsigned char*>(s.data()), s.size()));
}

// The JSON text of a string: a command's answer that is a path or a text.
inline std::string texte_json(const std::string& s) {
  return nlohmann::json(s).dump();
}

// A file of the source tree, by its path from the tree's root.
inline std::filesystem::path fichier_source(std::string_view relatif) {
  return std::filesystem::path(QB_RACINE_SOURCES) / relatif;
}
inline nlohmann::json json_source(std::string_view relatif) {
  return nlohmann::json::parse(lire(fichier_source(relatif)));
}

}  // namespace qb::test

// The names every test file uses unqualified.
namespace fs = std::filesystem;
using json = nlohmann::json;
using namespace qb;
using namespace qb::test;
