/*
 * Keeps the set of paths the program may touch and answers questions about it. Paths enter through
 * autoriser_chemin or autoriser_entree, and the checks then look for the path itself, for its
 * folder, or for a place under a given root. Access to the shared sets goes through acceder, and
 * when that yields nothing each check falls back to its refusing answer.
 */
#include "coquille/etat.hpp"

#include <sys/stat.h>

#include "socle/chemins.hpp"
#include "socle/fichiers.hpp"

namespace fs = std::filesystem;

namespace qb {

// Returns the normalised path that matched, so a caller can go on with the very entry that was
// checked.
std::optional<fs::path> entree_autorisee(Etat& etat, std::string_view chemin) {
  if (!sans_nul(chemin)) return std::nullopt;
  return etat.chemins_autorises
      .acceder([&](EnsembleChemins& e) -> std::optional<fs::path> {
        fs::path n = normaliser_chemin(chemin);
        if (e.count(n) == 0) return std::nullopt;
        return n;
      })
      .value_or(std::nullopt);
}

bool fenetre_sans_pont(Etat& etat, const std::string& label) {
  // A failed access counts the window as listed, the stricter answer.
  return etat.fenetres_sans_pont.acceder([&](auto& s) { return s.count(label) > 0; })
      .value_or(true);
}

bool chemin_autorise(Etat& etat, std::string_view chemin) {
  return entree_autorisee(etat, chemin).has_value();
}

void autoriser_chemin(Etat& etat, std::string_view chemin) {
  if (!sans_nul(chemin)) return;
  etat.chemins_autorises.acceder([&](EnsembleChemins& e) { e.insert(normaliser_chemin(chemin)); });
}

// Stores the entry as given, unlike autoriser_chemin. It must already be in normalised form, or
// entree_autorisee will not find it.
void autoriser_entree(Etat& etat, const fs::path& entree) {
  if (!sans_nul(entree.native())) return;
  etat.chemins_autorises.acceder([&](EnsembleChemins& e) { e.insert(entree); });
}

// Looks at direct parents only: an allowed /a/b/x.html makes /a/b match, but neither /a nor
// /a/b/c.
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
  if (!sans_nul(chemin)) return false;
  fs::path n = normaliser_chemin(chemin);
  if (!n.has_relative_path()) return false;  // a root: no parent
  fs::path dossier = n.parent_path();
  if (dossier.empty()) return false;
  return dossier_d_un_chemin_autorise(etat, dossier);
}

// Both sides are made canonical before the comparison, and the canonical path is what comes back.
// Either one failing to resolve is a refusal.
std::optional<fs::path> reel_sous(std::string_view chemin, const fs::path& racine) {
  auto r = chemin_canonique(racine);
  if (!r) return std::nullopt;
  auto c = chemin_canonique(fs::path{std::string(chemin)});
  if (!c || !est_dedans(*c, *r)) return std::nullopt;
  return c;
}

bool chemin_permis_sous(Etat& etat, std::string_view chemin,
                        const std::optional<fs::path>& racine) {
  if (chemin_autorise(etat, chemin)) return true;
  // Without a root, the allowed set alone decides.
  return racine && reel_sous(chemin, *racine);
}

std::optional<fs::path> nouveau_fichier_permis(Etat& etat, std::string_view chemin,
                                               std::string_view ext) {
  if (est_adresse_contenu(chemin) || !sans_nul(chemin)) return std::nullopt;
  auto e = extension_fichier(chemin);
  if (!e) return std::nullopt;
  // Letter case is ignored on both sides, so "HTML" satisfies "html".
  if (minuscules(*e) != minuscules(ext)) return std::nullopt;
  // The folder is resolved once, and the file is looked for, then made,
  // at that folder's entry: a link put at the name or on the way meanwhile
  // turns nothing elsewhere.
  auto place = place_reelle(chemin);
  if (!place || !dossier_d_un_chemin_autorise(etat, place->parent_path())) return std::nullopt;
  // Anything already at that place is a refusal. The caller should create the file at the returned
  // path, not at the text it passed in, since only the former was checked.
  if (entree_reelle(*place)) return std::nullopt;
  return place;
}

}  // namespace qb
