// Copying media beside an exercise or a generated page.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "coquille/etat.hpp"
#include "pont/enregistrements.hpp"
#include "socle/resultat.hpp"

namespace qb {

// Copies one record into `destination` (sub-folder `dossier`, "sounds" when
// absent). Appends at most one French text to `echecs`.
void copier_media(const Media& media, const std::filesystem::path& destination,
                  std::vector<std::string>& echecs, Etat& etat,
                  const std::optional<std::filesystem::path>& racine);

// true: copied, or nothing to do (same file, identical copy); false: the
// source is missing; error: the system text. The copy goes through a
// temporary file and a rename, so a failure leaves any earlier copy intact.
Resultat<bool> copier_fichier_media(const std::filesystem::path& source,
                                    const std::filesystem::path& cible);

// Copies the relative paths a page cites from the exercise's folder to the
// page's folder, silently; a path whose real target lies outside the
// exercise's folder is skipped.
void copier_relatifs(const std::vector<std::string>& relatifs,
                     const std::filesystem::path& dossier_exercice,
                     const std::filesystem::path& dossier_page);

// Writes the QMap picture (base64 in `source`) into the folder, silently.
void ecrire_image_jmm(const Media& media, const std::filesystem::path& dossier);

}  // namespace qb
