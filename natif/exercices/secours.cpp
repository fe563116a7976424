#include "exercices/secours.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include "pont/commande.hpp"
#include "socle/base64.hpp"
#include "socle/chemins.hpp"
#include "socle/fichiers.hpp"

namespace fs = std::filesystem;

namespace qb {

namespace {

// The allow-list's entry an allowed path stands for (its canonical folder,
// links resolved once), whatever spelling the page used; its backup is
// "<entry>.bak". None when the path is not allowed (a path cut by U+0000
// would name another file).
std::optional<fs::path> exercice_permis(Etat& etat, std::string_view chemin) {
  if (!sans_nul(chemin) || est_adresse_contenu(chemin)) return std::nullopt;
  auto entree = entree_autorisee(etat, chemin);
  if (!entree || !entree->has_filename()) return std::nullopt;
  return entree;
}

fs::path secours_de(const fs::path& exercice) {
  return fs::path(chemin_secours(exercice.native()));
}

bool avant(const timespec& a, const timespec& b) {
  return a.tv_sec < b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec < b.tv_nsec);
}

}  // namespace

std::string chemin_secours(std::string_view chemin) {
  return std::string(chemin) + ".bak";
}

Resultat<bool> secours_ecrire(Etat& etat, std::string_view chemin, std::string_view contenu_b64) {
  const auto exercice = exercice_permis(etat, chemin);
  if (!exercice) return false;
  const fs::path cible = secours_de(*exercice);
  auto octets = base64_decoder_strict(contenu_b64);
  if (!octets) return Echec{octets.erreur()};
  // The backup's name belongs to the program only while it holds a regular
  // file (or nothing): a link, a folder or a pipe there is left alone. The
  // write goes from the folder opened without following any link and only
  // ever replaces a regular file, so a link swapped in after this look is
  // replaced, never written through.
  if (auto st = entree_reelle(cible); st && !S_ISREG(st->st_mode))
    return Echec{std::string(TEXTE_PAS_UN_FICHIER)};
  VerrouEcriture verrou(cible.native());
  auto r = ecrire_atomique_reel(verrou, cible, *octets);
  if (!r) return Echec{r.erreur()};
  return true;
}

std::optional<InfoSecours> secours_info(Etat& etat, std::string_view chemin) {
  const auto entree = exercice_permis(etat, chemin);
  if (!entree) return std::nullopt;
  const fs::path secours = secours_de(*entree);
  // Both entries as they stand, reached through no link: the allow-list
  // gets that very backup file.
  const auto sauvegarde = entree_reelle(secours);
  if (!sauvegarde || !S_ISREG(sauvegarde->st_mode)) return std::nullopt;
  const auto exercice = entree_reelle(*entree);
  if (!exercice || !S_ISREG(exercice->st_mode)) return std::nullopt;
  if (!avant(exercice->st_mtim, sauvegarde->st_mtim)) return std::nullopt;
  const timespec t = sauvegarde->st_mtim;
  if (t.tv_sec < 0) return std::nullopt;
  autoriser_entree(etat, secours);
  return InfoSecours{secours.native(), static_cast<std::uint64_t>(t.tv_sec) * 1000u +
                                            static_cast<std::uint64_t>(t.tv_nsec) / 1000000u};
}

bool secours_effacer(Etat& etat, std::string_view chemin) {
  if (!sans_nul(chemin) || !chemin_autorise(etat, chemin)) return false;
  if (est_adresse_contenu(chemin)) return true;
  // The entry itself goes: a link, never what it points at; never a folder.
  if (const auto exercice = exercice_permis(etat, chemin))
    (void)effacer_entree_reelle(secours_de(*exercice));
  return true;
}

namespace commandes {

// secours_info {chemin}: the backup newer than the exercise, or null.
Reponse secours_info(Application& app, const ArgumentsChemin& a) {
  auto info = qb::secours_info(app.etat, a.chemin);
  if (!info) return reponse_nulle();
  return reponse_json(ecrire_info_secours(*info));
}
QB_COMMANDE(secours_info, synchrone);

// secours_ecrire {chemin, contenuB64}: writes the backup of an allowed file.
struct ArgumentsSecoursEcrire {
  std::string chemin;
  std::string contenuB64;
  static constexpr auto champs() {
    return std::tuple{champ("chemin", &ArgumentsSecoursEcrire::chemin),
                      champ("contenuB64", &ArgumentsSecoursEcrire::contenuB64)};
  }
};

Reponse secours_ecrire(Application& app, const ArgumentsSecoursEcrire& a) {
  auto r = qb::secours_ecrire(app.etat, a.chemin, a.contenuB64);
  if (!r) return Echec{r.erreur()};
  return reponse_drapeau(*r);
}
QB_COMMANDE(secours_ecrire, synchrone);

// secours_effacer {chemin}: deletes the backup of an allowed file.
Reponse secours_effacer(Application& app, const ArgumentsChemin& a) {
  return reponse_drapeau(qb::secours_effacer(app.etat, a.chemin));
}
QB_COMMANDE(secours_effacer, synchrone);

}  // namespace commandes
}  // namespace qb
