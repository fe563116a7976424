// The unit window's file commands, all confined by the unit guard
// (kozt/acces_kozt.hpp): the unit folder is accepted, exercise files are
// checked (and so brought into play), read, and pages and media written and
// opened. Those that touch the disk run as tasks: writing a whole unit
// flushes every file and folder, which must not hold up the window's loop.
#include <nlohmann/json.hpp>

#include "kozt/acces_kozt.hpp"
#include "pont/commande.hpp"
#include "socle/base64.hpp"
#include "socle/chemins.hpp"

namespace qb::commandes {

// kozt_autoriser {racine, cheminUnite, exercices}: accepts the unit folder
// before a generation or a package; true.
struct ArgumentsKoztAutoriser {
  std::string racine;
  std::optional<std::string> cheminUnite;
  std::vector<std::string> exercices;
  static constexpr auto champs() {
    return std::tuple{champ("racine", &ArgumentsKoztAutoriser::racine),
                      champ("cheminUnite", &ArgumentsKoztAutoriser::cheminUnite),
                      champ("exercices", &ArgumentsKoztAutoriser::exercices)};
  }
};

Reponse kozt_autoriser(Application& app, const ArgumentsKoztAutoriser& a) {
  auto r = kozt::autoriser_unite(app.etat, a.racine, a.cheminUnite, a.exercices);
  if (!r) return Echec{r.erreur()};
  return reponse_drapeau(true);
}
QB_COMMANDE(kozt_autoriser, synchrone);

// kozt_verifier {chemins}: which paths exist (file or folder), keyed by the
// paths as given; existing exercise files come into play.
struct ArgumentsKoztVerifier {
  std::vector<std::string> chemins;
  static constexpr auto champs() {
    return std::tuple{champ("chemins", &ArgumentsKoztVerifier::chemins)};
  }
};

Reponse kozt_verifier(Application& app, const ArgumentsKoztVerifier& a) {
  nlohmann::json r = nlohmann::json::object();
  for (const std::string& c : a.chemins) r[c] = kozt::verifier_chemin(app.etat, c);
  return reponse_json(r.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}
QB_COMMANDE(kozt_verifier, asynchrone);

// kozt_lire {chemin}: an exercise in play, a chosen file or a medium beside
// an exercise, in base64.
Reponse kozt_lire(Application& app, const ArgumentsChemin& a) {
  auto octets = kozt::lire(app.etat, a.chemin);
  if (!octets) return Echec{octets.erreur()};
  return reponse_texte(base64_encoder(*octets));
}
QB_COMMANDE(kozt_lire, asynchrone);

// kozt_ecrire {chemin, contenuB64, media}: a page or a medium inside an
// accepted unit folder; false for a medium that was there already (left as
// it was, not copied).
struct ArgumentsKoztEcrire {
  std::string chemin;
  std::string contenuB64;
  bool media = false;
  static constexpr auto champs() {
    return std::tuple{champ("chemin", &ArgumentsKoztEcrire::chemin),
                      champ("contenuB64", &ArgumentsKoztEcrire::contenuB64),
                      champ("media", &ArgumentsKoztEcrire::media)};
  }
};

Reponse kozt_ecrire(Application& app, const ArgumentsKoztEcrire& a) {
  auto r = kozt::ecrire(app.etat, a.chemin, a.contenuB64, a.media);
  if (!r) return Echec{r.erreur()};
  return reponse_drapeau(*r);
}
QB_COMMANDE(kozt_ecrire, asynchrone);

// kozt_ecrire_pages {pages: [{chemin, texte}]}: the pages of a run inside
// an accepted unit folder, each given as its text (written as UTF-8: a page
// is text, and crosses without base64), all checked first and made durable
// together (one flush a file and one a folder, rather than two a page);
// true. A refused page leaves every page as it was.
struct PageKoztArguments {
  std::string chemin;
  std::string texte;
  static constexpr auto champs() {
    return std::tuple{champ("chemin", &PageKoztArguments::chemin),
                      champ("texte", &PageKoztArguments::texte)};
  }
};
struct ArgumentsKoztEcrirePages {
  std::vector<PageKoztArguments> pages;
  static constexpr auto champs() {
    return std::tuple{champ("pages", &ArgumentsKoztEcrirePages::pages)};
  }
};

Reponse kozt_ecrire_pages(Application& app, const ArgumentsKoztEcrirePages& a) {
  std::vector<kozt::PageKozt> pages;
  pages.reserve(a.pages.size());
  for (const auto& p : a.pages) pages.push_back({p.chemin, p.texte});
  auto r = kozt::ecrire_pages(app.etat, pages);
  if (!r) return Echec{r.erreur()};
  return reponse_drapeau(true);
}
QB_COMMANDE(kozt_ecrire_pages, asynchrone);

// kozt_copier {source, chemin}: copies a medium beside an exercise into an
// accepted unit folder, natively (a unit's media never travel through the
// page); false for a medium that was there already (left as it was).
struct ArgumentsKoztCopier {
  std::string source;
  std::string chemin;
  static constexpr auto champs() {
    return std::tuple{champ("source", &ArgumentsKoztCopier::source),
                      champ("chemin", &ArgumentsKoztCopier::chemin)};
  }
};

Reponse kozt_copier(Application& app, const ArgumentsKoztCopier& a) {
  auto r = kozt::copier_media(app.etat, a.source, a.chemin);
  if (!r) return Echec{r.erreur()};
  return reponse_drapeau(*r);
}
QB_COMMANDE(kozt_copier, asynchrone);

// kozt_ouvrir_page {chemin}: opens a written page of an accepted unit
// folder in the browser (a failure of the browser is not reported).
Reponse kozt_ouvrir_page(Application& app, const ArgumentsChemin& a) {
  auto page = kozt::page_a_ouvrir(app.etat, a.chemin);
  if (!page) return Echec{page.erreur()};
  (void)app.plateforme.ouvrir_adresse(url_fichier(page->native()));
  return reponse_nulle();
}
QB_COMMANDE(kozt_ouvrir_page, asynchrone);

}  // namespace qb::commandes
