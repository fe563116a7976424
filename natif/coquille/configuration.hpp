// The configuration the program starts from: product identity, the home
// window, the content-security policy. Every value is fixed at build time;
// the product name, version, identifier and the maker's web site host come
// from moteur/application.json (the one source shared with the page bundle),
// through the header generated at configure time.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "qb_application.hpp"

namespace qb {

struct RessourcesEmbarquees;

namespace configuration {

inline constexpr std::string_view PRODUIT = QB_APP_PRODUIT;          // "Quillamberton"
inline constexpr std::string_view VERSION = QB_APP_VERSION;          // "0.24.0-beta-1"
inline constexpr std::string_view IDENTIFIANT = QB_APP_IDENTIFIANT;  // reverse-domain
inline constexpr std::string_view FABRICANT = QB_APP_FABRICANT;      // maker's name
inline constexpr std::string_view NOM_INTERNE = QB_APP_NOM_INTERNE;  // product in lower case
inline constexpr std::string_view DESCRIPTION = QB_APP_DESCRIPTION;
// Host of the maker's web site (update check, connect-src).
inline constexpr std::string_view SITE_HOTE = QB_APP_SITE_HOTE;

struct Couleur {
  std::uint8_t r, g, b, a;
};

// A window declared in the configuration.
struct FenetreConfiguree {
  std::string_view label;
  std::string_view url;  // page of the embedded front end
  std::string_view titre;
  int largeur;  // page area, logical pixels
  int hauteur;
  bool centree;
  bool maximisable;
  Couleur fond;
  bool creer;  // created at start-up
  bool redimensionnable;
};

inline constexpr FenetreConfiguree FENETRE_ACCUEIL{
    "main", "accueil.html", PRODUIT, 560, 690, true, false, {232, 228, 216, 255}, true, true};

// One directive of a content-security policy with its sources.
struct DirectiveCsp {
  std::string nom;
  std::vector<std::string> sources;
  bool operator==(const DirectiveCsp&) const = default;
};

// The configured policy, directive by directive, in order.
std::vector<DirectiveCsp> politique_configuree();
// Directives the page server leaves exactly as configured.
std::vector<std::string> directives_exemptees();
// The page of the editors' preview frames: it holds no inline script of its
// own and receives the student page to show, whose inline scripts must run.
// Its script-src lists no hash, so that 'unsafe-inline' holds; it only ever
// lives in a frame sandboxed without the program's origin. (The front-end
// build checks that it holds no inline script: web/construire.mjs.)
inline constexpr std::string_view PAGE_APERCU = "apercu.html";
// Policy as one text: "name src src; name src ...".
std::string texte_politique(const std::vector<DirectiveCsp>& directives);
// The configured policy text.
std::string texte_politique();

// Version read as a semantic version.
struct VersionSemantique {
  std::uint64_t majeure = 0, mineure = 0, correctif = 0;
  std::string pre_publication;  // "beta-1"
  std::string construction;     // build metadata
};
// Throws std::invalid_argument when `texte` is not a valid semantic version.
VersionSemantique lire_version(std::string_view texte);

struct InfoPaquet {
  std::string nom;
  VersionSemantique version;
  std::string auteurs;
  std::string description;
  std::string nom_interne;
};

}  // namespace configuration

// What the window layer runs from: the configuration, the embedded table
// and the package information. Built once, before the first window.
struct ContexteApplication {
  std::string_view produit;
  std::string_view version;
  std::string_view identifiant;
  std::vector<configuration::FenetreConfiguree> fenetres;  // the home window only
  std::vector<configuration::DirectiveCsp> politique;
  std::vector<std::string> directives_exemptees;
  const RessourcesEmbarquees* ressources = nullptr;
  configuration::InfoPaquet paquet;
};

// Throws std::invalid_argument when the version text is not a semantic version.
ContexteApplication construire_contexte(const RessourcesEmbarquees& ressources);

}  // namespace qb
