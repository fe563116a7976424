/*
 * Turns the platform's callback dialogs into calls that return an answer. File and folder requests
 * set the dialog's kind and pass through attendre_fichiers, message boxes through attendre_bouton,
 * and each call has a channel of its own. The calling thread sleeps until the callback answers or
 * is destroyed, so it must not be the thread that has to deliver that answer.
 */
#include "coquille/dialogues.hpp"

namespace qb {

namespace {

ReponseDialogueFichier attendre_fichiers(Dialogues& dialogues, DialogueFichier dialogue) {
  CanalUnique<std::vector<std::string>> canal;
  auto emetteur = canal.emetteur();
  dialogues.dialogue_fichier(std::move(dialogue), [emetteur](ReponseDialogueFichier reponse) {
    // A cancelled dialog sends nothing; the wait then ends when the callback, the last holder of
    // the sender, is destroyed.
    if (reponse) emetteur->envoyer(std::move(*reponse));
  });
  // Drops the local share of the sender, leaving it to the callback alone. Without this, a
  // callback destroyed without an answer would not close the channel and recevoir would wait
  // forever.
  emetteur.reset();
  return canal.recevoir();
}

std::optional<std::string> un_chemin(Dialogues& dialogues, DialogueFichier dialogue,
                                     GenreDialogueFichier genre) {
  dialogue.genre = genre;
  auto r = attendre_fichiers(dialogues, std::move(dialogue));
  // An empty list counts as a cancellation, which also keeps front() valid; demander_fichiers
  // passes such a list on unchanged.
  if (!r || r->empty()) return std::nullopt;
  return std::move(r->front());
}

// The answer of a message box; none when the box went away unanswered.
std::optional<ReponseBouton> attendre_bouton(Dialogues& dialogues, BoiteMessage boite) {
  CanalUnique<ReponseBouton> canal;
  auto emetteur = canal.emetteur();
  dialogues.boite_message(std::move(boite), [emetteur](ReponseBouton reponse) {
    emetteur->envoyer(std::move(reponse));
  });
  emetteur.reset();
  return canal.recevoir();
}

}  // namespace

std::optional<std::string> demander_fichier(Dialogues& dialogues, DialogueFichier dialogue) {
  return un_chemin(dialogues, std::move(dialogue), GenreDialogueFichier::ouvrir);
}

std::optional<std::vector<std::string>> demander_fichiers(Dialogues& dialogues,
                                                          DialogueFichier dialogue) {
  dialogue.genre = GenreDialogueFichier::ouvrir_plusieurs;
  return attendre_fichiers(dialogues, std::move(dialogue));
}

std::optional<std::string> demander_chemin_enregistrement(Dialogues& dialogues,
                                                          DialogueFichier dialogue) {
  return un_chemin(dialogues, std::move(dialogue), GenreDialogueFichier::enregistrer);
}

std::optional<std::string> demander_dossier(Dialogues& dialogues, DialogueFichier dialogue) {
  return un_chemin(dialogues, std::move(dialogue), GenreDialogueFichier::dossier);
}

ReponseBouton demander_bouton(Dialogues& dialogues, BoiteMessage boite) {
  auto r = attendre_bouton(dialogues, std::move(boite));
  if (!r) return ReponseBouton{ReponseBouton::Genre::annuler, {}};
  return std::move(*r);
}

bool demander_oui_non(Dialogues& dialogues, BoiteMessage boite) {
  // The first label is copied before boite is moved away. With labels {"Oui", "Non"}, a libelle
  // answer of "Oui" gives true and "Non" gives false.
  const std::optional<std::string> premier =
      boite.libelles.empty() ? std::nullopt : std::optional<std::string>(boite.libelles.front());
  auto r = attendre_bouton(dialogues, std::move(boite));
  if (!r) return false;
  switch (r->genre) {
    case ReponseBouton::Genre::oui:
    case ReponseBouton::Genre::ok: return true;
    case ReponseBouton::Genre::libelle: return premier && r->libelle == *premier;
    default: return false;
  }
}

}  // namespace qb
