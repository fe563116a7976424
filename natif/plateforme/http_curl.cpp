// libcurl is loaded at the first request, not at start: with the TLS and
// directory libraries it pulls in, it would add tens of milliseconds of
// loading and constructors, and a few megabytes, to every start of a
// program that most days sends no request at all. The functions are called
// through pointers, so curl's type-checking macros are left out.
#define CURL_DISABLE_TYPECHECK
#include <curl/curl.h>
#include <dlfcn.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <type_traits>

#include "plateforme/http.hpp"

namespace qb {

namespace {

struct Collecte {
  ReponseHttp reponse;
  std::size_t taille_max = 0;
  bool trop_long = false;
};

std::size_t recevoir_corps(char* donnees, std::size_t taille, std::size_t n, void* p) {
  auto* c = static_cast<Collecte*>(p);
  const std::size_t total = taille * n;
  if (c->reponse.corps.size() + total > c->taille_max) {
    c->trop_long = true;
    return 0;  // stops the transfer
  }
  c->reponse.corps.append(donnees, total);
  return total;
}

std::string sans_blancs(std::string s) {
  auto blanc = [](unsigned char c) { return std::isspace(c) != 0; };
  while (!s.empty() && blanc(s.back())) s.pop_back();
  std::size_t i = 0;
  while (i < s.size() && blanc(s[i])) ++i;
  return s.substr(i);
}

std::size_t recevoir_entete(char* donnees, std::size_t taille, std::size_t n, void* p) {
  auto* c = static_cast<Collecte*>(p);
  const std::string ligne(donnees, taille * n);
  // A new status line (an interim answer such as 100 Continue) starts afresh.
  if (ligne.rfind("HTTP/", 0) == 0) c->reponse.entetes.clear();
  const auto deux_points = ligne.find(':');
  if (deux_points != std::string::npos) {
    std::string nom = ligne.substr(0, deux_points);
    std::transform(nom.begin(), nom.end(), nom.begin(),
                   [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    c->reponse.entetes.emplace_back(sans_blancs(nom), sans_blancs(ligne.substr(deux_points + 1)));
  }
  return taille * n;
}

// The few functions of libcurl's stable interface (soname 4) used here.
struct Curl {
  CURLcode (*global_init)(long);
  CURL* (*easy_init)();
  CURLcode (*easy_setopt)(CURL*, CURLoption, ...);
  CURLcode (*easy_perform)(CURL*);
  CURLcode (*easy_getinfo)(CURL*, CURLINFO, ...);
  void (*easy_cleanup)(CURL*);
  const char* (*easy_strerror)(CURLcode);
  curl_slist* (*slist_append)(curl_slist*, const char*);
  void (*slist_free_all)(curl_slist*);
};

// Loaded once, and kept for the life of the process; null when the library
// or one of its functions is missing.
const Curl* charger_curl() {
  static const Curl* curl = []() -> const Curl* {
    void* lib = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
    if (!lib) return nullptr;
    static Curl c;
    bool complet = true;
    auto prendre = [&](auto& f, const char* nom) {
      f = reinterpret_cast<std::remove_reference_t<decltype(f)>>(dlsym(lib, nom));
      if (!f) complet = false;
    };
    prendre(c.global_init, "curl_global_init");
    prendre(c.easy_init, "curl_easy_init");
    prendre(c.easy_setopt, "curl_easy_setopt");
    prendre(c.easy_perform, "curl_easy_perform");
    prendre(c.easy_getinfo, "curl_easy_getinfo");
    prendre(c.easy_cleanup, "curl_easy_cleanup");
    prendre(c.easy_strerror, "curl_easy_strerror");
    prendre(c.slist_append, "curl_slist_append");
    prendre(c.slist_free_all, "curl_slist_free_all");
    if (!complet || c.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) return nullptr;
    return &c;
  }();
  return curl;
}

// What happened, in French for the failures a user meets.
std::string texte_echec(const Curl& api, CURLcode code) {
  switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY: return std::string(HTTP_NOM_INCONNU);
    case CURLE_COULDNT_CONNECT: return std::string(HTTP_CONNEXION_REFUSEE);
    case CURLE_GOT_NOTHING: return "le serveur a fermé la connexion sans répondre";
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR: return "connexion interrompue";
    case CURLE_SSL_CONNECT_ERROR: return "connexion sécurisée (TLS) impossible";
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
      return "certificat du serveur refusé : il n’est pas reconnu par ce système, ou pas établi "
             "pour ce nom";
    default: return std::string("requête HTTP impossible : ") + api.easy_strerror(code);
  }
}

}  // namespace

Resultat<ReponseHttp> ClientHttpCurl::envoyer(const RequeteHttp& requete) {
  const bool http = requete.adresse.rfind("http://", 0) == 0;
  const bool https = requete.adresse.rfind("https://", 0) == 0;
  if (!http && !https) return Echec{"adresse refusée : " + requete.adresse};
  if (requete.methode != "GET" && requete.methode != "POST")
    return Echec{"méthode HTTP refusée : " + requete.methode};
  // A header is one line: a line break (or any control character) in it
  // would start another. The value is not repeated: it may be a secret.
  for (const auto& [nom, valeur] : requete.entetes) {
    auto controle = [](unsigned char c) { return c < 0x20 || c == 0x7F; };
    if (nom.empty() || std::any_of(nom.begin(), nom.end(), controle) ||
        nom.find_first_of(":; ") != std::string::npos ||
        std::any_of(valeur.begin(), valeur.end(), controle))
      return Echec{"en-tête HTTP refusé : " + nom};
  }
  const Curl* api = charger_curl();
  if (!api) return Echec{"requête HTTP impossible : libcurl est introuvable"};
  std::unique_ptr<CURL, void (*)(CURL*)> curl(api->easy_init(), api->easy_cleanup);
  if (!curl) return Echec{"requête HTTP impossible : libcurl ne démarre pas"};
  CURL* c = curl.get();
  Collecte collecte;
  collecte.taille_max = requete.taille_max;
  api->easy_setopt(c, CURLOPT_URL, requete.adresse.c_str());
  api->easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
  api->easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);
  api->easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  api->easy_setopt(c, CURLOPT_TIMEOUT_MS, static_cast<long>(requete.delai.count()));
  api->easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
  api->easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
  api->easy_setopt(c, CURLOPT_WRITEFUNCTION, recevoir_corps);
  api->easy_setopt(c, CURLOPT_WRITEDATA, &collecte);
  api->easy_setopt(c, CURLOPT_HEADERFUNCTION, recevoir_entete);
  api->easy_setopt(c, CURLOPT_HEADERDATA, &collecte);
  if (requete.methode == "POST") {
    api->easy_setopt(c, CURLOPT_POST, 1L);
    api->easy_setopt(c, CURLOPT_POSTFIELDS, requete.corps.data());
    api->easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(requete.corps.size()));
  }
  curl_slist* entetes = nullptr;
  // ("Name;" is libcurl's way to send a header with an empty value: "Name:"
  // would remove it.)
  for (const auto& [nom, valeur] : requete.entetes)
    entetes =
        api->slist_append(entetes, (valeur.empty() ? nom + ";" : nom + ": " + valeur).c_str());
  // No "Expect: 100-continue" round trip before a body.
  entetes = api->slist_append(entetes, "Expect:");
  api->easy_setopt(c, CURLOPT_HTTPHEADER, entetes);
  const CURLcode code = api->easy_perform(c);
  api->slist_free_all(entetes);
  if (collecte.trop_long)
    return Echec{"réponse HTTP trop longue (plus de " + std::to_string(requete.taille_max) +
                 " octets)"};
  if (code == CURLE_OPERATION_TIMEDOUT)
    return Echec{std::string(HTTP_DELAI) + " (" + std::to_string(requete.delai.count()) + " ms)"};
  if (code != CURLE_OK) return Echec{texte_echec(*api, code)};
  api->easy_getinfo(c, CURLINFO_RESPONSE_CODE, &collecte.reponse.statut);
  return std::move(collecte.reponse);
}

}  // namespace qb
