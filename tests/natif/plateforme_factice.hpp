// The one platform of the native tests, configurable: folders and
// environment are plain fields; file dialogs and message boxes answer from
// queues (or from a function the test sets); windows, titles, closes,
// windows brought back, scripts and opened addresses are recorded; a closed
// window no longer exists (any other label does); tasks run at once on the
// calling thread, or on threads of their own that a test can wait for. An
// HTTP client answers from a function. Every operation may be called from
// any thread.
#pragma once

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <future>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "aides_test.hpp"
#include "coquille/application.hpp"
#include "coquille/traduction.hpp"
#include "plateforme/http.hpp"
#include "plateforme/plateforme.hpp"
#include "plateforme/trousseau.hpp"
#include "pont/commande.hpp"
#include "pont/routeur.hpp"
#include "socle/base64.hpp"

namespace qb::test {

class PlateformeFactice : public Plateforme {
 public:
  // ---- settings
  std::optional<std::filesystem::path> configuration, donnees_locales, temporaire;
  std::map<std::string, std::string> environnement;
  std::optional<std::string> presse_papiers;  // none: no text
  // Answers of the next file dialogs: a path, or none for a cancel. With an
  // empty queue a dialog is cancelled.
  std::deque<std::optional<std::string>> reponses_fichiers;
  // Answers of the next message boxes; with an empty queue, the standard ok.
  std::deque<ReponseBouton> reponses_boites;
  // When set, dialogs go to these instead (to answer later, from elsewhere,
  // or never).
  std::function<void(DialogueFichier, std::function<void(ReponseDialogueFichier)>)> sur_fichier;
  std::function<void(BoiteMessage, std::function<void(ReponseBouton)>)> sur_boite;
  // When set, decides each window build (an error text fails it).
  std::function<Resultat<void>(const ReglagesFenetre&)> sur_creer;
  std::optional<std::string> echec_fenetre;  // every build fails with this text
  std::function<Resultat<void>(const std::string&, const std::string&)> sur_titre;
  std::optional<std::string> echec_ouverture;
  // Tasks on threads of their own (else at once, on the calling thread).
  bool taches_paralleles = false;
  // Close requests go through this handler, as the program installs it.
  std::function<bool(const std::string&)> sur_demande_fermeture;
  std::function<void(const std::string&)> sur_fenetre_fermee;

  // ---- records
  std::vector<DialogueFichier> dialogues;
  std::vector<BoiteMessage> boites;
  std::vector<ReglagesFenetre> fenetres;
  std::vector<std::string> fermees;
  std::vector<std::string> montrees;
  std::vector<std::pair<std::string, std::string>> scripts;  // label, script
  std::vector<std::string> adresses;

  int executer(const ReglagesFenetre&, Crochets) override { return 0; }

  Resultat<void> creer_fenetre(const ReglagesFenetre& r) override {
    if (sur_creer) {
      auto resultat = sur_creer(r);
      if (!resultat) return resultat;
    }
    std::lock_guard<std::mutex> l(m_);
    if (echec_fenetre) return Echec{*echec_fenetre};
    fenetres.push_back(r);
    return {};
  }
  bool fenetre_existe(const std::string& label) override {
    std::lock_guard<std::mutex> l(m_);
    return std::find(fermees.begin(), fermees.end(), label) == fermees.end();
  }
  Resultat<void> definir_titre(const std::string& label, const std::string& titre) override {
    if (sur_titre) return sur_titre(label, titre);
    return {};
  }
  // A close request: the close handler may cancel it; otherwise the window
  // closes and the program hears of it.
  Resultat<void> demander_fermeture(const std::string& label) override {
    if (sur_demande_fermeture && sur_demande_fermeture(label)) return {};
    {
      std::lock_guard<std::mutex> l(m_);
      fermees.push_back(label);
    }
    if (sur_fenetre_fermee) sur_fenetre_fermee(label);
    return {};
  }
  Resultat<void> montrer_fenetre(const std::string& label) override {
    std::lock_guard<std::mutex> l(m_);
    montrees.push_back(label);
    return {};
  }
  bool evaluer_script(const std::string& label, const std::string& script) override {
    std::lock_guard<std::mutex> l(m_);
    scripts.emplace_back(label, script);
    return true;
  }

  void dialogue_fichier(DialogueFichier d,
                        std::function<void(ReponseDialogueFichier)> rappel) override {
    if (sur_fichier) return sur_fichier(std::move(d), std::move(rappel));
    std::optional<std::string> r;
    {
      std::lock_guard<std::mutex> l(m_);
      dialogues.push_back(d);
      if (!reponses_fichiers.empty()) {
        r = reponses_fichiers.front();
        reponses_fichiers.pop_front();
      }
    }
    if (r)
      rappel(std::vector<std::string>{*r});
    else
      rappel(std::nullopt);
  }
  void boite_message(BoiteMessage b, std::function<void(ReponseBouton)> rappel) override {
    if (sur_boite) return sur_boite(std::move(b), std::move(rappel));
    ReponseBouton r{ReponseBouton::Genre::ok, {}};
    {
      std::lock_guard<std::mutex> l(m_);
      boites.push_back(b);
      if (!reponses_boites.empty()) {
        r = reponses_boites.front();
        reponses_boites.pop_front();
      }
    }
    rappel(r);
  }

  Resultat<std::string> lire_presse_papiers() override {
    if (!presse_papiers) return Echec{"le presse-papiers ne contient pas de texte"};
    return *presse_papiers;
  }
  Resultat<void> ouvrir_adresse(const std::string& a) override {
    std::lock_guard<std::mutex> l(m_);
    adresses.push_back(a);
    if (echec_ouverture) return Echec{*echec_ouverture};
    return {};
  }
  std::optional<std::filesystem::path> dossier_configuration() override { return configuration; }
  std::optional<std::filesystem::path> dossier_donnees_locales() override {
    return donnees_locales;
  }
  std::optional<std::filesystem::path> dossier_temporaire() override { return temporaire; }
  std::optional<std::string> variable_environnement(const std::string& nom) override {
    auto it = environnement.find(nom);
    if (it == environnement.end()) return std::nullopt;
    return it->second;
  }

  void lancer_tache(std::function<void()> travail) override {
    if (!taches_paralleles) {
      executer_tache(travail);
      return;
    }
    {
      std::lock_guard<std::mutex> l(m_);
      ++actives_;
    }
    std::thread([this, travail = std::move(travail)] {
      executer_tache(travail);
      std::lock_guard<std::mutex> l(m_);
      --actives_;
      cv_.notify_all();
    }).detach();
  }
  // Waits until every task started on a thread has ended.
  void attendre_taches() {
    std::unique_lock<std::mutex> l(m_);
    cv_.wait(l, [&] { return actives_ == 0; });
  }

 private:
  // A task that throws ends there, as on the real platforms.
  static void executer_tache(const std::function<void()>& travail) {
    try {
      travail();
    } catch (...) {}
  }

  std::mutex m_;
  std::condition_variable cv_;
  int actives_ = 0;
};

// An HTTP client that answers from a function, and records the requests.
class ClientHttpFactice : public ClientHttp {
 public:
  std::function<Resultat<ReponseHttp>(const RequeteHttp&)> repondre = [](const RequeteHttp&) {
    return Resultat<ReponseHttp>(Echec{"aucun réseau dans les tests"});
  };
  std::vector<RequeteHttp> requetes;
  Resultat<ReponseHttp> envoyer(const RequeteHttp& r) override {
    requetes.push_back(r);
    return repondre(r);
  }
};

// A keyring in memory; `absent`: no keyring answers (every call fails).
class TrousseauFactice : public Trousseau {
 public:
  bool absent = false;
  std::map<std::string, std::string> secrets;
  std::vector<std::string> appels;  // "lire nom", "ecrire nom", "effacer nom"
  Resultat<std::optional<std::string>> lire(std::string_view nom) override {
    appels.push_back("lire " + std::string(nom));
    if (absent) return Echec{"trousseau indisponible"};
    auto it = secrets.find(std::string(nom));
    if (it == secrets.end()) return std::optional<std::string>{};
    return std::optional<std::string>{it->second};
  }
  Resultat<void> ecrire(std::string_view nom, std::string_view, std::string_view secret) override {
    appels.push_back("ecrire " + std::string(nom));
    if (absent) return Echec{"trousseau indisponible"};
    secrets[std::string(nom)] = std::string(secret);
    return {};
  }
  Resultat<void> effacer(std::string_view nom) override {
    appels.push_back("effacer " + std::string(nom));
    if (absent) return Echec{"trousseau indisponible"};
    secrets.erase(std::string(nom));
    return {};
  }
};

// A platform, a state and the application handle over them.
struct ApplicationFactice {
  PlateformeFactice plateforme;
  Etat etat;
  ClientHttpFactice http;
  Application app{plateforme, etat, http};
};

// What a call answers: the JSON text of its value, or its error text.
struct Sortie {
  bool succes = false;
  std::string texte;
  bool operator==(const Sortie&) const = default;
};

inline std::ostream& operator<<(std::ostream& o, const Sortie& s) {
  return o << (s.succes ? "succès " : "échec ") << s.texte;
}

// Calls a command as a page does (through the router, arguments as JSON)
// from window `fenetre`, and waits for its one reply.
inline Sortie appeler(Application& app, const std::string& nom,
                      const nlohmann::json& args = nlohmann::json::object(),
                      const std::string& fenetre = "main") {
  auto promesse = std::make_shared<std::promise<Sortie>>();
  auto futur = promesse->get_future();
  Appel appel;
  appel.nom = nom;
  appel.fenetre = fenetre;
  appel.arguments = args.dump();
  appel.repondre = [promesse](bool succes, std::string valeur) {
    promesse->set_value({succes, std::move(valeur)});
  };
  if (!routeur_commandes(app, std::move(appel))) return {false, texte_commande_introuvable(nom)};
  return futur.get();
}

// A command test: a fresh temporary folder, its "config" sub-folder as the
// configuration folder and its "tmp" sub-folder as the temporary folder, and
// an application over the platform above.
class TestApplication : public ::testing::Test {
 protected:
  DossierTest d;
  ApplicationFactice a;

  TestApplication() {
    a.plateforme.configuration = d.racine() / "config";
    a.plateforme.temporaire = d.racine() / "tmp";
  }

  // The program's data folder.
  std::filesystem::path donnees() const { return d.racine() / "config" / "Quillamberton"; }
  // The text of a command's box of media failures in the interface language
  // `langue`: its heading translated, an empty line, then one line a failure.
  static std::string boite_medias(std::string_view langue, std::string_view entete,
                                  const std::vector<std::string>& lignes) {
    std::string texte = traduire_natif_en(langue, entete) + "\n";
    for (const std::string& l : lignes) texte += "\n" + l;
    return texte;
  }
  Sortie appeler(const std::string& nom, const nlohmann::json& args = nlohmann::json::object(),
                 const std::string& fenetre = "main") {
    return test::appeler(a.app, nom, args, fenetre);
  }
};

// The only file dialog shown so far is a save dialog with a title (what it
// saves), one filter, the proposed file name and the start folder given.
inline void verifier_dialogue_enregistrement(const PlateformeFactice& p, const std::string& filtre,
                                             const std::string& ext, const std::string& nom,
                                             const std::optional<std::string>& dossier) {
  ASSERT_EQ(p.dialogues.size(), 1u);
  const DialogueFichier& d = p.dialogues[0];
  EXPECT_EQ(d.genre, GenreDialogueFichier::enregistrer);
  ASSERT_EQ(d.filtres.size(), 1u);
  EXPECT_EQ(d.filtres[0].nom, filtre);
  EXPECT_EQ(d.filtres[0].extensions, std::vector<std::string>{ext});
  EXPECT_EQ(d.nom_propose, std::optional<std::string>(nom));
  EXPECT_EQ(d.dossier_depart, dossier);
  EXPECT_TRUE(d.titre && !d.titre->empty());
}

// A command test over an exercise the user chose: exo/a.jqz on the
// allow-list, a folder for other chosen files (choix/) and an existing
// output folder (sortie/), all as real paths.
class TestExercice : public TestApplication {
 protected:
  std::filesystem::path exo, choix, sortie;
  std::string exercice;

  void SetUp() override {
    const std::filesystem::path r = std::filesystem::canonical(d.racine());
    exo = r / "exo";
    choix = r / "choix";
    sortie = r / "sortie";
    std::filesystem::create_directories(sortie);
    exercice = (exo / "a.jqz").string();
    ecrire(exercice, "<x/>");
    autoriser_chemin(a.etat, exercice);
  }
  // A picture's bytes as the QMap editor sends them (base64).
  static std::string png_b64() {
    return base64_encoder(std::vector<unsigned char>{0x89, 'P', 'N', 'G'});
  }
  // A path in the exercise's folder, as text.
  std::string dans_exo(const std::string& place) const { return (exo / place).string(); }
  // A media record as pages send it.
  static nlohmann::json objet(const Media& m) {
    nlohmann::json o = {{"source", m.source}, {"nom", m.nom}};
    if (m.dossier) o["dossier"] = *m.dossier;
    return o;
  }
  static nlohmann::json liste(const std::vector<Media>& medias) {
    nlohmann::json l = nlohmann::json::array();
    for (const auto& m : medias) l.push_back(objet(m));
    return l;
  }
  // The arguments of a page command (ecrire_page, exporter_scorm); `ex`
  // replaces the exercise's path.
  nlohmann::json arguments_page(const std::string& html, const std::string& defaut,
                                const std::vector<Media>& medias,
                                const std::optional<std::string>& ex,
                                const std::optional<Media>& image,
                                const std::optional<std::vector<std::string>>& relatifs) const {
    nlohmann::json args = {{"html", html},
                           {"cheminExercice", ex.value_or(exercice)},
                           {"defautNom", defaut},
                           {"medias", liste(medias)}};
    if (image) args["imageJmm"] = objet(*image);
    if (relatifs) args["relatifs"] = *relatifs;
    return args;
  }
};

// A successful answer with this JSON text, and a failure with this text.
inline Sortie succes(std::string json) {
  return {true, std::move(json)};
}
inline Sortie echec(std::string texte) {
  return {false, std::move(texte)};
}
inline Sortie succes_texte(const std::string& s) {
  return {true, nlohmann::json(s).dump()};
}

}  // namespace qb::test
