/*
 * Turns desktop settings into values the platform layer can use: folders, rendering choices, a
 * bounded window title and a CSS rule for the interface font. The functions share no mutable
 * state. Those that depend on the environment read it through a callback, so a caller can supply
 * any set of variables. The two text functions pass what they return from their input through
 * utf8::assainir.
 */
#include "plateforme/plateforme.hpp"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <map>

#include "socle/chemins.hpp"
#include "socle/texte_utf8.hpp"

namespace fs = std::filesystem;

namespace qb {

DossiersXdg dossiers_xdg(
    const std::function<std::optional<std::string>(const std::string&)>& environnement) {
  // Unset, empty or relative: ignored.
  auto absolue = [&](const char* nom) -> std::optional<fs::path> {
    auto v = environnement(nom);
    if (!v || v->empty() || (*v)[0] != '/') return std::nullopt;
    return fs::path(*v);
  };
  std::optional<fs::path> maison = absolue("HOME");
  if (!maison) {
    // The account entry's strings live in this buffer, so the home path is copied into `maison`
    // before the block ends. If the lookup fails, `maison` stays empty and only the XDG variables
    // can fill the two optional folders.
    std::vector<char> tampon(16384);
    struct passwd pw, *res = nullptr;
    if (getpwuid_r(getuid(), &pw, tampon.data(), tampon.size(), &res) == 0 && res != nullptr &&
        res->pw_dir != nullptr && res->pw_dir[0] == '/')
      maison = fs::path(res->pw_dir);
  }
  DossiersXdg d;
  d.configuration = absolue("XDG_CONFIG_HOME");
  if (!d.configuration && maison) d.configuration = *maison / ".config";
  d.donnees_locales = absolue("XDG_DATA_HOME");
  if (!d.donnees_locales && maison) d.donnees_locales = *maison / ".local" / "share";
  d.temporaire = absolue("TMPDIR").value_or("/tmp");
  return d;
}

bool peinture_processeur(
    const std::function<std::optional<std::string>(const std::string&)>& environnement,
    const fs::path& dri) {
  // Presence alone decides, so even an empty value counts.
  if (environnement("WEBKIT_SKIA_ENABLE_CPU_RENDERING")) return false;
  auto logiciel = environnement("LIBGL_ALWAYS_SOFTWARE");
  // Tested before the scan, so software rendering wins even where a render node exists.
  if (logiciel && !logiciel->empty() && *logiciel != "0" && *logiciel != "false") return true;
  std::error_code ec;
  // A missing or unreadable folder sets `ec` instead of throwing; the loop then ends and the
  // answer is true.
  for (fs::directory_iterator it(dri, ec), fin; !ec && it != fin; it.increment(ec))
    if (it->path().filename().string().starts_with("renderD")) return false;
  return true;
}

std::vector<std::pair<std::string, std::string>> variables_peinture_processeur() {
  return {{"WEBKIT_SKIA_ENABLE_CPU_RENDERING", "1"}, {"WEBKIT_DISABLE_COMPOSITING_MODE", "1"}};
}

bool sans_composition(
    const std::function<std::optional<std::string>(const std::string&)>& environnement) {
  const auto v = environnement("WEBKIT_DISABLE_COMPOSITING_MODE");
  return v && *v != "0";
}

std::string titre_affichable(std::string_view titre) {
  constexpr std::size_t MAXIMUM = 1000;
  std::size_t caracteres = 0, i = 0;
  // The loop stops on the first byte of character 1,001, so the cut never splits a character. A
  // title of exactly 1,000 characters reaches the end and gets no ellipsis.
  for (; i < titre.size(); ++i) {
    // Each byte that begins a character (no continuation byte) counts.
    if ((static_cast<unsigned char>(titre[i]) & 0xC0) != 0x80 && caracteres++ == MAXIMUM) break;
  }
  if (i == titre.size()) return utf8::assainir(titre);
  return utf8::assainir(titre.substr(0, i)) + "\u2026";
}

std::string feuille_police_bureau(std::string_view familles) {
  static const std::map<std::string, std::string, std::less<>> GENERIQUES = {
      {"sans", "sans-serif"}, {"sans-serif", "sans-serif"}, {"sans serif", "sans-serif"},
      {"serif", "serif"},     {"monospace", "monospace"},   {"mono", "monospace"},
  };
  constexpr std::string_view BLANCS = " \t\r\n";
  const std::string texte = utf8::assainir(familles);
  std::string liste;
  // The last piece sets `debut` to size + 1, which ends the loop; blank pieces are skipped. "Noto
  // Sans, Sans" gives "Noto Sans" in quotes, then sans-serif.
  for (std::size_t debut = 0; debut <= texte.size();) {
    const std::size_t fin = std::min(texte.find(',', debut), texte.size());
    const std::string_view morceau = std::string_view(texte).substr(debut, fin - debut);
    debut = fin + 1;
    const std::size_t premier = morceau.find_first_not_of(BLANCS);
    if (premier == std::string_view::npos) continue;
    const std::string_view nom =
        morceau.substr(premier, morceau.find_last_not_of(BLANCS) - premier + 1);
    std::string valeur;
    if (auto g = GENERIQUES.find(minuscules(nom)); g != GENERIQUES.end()) {
      valeur = g->second;
    } else {
      // a CSS string: quotes and backslashes escaped, control characters as
      // hexadecimal escapes (a line break would end the string)
      valeur.push_back('"');
      for (unsigned char c : nom) {
        if (c == '"' || c == '\\') {
          valeur += '\\';
          valeur += static_cast<char>(c);
        } else if (c < 0x20 || c == 0x7F) {
          char hex[8];
          // The trailing space closes the escape: a line break before "b" becomes "\a b", whereas
          // "\ab" would read as one code.
          std::snprintf(hex, sizeof hex, "\\%x ", c);
          valeur += hex;
        } else {
          valeur += static_cast<char>(c);
        }
      }
      valeur += '"';
    }
    if (!liste.empty()) liste += ", ";
    liste += valeur;
  }
  if (liste.empty()) return "";
  return ":root { --qb-police-bureau: " + liste + "; }\n";
}

}  // namespace qb
