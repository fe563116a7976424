/*
 * Hands named work to the platform as a task; app is captured by reference and must outlive it.
 */
#include "coquille/application.hpp"

#include "socle/donnees.hpp"

namespace qb {

void lancer_tache(Application& app, std::string nom, std::function<void()> travail) {
  app.plateforme.lancer_tache([&app, nom = std::move(nom), travail = std::move(travail)] {
    executer_journalise(app.plateforme, nom, travail);
  });
}

}  // namespace qb
