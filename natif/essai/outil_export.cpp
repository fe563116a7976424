// qb-export: the native export writers from the command line, for the tests
// that check their output with outside tools or compare it with the page
// engine's. Reads one JSON document on standard input, writes the bytes on
// standard output; a refusal is printed on standard error (status 1).
//   qb-export zip                  [[name, base64 data], ...]  → the archive
//   qb-export fiche [--corrige]    {"modele": PrintModel, "options": PrintOptions}
//                                  → the worksheet (--corrige: the key alone)
//   qb-export scorm                [{titre, page, medias, html}, ...]
//                                  → [{manifeste12, manifeste2004, page2004}, ...]
#include <cstdio>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "export/fiches.hpp"
#include "export/scorm.hpp"
#include "export/zip.hpp"
#include "socle/base64.hpp"

namespace {

int refuser(const std::string& texte) {
  std::cerr << texte << "\n";
  return 1;
}

int sortir(const qb::Octets& octets) {
  std::fwrite(octets.data(), 1, octets.size(), stdout);
  return std::fflush(stdout) == 0 ? 0 : 1;
}

int zip(const nlohmann::json& entree) {
  if (!entree.is_array()) return refuser("une liste d'entrées est attendue");
  std::vector<std::string> noms;
  std::vector<qb::Octets> donnees;
  for (const auto& e : entree) {
    if (!e.is_array() || e.size() != 2 || !e[0].is_string() || !e[1].is_string())
      return refuser("chaque entrée est [nom, données en base64]");
    auto octets = qb::base64_decoder(e[1].get<std::string>());
    if (!octets) return refuser("base64 illisible");
    noms.push_back(e[0].get<std::string>());
    donnees.push_back(std::move(*octets));
  }
  std::vector<qb::EntreeZip> entrees;
  for (std::size_t i = 0; i < noms.size(); ++i) entrees.push_back({noms[i], donnees[i]});
  auto archive = qb::fabriquer_zip(entrees);
  if (!archive) return refuser(archive.erreur());
  return sortir(*archive);
}

int fiche(const nlohmann::json& entree, bool cle_seule) {
  if (!entree.is_object() || !entree.contains("modele") || !entree.contains("options"))
    return refuser("{\"modele\": ..., \"options\": ...} est attendu");
  auto modele = qb::lire_enregistrement<qb::PrintModel>(entree["modele"]);
  if (!modele) return refuser(modele.erreur());
  auto options = qb::lire_enregistrement<qb::PrintOptions>(entree["options"]);
  if (!options) return refuser(options.erreur());
  auto octets = qb::rendre_fiche(*modele, *options, cle_seule);
  if (!octets) return refuser(octets.erreur());
  return sortir(*octets);
}

// The texts of a single-exercise package for each exercise, as JSON.
int scorm(const nlohmann::json& entree) {
  if (!entree.is_array()) return refuser("une liste d'exercices est attendue");
  nlohmann::json sortie = nlohmann::json::array();
  for (const auto& e : entree) {
    if (!e.is_object()) return refuser("chaque exercice est {titre, page, medias, html}");
    const std::string titre = e.value("titre", std::string{});
    const std::string page = e.value("page", std::string{});
    const std::string html = e.value("html", std::string{});
    const auto medias = e.value("medias", std::vector<std::string>{});
    sortie.push_back({{"manifeste12", qb::manifeste_scorm12(titre, page, medias)},
                      {"manifeste2004", qb::manifeste_scorm2004(titre, page, medias)},
                      {"page2004", qb::injecter_pont_2004(html)}});
  }
  const std::string texte = sortie.dump();
  return sortir(qb::Octets(texte.begin(), texte.end()));
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const std::string texte(std::istreambuf_iterator<char>(std::cin), {});
  const auto entree = nlohmann::json::parse(texte, nullptr, false);
  if (entree.is_discarded()) return refuser("JSON illisible");
  if (args == std::vector<std::string>{"zip"}) return zip(entree);
  if (args == std::vector<std::string>{"fiche"}) return fiche(entree, false);
  if (args == std::vector<std::string>{"fiche", "--corrige"}) return fiche(entree, true);
  if (args == std::vector<std::string>{"scorm"}) return scorm(entree);
  return refuser("usage : qb-export zip | fiche [--corrige] | scorm");
}
