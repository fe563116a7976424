// How a command of the bridge is declared: once, beside its body, in the
// file of the feature that owns it.
//
//   // ecrire_fichier {chemin?, contenuB64, ...}: what it does.
//   struct ArgumentsEcrireFichier {
//     std::optional<std::string> chemin;
//     std::string contenuB64;
//     static constexpr auto champs() {
//       return std::tuple{champ("chemin", &ArgumentsEcrireFichier::chemin),
//                         champ("contenuB64", &ArgumentsEcrireFichier::contenuB64)};
//     }
//   };
//   Reponse ecrire_fichier(Application& app, const ArgumentsEcrireFichier& a) { ... }
//   QB_COMMANDE(ecrire_fichier, asynchrone);
//
// The body's parameters say what it takes from the call: the application
// (always), the calling window (`const FenetreAppelante&`, when it needs it)
// and its argument record (when it has JSON arguments; see
// pont/enregistrements.hpp), in that order. The router reads the record
// before the body runs. The name joins the router's table through one line
// in pont/liste_commandes.inc.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "coquille/application.hpp"
#include "pont/enregistrements.hpp"

namespace qb {

// The JSON text (compact) of a command's success value.
struct ValeurJson {
  std::string texte = "null";
};

// What a body answers: a JSON value, or the French text the page receives as
// the rejection.
using Reponse = Resultat<ValeurJson>;

Reponse reponse_nulle();
Reponse reponse_texte(std::string_view texte);
Reponse reponse_texte_optionnel(const std::optional<std::string>& texte);
Reponse reponse_drapeau(bool valeur);
Reponse reponse_nombre(std::uint64_t valeur);
Reponse reponse_textes(const std::vector<std::string>& textes);
// A value already written as compact JSON.
Reponse reponse_json(std::string json);
// The answer of a command whose feature is not built yet:
// "commande non disponible : {nom}".
Reponse reponse_non_disponible(std::string_view nom);

// The arguments of the many commands that take one path.
struct ArgumentsChemin {
  std::string chemin;
  static constexpr auto champs() { return std::tuple{champ("chemin", &ArgumentsChemin::chemin)}; }
};

// The arguments of the commands that take one exercise type key.
struct ArgumentsTypeExo {
  std::string typeExo;
  static constexpr auto champs() {
    return std::tuple{champ("typeExo", &ArgumentsTypeExo::typeExo)};
  }
};

// The window whose page made the call.
struct FenetreAppelante {
  std::string label;
};

enum class Execution {
  synchrone,   // runs inside the router call
  asynchrone,  // runs as a task; the router returns at once
};

// One entry of the router's table.
struct Commande {
  std::string_view nom;
  Execution execution;
  // Takes the inputs of the call, runs the body, answers its reply.
  Reponse (*executer)(Application& app, const Appel& appel);
};

namespace detail {

template <class F>
struct ArgumentsDe {
  using type = SansArguments;
};
template <class A>
struct ArgumentsDe<Reponse (*)(Application&, const A&)> {
  using type = A;
};
template <>
struct ArgumentsDe<Reponse (*)(Application&, const FenetreAppelante&)> {
  using type = SansArguments;
};
template <class A>
struct ArgumentsDe<Reponse (*)(Application&, const FenetreAppelante&, const A&)> {
  using type = A;
};

template <auto Corps>
Reponse executer_commande(Application& app, const Appel& appel) {
  using F = decltype(Corps);
  using A = typename ArgumentsDe<F>::type;
  auto arguments = lire_arguments<A>(appel.nom, appel.arguments, appel.corps_brut);
  if (!arguments) return Echec{arguments.erreur()};
  const FenetreAppelante fenetre{appel.fenetre};
  if constexpr (std::is_invocable_v<F, Application&, const FenetreAppelante&, const A&>)
    return Corps(app, fenetre, *arguments);
  else if constexpr (std::is_invocable_v<F, Application&, const A&>)
    return Corps(app, *arguments);
  else if constexpr (std::is_invocable_v<F, Application&, const FenetreAppelante&>)
    return Corps(app, fenetre);
  else
    return Corps(app);
}

}  // namespace detail

}  // namespace qb

// Declares the command `nom` whose body is the function `nom` of the current
// namespace (qb::commandes); `execution` is synchrone or asynchrone.
#define QB_COMMANDE(nom, execution)                                            \
  extern const ::qb::Commande commande_##nom;                                  \
  const ::qb::Commande commande_##nom {                                        \
#nom, ::qb::Execution::execution, &::qb::detail::executer_commande < &nom> \
  }
