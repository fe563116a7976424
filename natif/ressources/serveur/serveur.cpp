// Loopback test server for the embedded front end.
//
//   qb-ressources servir [--port N] [--dossier DOSSIER]
//   qb-ressources verifier --dossier DOSSIER [/CLE=FICHIER ...]
//
// Listens on 127.0.0.1 only (port 0: any free port) and prints
// "http://127.0.0.1:PORT" on its first line once it accepts connections.
// Every GET or HEAD request is answered by `servir_ressource`, with the
// server's own origin as the application origin: from the program's
// embedded table, or from a table built in memory from DOSSIER (same rules
// as the build step).
//
// `verifier` checks that the program's embedded table holds exactly the
// files of DOSSIER (the front-end build folder) with their script hashes,
// and that each application page (a page at the root) has one inline script.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cctype>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>
#include <thread>

#include "ressources/ressources.hpp"

namespace {

bool envoyer(int s, const void* donnees, std::size_t n) {
  const char* p = static_cast<const char*>(donnees);
  while (n > 0) {
    ssize_t e = ::send(s, p, n, MSG_NOSIGNAL);
    if (e <= 0) return false;
    p += e;
    n -= static_cast<std::size_t>(e);
  }
  return true;
}

const char* raison(int statut) {
  switch (statut) {
    case 200: return "OK";
    case 400: return "Bad Request";
    case 405: return "Method Not Allowed";
    default: return "Internal Server Error";
  }
}

// The table does not change while the server runs: the browser may keep
// its answers, and a connection serves the browser's requests one after
// the other, as a page loads its scripts, styles and pictures.
void repondre(int s, int statut, const std::vector<std::pair<std::string, std::string>>& entetes,
              const std::vector<std::uint8_t>& corps, bool avec_corps, bool garder) {
  std::string tete = "HTTP/1.1 " + std::to_string(statut) + " " + raison(statut) + "\r\n";
  for (const auto& [n, v] : entetes) tete += n + ": " + v + "\r\n";
  tete += "Content-Length: " + std::to_string(corps.size()) + "\r\nCache-Control: max-age=3600\r\n" +
          (garder ? "Connection: keep-alive\r\n\r\n" : "Connection: close\r\n\r\n");
  if (envoyer(s, tete.data(), tete.size()) && avec_corps) envoyer(s, corps.data(), corps.size());
}

// The value of header `nom` in a request's head, both in lower case.
std::string entete(const std::string& tete, const std::string& nom) {
  std::size_t p = tete.find("\r\n" + nom + ":");
  if (p == std::string::npos) return {};
  p += nom.size() + 3;
  std::size_t f = tete.find("\r\n", p);
  std::string v = tete.substr(p, f - p);
  v.erase(0, v.find_first_not_of(" \t"));
  v.erase(v.find_last_not_of(" \t") + 1);
  return v;
}

// Requests in turn until the client closes, asks to close, speaks
// HTTP/1.0, or sends something this server does not take (a body, a
// malformed line): that one is answered, then the connection closed.
void servir_connexion(int s, const qb::RessourcesEmbarquees& table, const std::string& origine) {
  std::string recu;
  char tampon[4096];
  for (bool garder = true; garder;) {
    std::size_t fin_tete;
    while ((fin_tete = recu.find("\r\n\r\n")) == std::string::npos && recu.size() < 65536) {
      ssize_t n = ::recv(s, tampon, sizeof tampon, 0);
      if (n <= 0) {
        if (recu.empty()) {
          ::close(s);
          return;
        }
        break;
      }
      recu.append(tampon, static_cast<std::size_t>(n));
    }
    std::string requete = fin_tete == std::string::npos ? recu : recu.substr(0, fin_tete + 4);
    recu.erase(0, fin_tete == std::string::npos ? recu.size() : fin_tete + 4);
    std::size_t fin_ligne = requete.find("\r\n");
    std::string ligne = requete.substr(0, fin_ligne);
    std::size_t e1 = ligne.find(' '), e2 = e1 == std::string::npos ? e1 : ligne.find(' ', e1 + 1);
    if (fin_tete == std::string::npos || fin_ligne == std::string::npos || e2 == std::string::npos) {
      repondre(s, 400, {{"Content-Type", "text/plain"}}, {}, true, false);
      break;
    }
    std::string methode = ligne.substr(0, e1), cible = ligne.substr(e1 + 1, e2 - e1 - 1);
    std::string bas = requete;
    for (char& c : bas) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const std::string longueur = entete(bas, "content-length");
    garder = ligne.substr(e2 + 1) == "HTTP/1.1" && entete(bas, "connection") != "close" &&
             (longueur.empty() || longueur == "0") && entete(bas, "transfer-encoding").empty();
    if (methode != "GET" && methode != "HEAD") {
      repondre(s, 405, {{"Content-Type", "text/plain"}, {"Allow", "GET, HEAD"}}, {}, true, false);
      break;
    }
    // Origin-form targets ("/page.html?x") hang under the origin; an
    // absolute one is taken as it stands.
    std::string adresse = cible.starts_with("/") ? origine + cible : cible;
    qb::ReponseRessource r = qb::servir_ressource(table, adresse, origine);
    repondre(s, r.statut, r.entetes, r.corps, methode == "GET", garder);
  }
  ::close(s);
}

int usage() {
  std::cerr << "usage : qb-ressources servir [--port N] [--dossier DOSSIER]\n"
               "        qb-ressources verifier --dossier DOSSIER [/CLE=FICHIER ...]\n";
  return 2;
}

std::vector<std::string> sources(const std::vector<qb::EmpreinteCsp>& e) {
  std::vector<std::string> r;
  for (const auto& x : e) r.push_back(x.source);
  return r;
}

int verifier(const std::string& dossier, const std::vector<std::string>& ajouts) {
  const qb::RessourcesEmbarquees& embarquee = qb::ressources_embarquees();
  std::optional<qb::TableRessources> attendue;
  try {
    std::vector<qb::TableRessources::Ajout> a;
    for (const auto& t : ajouts) a.push_back(qb::TableRessources::lire_ajout(t));
    attendue.emplace(qb::TableRessources::depuis_dossier(dossier, qb::QUALITE_BROTLI_RAPIDE, {}, a));
  } catch (const std::exception& e) {
    std::cerr << "qb-ressources : " << e.what() << "\n";
    return 1;
  }
  const qb::RessourcesEmbarquees& a = attendue->vue();
  std::vector<std::string> fautes;
  if (embarquee.fichiers.size() != a.fichiers.size())
    fautes.push_back("la table embarquée a " + std::to_string(embarquee.fichiers.size()) +
                     " fichiers, le dossier " + std::to_string(a.fichiers.size()));
  for (const auto& f : a.fichiers) {
    const std::string cle(f.cle);
    if (qb::lire_ressource(embarquee, cle) != qb::lire_ressource(a, cle))
      fautes.push_back(cle + " : contenu différent ou absent");
    if (sources(qb::empreintes_scripts(embarquee, cle)) != sources(qb::empreintes_scripts(a, cle)))
      fautes.push_back(cle + " : empreintes de scripts différentes");
    const bool page_application = cle.ends_with(".html") && cle.find('/', 1) == std::string::npos;
    // an application page's policy lists the files' scripts and its one
    // inline script, when it has one
    if (page_application &&
        qb::empreintes_scripts(a, cle).size() > a.empreintes_fichiers.size() + 1)
      fautes.push_back(cle + " : une page d'application a un script en ligne au plus");
  }
  for (const auto& f : fautes) std::cerr << "qb-ressources : " << f << "\n";
  if (!fautes.empty()) return 1;
  std::cout << "table embarquée conforme : " << a.fichiers.size() << " fichiers\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 4 && std::string(argv[1]) == "verifier" && std::string(argv[2]) == "--dossier")
    return verifier(argv[3], std::vector<std::string>(argv + 4, argv + argc));
  if (argc < 2 || std::string(argv[1]) != "servir") return usage();
  int port = 0;
  std::optional<std::string> dossier;
  for (int i = 2; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--port" && i + 1 < argc) {
      try {
        port = std::stoi(argv[++i]);
      } catch (...) {
        return usage();
      }
      if (port < 0 || port > 65535) return usage();
    } else if (a == "--dossier" && i + 1 < argc) {
      dossier = argv[++i];
    } else {
      return usage();
    }
  }
  std::optional<qb::TableRessources> construite;
  const qb::RessourcesEmbarquees* table = &qb::ressources_embarquees();
  if (dossier) {
    try {
      construite.emplace(qb::TableRessources::depuis_dossier(*dossier, qb::QUALITE_BROTLI_RAPIDE));
    } catch (const std::exception& e) {
      std::cerr << "qb-ressources : " << e.what() << "\n";
      return 1;
    }
    table = &construite->vue();
  }

  int ecoute = ::socket(AF_INET, SOCK_STREAM, 0);
  int oui = 1;
  ::setsockopt(ecoute, SOL_SOCKET, SO_REUSEADDR, &oui, sizeof oui);
  sockaddr_in adr{};
  adr.sin_family = AF_INET;
  adr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  adr.sin_port = htons(static_cast<std::uint16_t>(port));
  if (ecoute < 0 || ::bind(ecoute, reinterpret_cast<sockaddr*>(&adr), sizeof adr) != 0 ||
      ::listen(ecoute, 64) != 0) {
    std::cerr << "qb-ressources : écoute impossible sur 127.0.0.1:" << port << " : "
              << std::strerror(errno) << "\n";
    return 1;
  }
  socklen_t l = sizeof adr;
  ::getsockname(ecoute, reinterpret_cast<sockaddr*>(&adr), &l);
  const std::string origine = "http://127.0.0.1:" + std::to_string(ntohs(adr.sin_port));
  std::cout << origine << std::endl;

  for (;;) {
    int s = ::accept(ecoute, nullptr, nullptr);
    if (s < 0) {
      if (errno == EINTR) continue;
      std::cerr << "qb-ressources : " << std::strerror(errno) << "\n";
      return 1;
    }
    std::thread(servir_connexion, s, std::cref(*table), std::cref(origine)).detach();
  }
}
