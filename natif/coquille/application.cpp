#include "coquille/application.hpp"

#include <exception>

#include "socle/donnees.hpp"

namespace qb {

void lancer_tache(Application& app, std::string nom, std::function<void()> travail) {
  app.plateforme.lancer_tache([&app, nom = std::move(nom), travail = std::move(travail)] {
    try {
      travail();
    } catch (const std::exception& e) {
      log_erreur(app.plateforme, "tache", nom, e.what());
    } catch (...) {
      log_erreur(app.plateforme, "tache", nom, "erreur inconnue");
    }
  });
}

}  // namespace qb
