// Dialog awaiters: each hands one prepared dialog to the platform with a
// callback that fills a one-shot channel, then waits on the channel. They
// block only the calling task's own thread, so several dialogs may be open at
// once, each answer reaching its own caller.
#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "plateforme/plateforme.hpp"

namespace qb {

// One value from one sender to one receiver. When the sender is dropped
// without sending, the receiver sees the channel closed (no value).
template <class T>
class CanalUnique {
  struct Partage {
    std::mutex m;
    std::condition_variable cv;
    std::optional<T> valeur;
    bool ferme = false;
  };

 public:
  class Emetteur {
   public:
    explicit Emetteur(std::shared_ptr<Partage> p) : p_(std::move(p)) {}
    Emetteur(const Emetteur&) = delete;
    Emetteur& operator=(const Emetteur&) = delete;
    ~Emetteur() { fermer(); }
    // A second send, or a send after the receiver gave up, is dropped.
    void envoyer(T valeur) {
      std::lock_guard<std::mutex> l(p_->m);
      if (p_->ferme) return;
      p_->valeur = std::move(valeur);
      p_->ferme = true;
      p_->cv.notify_all();
    }

   private:
    void fermer() {
      std::lock_guard<std::mutex> l(p_->m);
      if (p_->ferme) return;
      p_->ferme = true;
      p_->cv.notify_all();
    }
    std::shared_ptr<Partage> p_;
  };

  CanalUnique() : p_(std::make_shared<Partage>()) {}
  std::shared_ptr<Emetteur> emetteur() { return std::make_shared<Emetteur>(p_); }
  // Waits for the value, or for the channel to close without one.
  std::optional<T> recevoir() {
    std::unique_lock<std::mutex> l(p_->m);
    p_->cv.wait(l, [&] { return p_->ferme; });
    return std::move(p_->valeur);
  }

 private:
  std::shared_ptr<Partage> p_;
};

// One file to open; none when cancelled.
std::optional<std::string> demander_fichier(Dialogues& dialogues, DialogueFichier dialogue);
// Several files to open; none when cancelled.
std::optional<std::vector<std::string>> demander_fichiers(Dialogues& dialogues,
                                                          DialogueFichier dialogue);
// A file to save to; none when cancelled.
std::optional<std::string> demander_chemin_enregistrement(Dialogues& dialogues,
                                                          DialogueFichier dialogue);
// A folder; none when cancelled.
std::optional<std::string> demander_dossier(Dialogues& dialogues, DialogueFichier dialogue);
// True for the standard yes or ok, or for the first custom label; false for
// everything else, a dismissal or a box that never showed included.
bool demander_oui_non(Dialogues& dialogues, BoiteMessage boite);
// The pressed button; the standard cancel when no answer came.
ReponseBouton demander_bouton(Dialogues& dialogues, BoiteMessage boite);

}  // namespace qb
