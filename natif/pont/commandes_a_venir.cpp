// Bodies of the commands whose features are not built yet: each answers
// "commande non disponible : {nom}". The feature's own file takes the
// definition over and removes it from here.
#include "pont/commandes.hpp"

namespace qb::commandes {

Reponse secours_info(Etat&, const std::string&) {
  return reponse_non_disponible("secours_info");
}

Reponse secours_ecrire(Etat&, const std::string&, const std::string&) {
  return reponse_non_disponible("secours_ecrire");
}

Reponse secours_effacer(Etat&, const std::string&) {
  return reponse_non_disponible("secours_effacer");
}

Reponse choisir_image(Application&, Etat&, bool) {
  return reponse_non_disponible("choisir_image");
}

Reponse choisir_son(Application&, Etat&) {
  return reponse_non_disponible("choisir_son");
}

Reponse choisir_video(Application&, Etat&) {
  return reponse_non_disponible("choisir_video");
}

Reponse parcourir_page(Application&, const std::optional<std::string>&) {
  return reponse_non_disponible("parcourir_page");
}

Reponse ouvrir_manuel(Application&, Etat&) {
  return reponse_non_disponible("ouvrir_manuel");
}

Reponse installer_maj(Application&, Etat&, const std::string&, std::uint64_t) {
  return reponse_non_disponible("installer_maj");
}

Reponse exporter_scorm(Application&, Etat&, const std::string&, const std::string&, const std::optional<std::string>&, const std::string&, const std::vector<Media>&, const std::optional<Media>&, const std::optional<std::vector<std::string>>&, const std::optional<std::string>&) {
  return reponse_non_disponible("exporter_scorm");
}

Reponse ia_lire(Application&) {
  return reponse_non_disponible("ia_lire");
}

Reponse ia_ecrire(Application&, const std::string&) {
  return reponse_non_disponible("ia_ecrire");
}

Reponse ia_appeler(Application&, const std::string&) {
  return reponse_non_disponible("ia_appeler");
}

Reponse ia_ollama_modeles() {
  return reponse_non_disponible("ia_ollama_modeles");
}

Reponse kozt_autoriser(Etat&, const std::string&, const std::optional<std::string>&, const std::vector<std::string>&) {
  return reponse_non_disponible("kozt_autoriser");
}

Reponse kozt_lire(Application&, Etat&, const std::string&) {
  return reponse_non_disponible("kozt_lire");
}

Reponse kozt_verifier(Etat&, const std::vector<std::string>&) {
  return reponse_non_disponible("kozt_verifier");
}

Reponse kozt_ecrire(Etat&, const std::string&, const std::string&, bool) {
  return reponse_non_disponible("kozt_ecrire");
}

Reponse kozt_ouvrir_page(Application&, Etat&, const std::string&) {
  return reponse_non_disponible("kozt_ouvrir_page");
}

Reponse kozt_choisir_unite(Application&, Etat&) {
  return reponse_non_disponible("kozt_choisir_unite");
}

Reponse kozt_choisir_exercices(Application&, Etat&) {
  return reponse_non_disponible("kozt_choisir_exercices");
}

Reponse kozt_choisir_sortie(Application&, Etat&, const std::string&, const std::optional<std::string>&, const std::string&, const std::string&) {
  return reponse_non_disponible("kozt_choisir_sortie");
}

Reponse kozt_choisir_dossier(Application&, Etat&, const std::string&) {
  return reponse_non_disponible("kozt_choisir_dossier");
}

Reponse copier_moteur_oral(Application&, const std::string&) {
  return reponse_non_disponible("copier_moteur_oral");
}


}  // namespace qb::commandes
