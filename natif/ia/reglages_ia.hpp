// The AI settings of the user (the chosen service, its address, the model,
// the user's own key) and the short history of requests: the records that
// cross the bridge, and their file ia.json in the data folder.
//
// The key is kept by the desktop keyring when one answers; ia.json then
// holds an empty key and says so ("cleTrousseau": true), so that a keyring
// that no longer answers is told apart from no key at all. Without a
// keyring the key stays in ia.json, the file readable by its owner only
// (0600) in a folder only its owner enters (0700). Either way the page
// reads it back through `ia_lire`.
//
// Several windows change the settings, in one program or in several running
// copies of it: `ia_modifier` reads the file afresh and changes only what
// the window changed, one change at a time (the data folder's lock of
// ia.json held between copies).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "coquille/application.hpp"
#include "pont/enregistrements.hpp"

namespace qb {

// One past request, as the dialog keeps it in the history.
struct IaDemande {
  std::string module;
  std::string niveau;
  std::string theme;
  std::uint32_t nombre = 0;
  std::string date;
  bool operator==(const IaDemande&) const = default;
  static constexpr std::string_view nom_struct() { return "IaDemande"; }
  static constexpr auto champs() {
    return std::tuple{champ("module", &IaDemande::module), champ("niveau", &IaDemande::niveau),
                      champ("theme", &IaDemande::theme), champ("nombre", &IaDemande::nombre),
                      champ("date", &IaDemande::date)};
  }
};

// The settings: every field may be left out (empty, no history).
struct IaConfig {
  std::string mode;
  std::string endpoint;
  std::string modele;
  std::string cle;
  std::vector<IaDemande> historique;
  bool operator==(const IaConfig&) const = default;
  static constexpr std::string_view nom_struct() { return "IaConfig"; }
  static constexpr auto champs() {
    return std::tuple{
        champ("mode", &IaConfig::mode).defaut(), champ("endpoint", &IaConfig::endpoint).defaut(),
        champ("modele", &IaConfig::modele).defaut(), champ("cle", &IaConfig::cle).defaut(),
        champ("historique", &IaConfig::historique).defaut()};
  }
};

// One call: the system prompt and the user prompt.
struct IaRequete {
  std::string systeme;
  std::string utilisateur;
  static constexpr std::string_view nom_struct() { return "IaRequete"; }
  static constexpr auto champs() {
    return std::tuple{champ("systeme", &IaRequete::systeme),
                      champ("utilisateur", &IaRequete::utilisateur)};
  }
};

inline constexpr std::string_view FICHIER_IA = "ia.json";
// Where an unreadable ia.json goes before the first write replaces it.
inline constexpr std::string_view FICHIER_IA_ILLISIBLE = "ia.json.illisible";
// The name of the key in the keyring.
inline constexpr std::string_view SECRET_CLE_IA = "cle-service-ia";
// The history keeps the newest requests, so many.
inline constexpr std::size_t HISTORIQUE_IA_MAX = 10;

// What one window changed: the settings given, and a request to put in
// front of the history.
struct IaModification {
  std::optional<std::string> mode;
  std::optional<std::string> endpoint;
  std::optional<std::string> modele;
  std::optional<std::string> cle;
  std::optional<IaDemande> demande;
  static constexpr std::string_view nom_struct() { return "IaModification"; }
  static constexpr auto champs() {
    using M = IaModification;
    return std::tuple{champ("mode", &M::mode), champ("endpoint", &M::endpoint),
                      champ("modele", &M::modele), champ("cle", &M::cle),
                      champ("demande", &M::demande)};
  }
};

// Where the key is kept: in the desktop keyring, in the keyring that does
// not answer now (the key is there but cannot be read), or in ia.json.
enum class StockageCle { trousseau, trousseau_injoignable, fichier };

// What ia.json holds, as read.
struct LectureIa {
  enum class Etat { absent, lu, illisible };
  Etat etat = Etat::absent;
  IaConfig config;                // the defaults unless `lu`
  bool cle_au_trousseau = false;  // the key was given to the keyring
};

// Reads ia.json of the data folder: absent (or no data folder), read, or
// unreadable (not UTF-8, a byte-order mark, malformed JSON, text after the
// value, a field of the wrong type, a history entry lacking a field, a
// member given twice, deeper than any settings file).
LectureIa lire_fichier_ia(Systeme& systeme);

// The text of ia.json, in the file's own layout (two-space indents, keys in
// field order, no final line break); "cleTrousseau": true after the fields
// when the key was given to the keyring.
std::string ecrire_ia_json(const IaConfig& config, bool cle_au_trousseau = false);

// The compact JSON of the settings as `ia_lire` answers them: the five
// fields in order, then "cleStockage" ("trousseau", "trousseau-injoignable"
// or "fichier": where the key is kept, or where a key typed now would go).
std::string ecrire_ia_compact(const IaConfig& config, StockageCle stockage);

// The settings with their key: ia.json's (defaults when absent or
// unreadable), the key being the file's when it holds one (an older file,
// or no keyring when it was written), else the keyring's; when the keyring
// keeps it but does not answer, the key is empty and `stockage` says so.
// Never fails.
struct ConfigIa {
  IaConfig config;
  StockageCle stockage = StockageCle::fichier;
};
ConfigIa charger_ia_config(Application& app);

// Replaces ia.json with `config`: the key goes to the keyring when one
// answers (an empty key clears it there), else into the file; an empty key
// while the keyring keeps one and does not answer leaves that one there.
// The data folder is created (0700) when missing; an unreadable ia.json is
// first kept aside (ia.json.illisible, or ia.json.illisible-2... when that
// name is taken, each readable by its owner only, and the folder then
// closed to others: it may hold a key); the file is written atomically with
// mode 0600. Errors: "dossier de données introuvable", or the system's text.
Resultat<void> ecrire_ia_config(Application& app, const IaConfig& config);

// Reads ia.json afresh and changes only what `modif` gives (the key as
// `ecrire_ia_config` keeps it; none given: the key stays where it is), the
// request put in front of the history, 10 kept; then writes it as
// `ecrire_ia_config` does. Changes of several windows are made one after
// the other. Answers the settings as `charger_ia_config` gives them.
Resultat<ConfigIa> modifier_ia_config(Application& app, const IaModification& modif);

}  // namespace qb
