/*
 * Reads, stores and deletes named secrets through libsecret's blocking calls. Each operation first
 * checks that a session bus can be found, then copies its views into C strings and makes one call
 * with the shared schema. A GError from that call becomes the text of the Echec returned. Nothing
 * is cached between calls: every read asks the service again.
 */
#include <libsecret/secret.h>
#include <sys/stat.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "plateforme/trousseau.hpp"
#include "qb_application.hpp"

namespace qb {

namespace {

// The program's items: one attribute, the secret's name.
const SecretSchema* schema() {
  // The entry with a null name ends the attribute list. With SECRET_SCHEMA_NONE the schema's name
  // takes part in matching, so changing the identifier would hide the items already stored.
  static const SecretSchema s = {
      QB_APP_IDENTIFIANT ".secret",
      SECRET_SCHEMA_NONE,
      {{"nom", SECRET_SCHEMA_ATTRIBUTE_STRING}, {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
      0,
      nullptr,
      nullptr,
      nullptr,
      nullptr,
      nullptr,
      nullptr,
      nullptr};
  return &s;
}

// Where GLib would look for the session bus without starting one: the
// address given by the session, or the user's bus socket.
bool bus_de_session() {
  const char* adresse = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  // Only the presence of an address is checked; a bus that doesn't answer shows up later, as the
  // GError of the libsecret call.
  if (adresse != nullptr && *adresse != '\0') return true;
  const char* execution = std::getenv("XDG_RUNTIME_DIR");
  if (execution == nullptr || *execution == '\0') return false;
  struct stat st;
  const std::string socket = std::string(execution) + "/bus";
  return ::stat(socket.c_str(), &st) == 0 && S_ISSOCK(st.st_mode);
}

constexpr const char* TEXTE_SANS_BUS = "aucun trousseau : pas de bus de session";

// The service's description of a failure, freed.
std::string texte_erreur(GError* e) {
  // Takes ownership of `e`, which the caller must not use afterwards; the message is copied before
  // the free. Null is accepted, since a store can fail without setting an error.
  std::string t = "trousseau indisponible : ";
  t += (e != nullptr && e->message != nullptr) ? e->message : "erreur inconnue";
  if (e != nullptr) g_error_free(e);
  return t;
}

}  // namespace

Resultat<std::optional<std::string>> TrousseauSecret::lire(std::string_view nom) {
  if (!bus_de_session()) return Echec{TEXTE_SANS_BUS};
  const std::string n(nom);
  GError* erreur = nullptr;
  gchar* secret =
      secret_password_lookup_sync(schema(), nullptr, &erreur, "nom", n.c_str(), nullptr);
  // The error is tested first because a null secret comes back both on failure and when no item
  // has this name; only the second is an empty optional.
  if (erreur != nullptr) return Echec{texte_erreur(erreur)};
  if (secret == nullptr) return std::optional<std::string>{};
  std::string valeur(secret);
  secret_password_free(secret);
  return std::optional<std::string>{std::move(valeur)};
}

Resultat<void> TrousseauSecret::ecrire(std::string_view nom, std::string_view libelle,
                                       std::string_view secret) {
  if (!bus_de_session()) return Echec{TEXTE_SANS_BUS};
  // A secret is a C string there: one holding U+0000 would be cut.
  if (secret.find('\0') != std::string_view::npos)
    return Echec{"trousseau indisponible : secret illisible pour le trousseau"};
  const std::string n(nom), l(libelle), s(secret);
  GError* erreur = nullptr;
  // Storing under a name already present replaces that item, as the attributes match. The label is
  // no part of the match.
  const gboolean fait =
      secret_password_store_sync(schema(), SECRET_COLLECTION_DEFAULT, l.c_str(), s.c_str(), nullptr,
                                 &erreur, "nom", n.c_str(), nullptr);
  if (erreur != nullptr || !fait) return Echec{texte_erreur(erreur)};
  return {};
}

Resultat<void> TrousseauSecret::effacer(std::string_view nom) {
  if (!bus_de_session()) return Echec{TEXTE_SANS_BUS};
  const std::string n(nom);
  GError* erreur = nullptr;
  // The returned flag is ignored: it is false when nothing was removed, so deleting an absent name
  // succeeds.
  secret_password_clear_sync(schema(), nullptr, &erreur, "nom", n.c_str(), nullptr);
  if (erreur != nullptr) return Echec{texte_erreur(erreur)};
  return {};
}

}  // namespace qb
