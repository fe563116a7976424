// Test-only control channel of the host: built into `quillamberton-controle`,
// never into the program that teachers start. It reads one JSON order per
// line on standard input and writes one JSON line per event on standard
// output:
//   {"eval": BODY, "fenetre": L, "id": N}  runs a function body in the page
//                                          (a promise is awaited) -> {"resultat": {"id", "ok",
//                                          "valeur"}}
//   {"fermeture": L}                       the window's close button
//   {"bouton": LABEL}                      presses that button of the newest message box
//   {"echap": true}                        Escape on the newest dialog
//   {"fichiers": [PATH...]}                chooses in the newest file chooser
//   {"enregistrer": {"dossier", "nom", "filtre"}}  types a name in the newest save chooser
//   {"annuler": true}                      cancels the newest file chooser
//   {"geometrie": L, "id": N}              -> {"geometrie": {...}}
//   {"reserve": true, "id": N}             -> {"reserve": "aucune" | "en_cours" | "prete"} (the spare view)
//   {"etat_dialogue": true}                -> the newest dialog as drawn
//   {"dialogue_fichier": {...}}            opens a chooser through the platform ->
//   {"fichiers_choisis"}
//   {"boite": {...}}                       opens a message box through the platform ->
//   {"bouton_choisi"}
//   {"ecrire_presse_papiers": TEXT}        puts text on the clipboard
//   {"message_glib": {"domaine", "niveau": "critique" | "erreur", "texte"}}  logs a GLib message
//                                          (an error ends the program) -> {"message_glib_ecrit"}
// Events: fenetre_creee, chargee, peinte (with the page clock "t"), dialogue_ouvert, dialogue_ferme,
// fenetre_fermee, navigation_refusee, message, ressource (each request of a window's page to the
// program's scheme: {"fenetre", "adresse"}, the label empty for the spare view).
#pragma once

#include "hote_gtk.hpp"

namespace qb::hote {

// The observer that carries the events out; starts reading orders once the
// main loop runs. The host also serves the orders that open dialogs as a
// command would.
Observateur* canal_controle(HoteGtk& hote);

}  // namespace qb::hote
