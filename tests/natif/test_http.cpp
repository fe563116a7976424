// The HTTP client over libcurl, against a server of the test's own on the
// loopback address (a free port): statuses, bodies and headers both ways,
// the time-out, refused addresses and answers too long, each failure said in
// French and told apart from one in which no server could be reached.
#include <dlfcn.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "aides_test.hpp"
#include "plateforme/http.hpp"

namespace {

// A one-connection-at-a-time HTTP server on 127.0.0.1: reads a whole request
// (headers, and a body by Content-Length), hands it to `repondre`, writes the
// raw answer back. An empty answer holds the connection until the client
// gives up.
class ServeurLocal {
 public:
  std::function<std::string(const std::string& requete)> repondre;

  ServeurLocal() {
    fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = 0;
    ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
    ::listen(fd_, 8);
    socklen_t n = sizeof a;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &n);
    port_ = ntohs(a.sin_port);
    fil_ = std::thread([this] { servir(); });
  }
  ~ServeurLocal() {
    arret_ = true;
    ::shutdown(fd_, SHUT_RDWR);
    ::close(fd_);
    fil_.join();
  }
  std::string adresse(const std::string& chemin) const {
    return "http://127.0.0.1:" + std::to_string(port_) + chemin;
  }

 private:
  void servir() {
    while (!arret_) {
      int c = ::accept(fd_, nullptr, nullptr);
      if (c < 0) return;
      std::string requete;
      char tampon[4096];
      std::size_t attendu = std::string::npos;
      while (attendu == std::string::npos || requete.size() < attendu) {
        ssize_t n = ::read(c, tampon, sizeof tampon);
        if (n <= 0) break;
        requete.append(tampon, static_cast<std::size_t>(n));
        const auto fin = requete.find("\r\n\r\n");
        if (fin != std::string::npos && attendu == std::string::npos) {
          std::size_t longueur = 0;
          const auto cl = requete.find("Content-Length: ");
          if (cl != std::string::npos && cl < fin) longueur = std::stoul(requete.substr(cl + 16));
          attendu = fin + 4 + longueur;
        }
      }
      const std::string reponse = repondre ? repondre(requete) : "";
      if (reponse.empty()) {
        // Held: waits until the client closes its end.
        while (::read(c, tampon, sizeof tampon) > 0) {}
      } else {
        std::size_t fait = 0;
        while (fait < reponse.size()) {
          ssize_t n = ::write(c, reponse.data() + fait, reponse.size() - fait);
          if (n <= 0) break;
          fait += static_cast<std::size_t>(n);
        }
      }
      ::close(c);
    }
  }

  int fd_ = -1;
  int port_ = 0;
  std::atomic<bool> arret_{false};
  std::thread fil_;
};

std::string reponse_brute(int statut, const std::string& corps, const std::string& entetes = "") {
  return "HTTP/1.1 " + std::to_string(statut) +
         " X\r\nContent-Length: " + std::to_string(corps.size()) + "\r\nConnection: close\r\n" +
         entetes + "\r\n" + corps;
}

TEST(ClientHttp, RequetesEtReponses) {
  ServeurLocal s;
  std::string recue;
  s.repondre = [&](const std::string& r) {
    recue = r;
    if (r.rfind("POST", 0) == 0)
      return reponse_brute(201, r.substr(r.find("\r\n\r\n") + 4), "X-Modele: Petit\r\n");
    return reponse_brute(404, "absent");
  };
  // libcurl (and the TLS libraries it brings) loads at the first request,
  // not with the program: each test runs in a process of its own.
  auto charge = [] { return dlopen("libcurl.so.4", RTLD_NOW | RTLD_NOLOAD) != nullptr; };
  ClientHttpCurl client;
  EXPECT_FALSE(charge());
  RequeteHttp get;
  get.adresse = s.adresse("/version.json");
  auto r = client.envoyer(get);
  ASSERT_TRUE(r.ok()) << r.erreur();
  EXPECT_TRUE(charge());
  EXPECT_EQ(r->statut, 404);  // any status is an answer
  EXPECT_EQ(r->corps, "absent");
  EXPECT_EQ(recue.rfind("GET /version.json HTTP/1.1\r\n", 0), 0u) << recue;

  RequeteHttp post;
  post.methode = "POST";
  post.adresse = s.adresse("/v1/chat");
  post.entetes = {
      {"Content-Type", "application/json"}, {"Authorization", "Bearer k"}, {"x-api-key", ""}};
  post.corps = R"({"messages":["é"]})";
  r = client.envoyer(post);
  ASSERT_TRUE(r.ok()) << r.erreur();
  EXPECT_EQ(r->statut, 201);
  EXPECT_EQ(r->corps, post.corps);
  EXPECT_NE(std::find(r->entetes.begin(), r->entetes.end(),
                      std::pair<std::string, std::string>{"x-modele", "Petit"}),
            r->entetes.end());
  EXPECT_NE(recue.find("Authorization: Bearer k\r\n"), std::string::npos);
  // a header with an empty value is sent, empty
  EXPECT_NE(recue.find("\r\nx-api-key:\r\n"), std::string::npos) << recue;
  EXPECT_EQ(recue.find("Expect:"), std::string::npos);
}

TEST(ClientHttp, EchecsEnFrancais) {
  ServeurLocal s;
  ClientHttpCurl client;
  struct Cas {
    std::function<std::string(const std::string&)> repondre;
    RequeteHttp requete;
    std::string debut;         // the error text begins with this
    bool injoignable = false;  // no server could be reached
  };
  RequeteHttp lente;
  lente.adresse = s.adresse("/lente");
  lente.delai = std::chrono::milliseconds(300);
  RequeteHttp longue;
  longue.adresse = s.adresse("/longue");
  longue.taille_max = 1000;
  RequeteHttp fichier;
  fichier.adresse = "file:///etc/passwd";
  RequeteHttp methode;
  methode.methode = "DELETE";
  methode.adresse = s.adresse("/");
  // A header is one line: a line break in a value would make another one.
  // The value is not shown (it may be a key).
  RequeteHttp injectee;
  injectee.adresse = s.adresse("/");
  injectee.entetes = {{"Authorization", "Bearer k\r\nX-Autre: 1"}};
  RequeteHttp nom_faux;
  nom_faux.adresse = s.adresse("/");
  nom_faux.entetes = {{"X: Y", "v"}};
  RequeteHttp redirigee;
  redirigee.adresse = s.adresse("/ailleurs");
  const std::vector<Cas> cas = {
      {[](const std::string&) { return std::string(); }, lente, "délai de réponse dépassé (300 ms)",
       true},
      {[](const std::string&) { return reponse_brute(200, std::string(5000, 'x')); }, longue,
       "réponse HTTP trop longue (plus de 1000 octets)"},
      {nullptr, fichier, "adresse refusée : file:///etc/passwd"},
      {nullptr, methode, "méthode HTTP refusée : DELETE"},
      {nullptr, injectee, "en-tête HTTP refusé : Authorization"},
      {nullptr, nom_faux, "en-tête HTTP refusé : X: Y"},
  };
  for (const auto& c : cas) {
    s.repondre = c.repondre;
    auto r = client.envoyer(c.requete);
    ASSERT_FALSE(r.ok()) << c.requete.adresse;
    EXPECT_EQ(r.erreur().rfind(c.debut, 0), 0u) << r.erreur();
    EXPECT_EQ(echec_injoignable(r.erreur()), c.injoignable) << r.erreur();
  }
  // A redirection is an answer, not followed.
  s.repondre = [&](const std::string&) {
    return reponse_brute(302, "", "Location: " + s.adresse("/secret") + "\r\n");
  };
  auto r = client.envoyer(redirigee);
  ASSERT_TRUE(r.ok()) << r.erreur();
  EXPECT_EQ(r->statut, 302);

  // Nobody listening: the connection's failure.
  RequeteHttp fermee;
  {
    ServeurLocal parti;
    fermee.adresse = parti.adresse("/");
  }
  r = client.envoyer(fermee);
  ASSERT_FALSE(r.ok());
  EXPECT_EQ(r.erreur(), HTTP_CONNEXION_REFUSEE);
  EXPECT_TRUE(echec_injoignable(r.erreur()));
}

}  // namespace
