#include "ia/reglages_ia.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <set>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "plateforme/trousseau.hpp"
#include "qb_application.hpp"
#include "socle/donnees.hpp"
#include "socle/fichiers.hpp"

namespace fs = std::filesystem;
using nlohmann::json;

namespace qb {

namespace {

// No settings file comes near these: a bigger or deeper one is no settings
// file of ours.
constexpr std::uintmax_t TAILLE_MAX = 4 * 1024 * 1024;
constexpr int PROFONDEUR_MAX = 16;

constexpr const char* LIBELLE_SECRET = QB_APP_PRODUIT " : clé du service d'IA";

std::string systeme_texte(int code) {
  return std::error_code(code, std::generic_category()).message();
}

// The settings in the text of ia.json; none when it is not one.
std::optional<IaConfig> lire_texte(std::string_view texte) {
  // The JSON reader would pass over a byte-order mark: none is allowed.
  if (texte.starts_with("\xEF\xBB\xBF")) return std::nullopt;
  std::vector<std::set<std::string>> cles;
  bool doublon = false;
  const json::parser_callback_t rappel = [&](int profondeur, json::parse_event_t evenement,
                                             json& valeur) {
    switch (evenement) {
      case json::parse_event_t::object_start:
      case json::parse_event_t::array_start:
        if (profondeur >= PROFONDEUR_MAX) throw std::length_error("trop profond");
        if (evenement == json::parse_event_t::object_start) cles.emplace_back();
        break;
      case json::parse_event_t::key:
        if (!cles.empty() && !cles.back().insert(valeur.get<std::string>()).second) doublon = true;
        break;
      case json::parse_event_t::object_end:
        if (!cles.empty()) cles.pop_back();
        break;
      default: break;
    }
    return true;
  };
  json valeur;
  try {
    valeur = json::parse(texte.begin(), texte.end(), rappel);
  } catch (const std::exception&) {
    return std::nullopt;
  }
  if (doublon) return std::nullopt;
  auto config = lire_enregistrement<IaConfig>(valeur);
  if (!config) return std::nullopt;
  return std::move(*config);
}

// Creates the data folder when missing, its own mode 0700. When `prive`,
// a folder of ours that others may enter is closed to them.
Resultat<void> preparer_dossier(const fs::path& dossier, bool prive) {
  std::error_code ec;
  fs::create_directories(dossier.parent_path(), ec);
  if (ec) return Echec{ec.message()};
  if (::mkdir(dossier.c_str(), 0700) == 0) return {};
  if (errno != EEXIST) return Echec{systeme_texte(errno)};
  struct stat st;
  if (prive && ::lstat(dossier.c_str(), &st) == 0 && S_ISDIR(st.st_mode) &&
      st.st_uid == ::getuid() && (st.st_mode & 077) != 0)
    ::chmod(dossier.c_str(), st.st_mode & 0700);
  return {};
}

// Moves an unreadable ia.json aside, under the first free name.
Resultat<void> mettre_de_cote(const fs::path& dossier) {
  const Descripteur d = ouvrir_dossier_sans_lien(dossier, true);
  if (!d) return Echec{systeme_texte(errno)};
  for (int i = 1; i < 1000; ++i) {
    std::string nom(FICHIER_IA_ILLISIBLE);
    if (i > 1) nom += "-" + std::to_string(i);
    struct stat st;
    if (::fstatat(d.fd(), nom.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) continue;
    if (errno != ENOENT) return Echec{systeme_texte(errno)};
    // (renameat2 with RENAME_NOREPLACE would refuse a name taken meanwhile;
    // the program is the only writer of its data folder)
    if (::renameat(d.fd(), std::string(FICHIER_IA).c_str(), d.fd(), nom.c_str()) != 0 &&
        errno != ENOENT)
      return Echec{systeme_texte(errno)};
    return {};
  }
  return Echec{systeme_texte(EEXIST)};
}

void ecrire_demande(std::string& s, const IaDemande& d, const std::string& marge, bool joli) {
  const std::string nl = joli ? "\n" : "";
  const std::string m = joli ? marge + "  " : "";
  const std::string dp = joli ? ": " : ":";
  s += "{" + nl;
  s += m + "\"module\"" + dp + chaine_json(d.module) + "," + nl;
  s += m + "\"niveau\"" + dp + chaine_json(d.niveau) + "," + nl;
  s += m + "\"theme\"" + dp + chaine_json(d.theme) + "," + nl;
  s += m + "\"nombre\"" + dp + std::to_string(d.nombre) + "," + nl;
  s += m + "\"date\"" + dp + chaine_json(d.date) + nl;
  s += (joli ? marge : "") + "}";
}

std::string ecrire_config(const IaConfig& c, bool joli, std::optional<StockageCle> stockage) {
  const std::string nl = joli ? "\n" : "";
  const std::string m = joli ? "  " : "";
  const std::string dp = joli ? ": " : ":";
  std::string s = "{" + nl;
  s += m + "\"mode\"" + dp + chaine_json(c.mode) + "," + nl;
  s += m + "\"endpoint\"" + dp + chaine_json(c.endpoint) + "," + nl;
  s += m + "\"modele\"" + dp + chaine_json(c.modele) + "," + nl;
  s += m + "\"cle\"" + dp + chaine_json(c.cle) + "," + nl;
  s += m + "\"historique\"" + dp;
  if (c.historique.empty()) {
    s += "[]";
  } else {
    s += "[" + nl;
    for (std::size_t i = 0; i < c.historique.size(); ++i) {
      if (joli) s += "    ";
      ecrire_demande(s, c.historique[i], "    ", joli);
      if (i + 1 < c.historique.size()) s += ",";
      s += nl;
    }
    s += m + "]";
  }
  if (stockage)
    s += std::string(",\"cleStockage\":") +
         (*stockage == StockageCle::trousseau ? "\"trousseau\"" : "\"fichier\"");
  s += nl + "}";
  return s;
}

}  // namespace

LectureIa lire_fichier_ia(Systeme& systeme) {
  LectureIa lecture;
  const auto dossier = dossier_donnees(systeme);
  if (!dossier) return lecture;
  const fs::path chemin = *dossier / FICHIER_IA;
  struct stat st;
  if (::lstat(chemin.c_str(), &st) != 0 && errno == ENOENT) return lecture;
  lecture.etat = LectureIa::Etat::illisible;
  std::error_code ec;
  const auto taille = fs::file_size(chemin, ec);
  if (ec || taille > TAILLE_MAX) return lecture;
  const auto octets = lire_fichier(chemin.string());
  if (!octets) return lecture;
  const std::string_view texte(reinterpret_cast<const char*>(octets->data()), octets->size());
  if (auto config = lire_texte(texte)) {
    lecture.etat = LectureIa::Etat::lu;
    lecture.config = std::move(*config);
  }
  return lecture;
}

std::string ecrire_ia_json(const IaConfig& config) {
  return ecrire_config(config, true, std::nullopt);
}

std::string ecrire_ia_compact(const IaConfig& config, StockageCle stockage) {
  return ecrire_config(config, false, stockage);
}

ConfigIa charger_ia_config(Application& app) {
  ConfigIa c;
  c.config = lire_fichier_ia(app.plateforme).config;
  if (!c.config.cle.empty() || app.trousseau == nullptr) return c;
  auto secret = app.trousseau->lire(SECRET_CLE_IA);
  if (!secret) return c;
  c.stockage = StockageCle::trousseau;
  if (*secret) c.config.cle = std::move(**secret);
  return c;
}

Resultat<void> ecrire_ia_config(Application& app, const IaConfig& config) {
  const auto dossier = dossier_donnees(app.plateforme);
  if (!dossier) return Echec{"dossier de données introuvable"};

  // The key: to the keyring when one answers, else into the file.
  IaConfig fichier = config;
  if (app.trousseau != nullptr) {
    const bool garde = config.cle.empty()
                           ? app.trousseau->effacer(SECRET_CLE_IA).ok()
                           : app.trousseau->ecrire(SECRET_CLE_IA, LIBELLE_SECRET, config.cle).ok();
    if (garde) fichier.cle.clear();
  }

  if (auto r = preparer_dossier(*dossier, !fichier.cle.empty()); !r) return r;
  // An unreadable file (or a link to one) goes aside, whole; anything else
  // in its place (a folder, a pipe) stays, and the write below refuses it.
  struct stat st;
  const fs::path chemin = *dossier / FICHIER_IA;
  if (::lstat(chemin.c_str(), &st) == 0 && (S_ISREG(st.st_mode) || S_ISLNK(st.st_mode)) &&
      lire_fichier_ia(app.plateforme).etat == LectureIa::Etat::illisible) {
    if (auto r = mettre_de_cote(*dossier); !r) return r;
  }
  const std::string texte = ecrire_ia_json(fichier);
  return ecrire_fichier_flux(chemin.string(), [&](int fd) -> Resultat<void> {
    // Only its owner reads the file, whatever mode an older one had.
    if (::fchmod(fd, 0600) != 0) return Echec{systeme_texte(errno)};
    return ecrire_tout(fd, {reinterpret_cast<const unsigned char*>(texte.data()), texte.size()});
  });
}

}  // namespace qb
