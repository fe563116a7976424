// Reading the files the user has chosen: the decisions of the two commands
// with which pages read them (`lire_base64`, `exo_existe`).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "coquille/etat.hpp"
#include "socle/resultat.hpp"

namespace qb {

// `lire_base64`: the file's bytes in base64 when the path is allowed, or is a
// picture lying in the folder of an allowed file; else
// "fichier non choisi dans Quillamberton", or the read error.
Resultat<std::string> lire_base64(Etat& etat, std::string_view chemin);

// `exo_existe`: null (nothing) for content addresses and paths outside the
// folders of allowed files; else whether something exists at the path.
std::optional<bool> exo_existe(Etat& etat, std::string_view chemin);

}  // namespace qb
