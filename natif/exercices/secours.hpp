// Automatic backups: the copy of an exercise that its editor writes beside
// the file while the exercise is modified ("<file>.bak"), described when it
// is newer than the file, deleted after a save. Only for files on the
// allow-list; the page decides when and what to write. The backup is always
// the allow-list's entry (the real file, in its canonical folder) with
// ".bak" appended, whatever spelling of the exercise the page gives (a link
// elsewhere to it included), and it is reached from that folder without
// following any link.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "coquille/etat.hpp"
#include "pont/enregistrements.hpp"
#include "socle/resultat.hpp"

namespace qb {

// The backup's path: the exercise's whole name with ".bak" appended.
std::string chemin_secours(std::string_view chemin);

// Writes the decoded bytes to the backup, atomically. False when the path is
// not allowed (nothing written); the decoder's or the system's text on
// failure. Anything but a regular file already at the backup's name (a
// link, a folder, a pipe) is left alone: "ce n'est pas un fichier ordinaire".
Resultat<bool> secours_ecrire(Etat& etat, std::string_view chemin, std::string_view contenu_b64);

// The backup when it is a regular file whose last-write time is strictly
// later than the exercise's (full time-stamp resolution); it then joins the
// allow-list. None otherwise (path not allowed, a file missing, not newer,
// dated before 1970).
std::optional<InfoSecours> secours_info(Etat& etat, std::string_view chemin);

// Removes the backup when the path is allowed (any failure ignored); false
// when it is not.
bool secours_effacer(Etat& etat, std::string_view chemin);

}  // namespace qb
