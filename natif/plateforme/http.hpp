// The HTTP client seam: one request, one answer, within a time-out. The
// services that reach the network (the AI service, the update check) take a
// `ClientHttp`; the program gives them `ClientHttpCurl`, tests a fake or a
// loopback server.
#pragma once

#include <chrono>
#include <cstddef>
#include <string>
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
  // time-out, a refused address, an answer too long) is an error, in French.
  virtual Resultat<ReponseHttp> envoyer(const RequeteHttp& requete) = 0;
};

// The client over libcurl (loaded at the first request, see
// http_curl.cpp): no redirection followed, no other protocol than
// HTTP and HTTPS, certificates checked against the system's store (peer and
// host name). A header with an empty value is sent empty; a header holding
// a control character is refused before anything is sent.
class ClientHttpCurl : public ClientHttp {
 public:
  Resultat<ReponseHttp> envoyer(const RequeteHttp& requete) override;
};

}  // namespace qb
