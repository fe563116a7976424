// The application handle that the router hands to command bodies: the
// platform, the application state, the HTTP client, the desktop keyring and
// the embedded files.
#pragma once

#include <functional>
#include <string>

#include "coquille/etat.hpp"
#include "plateforme/http.hpp"
#include "plateforme/plateforme.hpp"

namespace qb {

class Trousseau;
struct ServicesIa;
struct RessourcesEmbarquees;

struct Application {
  Plateforme& plateforme;
  Etat& etat;
  ClientHttp& http;
  // None: no keyring (secrets stay in the data folder's files, readable by
  // their owner only).
  Trousseau* trousseau = nullptr;
  // The AI services' addresses and time limits that a test harness gives;
  // none: the program's own.
  const ServicesIa* services_ia = nullptr;
  // The embedded front end, for the commands that copy files of it (the
  // speech engine); none in a program that embeds none.
  const RessourcesEmbarquees* ressources = nullptr;
  // Whether the embedded files hold the whole speech engine, its model
  // included (known at start; the windows are told at their creation).
  bool reconnaissance_vocale = false;
};

// Runs `travail` as a task of the platform. A task that fails (throws) writes
// one line to the error log, module "tache", with the task's name and the
// failure: nothing is lost silently in the background.
void lancer_tache(Application& app, std::string nom, std::function<void()> travail);

}  // namespace qb
