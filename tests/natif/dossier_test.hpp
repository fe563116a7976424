// A fresh temporary folder per test, removed afterwards, with helpers to
// write and read small files.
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
#include <string>

#include <gtest/gtest.h>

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

}  // namespace qb::test
