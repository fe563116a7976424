#include "coquille/demarrage.hpp"

#include <pthread.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <thread>

#include "coquille/configuration.hpp"
#include "coquille/fenetres.hpp"
#include "coquille/recents.hpp"
#include "coquille/traduction.hpp"
#include "exercices/medias.hpp"
#include "exercices/types_exercice.hpp"
#include "oral/moteur_oral.hpp"
#include "plateforme/trousseau.hpp"
#include "pont/routeur.hpp"
#include "socle/chemins.hpp"
#include "socle/donnees.hpp"

namespace qb {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kPileContexte = 8 * 1024 * 1024;
constexpr auto kDelaiDepart = std::chrono::milliseconds(500);

struct TravailContexte {
  ReglagesFenetre accueil;
  bool ok = false;
  std::string erreur;
};

void* construire_sur_fil(void* p) {
  auto* travail = static_cast<TravailContexte*>(p);
  try {
    travail->accueil = fenetre_accueil();
    travail->ok = true;
  } catch (const std::exception& e) {
    travail->erreur = e.what();
  } catch (...) {
    travail->erreur = "erreur inconnue";
  }
  return nullptr;
}

// Builds the configuration on a thread of its own with an 8 MiB stack and
// joins it at once.
ReglagesFenetre construire_contexte_sur_fil() {
  TravailContexte travail;
  pthread_attr_t attributs;
  pthread_attr_init(&attributs);
  pthread_attr_setstacksize(&attributs, kPileContexte);
  pthread_t fil;
  const int code = pthread_create(&fil, &attributs, construire_sur_fil, &travail);
  pthread_attr_destroy(&attributs);
  if (code != 0) {
    std::fprintf(stderr, "unable to create thread with 8MiB stack: %s\n", std::strerror(code));
    std::exit(101);
  }
#ifdef __GLIBC__
  pthread_setname_np(fil, "qb-contexte");
#endif
  pthread_join(fil, nullptr);
  if (!travail.ok) {
    std::fprintf(stderr, "le contexte de l'application a échoué pendant sa création : %s\n",
                 travail.erreur.c_str());
    std::exit(101);
  }
  return std::move(travail.accueil);
}

}  // namespace

ReglagesFenetre fenetre_accueil() {
  // The version must read as a semantic version: a bad one fails here, on
  // the context thread.
  configuration::lire_version(configuration::VERSION);
  const auto& accueil = configuration::FENETRE_ACCUEIL;
  ReglagesFenetre f;
  f.label = std::string(accueil.label);
  f.page = std::string(accueil.url);
  f.titre = std::string(accueil.titre);
  f.largeur = accueil.largeur;
  f.hauteur = accueil.hauteur;
  f.redimensionnable = accueil.redimensionnable;
  f.centree = accueil.centree;
  f.agrandissable = accueil.maximisable;
  f.couleur_fond = (std::uint32_t{accueil.fond.r} << 24) | (std::uint32_t{accueil.fond.g} << 16) |
                   (std::uint32_t{accueil.fond.b} << 8) | std::uint32_t{accueil.fond.a};
  f.processus_partage = true;
  return f;
}

std::optional<std::string> fichier_de_depart(const std::vector<std::string>& arguments) {
  for (std::size_t i = 1; i < arguments.size(); ++i) {
    if (type_exercice(fs::path(arguments[i]))) return arguments[i];
  }
  return std::nullopt;
}

void migrer_configuration(Application& app) {
  try {
    auto donnees = dossier_donnees(app.plateforme);
    if (!donnees) return;
    const fs::path cible = *donnees / "virudiv8.cfg";
    std::error_code ec;
    if (fs::exists(fs::symlink_status(cible, ec))) return;
    std::vector<fs::path> candidats;
    if (auto itinerant = app.plateforme.dossier_configuration()) {
      candidats.push_back(*itinerant / configuration::IDENTIFIANT / "virudiv8.cfg");
      candidats.push_back(*itinerant / "sFernbrackle-8" / "virudiv8.cfg");
      candidats.push_back(*itinerant / "sfernbrackle-8" / "virudiv8.cfg");
    }
    for (const auto& source : candidats) {
      if (!fs::exists(source, ec)) continue;
      // Through a temporary file and a rename: a copy cut short leaves no
      // partial settings file, which would stop the next start's migration.
      fs::create_directories(*donnees, ec);
      (void)copier_fichier_media(normaliser_chemin(source.native()),
                                 normaliser_chemin(cible.native()));
      return;
    }
  } catch (...) {}
}

void ouvrir_fichier_depart(Application& app, const std::string& fichier) {
  std::this_thread::sleep_for(kDelaiDepart);
  auto type = type_exercice(fs::path(fichier));
  if (!type) return;
  auto page = page_editeur(*type);
  if (!page) return;
  autoriser_chemin(app.etat, fichier);
  recents_ajouter(app.plateforme, fichier);
  auto r = ouvrir_editeur_sur(app, *page, fichier);
  if (!r) {
    std::fprintf(stderr, "[qb] ouverture de %s impossible : %s\n", fichier.c_str(),
                 r.erreur().c_str());
    std::fflush(stderr);
  }
}

void preparer_application(Application& app, const std::optional<std::string>& fichier) {
  migrer_configuration(app);
  if (fichier) {
    const std::string f = *fichier;
    lancer_tache(app, "ouvrir_fichier_depart", [&app, f] { ouvrir_fichier_depart(app, f); });
  }
}

int demarrer(Plateforme& plateforme, const std::vector<std::string>& arguments,
             const RessourcesEmbarquees* ressources, const PiecesEssai& essai) {
  // A write past the file-size limit fails with its text ("File too large")
  // and leaves nothing behind, instead of the signal ending the program.
  std::signal(SIGXFSZ, SIG_IGN);
  const std::optional<std::string> fichier = fichier_de_depart(arguments);
  // The state and the application live as long as the process: detached
  // tasks may still hold them when the event loop ends.
  auto* etat = new Etat();
  auto* http = new ClientHttpCurl();
  ReglagesFenetre accueil = construire_contexte_sur_fil();
  // The home window's pages, on a profile whose browser storage holds no
  // language yet, take the one of langue.txt (and copy it back as they start).
  if (auto langue = script_langue_enregistree(plateforme)) accueil.scripts_init.push_back(*langue);
  // The recent files, which the home window draws before its first paint,
  // come with its first page rather than in answer to its first call.
  accueil.reponses_avance["recents_lire"] = recents_json(plateforme);
  auto* app = new Application{plateforme, *etat, *http};
  app->ressources = ressources;
  app->reconnaissance_vocale = moteur_oral_complet(ressources);
  if (essai.trousseau) app->trousseau = new TrousseauSecret();
  if (essai.services_ia) app->services_ia = new ServicesIa(*essai.services_ia);
  Crochets crochets;
  crochets.preparation = [app, fichier] { preparer_application(*app, fichier); };
  crochets.commande = [app](Appel appel) { return routeur_commandes(*app, std::move(appel)); };
  crochets.demande_fermeture = [app](const std::string& label) {
    return surveiller_fermeture(*app, label);
  };
  crochets.fenetre_fermee = [app](const std::string& label) { oublier_fenetre(*app, label); };
  try {
    return plateforme.executer(accueil, std::move(crochets));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "erreur au lancement de Quillamberton : %s\n", e.what());
    return 1;
  }
}

}  // namespace qb
