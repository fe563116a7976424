/*
 * Chooses the writer for the requested format and supplies the text helpers that the writers
 * share. The OpenDocument writers return their result directly, while the text formats produce a
 * string whose bytes are copied into the result. For multiple choice, choix_par_ligne picks a row
 * size, rangees_de_choix cuts the cells with it and joindre glues each row. Nothing here keeps
 * state between calls.
 */
#include "export/fiches.hpp"

#include <algorithm>

#include "socle/balisage.hpp"
#include "socle/texte_utf8.hpp"

namespace qb {

namespace {

Octets octets_de(const std::string& texte) {
  return Octets(texte.begin(), texte.end());
}

}  // namespace

// Passes both quotes as their own replacements, so they come out unchanged.
std::string echapper_html(std::string_view texte) {
  return echapper_entites(texte, "\"", "'");
}

std::string echapper_attribut_html(std::string_view texte) {
  return echapper_entites(texte, "&quot;", "&#39;");
}

std::string lettre_choix(std::uint64_t i) {
  std::string r;
  // Position 2 gives 99, "c"; position 26 gives 123, "{". Codes above 127 take two bytes in UTF-8.
  utf8::ajouter(r, static_cast<char32_t>((97 + i % 256) % 256));
  return r;
}

std::size_t choix_par_ligne(std::string_view options_par_ligne,
                            const std::vector<std::string>& options) {
  if (options_par_ligne == "1") return 1;
  if (options_par_ligne == "2") return 2;
  if (options_par_ligne == "4") return 4;
  if (options.empty()) return 4;
  std::size_t plus_long = 0;
  // Decoding first counts characters rather than bytes, so "é" counts once.
  for (const auto& o : options) plus_long = std::max(plus_long, utf8::decoder(o).size());
  // Both limits are exclusive: lengths from 26 to 60 fall through to two per row.
  if (plus_long > 60) return 1;
  if (plus_long < 26) return 4;
  return 2;
}

std::vector<std::vector<std::string>> rangees_de_choix(const std::vector<std::string>& cellules,
                                                       std::size_t par_ligne) {
  std::vector<std::vector<std::string>> rangees;
  // par_ligne must not be 0, or the loop would never advance; choix_par_ligne returns 1, 2 or 4.
  for (std::size_t i = 0; i < cellules.size(); i += par_ligne) {
    const std::size_t fin = std::min(cellules.size(), i + par_ligne);
    rangees.emplace_back(cellules.begin() + static_cast<std::ptrdiff_t>(i),
                         cellules.begin() + static_cast<std::ptrdiff_t>(fin));
  }
  return rangees;
}

bool consigne_visible(const std::optional<std::string>& instructions) {
  if (!instructions) return false;
  for (char32_t c : utf8::decoder(*instructions))
    if (!utf8::est_espace_blanc(c)) return true;
  return false;
}

std::string suffixe_ecoutes(std::uint32_t ecoutes) {
  return ecoutes == 0 ? std::string() : " " + std::to_string(ecoutes) + " fois";
}

std::string joindre(const std::vector<std::string>& textes, std::string_view separateur) {
  std::string r;
  for (std::size_t i = 0; i < textes.size(); ++i) {
    if (i) r += separateur;
    r += textes[i];
  }
  return r;
}

std::string numerote(std::uint64_t numero, const std::string& question) {
  bool vide = true;
  // An empty question never enters the loop and so counts as blank.
  for (char32_t c : utf8::decoder(question))
    if (!utf8::est_espace_blanc(c)) vide = false;
  return std::to_string(numero) + (vide ? "." : ". " + question);
}

std::vector<std::string> lignes_consigne(const std::string& instructions) {
  std::vector<std::string> lignes;
  std::size_t debut = 0;
  for (;;) {
    const std::size_t fin = instructions.find('\n', debut);
    // On the last line fin is npos, and substr cuts the oversized length at the end of the text.
    // "a\n" gives "a" and an empty line; an empty text gives one empty line.
    lignes.push_back(instructions.substr(debut, fin - debut));
    if (fin == std::string::npos) return lignes;
    debut = fin + 1;
  }
}

std::string lettres_correctes(const std::vector<std::uint64_t>& correct) {
  std::vector<std::string> lettres;
  for (std::uint64_t i : correct) lettres.push_back(lettre_choix(i));
  return joindre(lettres, ", ");
}

Resultat<Octets> rendre_fiche(const PrintModel& modele, const PrintOptions& options,
                              bool cle_seule) {
  if (options.format == "odt") return ecrire_fiche_odt(modele, options, cle_seule);
  if (options.format == "odp") return ecrire_fiche_odp(modele, options, cle_seule);
  if (options.format == "txt") return octets_de(ecrire_fiche_texte(modele, options, cle_seule));
  if (options.format == "markdown")
    return octets_de(ecrire_fiche_markdown(modele, options, cle_seule));
  return octets_de(ecrire_fiche_html(modele, options, cle_seule));
}

}  // namespace qb
