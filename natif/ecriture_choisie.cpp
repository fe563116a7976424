#include "ecriture_choisie.hpp"

#include <cerrno>
#include <cstring>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "fichiers.hpp"

namespace qb {

namespace {

// The system's refusal text when an existing regular file may not be written:
// no write bit at all (which also binds the administrator), or no write
// access for this user.
std::optional<std::string> refus_lecture_seule(std::string_view chemin) {
  const std::string c(chemin);
  struct stat st;
  if (::stat(c.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  if ((st.st_mode & 0222) == 0) return std::string(std::strerror(EACCES));
  if (::access(c.c_str(), W_OK) != 0) return std::string(std::strerror(errno));
  return std::nullopt;
}

}  // namespace

Resultat<void> ecrire_fichier_choisi(std::string_view chemin, std::span<const unsigned char> octets) {
  if (!est_adresse_contenu(chemin)) {
    if (auto refus = refus_lecture_seule(chemin)) return Resultat<void>::echec(*refus);
  }
  return ecrire_fichier_contenu(chemin, octets);
}

}  // namespace qb
