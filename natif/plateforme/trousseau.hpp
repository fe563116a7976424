// The desktop keyring seam: a few secrets of the user's (the key of the AI
// service) kept by the desktop rather than in a file of ours. The program
// gives `TrousseauSecret` (the Secret Service of the session bus, through
// libsecret); tests a fake, or the real one over a keyring daemon of their
// own.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "socle/resultat.hpp"

namespace qb {

class Trousseau {
 public:
  virtual ~Trousseau() = default;
  // The secret kept under `nom`, none when there is none. An error (in
  // French, never holding a secret) when no keyring answers.
  virtual Resultat<std::optional<std::string>> lire(std::string_view nom) = 0;
  // Keeps `secret` under `nom`, replacing what was kept there; `libelle` is
  // what the desktop's keyring manager shows.
  virtual Resultat<void> ecrire(std::string_view nom, std::string_view libelle,
                                std::string_view secret) = 0;
  // Forgets the secret kept under `nom` (nothing to do when there is none).
  virtual Resultat<void> effacer(std::string_view nom) = 0;
};

// The Secret Service of the desktop session (GNOME Keyring, KWallet...)
// through libsecret, in the default collection. Each secret is an item of
// the program's own schema whose attribute "nom" is the name given. Without
// a session bus nothing is asked (no bus is started for it) and every call
// fails. Calls block until the service answers; the service may ask the
// user to unlock the keyring first.
class TrousseauSecret : public Trousseau {
 public:
  Resultat<std::optional<std::string>> lire(std::string_view nom) override;
  Resultat<void> ecrire(std::string_view nom, std::string_view libelle,
                        std::string_view secret) override;
  Resultat<void> effacer(std::string_view nom) override;
};

}  // namespace qb
