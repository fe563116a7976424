#include "coquille/fenetres.hpp"

#include <cstdio>
#include <string>

#include "coquille/configuration.hpp"
#include "socle/base64.hpp"
#include "pont/commandes.hpp"
#include "coquille/dialogues.hpp"
#include "socle/donnees.hpp"
#include "pont/enregistrements.hpp"
#include "socle/fichiers.hpp"
#include "coquille/traduction.hpp"
#include "exercices/types_exercice.hpp"

namespace qb {

Resultat<std::string> ouvrir_fenetre_editeur(Application& app, Etat& etat, const std::string& page,
                                             const std::string& titre, double largeur,
                                             double hauteur, bool redimensionnable,
                                             const std::optional<std::string>& fichier) {
  const std::uint64_t numero = etat.compteur_fenetres.fetch_add(1, std::memory_order_seq_cst);
  ReglagesFenetre r;
  r.label = "qb-" + std::to_string(numero);
  r.page = page;
  r.titre = titre;
  r.largeur = largeur;
  r.hauteur = hauteur;
  r.redimensionnable = redimensionnable;
  if (auto dossier = dossier_donnees()) {
    auto octets = lire_fichier((*dossier / "virudiv8.cfg").string());
    if (octets) {
      r.scripts_init.push_back("window.__QB_CFG_B64 = \"" + base64_encoder(*octets) + "\";");
    }
  }
  if (fichier) r.scripts_init.push_back("window.__QB_FICHIER = " + chaine_json(*fichier) + ";");
  const std::string label = r.label;
  if (auto erreur = app.plateforme.creer_fenetre(r)) {
    std::fprintf(stderr, "[qb] ERREUR construction fenêtre %s : %s\n", label.c_str(), erreur->c_str());
    std::fflush(stderr);
    return Resultat<std::string>::echec(*erreur);
  }
  return label;
}

bool surveiller_fermeture(Application& app, const std::string& label) {
  const bool modifiee =
      app.etat.modifiees.acceder([&](auto& m) { auto it = m.find(label); return it != m.end() && it->second; })
          .value_or(false);
  const bool permise =
      app.etat.fermetures_permises
          .acceder([&](auto& m) { auto it = m.find(label); return it != m.end() && it->second; })
          .value_or(false);
  if (!modifiee || permise) return false;
  app.plateforme.lancer_tache([&app, label] { boite_fermeture(app, label); });
  return true;
}

void boite_fermeture(Application& app, const std::string& label) {
  const std::string enregistrer = traduire_natif("Enregistrer");
  const std::string ne_pas = traduire_natif("Ne pas enregistrer");
  const std::string annuler = traduire_natif("Annuler");
  BoiteMessage boite;
  boite.texte = traduire_natif(
      "L'exercice a été modifié.\nVoulez-vous enregistrer les modifications avant de fermer ?");
  boite.titre = "Quillamberton";
  boite.genre = GenreBoite::information;
  boite.libelles = {enregistrer, ne_pas, annuler};
  const ReponseBouton r = demander_bouton(app.plateforme, std::move(boite));
  using G = ReponseBouton::Genre;
  const bool sauver = r.genre == G::oui || (r.genre == G::libelle && r.libelle == enregistrer);
  const bool abandonner =
      !sauver && (r.genre == G::non || (r.genre == G::libelle && r.libelle == ne_pas));
  if (sauver) {
    app.plateforme.evaluer_script(label, std::string(SCRIPT_ENREGISTRER_PUIS_FERMER));
  } else if (abandonner) {
    try {
      app.etat.fermetures_permises.acceder([&](auto& m) { m[label] = true; });
    } catch (...) {
    }
    app.plateforme.demander_fermeture(label);
  }
}

namespace commandes {

Reponse ouvrir_editeur(Application& app, Etat& etat, const std::string& typeExo) {
  auto page = page_editeur(typeExo);
  if (!page) return reponse_erreur("type inconnu : " + typeExo);
  auto r = ouvrir_fenetre_editeur(app, etat, std::string(page->nom), "Quillamberton", page->largeur,
                                  page->hauteur, true, std::nullopt);
  if (!r) return reponse_erreur(r.erreur());
  return reponse_nulle();
}

Reponse ouvrir_editeur_fichier(Application& app, Etat& etat, const std::string& typeExo,
                               const std::string& chemin) {
  auto page = page_editeur(typeExo);
  if (!page) return reponse_erreur("type inconnu : " + typeExo);
  if (!chemin_autorise(etat, chemin)) return reponse_erreur(std::string(TEXTE_FICHIER_NON_CHOISI));
  auto r = ouvrir_fenetre_editeur(app, etat, std::string(page->nom), "Quillamberton", page->largeur,
                                  page->hauteur, true, chemin);
  if (!r) return reponse_erreur(r.erreur());
  return reponse_nulle();
}

Reponse titre(Application& app, const std::string& fenetre, const std::string& titre) {
  if (auto erreur = app.plateforme.definir_titre(fenetre, titre)) return reponse_erreur(*erreur);
  return reponse_nulle();
}

Reponse etat_modifie(const std::string& fenetre, Etat& etat, bool modifie) {
  try {
    etat.modifiees.acceder([&](auto& m) { m[fenetre] = modifie; });
  } catch (...) {
  }
  return reponse_nulle();
}

Reponse fermer_fenetre(Application& app, const std::string& fenetre, Etat& etat) {
  try {
    etat.fermetures_permises.acceder([&](auto& m) { m[fenetre] = true; });
  } catch (...) {
  }
  app.plateforme.demander_fermeture(fenetre);
  return reponse_nulle();
}

// The configured home window when it is open, else the one opened here
// earlier while it is open: brought back from the minimised state and given
// the focus. Otherwise a new home window, remembered for the next time.
Reponse montrer_accueil(Application& app, Etat& etat) {
  const auto& accueil = configuration::FENETRE_ACCUEIL;
  auto montrer = [&](const std::string& label) {
    if (label.empty() || !app.plateforme.fenetre_existe(label)) return false;
    (void)app.plateforme.montrer_fenetre(label);
    return true;
  };
  if (montrer(std::string(accueil.label))) return reponse_nulle();
  auto ouvrir = [&]() -> Resultat<std::string> {
    return ouvrir_fenetre_editeur(app, etat, std::string(accueil.url), std::string(accueil.titre),
                                  accueil.largeur, accueil.hauteur, true, std::nullopt);
  };
  // Under the lock, so that two quick presses open one window.
  auto r = etat.accueil_rouvert.acceder([&](std::string& rouvert) -> Resultat<std::string> {
    if (montrer(rouvert)) return rouvert;
    auto label = ouvrir();
    if (label) rouvert = *label;
    return label;
  });
  // A poisoned lock remembers nothing: a new window each time.
  const auto resultat = r ? *r : ouvrir();
  if (!resultat) return reponse_erreur(resultat.erreur());
  return reponse_nulle();
}

}  // namespace commandes
}  // namespace qb
