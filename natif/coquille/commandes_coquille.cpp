// The shell's own small commands: message boxes, the error log, opening an
// address, the clipboard and the reserved test command.
#include "coquille/configuration.hpp"
#include "coquille/dialogues.hpp"
#include "coquille/traduction.hpp"
#include "pont/commande.hpp"
#include "socle/adresses.hpp"
#include "socle/donnees.hpp"

namespace qb {

std::string adresse_site_editeur() {
  return "https://" + std::string(configuration::SITE_HOTE) + "/";
}

bool adresse_ouvrable(std::string_view adresse) {
  if (adresse.starts_with(adresse_site_editeur())) return true;
  constexpr std::string_view http = "http://";
  if (!adresse.starts_with(http)) return false;
  std::string_view reste = adresse.substr(http.size());
  const auto fin = reste.find_first_of("/?#");
  const std::string_view autorite = fin == std::string_view::npos ? reste : reste.substr(0, fin);
  if (autorite.find('@') != std::string_view::npos) return false;
  return autorite == "localhost" || autorite.starts_with("localhost:");
}

namespace commandes {

// info {texte}: a box with one OK button; null once it is closed.
struct ArgumentsInfo {
  std::string texte;
  static constexpr auto champs() { return std::tuple{champ("texte", &ArgumentsInfo::texte)}; }
};

Reponse info(Application& app, const ArgumentsInfo& a) {
  BoiteMessage boite;
  boite.titre = std::string(configuration::PRODUIT);
  boite.texte = a.texte;
  boite.genre = GenreBoite::information;
  demander_oui_non(app.plateforme, std::move(boite));
  return reponse_nulle();
}
QB_COMMANDE(info, asynchrone);

// confirmer {texte, opts?}: true only when the user pressed "Oui".
struct ArgumentsConfirmer {
  std::string texte;
  std::optional<ConfOpts> opts;
  static constexpr auto champs() {
    return std::tuple{champ("texte", &ArgumentsConfirmer::texte),
                      champ("opts", &ArgumentsConfirmer::opts)};
  }
};

Reponse confirmer(Application& app, const ArgumentsConfirmer& a) {
  const std::string oui = traduire_natif(app.plateforme, "Oui");
  const std::string non = traduire_natif(app.plateforme, "Non");
  const std::string annuler = traduire_natif(app.plateforme, "Annuler");
  BoiteMessage boite;
  boite.texte = a.texte;
  boite.titre = a.opts && a.opts->titre ? *a.opts->titre : std::string(configuration::PRODUIT);
  // sansIcone is read and changes nothing: the box keeps the information kind.
  boite.genre = GenreBoite::information;
  if (a.opts && a.opts->defautOui.value_or(false)) {
    boite.libelles = {oui, non};
    return reponse_drapeau(demander_oui_non(app.plateforme, std::move(boite)));
  }
  boite.libelles = {non, oui, annuler};
  const ReponseBouton r = demander_bouton(app.plateforme, std::move(boite));
  // "Oui" sits in the no role (so that "Non" is the default button): a
  // standard answer is read through the role of the button pressed, and the
  // standard yes, which is "Non", never confirms.
  const bool vrai = r.genre == ReponseBouton::Genre::non ||
                    (r.genre == ReponseBouton::Genre::libelle && r.libelle == oui);
  return reponse_drapeau(vrai);
}
QB_COMMANDE(confirmer, asynchrone);

// log_erreur {module, message, erreur}: one line in the error log; never fails.
struct ArgumentsLogErreur {
  std::string module;
  std::string message;
  std::string erreur;
  static constexpr auto champs() {
    return std::tuple{champ("module", &ArgumentsLogErreur::module),
                      champ("message", &ArgumentsLogErreur::message),
                      champ("erreur", &ArgumentsLogErreur::erreur)};
  }
};

Reponse log_erreur(Application& app, const ArgumentsLogErreur& a) {
  qb::log_erreur(app.plateforme, a.module, a.message, a.erreur);
  return reponse_nulle();
}
QB_COMMANDE(log_erreur, synchrone);

// ouvrir_url {url}: the maker's site or a local address, in the browser.
struct ArgumentsOuvrirUrl {
  std::string url;
  static constexpr auto champs() { return std::tuple{champ("url", &ArgumentsOuvrirUrl::url)}; }
};

Reponse ouvrir_url(Application& app, const ArgumentsOuvrirUrl& a) {
  if (!adresse_ouvrable(a.url)) return Echec{"adresse refusée"};
  if (auto r = app.plateforme.ouvrir_adresse(a.url); !r) return Echec{r.erreur()};
  return reponse_nulle();
}
QB_COMMANDE(ouvrir_url, synchrone);

// lire_presse_papiers: the clipboard's text.
Reponse lire_presse_papiers(Application& app) {
  auto r = app.plateforme.lire_presse_papiers();
  if (!r) return Echec{r.erreur()};
  return reponse_texte(*r);
}
QB_COMMANDE(lire_presse_papiers, synchrone);

// essai_demander_fermeture: called by no page; always refused.
Reponse essai_demander_fermeture(Application&, const FenetreAppelante&) {
  return Echec{"réservé aux essais"};
}
QB_COMMANDE(essai_demander_fermeture, synchrone);

}  // namespace commandes
}  // namespace qb
