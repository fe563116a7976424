// The bodies of the 52 commands of the bridge. The router (routeur.cpp) reads
// each command's arguments by key and kind, then calls its body here with
// typed values. Bodies answer a `Reponse`: a JSON value or a French error
// text. A body that belongs to a feature not built yet answers
// "commande non disponible : {nom}" (commandes_a_venir.cpp); the feature's
// own file takes the definition over.
//
// Records that their own subsystems read in full (`IaConfig`, `IaRequete`)
// are handed over as the JSON text of the argument, once its outer form has
// been checked; the print records arrive read by their own readers.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "coquille/application.hpp"
#include "export/modele_impression.hpp"
#include "pont/enregistrements.hpp"

namespace qb {

// One reply: on success `valeur` is the JSON text of the value; on failure it
// is the error text itself.
struct Reponse {
  bool succes = true;
  std::string valeur = "null";
};

Reponse reponse_nulle();
Reponse reponse_erreur(std::string texte);
Reponse reponse_texte(std::string_view texte);
Reponse reponse_texte_optionnel(const std::optional<std::string>& texte);
Reponse reponse_drapeau(bool valeur);
Reponse reponse_nombre(std::uint64_t valeur);
Reponse reponse_textes(const std::vector<std::string>& textes);
// A value already written as compact JSON.
Reponse reponse_json(std::string json);
// The answer of a body that is not built yet.
Reponse reponse_non_disponible(std::string_view nom);

namespace commandes {

// Exercise engine.
Reponse cfg_ecrire(Application& app, const std::string& contenuB64);
Reponse choisir_fichier_cfg(Application& app, Etat& etat);
Reponse choisir_fichier_exercice(Application& app, Etat& etat);
Reponse ouvrir_dialogue(Application& app, Etat& etat, const std::string& typeExo);
Reponse ecrire_fichier(Application& app, Etat& etat, const std::optional<std::string>& chemin,
                       const std::string& contenuB64, const std::string& defautNom,
                       const std::string& filtre, const std::string& ext, bool sous);
Reponse copier_medias(Application& app, Etat& etat, const std::string& cheminFichier,
                      const std::vector<Media>& medias, const std::optional<Media>& imageJmm);
Reponse ecrire_page(Application& app, Etat& etat, const std::string& html,
                    const std::optional<std::string>& cheminExercice, const std::string& defautNom,
                    const std::vector<Media>& medias, const std::optional<Media>& imageJmm,
                    const std::optional<std::vector<std::string>>& relatifs);
Reponse enregistrer_texte(Application& app, const std::string& contenuB64,
                          const std::string& defautNom);

// Editor windows.
Reponse secours_info(Etat& etat, const std::string& chemin);
Reponse secours_ecrire(Etat& etat, const std::string& chemin, const std::string& contenuB64);
Reponse secours_effacer(Etat& etat, const std::string& chemin);
Reponse choisir_image(Application& app, Etat& etat, bool pourJmm);
Reponse choisir_son(Application& app, Etat& etat);
Reponse choisir_video(Application& app, Etat& etat);
Reponse parcourir_page(Application& app, const std::optional<std::string>& cheminExercice);

// Home window, recent files, interface language, updates.
Reponse choisir_langue(Application& app, const std::string& code);
Reponse recents_lire(Application& app);
Reponse recents_supprimer(Application& app, const std::string& chemin);
Reponse recents_vider(Application& app);
Reponse recents_ouvrir(Application& app, Etat& etat, const std::string& chemin);
Reponse ouvrir_manuel(Application& app, Etat& etat);
Reponse montrer_accueil(Application& app, Etat& etat);
Reponse installer_maj(Application& app, Etat& etat, const std::string& url, std::uint64_t taille);

// Exports.
Reponse export_papier(Application& app, const std::vector<PrintModel>& modeles,
                      const PrintOptions& options);
Reponse exporter_scorm(Application& app, Etat& etat, const std::string& titre,
                       const std::string& html, const std::optional<std::string>& cheminExercice,
                       const std::string& defautNom, const std::vector<Media>& medias,
                       const std::optional<Media>& imageJmm,
                       const std::optional<std::vector<std::string>>& relatifs,
                       const std::optional<std::string>& version);

// AI-assisted filling.
Reponse ia_lire(Application& app);
Reponse ia_ecrire(Application& app, const std::string& cfg_json);
Reponse ia_appeler(Application& app, const std::string& req_json);
Reponse ia_ollama_modeles();

// Unit builder.
Reponse kozt_autoriser(Etat& etat, const std::string& racine,
                       const std::optional<std::string>& cheminUnite,
                       const std::vector<std::string>& exercices);
Reponse kozt_lire(Application& app, Etat& etat, const std::string& chemin);
Reponse kozt_verifier(Etat& etat, const std::vector<std::string>& chemins);
Reponse kozt_ecrire(Etat& etat, const std::string& chemin, const std::string& contenuB64,
                    bool media);
Reponse kozt_ouvrir_page(Application& app, Etat& etat, const std::string& chemin);
Reponse kozt_choisir_unite(Application& app, Etat& etat);
Reponse kozt_choisir_exercices(Application& app, Etat& etat);
Reponse kozt_choisir_sortie(Application& app, Etat& etat, const std::string& defautNom,
                            const std::optional<std::string>& dossier, const std::string& ext,
                            const std::string& filtre);
Reponse kozt_choisir_dossier(Application& app, Etat& etat, const std::string& suggestion);

// Speech practice engine.
Reponse copier_moteur_oral(Application& app, const std::string& cheminPage);

// Desktop shell.
Reponse ouvrir_editeur(Application& app, Etat& etat, const std::string& typeExo);
Reponse ouvrir_editeur_fichier(Application& app, Etat& etat, const std::string& typeExo,
                               const std::string& chemin);
Reponse titre(Application& app, const std::string& fenetre, const std::string& titre);
Reponse etat_modifie(const std::string& fenetre, Etat& etat, bool modifie);
Reponse fermer_fenetre(Application& app, const std::string& fenetre, Etat& etat);
Reponse info(Application& app, const std::string& texte);
Reponse confirmer(Application& app, const std::string& texte, const std::optional<ConfOpts>& opts);
Reponse log_erreur(const std::string& module, const std::string& message,
                   const std::string& erreur);
Reponse ouvrir_url(Application& app, const std::string& url);
Reponse lire_presse_papiers(Application& app);
Reponse lire_base64(Application& app, Etat& etat, const std::string& chemin);
Reponse exo_existe(Etat& etat, const std::string& chemin);
Reponse essai_demander_fermeture(const std::string& fenetre);

}  // namespace commandes
}  // namespace qb
