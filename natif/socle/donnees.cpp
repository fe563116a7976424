/*
 * Keeps the program's files in two per-user places: a data folder under the platform's
 * configuration folder, and an error log in a private temp folder. Changes to data files are
 * written atomically, and a lock file lets running copies take turns. The ordinary log path checks
 * the temp folder afresh at each call, then works from open descriptors. The signal path cannot do
 * that work, so it relies on a descriptor opened beforehand and shared through an atomic;
 * preparer_journal_signal must therefore run before a signal can be logged.
 */
#include "socle/donnees.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <ctime>
#include <exception>

#include "qb_application.hpp"
#include "socle/fichiers.hpp"
#include "socle/texte_utf8.hpp"

namespace fs = std::filesystem;

namespace qb {

namespace {

constexpr std::uintmax_t TAILLE_MAX_JOURNAL = 1000000;

// The private temp folder, opened for journaliser_signal (-1: not ready).
std::atomic<int> dossier_signal{-1};

// Appends the decimal digits of `n` at `p`; answers the end.
char* ecrire_nombre(char* p, unsigned long long n) {
  // 24 places are enough: a 64-bit number has at most 20 digits. They come out last digit first,
  // so the second loop copies them backwards; the do loop makes 0 give "0".
  char chiffres[24];
  int i = 0;
  do {
    chiffres[i++] = static_cast<char>('0' + n % 10);
    n /= 10;
  } while (n != 0);
  while (i > 0) *p++ = chiffres[--i];
  return p;
}

// The closing NUL is not copied; the returned end is what the next piece and the final length are
// computed from.
char* ecrire_texte(char* p, const char* t) {
  while (*t) *p++ = *t++;
  return p;
}

// The names of the signals a program dies of, as the system writes them.
const char* nom_signal(int signal) {
  switch (signal) {
    case SIGTRAP: return "SIGTRAP";
    case SIGABRT: return "SIGABRT";
    case SIGSEGV: return "SIGSEGV";
    case SIGBUS: return "SIGBUS";
    case SIGILL: return "SIGILL";
    case SIGFPE: return "SIGFPE";
    default: return "?";
  }
}

}  // namespace

std::optional<fs::path> dossier_donnees(Systeme& systeme) {
  auto configuration = systeme.dossier_configuration();
  if (!configuration) return std::nullopt;
  return *configuration / QB_APP_PRODUIT;
}

Resultat<fs::path> creer_dossier_donnees(Systeme& systeme) {
  auto dossier = dossier_donnees(systeme);
  if (!dossier) return Echec{"dossier de données introuvable"};
  std::error_code ec;
  fs::create_directories(dossier->parent_path(), ec);
  if (ec) return Echec{ec.message()};
  // mkdir is used for the last folder because it sets the mode at creation. EEXIST counts as
  // success, and a folder already there keeps its mode.
  if (::mkdir(dossier->c_str(), 0700) != 0 && errno != EEXIST) return Echec{std::strerror(errno)};
  return *dossier;
}

VerrouDonnees::VerrouDonnees(const fs::path& dossier, std::string_view nom) {
  const fs::path chemin = dossier / (std::string(nom) + ".verrou");
  // O_CLOEXEC matters for the lock: flock belongs to the open file, so a program started meanwhile
  // would otherwise inherit the descriptor and could keep the lock held after this object is gone.
  fd_ = Descripteur(
      ::open(chemin.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600));
  struct stat st;
  if (!fd_ || ::fstat(fd_.fd(), &st) != 0 || !S_ISREG(st.st_mode)) {
    fd_ = Descripteur{};
    return;
  }
  // An existing file of ours loses its group and other bits: 0644 & 0600 leaves 0600. A file with
  // another owner is left as it is.
  if (st.st_uid == ::getuid() && (st.st_mode & 077) != 0) ::fchmod(fd_.fd(), st.st_mode & 0600);
  // Waits until the other holder lets go. A signal merely restarts the wait; any other error
  // empties fd_, and the object then lives without holding a lock.
  while (::flock(fd_.fd(), LOCK_EX) != 0) {
    if (errno != EINTR) {
      fd_ = Descripteur{};
      return;
    }
  }
}

Resultat<void> ecrire_fichier_donnees(Systeme& systeme, std::string_view nom,
                                      std::span<const unsigned char> octets) {
  auto dossier = creer_dossier_donnees(systeme);
  if (!dossier) return Echec{dossier.erreur()};
  return ecrire_atomique((*dossier / nom).string(), octets);
}

Resultat<fs::path> dossier_temp_utilisateur(Systeme& systeme) {
  auto temporaire = systeme.dossier_temporaire();
  if (!temporaire) return Echec{"dossier temporaire inconnu"};
  const fs::path base = *temporaire;
  std::error_code ec;
  // The error is not read here: if the base folder is still missing, the mkdir below fails and
  // reports it.
  fs::create_directories(base, ec);
  fs::path dossier = base / ("quillamberton-" + std::to_string(getuid()));
  if (::mkdir(dossier.c_str(), 0700) != 0 && errno != EEXIST)
    return Echec{dossier.native() + " : " + std::strerror(errno)};
  // The folder must be a real folder of ours that nobody else can enter.
  struct stat st;
  // lstat does not follow a link, so a link in the folder's place fails the S_ISDIR test. Since
  // mkdir accepts an existing entry, these checks are what establish owner and mode: 0750 & 077 is
  // 050, hence refused.
  if (::lstat(dossier.c_str(), &st) != 0)
    return Echec{dossier.native() + " : " + std::strerror(errno)};
  if (!S_ISDIR(st.st_mode) || st.st_uid != getuid() || (st.st_mode & 077) != 0)
    return Echec{dossier.native() + " : dossier temporaire refusé"};
  return dossier;
}

std::string nettoyer_champ_journal(std::string_view texte) {
  auto points = utf8::decoder(texte);
  // The limit counts code points, not bytes, so the cut never splits a UTF-8 character. Turning
  // line feeds into spaces then keeps each log entry on one line.
  if (points.size() > 500) points.resize(500);
  for (char32_t& c : points)
    if (c <= 0x1F || (c >= 0x7F && c <= 0x9F)) c = U' ';
  return utf8::encoder(points);
}

void executer_journalise(Systeme& systeme, std::string_view nom,
                         const std::function<void()>& travail) {
  try {
    travail();
  } catch (const std::exception& e) {
    log_erreur(systeme, "tache", nom, e.what());
  } catch (...) {
    log_erreur(systeme, "tache", nom, "erreur inconnue");
  }
}

void log_erreur(Systeme& systeme, std::string_view module, std::string_view message,
                std::string_view erreur) {
  auto temp = dossier_temp_utilisateur(systeme);
  if (!temp) return;
  // From here on names are looked up relative to open descriptors, so renaming or replacing a
  // folder in the path cannot move the later steps elsewhere.
  Descripteur racine(::open(temp->c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  if (!racine) return;
  if (::mkdirat(racine.fd(), "Quillamberton-logs", 0700) != 0 && errno != EEXIST) return;
  Descripteur dossier(
      ::openat(racine.fd(), "Quillamberton-logs", O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  if (!dossier) return;

  struct stat st;
  // A log of exactly 1,000,000 bytes stays; one byte more and it becomes the old log, replacing
  // the previous one, so at most one old log is kept. The line below then starts a new file.
  if (::fstatat(dossier.fd(), "quillamberton-errors.log", &st, AT_SYMLINK_NOFOLLOW) == 0 &&
      static_cast<std::uintmax_t>(st.st_size) > TAILLE_MAX_JOURNAL) {
    ::unlinkat(dossier.fd(), "quillamberton-errors.old.log", 0);
    ::renameat(dossier.fd(), "quillamberton-errors.log", dossier.fd(),
               "quillamberton-errors.old.log");
  }
  // Opened without waiting (a named pipe in its place, with no reader,
  // refuses at once), and written only when it is a regular file.
  Descripteur journal(::openat(dossier.fd(), "quillamberton-errors.log",
                               O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC,
                               0600));
  if (!journal || ::fstat(journal.fd(), &st) != 0 || !S_ISREG(st.st_mode)) return;

  auto depuis = std::chrono::system_clock::now().time_since_epoch();
  long long secondes = std::chrono::duration_cast<std::chrono::seconds>(depuis).count();
  if (secondes < 0) secondes = 0;
  std::string ligne =
      "[" + std::to_string(secondes) + "s] [page:" + nettoyer_champ_journal(module) + "] " +
      nettoyer_champ_journal(message) + ": " + nettoyer_champ_journal(erreur) + "\n";
  // One write, so that the line cannot interleave with another writer's.
  ssize_t n;
  do {
    n = ::write(journal.fd(), ligne.data(), ligne.size());
  } while (n < 0 && errno == EINTR);
}

void preparer_journal_signal(Systeme& systeme) {
  auto temp = dossier_temp_utilisateur(systeme);
  if (!temp) return;
  const int fd = ::open(temp->c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return;
  // The new descriptor is published before the old one is closed, so dossier_signal is not left
  // holding a closed number. It stays open on purpose for the handler.
  const int avant = dossier_signal.exchange(fd);
  if (avant >= 0) ::close(avant);
}

namespace {

// The line of a death by signal appended to the log in the folder `racine`.
void ecrire_ligne_signal(int racine, int signal) {
  // (each call here is one the system allows in a signal handler)
  if (::mkdirat(racine, "Quillamberton-logs", 0700) != 0 && errno != EEXIST) return;
  const int dossier =
      ::openat(racine, "Quillamberton-logs", O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (dossier < 0) return;
  const int journal =
      ::openat(dossier, "quillamberton-errors.log",
               O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
  ::close(dossier);
  if (journal < 0) return;
  struct stat st;
  if (::fstat(journal, &st) == 0 && S_ISREG(st.st_mode)) {
    // Room for the longest line: about 85 bytes with a 20-digit time, a 10-digit signal number and
    // a 7-letter name. A longer fixed text or name must still fit, as nothing checks the bound.
    char ligne[160];
    const std::time_t maintenant = std::time(nullptr);
    char* p = ecrire_texte(ligne, "[");
    p = ecrire_nombre(p, maintenant > 0 ? static_cast<unsigned long long>(maintenant) : 0);
    p = ecrire_texte(p, "s] [page:hote] arrêt du programme: signal ");
    p = ecrire_nombre(p, signal > 0 ? static_cast<unsigned long long>(signal) : 0);
    p = ecrire_texte(p, " (");
    p = ecrire_texte(p, nom_signal(signal));
    p = ecrire_texte(p, ")\n");
    ssize_t n;
    do {
      n = ::write(journal, ligne, static_cast<std::size_t>(p - ligne));
    } while (n < 0 && errno == EINTR);
  }
  ::close(journal);
}

}  // namespace

void journaliser_signal(int signal) noexcept {
  const int racine = dossier_signal.load();
  if (racine < 0) return;
  // A handler may interrupt code that is about to read errno, so the value is put back after the
  // system calls.
  const int erreur = errno;
  ecrire_ligne_signal(racine, signal);
  errno = erreur;
}

}  // namespace qb
