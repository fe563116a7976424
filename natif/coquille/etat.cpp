#include "coquille/etat.hpp"

#include <sys/stat.h>

#include "socle/chemins.hpp"
#include "socle/fichiers.hpp"

namespace fs = std::filesystem;

namespace qb {

bool chemin_autorise(Etat& etat, std::string_view chemin) {
  return etat.chemins_autorises
      .acceder([&](EnsembleChemins& e) { return e.count(normaliser_chemin(chemin)) > 0; })
      .value_or(false);
}

void autoriser_chemin(Etat& etat, std::string_view chemin) {
  etat.chemins_autorises.acceder([&](EnsembleChemins& e) { e.insert(normaliser_chemin(chemin)); });
}

bool dossier_d_un_chemin_autorise(Etat& etat, const fs::path& dossier) {
  return etat.chemins_autorises
      .acceder([&](EnsembleChemins& e) {
        for (const fs::path& p : e) {
          if (!p.has_relative_path()) continue;  // a root has no parent
          if (p.parent_path() == dossier) return true;
        }
        return false;
      })
      .value_or(false);
}

bool meme_dossier_autorise(Etat& etat, std::string_view chemin) {
  fs::path n = normaliser_chemin(chemin);
  if (!n.has_relative_path()) return false;  // a root: no parent
  fs::path dossier = n.parent_path();
  if (dossier.empty()) return false;
  return dossier_d_un_chemin_autorise(etat, dossier);
}

bool chemin_permis_sous(Etat& etat, std::string_view chemin,
                        const std::optional<fs::path>& racine) {
  if (chemin_autorise(etat, chemin)) return true;
  if (!racine) return false;
  auto r = chemin_canonique(*racine);
  if (!r) return false;
  auto c = chemin_canonique(fs::path{std::string(chemin)});
  if (!c) return false;
  auto ir = r->begin(), ic = c->begin();
  for (; ir != r->end(); ++ir, ++ic) {
    if (ic == c->end() || *ic != *ir) return false;
  }
  return true;
}

bool nouveau_fichier_permis(Etat& etat, std::string_view chemin, std::string_view ext) {
  if (est_adresse_contenu(chemin)) return false;
  auto e = extension_fichier(chemin);
  if (!e) return false;
  if (minuscules(*e) != minuscules(ext)) return false;
  if (!meme_dossier_autorise(etat, chemin)) return false;
  struct stat st;
  return stat(std::string(chemin).c_str(), &st) != 0;
}

}  // namespace qb
