// The command router: the one handler of every page call. It looks the name
// up in the table of commands (matched byte for byte), reads the command's
// arguments before its body runs, runs synchronous commands inside the call
// and asynchronous ones as tasks, and sends exactly one reply per call.
#pragma once

#include <span>

#include "coquille/application.hpp"
#include "pont/commande.hpp"

namespace qb {

// Answers false, leaving the call untouched, when the name is unknown; the
// platform then fails the call itself.
bool routeur_commandes(Application& app, Appel appel);

// Every command of the bridge, as pont/liste_commandes.inc gathers them.
std::span<const Commande* const> table_commandes();

}  // namespace qb
