// The unit's SCORM package written as a stream: the page sends the manifest
// and the pages as texts and names each medium by its file, which is opened
// here and copied into the archive without passing through the page or
// being held in memory; the media are copied side by side, each into its
// place in the archive.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "export/zip.hpp"
#include "kozt/acces_kozt.hpp"
#include "pont/commande.hpp"
#include "socle/chemins.hpp"
#include "socle/fichiers.hpp"

namespace fs = std::filesystem;

namespace qb::commandes {

// One entry of the archive, in order: a text (`texte`, written as UTF-8) or
// a medium (`source`, an absolute path that `kozt_lire` would read).
struct EntreePaquetKozt {
  std::string nom;
  std::optional<std::string> texte;
  std::optional<std::string> source;
  static constexpr auto champs() {
    return std::tuple{champ("nom", &EntreePaquetKozt::nom),
                      champ("texte", &EntreePaquetKozt::texte),
                      champ("source", &EntreePaquetKozt::source)};
  }
};

// kozt_ecrire_paquet {chemin, entrees}: the stored archive written at a path
// the user chose in the save dialog (the general allow-list holds it), at
// that very entry;
// answers {chemin, echecs}: the sources of the media left out, which could
// not be opened or lie in a hidden folder. Names are the page's, already
// checked to stay inside the archive's folder; they are checked again here,
// and, as the unit's pages are written into no hidden folder, a page named
// into one is refused.
struct ArgumentsKoztPaquet {
  std::string chemin;
  std::vector<EntreePaquetKozt> entrees;
  static constexpr auto champs() {
    return std::tuple{champ("chemin", &ArgumentsKoztPaquet::chemin),
                      champ("entrees", &ArgumentsKoztPaquet::entrees)};
  }
};

namespace {

// A name inside the archive: relative, "/" between folders, no "." or ".."
// step, no backslash, colon or control character.
bool nom_archive_sur(std::string_view nom) {
  if (nom.empty() || nom.front() == '/') return false;
  for (unsigned char c : nom)
    if (c < 0x20 || c == '\\' || c == ':') return false;
  std::size_t i = 0;
  while (i <= nom.size()) {
    std::size_t j = nom.find('/', i);
    if (j == std::string_view::npos) j = nom.size();
    const std::string_view pas = nom.substr(i, j - i);
    if (pas.empty() || pas == "." || pas == "..") return false;
    i = j + 1;
  }
  return true;
}

std::span<const unsigned char> octets_de(std::string_view texte) {
  return {reinterpret_cast<const unsigned char*>(texte.data()), texte.size()};
}

}  // namespace

Reponse kozt_ecrire_paquet(Application& app, const ArgumentsKoztPaquet& a) {
  const auto cible = entree_autorisee(app.etat, a.chemin);
  // (an archive's name both as given and at its real place: a link named
  // .zip to another allowed file does not turn that file into an archive)
  if (!cible || est_adresse_contenu(a.chemin) || kozt::extension_minuscule(a.chemin) != "zip" ||
      kozt::extension_minuscule(cible->native()) != "zip")
    return Echec{"écriture non autorisée : " + nom_affiche(a.chemin)};

  struct Entree {
    const EntreePaquetKozt* e;
    std::optional<FichierOuvert> ouvert;
  };
  std::vector<Entree> liste;
  std::vector<std::string> echecs;
  for (const EntreePaquetKozt& e : a.entrees) {
    if (!nom_archive_sur(e.nom) || e.texte.has_value() == e.source.has_value())
      return Echec{"nom refusé dans le package SCORM : " + e.nom};
    const bool cache = composant_cache(fs::path(e.nom));
    if (e.texte) {
      if (cache) return Echec{"nom refusé dans le package SCORM : " + e.nom};
      liste.push_back({&e, std::nullopt});
      continue;
    }
    auto reel = kozt::source_media(app.etat, *e.source);
    if (!reel || cache) {
      echecs.push_back(*e.source);
      continue;
    }
    auto ouvert = ouvrir_fichier_reel(*reel, *e.source);
    if (!ouvert) {
      echecs.push_back(*e.source);
      continue;
    }
    liste.push_back({&e, std::move(ouvert).valeur()});
  }

  std::vector<EntreeZipFichier> entrees;
  entrees.reserve(liste.size());
  for (const Entree& x : liste) {
    if (x.ouvert)
      entrees.push_back({.nom = x.e->nom, .source = x.ouvert->fd.fd(), .taille = x.ouvert->taille});
    else
      entrees.push_back({.nom = x.e->nom, .donnees = octets_de(*x.e->texte)});
  }
  // (sizes that the format cannot hold are refused before the file is made)
  std::vector<TailleZip> tailles;
  for (const EntreeZipFichier& e : entrees)
    tailles.push_back({e.nom, e.source >= 0 ? e.taille : e.donnees.size()});
  if (auto v = verifier_zip(tailles); !v) return Echec{v.erreur()};

  // Written at the entry the allow-list answered for, from its folder opened
  // without following any link and never resolved again: a link swapped in
  // at its name meanwhile is no file to replace, and cannot turn the
  // archive to a file elsewhere.
  VerrouEcriture verrou(cible->native());
  auto ecrit = ecrire_flux_reel(verrou, *cible,
                                [&](int fd) -> Resultat<void> { return ecrire_zip(fd, entrees); });
  if (!ecrit) return Echec{ecrit.erreur()};
  nlohmann::json r = {{"chemin", a.chemin}, {"echecs", echecs}};
  return reponse_json(r.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}
QB_COMMANDE(kozt_ecrire_paquet, asynchrone);

}  // namespace qb::commandes
