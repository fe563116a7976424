#include "ia/service_ia.hpp"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "socle/chemins.hpp"
#include "socle/texte_utf8.hpp"

using nlohmann::json;

namespace qb {

namespace {

constexpr std::string_view TEXTE_COLLER =
    "Le mode « coller le prompt » n'appelle pas l'IA. Choisissez un service (Ollama, Albert, "
    "OpenAI, Claude, Gemini, Mistral ou Autre) dans les réglages.";
constexpr std::string_view TEXTE_ADRESSE =
    "Adresse du service : elle doit commencer par https:// (exemple : "
    "https://mon-service.example/v1/chat/completions).";
constexpr std::string_view TEXTE_MODELE =
    "Indiquez le nom du modèle dans les réglages (exemple : gpt-4o-mini pour OpenAI, "
    "mistral-small-latest pour Mistral).";
constexpr std::string_view TEXTE_MODELE_CLAUDE =
    "Indiquez le nom du modèle dans les réglages (exemple pour Claude : claude-haiku-5-5).";
constexpr std::string_view TEXTE_CLE =
    "La clé API contient un retour à la ligne ou un caractère de contrôle : copiez-la de nouveau "
    "dans les réglages.";
constexpr std::string_view TEXTE_VIDE = "réponse du service vide ou inattendue";
constexpr std::string_view TEXTE_PAGE_WEB =
    "le service n’a pas répondu en JSON : l’adresse appelée est sans doute celle d’une page web, "
    "pas celle de l’API du service (vérifiez l’adresse dans les réglages). Détail : ";
constexpr std::string_view TEXTE_ILLISIBLE =
    "la réponse du service n’a pas pu être lue : ce n’est pas du JSON valide. Détail : ";
// An answer that says the address leads to no such service (404 not found,
// 405 method not allowed, 501 not implemented): the address first, then
// the model (a service may answer 404 for a model it does not know).
constexpr std::string_view TEXTE_STATUT_ADRESSE =
    " : l’adresse appelée n’est sans doute pas celle de l’API du service, ou le modèle n’y est "
    "pas connu (vérifiez l’adresse dans les réglages, puis le modèle)";
// The part of an address given by the service that is shown.
constexpr std::size_t ADRESSE_MONTREE_MAX = 200;
constexpr std::string_view MODELE_LOCAL = "llama3.1";

// The text without the white space (Unicode White_Space) around it.
std::string rogner(std::string_view texte) {
  const auto points = utf8::decoder(texte);
  auto debut = std::find_if_not(points.begin(), points.end(), utf8::est_espace_blanc);
  auto fin = std::find_if_not(points.rbegin(), std::reverse_iterator(debut), utf8::est_espace_blanc)
                 .base();
  return utf8::encoder({debut, fin});
}

bool controle(unsigned char c) {
  return c < 0x20 || c == 0x7F;
}

// The string at `pointeur` in the reply, if there is one.
const std::string* chaine_a(const json& reponse, const json::json_pointer& pointeur) {
  try {
    if (!reponse.contains(pointeur)) return nullptr;
    const json& v = reponse.at(pointeur);
    return v.is_string() ? &v.get_ref<const std::string&>() : nullptr;
  } catch (const std::exception&) {
    return nullptr;
  }
}

// The value of a header of the reply (names are in lower case), if any.
const std::string* entete(const ReponseHttp& r, std::string_view nom) {
  for (const auto& [n, v] : r.entetes)
    if (n == nom) return &v;
  return nullptr;
}

// Whether a reply is a web page: its content type says so, or its body
// opens as HTML markup (the root or head of a page in its first kilobyte).
bool page_web(const ReponseHttp& r) {
  if (const std::string* type = entete(r, "content-type")) {
    const std::string t = minuscules(rogner(*type));
    if (t.starts_with("text/html") || t.starts_with("application/xhtml+xml")) return true;
  }
  std::string_view corps = r.corps;
  if (corps.starts_with("\xEF\xBB\xBF")) corps.remove_prefix(3);
  const auto debut = corps.find_first_not_of(" \t\r\n");
  if (debut == std::string_view::npos || corps[debut] != '<') return false;
  const std::string tete = minuscules(corps.substr(debut, 1024));
  return tete.find("<!doctype html") != std::string::npos ||
         tete.find("<html") != std::string::npos || tete.find("<head") != std::string::npos ||
         tete.find("<body") != std::string::npos;
}

// The reply body read as JSON, nested no deeper than the limit (refused as
// soon as it goes deeper: a body of brackets is not read whole). A body
// that is not JSON is said to be a web page when it is one, else unread.
Resultat<json> lire_reponse(const ReponseHttp& reponse) {
  const std::string& corps = reponse.corps;
  const json::parser_callback_t profondeur = [](int niveau, json::parse_event_t evenement, json&) {
    if ((evenement == json::parse_event_t::object_start ||
         evenement == json::parse_event_t::array_start) &&
        niveau >= PROFONDEUR_REPONSE_MAX)
      throw std::length_error("profondeur");
    return true;
  };
  try {
    return json::parse(corps, profondeur);
  } catch (const std::length_error&) {
    return Echec{"réponse du service refusée : plus de " + std::to_string(PROFONDEUR_REPONSE_MAX) +
                 " niveaux d’imbrication"};
  } catch (const std::exception& e) {
    return Echec{std::string(page_web(reponse) ? TEXTE_PAGE_WEB : TEXTE_ILLISIBLE) +
                 "Failed to read JSON: " + e.what()};
  }
}

// Where a redirection leads, as a line of text: its control characters
// turned into spaces, cut to a few hundred characters (code points).
std::string destination(const ReponseHttp& r) {
  const std::string* valeur = entete(r, "location");
  if (valeur == nullptr) return "?";
  auto points = utf8::decoder(*valeur);
  if (points.size() > ADRESSE_MONTREE_MAX) points.resize(ADRESSE_MONTREE_MAX);
  std::replace_if(
      points.begin(), points.end(), [](char32_t c) { return c < 0x20 || c == 0x7F; }, U' ');
  return points.empty() ? "?" : "« " + utf8::encoder(points) + " »";
}

}  // namespace

bool mode_avec_cle(std::string_view mode) {
  return mode == "openai" || mode == "mistral" || mode == "gemini" || mode == "albert" ||
         mode == "autre" || mode == "claude";
}

const ServicesIa& services_ia_programme() {
  static const ServicesIa s{
      {{"openai", "https://api.openai.com/v1/chat/completions"},
       {"mistral", "https://api.mistral.ai/v1/chat/completions"},
       {"gemini", "https://generativelanguage.googleapis.com/v1beta/openai/chat/completions"},
       {"albert", "https://albert.api.etalab.gouv.fr/api/v1/chat/completions"},
       {"ollama", "http://localhost:11434/v1/chat/completions"},
       {"claude", "https://api.anthropic.com/v1/messages"}},
      "http://localhost:11434/api/tags",
  };
  return s;
}

const ServicesIa& services_ia(const Application& app) {
  return app.services_ia != nullptr ? *app.services_ia : services_ia_programme();
}

bool adresse_autre_permise(std::string_view adresse) {
  if (std::any_of(adresse.begin(), adresse.end(),
                  [](unsigned char c) { return controle(c) || c == ' '; }))
    return false;
  if (adresse.starts_with("https://")) return true;
  if (!adresse.starts_with("http://")) return false;
  // Plain HTTP only to this machine: the host part, up to the path, must be
  // the loopback host itself, with at most a port after it.
  std::string_view autorite = adresse.substr(7);
  autorite = autorite.substr(0, autorite.find_first_of("/?#"));
  std::string_view hote = autorite, port;
  if (autorite.starts_with("[")) {
    const auto fin = autorite.find(']');
    if (fin == std::string_view::npos) return false;
    hote = autorite.substr(0, fin + 1);
    port = autorite.substr(fin + 1);
  } else if (const auto deux_points = autorite.find(':'); deux_points != std::string_view::npos) {
    hote = autorite.substr(0, deux_points);
    port = autorite.substr(deux_points);
  }
  if (hote != "localhost" && hote != "127.0.0.1" && hote != "[::1]") return false;
  if (port.empty()) return true;
  port.remove_prefix(1);
  return !port.empty() && port.size() <= 5 &&
         std::all_of(port.begin(), port.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string corps_chat(std::string_view modele, const IaRequete& r) {
  return "{\"messages\":[{\"content\":" + chaine_json(r.systeme) +
         ",\"role\":\"system\"},{\"content\":" + chaine_json(r.utilisateur) +
         ",\"role\":\"user\"}],\"model\":" + chaine_json(modele) +
         ",\"stream\":false,\"temperature\":0.4}";
}

std::string corps_messages(std::string_view modele, const IaRequete& r) {
  return "{\"max_tokens\":4096,\"messages\":[{\"content\":" + chaine_json(r.utilisateur) +
         ",\"role\":\"user\"}],\"model\":" + chaine_json(modele) +
         ",\"system\":" + chaine_json(r.systeme) + "}";
}

Resultat<std::string> appeler_service_ia(ClientHttp& http, const ServicesIa& services,
                                         const IaConfig& config, const IaRequete& requete) {
  const std::string& mode = config.mode;
  const bool claude = mode == "claude";
  const bool autre = mode == "autre";
  const auto fixe = services.adresses.find(mode);
  if (!autre && fixe == services.adresses.end()) return Echec{std::string(TEXTE_COLLER)};

  RequeteHttp r;
  r.methode = "POST";
  r.delai = services.delai_appel;
  r.entetes.emplace_back("Content-Type", "application/json");
  const bool modele_vide = rogner(config.modele).empty();
  if (claude) {
    if (modele_vide) return Echec{std::string(TEXTE_MODELE_CLAUDE)};
    r.adresse = fixe->second;
    r.corps = corps_messages(config.modele, requete);
  } else {
    r.adresse = autre ? rogner(config.endpoint) : fixe->second;
    if (autre && !adresse_autre_permise(r.adresse)) return Echec{std::string(TEXTE_ADRESSE)};
    if (modele_vide && mode != "ollama" && mode != "albert")
      return Echec{std::string(TEXTE_MODELE)};
    r.corps =
        corps_chat(config.modele.empty() ? MODELE_LOCAL : std::string_view(config.modele), requete);
  }
  // The key travels in a header line: a line break in it would end that line.
  const bool cle_envoyee = claude || (mode != "ollama" && !config.cle.empty());
  if (cle_envoyee && std::any_of(config.cle.begin(), config.cle.end(),
                                 [](unsigned char c) { return controle(c); }))
    return Echec{std::string(TEXTE_CLE)};
  if (claude) {
    r.entetes.emplace_back("x-api-key", config.cle);
    r.entetes.emplace_back("anthropic-version", "2023-06-01");
  } else if (cle_envoyee) {
    r.entetes.emplace_back("Authorization", "Bearer " + config.cle);
  }

  auto reponse = http.envoyer(r);
  if (!reponse) {
    // Only a service that no one answered for may not be running.
    if (claude || !echec_injoignable(reponse.erreur()))
      return Echec{"appel impossible : " + reponse.erreur()};
    return Echec{"appel impossible : " + reponse.erreur() + " (le service est-il lancé ?)"};
  }
  const long statut = reponse->statut;
  if (statut == 404 || statut == 405 || statut == 501)
    return Echec{"le service a répondu " + std::to_string(statut) +
                 std::string(TEXTE_STATUT_ADRESSE)};
  if (statut >= 400)
    return Echec{"le service a répondu " + std::to_string(statut) +
                 " (vérifiez le modèle et la clé)"};
  if (statut >= 300)
    return Echec{"le service a répondu par une redirection vers " + destination(*reponse) +
                 ", qui n’est pas suivie (votre clé n’y est pas envoyée) : vérifiez l’adresse du "
                 "service."};
  auto corps = lire_reponse(*reponse);
  if (!corps) return Echec{corps.erreur()};
  const std::string* texte = chaine_a(
      *corps, json::json_pointer(claude ? "/content/0/text" : "/choices/0/message/content"));
  if (texte == nullptr) return Echec{std::string(TEXTE_VIDE)};
  return *texte;
}

std::vector<std::string> noms_modeles_ollama(const json& models) {
  std::vector<std::string> noms;
  if (!models.is_array()) return noms;
  for (const json& m : models) {
    if (!m.is_object()) continue;
    const auto nom = m.find("name");
    if (nom != m.end() && nom->is_string()) noms.push_back(nom->get<std::string>());
  }
  return noms;
}

Resultat<std::vector<std::string>> modeles_ollama(ClientHttp& http, const ServicesIa& services) {
  RequeteHttp r;
  r.adresse = services.modeles_ollama;
  r.delai = services.delai_modeles;
  auto reponse = http.envoyer(r);
  if (!reponse) return Echec{"Ollama ne répond pas : " + reponse.erreur()};
  if (reponse->statut >= 400)
    return Echec{"Ollama ne répond pas : statut HTTP " + std::to_string(reponse->statut)};
  auto corps = lire_reponse(*reponse);
  if (!corps) return Echec{corps.erreur()};
  if (!corps->is_object()) return std::vector<std::string>{};
  const auto models = corps->find("models");
  if (models == corps->end()) return std::vector<std::string>{};
  return noms_modeles_ollama(*models);
}

}  // namespace qb
