// A racer for the tests of writers that must not be turned to another file:
// a thread that keeps changing what stands at one name (a link to a victim
// elsewhere, a regular file, a folder link, nothing), each change made
// whole by one rename, while the test calls the writer over and over. And
// the atomic writes' flush made a no-op meanwhile, so that thousands of
// calls take little time.
#pragma once

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "socle/fichiers.hpp"

namespace qb::test {

// Makes an entry at the given place (a temporary name beside the raced
// one); an empty maker stands for "nothing at the name".
using Fabrique = std::function<void(const std::filesystem::path&)>;

inline Fabrique lien_vers(std::filesystem::path cible) {
  return [cible = std::move(cible)](const std::filesystem::path& ou) {
    std::error_code ec;
    std::filesystem::create_symlink(cible, ou, ec);
  };
}
inline Fabrique lien_dossier_vers(std::filesystem::path cible) {
  return [cible = std::move(cible)](const std::filesystem::path& ou) {
    std::error_code ec;
    std::filesystem::create_directory_symlink(cible, ou, ec);
  };
}
inline Fabrique fichier_ordinaire(std::string contenu) {
  return [contenu = std::move(contenu)](const std::filesystem::path& ou) {
    std::ofstream(ou, std::ios::binary | std::ios::trunc) << contenu;
  };
}
inline Fabrique rien() {
  return {};
}

// Cycles the name through the given states until destroyed (or stopped):
// each state is made under a name of its own, then renamed over the raced
// name in one step; "nothing" removes the name.
class Course {
 public:
  Course(std::filesystem::path nom, std::vector<Fabrique> etats)
      : nom_(std::move(nom)), etats_(std::move(etats)), fil_([this] { courir(); }) {}
  ~Course() { arreter(); }
  Course(const Course&) = delete;
  Course& operator=(const Course&) = delete;

  void arreter() {
    fini_ = true;
    if (fil_.joinable()) fil_.join();
  }
  // How many changes were made: a test checks the racer did run.
  long tours() const { return tours_; }

 private:
  void courir() {
    const std::filesystem::path neuf = nom_.string() + ".course";
    std::error_code ec;
    for (std::size_t i = 0; !fini_; ++i, ++tours_) {
      const Fabrique& etat = etats_[i % etats_.size()];
      if (!etat) {
        std::filesystem::remove(nom_, ec);
        continue;
      }
      std::filesystem::remove(neuf, ec);
      etat(neuf);
      std::filesystem::rename(neuf, nom_, ec);
    }
    std::filesystem::remove(neuf, ec);
  }

  std::filesystem::path nom_;
  std::vector<Fabrique> etats_;
  std::atomic<bool> fini_{false};
  std::atomic<long> tours_{0};
  std::thread fil_;
};

// The flush of atomic writes made a no-op while it lives.
class SansSynchronisation {
 public:
  SansSynchronisation() { synchroniser_descripteur = [](int) { return 0; }; }
  ~SansSynchronisation() { synchroniser_descripteur = ::fsync; }
  SansSynchronisation(const SansSynchronisation&) = delete;
  SansSynchronisation& operator=(const SansSynchronisation&) = delete;
};

}  // namespace qb::test
