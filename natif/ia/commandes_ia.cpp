// The commands of the AI-assisted filling: the settings file (ia_lire,
// ia_ecrire, ia_modifier), the call to the chosen service (ia_appeler) and the models of
// the local Ollama service (ia_ollama_modeles).
#include "ia/reglages_ia.hpp"
#include "ia/service_ia.hpp"
#include "pont/commande.hpp"

namespace qb::commandes {

// ia_lire: the settings with their key (defaults when ia.json is absent or
// unreadable), and where the key is kept. Never fails.
Reponse ia_lire(Application& app) {
  const ConfigIa c = charger_ia_config(app);
  return reponse_json(ecrire_ia_compact(c.config, c.stockage));
}
QB_COMMANDE(ia_lire, asynchrone);

// ia_ecrire {cfg}: replaces the settings (the key to the keyring when one
// answers).
struct ArgumentsIaEcrire {
  IaConfig cfg;
  static constexpr auto champs() { return std::tuple{champ("cfg", &ArgumentsIaEcrire::cfg)}; }
};

Reponse ia_ecrire(Application& app, const ArgumentsIaEcrire& a) {
  if (auto r = ecrire_ia_config(app, a.cfg); !r) return Echec{r.erreur()};
  return reponse_nulle();
}
QB_COMMANDE(ia_ecrire, asynchrone);

// ia_modifier {modif}: changes in the settings, read afresh, only what one
// window changed; answers the settings as ia_lire does.
struct ArgumentsIaModifier {
  IaModification modif;
  static constexpr auto champs() { return std::tuple{champ("modif", &ArgumentsIaModifier::modif)}; }
};

Reponse ia_modifier(Application& app, const ArgumentsIaModifier& a) {
  auto c = modifier_ia_config(app, a.modif);
  if (!c) return Echec{c.erreur()};
  return reponse_json(ecrire_ia_compact(c->config, c->stockage));
}
QB_COMMANDE(ia_modifier, asynchrone);

// ia_appeler {req}: the reply text of the service chosen in the saved
// settings (read afresh from ia.json).
struct ArgumentsIaAppeler {
  IaRequete req;
  static constexpr auto champs() { return std::tuple{champ("req", &ArgumentsIaAppeler::req)}; }
};

Reponse ia_appeler(Application& app, const ArgumentsIaAppeler& a) {
  const ConfigIa c = charger_ia_config(app);
  // A key kept in a keyring that does not answer: no call without it.
  if (c.stockage == StockageCle::trousseau_injoignable && mode_avec_cle(c.config.mode))
    return Echec{std::string(TEXTE_TROUSSEAU_INJOIGNABLE)};
  auto texte = appeler_service_ia(app.http, services_ia(app), c.config, a.req);
  if (!texte) return Echec{texte.erreur()};
  return reponse_texte(*texte);
}
QB_COMMANDE(ia_appeler, asynchrone);

// ia_ollama_modeles: the names of the models installed in the local Ollama
// service.
Reponse ia_ollama_modeles(Application& app) {
  auto noms = modeles_ollama(app.http, services_ia(app));
  if (!noms) return Echec{noms.erreur()};
  return reponse_textes(*noms);
}
QB_COMMANDE(ia_ollama_modeles, asynchrone);

}  // namespace qb::commandes
