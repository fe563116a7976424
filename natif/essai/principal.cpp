// qb-essai: runs the real start-up on the scripted platform. Reads JSON lines
// on standard input and prints one JSON line per event:
//   {"appel": NAME, "fenetre": LABEL, "args": {...}}   a page call ("brut": true
//                                                      marks a raw body)
//   {"appel": NAME, "fenetre": LABEL, "argsLigneSuivante": true}, then a line
//                            the same call, its arguments' JSON text on the
//                            next line, handed to the router as it stands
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
// XDG_DATA_HOME and TMPDIR; the arguments are the program's own, except
// the harness's options, which may come first:
//   --services-ia=JSON   the AI services at the test's own addresses:
//                        {"adresses": {mode: address, ...},
//                         "modelesOllama": address,
//                         "delaiAppelMs": n, "delaiModelesMs": n}
//                        (what is left out keeps the program's value)
//   --appels-paralleles  the next line is read once the previous one is
//                        handled, not once its tasks have ended: calls run
//                        side by side, as in the desktop host; a reply comes
//                        when its call ends, with the "id" the call gave
//                        ({"appel": ..., "id": N, ...}), and the output order
//                        is no longer reproducible
// With QB_ESSAI_RESSOURCES naming a folder, the commands that copy embedded
// files (the speech engine) take them from a table built from that folder.
// There is no desktop keyring here: the data folder keeps the AI key.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <streambuf>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "coquille/demarrage.hpp"
#include "plateforme_scriptee.hpp"
#include "ressources/ressources.hpp"

namespace {

constexpr std::string_view OPTION_SERVICES = "--services-ia=";
constexpr std::string_view OPTION_PARALLELES = "--appels-paralleles";

qb::ServicesIa lire_services(std::string_view texte) {
  const nlohmann::json j = nlohmann::json::parse(texte);
  qb::ServicesIa s = qb::services_ia_programme();
  const nlohmann::json adresses = j.value("adresses", nlohmann::json::object());
  for (const auto& [mode, adresse] : adresses.items())
    s.adresses[mode] = adresse.get<std::string>();
  s.modeles_ollama = j.value("modelesOllama", s.modeles_ollama);
  s.delai_appel = std::chrono::milliseconds(j.value("delaiAppelMs", s.delai_appel.count()));
  s.delai_modeles = std::chrono::milliseconds(j.value("delaiModelesMs", s.delai_modeles.count()));
  return s;
}

// Standard input read a large block at a time: a call's arguments (a unit's
// pages) are lines of hundreds of kilobytes, which the line reader then
// takes a block at a time rather than through a few kilobytes of buffer.
class EntreeParBlocs : public std::streambuf {
 public:
  static constexpr std::size_t TAILLE = 1 << 20;
  explicit EntreeParBlocs(int fd) : fd_(fd), tampon_(TAILLE) {
    // A pipe as large as the block, so that a long line comes in one write
    // rather than in turns of 64 KiB (not a pipe, or refused: left as it is).
    ::fcntl(fd_, F_SETPIPE_SZ, static_cast<int>(TAILLE));
  }

 protected:
  int_type underflow() override {
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    ssize_t n;
    do {
      n = ::read(fd_, tampon_.data(), tampon_.size());
    } while (n < 0 && errno == EINTR);
    if (n <= 0) return traits_type::eof();
    setg(tampon_.data(), tampon_.data(), tampon_.data() + n);
    return traits_type::to_int_type(*gptr());
  }

 private:
  int fd_;
  std::vector<char> tampon_;
};

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> arguments(argv, argv + argc);
  qb::PiecesEssai essai;
  essai.trousseau = false;
  bool paralleles = false;
  for (bool option = true; option && arguments.size() > 1;) {
    if (arguments[1].starts_with(OPTION_SERVICES)) {
      essai.services_ia =
          lire_services(std::string_view(arguments[1]).substr(OPTION_SERVICES.size()));
    } else if (arguments[1] == OPTION_PARALLELES) {
      paralleles = true;
    } else {
      option = false;
      continue;
    }
    arguments.erase(arguments.begin() + 1);
  }
  std::unique_ptr<qb::TableRessources> table;
  if (const char* dossier = std::getenv("QB_ESSAI_RESSOURCES"))
    table = std::make_unique<qb::TableRessources>(qb::TableRessources::depuis_dossier(dossier, qb::QUALITE_BROTLI_RAPIDE));
  // The lines are read a large block at a time rather than a character at
  // a time through C's input (a page of a unit is a line of hundreds of
  // kilobytes); nothing else here reads the standard input, nor writes the
  // standard streams through C's functions.
  std::ios::sync_with_stdio(false);
  EntreeParBlocs blocs(STDIN_FILENO);
  std::istream entree(&blocs);
  qb::PlateformeScriptee plateforme(entree, std::cout);
  plateforme.appels_en_parallele(paralleles);
  return qb::demarrer(plateforme, arguments, table ? &table->vue() : nullptr, essai);
}
