#include "exercices/secours.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include "pont/commande.hpp"
#include "socle/base64.hpp"
#include "socle/fichiers.hpp"

namespace qb {

namespace {

// The common test of the three commands: an allowed path of this system (a
// path cut by U+0000 would name another file).
bool permis(Etat& etat, std::string_view chemin) {
  return chemin.find('\0') == std::string_view::npos && !est_adresse_contenu(chemin) &&
         chemin_autorise(etat, chemin);
}

bool avant(const timespec& a, const timespec& b) {
  return a.tv_sec < b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec < b.tv_nsec);
}

}  // namespace

std::string chemin_secours(std::string_view chemin) {
  return std::string(chemin) + ".bak";
}

Resultat<bool> secours_ecrire(Etat& etat, std::string_view chemin, std::string_view contenu_b64) {
  if (!permis(etat, chemin)) return false;
  auto octets = base64_decoder_strict(contenu_b64);
  if (!octets) return Echec{octets.erreur()};
  const std::string cible = chemin_secours(chemin);
  // The backup's name belongs to the program only while it holds a regular
  // file (or nothing): a link planted there is never written through.
  struct stat st;
  if (::lstat(cible.c_str(), &st) == 0 && !S_ISREG(st.st_mode))
    return Echec{std::string(TEXTE_PAS_UN_FICHIER)};
  auto r = ecrire_atomique(cible, *octets);
  if (!r) return Echec{r.erreur()};
  return true;
}

std::optional<InfoSecours> secours_info(Etat& etat, std::string_view chemin) {
  if (!permis(etat, chemin)) return std::nullopt;
  const std::string secours = chemin_secours(chemin);
  // The backup itself, never a link: the allow-list gets that very file.
  struct stat sauvegarde, exercice;
  if (::lstat(secours.c_str(), &sauvegarde) != 0 || !S_ISREG(sauvegarde.st_mode))
    return std::nullopt;
  if (::stat(std::string(chemin).c_str(), &exercice) != 0) return std::nullopt;
  if (!avant(exercice.st_mtim, sauvegarde.st_mtim)) return std::nullopt;
  autoriser_chemin(etat, secours);
  const timespec t = sauvegarde.st_mtim;
  if (t.tv_sec < 0) return std::nullopt;
  return InfoSecours{secours, static_cast<std::uint64_t>(t.tv_sec) * 1000u +
                                  static_cast<std::uint64_t>(t.tv_nsec) / 1000000u};
}

bool secours_effacer(Etat& etat, std::string_view chemin) {
  if (chemin.find('\0') != std::string_view::npos || !chemin_autorise(etat, chemin)) return false;
  if (est_adresse_contenu(chemin)) return true;
  // unlink removes a link itself, never what it points at, and no folder
  ::unlink(chemin_secours(chemin).c_str());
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
