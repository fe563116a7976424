// Bodies of the shell's own small commands: message boxes, the error log,
// opening an address, the clipboard, reading chosen files, the recent list's
// clearing and the reserved test command; and the reply builders.
#include <nlohmann/json.hpp>

#include "coquille/configuration.hpp"
#include "coquille/dialogues.hpp"
#include "coquille/recents.hpp"
#include "coquille/traduction.hpp"
#include "exercices/lecture.hpp"
#include "pont/commandes.hpp"
#include "socle/adresses.hpp"
#include "socle/donnees.hpp"

namespace qb {

using json = nlohmann::json;

Reponse reponse_nulle() {
  return {};
}
Reponse reponse_erreur(std::string texte) {
  return {false, std::move(texte)};
}
Reponse reponse_texte(std::string_view texte) {
  return {true, chaine_json(texte)};
}
Reponse reponse_texte_optionnel(const std::optional<std::string>& texte) {
  return texte ? reponse_texte(*texte) : reponse_nulle();
}
Reponse reponse_drapeau(bool valeur) {
  return {true, valeur ? "true" : "false"};
}
Reponse reponse_nombre(std::uint64_t valeur) {
  return {true, std::to_string(valeur)};
}
Reponse reponse_textes(const std::vector<std::string>& textes) {
  std::string r = "[";
  for (std::size_t i = 0; i < textes.size(); ++i) {
    if (i) r += ',';
    r += chaine_json(textes[i]);
  }
  r += ']';
  return {true, std::move(r)};
}
Reponse reponse_json(std::string texte) {
  return {true, std::move(texte)};
}
Reponse reponse_non_disponible(std::string_view nom) {
  return reponse_erreur("commande non disponible : " + std::string(nom));
}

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

Reponse info(Application& app, const std::string& texte) {
  BoiteMessage boite;
  boite.titre = "Quillamberton";
  boite.texte = texte;
  boite.genre = GenreBoite::information;
  demander_oui_non(app.plateforme, std::move(boite));
  return reponse_nulle();
}

Reponse confirmer(Application& app, const std::string& texte, const std::optional<ConfOpts>& opts) {
  const std::string oui = traduire_natif("Oui");
  const std::string non = traduire_natif("Non");
  const std::string annuler = traduire_natif("Annuler");
  BoiteMessage boite;
  boite.texte = texte;
  boite.titre = opts && opts->titre ? *opts->titre : std::string("Quillamberton");
  // sansIcone is read and changes nothing: the box keeps the information kind.
  boite.genre = GenreBoite::information;
  if (opts && opts->defautOui.value_or(false)) {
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

Reponse log_erreur(const std::string& module, const std::string& message,
                   const std::string& erreur) {
  qb::log_erreur(module, message, erreur);
  return reponse_nulle();
}

Reponse ouvrir_url(Application& app, const std::string& url) {
  if (!adresse_ouvrable(url)) return reponse_erreur("adresse refusée");
  if (auto erreur = app.plateforme.ouvrir_adresse(url)) return reponse_erreur(*erreur);
  return reponse_nulle();
}

Reponse lire_presse_papiers(Application& app) {
  auto r = app.plateforme.lire_presse_papiers();
  if (!r.ok) return reponse_erreur(r.texte);
  return reponse_texte(r.texte);
}

Reponse lire_base64(Application&, Etat& etat, const std::string& chemin) {
  auto r = qb::lire_base64(etat, chemin);
  if (!r) return reponse_erreur(r.erreur());
  return reponse_texte(*r);
}

Reponse exo_existe(Etat& etat, const std::string& chemin) {
  auto r = qb::exo_existe(etat, chemin);
  if (!r) return reponse_nulle();
  return reponse_drapeau(*r);
}

Reponse recents_vider(Application&) {
  recents_ecrire(json::array());
  return reponse_nulle();
}

Reponse essai_demander_fermeture(const std::string&) {
  return reponse_erreur("réservé aux essais");
}

}  // namespace commandes
}  // namespace qb
