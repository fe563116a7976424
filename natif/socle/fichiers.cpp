#include "socle/fichiers.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <mutex>

#include "socle/chemins.hpp"
#include "socle/texte_utf8.hpp"

namespace fs = std::filesystem;

namespace qb {

namespace {

std::string texte_systeme(int err) {
  return std::strerror(err);
}

// The locks of the files being written, by the hash of the normalised path.
std::mutex& verrou_de(const std::filesystem::path& cle) {
  static std::array<std::mutex, 64> verrous;
  return verrous[std::hash<std::string>{}(cle.native()) % verrous.size()];
}

// Writes every byte, resuming interrupted and partial writes.
bool ecrire_tout(int fd, std::span<const unsigned char> octets) {
  std::size_t fait = 0;
  while (fait < octets.size()) {
    ssize_t n = ::write(fd, octets.data() + fait, octets.size() - fait);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    fait += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

bool est_adresse_contenu(std::string_view chemin) {
  return chemin.substr(0, 10) == "content://";
}

std::string nom_affiche(std::string_view chemin) {
  // The last component that is a name: trailing separators and "."
  // components are skipped.
  std::string_view dernier;
  std::size_t i = 0;
  while (i <= chemin.size()) {
    std::size_t j = chemin.find('/', i);
    if (j == std::string_view::npos) j = chemin.size();
    std::string_view morceau = chemin.substr(i, j - i);
    if (!morceau.empty() && morceau != ".") dernier = morceau;
    i = j + 1;
  }
  if (dernier.empty() || dernier == "..") return "fichier";
  return utf8::assainir(dernier);
}

Resultat<Octets> lire_fichier(std::string_view chemin) {
  if (est_adresse_contenu(chemin))
    return Echec{nom_affiche(chemin) + " : " + std::string(TEXTE_ADRESSE_CONTENU)};
  std::string c(chemin);
  // Opened without waiting, so that a named pipe or a device cannot hold
  // the caller: only files and folders are read (a folder fails below with
  // the system's text).
  int fd = ::open(c.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return Echec{nom_affiche(chemin) + " : " + texte_systeme(errno)};
  struct stat st;
  if (fstat(fd, &st) != 0 || !(S_ISREG(st.st_mode) || S_ISDIR(st.st_mode))) {
    ::close(fd);
    return Echec{nom_affiche(chemin) + " : " + std::string(TEXTE_PAS_UN_FICHIER)};
  }
  Octets octets;
  if (st.st_size > 0) octets.reserve(static_cast<std::size_t>(st.st_size));
  unsigned char tampon[65536];
  for (;;) {
    ssize_t n = ::read(fd, tampon, sizeof tampon);
    if (n < 0) {
      if (errno == EINTR) continue;
      int e = errno;
      ::close(fd);
      return Echec{nom_affiche(chemin) + " : " + texte_systeme(e)};
    }
    if (n == 0) break;
    octets.insert(octets.end(), tampon, tampon + n);
  }
  ::close(fd);
  return octets;
}

int (*synchroniser_descripteur)(int fd) = ::fsync;

VerrouEcriture::VerrouEcriture(std::string_view chemin)
    : verrou_(verrou_de(normaliser_chemin(chemin))) {}

namespace {

// Flushes a folder's entries (a rename in it) to stable storage.
int synchroniser_dossier(const std::string& fichier) {
  std::string dossier = fs::path(fichier).parent_path().native();
  if (dossier.empty()) dossier = ".";
  const int fd = ::open(dossier.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return errno;
  const int r = synchroniser_descripteur(fd) == 0 ? 0 : errno;
  ::close(fd);
  return r;
}

// Replaces `cible` with a temporary file that `remplir` fills; the write
// lock is held by the caller.
Resultat<void> remplacer(std::string_view chemin, const std::function<int(int fd)>& remplir) {
  const std::string cible(chemin);
  const std::string temporaire = cible + ".qb-tmp";

  // The old file's permission bits carry over to the new one. A file the
  // user may not write (no write bit at all, which also binds the
  // administrator, or no write access for this user) is never replaced:
  // the rename below would go through whatever its permission bits say.
  struct stat ancien;
  bool garder_mode = ::stat(cible.c_str(), &ancien) == 0 && S_ISREG(ancien.st_mode);
  if (garder_mode) {
    if ((ancien.st_mode & 0222) == 0) return Echec{texte_systeme(EACCES)};
    if (::access(cible.c_str(), W_OK) != 0) return Echec{texte_systeme(errno)};
  }

  // A leftover temporary file (or a link planted in its place) is removed,
  // then the temporary file is created afresh, never through a link.
  if (::unlink(temporaire.c_str()) != 0 && errno != ENOENT) return Echec{texte_systeme(errno)};
  int fd = ::open(temporaire.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd < 0) return Echec{texte_systeme(errno)};
  int erreur = 0;
  if (garder_mode && ::fchmod(fd, ancien.st_mode & 0777) != 0) erreur = errno;
  if (erreur == 0) erreur = remplir(fd);
  // The bytes reach the disk before the name points at them.
  if (erreur == 0 && synchroniser_descripteur(fd) != 0) erreur = errno;
  if (::close(fd) != 0 && erreur == 0) erreur = errno;
  if (erreur != 0) {
    ::unlink(temporaire.c_str());
    return Echec{texte_systeme(erreur)};
  }
  if (::rename(temporaire.c_str(), cible.c_str()) != 0) {
    erreur = errno;
    ::unlink(temporaire.c_str());
    return Echec{texte_systeme(erreur)};
  }
  // And the rename itself reaches the disk.
  if (int e = synchroniser_dossier(cible); e != 0) return Echec{texte_systeme(e)};
  return {};
}

}  // namespace

Resultat<void> ecrire_atomique(const VerrouEcriture&, std::string_view chemin,
                               std::span<const unsigned char> octets) {
  return remplacer(chemin, [&](int fd) { return ecrire_tout(fd, octets) ? 0 : errno; });
}

Resultat<void> ecrire_atomique(std::string_view chemin, std::span<const unsigned char> octets) {
  VerrouEcriture verrou(chemin);
  return ecrire_atomique(verrou, chemin, octets);
}

Resultat<void> copier_atomique(const VerrouEcriture&, const fs::path& source,
                               std::string_view cible) {
  // Non-blocking, so that a FIFO in place of the source cannot hold the copy.
  const int entree = ::open(source.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (entree < 0) return Echec{texte_systeme(errno)};
  struct stat st;
  if (::fstat(entree, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(entree);
    return Echec{std::string(TEXTE_PAS_UN_FICHIER)};
  }
  auto r = remplacer(cible, [&](int fd) {
    unsigned char tampon[65536];
    for (;;) {
      ssize_t n = ::read(entree, tampon, sizeof tampon);
      if (n < 0) {
        if (errno == EINTR) continue;
        return errno;
      }
      if (n == 0) return 0;
      if (!ecrire_tout(fd, std::span(tampon, static_cast<std::size_t>(n)))) return errno;
    }
  });
  ::close(entree);
  return r;
}

Resultat<void> ecrire_fichier_contenu(std::string_view chemin,
                                      std::span<const unsigned char> octets) {
  if (est_adresse_contenu(chemin)) return Echec{std::string(TEXTE_ADRESSE_CONTENU)};
  return ecrire_atomique(chemin, octets);
}

}  // namespace qb
