// The one result type of the native side: a value, or a French error text
// that the caller shows or answers as it stands. Every function that can
// fail answers a `Resultat`; `Resultat<void>` carries no value.
//
//   Resultat<Octets> lire(...) { ... return Echec{"texte"}; ... return octets; }
#pragma once

#include <optional>
#include <string>
#include <utility>

namespace qb {

// A failure, convertible to any `Resultat<T>`.
struct Echec {
  std::string texte;
};

template <class T>
class Resultat {
 public:
  Resultat(T valeur) : valeur_(std::move(valeur)) {}
  Resultat(Echec e) : erreur_(std::move(e.texte)) {}
  static Resultat echec(std::string texte) { return Echec{std::move(texte)}; }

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
  std::optional<T> valeur_;
  std::string erreur_;
};

// Success without a value, or an error text.
template <>
class Resultat<void> {
 public:
  Resultat() = default;
  Resultat(Echec e) : echoue_(true), erreur_(std::move(e.texte)) {}
  static Resultat echec(std::string texte) { return Echec{std::move(texte)}; }
  bool ok() const { return !echoue_; }
  explicit operator bool() const { return ok(); }
  const std::string& erreur() const { return erreur_; }

 private:
  bool echoue_ = false;
  std::string erreur_;
};

}  // namespace qb
