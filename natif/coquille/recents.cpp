#include "coquille/recents.hpp"

#include <chrono>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "coquille/fenetres.hpp"
#include "exercices/types_exercice.hpp"
#include "pont/commande.hpp"
#include "socle/base64.hpp"
#include "socle/chemins.hpp"
#include "socle/donnees.hpp"
#include "socle/fichiers.hpp"

namespace qb {

using json = nlohmann::json;
namespace fs = std::filesystem;

namespace {

constexpr const char* kFichier = "fichiers-recents.json";
constexpr std::size_t kMaximum = 10;

// The program's own lock of the changes of the list.
std::mutex g_changement;

// Held from the read to the write of every change of the list: the
// program's own lock, then, inside it, the lock that running copies of the
// program share in the data folder (none when there is no data folder: the
// list is then neither read nor written).
class ChangementListe {
 public:
  explicit ChangementListe(Systeme& systeme) : verrou_(g_changement) {
    if (auto dossier = creer_dossier_donnees(systeme)) copies_.emplace(*dossier, kFichier);
  }

 private:
  std::lock_guard<std::mutex> verrou_;
  std::optional<VerrouDonnees> copies_;
};

// Entries are the same file when their `chemin` texts are equal: on this
// system paths that differ only in letter case name different files.
std::vector<FichierRecent> sans_chemin(std::vector<FichierRecent> liste, std::string_view chemin) {
  std::erase_if(liste, [&](const FichierRecent& e) { return e.chemin == chemin; });
  return liste;
}

// Removes an entry, the list's lock held.
void retirer(Systeme& systeme, std::string_view chemin) {
  const ChangementListe changement(systeme);
  recents_ecrire(systeme, sans_chemin(recents_lire(systeme), chemin));
}

// Reads the list as the parser meets it, keeping only the entries' four
// fields: no value is built, so a value nested however deep costs a counter.
class LecteurRecents final : public json::json_sax_t {
 public:
  std::vector<FichierRecent> liste;

  bool null() override { return valeur(Genre::autre); }
  bool boolean(bool) override { return valeur(Genre::autre); }
  bool number_integer(json::number_integer_t n) override {
    if (n < 0) return valeur(Genre::autre);
    return number_unsigned(static_cast<json::number_unsigned_t>(n));
  }
  bool number_unsigned(json::number_unsigned_t n) override {
    nombre_ = n;
    return valeur(Genre::nombre);
  }
  bool number_float(json::number_float_t, const json::string_t&) override {
    return valeur(Genre::autre);
  }
  bool string(json::string_t& s) override {
    texte_ = std::move(s);
    return valeur(Genre::texte);
  }
  bool binary(json::binary_t&) override { return valeur(Genre::autre); }
  bool start_object(std::size_t) override {
    if (profondeur_ == 0) return false;  // the list must be an array
    if (profondeur_ == 1) {
      entree_ = FichierRecent{};
      a_chemin_ = false;
      valide_ = true;
    } else if (profondeur_ == 2) {
      champ(Genre::autre);
    }
    ++profondeur_;
    return true;
  }
  bool key(json::string_t& k) override {
    if (profondeur_ == 2) cle_ = std::move(k);
    return true;
  }
  bool end_object() override {
    if (--profondeur_ == 1 && valide_ && a_chemin_) liste.push_back(std::move(entree_));
    return true;
  }
  bool start_array(std::size_t) override {
    if (profondeur_ == 2) champ(Genre::autre);
    ++profondeur_;
    return true;
  }
  bool end_array() override {
    --profondeur_;
    return true;
  }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
    return false;
  }

 private:
  enum class Genre { texte, nombre, autre };

  // A plain value: the list itself must not be one; an entry's field is
  // taken; anything else (an element that is no object, deeper values) is
  // passed over.
  bool valeur(Genre genre) {
    if (profondeur_ == 0) return false;
    if (profondeur_ == 2) champ(genre);
    return true;
  }

  // The value of the current key of an entry; a known field of the wrong
  // type makes the whole entry wrong.
  void champ(Genre genre) {
    if (cle_ == "chemin") {
      valide_ = valide_ && genre == Genre::texte && sans_nul(texte_);
      if (genre == Genre::texte) entree_.chemin = texte_;
      a_chemin_ = true;
    } else if (cle_ == "nom" || cle_ == "type") {
      valide_ = valide_ && genre == Genre::texte;
      (cle_ == "nom" ? entree_.nom : entree_.type) = texte_;
    } else if (cle_ == "date") {
      valide_ = valide_ && genre == Genre::nombre;
      entree_.date = nombre_;
    }
  }

  std::size_t profondeur_ = 0;  // 1: in the list, 2: in an entry
  FichierRecent entree_;
  bool a_chemin_ = false, valide_ = true;
  std::string cle_, texte_;
  std::uint64_t nombre_ = 0;
};

json en_json(const std::vector<FichierRecent>& liste) {
  json r = json::array();
  for (const FichierRecent& e : liste) {
    json o = {{"chemin", e.chemin}};
    if (e.nom) o["nom"] = *e.nom;
    if (e.type) o["type"] = *e.type;
    if (e.date) o["date"] = *e.date;
    r.push_back(std::move(o));
  }
  return r;
}

}  // namespace

std::vector<FichierRecent> recents_lire(Systeme& systeme) {
  auto dossier = dossier_donnees(systeme);
  if (!dossier) return {};
  // Read as any chosen file is: a named pipe in its place answers at once.
  auto octets = lire_fichier((*dossier / kFichier).string());
  if (!octets) return {};
  LecteurRecents lecteur;
  if (!json::sax_parse(octets->begin(), octets->end(), &lecteur)) return {};
  return std::move(lecteur.liste);
}

std::string recents_json(Systeme& systeme) {
  return en_json(recents_lire(systeme)).dump(-1, ' ', false, json::error_handler_t::replace);
}

void recents_ecrire(Systeme& systeme, const std::vector<FichierRecent>& liste) {
  const std::string texte = en_json(liste).dump(2, ' ', false, json::error_handler_t::replace);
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
  FichierRecent entree{texte, fs::path(texte).filename().string(), std::string(*type),
                       ms > 0 ? static_cast<std::uint64_t>(ms) : 0};
  const ChangementListe changement(systeme);
  auto nouvelle = sans_chemin(recents_lire(systeme), texte);
  nouvelle.insert(nouvelle.begin(), std::move(entree));
  if (nouvelle.size() > kMaximum) nouvelle.resize(kMaximum);
  recents_ecrire(systeme, nouvelle);
}

namespace commandes {

// recents_lire: the list as stored (an array, possibly empty).
Reponse recents_lire(Application& app) {
  return reponse_json(recents_json(app.plateforme));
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
  const ChangementListe changement(app.plateforme);
  recents_ecrire(app.plateforme, {});
  return reponse_nulle();
}
QB_COMMANDE(recents_vider, synchrone);

// The stored path of a listed file (only a listed file is ever read or
// opened, through the path the list holds), or none.
static std::optional<std::string> chemin_liste(Systeme& systeme, const std::string& chemin) {
  for (const auto& e : qb::recents_lire(systeme)) {
    if (e.chemin == chemin) return e.chemin;
  }
  return std::nullopt;
}

// recents_contenu {chemin}: the bytes (base64) of a listed file, so that the
// page reads it before a window opens for it; null when it has gone (its
// entry is then removed) or is no ordinary file (a pipe is never waited on).
Reponse recents_contenu(Application& app, const ArgumentsChemin& a) {
  const std::optional<std::string> stocke = chemin_liste(app.plateforme, a.chemin);
  if (!stocke) return Echec{"fichier absent de la liste des fichiers récents"};
  std::error_code ec;
  if (!fs::exists(fs::path{*stocke}, ec)) {
    retirer(app.plateforme, *stocke);
    return reponse_nulle();
  }
  auto octets = lire_fichier(*stocke);
  if (!octets) return Echec{octets.erreur()};
  return reponse_texte(base64_encoder(*octets));
}
QB_COMMANDE(recents_contenu, asynchrone);

// recents_ouvrir {chemin}: opens a listed file in its editor; false when the
// file has gone (its entry is then removed).
Reponse recents_ouvrir(Application& app, const ArgumentsChemin& a) {
  const std::optional<std::string> stocke = chemin_liste(app.plateforme, a.chemin);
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
