// Dialog awaiters, the command table, the router's reply
// guarantees, the window factory under concurrency and the per-window flags
// of the close protocol, on the test platform.
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

#include <unistd.h>
#include <algorithm>

#include "aides_test.hpp"
#include "coquille/dialogues.hpp"
#include "coquille/etat.hpp"
#include "coquille/fenetres.hpp"
#include "plateforme_factice.hpp"
#include "pont/routeur.hpp"

namespace {

// Collects the replies of calls.
struct Replies {
  std::mutex m;
  std::vector<std::pair<bool, std::string>> liste;
  std::function<void(bool, std::string)> repondre() {
    return [this](bool ok, std::string v) {
      std::lock_guard<std::mutex> l(m);
      liste.emplace_back(ok, std::move(v));
    };
  }
};

}  // namespace

TEST(Attentes, CallbackAbandonneSansReponse) {
  PlateformeFactice p;
  // The platform drops the callback without calling it.
  p.sur_boite = [](qb::BoiteMessage, std::function<void(qb::ReponseBouton)>) {};
  p.sur_fichier = [](qb::DialogueFichier, std::function<void(qb::ReponseDialogueFichier)>) {};
  EXPECT_FALSE(qb::demander_oui_non(p, {}));
  EXPECT_EQ(qb::demander_bouton(p, {}).genre, qb::ReponseBouton::Genre::annuler);
  EXPECT_FALSE(qb::demander_fichier(p, {}));
  EXPECT_FALSE(qb::demander_chemin_enregistrement(p, {}));
  EXPECT_FALSE(qb::demander_fichiers(p, {}));
}

TEST(Attentes, ReponsesConverties) {
  PlateformeFactice p;
  qb::ReponseBouton prochaine;
  p.sur_boite = [&](qb::BoiteMessage, std::function<void(qb::ReponseBouton)> r) {
    // Answered later, from a thread of the dialog's own.
    std::thread([r, prochaine] { r(prochaine); }).detach();
  };
  using G = qb::ReponseBouton::Genre;
  qb::BoiteMessage deux;
  deux.libelles = {"Oui", "Non"};
  prochaine = {G::libelle, "Oui"};
  EXPECT_TRUE(qb::demander_oui_non(p, deux));
  prochaine = {G::libelle, "Non"};
  EXPECT_FALSE(qb::demander_oui_non(p, deux));
  prochaine = {G::ok, ""};
  EXPECT_TRUE(qb::demander_oui_non(p, deux));
  prochaine = {G::annuler, ""};
  EXPECT_FALSE(qb::demander_oui_non(p, deux));
  prochaine = {G::libelle, "Ne pas enregistrer"};
  auto b = qb::demander_bouton(p, deux);
  EXPECT_EQ(b.genre, G::libelle);
  EXPECT_EQ(b.libelle, "Ne pas enregistrer");

  p.sur_fichier = [](qb::DialogueFichier d, std::function<void(qb::ReponseDialogueFichier)> r) {
    if (d.genre == qb::GenreDialogueFichier::ouvrir_plusieurs) {
      r(std::vector<std::string>{"/a", "/b"});
    } else {
      r(std::vector<std::string>{"/choisi"});
      r(std::vector<std::string>{"/second appel ignoré"});
    }
  };
  EXPECT_EQ(qb::demander_fichier(p, {}).value_or(""), "/choisi");
  EXPECT_EQ(qb::demander_fichiers(p, {}).value_or(std::vector<std::string>{}),
            (std::vector<std::string>{"/a", "/b"}));
}

TEST(Routeur, ChaqueNomDeLaTableRepondUneFois) {
  // No name twice; every name of the table is routed and answers once,
  // whatever its arguments (an unknown name would answer "commande
  // introuvable").
  ApplicationFactice a;
  std::set<std::string_view> noms;
  for (const qb::Commande* c : qb::table_commandes()) {
    EXPECT_TRUE(noms.insert(c->nom).second) << "deux fois : " << c->nom;
    int reponses = 0;
    qb::Appel appel{std::string(c->nom), "main", "{}", false,
                    [&](bool, std::string) { ++reponses; }};
    EXPECT_TRUE(qb::routeur_commandes(a.app, appel)) << c->nom;
    EXPECT_EQ(reponses, 1) << c->nom;
  }
  // Names match byte for byte.
  for (const char* nom : {"Titre", "titre ", " titre", "titre\n", ""}) {
    EXPECT_EQ(qb::test::appeler(a.app, nom),
              qb::test::echec("commande introuvable : " + std::string(nom)));
  }
}

TEST(Routeur, UneSeuleReponseMemeQuandLeCorpsEchoue) {
  ApplicationFactice a;
  qb::test::DossierTest d;
  a.plateforme.temporaire = d.racine();
  a.plateforme.sur_titre = [](const std::string&, const std::string&) -> qb::Resultat<void> {
    throw std::runtime_error("fenêtre détruite");
  };
  qb::Application& app = a.app;
  Replies r;
  qb::Appel appel{"titre", "qb-0", R"({"titre":"x"})", false, r.repondre()};
  EXPECT_TRUE(qb::routeur_commandes(app, appel));
  ASSERT_EQ(r.liste.size(), 1u);
  EXPECT_FALSE(r.liste[0].first);
  EXPECT_EQ(r.liste[0].second, "erreur interne : fenêtre détruite");
  // The fault is kept in the error log.
  const std::string journal = qb::test::lire(d / ("quillamberton-" + std::to_string(getuid())) /
                                             "Quillamberton-logs" / "quillamberton-errors.log");
  EXPECT_NE(journal.find("[page:commande] titre: erreur interne : fenêtre détruite"),
            std::string::npos)
      << journal;

  // An unknown name is left to the platform: no reply from the router.
  qb::Appel inconnu{"titres", "qb-0", "{}", false, r.repondre()};
  EXPECT_FALSE(qb::routeur_commandes(app, inconnu));
  EXPECT_EQ(r.liste.size(), 1u);
}

TEST(Routeur, UnAppelAsynchroneNeRetientPasLeFilQuiLeLivre) {
  ApplicationFactice a;
  PlateformeFactice& p = a.plateforme;
  p.taches_paralleles = true;
  std::mutex m;
  std::condition_variable cv;
  std::function<void(qb::ReponseBouton)> en_attente;
  p.sur_boite = [&](qb::BoiteMessage, std::function<void(qb::ReponseBouton)> r) {
    std::lock_guard<std::mutex> l(m);
    en_attente = std::move(r);
    cv.notify_all();
  };
  qb::Application& app = a.app;
  Replies r;
  EXPECT_TRUE(qb::routeur_commandes(
      app,
      {"confirmer", "main", R"({"texte":"?","opts":{"defautOui":true}})", false, r.repondre()}));
  {
    std::unique_lock<std::mutex> l(m);
    cv.wait(l, [&] { return static_cast<bool>(en_attente); });
  }
  // The box is open: a synchronous call is answered meanwhile.
  EXPECT_TRUE(qb::routeur_commandes(
      app, {"etat_modifie", "main", R"({"modifie":true})", false, r.repondre()}));
  {
    std::lock_guard<std::mutex> l(r.m);
    ASSERT_EQ(r.liste.size(), 1u);
    EXPECT_EQ(r.liste[0], std::make_pair(true, std::string("null")));
  }
  en_attente({qb::ReponseBouton::Genre::libelle, "Oui"});
  en_attente = nullptr;
  p.attendre_taches();
  ASSERT_EQ(r.liste.size(), 2u);
  EXPECT_EQ(r.liste[1], std::make_pair(true, std::string("true")));
}

TEST(Fenetres, LabelsDistinctsEnParallele) {
  ApplicationFactice a;
  PlateformeFactice& p = a.plateforme;
  p.taches_paralleles = true;
  std::mutex m;
  std::vector<std::string> labels;
  std::atomic<int> n{0};
  p.sur_creer = [&](const qb::ReglagesFenetre& r) -> qb::Resultat<void> {
    // Every fifth build fails: its number is used up all the same.
    if (n++ % 5 == 4) return qb::Echec{"échec"};
    std::lock_guard<std::mutex> l(m);
    labels.push_back(r.label);
    return {};
  };
  qb::Application& app = a.app;
  qb::Etat& etat = a.etat;
  Replies r;
  for (int i = 0; i < 40; ++i) {
    qb::routeur_commandes(
        app, {"ouvrir_editeur", "main", R"({"typeExo":"jquiz"})", false, r.repondre()});
  }
  p.attendre_taches();
  EXPECT_EQ(r.liste.size(), 40u);
  EXPECT_EQ(labels.size(), 32u);
  EXPECT_EQ(std::set<std::string>(labels.begin(), labels.end()).size(), 32u);
  EXPECT_EQ(etat.compteur_fenetres.load(), 40u);
}

TEST(Fermeture, LesDrapeauxDUneFenetrePartentAvecElle) {
  // The home window "main" keeps its label when it is made again: a window
  // that closed must not hand its flags to the next one.
  ApplicationFactice a;
  PlateformeFactice& p = a.plateforme;
  p.sur_demande_fermeture = [&](const std::string& l) {
    return qb::surveiller_fermeture(a.app, l);
  };
  p.sur_fenetre_fermee = [&](const std::string& l) { qb::oublier_fenetre(a.app, l); };
  // A box answers "Annuler" to every question.
  p.sur_boite = [](qb::BoiteMessage b, std::function<void(qb::ReponseBouton)> r) {
    r({qb::ReponseBouton::Genre::libelle, b.libelles.back()});
  };
  ASSERT_EQ(appeler(a.app, "etat_modifie", {{"modifie", true}}), succes("null"));
  ASSERT_EQ(appeler(a.app, "fermer_fenetre"), succes("null"));  // closes without a question
  EXPECT_EQ(p.fermees, std::vector<std::string>{"main"});
  for (auto* drapeaux : {&a.etat.modifiees, &a.etat.fermetures_permises})
    EXPECT_EQ(drapeaux->acceder([](auto& m) { return m.count("main"); }), 0u);

  // The next "main": modified, so closing it asks first and stays open.
  ASSERT_EQ(appeler(a.app, "etat_modifie", {{"modifie", true}}), succes("null"));
  ASSERT_TRUE(p.demander_fermeture("main"));
  EXPECT_EQ(p.fermees, std::vector<std::string>{"main"});
}
