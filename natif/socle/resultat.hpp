// Result of a native operation: a value, or a French error text that the
// command answers as it stands.
#pragma once

#include <optional>
#include <string>
#include <utility>

namespace qb {

template <class T>
class Resultat {
 public:
  Resultat(T valeur) : valeur_(std::move(valeur)) {}
  static Resultat echec(std::string texte) { return Resultat(std::move(texte), 0); }

  bool ok() const { return valeur_.has_value(); }
  explicit operator bool() const { return ok(); }
  const T& valeur() const& { return *valeur_; }
  T& valeur() & { return *valeur_; }
  T&& valeur() && { return std::move(*valeur_); }
  const T& operator*() const& { return *valeur_; }
  T& operator*() & { return *valeur_; }
  const T* operator->() const { return &*valeur_; }
  // The error text; empty on success.
  const std::string& erreur() const { return erreur_; }

 private:
  Resultat(std::string texte, int) : erreur_(std::move(texte)) {}
  std::optional<T> valeur_;
  std::string erreur_;
};

// Success without a value, or an error text.
template <>
class Resultat<void> {
 public:
  Resultat() = default;
  static Resultat echec(std::string texte) {
    Resultat r;
    r.echoue_ = true;
    r.erreur_ = std::move(texte);
    return r;
  }
  bool ok() const { return !echoue_; }
  explicit operator bool() const { return ok(); }
  const std::string& erreur() const { return erreur_; }

 private:
  bool echoue_ = false;
  std::string erreur_;
};

}  // namespace qb
