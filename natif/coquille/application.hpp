// The application handle that the router hands to command bodies: the
// platform, the application state and the HTTP client.
#pragma once

#include <functional>
#include <string>

#include "coquille/etat.hpp"
#include "plateforme/http.hpp"
#include "plateforme/plateforme.hpp"

namespace qb {

struct Application {
  Plateforme& plateforme;
  Etat& etat;
  ClientHttp& http;
};

// Runs `travail` as a task of the platform. A task that fails (throws) writes
// one line to the error log, module "tache", with the task's name and the
// failure: nothing is lost silently in the background.
void lancer_tache(Application& app, std::string nom, std::function<void()> travail);

}  // namespace qb
