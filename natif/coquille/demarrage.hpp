// Start-up of the native side: the command-line scan for a file to open, the
// assembly of the application on a platform, the setup hook with the
// settings migration and the start-up file task.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "coquille/application.hpp"
#include "ia/service_ia.hpp"
#include "plateforme/plateforme.hpp"

namespace qb {

// What a test harness puts in place of the program's own parts; the
// program itself never sets them.
struct PiecesEssai {
  // False: no desktop keyring (the harness's data folder keeps everything).
  bool trousseau = true;
  // The AI services at addresses of the harness's own.
  std::optional<ServicesIa> services_ia;
};

// Runs the program on the platform with the process arguments (the first one
// being the program's own path), the embedded files the commands read (none:
// the commands that copy them fail) and, in a test harness, the parts it puts
// in place of the program's own. Answers the exit status.
int demarrer(Plateforme& plateforme, const std::vector<std::string>& arguments,
             const RessourcesEmbarquees* ressources = nullptr, const PiecesEssai& essai = {});

// The first argument after the program's own path whose exercise type is
// known, as given.
std::optional<std::string> fichier_de_depart(const std::vector<std::string>& arguments);

// The home window "main" of the configuration.
ReglagesFenetre fenetre_accueil();

// The setup hook, called once after the home window exists.
void preparer_application(Application& app, const std::optional<std::string>& fichier);

// Copies an older virudiv8.cfg into the data folder when none is there.
void migrer_configuration(Application& app);

// Opens the start-up file in its editor window after 500 ms (run as a task).
void ouvrir_fichier_depart(Application& app, const std::string& fichier);

}  // namespace qb
