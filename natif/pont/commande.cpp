/*
 * Builds the replies that command bodies return, as compact JSON text or as an Echec. Texts pass
 * through chaine_json for quoting and escaping.
 */
#include "pont/commande.hpp"

namespace qb {

Reponse reponse_nulle() {
  return ValeurJson{};
}
Reponse reponse_texte(std::string_view texte) {
  return ValeurJson{chaine_json(texte)};
}
Reponse reponse_texte_optionnel(const std::optional<std::string>& texte) {
  return texte ? reponse_texte(*texte) : reponse_nulle();
}
Reponse reponse_drapeau(bool valeur) {
  return ValeurJson{valeur ? "true" : "false"};
}
Reponse reponse_nombre(std::uint64_t valeur) {
  return ValeurJson{std::to_string(valeur)};
}
Reponse reponse_textes(const std::vector<std::string>& textes) {
  std::string r = "[";
  for (std::size_t i = 0; i < textes.size(); ++i) {
    // The comma goes before every element but the first: two texts give ["a","b"], an empty list
    // [].
    if (i) r += ',';
    r += chaine_json(textes[i]);
  }
  r += ']';
  return ValeurJson{std::move(r)};
}
// The text is not checked, so the caller must pass valid JSON.
Reponse reponse_json(std::string texte) {
  return ValeurJson{std::move(texte)};
}
Reponse reponse_non_disponible(std::string_view nom) {
  return Echec{"commande non disponible : " + std::string(nom)};
}

}  // namespace qb
