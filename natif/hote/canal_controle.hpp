// Test-only control channel of the host: built into `quillamberton-controle`,
// never into the program that teachers start. It reads one JSON order per
// line on standard input and writes one JSON line per event on standard
// output. An order is an object whose key names it ({"fermeture": L},
// {"eval": BODY, "fenetre": L, "id": N}...); the orders are the table of
// canal_controle.cpp, each described beside its body.
// Events: fenetre_creee, chargee, peinte (with the page clock "t"), dialogue_ouvert, dialogue_ferme,
// fenetre_fermee, navigation_refusee, message, ressource (each request of a window's page to the
// program's scheme: {"fenetre", "adresse"}, the label empty for the spare view); the answers of the
// orders that answer; erreur_controle when an order finds nothing to act on.
#pragma once

#include "hote_gtk.hpp"

namespace qb::hote {

// The observer that carries the events out; starts reading orders once the
// main loop runs. The host also serves the orders that open dialogs as a
// command would.
Observateur* canal_controle(HoteGtk& hote);

}  // namespace qb::hote
