#include "exercices/types_exercice.hpp"

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace qb {

namespace {

// Lower-cases an extension for comparison with the ASCII extensions. Only
// ASCII letters and the Kelvin sign (U+212A, whose lower case is "k") can
// lower-case into ASCII; every other character stays as it is and so never
// matches.
std::string minuscules_extension(const std::string& texte) {
  std::string r;
  for (std::size_t i = 0; i < texte.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(texte[i]);
    if (c >= 'A' && c <= 'Z') {
      r.push_back(static_cast<char>(c - 'A' + 'a'));
    } else if (c == 0xE2 && i + 2 < texte.size() &&
               static_cast<unsigned char>(texte[i + 1]) == 0x84 &&
               static_cast<unsigned char>(texte[i + 2]) == 0xAA) {
      r.push_back('k');
      i += 2;
    } else {
      r.push_back(static_cast<char>(c));
    }
  }
  return r;
}

constexpr std::array<std::pair<std::string_view, std::string_view>, 8> kExtensions{{
    {"jqz", "jquiz"},
    {"jcl", "jcloze"},
    {"jmx", "jmix"},
    {"jcw", "jcross"},
    {"jtl", "jtl"},
    {"jsk", "jspeak"},
    {"qbu", "kozt"},
    {"jms", "kozt"},
}};

constexpr std::array<std::pair<std::string_view, std::string_view>, 9> kPages{{
    {"jmatch", "editeur-jmatch.html"},
    {"jquiz", "editeur-jquiz.html"},
    {"jcloze", "editeur-jcloze.html"},
    {"jmix", "editeur-jmix.html"},
    {"jcross", "editeur-jcross.html"},
    {"jmm", "editeur-jmm.html"},
    {"jtl", "editeur-jtl.html"},
    {"jspeak", "editeur-jspeak.html"},
    {"kozt", "editeur-kozt.html"},
}};

constexpr std::array<std::string_view, 6> kMarqueursJmm{
    "<!--variante-affichage:jmm-->", "<!--format-affichage:jmm-->",
    "<!--variante-affichage:jhs-->", "<!--format-affichage:jhs-->",
    "<!--variante-affichage:jct-->", "<!--format-affichage:jct-->",
};

}  // namespace

bool variante_jmm(const std::filesystem::path& chemin) {
  std::error_code ec;
  if (std::filesystem::is_directory(chemin, ec)) return false;
  std::ifstream f(chemin, std::ios::binary);
  if (!f) return false;
  std::string octets((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  if (f.bad()) return false;
  // Drop ASCII white space (tab, line feed, form feed, carriage return,
  // space) in place; the vertical tab and every other byte stay.
  octets.erase(std::remove_if(octets.begin(), octets.end(),
                              [](char c) {
                                return c == '\t' || c == '\n' || c == '\f' || c == '\r' || c == ' ';
                              }),
               octets.end());
  if (octets.size() < 27) return false;
  for (auto marqueur : kMarqueursJmm) {
    if (octets.find(marqueur) != std::string::npos) return true;
  }
  return false;
}

std::optional<std::string_view> type_exercice(const std::filesystem::path& chemin) {
  const std::string nom = chemin.filename().string();
  if (nom.empty() || nom == "..") return std::nullopt;
  const auto point = nom.rfind('.');
  if (point == std::string::npos || point == 0) return std::nullopt;
  const std::string ext = minuscules_extension(nom.substr(point + 1));
  if (ext.size() != 3) return std::nullopt;
  for (const auto& [e, type] : kExtensions) {
    if (ext == e) return type;
  }
  if (ext == "jmt") return variante_jmm(chemin) ? std::string_view("jmm") : std::string_view("jmatch");
  return std::nullopt;
}

std::optional<std::string_view> page_editeur(std::string_view type) {
  for (const auto& [cle, page] : kPages) {
    if (type == cle) return page;
  }
  return std::nullopt;
}

}  // namespace qb
