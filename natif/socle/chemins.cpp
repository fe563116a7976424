/*
 * Handles paths, names and addresses in two ways. One works on the text alone: it is cut into
 * components, and relative paths, extensions and checks of names come from those pieces without
 * touching the disk. The other asks the system, through realpath, where a path really leads, and
 * some callers fall back on the canonical folder or on the given text when the file is missing.
 * The textual side never resolves "..", so a containment test needs paths made canonical
 * beforehand. Nothing is kept between calls.
 */
#include "socle/chemins.hpp"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "socle/base64.hpp"
#include "socle/fichiers.hpp"
#include "socle/texte_utf8.hpp"

namespace fs = std::filesystem;

namespace qb {

namespace {

// Components of a path text: the root "/" when there is one, then the names;
// empty components and "." after the first are dropped, ".." stays.
std::vector<std::string> composants(std::string_view p) {
  std::vector<std::string> r;
  if (!p.empty() && p.front() == '/') r.emplace_back("/");
  std::size_t i = 0;
  // The bound includes the end: a text ending in "/" gives one last empty piece, which is dropped,
  // and then i passes the size and the loop stops.
  while (i <= p.size()) {
    std::size_t j = p.find('/', i);
    if (j == std::string_view::npos) j = p.size();
    std::string_view morceau = p.substr(i, j - i);
    // "/a//b/./c" gives "/", "a", "b", "c", whereas "./a" keeps its leading "." because r is still
    // empty there.
    if (!morceau.empty() && !(morceau == "." && !r.empty())) r.push_back(utf8::assainir(morceau));
    i = j + 1;
  }
  return r;
}

// The file name a path ends with, if any ("." components and trailing
// separators skipped; ".." is no name).
std::optional<std::string> nom_de_fichier(std::string_view chemin) {
  auto c = composants(chemin);
  while (!c.empty() && c.back() == ".") c.pop_back();
  // A path reduced to nothing, to the root or to ".." names no file, so extension_fichier finds no
  // extension in it.
  if (c.empty() || c.back() == "/" || c.back() == "..") return std::nullopt;
  return c.back();
}

// The letter each folded lower-case letter stands for, or 0.
char lettre_pliee(char32_t c) {
  switch (c) {
    case 0xE0:
    case 0xE1:
    case 0xE2:
    case 0xE3:
    case 0xE4:
    case 0xE5:
    case 0x101: return 'a';
    case 0xE7:
    case 0x107:
    case 0x10D: return 'c';
    case 0xE8:
    case 0xE9:
    case 0xEA:
    case 0xEB:
    case 0x113:
    case 0x11B: return 'e';
    case 0xEC:
    case 0xED:
    case 0xEE:
    case 0xEF:
    case 0x12B: return 'i';
    case 0xF1:
    case 0x144:
    case 0x148: return 'n';
    case 0xF2:
    case 0xF3:
    case 0xF4:
    case 0xF5:
    case 0xF6:
    case 0x14D: return 'o';
    case 0x159: return 'r';
    case 0x15B:
    case 0x161: return 's';
    case 0xF9:
    case 0xFA:
    case 0xFB:
    case 0xFC:
    case 0x16B:
    case 0x16F: return 'u';
    case 0xFD:
    case 0xFF: return 'y';
    case 0x17A:
    case 0x17C:
    case 0x17E: return 'z';
    default: return 0;
  }
}

char32_t plier(char32_t c) {
  if (char l = lettre_pliee(c)) return static_cast<char32_t>(l);
  // The table holds lower-case letters only, so a capital goes through its lower-case form and the
  // case is put back: U+00C9 becomes U+00E9, then 'e', then 'E'. A character with no entry is
  // returned unchanged.
  if (c >= 0xC0 && utf8::est_majuscule(c)) {
    char32_t m = utf8::minuscule(c);  // 0 when the mapping is several characters
    if (m != 0 && m != c)
      if (char l = lettre_pliee(m)) return static_cast<char32_t>(l - 'a' + 'A');
  }
  return c;
}

bool ascii_alnum(char32_t c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

}  // namespace

std::optional<std::string> chemin_relatif(std::string_view base, std::string_view cible) {
  auto b = composants(base), c = composants(cible);
  if (b.empty() || c.empty()) return std::nullopt;
  // Linux file names are case-sensitive: components compare exactly.
  if (b.front() != c.front()) return std::nullopt;
  // k counts the leading components both paths share. From "/a/b/c" to "/a/d/x" it is 2 (the root
  // and "a"), so "b" and "c" each give a ".." and the result is "../../d/x". A ".." already in the
  // input is compared as a plain name.
  std::size_t k = 0;
  while (k < b.size() && k < c.size() && b[k] == c[k]) ++k;
  std::vector<std::string> liste;
  for (std::size_t i = k; i < b.size(); ++i) liste.emplace_back("..");
  for (std::size_t i = k; i < c.size(); ++i) liste.push_back(c[i]);
  if (liste.empty()) return std::nullopt;
  std::string r;
  for (std::size_t i = 0; i < liste.size(); ++i) {
    if (i) r += '/';
    r += liste[i];
  }
  return r;
}

bool sans_nul(std::string_view texte) {
  return texte.find('\0') == std::string_view::npos;
}

bool est_dedans(const fs::path& interieur, const fs::path& dossier) {
  // Comparing whole components keeps "/a/bc" out of "/a/b", which a text prefix test would let in.
  // The folder must carry no trailing "/": that would add an empty last component which a file's
  // name never equals. An empty folder path contains everything.
  auto i = interieur.begin();
  for (auto d = dossier.begin(); d != dossier.end(); ++d, ++i)
    if (i == interieur.end() || *i != *d) return false;
  return true;
}

bool composant_cache(const fs::path& relatif) {
  for (const auto& c : relatif)
    if (c.native().starts_with('.')) return true;
  return false;
}

bool chemin_relatif_sur(std::string_view t) {
  if (t.empty() || !sans_nul(t)) return false;
  if (t.find(':') != std::string_view::npos) return false;
  if (t.front() == '/' || t.front() == '\\') return false;
  std::size_t i = 0;
  // The pieces are cut at both separators here because composants knows only "/" and drops a "."
  // after the first place. So "a\..\b" is refused, although it is a single name on Linux; an empty
  // piece, as in "a//b", is accepted.
  while (i <= t.size()) {
    std::size_t j = t.find_first_of("/\\", i);
    if (j == std::string_view::npos) j = t.size();
    std::string_view morceau = t.substr(i, j - i);
    if (morceau == "." || morceau == "..") return false;
    i = j + 1;
  }
  for (const auto& c : composants(t))
    if (c == "/" || c == "." || c == "..") return false;
  return true;
}

std::string nom_sur(std::string_view texte) {
  std::string r;
  bool autre = false;
  for (char32_t c : utf8::decoder(texte)) {
    char32_t p = plier(c);
    if (ascii_alnum(p) || p == '-' || p == '.' || p == '_') {
      r += static_cast<char>(p);
      autre = false;
    } else {
      if (!autre) r += '_';
      autre = true;
    }
  }
  return r.empty() ? "fichier" : r;
}

bool nom_fichier_simple(std::string_view n) {
  if (n.empty() || n == "." || n == "..") return false;
  if (nom_affiche(n) != n || !sans_nul(n)) return false;
  return n.find_first_of("/:\\") == std::string_view::npos;
}

bool nom_simple_sur(const Media& m) {
  if (!nom_fichier_simple(m.nom)) return false;
  // The sub-folder may be absent or empty; otherwise it must be exactly one of three names, case
  // included, so it can hold no separator.
  if (!m.dossier || m.dossier->empty()) return true;
  return *m.dossier == "sounds" || *m.dossier == "images" || *m.dossier == "videos";
}

std::optional<std::string> extension_fichier(std::string_view chemin) {
  auto nom = nom_de_fichier(chemin);
  if (!nom) return std::nullopt;
  std::size_t point = nom->rfind('.');
  // A dot in first place marks a hidden file, not an extension: ".profile" has none. "a.tar.gz"
  // gives "gz", and "a." gives an empty extension, which differs from no extension.
  if (point == std::string::npos || point == 0) return std::nullopt;
  return nom->substr(point + 1);
}

std::string minuscules(std::string_view texte) {
  std::string r;
  r.reserve(texte.size());
  for (char32_t c : utf8::decoder(texte)) {
    char32_t m = utf8::minuscule(c);
    // utf8::minuscule answers 0 when the mapping takes several characters; testing c as well lets
    // a real U+0000 through as itself.
    if (m == 0 && c != 0) {  // U+0130: "i" and a combining dot above
      r += 'i';
      utf8::ajouter(r, 0x307);
    } else {
      utf8::ajouter(r, m);
    }
  }
  return r;
}

bool est_image(std::string_view chemin) {
  auto e = extension_fichier(chemin);
  if (!e) return false;
  std::string m = minuscules(*e);
  for (std::string_view x : {"png", "jpg", "gif", "bmp", "svg", "jpeg", "webp"})
    if (m == x) return true;
  return false;
}

std::string url_fichier(std::string_view chemin) {
  std::string texte;
  // An existing file is addressed by its resolved path; for any other the text is used as given,
  // and a relative one then reads as if it started at the root.
  if (auto c = chemin_canonique(std::filesystem::path{std::string(chemin)}))
    texte = utf8::assainir(c->native());
  else
    texte = utf8::assainir(chemin);
  std::size_t debut = 0;
  while (debut < texte.size() && texte[debut] == '/') ++debut;
  std::string url = "file:///";
  static constexpr char HEX[] = "0123456789ABCDEF";
  for (std::size_t i = debut; i < texte.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(texte[i]);
    if (ascii_alnum(c) || c == '-' || c == '.' || c == '_' || c == '~' || c == ':' || c == '/') {
      url += static_cast<char>(c);
    } else {
      // A backslash is an ordinary name character on this system.
      url += '%';
      url += HEX[c >> 4];
      url += HEX[c & 15];
    }
  }
  return url;
}

Resultat<std::string> url_donnees_image(std::string_view chemin) {
  auto octets = lire_fichier(chemin);
  if (!octets) return Resultat<std::string>::echec(octets.erreur());
  // Only the extension decides the type, never the bytes; a missing or unlisted one leaves
  // "image/png".
  std::string e = minuscules(extension_fichier(chemin).value_or(""));
  std::string type = "image/png";
  if (e == "jpg" || e == "jpeg")
    type = "image/jpeg";
  else if (e == "webp")
    type = "image/webp";
  else if (e == "gif")
    type = "image/gif";
  else if (e == "bmp")
    type = "image/bmp";
  else if (e == "svg")
    type = "image/svg+xml";
  return "data:" + type + ";base64," + base64_encoder(*octets);
}

std::optional<fs::path> chemin_canonique(const fs::path& chemin) {
  // The text is checked before c_str() is taken, since realpath would stop at the first U+0000 and
  // resolve a shorter path.
  if (chemin.empty() || !sans_nul(chemin.native())) return std::nullopt;
  // realpath: absolute, every link resolved; only for a path that exists.
  std::unique_ptr<char, decltype(&std::free)> r(realpath(chemin.c_str(), nullptr), &std::free);
  if (!r) return std::nullopt;
  return fs::path(r.get());
}

namespace {

// The path with its empty components and its "." components after the first
// dropped, so that two spellings of one path compare and hash equal.
fs::path composants_propres(const fs::path& p) {
  fs::path r;
  bool premier = true;
  for (const auto& c : p) {
    const std::string& s = c.native();
    // A trailing "/" shows up as an empty last component. Dropping it lets filename() give "b" for
    // "a/b/", on which both callers rely. A ".." stays, because removing it by text would be wrong
    // across a link.
    if (s.empty() || (s == "." && !premier)) continue;
    r /= c;
    premier = false;
  }
  return r;
}

}  // namespace

std::optional<fs::path> place_reelle(std::string_view chemin) {
  if (!sans_nul(chemin)) return std::nullopt;
  const fs::path p = composants_propres(fs::path{std::string(chemin)});
  const fs::path nom = p.filename();
  if (nom.empty() || nom == "." || nom == "..") return std::nullopt;
  // A bare name lies in the current folder.
  const auto dossier = chemin_canonique(p.has_parent_path() ? p.parent_path() : fs::path("."));
  // Only the folder has to exist: the entry itself is not looked up, so the result may name a file
  // still to be created.
  if (!dossier) return std::nullopt;
  return *dossier / nom;
}

fs::path normaliser_chemin(std::string_view chemin) {
  fs::path p = composants_propres(fs::path{std::string(chemin)});
  // When the path exists, a link at its last name is followed too, unlike in place_reelle.
  if (auto c = chemin_canonique(p)) return *c;
  // A missing file: its canonical folder joined with the name as given.
  fs::path nom = p.filename();
  if (!nom.empty() && nom != "." && nom != "..") {
    // A bare name has an empty parent, which has no canonical form.
    fs::path parent = p.parent_path();
    if (auto c = chemin_canonique(parent)) return *c / nom;
  }
  return p;
}

}  // namespace qb
