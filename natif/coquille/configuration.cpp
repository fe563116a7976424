// The configuration the program starts from.
#include "coquille/configuration.hpp"

#include <cctype>
#include <stdexcept>

#include "ressources/ressources.hpp"

namespace qb {
namespace configuration {

std::vector<DirectiveCsp> politique_configuree() {
  const std::string site = "https://" + std::string(SITE_HOTE);
  return {
      {"default-src", {"'self'"}},
      {"script-src", {"'self'", "'unsafe-inline'", "'wasm-unsafe-eval'"}},
      {"style-src", {"'self'", "'unsafe-inline'"}},
      {"img-src", {"'self'", "data:", "blob:", "https:"}},
      {"media-src", {"'self'", "data:", "blob:", "https:"}},
      {"font-src", {"'self'", "data:"}},
      {"connect-src",
       {"'self'", "ipc:", "http://ipc.localhost", site, "http://127.0.0.1:*",
        "http://localhost:*"}},
      {"frame-src", {"'self'"}},
      {"object-src", {"'none'"}},
      {"base-uri", {"'self'"}},
  };
}

// Browsers ignore 'unsafe-inline' in a directive that also lists a hash or nonce, so inline styles
// depend on style-src gaining neither.
std::vector<std::string> directives_exemptees() {
  return {"style-src"};
}

std::string texte_politique(const std::vector<DirectiveCsp>& directives) {
  std::string r;
  for (const auto& d : directives) {
    // An empty r marks the first directive, so the separator goes between entries and never at the
    // end: "default-src 'self'; object-src 'none'".
    if (!r.empty()) r += "; ";
    r += d.nom;
    for (const auto& s : d.sources) r += " " + s;
  }
  return r;
}

std::string texte_politique() {
  return texte_politique(politique_configuree());
}

namespace {

bool identifiant_valide(std::string_view s) {
  if (s.empty()) return false;
  // The cast matters: isalnum on a negative char, such as a byte of accented text, is undefined.
  for (char c : s)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-') return false;
  return true;
}

bool numerique(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

std::uint64_t nombre(std::string_view s, std::string_view texte) {
  // "0" passes and "01" does not. The largest 19-digit number fits in 64 bits, so stoull cannot
  // overflow, at the price of refusing all 20-digit values.
  if (!numerique(s) || (s.size() > 1 && s[0] == '0') || s.size() > 19)
    throw std::invalid_argument("version invalide : " + std::string(texte));
  return std::stoull(std::string(s));
}

// Dot-separated identifiers; numeric ones without leading zeros when `zeros` is false.
void verifier_identifiants(std::string_view s, bool zeros_permis, std::string_view texte) {
  std::size_t i = 0;
  for (;;) {
    std::size_t j = s.find('.', i);
    // With "beta.01", j is 4 and gives "beta", then i is 5 and gives "01", refused unless zeros
    // are allowed. A trailing dot leaves an empty last identifier, which is refused too.
    std::string_view id = s.substr(i, j == std::string_view::npos ? std::string_view::npos : j - i);
    if (!identifiant_valide(id) ||
        (!zeros_permis && numerique(id) && id.size() > 1 && id[0] == '0'))
      throw std::invalid_argument("version invalide : " + std::string(texte));
    if (j == std::string_view::npos) break;
    i = j + 1;
  }
}

}  // namespace

VersionSemantique lire_version(std::string_view texte) {
  VersionSemantique v;
  std::string_view reste = texte;
  // The "+" part must come off first, since build metadata may itself contain "-": "1.0.0+a-b" has
  // no pre-release.
  if (auto plus = reste.find('+'); plus != std::string_view::npos) {
    v.construction = std::string(reste.substr(plus + 1));
    verifier_identifiants(v.construction, true, texte);
    reste = reste.substr(0, plus);
  }
  // Only the first "-" separates, so "0.24.0-beta-1" leaves "0.24.0" and the pre-release "beta-1".
  if (auto tiret = reste.find('-'); tiret != std::string_view::npos) {
    v.pre_publication = std::string(reste.substr(tiret + 1));
    verifier_identifiants(v.pre_publication, false, texte);
    reste = reste.substr(0, tiret);
  }
  std::size_t p1 = reste.find('.');
  std::size_t p2 = p1 == std::string_view::npos ? p1 : reste.find('.', p1 + 1);
  if (p1 == std::string_view::npos || p2 == std::string_view::npos)
    throw std::invalid_argument("version invalide : " + std::string(texte));
  v.majeure = nombre(reste.substr(0, p1), texte);
  v.mineure = nombre(reste.substr(p1 + 1, p2 - p1 - 1), texte);
  v.correctif = nombre(reste.substr(p2 + 1), texte);
  return v;
}

}  // namespace configuration

ContexteApplication construire_contexte(const RessourcesEmbarquees& ressources) {
  using namespace configuration;
  ContexteApplication c;
  c.produit = PRODUIT;
  c.version = VERSION;
  c.identifiant = IDENTIFIANT;
  c.fenetres = {FENETRE_ACCUEIL};
  c.politique = politique_configuree();
  c.directives_exemptees = directives_exemptees();
  // Only the address is kept: ressources must outlive the returned context.
  c.ressources = &ressources;
  c.paquet = {std::string(PRODUIT), lire_version(VERSION), std::string(PRODUIT),
              std::string(DESCRIPTION), std::string(NOM_INTERNE)};
  return c;
}

}  // namespace qb
