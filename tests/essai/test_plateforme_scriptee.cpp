// The scripted platform's file dialogs, which the later file commands use:
// what it prints when a dialog opens, and how scripted answers convert.
#include <gtest/gtest.h>

#include <future>
#include <memory>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "coquille/dialogues.hpp"
#include "plateforme_scriptee.hpp"

namespace {

// Runs the platform on `script`; the command "dialogue" opens the file dialog
// that `preparer` builds and answers what the awaiter gave.
std::string jouer(const std::string& script, qb::DialogueFichier modele) {
  std::istringstream entree(script);
  std::ostringstream sortie;
  qb::PlateformeScriptee p(entree, sortie);
  qb::ReglagesFenetre accueil;
  accueil.label = "main";
  accueil.page = "accueil.html";
  qb::Crochets c;
  c.commande = [&p, modele](qb::Appel appel) {
    if (appel.nom != "dialogue") return false;
    p.lancer_tache([&p, modele, appel] {
      auto r = qb::demander_fichiers(p, modele);
      std::string v = "null";
      if (r) {
        v = "[";
        for (std::size_t i = 0; i < r->size(); ++i) v += (i ? ",\"" : "\"") + (*r)[i] + "\"";
        v += "]";
      }
      appel.repondre(true, v);
    });
    return true;
  };
  p.executer(accueil, std::move(c));
  std::string texte = sortie.str();
  // Drop the home window's line.
  return texte.substr(texte.find('\n') + 1);
}

}  // namespace

TEST(PlateformeScriptee, DialogueDeFichiersDecrit) {
  qb::DialogueFichier d;
  d.titre = "Ajouter des exercices";
  d.filtres = {{"Exercices Hot Potatoes", {"jqz", "jcl"}}, {"Tous les fichiers", {"*"}}};
  d.nom_propose = "unite";
  d.dossier_depart = "/cours";
  const std::string sortie = jouer(
      "{\"appel\": \"dialogue\"}\n"
      "{\"dialogue\": [\"/cours/a.jqz\", \"/cours/b.jcl\"]}\n",
      d);
  EXPECT_EQ(sortie,
            "{\"dialogue_ouvert\":{\"genre\":\"plusieurs\",\"titre\":\"Ajouter des exercices\","
            "\"filtres\":[{\"nom\":\"Exercices Hot Potatoes\",\"extensions\":[\"jqz\",\"jcl\"]},"
            "{\"nom\":\"Tous les fichiers\",\"extensions\":[\"*\"]}],\"nom_propose\":\"unite\","
            "\"dossier\":\"/cours\"}}\n"
            "{\"reponse\":[\"/cours/a.jqz\",\"/cours/b.jcl\"],\"appel\":\"dialogue\"}\n");
}

TEST(PlateformeScriptee, ReponsesDesDialoguesDeFichiers) {
  struct Cas {
    std::string reponse;
    std::string attendu;
  } cas[] = {
      {"\"/un/chemin.jqz\"", "[\"/un/chemin.jqz\"]"},
      {"null", "null"},
      {"[]", "[]"},
  };
  for (const auto& c : cas) {
    const std::string sortie =
        jouer("{\"dialogue\": " + c.reponse + "}\n{\"appel\": \"dialogue\"}\n", {});
    EXPECT_NE(sortie.find("{\"reponse\":" + c.attendu + ",\"appel\":\"dialogue\"}"),
              std::string::npos)
        << sortie;
  }
  // Left unanswered at the end of the input: the wait ends as a cancellation.
  const std::string sortie = jouer("{\"appel\": \"dialogue\"}\n", {});
  EXPECT_NE(sortie.find("{\"reponse\":null,\"appel\":\"dialogue\"}"), std::string::npos) << sortie;
}

namespace {

// Runs the platform on `script` with two commands: "echo" answers, from a
// task, the argument text it received (as the JSON string of that text, or
// as it stands when it is {"brut": TEXT}); "attendre" answers once an
// "echo" has run.
std::string jouer_appels(const std::string& script, bool paralleles) {
  std::istringstream entree(script);
  std::ostringstream sortie;
  qb::PlateformeScriptee p(entree, sortie);
  p.appels_en_parallele(paralleles);
  qb::ReglagesFenetre accueil;
  accueil.label = "main";
  accueil.page = "accueil.html";
  auto echo_vu = std::make_shared<std::promise<void>>();
  auto vu = echo_vu->get_future().share();
  qb::Crochets c;
  c.commande = [&p, echo_vu, vu](qb::Appel appel) {
    if (appel.nom == "echo") {
      p.lancer_tache([appel, echo_vu] {
        const auto j = nlohmann::json::parse(appel.arguments);
        appel.repondre(true, j.contains("brut") ? j["brut"].get<std::string>()
                                                : nlohmann::json(appel.arguments).dump());
        try {
          echo_vu->set_value();
        } catch (const std::future_error&) {}
      });
      return true;
    }
    if (appel.nom == "attendre") {
      p.lancer_tache([appel, vu] {
        vu.wait();
        appel.repondre(true, "\"fin\"");
      });
      return true;
    }
    return false;
  };
  p.executer(accueil, std::move(c));
  std::string texte = sortie.str();
  return texte.substr(texte.find('\n') + 1);
}

}  // namespace

// A call may give its arguments as the next line: the command gets that
// text byte for byte; an answer on one line is copied into the reply, one
// on several lines is rewritten on one; the call's id ends its reply.
TEST(PlateformeScriptee, ArgumentsSurLaLigneSuivante) {
  const std::string args = "{\"b\": 1,  \"a\": \"\xC3\xA9\\u00e9\"}";
  const std::string sortie = jouer_appels(
      "{\"appel\": \"echo\", \"argsLigneSuivante\": true, \"id\": 7}\n" + args +
          "\n"
          "{\"appel\": \"echo\", \"args\": {\"b\": 1,  \"a\": 2}}\n"
          "{\"appel\": \"echo\", \"id\": \"x\", \"argsLigneSuivante\": true}\n"
          "{\"brut\": \"{\\n\\\"r\\\": [1, 2]}\"}\n"
          "{\"appel\": \"echo\", \"argsLigneSuivante\": true}\n",
      false);
  EXPECT_EQ(sortie, "{\"reponse\":" + nlohmann::json(args).dump() +
                        ",\"appel\":\"echo\",\"id\":7}\n"
                        "{\"reponse\":\"{\\\"b\\\":1,\\\"a\\\":2}\",\"appel\":\"echo\"}\n"
                        "{\"reponse\":{\"r\":[1,2]},\"appel\":\"echo\",\"id\":\"x\"}\n"
                        "{\"erreur_essai\":\"arguments absents après l'appel\"}\n");
}

// In parallel, the next line is read while a call's task still runs: a call
// that waits for a later one is answered after it (one at a time, it would
// wait for ever).
TEST(PlateformeScriptee, AppelsEnParallele) {
  const std::string sortie = jouer_appels(
      "{\"appel\": \"attendre\", \"id\": 1}\n"
      "{\"appel\": \"echo\", \"id\": 2, \"argsLigneSuivante\": true}\n"
      "{\"brut\": \"true\"}\n",
      true);
  EXPECT_EQ(sortie,
            "{\"reponse\":true,\"appel\":\"echo\",\"id\":2}\n"
            "{\"reponse\":\"fin\",\"appel\":\"attendre\",\"id\":1}\n");
}
