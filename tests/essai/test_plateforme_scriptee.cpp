// The scripted platform's file dialogs, which the later file commands use:
// what it prints when a dialog opens, and how scripted answers convert.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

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
