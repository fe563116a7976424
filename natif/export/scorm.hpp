// SCORM manifests and the 1.2-to-2004 bridge of a single-exercise package.
// The page engine (moteur/scorm.mjs) writes the same texts for the same
// values.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qb {

// The bridge script that lets a page written for the SCORM 1.2 run-time work
// under a SCORM 2004 platform (moteur/templates/scorm/pont-2004.js).
extern const std::string_view PONT_SCORM_2004;

// "&", "<", ">", '"' and "'" as entities, in that order; the characters XML
// cannot hold (U+000B, U+0001, U+FFFE...) are left out, so that a platform
// always reads the manifest.
std::string echapper_xml(std::string_view texte);

// "QUILLAMBERTON-" and the CRC-32 of "{titre}|{page}", in 8 upper-case
// hexadecimal digits. The raw title counts, empty or not.
std::string identifiant_manifeste(std::string_view titre, std::string_view page);

// The page with "<script>" PONT_SCORM_2004 "</script>" before its last
// "</body>" (letters in any case), or at its end when there is none.
std::string injecter_pont_2004(std::string_view html);

// imsmanifest.xml of one exercise: the page is the launch file; one file
// element per media name, in the given order, duplicates kept; an empty
// title (or one with nothing XML can hold) is shown as "Exercice".
std::string manifeste_scorm12(std::string_view titre, std::string_view page,
                              const std::vector<std::string>& medias);
std::string manifeste_scorm2004(std::string_view titre, std::string_view page,
                                const std::vector<std::string>& medias);

}  // namespace qb
