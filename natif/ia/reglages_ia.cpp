#include "ia/reglages_ia.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <mutex>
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
// Says in ia.json that the key was given to the keyring.
constexpr std::string_view MARQUE_TROUSSEAU = "cleTrousseau";

// One change of ia.json at a time: each reads the file, then writes it;
// within the program under this lock, between its running copies under the
// data folder's lock of ia.json, taken inside this one.
std::mutex verrou_ia;

std::string systeme_texte(int code) {
  return std::error_code(code, std::generic_category()).message();
}

struct TexteIa {
  IaConfig config;
  bool cle_au_trousseau = false;
};

// The settings in the text of ia.json; none when it is not one.
std::optional<TexteIa> lire_texte(std::string_view texte) {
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
  const auto marque = valeur.is_object() ? valeur.find(MARQUE_TROUSSEAU) : valeur.end();
  const bool trousseau = marque != valeur.end() && marque->is_boolean() && marque->get<bool>();
  return TexteIa{std::move(*config), trousseau};
}

// A folder of ours that others may enter is closed to them.
void fermer_dossier(const fs::path& dossier) {
  struct stat st;
  if (::lstat(dossier.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::getuid() &&
      (st.st_mode & 077) != 0)
    ::chmod(dossier.c_str(), st.st_mode & 0700);
}

// The name of the n-th file kept aside: ia.json.illisible, then -2, -3...
std::string nom_de_cote(int n) {
  std::string nom(FICHIER_IA_ILLISIBLE);
  if (n > 1) nom += "-" + std::to_string(n);
  return nom;
}

// A file kept aside in `d` becomes readable by its owner only (it may hold
// a key); a link is not followed, and what is not a file of ours is left.
void rendre_prive(int d, const std::string& nom) {
  const int fd = ::openat(d, nom.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return;
  struct stat st;
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::getuid() &&
      (st.st_mode & 077) != 0)
    ::fchmod(fd, st.st_mode & 0600);
  ::close(fd);
}

// Makes every file kept aside in `d` private (ia.json.illisible and every
// name that begins so, whatever gaps their numbering has: those an older
// version left too). Answers whether any is there.
Resultat<bool> rendre_prives(int d) {
  const int lecture = ::openat(d, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  DIR* const liste = lecture < 0 ? nullptr : ::fdopendir(lecture);
  if (liste == nullptr) {
    const int e = errno;
    if (lecture >= 0) ::close(lecture);
    return Echec{systeme_texte(e)};
  }
  bool trouve = false;
  while (const dirent* e = ::readdir(liste)) {
    const std::string nom = e->d_name;
    if (!nom.starts_with(FICHIER_IA_ILLISIBLE)) continue;
    rendre_prive(d, nom);
    trouve = true;
  }
  ::closedir(liste);
  return trouve;
}

// Moves an unreadable ia.json aside, under the first free name (when
// `deplacer`), and makes every file kept aside private. Answers whether any
// is there.
Resultat<bool> mettre_de_cote(const fs::path& dossier, bool deplacer) {
  const Descripteur d = ouvrir_dossier_sans_lien(dossier, true);
  if (!d) return Echec{systeme_texte(errno)};
  for (int i = 1; deplacer && i < 1000; ++i) {
    const std::string nom = nom_de_cote(i);
    struct stat st;
    if (::fstatat(d.fd(), nom.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) continue;
    if (errno != ENOENT) return Echec{systeme_texte(errno)};
    // (renameat2 with RENAME_NOREPLACE would refuse a name taken meanwhile;
    // running copies of the program change their data folder one at a time)
    if (::renameat(d.fd(), std::string(FICHIER_IA).c_str(), d.fd(), nom.c_str()) != 0 &&
        errno != ENOENT)
      return Echec{systeme_texte(errno)};
    return rendre_prives(d.fd());
  }
  if (deplacer) return Echec{systeme_texte(EEXIST)};
  return rendre_prives(d.fd());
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

std::string ecrire_config(const IaConfig& c, bool joli, std::optional<StockageCle> stockage,
                          bool cle_au_trousseau) {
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
  if (cle_au_trousseau)
    s += "," + nl + m + "\"" + std::string(MARQUE_TROUSSEAU) + "\"" + dp + "true";
  if (stockage) {
    s += ",\"cleStockage\":";
    switch (*stockage) {
      case StockageCle::trousseau: s += "\"trousseau\""; break;
      case StockageCle::trousseau_injoignable: s += "\"trousseau-injoignable\""; break;
      case StockageCle::fichier: s += "\"fichier\""; break;
    }
  }
  s += nl + "}";
  return s;
}

// Where a key goes: to the keyring when one answers, else into the file.
// An empty key clears the keyring's; one that does not answer keeps the key
// it was given (`avant`: what ia.json held).
struct PlaceCle {
  std::string dans_fichier;
  bool au_trousseau = false;
};

PlaceCle placer_cle(Application& app, const std::string& cle, const LectureIa& avant) {
  PlaceCle p{cle, false};
  if (!cle.empty()) {
    if (app.trousseau != nullptr &&
        app.trousseau->ecrire(SECRET_CLE_IA, LIBELLE_SECRET, cle).ok()) {
      p.dans_fichier.clear();
      p.au_trousseau = true;
    }
    return p;
  }
  if (app.trousseau != nullptr && app.trousseau->effacer(SECRET_CLE_IA).ok()) return p;
  p.au_trousseau = avant.cle_au_trousseau;
  return p;
}

// Writes ia.json in the data folder, which exists (the caller holds the
// locks of a change).
Resultat<void> ecrire_fichier_ia(Application& app, const fs::path& dossier, IaConfig fichier,
                                 const PlaceCle& cle) {
  fichier.cle = cle.dans_fichier;
  // An unreadable file (or a link to one) goes aside, whole; anything else
  // in its place (a folder, a pipe) stays, and the write below refuses it.
  struct stat st;
  const fs::path chemin = dossier / FICHIER_IA;
  const bool illisible = ::lstat(chemin.c_str(), &st) == 0 &&
                         (S_ISREG(st.st_mode) || S_ISLNK(st.st_mode)) &&
                         lire_fichier_ia(app.plateforme).etat == LectureIa::Etat::illisible;
  auto de_cote = mettre_de_cote(dossier, illisible);
  if (!de_cote) return Echec{de_cote.erreur()};
  // a key in the file, or in a file kept aside: the folder is its owner's only
  if (!fichier.cle.empty() || *de_cote) fermer_dossier(dossier);
  const std::string texte = ecrire_ia_json(fichier, cle.au_trousseau);
  return ecrire_fichier_flux(chemin.string(), [&](int fd) -> Resultat<void> {
    // Only its owner reads the file, whatever mode an older one had.
    if (::fchmod(fd, 0600) != 0) return Echec{systeme_texte(errno)};
    return ecrire_tout(fd, {reinterpret_cast<const unsigned char*>(texte.data()), texte.size()});
  });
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
  if (auto lu = lire_texte(texte)) {
    lecture.etat = LectureIa::Etat::lu;
    lecture.config = std::move(lu->config);
    lecture.cle_au_trousseau = lu->cle_au_trousseau;
  }
  return lecture;
}

std::string ecrire_ia_json(const IaConfig& config, bool cle_au_trousseau) {
  return ecrire_config(config, true, std::nullopt, cle_au_trousseau);
}

std::string ecrire_ia_compact(const IaConfig& config, StockageCle stockage) {
  return ecrire_config(config, false, stockage, false);
}

ConfigIa charger_ia_config(Application& app) {
  ConfigIa c;
  const LectureIa lecture = lire_fichier_ia(app.plateforme);
  c.config = lecture.config;
  if (!c.config.cle.empty()) return c;
  auto secret = app.trousseau != nullptr
                    ? app.trousseau->lire(SECRET_CLE_IA)
                    : Resultat<std::optional<std::string>>(Echec{"aucun trousseau"});
  if (!secret) {
    // The key is there, out of reach: said, never taken for no key.
    if (lecture.cle_au_trousseau) c.stockage = StockageCle::trousseau_injoignable;
    return c;
  }
  c.stockage = StockageCle::trousseau;
  if (*secret) c.config.cle = std::move(**secret);
  return c;
}

Resultat<void> ecrire_ia_config(Application& app, const IaConfig& config) {
  const std::lock_guard verrou(verrou_ia);
  const auto dossier = creer_dossier_donnees(app.plateforme);
  if (!dossier) return Echec{dossier.erreur()};
  const VerrouDonnees copies(*dossier, FICHIER_IA);
  const LectureIa avant = lire_fichier_ia(app.plateforme);
  return ecrire_fichier_ia(app, *dossier, config, placer_cle(app, config.cle, avant));
}

Resultat<ConfigIa> modifier_ia_config(Application& app, const IaModification& modif) {
  {
    const std::lock_guard verrou(verrou_ia);
    const auto dossier = creer_dossier_donnees(app.plateforme);
    if (!dossier) return Echec{dossier.erreur()};
    const VerrouDonnees copies(*dossier, FICHIER_IA);
    const LectureIa avant = lire_fichier_ia(app.plateforme);
    IaConfig config = avant.config;
    if (modif.mode) config.mode = *modif.mode;
    if (modif.endpoint) config.endpoint = *modif.endpoint;
    if (modif.modele) config.modele = *modif.modele;
    if (modif.demande) {
      config.historique.insert(config.historique.begin(), *modif.demande);
      if (config.historique.size() > HISTORIQUE_IA_MAX) config.historique.resize(HISTORIQUE_IA_MAX);
    }
    // No key given: it stays where it is (a clear one of an older file
    // still moves to the keyring when one answers).
    PlaceCle cle{"", avant.cle_au_trousseau};
    if (modif.cle)
      cle = placer_cle(app, *modif.cle, avant);
    else if (!avant.config.cle.empty())
      cle = placer_cle(app, avant.config.cle, avant);
    if (auto r = ecrire_fichier_ia(app, *dossier, std::move(config), cle); !r)
      return Echec{r.erreur()};
  }
  return charger_ia_config(app);
}

}  // namespace qb
