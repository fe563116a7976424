#include "coquille/recents.hpp"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <nlohmann/json.hpp>

#include "pont/commandes.hpp"
#include "socle/donnees.hpp"
#include "coquille/fenetres.hpp"
#include "socle/fichiers.hpp"
#include "exercices/types_exercice.hpp"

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
  json lu = json::parse(texte, nullptr, false);
  if (lu.is_discarded() || !lu.is_array()) return liste;
  for (auto& e : lu) {
    if (e.is_object() && e.contains("chemin") && e["chemin"].is_string()) liste.push_back(std::move(e));
  }
  return liste;
}

void recents_ecrire(const json& liste) {
  const std::string texte = liste.dump(2, ' ', false, json::error_handler_t::replace);
  // Through a temporary file: a failed write keeps the previous list whole.
  (void)ecrire_fichier_donnees(kFichier, std::span(reinterpret_cast<const unsigned char*>(texte.data()), texte.size()));
}

namespace {

// Entries are the same file when their `chemin` texts are equal: on this
// system paths that differ only in letter case name different files.
bool meme_chemin(const json& entree, std::string_view chemin) {
  const auto it = entree.find("chemin");
  return it != entree.end() && it->is_string() && it->get_ref<const std::string&>() == chemin;
}

json sans_chemin(json liste, std::string_view chemin) {
  json reste = json::array();
  for (auto& e : liste) {
    if (!meme_chemin(e, chemin)) reste.push_back(std::move(e));
  }
  return reste;
}

}  // namespace

void recents_ajouter(std::string_view chemin) {
  const fs::path p{std::string(chemin)};
  auto type = type_exercice(p);
  if (!type) return;
  std::error_code ec;
  if (!fs::is_regular_file(p, ec)) return;
  std::string texte(chemin);
  if (auto canon = fs::canonical(p, ec); !ec) texte = canon.string();
  json nouvelle = sans_chemin(recents_lire(), texte);
  const auto maintenant = std::chrono::system_clock::now().time_since_epoch();
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(maintenant).count();
  json entree = {
      {"chemin", texte},
      {"nom", fs::path(texte).filename().string()},
      {"type", std::string(*type)},
      {"date", ms > 0 ? static_cast<std::uint64_t>(ms) : 0},
  };
  nouvelle.insert(nouvelle.begin(), std::move(entree));
  while (nouvelle.size() > kMaximum) nouvelle.erase(nouvelle.end() - 1);
  recents_ecrire(nouvelle);
}

namespace commandes {

Reponse recents_lire(Application&) {
  return reponse_json(qb::recents_lire().dump(-1, ' ', false, json::error_handler_t::replace));
}

Reponse recents_supprimer(Application&, const std::string& chemin) {
  recents_ecrire(sans_chemin(qb::recents_lire(), chemin));
  return reponse_nulle();
}

Reponse recents_ouvrir(Application& app, Etat& etat, const std::string& chemin) {
  // Only a listed file can be opened, and the path used is the stored one.
  std::optional<std::string> stocke;
  for (const auto& e : qb::recents_lire()) {
    if (meme_chemin(e, chemin)) {
      stocke = e["chemin"].get<std::string>();
      break;
    }
  }
  if (!stocke) return reponse_erreur("fichier absent de la liste des fichiers récents");
  const fs::path p{*stocke};
  auto type = type_exercice(p);
  if (!type) return reponse_drapeau(false);
  std::error_code ec;
  if (!fs::is_regular_file(p, ec)) {
    recents_ecrire(sans_chemin(qb::recents_lire(), *stocke));
    return reponse_drapeau(false);
  }
  auto page = page_editeur(*type);
  if (!page) return reponse_erreur("type inconnu : " + std::string(*type));
  autoriser_chemin(etat, *stocke);
  recents_ajouter(*stocke);
  auto label = ouvrir_fenetre_editeur(app, etat, std::string(page->nom), "Quillamberton", page->largeur,
                                      page->hauteur, true, *stocke);
  if (!label) return reponse_erreur(label.erreur());
  return reponse_drapeau(true);
}

}  // namespace commandes
}  // namespace qb
