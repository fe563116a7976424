#include "socle/fichiers.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <climits>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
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

namespace {

// Closes a descriptor, leaving errno as the failure before it set it.
void fermer(int fd) {
  if (fd < 0) return;
  const int e = errno;
  ::close(fd);
  errno = e;
}

}  // namespace

Descripteur& Descripteur::operator=(Descripteur&& autre) noexcept {
  if (this != &autre) {
    fermer(fd_);
    fd_ = autre.fd_;
    autre.fd_ = -1;
  }
  return *this;
}

Descripteur::~Descripteur() {
  fermer(fd_);
}

Descripteur ouvrir_dossier_sans_lien(const fs::path& dossier, bool pour_ecrire) {
  if (!sans_nul(dossier.native())) {
    errno = EINVAL;
    return Descripteur{};
  }
  // Only a descriptor that reaches the folder, for each step: no right to
  // list the folders on the way is needed.
  Descripteur courant(::open(dossier.is_absolute() ? "/" : ".", O_PATH | O_DIRECTORY | O_CLOEXEC));
  for (const auto& composant : dossier.relative_path()) {
    if (!courant) return courant;
    if (composant.empty() || composant == ".") continue;
    courant = Descripteur(
        ::openat(courant.fd(), composant.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  }
  if (!courant || !pour_ecrire) return courant;
  return Descripteur(::openat(courant.fd(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
}

Resultat<void> creer_dossiers_sans_lien(const fs::path& dossier) {
  if (!dossier.is_absolute() || !sans_nul(dossier.native())) return Echec{texte_systeme(EINVAL)};
  Descripteur courant(::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC));
  if (!courant) return Echec{texte_systeme(errno)};
  const auto entrer = [&](const fs::path& nom) {
    return Descripteur(
        ::openat(courant.fd(), nom.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  };
  for (const auto& composant : dossier.relative_path()) {
    if (composant.empty() || composant == ".") continue;
    if (composant == "..") return Echec{texte_systeme(EINVAL)};
    Descripteur suivant = entrer(composant);
    if (!suivant && errno == ENOENT) {
      if (::mkdirat(courant.fd(), composant.c_str(), 0777) != 0 && errno != EEXIST)
        return Echec{texte_systeme(errno)};
      suivant = entrer(composant);
    }
    if (!suivant) return Echec{texte_systeme(errno)};
    courant = std::move(suivant);
  }
  return {};
}

namespace {

// The whole content of an open file: a regular file is read, a folder fails
// with the system's text, anything else (a pipe, a device) at once.
Resultat<Octets> lire_descripteur(const Descripteur& fd, std::string_view chemin_affiche) {
  struct stat st;
  if (fstat(fd.fd(), &st) != 0 || !(S_ISREG(st.st_mode) || S_ISDIR(st.st_mode)))
    return Echec{nom_affiche(chemin_affiche) + " : " + std::string(TEXTE_PAS_UN_FICHIER)};
  Octets octets;
  if (st.st_size > 0) octets.reserve(static_cast<std::size_t>(st.st_size));
  unsigned char tampon[65536];
  for (;;) {
    ssize_t n = ::read(fd.fd(), tampon, sizeof tampon);
    if (n < 0) {
      if (errno == EINTR) continue;
      return Echec{nom_affiche(chemin_affiche) + " : " + texte_systeme(errno)};
    }
    if (n == 0) break;
    octets.insert(octets.end(), tampon, tampon + n);
  }
  return octets;
}

// The folder of a path ("." for a bare name).
fs::path dossier_de(const fs::path& p) {
  return p.has_parent_path() ? p.parent_path() : fs::path(".");
}

// Opens the file at a real path without following any link, with `drapeaux`
// (O_NOFOLLOW added: a link at the path itself is refused with ELOOP).
Descripteur ouvrir_reel(const fs::path& reel, int drapeaux) {
  Descripteur dossier = ouvrir_dossier_sans_lien(dossier_de(reel), false);
  if (!dossier) return dossier;
  if (!sans_nul(reel.native()) || !reel.has_filename()) {
    errno = EINVAL;
    return Descripteur{};
  }
  return Descripteur(::openat(dossier.fd(), reel.filename().c_str(), drapeaux | O_NOFOLLOW));
}

}  // namespace

Resultat<Octets> lire_fichier(std::string_view chemin) {
  if (est_adresse_contenu(chemin))
    return Echec{nom_affiche(chemin) + " : " + std::string(TEXTE_ADRESSE_CONTENU)};
  if (!sans_nul(chemin)) return Echec{nom_affiche(chemin) + " : " + texte_systeme(EINVAL)};
  // Opened without waiting, so that a named pipe or a device cannot hold
  // the caller.
  Descripteur fd(::open(std::string(chemin).c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (!fd) return Echec{nom_affiche(chemin) + " : " + texte_systeme(errno)};
  return lire_descripteur(fd, chemin);
}

Resultat<FichierOuvert> ouvrir_fichier_reel(const fs::path& reel, std::string_view chemin_affiche) {
  if (est_adresse_contenu(chemin_affiche))
    return Echec{nom_affiche(chemin_affiche) + " : " + std::string(TEXTE_ADRESSE_CONTENU)};
  Descripteur fd = ouvrir_reel(reel, O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (!fd) {
    // A link where the checked path had its file is no file to read.
    const int e = errno;
    return Echec{nom_affiche(chemin_affiche) + " : " +
                 (e == ELOOP ? std::string(TEXTE_PAS_UN_FICHIER) : texte_systeme(e))};
  }
  struct stat st;
  if (fstat(fd.fd(), &st) != 0 || !(S_ISREG(st.st_mode) || S_ISDIR(st.st_mode)))
    return Echec{nom_affiche(chemin_affiche) + " : " + std::string(TEXTE_PAS_UN_FICHIER)};
  if (S_ISDIR(st.st_mode))
    return Echec{nom_affiche(chemin_affiche) + " : " + texte_systeme(EISDIR)};
  return FichierOuvert{std::move(fd), static_cast<std::uint64_t>(st.st_size)};
}

Resultat<Octets> lire_fichier_reel(const fs::path& reel, std::string_view chemin_affiche) {
  auto f = ouvrir_fichier_reel(reel, chemin_affiche);
  if (!f) return Echec{f.erreur()};
  return lire_descripteur(f->fd, chemin_affiche);
}

int (*synchroniser_descripteur)(int fd) = ::fsync;

bool temporaires_sans_nom = ::access("/proc/self/fd", X_OK) == 0;

namespace {

// The folder flushes of one folder (its device and inode), shared by the
// writers that ask for one at the same time: a ticket for each request, and
// the requests covered by the flush under way and by the last one done.
struct FlushesDossier {
  std::uint64_t tickets = 0;
  bool en_cours = false;
  std::uint64_t fait_jusqua = 0;  // the tickets the last flush done began after
  int erreur = 0;                 // that flush's errno (0: it succeeded)
  int utilisateurs = 0;
  std::condition_variable fini;
};

std::mutex verrou_flushes;
std::map<std::pair<dev_t, ino_t>, FlushesDossier> flushes_dossiers;

}  // namespace

int synchroniser_dossier(int fd) {
  struct stat st;
  if (::fstat(fd, &st) != 0) return -1;
  std::unique_lock verrou(verrou_flushes);
  FlushesDossier& f = flushes_dossiers[{st.st_dev, st.st_ino}];
  ++f.utilisateurs;
  // Everything this caller changed in the folder is done before its ticket.
  const std::uint64_t ticket = ++f.tickets;
  int erreur = 0;
  for (;;) {
    // A flush that began once this ticket was taken covers it: its outcome
    // is this caller's (a later one covers it too, and says as much).
    if (f.fait_jusqua >= ticket) {
      erreur = f.erreur;
      break;
    }
    if (!f.en_cours) {
      // This caller flushes for every ticket taken so far.
      const std::uint64_t couverts = f.tickets;
      f.en_cours = true;
      verrou.unlock();
      const int r = synchroniser_descripteur(fd);
      const int e = r == 0 ? 0 : (errno != 0 ? errno : EIO);
      verrou.lock();
      f.en_cours = false;
      f.fait_jusqua = couverts;
      f.erreur = e;
      f.fini.notify_all();
      erreur = e;
      break;
    }
    f.fini.wait(verrou);
  }
  if (--f.utilisateurs == 0) flushes_dossiers.erase({st.st_dev, st.st_ino});
  if (erreur == 0) return 0;
  errno = erreur;
  return -1;
}

VerrouEcriture::VerrouEcriture(std::string_view chemin)
    : verrou_(verrou_de(normaliser_chemin(chemin))) {}

namespace {

// What a write may do to the entry at its name: replace a regular file (or
// create the file), or only create it.
enum class Mode { remplacer, creer };

// Gives the temporary file its name. A new file never takes the place of
// what appeared at its name meanwhile: the rename refuses to replace
// anything, or, on a file system that cannot rename so, a hard link is made
// instead (which never replaces either) and the temporary name goes.
bool mettre_en_place(int dossier, const std::string& temporaire, const std::string& nom,
                     Mode mode) {
  if (mode == Mode::remplacer)
    return ::renameat(dossier, temporaire.c_str(), dossier, nom.c_str()) == 0;
  if (::renameat2(dossier, temporaire.c_str(), dossier, nom.c_str(), RENAME_NOREPLACE) == 0)
    return true;
  if (errno != EINVAL && errno != ENOSYS) return false;
  if (::linkat(dossier, temporaire.c_str(), dossier, nom.c_str(), 0) != 0) return false;
  ::unlinkat(dossier, temporaire.c_str(), 0);
  return true;
}

// A temporary file beside its target, filled and not yet flushed: its
// folder (opened for writing, no link on its way), the target's name, the
// open file, and the temporary file's own name once it has one (an unnamed
// one has none until it is flushed).
struct Temporaire {
  Descripteur dossier;
  std::string nom;
  std::string temporaire;
  Descripteur fd;
};

// Drops a temporary file that will not take its target's name: closed, and
// its name, when it has one, removed.
void abandonner(Temporaire& t) {
  t.fd = Descripteur{};
  if (!t.temporaire.empty()) ::unlinkat(t.dossier.fd(), t.temporaire.c_str(), 0);
  t.temporaire.clear();
}

// The one name an older version gave the temporary file of every write.
constexpr std::string_view SUFFIXE_ANCIEN = ".qb-tmp";

// A name of the temporary file's own: the target's name (cut on a
// character's boundary where the whole would be longer than a name may be),
// then ".qb-tmp-", this process's number and a count, so that no two
// writers share one, in this program or in another running copy of it.
std::string nom_temporaire(std::string_view nom) {
  static std::atomic<std::uint64_t> compte{0};
  const std::string suite = std::string(SUFFIXE_ANCIEN) + "-" + std::to_string(::getpid()) + "-" +
                            std::to_string(++compte);
  std::size_t garde = std::min(nom.size(), static_cast<std::size_t>(NAME_MAX) - suite.size());
  while (garde > 0 && garde < nom.size() && (static_cast<unsigned char>(nom[garde]) & 0xC0) == 0x80)
    --garde;
  return std::string(nom.substr(0, garde)) + suite;
}

// Creates the temporary file `t` under a new name of its own (exclusively:
// never through a link, never over what stands there).
bool creer_nomme(Temporaire& t) {
  for (int essai = 0; essai < 100; ++essai) {
    std::string nom = nom_temporaire(t.nom);
    t.fd = Descripteur(::openat(t.dossier.fd(), nom.c_str(),
                                O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (t.fd) {
      t.temporaire = std::move(nom);
      return true;
    }
    if (errno != EEXIST) return false;
  }
  return false;
}

// Gives an unnamed temporary file a new name of its own beside its target
// (a link never replaces what stands there), through its descriptor.
bool nommer_sans_nom(Temporaire& t) {
  const std::string fd = "/proc/self/fd/" + std::to_string(t.fd.fd());
  for (int essai = 0; essai < 100; ++essai) {
    std::string nom = nom_temporaire(t.nom);
    if (::linkat(AT_FDCWD, fd.c_str(), t.dossier.fd(), nom.c_str(), AT_SYMLINK_FOLLOW) == 0) {
      t.temporaire = std::move(nom);
      return true;
    }
    if (errno != EEXIST) return false;
  }
  return false;
}

// Makes and fills the temporary file of the name `reel` (the write lock is
// held by the caller); on failure nothing of it is left.
Resultat<Temporaire> remplir_temporaire(const fs::path& reel, const RemplirFichier& remplir,
                                        Mode mode) {
  if (!sans_nul(reel.native()) || !reel.has_filename()) return Echec{texte_systeme(EINVAL)};
  Temporaire t;
  t.dossier = ouvrir_dossier_sans_lien(dossier_de(reel), true);
  if (!t.dossier) return Echec{texte_systeme(errno)};
  t.nom = reel.filename().native();
  const int dossier = t.dossier.fd();

  // The old file's permission bits carry over to the new one. A file the
  // user may not write (no write bit at all, which also binds the
  // administrator, or no write access for this user) is never replaced:
  // the rename below would go through whatever its permission bits say.
  // Nor is anything but a regular file: a link, a named pipe or a device
  // in its place stays as it is (a folder fails the rename).
  struct stat ancien;
  const bool existe = ::fstatat(dossier, t.nom.c_str(), &ancien, AT_SYMLINK_NOFOLLOW) == 0;
  if (existe && mode == Mode::creer) return Echec{texte_systeme(EEXIST)};
  const bool garder_mode = existe && S_ISREG(ancien.st_mode);
  if (existe && !garder_mode && !S_ISDIR(ancien.st_mode))
    return Echec{std::string(TEXTE_PAS_UN_FICHIER)};
  if (garder_mode) {
    if ((ancien.st_mode & 0222) == 0) return Echec{texte_systeme(EACCES)};
    if (::faccessat(dossier, t.nom.c_str(), W_OK, 0) != 0) return Echec{texte_systeme(errno)};
  }

  // What an older version's write left under its one temporary name goes
  // (a link planted there too: removed, never followed).
  ::unlinkat(dossier, (t.nom + std::string(SUFFIXE_ANCIEN)).c_str(), 0);
  // The temporary file is made unnamed where the file system allows: a
  // writer that dies before its rename then leaves nothing behind. Else it
  // has a name of its own from the start.
  if (temporaires_sans_nom)
    t.fd = Descripteur(::openat(dossier, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666));
  const bool nomme = !temporaires_sans_nom || errno == EOPNOTSUPP || errno == EISDIR ||
                     errno == EINVAL;  // (a file system that makes no unnamed file)
  if (!t.fd && (!nomme || !creer_nomme(t))) return Echec{texte_systeme(errno)};
  Resultat<void> r;
  if (garder_mode && ::fchmod(t.fd.fd(), ancien.st_mode & 0777) != 0)
    r = Echec{texte_systeme(errno)};
  if (r) r = remplir(t.fd.fd());
  if (!r) {
    abandonner(t);
    return Echec{r.erreur()};
  }
  return t;
}

// Flushes a filled temporary file, gives it its own name when it has none
// and closes it; on failure it is removed.
Resultat<void> fermer_temporaire(Temporaire& t) {
  int erreur = 0;
  if (synchroniser_descripteur(t.fd.fd()) != 0) erreur = errno;
  if (erreur == 0 && t.temporaire.empty() && !nommer_sans_nom(t)) erreur = errno;
  if (::close(t.fd.liberer()) != 0 && erreur == 0) erreur = errno;
  if (erreur != 0) {
    abandonner(t);
    return Echec{texte_systeme(erreur)};
  }
  return {};
}

// Puts the target's name on a flushed temporary file; on failure it is
// removed.
Resultat<void> nommer_temporaire(Temporaire& t, Mode mode) {
  if (!mettre_en_place(t.dossier.fd(), t.temporaire, t.nom, mode)) {
    const int erreur = errno;
    abandonner(t);
    return Echec{texte_systeme(erreur)};
  }
  t.temporaire.clear();
  return {};
}

// Puts the name of `reel` on a temporary file that `remplir` fills; the
// write lock is held by the caller.
Resultat<void> remplacer(const fs::path& reel, const RemplirFichier& remplir,
                         Mode mode = Mode::remplacer) {
  auto t = remplir_temporaire(reel, remplir, mode);
  if (!t) return Echec{t.erreur()};
  // The bytes reach the disk before the name points at them.
  if (auto r = fermer_temporaire(*t); !r) return r;
  if (auto r = nommer_temporaire(*t, mode); !r) return r;
  // And the rename itself reaches the disk.
  if (synchroniser_dossier(t->dossier.fd()) != 0) return Echec{texte_systeme(errno)};
  return {};
}

}  // namespace

Resultat<void> ecrire_atomique_reel(const VerrouEcriture&, const fs::path& reel,
                                    std::span<const unsigned char> octets) {
  return remplacer(reel, [&](int fd) { return ecrire_tout(fd, octets); });
}

Resultat<void> ecrire_nouveau_reel(const VerrouEcriture&, const fs::path& reel,
                                   std::span<const unsigned char> octets) {
  return remplacer(
      reel, [&](int fd) { return ecrire_tout(fd, octets); }, Mode::creer);
}

VerrousEcriture::VerrousEcriture(std::span<const fs::path> chemins) {
  // Each lock once, in one order for every writer of several files, so that
  // two of them never wait on each other.
  std::vector<std::mutex*> a_prendre;
  for (const fs::path& c : chemins) a_prendre.push_back(&verrou_de(normaliser_chemin(c.native())));
  std::sort(a_prendre.begin(), a_prendre.end(), std::less<std::mutex*>());
  a_prendre.erase(std::unique(a_prendre.begin(), a_prendre.end()), a_prendre.end());
  for (std::mutex* m : a_prendre) verrous_.emplace_back(*m);
}

Resultat<void> ecrire_lot_reel(const VerrousEcriture&, std::span<const FichierLot> fichiers) {
  std::vector<Temporaire> temporaires;
  temporaires.reserve(fichiers.size());
  // A failure leaves the old files as they are (those not yet renamed) and
  // takes the temporary files of [de, a) away.
  const auto abandonner_lot = [&](std::size_t de, std::size_t a) {
    for (std::size_t i = de; i < a; ++i) abandonner(temporaires[i]);
  };
  for (const FichierLot& f : fichiers) {
    auto t = remplir_temporaire(
        f.reel, [&](int fd) { return ecrire_tout(fd, f.octets); }, Mode::remplacer);
    if (!t) {
      abandonner_lot(0, temporaires.size());
      return Echec{t.erreur()};
    }
    // the bytes start on their way to the disk while the next file is filled
    ::sync_file_range(t->fd.fd(), 0, 0, SYNC_FILE_RANGE_WRITE);
    temporaires.push_back(std::move(*t));
  }
  for (std::size_t i = 0; i < temporaires.size(); ++i) {
    if (auto r = fermer_temporaire(temporaires[i]); !r) {
      // the failed one is already removed
      abandonner_lot(0, i);
      abandonner_lot(i + 1, temporaires.size());
      return r;
    }
  }
  // Each new file takes its name, then each folder is flushed once.
  for (std::size_t i = 0; i < temporaires.size(); ++i) {
    if (auto r = nommer_temporaire(temporaires[i], Mode::remplacer); !r) {
      abandonner_lot(i + 1, temporaires.size());
      return r;
    }
  }
  std::vector<std::pair<dev_t, ino_t>> faits;
  for (const Temporaire& t : temporaires) {
    struct stat st;
    if (::fstat(t.dossier.fd(), &st) != 0) return Echec{texte_systeme(errno)};
    if (std::find(faits.begin(), faits.end(), std::pair{st.st_dev, st.st_ino}) != faits.end())
      continue;
    faits.emplace_back(st.st_dev, st.st_ino);
    if (synchroniser_dossier(t.dossier.fd()) != 0) return Echec{texte_systeme(errno)};
  }
  return {};
}

std::optional<struct stat> entree_reelle(const fs::path& reel) {
  if (!sans_nul(reel.native()) || !reel.has_filename()) return std::nullopt;
  const Descripteur dossier = ouvrir_dossier_sans_lien(dossier_de(reel), false);
  struct stat st;
  if (!dossier || ::fstatat(dossier.fd(), reel.filename().c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0)
    return std::nullopt;
  return st;
}

bool effacer_entree_reelle(const fs::path& reel) {
  if (!sans_nul(reel.native()) || !reel.has_filename()) return false;
  const Descripteur dossier = ouvrir_dossier_sans_lien(dossier_de(reel), false);
  return dossier && ::unlinkat(dossier.fd(), reel.filename().c_str(), 0) == 0;
}

Resultat<void> ecrire_atomique(std::string_view chemin, std::span<const unsigned char> octets) {
  if (!sans_nul(chemin)) return Echec{texte_systeme(EINVAL)};
  const fs::path reel = normaliser_chemin(chemin);
  VerrouEcriture verrou(reel.native());
  return ecrire_atomique_reel(verrou, reel, octets);
}

Resultat<void> copier_atomique(const VerrouEcriture&, const fs::path& source,
                               const fs::path& cible) {
  // Non-blocking, so that a FIFO in place of the source cannot hold the copy.
  const Descripteur entree = ouvrir_reel(source, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (!entree)
    return Echec{errno == ELOOP ? std::string(TEXTE_PAS_UN_FICHIER) : texte_systeme(errno)};
  struct stat st;
  if (::fstat(entree.fd(), &st) != 0 || !S_ISREG(st.st_mode))
    return Echec{std::string(TEXTE_PAS_UN_FICHIER)};
  return remplacer(cible, [&](int fd) -> Resultat<void> {
    // Copied by the kernel where it can (no trip through this process, as
    // cp copies); a file system that cannot copy so falls back to reads and
    // writes, from where the copy got to.
    for (;;) {
      const ssize_t n = ::copy_file_range(entree.fd(), nullptr, fd, nullptr, 1 << 30, 0);
      if (n > 0) continue;
      if (n == 0) return {};
      if (errno == EINTR) continue;
      if (errno == EXDEV || errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP) break;
      return Echec{texte_systeme(errno)};
    }
    unsigned char tampon[65536];
    for (;;) {
      ssize_t n = ::read(entree.fd(), tampon, sizeof tampon);
      if (n < 0) {
        if (errno == EINTR) continue;
        return Echec{texte_systeme(errno)};
      }
      if (n == 0) return {};
      if (auto e = ecrire_tout(fd, std::span(tampon, static_cast<std::size_t>(n))); !e) return e;
    }
  });
}

Resultat<void> ecrire_fichier_contenu(std::string_view chemin,
                                      std::span<const unsigned char> octets) {
  if (est_adresse_contenu(chemin)) return Echec{std::string(TEXTE_ADRESSE_CONTENU)};
  return ecrire_atomique(chemin, octets);
}

Resultat<void> ecrire_fichier_flux(std::string_view chemin, const RemplirFichier& remplir) {
  if (est_adresse_contenu(chemin)) return Echec{std::string(TEXTE_ADRESSE_CONTENU)};
  if (!sans_nul(chemin)) return Echec{texte_systeme(EINVAL)};
  const fs::path reel = normaliser_chemin(chemin);
  VerrouEcriture verrou(reel.native());
  return remplacer(reel, remplir);
}

Resultat<void> ecrire_flux_reel(const VerrouEcriture&, const fs::path& reel,
                                const RemplirFichier& remplir) {
  return remplacer(reel, remplir);
}

Resultat<void> ecrire_tout(int fd, std::span<const unsigned char> octets) {
  while (!octets.empty()) {
    const ssize_t n = ::write(fd, octets.data(), octets.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return Echec{texte_systeme(errno)};
    }
    octets = octets.subspan(static_cast<std::size_t>(n));
  }
  return {};
}

}  // namespace qb
