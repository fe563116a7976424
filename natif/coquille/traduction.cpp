/*
 * Translates the program's native texts with a table parsed from embedded JSON, whose key is the
 * French text, and keeps the interface language as a code in langue.txt. A read goes from the data
 * folder through UTF-8 validation and trimming to a check against the seven codes, and the code's
 * position in LANGUES then selects the column of the table. The choisir_langue command writes that
 * same file; no code is cached here, so the next translation reads the new language.
 */
#include "coquille/traduction.hpp"

#include <algorithm>
#include <array>
#include <span>
#include <vector>

#include <nlohmann/json.hpp>

#include "pont/commande.hpp"
#include "socle/donnees.hpp"
#include "socle/fichiers.hpp"
#include "socle/texte_utf8.hpp"

namespace qb {

namespace {

// The order carries meaning: "fr" must stay first, because index 0 stands for the untranslated
// key, and index i maps to textes[i - 1].
constexpr std::array<std::string_view, 7> LANGUES = {"fr", "en", "es", "de", "it", "pt", "nl"};

// One of the seven codes, exactly (lower case, no white space).
bool code_langue(std::string_view code) {
  return std::find(LANGUES.begin(), LANGUES.end(), code) != LANGUES.end();
}

struct Entree {
  std::string cle;                    // the French text
  std::array<std::string, 6> textes;  // en, es, de, it, pt, nl
};

// Parsed at the first call and then shared, since the initialisation of a local static is
// thread-safe. parse and at throw on malformed JSON or a missing key, so each entry of the source
// needs all seven languages.
const std::vector<Entree>& table() {
  static const std::vector<Entree> t = [] {
    static constexpr std::string_view SOURCE =
#include "traductions_natives.inc"
        ;
    std::vector<Entree> r;
    for (const auto& e : nlohmann::json::parse(SOURCE)) {
      Entree x;
      x.cle = e.at("fr").get<std::string>();
      for (std::size_t i = 1; i < LANGUES.size(); ++i)
        x.textes[i - 1] = e.at(std::string(LANGUES[i])).get<std::string>();
      r.push_back(std::move(x));
    }
    return r;
  }();
  return t;
}

}  // namespace

std::optional<std::string> langue_enregistree(Systeme& systeme) {
  auto dossier = dossier_donnees(systeme);
  if (!dossier) return std::nullopt;
  auto octets = lire_fichier((*dossier / "langue.txt").string());
  if (!octets) return std::nullopt;
  std::string_view texte(reinterpret_cast<const char*>(octets->data()), octets->size());
  if (!utf8::valide(texte)) return std::nullopt;
  auto points = utf8::decoder(texte);
  // Trims by code points: a file holding "en" and a line break gives "en", and one of white space
  // alone leaves an empty code, refused below.
  std::size_t debut = 0, fin = points.size();
  while (debut < fin && utf8::est_espace_blanc(points[debut])) ++debut;
  while (fin > debut && utf8::est_espace_blanc(points[fin - 1])) --fin;
  std::string code =
      utf8::encoder(std::vector<char32_t>(points.begin() + debut, points.begin() + fin));
  if (!code_langue(code)) return std::nullopt;
  return code;
}

std::string langue_courante(Systeme& systeme) {
  return langue_enregistree(systeme).value_or("fr");
}

std::optional<std::string> script_langue_enregistree(Systeme& systeme) {
  auto code = langue_enregistree(systeme);
  if (!code) return std::nullopt;
  // (one of the seven codes: two lower-case letters, nothing to escape)
  return "window.__QB_LANGUE_NATIVE = \"" + *code + "\";";
}

std::string traduire_natif_en(std::string_view langue, std::string_view cle) {
  std::size_t colonne = 0;
  // For "es" colonne becomes 2 and the result is textes[1]; "fr" or an unknown code leaves 0,
  // which returns the key.
  for (std::size_t i = 1; i < LANGUES.size(); ++i)
    if (langue == LANGUES[i]) colonne = i;
  if (colonne == 0) return std::string(cle);
  for (const Entree& e : table())
    if (e.cle.size() == cle.size() && e.cle == cle) return e.textes[colonne - 1];
  return std::string(cle);
}

std::string traduire_natif(Systeme& systeme, std::string_view cle) {
  return traduire_natif_en(langue_courante(systeme), cle);
}

namespace commandes {

// choisir_langue {code}: the pages' language, copied to langue.txt for the
// native texts. Written through a temporary file, so that a reader never sees
// a half-written code.
struct ArgumentsChoisirLangue {
  std::string code;
  static constexpr auto champs() {
    return std::tuple{champ("code", &ArgumentsChoisirLangue::code)};
  }
};

Reponse choisir_langue(Application& app, const ArgumentsChoisirLangue& a) {
  // Nothing is trimmed here: "en " is refused, although the same text in langue.txt would be read
  // as "en".
  if (!code_langue(a.code)) return Echec{"langue inconnue"};
  auto r = ecrire_fichier_donnees(
      app.plateforme, "langue.txt",
      std::span(reinterpret_cast<const unsigned char*>(a.code.data()), a.code.size()));
  if (!r) return Echec{r.erreur()};
  return reponse_nulle();
}
QB_COMMANDE(choisir_langue, synchrone);

}  // namespace commandes

}  // namespace qb
