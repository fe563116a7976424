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

// ---------------------------------------------------------------- unit builder

struct ArgumentsKoztAutoriser {
  std::string racine;
  std::optional<std::string> cheminUnite;
  std::vector<std::string> exercices;
  static constexpr auto champs() {
    return std::tuple{champ("racine", &ArgumentsKoztAutoriser::racine),
                      champ("cheminUnite", &ArgumentsKoztAutoriser::cheminUnite),
                      champ("exercices", &ArgumentsKoztAutoriser::exercices)};
  }
};

Reponse kozt_autoriser(Application&, const ArgumentsKoztAutoriser&) {
  return reponse_non_disponible("kozt_autoriser");
}
QB_COMMANDE(kozt_autoriser, synchrone);

Reponse kozt_lire(Application&, const ArgumentsChemin&) {
  return reponse_non_disponible("kozt_lire");
}
QB_COMMANDE(kozt_lire, synchrone);

struct ArgumentsKoztVerifier {
  std::vector<std::string> chemins;
  static constexpr auto champs() {
    return std::tuple{champ("chemins", &ArgumentsKoztVerifier::chemins)};
  }
};

Reponse kozt_verifier(Application&, const ArgumentsKoztVerifier&) {
  return reponse_non_disponible("kozt_verifier");
}
QB_COMMANDE(kozt_verifier, synchrone);

struct ArgumentsKoztEcrire {
  std::string chemin;
  std::string contenuB64;
  bool media = false;
  static constexpr auto champs() {
    return std::tuple{champ("chemin", &ArgumentsKoztEcrire::chemin),
                      champ("contenuB64", &ArgumentsKoztEcrire::contenuB64),
                      champ("media", &ArgumentsKoztEcrire::media)};
  }
};

Reponse kozt_ecrire(Application&, const ArgumentsKoztEcrire&) {
  return reponse_non_disponible("kozt_ecrire");
}
QB_COMMANDE(kozt_ecrire, synchrone);

Reponse kozt_ouvrir_page(Application&, const ArgumentsChemin&) {
  return reponse_non_disponible("kozt_ouvrir_page");
}
QB_COMMANDE(kozt_ouvrir_page, synchrone);

Reponse kozt_choisir_unite(Application&) {
  return reponse_non_disponible("kozt_choisir_unite");
}
QB_COMMANDE(kozt_choisir_unite, asynchrone);

Reponse kozt_choisir_exercices(Application&) {
  return reponse_non_disponible("kozt_choisir_exercices");
}
QB_COMMANDE(kozt_choisir_exercices, asynchrone);

struct ArgumentsKoztChoisirSortie {
  std::string defautNom;
  std::optional<std::string> dossier;
  std::string ext;
  std::string filtre;
  static constexpr auto champs() {
    using A = ArgumentsKoztChoisirSortie;
    return std::tuple{champ("defautNom", &A::defautNom), champ("dossier", &A::dossier),
                      champ("ext", &A::ext), champ("filtre", &A::filtre)};
  }
};

Reponse kozt_choisir_sortie(Application&, const ArgumentsKoztChoisirSortie&) {
  return reponse_non_disponible("kozt_choisir_sortie");
}
QB_COMMANDE(kozt_choisir_sortie, asynchrone);

struct ArgumentsKoztChoisirDossier {
  std::string suggestion;
  static constexpr auto champs() {
    return std::tuple{champ("suggestion", &ArgumentsKoztChoisirDossier::suggestion)};
  }
};

Reponse kozt_choisir_dossier(Application&, const ArgumentsKoztChoisirDossier&) {
  return reponse_non_disponible("kozt_choisir_dossier");
}
QB_COMMANDE(kozt_choisir_dossier, asynchrone);

}  // namespace qb::commandes
