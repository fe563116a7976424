// The per-user data folder and the error log.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "plateforme/plateforme.hpp"
#include "socle/fichiers.hpp"
#include "socle/resultat.hpp"

namespace qb {

// The product name under the platform's configuration folder. Creates
// nothing; none when the platform knows no such folder.
std::optional<std::filesystem::path> dossier_donnees(Systeme& systeme);

// The data folder, created when missing (its own mode 0700, the folders
// above it as usual). Errors: "dossier de données introuvable", or the
// system's text.
Resultat<std::filesystem::path> creer_dossier_donnees(Systeme& systeme);

// The lock that running copies of the program take around a change (read,
// change, write) of the file `nom` of the data folder: an advisory lock
// (flock) on "<nom>.verrou" beside it, made with mode 0600, held while the
// object lives. It is taken inside the program's own lock of that change,
// never the other way round, and never held across a call to the network.
// Where it cannot be taken (a folder the user may not write, a file system
// without locks) the change goes on without it.
class VerrouDonnees {
 public:
  VerrouDonnees(const std::filesystem::path& dossier, std::string_view nom);

 private:
  Descripteur fd_;
};

// Writes the file `nom` of the data folder, creating the folder when
// missing, through a temporary file (a failed write keeps the old file).
// Errors: "dossier de données introuvable", or the system's text.
Resultat<void> ecrire_fichier_donnees(Systeme& systeme, std::string_view nom,
                                      std::span<const unsigned char> octets);

// The user's private temp folder: "quillamberton-<uid>" under the platform's
// temporary folder, created with mode 0700; refused when it is a link, is not
// ours or is open to others, and when the platform knows no temporary folder.
Resultat<std::filesystem::path> dossier_temp_utilisateur(Systeme& systeme);

// Appends "[{s}s] [page:{module}] {message}: {erreur}\n" to
// quillamberton-errors.log in Quillamberton-logs of the private temp folder,
// rotating it above 1,000,000 bytes. Every failure is silent.
void log_erreur(Systeme& systeme, std::string_view module, std::string_view message,
                std::string_view erreur);

// A death by signal said in the error log. The program's private temp
// folder is opened once, by preparer_journal_signal (silent on failure);
// journaliser_signal then appends "[{s}s] [page:hote] arrêt du programme:
// signal {n} ({nom})" without allocating or locking, so that a signal
// handler may call it (it writes nothing before preparation, and rotates
// nothing).
void preparer_journal_signal(Systeme& systeme);
void journaliser_signal(int signal) noexcept;

// Runs `travail` there and then. When it throws, one line goes to the error
// log, module "tache", with `nom` and the failure's text ("erreur inconnue"
// when it tells none), and the failure stops there: whatever runs in the
// background (a task, a dialog's callback) never fails silently.
void executer_journalise(Systeme& systeme, std::string_view nom,
                         const std::function<void()>& travail);

// First 500 characters, control characters (U+0000-U+001F, U+007F-U+009F)
// turned into spaces.
std::string nettoyer_champ_journal(std::string_view texte);

}  // namespace qb
