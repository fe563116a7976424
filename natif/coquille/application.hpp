// The application handle that the router hands to command bodies: the
// platform, the application state and the fixed configuration.
#pragma once

#include "coquille/etat.hpp"
#include "plateforme/plateforme.hpp"

namespace qb {

struct Application {
  Plateforme& plateforme;
  Etat& etat;
  ConfigurationApplication config;
};

}  // namespace qb
