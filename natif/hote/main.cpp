// Entry point of the program: the GTK/WebKitGTK platform, the embedded
// front end, and the native side's start-up.
#include <string>
#include <vector>

#include "demarrage.hpp"
#include "plateforme_gtk.hpp"
#include "ressources.hpp"
#ifdef QB_CANAL_ESSAI
#include "canal_essai.hpp"
#endif

namespace {

qb::hote::ReponseServie servir(const std::string& adresse) {
  qb::ReponseRessource r = qb::servir_ressource(qb::ressources_embarquees(), adresse);
  return {r.statut, std::move(r.entetes), std::string(r.corps.begin(), r.corps.end())};
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> arguments(argv, argv + argc);
#ifdef QB_CANAL_ESSAI
  qb::hote::PlateformeGtk plateforme(servir, qb::hote::canal_essai());
#else
  qb::hote::PlateformeGtk plateforme(servir);
#endif
  return qb::demarrer(plateforme, arguments);
}
