// Exercise types, dialog awaiters, the router's reply guarantees and the
// window factory under concurrency, on a small in-memory platform.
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

#include "coquille/dialogues.hpp"
#include "coquille/fenetres.hpp"
#include "pont/routeur.hpp"

namespace fs = std::filesystem;

namespace {

// A platform whose operations are plain functions the tests set; tasks run on
// threads counted so that a test can wait for them.
class PlateformeTest : public qb::Plateforme {
 public:
  std::function<qb::ErreurPlateforme(const qb::ReglagesFenetre&)> sur_creer =
      [](const qb::ReglagesFenetre&) { return std::nullopt; };
  std::function<qb::ErreurPlateforme(const std::string&, const std::string&)> sur_titre =
      [](const std::string&, const std::string&) { return std::nullopt; };
  std::function<void(qb::BoiteMessage, std::function<void(qb::ReponseBouton)>)> sur_boite;
  std::function<void(qb::DialogueFichier, std::function<void(qb::ReponseDialogueFichier)>)>
      sur_fichier;

  int executer(const qb::ConfigurationApplication&, qb::Crochets) override { return 0; }
  qb::ErreurPlateforme creer_fenetre(const qb::ReglagesFenetre& r) override { return sur_creer(r); }
  bool fenetre_existe(const std::string&) override { return true; }
  qb::ErreurPlateforme definir_titre(const std::string& l, const std::string& t) override {
    return sur_titre(l, t);
  }
  qb::ErreurPlateforme demander_fermeture(const std::string&) override { return std::nullopt; }
  qb::ErreurPlateforme montrer_fenetre(const std::string&) override { return std::nullopt; }
  bool evaluer_script(const std::string&, const std::string&) override { return true; }
  void dialogue_fichier(qb::DialogueFichier d,
                        std::function<void(qb::ReponseDialogueFichier)> r) override {
    sur_fichier(std::move(d), std::move(r));
  }
  void boite_message(qb::BoiteMessage b, std::function<void(qb::ReponseBouton)> r) override {
    sur_boite(std::move(b), std::move(r));
  }
  qb::TexteOuErreur lire_presse_papiers() override { return {false, "vide"}; }
  qb::ErreurPlateforme ouvrir_adresse(const std::string&) override { return std::nullopt; }
  std::optional<fs::path> dossier_configuration() override { return std::nullopt; }
  std::optional<fs::path> dossier_donnees_locales() override { return std::nullopt; }
  std::optional<fs::path> dossier_temporaire() override { return std::nullopt; }
  std::optional<std::string> variable_environnement(const std::string&) override {
    return std::nullopt;
  }
  void lancer_tache(std::function<void()> travail) override {
    {
      std::lock_guard<std::mutex> l(m_);
      ++actives_;
    }
    std::thread([this, travail = std::move(travail)] {
      travail();
      std::lock_guard<std::mutex> l(m_);
      --actives_;
      cv_.notify_all();
    }).detach();
  }
  void attendre_taches() {
    std::unique_lock<std::mutex> l(m_);
    cv_.wait(l, [&] { return actives_ == 0; });
  }

 private:
  std::mutex m_;
  std::condition_variable cv_;
  int actives_ = 0;
};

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
  PlateformeTest p;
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
  PlateformeTest p;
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

TEST(Routeur, TableDesCommandes) {
  auto table = qb::table_commandes();
  ASSERT_EQ(table.size(), 52u);
  std::set<std::string_view> noms;
  int asynchrones = 0;
  for (const auto& c : table) {
    noms.insert(c.nom);
    asynchrones += c.asynchrone;
  }
  EXPECT_EQ(noms.size(), 52u);
  EXPECT_EQ(asynchrones, 30);
  EXPECT_TRUE(std::is_sorted(table.begin(), table.end(),
                             [](const auto& a, const auto& b) { return a.nom < b.nom; }));
}

TEST(Routeur, UneSeuleReponseMemeQuandLeCorpsEchoue) {
  PlateformeTest p;
  p.sur_titre = [](const std::string&, const std::string&) -> qb::ErreurPlateforme {
    throw std::runtime_error("fenêtre détruite");
  };
  qb::Etat etat;
  qb::Application app{p, etat, {}};
  Replies r;
  qb::Appel appel{"titre", "qb-0", R"({"titre":"x"})", false, r.repondre()};
  EXPECT_TRUE(qb::routeur_commandes(app, appel));
  ASSERT_EQ(r.liste.size(), 1u);
  EXPECT_FALSE(r.liste[0].first);
  EXPECT_EQ(r.liste[0].second, "erreur interne : fenêtre détruite");

  // An unknown name is left to the platform: no reply from the router.
  qb::Appel inconnu{"titres", "qb-0", "{}", false, r.repondre()};
  EXPECT_FALSE(qb::routeur_commandes(app, inconnu));
  EXPECT_EQ(r.liste.size(), 1u);
}

TEST(Routeur, UnAppelAsynchroneNeRetientPasLeFilQuiLeLivre) {
  PlateformeTest p;
  std::mutex m;
  std::condition_variable cv;
  std::function<void(qb::ReponseBouton)> en_attente;
  p.sur_boite = [&](qb::BoiteMessage, std::function<void(qb::ReponseBouton)> r) {
    std::lock_guard<std::mutex> l(m);
    en_attente = std::move(r);
    cv.notify_all();
  };
  qb::Etat etat;
  qb::Application app{p, etat, {}};
  Replies r;
  EXPECT_TRUE(qb::routeur_commandes(
      app, {"confirmer", "main", R"({"texte":"?","opts":{"defautOui":true}})", false, r.repondre()}));
  {
    std::unique_lock<std::mutex> l(m);
    cv.wait(l, [&] { return static_cast<bool>(en_attente); });
  }
  // The box is open: a synchronous call is answered meanwhile.
  EXPECT_TRUE(qb::routeur_commandes(app, {"etat_modifie", "main", R"({"modifie":true})", false,
                                          r.repondre()}));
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
  PlateformeTest p;
  std::mutex m;
  std::vector<std::string> labels;
  std::atomic<int> n{0};
  p.sur_creer = [&](const qb::ReglagesFenetre& r) -> qb::ErreurPlateforme {
    // Every fifth build fails: its number is used up all the same.
    if (n++ % 5 == 4) return "échec";
    std::lock_guard<std::mutex> l(m);
    labels.push_back(r.label);
    return std::nullopt;
  };
  qb::Etat etat;
  qb::Application app{p, etat, {}};
  Replies r;
  for (int i = 0; i < 40; ++i) {
    qb::routeur_commandes(app, {"ouvrir_editeur", "main", R"({"typeExo":"jquiz"})", false,
                                r.repondre()});
  }
  p.attendre_taches();
  EXPECT_EQ(r.liste.size(), 40u);
  EXPECT_EQ(labels.size(), 32u);
  EXPECT_EQ(std::set<std::string>(labels.begin(), labels.end()).size(), 32u);
  EXPECT_EQ(etat.compteur_fenetres.load(), 40u);
}
