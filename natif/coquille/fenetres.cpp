#include "coquille/fenetres.hpp"

#include <cstdio>
#include <string>

#include "coquille/configuration.hpp"
#include "coquille/dialogues.hpp"
#include "coquille/traduction.hpp"
#include "exercices/secours.hpp"
#include "exercices/types_exercice.hpp"
#include "pont/commande.hpp"
#include "socle/base64.hpp"
#include "socle/donnees.hpp"
#include "socle/fichiers.hpp"

namespace qb {

Resultat<std::string> ouvrir_fenetre_editeur(Application& app, const std::string& page,
                                             const std::string& titre, double largeur,
                                             double hauteur, bool redimensionnable,
                                             const std::optional<std::string>& fichier, bool pont) {
  const std::uint64_t numero = app.etat.compteur_fenetres.fetch_add(1, std::memory_order_seq_cst);
  ReglagesFenetre r;
  r.label = "qb-" + std::to_string(numero);
  r.page = page;
  r.titre = titre;
  r.largeur = largeur;
  r.hauteur = hauteur;
  r.redimensionnable = redimensionnable;
  r.pont = pont;
  // (known before the window exists: its page may call as soon as it loads)
  if (!pont) app.etat.fenetres_sans_pont.acceder([&](auto& s) { s.insert(r.label); });
  // The settings, the recorded language and the file, for a page that calls
  // the program.
  if (auto dossier = pont ? dossier_donnees(app.plateforme) : std::nullopt) {
    auto octets = lire_fichier((*dossier / "virudiv8.cfg").string());
    if (octets) {
      r.scripts_init.push_back("window.__QB_CFG_B64 = \"" + base64_encoder(*octets) + "\";");
    }
  }
  if (auto langue = pont ? script_langue_enregistree(app.plateforme) : std::nullopt)
    r.scripts_init.push_back(*langue);
  // whether the program carries the speech recogniser (the pages offer speaking practice only then)
  if (pont)
    r.scripts_init.push_back(std::string("window.__QB_RECONNAISSANCE = ") +
                             (app.reconnaissance_vocale ? "true" : "false") + ";");
  if (fichier && pont)
    r.scripts_init.push_back("window.__QB_FICHIER = " + chaine_json(*fichier) + ";");
  const std::string label = r.label;
  try {
    app.etat.pages.acceder([&](auto& m) { m[label] = page; });
  } catch (...) {}
  if (auto cree = app.plateforme.creer_fenetre(r); !cree) {
    try {
      app.etat.pages.acceder([&](auto& m) { m.erase(label); });
    } catch (...) {}
    std::fprintf(stderr, "[qb] ERREUR construction fenêtre %s : %s\n", label.c_str(),
                 cree.erreur().c_str());
    std::fflush(stderr);
    return Echec{cree.erreur()};
  }
  return label;
}

Resultat<std::string> ouvrir_editeur_sur(Application& app, const PageEditeur& page,
                                         const std::optional<std::string>& fichier) {
  return ouvrir_fenetre_editeur(app, std::string(page.nom), std::string(configuration::PRODUIT),
                                page.largeur, page.hauteur, true, fichier);
}

namespace {

bool drapeau(Verrou<std::unordered_map<std::string, bool>>& drapeaux, const std::string& label) {
  return drapeaux
      .acceder([&](auto& m) {
        auto it = m.find(label);
        return it != m.end() && it->second;
      })
      .value_or(false);
}

// Sets a window's flag; a poisoned lock records nothing.
void poser(Verrou<std::unordered_map<std::string, bool>>& drapeaux, const std::string& label,
           bool valeur) {
  try {
    drapeaux.acceder([&](auto& m) { m[label] = valeur; });
  } catch (...) {}
}

}  // namespace

bool surveiller_fermeture(Application& app, const std::string& label) {
  const bool modifiee = drapeau(app.etat.modifiees, label);
  const bool permise = drapeau(app.etat.fermetures_permises, label);
  if (!modifiee || permise) return false;
  lancer_tache(app, "boite_fermeture", [&app, label] { boite_fermeture(app, label); });
  return true;
}

// Whether the window shows the unit window's page.
static bool fenetre_unite(Application& app, const std::string& label) {
  const auto unite = page_editeur("kozt");
  if (!unite) return false;
  try {
    return app.etat.pages
        .acceder([&](auto& m) {
          auto it = m.find(label);
          return it != m.end() && it->second == unite->nom;
        })
        .value_or(false);
  } catch (...) {
    return false;
  }
}

void boite_fermeture(Application& app, const std::string& label) {
  Systeme& s = app.plateforme;
  const std::string enregistrer = traduire_natif(s, "Enregistrer");
  const std::string ne_pas = traduire_natif(s, "Ne pas enregistrer");
  const std::string annuler = traduire_natif(s, "Annuler");
  BoiteMessage boite;
  if (fenetre_unite(app, label))
    boite.texte = traduire_natif(
        s, "L'unité a été modifiée.\nVoulez-vous enregistrer les modifications avant de fermer ?");
  else
    boite.texte = traduire_natif(
        s,
        "L'exercice a été modifié.\nVoulez-vous enregistrer les modifications avant de fermer ?");
  boite.titre = std::string(configuration::PRODUIT);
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
    // the changes are given up: their automatic backup goes with them, so
    // that the next opening does not offer them back
    std::optional<std::string> document;
    try {
      document = app.etat.documents
                     .acceder([&](auto& m) -> std::optional<std::string> {
                       auto it = m.find(label);
                       if (it == m.end()) return std::nullopt;
                       return it->second;
                     })
                     .value_or(std::nullopt);
    } catch (...) {}
    if (document) (void)secours_effacer(app.etat, *document);
    poser(app.etat.fermetures_permises, label, true);
    (void)app.plateforme.demander_fermeture(label);
  }
}

void oublier_fenetre(Application& app, const std::string& label) {
  for (auto* drapeaux : {&app.etat.modifiees, &app.etat.fermetures_permises}) {
    try {
      drapeaux->acceder([&](auto& m) { m.erase(label); });
    } catch (...) {}
  }
  for (auto* textes : {&app.etat.documents, &app.etat.pages}) {
    try {
      textes->acceder([&](auto& m) { m.erase(label); });
    } catch (...) {}
  }
  try {
    app.etat.fenetres_sans_pont.acceder([&](auto& s) { s.erase(label); });
  } catch (...) {}
}

namespace commandes {

// ouvrir_editeur {typeExo}: a new editor window on an empty exercise.
Reponse ouvrir_editeur(Application& app, const ArgumentsTypeExo& a) {
  auto page = page_editeur(a.typeExo);
  if (!page) return Echec{"type inconnu : " + a.typeExo};
  if (auto r = ouvrir_editeur_sur(app, *page, std::nullopt); !r) return Echec{r.erreur()};
  return reponse_nulle();
}
QB_COMMANDE(ouvrir_editeur, asynchrone);

// ouvrir_editeur_fichier {typeExo, chemin}: a new editor window on a chosen
// file.
struct ArgumentsOuvrirEditeurFichier {
  std::string typeExo;
  std::string chemin;
  static constexpr auto champs() {
    return std::tuple{champ("typeExo", &ArgumentsOuvrirEditeurFichier::typeExo),
                      champ("chemin", &ArgumentsOuvrirEditeurFichier::chemin)};
  }
};

Reponse ouvrir_editeur_fichier(Application& app, const ArgumentsOuvrirEditeurFichier& a) {
  auto page = page_editeur(a.typeExo);
  if (!page) return Echec{"type inconnu : " + a.typeExo};
  if (!chemin_autorise(app.etat, a.chemin)) return Echec{std::string(TEXTE_FICHIER_NON_CHOISI)};
  if (auto r = ouvrir_editeur_sur(app, *page, a.chemin); !r) return Echec{r.erreur()};
  return reponse_nulle();
}
QB_COMMANDE(ouvrir_editeur_fichier, asynchrone);

// titre {titre}: the calling window's title.
struct ArgumentsTitre {
  std::string titre;
  static constexpr auto champs() { return std::tuple{champ("titre", &ArgumentsTitre::titre)}; }
};

Reponse titre(Application& app, const FenetreAppelante& fenetre, const ArgumentsTitre& a) {
  if (auto r = app.plateforme.definir_titre(fenetre.label, a.titre); !r) return Echec{r.erreur()};
  return reponse_nulle();
}
QB_COMMANDE(titre, synchrone);

// etat_modifie {modifie, chemin?}: whether the calling window's document is
// modified, and its file when it has one.
struct ArgumentsEtatModifie {
  bool modifie = false;
  std::optional<std::string> chemin;
  static constexpr auto champs() {
    return std::tuple{champ("modifie", &ArgumentsEtatModifie::modifie),
                      champ("chemin", &ArgumentsEtatModifie::chemin)};
  }
};

Reponse etat_modifie(Application& app, const FenetreAppelante& fenetre,
                     const ArgumentsEtatModifie& a) {
  poser(app.etat.modifiees, fenetre.label, a.modifie);
  try {
    app.etat.documents.acceder([&](auto& m) {
      if (a.chemin && !a.chemin->empty())
        m[fenetre.label] = *a.chemin;
      else
        m.erase(fenetre.label);
    });
  } catch (...) {}
  return reponse_nulle();
}
QB_COMMANDE(etat_modifie, synchrone);

// fermer_fenetre: the calling window closes without the question.
Reponse fermer_fenetre(Application& app, const FenetreAppelante& fenetre) {
  poser(app.etat.fermetures_permises, fenetre.label, true);
  (void)app.plateforme.demander_fermeture(fenetre.label);
  return reponse_nulle();
}
QB_COMMANDE(fermer_fenetre, synchrone);

// demander_fermeture: the calling window asks for its close as its close
// button does (the editors' "Fermer"): a modified document is asked about
// first.
Reponse demander_fermeture(Application& app, const FenetreAppelante& fenetre) {
  (void)app.plateforme.demander_fermeture(fenetre.label);
  return reponse_nulle();
}
QB_COMMANDE(demander_fermeture, synchrone);

// montrer_accueil: the configured home window when it is open, else the one
// opened here earlier while it is open, brought back from the minimised state
// and given the focus; otherwise a new home window, remembered for the next
// time.
Reponse montrer_accueil(Application& app) {
  const auto& accueil = configuration::FENETRE_ACCUEIL;
  auto montrer = [&](const std::string& label) {
    if (label.empty() || !app.plateforme.fenetre_existe(label)) return false;
    (void)app.plateforme.montrer_fenetre(label);
    return true;
  };
  if (montrer(std::string(accueil.label))) return reponse_nulle();
  auto ouvrir = [&]() -> Resultat<std::string> {
    return ouvrir_fenetre_editeur(app, std::string(accueil.url), std::string(accueil.titre),
                                  accueil.largeur, accueil.hauteur, true, std::nullopt);
  };
  // Under the lock, so that two quick presses open one window.
  auto r = app.etat.accueil_rouvert.acceder([&](std::string& rouvert) -> Resultat<std::string> {
    if (montrer(rouvert)) return rouvert;
    auto label = ouvrir();
    if (label) rouvert = *label;
    return label;
  });
  // A poisoned lock remembers nothing: a new window each time.
  const auto resultat = r ? *r : ouvrir();
  if (!resultat) return Echec{resultat.erreur()};
  return reponse_nulle();
}
QB_COMMANDE(montrer_accueil, asynchrone);

}  // namespace commandes
}  // namespace qb
