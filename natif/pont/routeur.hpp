// The command router: the one handler of every page call. It knows the 52
// command names (matched byte for byte), reads each command's arguments by
// key and kind before its body runs, runs synchronous commands inside the
// call and asynchronous ones as tasks, and sends exactly one reply per call.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "coquille/application.hpp"
#include "plateforme/plateforme.hpp"

namespace qb {

// Answers false, leaving the call untouched, when the name is unknown; the
// platform then fails the call itself.
bool routeur_commandes(Application& app, Appel appel);

// The framework's text for an argument that cannot be taken from a call.
std::string texte_arguments_invalides(std::string_view commande, std::string_view cle,
                                      std::string_view message);

// The command names, in alphabetical order, with whether each runs as a task.
struct DescriptionCommande {
  std::string_view nom;
  bool asynchrone;
};
std::vector<DescriptionCommande> table_commandes();

}  // namespace qb
