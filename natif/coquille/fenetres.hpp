// Windows the program opens itself (the window factory) and the close
// protocol that keeps a modified document from closing without a question.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "coquille/application.hpp"
#include "exercices/types_exercice.hpp"
#include "socle/resultat.hpp"

namespace qb {

// The page script that asks a page to save and then close its window.
inline constexpr std::string_view SCRIPT_ENREGISTRER_PUIS_FERMER =
    "window.__qbMenu && window.__qbMenu('enregistrer-puis-fermer')";

// Builds a window labelled "qb-{n}" (n from the window counter, never given
// back) on a page of the front end, with the settings script (when
// virudiv8.cfg reads), the recorded language's script (when langue.txt holds
// one) and the file script (when a file is given). Answers the label, or the
// platform's error text after a line on standard error.
// Without `pont`, the page (one that calls nothing: the manual) gets neither
// the bridge nor those scripts, and calls from its window are refused.
Resultat<std::string> ouvrir_fenetre_editeur(Application& app, const std::string& page,
                                             const std::string& titre, double largeur,
                                             double hauteur, bool redimensionnable,
                                             const std::optional<std::string>& fichier,
                                             bool pont = true);

// An editor window on its type's page, at its type's size (the product name
// as title, resizable).
Resultat<std::string> ouvrir_editeur_sur(Application& app, const PageEditeur& page,
                                         const std::optional<std::string>& fichier);

// The close handler: answers true (cancel) when the window's page said its
// document is modified and the window was not allowed to close, and then
// starts the question box as a task.
bool surveiller_fermeture(Application& app, const std::string& label);

// The question box of a cancelled close, run as a task.
void boite_fermeture(Application& app, const std::string& label);

// A window has closed: its modified and close-allowed flags go with it, so
// that a later window under the same label (the home window "main") starts
// clean.
void oublier_fenetre(Application& app, const std::string& label);

}  // namespace qb
