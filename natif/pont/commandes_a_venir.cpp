// The commands whose features are not built yet, each declared with its
// argument record: the router reads the arguments as it will for the real
// body, which then answers "commande non disponible : {nom}". The feature's
// own file takes the declaration over (moves it, with its real body).
#include "pont/commande.hpp"

namespace qb::commandes {

// ---------------------------------------------------------------- manual

Reponse ouvrir_manuel(Application&) {
  return reponse_non_disponible("ouvrir_manuel");
}
QB_COMMANDE(ouvrir_manuel, asynchrone);


}  // namespace qb::commandes
