// The commands whose features are not built yet, each declared with its
// argument record: the router reads the arguments as it will for the real
// body, which then answers "commande non disponible : {nom}". The feature's
// own file takes the declaration over (moves it, with its real body).
#include "pont/commande.hpp"

namespace qb::commandes {

// ---------------------------------------------------------------- manual

Reponse ouvrir_manuel(Application&) {
  return reponse_non_disponible("ouvrir_manuel");
}
QB_COMMANDE(ouvrir_manuel, asynchrone);

// ---------------------------------------------------------------- AI-assisted filling

Reponse ia_lire(Application&) {
  return reponse_non_disponible("ia_lire");
}
QB_COMMANDE(ia_lire, asynchrone);

struct ArgumentsIaEcrire {
  Brut<"IaConfig"> cfg;
  static constexpr auto champs() { return std::tuple{champ("cfg", &ArgumentsIaEcrire::cfg)}; }
};

Reponse ia_ecrire(Application&, const ArgumentsIaEcrire&) {
  return reponse_non_disponible("ia_ecrire");
}
QB_COMMANDE(ia_ecrire, asynchrone);

struct ArgumentsIaAppeler {
  Brut<"IaRequete"> req;
  static constexpr auto champs() { return std::tuple{champ("req", &ArgumentsIaAppeler::req)}; }
};

Reponse ia_appeler(Application&, const ArgumentsIaAppeler&) {
  return reponse_non_disponible("ia_appeler");
}
QB_COMMANDE(ia_appeler, asynchrone);

Reponse ia_ollama_modeles(Application&) {
  return reponse_non_disponible("ia_ollama_modeles");
}
QB_COMMANDE(ia_ollama_modeles, asynchrone);

// ---------------------------------------------------------------- speech practice

struct ArgumentsCopierMoteurOral {
  std::string cheminPage;
  static constexpr auto champs() {
    return std::tuple{champ("cheminPage", &ArgumentsCopierMoteurOral::cheminPage)};
  }
};

Reponse copier_moteur_oral(Application&, const ArgumentsCopierMoteurOral&) {
  return reponse_non_disponible("copier_moteur_oral");
}
QB_COMMANDE(copier_moteur_oral, asynchrone);

}  // namespace qb::commandes
