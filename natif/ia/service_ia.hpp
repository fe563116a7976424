// The call to the AI chat service chosen in the settings: the table of
// services, the address rule of "autre", the two request formats (chat
// completions, and the messages of the "claude" mode) and the reading of
// the reply; and the list of the models of the local Ollama service.
#pragma once

#include <chrono>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "ia/reglages_ia.hpp"
#include "plateforme/http.hpp"

namespace qb {

// Where the services are and how long a call may take. The program uses
// `services_ia_programme()`; a test harness may give its own (loopback
// addresses, short limits) through the application.
struct ServicesIa {
  // Address of each fixed mode: openai, mistral, gemini, albert, ollama
  // (chat completions) and claude (messages).
  std::map<std::string, std::string, std::less<>> adresses;
  // The local Ollama service's model list.
  std::string modeles_ollama;
  std::chrono::milliseconds delai_appel{60000};
  std::chrono::milliseconds delai_modeles{3000};
};

const ServicesIa& services_ia_programme();

// The failure of a call whose key is kept in a keyring that does not answer.
inline constexpr std::string_view TEXTE_TROUSSEAU_INJOIGNABLE =
    "Votre clé API est gardée dans le trousseau de votre session, qui ne répond pas : l’appel "
    "n’est pas envoyé sans elle. Rouvrez votre session, ou tapez la clé de nouveau dans les "
    "réglages.";

// A reply nested deeper than this is no chat reply: refused before it is
// read whole.
inline constexpr int PROFONDEUR_REPONSE_MAX = 64;

// Whether the mode calls a service that takes the user's key (every one but
// "ollama", the local service, and the modes that call none).
bool mode_avec_cle(std::string_view mode);

// The services in force for the application: its harness's, else the
// program's.
const ServicesIa& services_ia(const Application& app);

// The address rule of "autre": the trimmed address must be https://, or
// plain http:// to the loopback host itself (localhost, 127.0.0.1 or
// [::1], with an optional port, no user part), and hold no white space or
// control character.
bool adresse_autre_permise(std::string_view adresse);

// The reply text of the service chosen by `config.mode` for the request,
// or the failure text. Every check is made before anything is sent; the key
// is never part of a failure text. A failure says what happened: no server
// reached ("(le service est-il lancé ?)" after it), a transport failure
// (certificate, answer too long), an error status (404, 405 and 501 name
// the address first, the others the model and the key), a redirection (not
// followed), a reply that is not JSON (a web page, by its content type or
// its markup: likely the wrong address; else a reply that could not be
// read), too deeply nested, or without the reply text.
Resultat<std::string> appeler_service_ia(ClientHttp& http, const ServicesIa& services,
                                         const IaConfig& config, const IaRequete& requete);

// The request bodies, compact JSON with the members in ascending order.
std::string corps_chat(std::string_view modele, const IaRequete& requete);
std::string corps_messages(std::string_view modele, const IaRequete& requete);

// The installed models of the local Ollama service, or the failure text.
Resultat<std::vector<std::string>> modeles_ollama(ClientHttp& http, const ServicesIa& services);

// The member "name" of each element of `models` that is an object with a
// text "name", in order.
std::vector<std::string> noms_modeles_ollama(const nlohmann::json& models);

}  // namespace qb
