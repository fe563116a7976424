// ouvrir_manuel: the manual in the interface language, in a new window at
// each call (an open manual window is never reused).
#include "coquille/manuel.hpp"

#include <array>
#include <utility>

#include "coquille/fenetres.hpp"
#include "coquille/traduction.hpp"
#include "pont/commande.hpp"

namespace qb {

namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 7> MANUELS{{
    {"fr", "manuel/manuel-utilisateur.html"},
    {"en", "manuel/manuel-utilisateur-en.html"},
    {"es", "manuel/manuel-utilisateur-es.html"},
    {"de", "manuel/manuel-utilisateur-de.html"},
    {"it", "manuel/manuel-utilisateur-it.html"},
    {"pt", "manuel/manuel-utilisateur-pt.html"},
    {"nl", "manuel/manuel-utilisateur-nl.html"},
}};

constexpr double LARGEUR_MANUEL = 980;
constexpr double HAUTEUR_MANUEL = 760;

}  // namespace

std::string_view page_manuel(std::string_view langue) {
  for (const auto& [code, page] : MANUELS)
    if (code == langue) return page;
  return MANUELS[1].second;
}

namespace commandes {

// ouvrir_manuel: null once the window is made, else the factory's text.
Reponse ouvrir_manuel(Application& app) {
  const std::string langue = langue_courante(app.plateforme);
  const std::string titre =
      traduire_natif_en(langue, "Quillamberton - Manuel de l'utilisateur");
  // (the manual's pages call nothing: no bridge)
  auto r = ouvrir_fenetre_editeur(app, std::string(page_manuel(langue)), titre, LARGEUR_MANUEL,
                                  HAUTEUR_MANUEL, true, std::nullopt, false);
  if (!r) return Echec{r.erreur()};
  return reponse_nulle();
}
QB_COMMANDE(ouvrir_manuel, asynchrone);

}  // namespace commandes

}  // namespace qb
