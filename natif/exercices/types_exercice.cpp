#include "exercices/types_exercice.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <string>

#include "qb_types_exercice.hpp"
#include "socle/chemins.hpp"

namespace qb {

namespace {

// The tools' readers take as white space the ASCII blanks, the vertical tab
// and the no-break space of ISO-8859-1.
bool blanc(unsigned char c) {
  return c == 0x09 || c == 0x0A || c == 0x0B || c == 0x0C || c == 0x0D || c == 0x20 || c == 0xA0;
}

bool lettre_de_mot(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// The value of the first "<!--", blanks, a marker name, ":", blanks, a word,
// blanks, "-->" of the text.
std::optional<std::string> premiere_variante(std::string_view t) {
  for (std::size_t p = t.find("<!--"); p != std::string_view::npos; p = t.find("<!--", p + 1)) {
    std::string_view reste = t.substr(p + 4);
    auto blancs = [&] {
      while (!reste.empty() && blanc(static_cast<unsigned char>(reste.front())))
        reste.remove_prefix(1);
    };
    blancs();
    const auto nom =
        std::find_if(catalogue::MARQUEURS_AFFICHAGE.begin(), catalogue::MARQUEURS_AFFICHAGE.end(),
                     [&](std::string_view m) {
                       return reste.starts_with(m) && reste.substr(m.size()).starts_with(':');
                     });
    if (nom == catalogue::MARQUEURS_AFFICHAGE.end()) continue;
    reste.remove_prefix(nom->size() + 1);
    blancs();
    std::size_t n = 0;
    while (n < reste.size() && lettre_de_mot(static_cast<unsigned char>(reste[n]))) ++n;
    const std::string_view mot = reste.substr(0, n);
    reste.remove_prefix(n);
    blancs();
    if (!mot.empty() && reste.starts_with("-->")) return std::string(mot);
  }
  return std::nullopt;
}

// The whole content of a regular file. Opened without waiting, so that a FIFO
// with no writer never blocks the caller; anything but a regular file reads
// as nothing.
std::optional<std::string> lire_fichier_ordinaire(const std::filesystem::path& chemin) {
  const int fd = ::open(chemin.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return std::nullopt;
  }
  std::string octets;
  char tampon[65536];
  for (;;) {
    const ssize_t n = ::read(fd, tampon, sizeof tampon);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      ::close(fd);
      return std::nullopt;
    }
    if (n == 0) break;
    octets.append(tampon, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return octets;
}

// The display variant a file declares, if any.
std::optional<std::string> variante_affichage(const std::filesystem::path& chemin) {
  const auto octets = lire_fichier_ordinaire(chemin);
  if (!octets) return std::nullopt;
  return premiere_variante(*octets);
}

const catalogue::Type* type_de_cle(std::string_view cle) {
  for (const auto& t : catalogue::TYPES) {
    if (t.cle == cle) return &t;
  }
  return nullptr;
}

}  // namespace

std::optional<std::string_view> type_exercice(const std::filesystem::path& chemin) {
  const std::string nom = chemin.filename().string();
  const auto point = nom.rfind('.');
  if (point == std::string::npos) return std::nullopt;
  const std::string ext = minuscules(std::string_view(nom).substr(point + 1));
  // Of the types of the extension, the one whose variants hold the file's
  // display variant, else the one without variants.
  const catalogue::Type* sans_variante = nullptr;
  std::optional<std::optional<std::string>> variante;
  for (const auto& e : catalogue::EXTENSIONS) {
    if (e.extension != ext) continue;
    const auto& t = catalogue::TYPES[e.type];
    if (!t.par_variante) {
      if (!sans_variante) sans_variante = &t;
      continue;
    }
    if (!variante) variante = variante_affichage(chemin);
    if (*variante &&
        std::any_of(catalogue::VARIANTES.begin(), catalogue::VARIANTES.end(),
                    [&](const auto& x) { return x.type == e.type && x.variante == **variante; })) {
      return t.cle;
    }
  }
  if (sans_variante) return sans_variante->cle;
  return std::nullopt;
}

std::optional<PageEditeur> page_editeur(std::string_view type) {
  const auto* t = type_de_cle(type);
  if (!t) return std::nullopt;
  return PageEditeur{t->page, t->largeur, t->hauteur};
}

std::string_view extension_du_type(std::string_view type) {
  const auto* t = type_de_cle(type);
  if (t && t->outil) return t->extension;
  return std::find_if(catalogue::TYPES.begin(), catalogue::TYPES.end(),
                      [](const auto& x) { return x.outil; })
      ->extension;
}

std::span<const std::string_view> extensions_connues() {
  return catalogue::EXTENSIONS_CONNUES;
}

bool extension_ecrite(std::string_view extension) {
  const std::string e = minuscules(extension);
  return std::find(catalogue::EXTENSIONS_ECRITES.begin(), catalogue::EXTENSIONS_ECRITES.end(), e) !=
         catalogue::EXTENSIONS_ECRITES.end();
}

}  // namespace qb
