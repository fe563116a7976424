// Paper worksheets: `rendre_fiche` turns one version of a worksheet (a
// `PrintModel`) into the bytes of one file in the format of its options, and
// the writers it chooses from. Every writer is a pure function of the model,
// the options and the key-only flag (true: the answer key alone, under the
// title followed by " — Corrigé"; false: the sheet, with its answer key at
// the end only when `answerKey` is "lastPage").
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "export/modele_impression.hpp"
#include "socle/fichiers.hpp"
#include "socle/resultat.hpp"

namespace qb {

// The file of one worksheet: "odt" an OpenDocument text, "odp" an
// OpenDocument presentation, "txt" plain text, "markdown" Markdown, any other
// value (compared exactly) printable HTML. Only the OpenDocument writers can
// fail: their archive must fit the ZIP format.
Resultat<Octets> rendre_fiche(const PrintModel& modele, const PrintOptions& options,
                              bool cle_seule);

std::string ecrire_fiche_html(const PrintModel& modele, const PrintOptions& options,
                              bool cle_seule);
std::string ecrire_fiche_markdown(const PrintModel& modele, const PrintOptions& options,
                                  bool cle_seule);
std::string ecrire_fiche_texte(const PrintModel& modele, const PrintOptions& options,
                               bool cle_seule);
Resultat<Octets> ecrire_fiche_odt(const PrintModel& modele, const PrintOptions& options,
                                  bool cle_seule);
Resultat<Octets> ecrire_fiche_odp(const PrintModel& modele, const PrintOptions& options,
                                  bool cle_seule);

// Pieces shared by the writers.

// "&" → "&amp;", "<" → "&lt;", ">" → "&gt;"; quotes stay (element content).
std::string echapper_html(std::string_view texte);
// `echapper_html` and both quotes, for an attribute value.
std::string echapper_attribut_html(std::string_view texte);
// The letter of a 0-based option position: the character whose code point is
// (97 + i) modulo 256 ("a" … "z", then "{" …).
std::string lettre_choix(std::uint64_t i);
// How many options stand on one row: "1", "2" or "4" force the count;
// otherwise the longest option decides (in characters): over 60 one, under 26
// four, else two; no options: four.
std::size_t choix_par_ligne(std::string_view options_par_ligne,
                            const std::vector<std::string>& options);
// The options of a multiple-choice item cut into rows of `par_ligne`.
std::vector<std::vector<std::string>> rangees_de_choix(const std::vector<std::string>& cellules,
                                                       std::size_t par_ligne);
// The instructions to print: present and not only white space.
bool consigne_visible(const std::optional<std::string>& instructions);
// " {} fois" with the number of plays, nothing for 0.
std::string suffixe_ecoutes(std::uint32_t ecoutes);
// The letters of `correct`, in list order, joined by ", ".
std::string lettres_correctes(const std::vector<std::uint64_t>& correct);
// Texts joined by a separator.
std::string joindre(const std::vector<std::string>& textes, std::string_view separateur);
// "3. question", or "3." alone when the question is blank (the numbered gaps
// of a text, whose question is their number in the printed text).
std::string numerote(std::uint64_t numero, const std::string& question);
// The instructions' lines: a line end of the text starts a new paragraph.
std::vector<std::string> lignes_consigne(const std::string& instructions);

// Fixed texts of every format.
inline constexpr std::string_view SUFFIXE_CORRIGE = " — Corrigé";

}  // namespace qb
