// Entry point of the program: the GTK/WebKitGTK platform, the embedded
// front end, and the native side's start-up.
#include <string>
#include <vector>

#include "coquille/demarrage.hpp"
#include "plateforme_gtk.hpp"
#include "ressources/ressources.hpp"
#ifdef QB_CANAL_ESSAI
#include <cstdlib>
#include <memory>

#include "canal_essai.hpp"
#endif

namespace {

const qb::RessourcesEmbarquees* g_table = &qb::ressources_embarquees();

qb::hote::ReponseServie servir(const std::string& adresse) {
  qb::ReponseRessource r = qb::servir_ressource(*g_table, adresse);
  return {r.statut, std::move(r.entetes), std::string(r.corps.begin(), r.corps.end())};
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> arguments(argv, argv + argc);
#ifdef QB_CANAL_ESSAI
  // Tests may serve a folder of their own (the front end plus fixture pages),
  // through the same lookup and policy as the embedded table.
  static std::unique_ptr<qb::TableRessources> table_essai;
  if (const char* dossier = std::getenv("QB_ESSAI_RESSOURCES")) {
    table_essai =
        std::make_unique<qb::TableRessources>(qb::TableRessources::depuis_dossier(dossier, 1));
    g_table = &table_essai->vue();
  }
  qb::hote::PlateformeGtk plateforme(servir);
  plateforme.definir_observateur(qb::hote::canal_essai(&plateforme));
#else
  qb::hote::PlateformeGtk plateforme(servir);
#endif
  return qb::demarrer(plateforme, arguments);
}
