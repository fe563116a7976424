#include "socle/fichiers.hpp"

#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

#include "socle/texte_utf8.hpp"

namespace fs = std::filesystem;

namespace qb {

namespace {

std::string texte_systeme(int err) { return std::strerror(err); }

// Writes of one path are serialised: every path maps to one of these locks.
std::mutex& verrou_de(std::string_view chemin) {
    static std::array<std::mutex, 64> verrous;
    return verrous[std::hash<std::string_view>{}(chemin) % verrous.size()];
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

bool est_adresse_contenu(std::string_view chemin) { return chemin.substr(0, 10) == "content://"; }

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
        return Resultat<Octets>::echec(nom_affiche(chemin) + " : " + std::string(TEXTE_ADRESSE_CONTENU));
    std::string c(chemin);
    // Opened without waiting, so that a named pipe or a device cannot hold
    // the caller: only files and folders are read (a folder fails below with
    // the system's text).
    int fd = ::open(c.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return Resultat<Octets>::echec(nom_affiche(chemin) + " : " + texte_systeme(errno));
    struct stat st;
    if (fstat(fd, &st) != 0 || !(S_ISREG(st.st_mode) || S_ISDIR(st.st_mode))) {
        ::close(fd);
        return Resultat<Octets>::echec(nom_affiche(chemin) + " : " + std::string(TEXTE_PAS_UN_FICHIER));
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
            return Resultat<Octets>::echec(nom_affiche(chemin) + " : " + texte_systeme(e));
        }
        if (n == 0) break;
        octets.insert(octets.end(), tampon, tampon + n);
    }
    ::close(fd);
    return octets;
}

Resultat<void> ecrire_atomique(std::string_view chemin, std::span<const unsigned char> octets) {
    std::lock_guard<std::mutex> garde(verrou_de(chemin));
    const std::string cible(chemin);
    const std::string temporaire = cible + ".qb-tmp";

    // The old file's permission bits carry over to the new one. A file the
    // user may not write (no write bit at all, which also binds the
    // administrator, or no write access for this user) is never replaced:
    // the rename below would go through whatever its permission bits say.
    struct stat ancien;
    bool garder_mode = ::stat(cible.c_str(), &ancien) == 0 && S_ISREG(ancien.st_mode);
    if (garder_mode) {
        if ((ancien.st_mode & 0222) == 0) return Resultat<void>::echec(texte_systeme(EACCES));
        if (::access(cible.c_str(), W_OK) != 0) return Resultat<void>::echec(texte_systeme(errno));
    }

    // A leftover temporary file (or a link planted in its place) is removed,
    // then the temporary file is created afresh, never through a link.
    if (::unlink(temporaire.c_str()) != 0 && errno != ENOENT) return Resultat<void>::echec(texte_systeme(errno));
    int fd = ::open(temporaire.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) return Resultat<void>::echec(texte_systeme(errno));
    int erreur = 0;
    if (garder_mode && ::fchmod(fd, ancien.st_mode & 0777) != 0) erreur = errno;
    if (erreur == 0 && !ecrire_tout(fd, octets)) erreur = errno;
    if (::close(fd) != 0 && erreur == 0) erreur = errno;
    if (erreur != 0) {
        ::unlink(temporaire.c_str());
        return Resultat<void>::echec(texte_systeme(erreur));
    }
    if (::rename(temporaire.c_str(), cible.c_str()) != 0) {
        erreur = errno;
        ::unlink(temporaire.c_str());
        return Resultat<void>::echec(texte_systeme(erreur));
    }
    return {};
}

Resultat<void> ecrire_fichier_contenu(std::string_view chemin, std::span<const unsigned char> octets) {
    if (est_adresse_contenu(chemin)) return Resultat<void>::echec(std::string(TEXTE_ADRESSE_CONTENU));
    return ecrire_atomique(chemin, octets);
}

}  // namespace qb
