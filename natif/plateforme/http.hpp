// The HTTP client seam: one request, one answer, within a time-out. The
// services that reach the network (the AI service, the update check) take a
// `ClientHttp`; the program gives them `ClientHttpCurl`, tests a fake or a
// loopback server.
#pragma once

#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "socle/resultat.hpp"

namespace qb {

using EntetesHttp = std::vector<std::pair<std::string, std::string>>;

struct RequeteHttp {
  std::string methode = "GET";  // GET or POST
  std::string adresse;          // http:// or https:// only
  EntetesHttp entetes;
  std::string corps;  // sent with POST
  // The whole exchange, connection included, must end within this time.
  std::chrono::milliseconds delai{30000};
  // A longer answer is refused rather than held in memory.
  std::size_t taille_max = 16 * 1024 * 1024;
};

struct ReponseHttp {
  long statut = 0;
  EntetesHttp entetes;  // names in lower case, in the order received
  std::string corps;
};

class ClientHttp {
 public:
  virtual ~ClientHttp() = default;
  // Any status is an answer; only a failure to get one (no connection, the
  // time-out, a refused address or certificate, an answer too long) is an
  // error, in French.
  virtual Resultat<ReponseHttp> envoyer(const RequeteHttp& requete) = 0;
};

// The failures in which no server could be reached: its name is unknown,
// the connection is refused, or the time ran out.
inline constexpr std::string_view HTTP_NOM_INCONNU =
    "requête HTTP impossible : nom de serveur inconnu";
inline constexpr std::string_view HTTP_CONNEXION_REFUSEE =
    "requête HTTP impossible : connexion refusée";
inline constexpr std::string_view HTTP_DELAI = "délai de réponse dépassé";

// Whether a failure of `envoyer` is one in which no server could be reached
// (as when the service is not running), rather than one in which it
// answered something refused.
inline bool echec_injoignable(std::string_view erreur) {
  return erreur == HTTP_NOM_INCONNU || erreur == HTTP_CONNEXION_REFUSEE ||
         erreur.starts_with(HTTP_DELAI);
}

// The client over libcurl (loaded at the first request, see
// http_curl.cpp): no redirection followed, no other protocol than
// HTTP and HTTPS, certificates checked against the system's store (peer and
// host name). Its failures are said in French (the usual ones: unknown
// name, refused connection, certificate refused, secure connection failed,
// connection closed or interrupted; libcurl's own text for the others). A header with an empty
// value is sent empty; a header holding a control character is refused before anything is sent.
class ClientHttpCurl : public ClientHttp {
 public:
  Resultat<ReponseHttp> envoyer(const RequeteHttp& requete) override;
};

}  // namespace qb
