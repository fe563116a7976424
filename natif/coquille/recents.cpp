#include "coquille/recents.hpp"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <string>

#include <nlohmann/json.hpp>

#include "coquille/fenetres.hpp"
#include "exercices/types_exercice.hpp"
#include "pont/commande.hpp"
#include "socle/donnees.hpp"
#include "socle/fichiers.hpp"

namespace qb {

using json = nlohmann::json;
namespace fs = std::filesystem;

namespace {

constexpr const char* kFichier = "fichiers-recents.json";
constexpr std::size_t kMaximum = 10;

// Held from the read to the write of every change of the list.
std::mutex g_changement;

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

// Removes an entry, the list's lock held.
void retirer(Systeme& systeme, std::string_view chemin) {
  std::lock_guard<std::mutex> verrou(g_changement);
  recents_ecrire(systeme, sans_chemin(recents_lire(systeme), chemin));
}

}  // namespace

json recents_lire(Systeme& systeme) {
  json liste = json::array();
  auto dossier = dossier_donnees(systeme);
  if (!dossier) return liste;
  std::ifstream f(*dossier / kFichier, std::ios::binary);
  if (!f) return liste;
  std::string texte((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  json lu = json::parse(texte, nullptr, false);
  if (lu.is_discarded() || !lu.is_array()) return liste;
  for (auto& e : lu) {
    if (e.is_object() && e.contains("chemin") && e["chemin"].is_string())
      liste.push_back(std::move(e));
  }
  return liste;
}

void recents_ecrire(Systeme& systeme, const json& liste) {
  const std::string texte = liste.dump(2, ' ', false, json::error_handler_t::replace);
  // Through a temporary file: a failed write keeps the previous list whole.
  (void)ecrire_fichier_donnees(
      systeme, kFichier,
      std::span(reinterpret_cast<const unsigned char*>(texte.data()), texte.size()));
}

void recents_ajouter(Systeme& systeme, std::string_view chemin) {
  const fs::path p{std::string(chemin)};
  auto type = type_exercice(p);
  if (!type) return;
  std::error_code ec;
  if (!fs::is_regular_file(p, ec)) return;
  std::string texte(chemin);
  if (auto canon = fs::canonical(p, ec); !ec) texte = canon.string();
  const auto maintenant = std::chrono::system_clock::now().time_since_epoch();
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(maintenant).count();
  json entree = {
      {"chemin", texte},
      {"nom", fs::path(texte).filename().string()},
      {"type", std::string(*type)},
      {"date", ms > 0 ? static_cast<std::uint64_t>(ms) : 0},
  };
  std::lock_guard<std::mutex> verrou(g_changement);
  json nouvelle = sans_chemin(recents_lire(systeme), texte);
  nouvelle.insert(nouvelle.begin(), std::move(entree));
  while (nouvelle.size() > kMaximum) nouvelle.erase(nouvelle.end() - 1);
  recents_ecrire(systeme, nouvelle);
}

namespace commandes {

// recents_lire: the list as stored (an array, possibly empty).
Reponse recents_lire(Application& app) {
  return reponse_json(
      qb::recents_lire(app.plateforme).dump(-1, ' ', false, json::error_handler_t::replace));
}
QB_COMMANDE(recents_lire, synchrone);

// recents_supprimer {chemin}: removes the entry; never fails.
Reponse recents_supprimer(Application& app, const ArgumentsChemin& a) {
  retirer(app.plateforme, a.chemin);
  return reponse_nulle();
}
QB_COMMANDE(recents_supprimer, synchrone);

// recents_vider: an empty list, whatever the write reports.
Reponse recents_vider(Application& app) {
  std::lock_guard<std::mutex> verrou(g_changement);
  recents_ecrire(app.plateforme, json::array());
  return reponse_nulle();
}
QB_COMMANDE(recents_vider, synchrone);

// recents_ouvrir {chemin}: opens a listed file in its editor; false when the
// file has gone (its entry is then removed).
Reponse recents_ouvrir(Application& app, const ArgumentsChemin& a) {
  // Only a listed file can be opened, and the path used is the stored one.
  std::optional<std::string> stocke;
  for (const auto& e : qb::recents_lire(app.plateforme)) {
    if (meme_chemin(e, a.chemin)) {
      stocke = e["chemin"].get<std::string>();
      break;
    }
  }
  if (!stocke) return Echec{"fichier absent de la liste des fichiers récents"};
  const fs::path p{*stocke};
  auto type = type_exercice(p);
  if (!type) return reponse_drapeau(false);
  std::error_code ec;
  if (!fs::is_regular_file(p, ec)) {
    retirer(app.plateforme, *stocke);
    return reponse_drapeau(false);
  }
  auto page = page_editeur(*type);
  if (!page) return Echec{"type inconnu : " + std::string(*type)};
  autoriser_chemin(app.etat, *stocke);
  recents_ajouter(app.plateforme, *stocke);
  auto label = ouvrir_editeur_sur(app, *page, *stocke);
  if (!label) return Echec{label.erreur()};
  return reponse_drapeau(true);
}
QB_COMMANDE(recents_ouvrir, asynchrone);

}  // namespace commandes
}  // namespace qb
