// copier_moteur_oral: the speech engine's files beside a QSpeak page.
#include "oral/moteur_oral.hpp"

#include <sys/stat.h>

#include <cstring>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "exercices/medias.hpp"
#include "pont/commande.hpp"
#include "ressources/ressources.hpp"
#include "socle/chemins.hpp"
#include "socle/fichiers.hpp"
#include "socle/texte_utf8.hpp"

namespace fs = std::filesystem;

namespace qb {

namespace {

constexpr std::string_view PAGE_INTROUVABLE = "page QSpeak introuvable";
constexpr std::string_view MARQUEUR_PAGE = "EXERCICE_ORAL";

// Whether the page is one the program wrote in this session, or an allowed path.
bool page_permise(Etat& etat, const fs::path& reel, std::string_view chemin) {
  const auto ecrite = etat.pages_ecrites.acceder(
      [&](const EnsembleChemins& pages) { return pages.contains(reel); });
  return (ecrite && *ecrite) || chemin_autorise(etat, chemin);
}

std::optional<std::vector<std::uint8_t>> ressource(const RessourcesEmbarquees* table,
                                                   std::string_view chemin) {
  if (!table) return std::nullopt;
  return lire_ressource(*table, cle_ressource(chemin));
}

// The entries of the engine's file list, or the failure text.
Resultat<std::vector<std::string>> entrees_moteur(const RessourcesEmbarquees* table) {
  const auto manifeste = ressource(table, MANIFESTE_MOTEUR);
  if (!manifeste) return Echec{std::string("moteur de reconnaissance absent du programme")};
  try {
    return nlohmann::json::parse(manifeste->begin(), manifeste->end())
        .get<std::vector<std::string>>();
  } catch (const std::exception& e) {
    return Echec{std::string(e.what())};
  }
}

// The first safe entry of the list whose file the table lacks, or none.
std::optional<std::string> entree_absente(const RessourcesEmbarquees& table,
                                          const std::vector<std::string>& entrees) {
  for (const std::string& entree : entrees)
    if (entree_moteur_sure(entree) && !contient_ressource(table, cle_ressource("oral/" + entree)))
      return entree;
  return std::nullopt;
}

}  // namespace

bool moteur_oral_complet(const RessourcesEmbarquees* table) {
  const auto entrees = entrees_moteur(table);
  return entrees && !entrees->empty() && !entree_absente(*table, *entrees);
}

bool entree_moteur_sure(std::string_view entree) {
  if (entree.find_first_of(std::string_view("\\:\0", 3)) != std::string_view::npos) return false;
  std::size_t debut = 0;
  for (;;) {
    const std::size_t fin = entree.find('/', debut);
    const std::string_view composant = entree.substr(debut, fin - debut);
    if (composant.empty() || composant == "..") return false;
    if (fin == std::string_view::npos) return true;
    debut = fin + 1;
  }
}

void noter_page_ecrite(Etat& etat, const fs::path& page) {
  etat.pages_ecrites.acceder([&](EnsembleChemins& pages) { pages.insert(page); });
}

Resultat<std::uint32_t> copier_moteur(Etat& etat, const RessourcesEmbarquees* table,
                                      std::string_view chemin_page) {
  const std::string page_introuvable(PAGE_INTROUVABLE);
  const auto ext = extension_fichier(chemin_page);
  if (!ext || !sans_nul(chemin_page)) return Echec{page_introuvable};
  if (const std::string e = minuscules(utf8::assainir(*ext)); e != "htm" && e != "html")
    return Echec{page_introuvable};
  // The page's real file: links resolved once, then read and written beside
  // through that very place.
  const auto reel = chemin_canonique(fs::path(std::string(chemin_page)));
  struct stat st;
  if (!reel || ::stat(reel->c_str(), &st) != 0 || !S_ISREG(st.st_mode))
    return Echec{page_introuvable};
  if (!page_permise(etat, *reel, chemin_page)) return Echec{std::string(TEXTE_FICHIER_NON_CHOISI)};
  auto octets = lire_fichier_reel(*reel, chemin_page);
  if (!octets) return Echec{octets.erreur()};
  const std::string_view texte(reinterpret_cast<const char*>(octets->data()), octets->size());
  if (!utf8::valide(texte))
    return Echec{nom_affiche(chemin_page) + " : le fichier n'est pas un texte UTF-8 valide"};
  if (texte.find(MARQUEUR_PAGE) == std::string_view::npos) return Echec{page_introuvable};
  const fs::path dossier_page = reel->parent_path();
  if (dossier_page.empty()) return Echec{std::string("dossier introuvable")};

  const auto liste = entrees_moteur(table);
  if (!liste) return Echec{liste.erreur()};
  const std::vector<std::string>& entrees = *liste;
  // every file there before the first is written
  if (const auto absente = entree_absente(*table, entrees))
    return Echec{"fichier du moteur absent : " + *absente};

  std::uint32_t ecrits = 0;
  for (const std::string& entree : entrees) {
    if (!entree_moteur_sure(entree)) continue;
    const auto contenu = ressource(table, "oral/" + entree);
    if (!contenu) return Echec{"fichier du moteur absent : " + entree};
    const fs::path relatif = fs::path("oral") / entree;
    // Every folder on the way is made inside the page's real folder, through
    // no link ("oral" or "oral/lib" linked elsewhere is refused).
    auto dossier = sous_dossier_reel(dossier_page, relatif.parent_path().native());
    if (!dossier) return Echec{dossier.erreur()};
    const fs::path cible = *dossier / relatif.filename();
    VerrouEcriture verrou(cible.native());
    struct stat sc;
    if (::lstat(cible.c_str(), &sc) == 0 && S_ISREG(sc.st_mode) &&
        static_cast<std::uint64_t>(sc.st_size) == contenu->size())
      continue;
    // Through a temporary file and a rename, replacing only a regular file:
    // a link put in the file's place is never written through.
    auto r = ecrire_atomique_reel(verrou, cible, *contenu);
    if (!r) return Echec{r.erreur()};
    ++ecrits;
  }
  return ecrits;
}

namespace commandes {

// copier_moteur_oral {cheminPage}: the speech engine copied beside a QSpeak
// page just written; answers the number of files written.
struct ArgumentsCopierMoteurOral {
  std::string cheminPage;
  static constexpr auto champs() {
    return std::tuple{champ("cheminPage", &ArgumentsCopierMoteurOral::cheminPage)};
  }
};

Reponse copier_moteur_oral(Application& app, const ArgumentsCopierMoteurOral& a) {
  auto r = copier_moteur(app.etat, app.ressources, a.cheminPage);
  if (!r) return Echec{r.erreur()};
  return reponse_nombre(*r);
}
QB_COMMANDE(copier_moteur_oral, asynchrone);

}  // namespace commandes
}  // namespace qb
