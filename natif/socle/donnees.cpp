#include "socle/donnees.hpp"

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "socle/fichiers.hpp"
#include "socle/texte_utf8.hpp"

namespace fs = std::filesystem;

namespace qb {

namespace {

std::optional<std::string> variable_absolue(const char* nom) {
    const char* v = std::getenv(nom);
    if (v == nullptr || v[0] != '/') return std::nullopt;  // unset, empty or relative: ignored
    return std::string(v);
}

std::optional<fs::path> dossier_personnel() {
    if (auto h = variable_absolue("HOME")) return fs::path(*h);
    std::vector<char> tampon(16384);
    struct passwd pw, *res = nullptr;
    if (getpwuid_r(getuid(), &pw, tampon.data(), tampon.size(), &res) == 0 && res != nullptr &&
        res->pw_dir != nullptr && res->pw_dir[0] == '/')
        return fs::path(res->pw_dir);
    return std::nullopt;
}

constexpr std::uintmax_t TAILLE_MAX_JOURNAL = 1000000;

// Closes a descriptor when it goes out of scope.
struct Descripteur {
    int fd = -1;
    explicit Descripteur(int f) : fd(f) {}
    ~Descripteur() {
        if (fd >= 0) ::close(fd);
    }
    Descripteur(const Descripteur&) = delete;
    Descripteur& operator=(const Descripteur&) = delete;
};

}  // namespace

std::optional<fs::path> dossier_donnees() {
    if (auto x = variable_absolue("XDG_CONFIG_HOME")) return fs::path(*x) / "Quillamberton";
    if (auto h = dossier_personnel()) return *h / ".config" / "Quillamberton";
    return std::nullopt;
}

Resultat<void> ecrire_fichier_donnees(std::string_view nom, std::span<const unsigned char> octets) {
    auto dossier = dossier_donnees();
    if (!dossier) return Resultat<void>::echec("dossier de données introuvable");
    std::error_code ec;
    fs::create_directories(*dossier, ec);
    if (ec) return Resultat<void>::echec(ec.message());
    return ecrire_atomique((*dossier / nom).string(), octets);
}

Resultat<fs::path> dossier_temp_utilisateur() {
    fs::path base = variable_absolue("TMPDIR").value_or("/tmp");
    std::error_code ec;
    fs::create_directories(base, ec);
    fs::path dossier = base / ("quillamberton-" + std::to_string(getuid()));
    if (::mkdir(dossier.c_str(), 0700) != 0 && errno != EEXIST)
        return Resultat<fs::path>::echec(dossier.native() + " : " + std::strerror(errno));
    // The folder must be a real folder of ours that nobody else can enter.
    struct stat st;
    if (::lstat(dossier.c_str(), &st) != 0) return Resultat<fs::path>::echec(dossier.native() + " : " + std::strerror(errno));
    if (!S_ISDIR(st.st_mode) || st.st_uid != getuid() || (st.st_mode & 077) != 0)
        return Resultat<fs::path>::echec(dossier.native() + " : dossier temporaire refusé");
    return dossier;
}

std::string nettoyer_champ_journal(std::string_view texte) {
    auto points = utf8::decoder(texte);
    if (points.size() > 500) points.resize(500);
    for (char32_t& c : points)
        if (c <= 0x1F || (c >= 0x7F && c <= 0x9F)) c = U' ';
    return utf8::encoder(points);
}

void log_erreur(std::string_view module, std::string_view message, std::string_view erreur) {
    auto temp = dossier_temp_utilisateur();
    if (!temp) return;
    Descripteur racine(::open(temp->c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (racine.fd < 0) return;
    if (::mkdirat(racine.fd, "Quillamberton-logs", 0700) != 0 && errno != EEXIST) return;
    Descripteur dossier(::openat(racine.fd, "Quillamberton-logs", O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (dossier.fd < 0) return;

    struct stat st;
    if (::fstatat(dossier.fd, "quillamberton-errors.log", &st, AT_SYMLINK_NOFOLLOW) == 0 &&
        static_cast<std::uintmax_t>(st.st_size) > TAILLE_MAX_JOURNAL) {
        ::unlinkat(dossier.fd, "quillamberton-errors.old.log", 0);
        ::renameat(dossier.fd, "quillamberton-errors.log", dossier.fd, "quillamberton-errors.old.log");
    }
    Descripteur journal(::openat(dossier.fd, "quillamberton-errors.log",
                                 O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (journal.fd < 0) return;

    auto depuis = std::chrono::system_clock::now().time_since_epoch();
    long long secondes = std::chrono::duration_cast<std::chrono::seconds>(depuis).count();
    if (secondes < 0) secondes = 0;
    std::string ligne = "[" + std::to_string(secondes) + "s] [page:" + nettoyer_champ_journal(module) + "] " +
                        nettoyer_champ_journal(message) + ": " + nettoyer_champ_journal(erreur) + "\n";
    // One write, so that the line cannot interleave with another writer's.
    ssize_t n;
    do {
        n = ::write(journal.fd, ligne.data(), ligne.size());
    } while (n < 0 && errno == EINTR);
}

}  // namespace qb
