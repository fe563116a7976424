// Entry point of the program: the GTK/WebKitGTK host, the embedded front
// end, and the native side's start-up.
#include <string>
#include <vector>

#include "coquille/demarrage.hpp"
#include "hote_gtk.hpp"
#include "ressources/ressources.hpp"
#ifdef QB_CANAL_CONTROLE
#include <cstdlib>
#include <memory>

#include "canal_controle.hpp"
#endif

int main(int argc, char** argv) {
  std::vector<std::string> arguments(argv, argv + argc);
  const qb::RessourcesEmbarquees* table = &qb::ressources_embarquees();
#ifdef QB_CANAL_CONTROLE
  // Tests may serve a folder of their own (the front end plus fixture pages),
  // through the same lookup and policy as the embedded table.
  static std::unique_ptr<qb::TableRessources> table_controle;
  if (const char* dossier = std::getenv("QB_CONTROLE_RESSOURCES")) {
    table_controle =
        std::make_unique<qb::TableRessources>(qb::TableRessources::depuis_dossier(dossier, qb::QUALITE_BROTLI_RAPIDE));
    table = &table_controle->vue();
  }
#endif
  qb::hote::HoteGtk hote(
      [table](const std::string& adresse) { return qb::servir_ressource(*table, adresse); });
#ifdef QB_CANAL_CONTROLE
  hote.observer(qb::hote::canal_controle(hote));
#endif
  return qb::demarrer(hote, arguments, table);
}
