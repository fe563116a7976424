// qb-essai: runs the real start-up on the scripted platform. Reads JSON lines
// on standard input and prints one JSON line per event:
//   {"appel": NAME, "fenetre": LABEL, "args": {...}}   a page call ("brut": true
//                                                      marks a raw body)
//   {"dialogue": ANSWER}     the answer of the next file dialog or message box:
//                            a path, a list of paths, null (cancel, dismissal),
//                            a button label, or {"standard": "oui"|"non"|"ok"|"annuler"}
//   {"fermeture": LABEL}     the user asks to close a window
//   {"attendre": MS}         waits
//   {"echec_fenetre": TEXT}  the next window build fails with that text
//   {"presse_papiers": TEXT} the clipboard's text (null: no text)
// Lines that are empty or begin with "#" are skipped. Stage-setting lines
// (echec_fenetre, dialogue, presse_papiers) at the head of the input apply
// before the setup hook runs. After each line the
// harness waits until every task has ended or waits for a dialog, so the
// output order is reproducible. Folders come from XDG_CONFIG_HOME,
// XDG_DATA_HOME and TMPDIR; the arguments are the program's own. With
// QB_ESSAI_RESSOURCES naming a folder, the commands that copy embedded files
// (the speech engine) take them from a table built from that folder.
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "coquille/demarrage.hpp"
#include "plateforme_scriptee.hpp"
#include "ressources/ressources.hpp"

int main(int argc, char** argv) {
  std::vector<std::string> arguments(argv, argv + argc);
  std::unique_ptr<qb::TableRessources> table;
  if (const char* dossier = std::getenv("QB_ESSAI_RESSOURCES"))
    table = std::make_unique<qb::TableRessources>(qb::TableRessources::depuis_dossier(dossier, 1));
  qb::PlateformeScriptee plateforme(std::cin, std::cout);
  return qb::demarrer(plateforme, arguments, table ? &table->vue() : nullptr);
}
