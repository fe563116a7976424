#include "pont/routeur.hpp"

#include <exception>
#include <memory>
#include <utility>

#include "socle/donnees.hpp"

namespace qb {

namespace commandes {
#define QB_COMMANDE_LISTEE(nom) extern const Commande commande_##nom;
#include "pont/liste_commandes.inc"
#undef QB_COMMANDE_LISTEE
}  // namespace commandes

namespace {

const Commande* const TABLE[] = {
#define QB_COMMANDE_LISTEE(nom) &commandes::commande_##nom,
#include "pont/liste_commandes.inc"
#undef QB_COMMANDE_LISTEE
};

const Commande* trouver(std::string_view nom) {
  for (const Commande* c : TABLE) {
    if (c->nom == nom) return c;
  }
  return nullptr;
}

// Takes the inputs, runs the body, sends the one reply.
void executer(const Commande& commande, Application& app, const Appel& appel) {
  Reponse r = reponse_nulle();
  try {
    r = commande.executer(app, appel);
  } catch (const std::exception& e) {
    r = Echec{std::string("erreur interne : ") + e.what()};
  } catch (...) {
    r = Echec{"erreur interne"};
  }
  // A body that threw is a fault of the program: the log keeps a trace.
  if (!r && r.erreur().starts_with("erreur interne"))
    log_erreur(app.plateforme, "commande", commande.nom, r.erreur());
  if (!appel.repondre) return;
  if (r)
    appel.repondre(true, std::move(r.valeur().texte));
  else
    appel.repondre(false, r.erreur());
}

}  // namespace

std::span<const Commande* const> table_commandes() {
  return TABLE;
}

bool routeur_commandes(Application& app, Appel appel) {
  // A window given no bridge calls nothing, whatever it sends.
  if (fenetre_sans_pont(app.etat, appel.fenetre)) {
    if (appel.repondre) appel.repondre(false, std::string(TEXTE_APPEL_REFUSE));
    return true;
  }
  const Commande* commande = trouver(appel.nom);
  if (!commande) return false;
  if (commande->execution == Execution::synchrone) {
    executer(*commande, app, appel);
    return true;
  }
  auto partage = std::make_shared<Appel>(std::move(appel));
  lancer_tache(app, std::string(commande->nom),
               [commande, &app, partage] { executer(*commande, app, *partage); });
  return true;
}

}  // namespace qb
