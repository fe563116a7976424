// The per-user data folder and the error log.
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "socle/resultat.hpp"

namespace qb {

// `Quillamberton` under the XDG config home ($XDG_CONFIG_HOME, else
// ~/.config). Creates nothing; none when no home folder is known.
std::optional<std::filesystem::path> dossier_donnees();

// Writes the file `nom` of the data folder, creating the folder when
// missing, through a temporary file (a failed write keeps the old file).
// Errors: "dossier de données introuvable", or the system's text.
Resultat<void> ecrire_fichier_donnees(std::string_view nom, std::span<const unsigned char> octets);

// The user's private temp folder: "quillamberton-<uid>" under $TMPDIR (else
// /tmp), created with mode 0700; refused when it is a link, is not ours or is
// open to others.
Resultat<std::filesystem::path> dossier_temp_utilisateur();

// Appends "[{s}s] [page:{module}] {message}: {erreur}\n" to
// quillamberton-errors.log in Quillamberton-logs of the private temp folder,
// rotating it above 1,000,000 bytes. Every failure is silent.
void log_erreur(std::string_view module, std::string_view message, std::string_view erreur);

// First 500 characters, control characters (U+0000-U+001F, U+007F-U+009F)
// turned into spaces.
std::string nettoyer_champ_journal(std::string_view texte);

}  // namespace qb
