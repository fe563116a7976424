// Writing a file the user chose (in a dialog or by saving in place): like
// `ecrire_fichier_contenu`, except that a file the user marked read-only is
// never replaced. The atomic write renames a new file over the old one, which
// the system allows whatever the old file's permission bits, so the check is
// made here, before anything is written.
#pragma once

#include <span>
#include <string_view>

#include "resultat.hpp"

namespace qb {

Resultat<void> ecrire_fichier_choisi(std::string_view chemin, std::span<const unsigned char> octets);

}  // namespace qb
