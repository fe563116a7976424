/*
 * Keeps a list of exercise files on disk as one JSON array in the data folder, newest first.
 * Adding a file reads the whole list, drops the entries with the same path, puts the new one in
 * front and writes the list back. Without a data folder, reading gives an empty list and writing
 * does nothing.
 */
#include "recents.hpp"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <nlohmann/json.hpp>

#include "chemins.hpp"
#include "donnees.hpp"
#include "types_exercice.hpp"

namespace qb {

using json = nlohmann::json;
namespace fs = std::filesystem;

namespace {
constexpr const char* kFichier = "fichiers-recents.json";
constexpr std::size_t kMaximum = 10;
}  // namespace

json recents_lire() {
  json liste = json::array();
  auto dossier = dossier_donnees();
  if (!dossier) return liste;
  std::ifstream f(*dossier / kFichier, std::ios::binary);
  if (!f) return liste;
  std::string texte((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  // Parsing with exceptions off marks bad text as discarded, so a damaged file reads as an empty
  // list.
  json lu = json::parse(texte, nullptr, false);
  if (lu.is_discarded() || !lu.is_array()) return liste;
  for (auto& e : lu) {
    if (e.is_object() && e.contains("chemin") && e["chemin"].is_string()) liste.push_back(std::move(e));
  }
  return liste;
}

void recents_ecrire(const json& liste) {
  auto dossier = dossier_donnees();
  if (!dossier) return;
  std::error_code ec;
  fs::create_directories(*dossier, ec);
  // With the replace handler, invalid UTF-8 in a path becomes a replacement character instead of
  // making dump throw.
  const std::string texte = liste.dump(2, ' ', false, json::error_handler_t::replace);
  std::ofstream f(*dossier / kFichier, std::ios::binary | std::ios::trunc);
  if (!f) return;
  f << texte;
}

void recents_ajouter(std::string_view chemin) {
  const fs::path p{std::string(chemin)};
  auto type = type_exercice(p);
  if (!type) return;
  std::error_code ec;
  if (!fs::is_regular_file(p, ec)) return;
  std::string texte(chemin);
  // Resolving links and relative parts gives one file reached by two paths a single entry; on
  // failure the path stays as given.
  if (auto canon = fs::canonical(p, ec); !ec) texte = canon.string();
  const std::string cle = minuscules(texte);
  json liste = recents_lire();
  json nouvelle = json::array();
  for (auto& e : liste) {
    if (e["chemin"].is_string() && minuscules(e["chemin"].get<std::string>()) == cle) continue;
    nouvelle.push_back(std::move(e));
  }
  const auto maintenant = std::chrono::system_clock::now().time_since_epoch();
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(maintenant).count();
  json entree = {
      {"chemin", texte},
      {"nom", fs::path(texte).filename().string()},
      {"type", std::string(*type)},
      {"date", ms > 0 ? static_cast<std::uint64_t>(ms) : 0},
  };
  // Ten kept entries plus this one make 11, so the loop below drops the last, which is the oldest.
  nouvelle.insert(nouvelle.begin(), std::move(entree));
  while (nouvelle.size() > kMaximum) nouvelle.erase(nouvelle.end() - 1);
  recents_ecrire(nouvelle);
}

}  // namespace qb
