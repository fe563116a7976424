// Application state: per-window flags, the window counter, the allow-list of
// the paths the user has chosen, and the unit builder's access sets.
#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>

#include "socle/chemins.hpp"

namespace qb {

// A mutual-exclusion lock over a value, with a poisoned flag: when an
// operation throws while it holds the lock, the lock is poisoned for the rest
// of the process and grants nothing afterwards.
template <class T>
class Verrou {
 public:
  // Runs f(value) under the lock. Answers nothing when the lock is poisoned
  // (f does not run). An exception thrown by f poisons the lock and goes on.
  template <class F>
  auto acceder(F&& f)
      -> std::optional<std::conditional_t<std::is_void_v<std::invoke_result_t<F, T&>>, bool,
                                          std::invoke_result_t<F, T&>>> {
    std::lock_guard<std::mutex> garde(mutex_);
    if (empoisonne_) return std::nullopt;
    try {
      if constexpr (std::is_void_v<std::invoke_result_t<F, T&>>) {
        f(valeur_);
        return true;
      } else {
        return f(valeur_);
      }
    } catch (...) {
      empoisonne_ = true;
      throw;
    }
  }

  bool empoisonne() const {
    std::lock_guard<std::mutex> garde(mutex_);
    return empoisonne_;
  }
  // Marks the lock poisoned (what a failed operation does; used by tests).
  void empoisonner() {
    std::lock_guard<std::mutex> garde(mutex_);
    empoisonne_ = true;
  }

 private:
  mutable std::mutex mutex_;
  bool empoisonne_ = false;
  T valeur_{};
};

// Paths compare component by component, letter case counting; the hash agrees
// with that equality.
struct HachageChemin {
  std::size_t operator()(const std::filesystem::path& p) const noexcept {
    return std::filesystem::hash_value(p);
  }
};
using EnsembleChemins = std::unordered_set<std::filesystem::path, HachageChemin>;

// The unit builder's access sets; it alone reads and writes them.
struct AccesKozt {
  EnsembleChemins fichiers_autorises;
  EnsembleChemins dossiers_autorises;
  EnsembleChemins dossiers_unite;
};

struct Etat {
  Verrou<std::unordered_map<std::string, bool>> modifiees;
  Verrou<std::unordered_map<std::string, bool>> fermetures_permises;
  // The file of the document each editor window shows, as its page last told
  // (absent while it has none): a close without saving deletes its backup.
  Verrou<std::unordered_map<std::string, std::string>> documents;
  // The windows opened on a page given no bridge (the manual): their calls
  // are refused.
  Verrou<std::unordered_set<std::string>> fenetres_sans_pont;
  // The page each window the program opened shows (the close question
  // names what the window holds: an exercise or a unit).
  Verrou<std::unordered_map<std::string, std::string>> pages;
  std::atomic<std::uint64_t> compteur_fenetres{0};
  Verrou<EnsembleChemins> chemins_autorises;
  Verrou<AccesKozt> acces_kozt;
  // The student pages the program wrote in this session (their real paths):
  // the speech engine is copied beside them (oral/moteur_oral.hpp).
  Verrou<EnsembleChemins> pages_ecrites;
  // The home window that the program opened itself once the configured one
  // was closed (its label; empty while there is none). Kept after that window
  // closes: labels are never given back, so a closed one is simply found
  // gone. (Clearing it on close would take this lock on the event loop while
  // a task holding it waits there for a window to be built.)
  Verrou<std::string> accueil_rouvert;
};

// The refusal text of every command that finds a path off the allow-list.
inline constexpr std::string_view TEXTE_FICHIER_NON_CHOISI =
    "fichier non choisi dans Quillamberton";

// Whether calls from the window are refused: it was opened on a page given
// no bridge (a poisoned lock refuses them too).
bool fenetre_sans_pont(Etat& etat, const std::string& label);

// The allow-list operations. A path holding U+0000 is never allowed, never
// added, and has no allowed folder.
bool chemin_autorise(Etat& etat, std::string_view chemin);
// The allow-list's entry a path stands for (its normalised form: the real
// file, links resolved), when the path is allowed. Commands read and write
// that entry, not the path as given, so that a link changed after the test
// cannot lead them elsewhere.
std::optional<std::filesystem::path> entree_autorisee(Etat& etat, std::string_view chemin);
void autoriser_chemin(Etat& etat, std::string_view chemin);
// Adds an entry found or made by the tests below (`entree_autorisee`,
// `nouveau_fichier_permis`) as it stands, without resolving it again.
void autoriser_entree(Etat& etat, const std::filesystem::path& entree);
bool meme_dossier_autorise(Etat& etat, std::string_view chemin);
// True when the folder (already canonical) is the folder of an allowed path.
// Answers false when the lock is poisoned.
bool dossier_d_un_chemin_autorise(Etat& etat, const std::filesystem::path& dossier);
bool chemin_permis_sous(Etat& etat, std::string_view chemin,
                        const std::optional<std::filesystem::path>& racine);
// The real file behind a path that lies, links resolved, inside the root
// folder (itself taken canonical); none otherwise (missing file included).
std::optional<std::filesystem::path> reel_sous(std::string_view chemin,
                                               const std::filesystem::path& racine);
// Whether a new file may be created at the path without a dialog; `ext`
// without its dot ("jqz"). The answer is the place to create it: the path's
// folder resolved once (it must be the canonical folder of an allowed file)
// joined with the name as given, where nothing stands yet; the write must
// create exactly that entry (`ecrire_nouveau_reel`), and only that entry
// joins the allow-list.
std::optional<std::filesystem::path> nouveau_fichier_permis(Etat& etat, std::string_view chemin,
                                                            std::string_view ext);

}  // namespace qb
