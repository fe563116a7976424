// Bridge records and the one reader of typed records.
//
// A record is a struct that lists its fields, each a key and a member:
//
//   struct Media {
//     std::string source;
//     std::string nom;
//     std::optional<std::string> dossier;
//     static constexpr auto champs() {
//       return std::tuple{champ("source", &Media::source), champ("nom", &Media::nom),
//                         champ("dossier", &Media::dossier)};
//     }
//   };
//
// The same description serves both readings:
//  - `lire_enregistrement`: a record sent inside the arguments, accepted as a
//    JSON object (members visited in the alphabetical order of their names,
//    unknown ones ignored) or as an array holding every field in order;
//  - `lire_arguments`: the argument object of a command, its keys read in
//    the order of the fields; a failure names the command and the key.
// Field types: text, flag, whole numbers (u8, u16, u32, u64, i32, i64), f64,
// `std::optional` of any of them (missing or null: absent), `std::vector` (a
// JSON array), `std::map` from texts (a JSON object), another record, a
// choice of records told apart by a tag member (`ChoixEtiquete`), and
// `Brut<"Nom">`: a record that its own subsystem reads in full, kept as the
// parsed JSON value (an object or an array).
//
// A field may also be declared
//  - `.defaut()`: it may be left out, of an object or off the end of an
//    array, and then keeps the value the record gives it;
//  - `.nomme("usize")`: a whole number named so in the messages instead of
//    its own kind (a count or a position).
// Whole numbers outside their kind's range (negative ones for the unsigned
// kinds) are refused as invalid values; other numbers as invalid types.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "socle/resultat.hpp"

namespace qb {

// ---------------------------------------------------------------- fields

template <class R, class T>
struct Champ {
  std::string_view cle;
  T R::*membre;
  bool par_defaut = false;
  std::string_view nom_nombre = {};  // empty: the number's own kind

  constexpr Champ defaut() const {
    Champ c = *this;
    c.par_defaut = true;
    return c;
  }
  constexpr Champ nomme(std::string_view nom) const {
    Champ c = *this;
    c.nom_nombre = nom;
    return c;
  }
};

template <class R, class T>
constexpr Champ<R, T> champ(std::string_view cle, T R::*membre) {
  return {cle, membre};
}

// A name given as a template argument: Brut<"PrintModel">.
template <std::size_t N>
struct NomFixe {
  char texte[N];
  constexpr NomFixe(const char (&t)[N]) { std::copy_n(t, N, texte); }
  constexpr std::string_view vue() const { return {texte, N - 1}; }
};

// A record read in full by its own subsystem: the JSON value as received.
template <NomFixe Nom>
struct Brut {
  nlohmann::json valeur;
  static constexpr std::string_view nom() { return Nom.vue(); }
};

// A choice between records told apart by the text of one member, the tag: a
// specialisation of `ChoixEtiquete` for the `std::variant` of the records
// names the choice, its tag key and its tags:
//
//   template <> struct ChoixEtiquete<Item> {
//     static constexpr std::string_view nom = "Item";
//     static constexpr std::string_view cle = "kind";
//     static constexpr auto variantes() {
//       return std::tuple{variante<Question>("question"), variante<Image>("image")};
//     }
//   };
//
// The choice is read from an object (the tag member, then the variant's
// fields; the tag is one of the unknown keys the record ignores) or from an
// array whose first element is the tag, followed by the variant's fields.
// Several tags may stand for one record.
template <class T>
struct ChoixEtiquete;

template <class V>
struct Variante {
  using Type = V;
  std::string_view etiquette;
};

template <class V>
constexpr Variante<V> variante(std::string_view etiquette) {
  return {etiquette};
}

// A command that takes no JSON argument.
struct SansArguments {
  static constexpr auto champs() { return std::tuple{}; }
};

// ---------------------------------------------------------------- records

// One media file to copy beside an exercise or a page.
struct Media {
  std::string source;                  // absolute path (or base64 bytes for the QMap picture)
  std::string nom;                     // file name to write
  std::optional<std::string> dossier;  // "sounds", "images", "videos", "" or absent
  bool operator==(const Media&) const = default;
  static constexpr std::string_view nom_struct() { return "Media"; }
  static constexpr auto champs() {
    return std::tuple{champ("source", &Media::source), champ("nom", &Media::nom),
                      champ("dossier", &Media::dossier)};
  }
};

// Options of the confirmation box.
struct ConfOpts {
  std::optional<std::string> titre;
  std::optional<bool> sansIcone;
  std::optional<bool> defautOui;
  bool operator==(const ConfOpts&) const = default;
  static constexpr std::string_view nom_struct() { return "ConfOpts"; }
  static constexpr auto champs() {
    return std::tuple{champ("titre", &ConfOpts::titre), champ("sansIcone", &ConfOpts::sansIcone),
                      champ("defautOui", &ConfOpts::defautOui)};
  }
};

// A student page to write with what goes beside it, as `ecrire_page` and
// `exporter_scorm` take it.
struct ArgumentsPage {
  std::string html;
  std::optional<std::string> cheminExercice;
  std::string defautNom;
  std::vector<Media> medias;
  std::optional<Media> imageJmm;
  std::optional<std::vector<std::string>> relatifs;
  static constexpr auto champs() {
    using A = ArgumentsPage;
    return std::tuple{
        champ("html", &A::html),           champ("cheminExercice", &A::cheminExercice),
        champ("defautNom", &A::defautNom), champ("medias", &A::medias),
        champ("imageJmm", &A::imageJmm),   champ("relatifs", &A::relatifs)};
  }
};

// Answer of the media pickers: with `dataUrl` (pictures; written even when
// empty) or without it (sounds, videos).
struct MediaChoisi {
  std::string nom;
  std::string source;
  std::optional<std::string> dataUrl;
};

// A backup newer than its exercise.
struct InfoSecours {
  std::string chemin;
  std::uint64_t ms = 0;
};

// ---------------------------------------------------------------- messages

// The JSON reader's messages, shared by every record.
namespace message_json {
// "invalid type: integer `7`, expected struct Media"
std::string type_invalide(const nlohmann::json& trouve, std::string_view attendu);
// "invalid value: integer `300`, expected u8"
std::string valeur_invalide(const nlohmann::json& trouve, std::string_view attendu);
// "unknown variant `essay`, expected one of `question`, `image`"
std::string variante_inconnue(std::string_view etiquette,
                              const std::vector<std::string_view>& etiquettes);
// "missing field `source`"
std::string champ_manquant(std::string_view champ);
// "invalid length 2, expected struct Media with 3 elements"
std::string longueur_invalide(std::size_t longueur, std::string_view attendu);
// How the reader names a JSON value in a message ("string \"x\"", "map", ...).
std::string decrire(const nlohmann::json& valeur);
}  // namespace message_json

// "arguments invalides pour la commande {cmd}, clé {clé} : {message}"
std::string texte_arguments_invalides(std::string_view commande, std::string_view cle,
                                      std::string_view message);

// ---------------------------------------------------------------- reader

namespace lecteur_json {

template <class T>
struct EstOptionnel : std::false_type {};
template <class T>
struct EstOptionnel<std::optional<T>> : std::true_type {};
template <class T>
struct EstListe : std::false_type {};
template <class T>
struct EstListe<std::vector<T>> : std::true_type {};
template <class T>
struct EstCarte : std::false_type {};
template <class T>
struct EstCarte<std::map<std::string, T>> : std::true_type {};
template <class T>
struct EstBrut : std::false_type {};
template <NomFixe N>
struct EstBrut<Brut<N>> : std::true_type {};
template <class T>
concept Enregistrement = requires {
  T::champs();
};
template <class T>
concept Choix = requires {
  ChoixEtiquete<T>::variantes();
};

// The whole-number kinds and their names in messages.
template <class T>
constexpr std::string_view NOM_ENTIER = {};
template <>
inline constexpr std::string_view NOM_ENTIER<std::uint8_t> = "u8";
template <>
inline constexpr std::string_view NOM_ENTIER<std::uint16_t> = "u16";
template <>
inline constexpr std::string_view NOM_ENTIER<std::uint32_t> = "u32";
template <>
inline constexpr std::string_view NOM_ENTIER<std::uint64_t> = "u64";
template <>
inline constexpr std::string_view NOM_ENTIER<std::int32_t> = "i32";
template <>
inline constexpr std::string_view NOM_ENTIER<std::int64_t> = "i64";
template <class T>
concept Entier = !NOM_ENTIER<T>.empty();

// A whole number of kind T: an integer inside T's range.
template <Entier T>
std::optional<std::string> lire_entier(const nlohmann::json& v, T& cible, std::string_view nom) {
  if (nom.empty()) nom = NOM_ENTIER<T>;
  if (!v.is_number_integer()) return message_json::type_invalide(v, nom);
  constexpr auto min = std::numeric_limits<T>::min();
  constexpr auto max = std::numeric_limits<T>::max();
  if (v.is_number_unsigned()) {
    const std::uint64_t n = v.get<std::uint64_t>();
    if (n > static_cast<std::uint64_t>(max)) return message_json::valeur_invalide(v, nom);
    cible = static_cast<T>(n);
  } else {
    const std::int64_t n = v.get<std::int64_t>();
    if (n < 0 ? n < static_cast<std::int64_t>(min)
              : static_cast<std::uint64_t>(n) > static_cast<std::uint64_t>(max))
      return message_json::valeur_invalide(v, nom);
    cible = static_cast<T>(n);
  }
  return std::nullopt;
}

template <class R>
std::string nom_struct() {
  if constexpr (requires { R::nom_struct(); })
    return std::string(R::nom_struct());
  else
    return "record";
}

// The readers take a JSON value `J`, const or not: the texts of a value the
// caller gives up (not const) are moved out of it rather than copied (a
// call's arguments may carry megabytes of page text).
template <class J>
concept Json = std::is_same_v<std::remove_const_t<J>, nlohmann::json>;

template <Json J, class R>
std::optional<std::string> lire_enregistrement(J& v, R& cible);
template <Json J, class T>
std::optional<std::string> lire_choix(J& v, T& cible);

// One value of a field's type; answers the reader's message on failure.
// `nom_nombre`: the name of a whole number's kind in messages (empty: its
// own), for the number itself or the numbers it holds.
template <Json J, class T>
std::optional<std::string> lire_valeur(J& v, T& cible, std::string_view nom_nombre = {}) {
  using nlohmann::json;
  if constexpr (EstOptionnel<T>::value) {
    if (v.is_null()) {
      cible.reset();
      return std::nullopt;
    }
    typename T::value_type x{};
    if (auto e = lire_valeur(v, x, nom_nombre)) return e;
    cible = std::move(x);
    return std::nullopt;
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!v.is_string()) return message_json::type_invalide(v, "a string");
    if constexpr (std::is_const_v<J>)
      cible = v.template get<std::string>();
    else
      cible = std::move(v.template get_ref<std::string&>());
    return std::nullopt;
  } else if constexpr (std::is_same_v<T, bool>) {
    if (!v.is_boolean()) return message_json::type_invalide(v, "a boolean");
    cible = v.template get<bool>();
    return std::nullopt;
  } else if constexpr (Entier<T>) {
    // A number written with a fraction or an exponent is refused even when
    // its value is whole.
    return lire_entier(v, cible, nom_nombre);
  } else if constexpr (std::is_same_v<T, double>) {
    if (!v.is_number()) return message_json::type_invalide(v, "f64");
    cible = v.template get<double>();
    return std::nullopt;
  } else if constexpr (EstListe<T>::value) {
    if (!v.is_array()) return message_json::type_invalide(v, "a sequence");
    T liste;
    liste.reserve(v.size());
    for (auto& e : v) {
      typename T::value_type x{};
      if (auto err = lire_valeur(e, x, nom_nombre)) return err;
      liste.push_back(std::move(x));
    }
    cible = std::move(liste);
    return std::nullopt;
  } else if constexpr (EstCarte<T>::value) {
    if (!v.is_object()) return message_json::type_invalide(v, "a map");
    T carte;
    for (auto it = v.begin(); it != v.end(); ++it) {
      typename T::mapped_type x{};
      if (auto err = lire_valeur(it.value(), x, nom_nombre)) return err;
      carte.emplace(it.key(), std::move(x));
    }
    cible = std::move(carte);
    return std::nullopt;
  } else if constexpr (Choix<T>) {
    return lire_choix(v, cible);
  } else if constexpr (EstBrut<T>::value) {
    if (!v.is_object() && !v.is_array())
      return message_json::type_invalide(v, "struct " + std::string(T::nom()));
    cible.valeur = v;
    return std::nullopt;
  } else {
    static_assert(Enregistrement<T>, "type de champ inconnu du lecteur");
    return lire_enregistrement(v, cible);
  }
}

// How many leading fields an array must hold: up to the last field that may
// not be left out.
template <class R>
constexpr std::size_t minimum_tableau() {
  constexpr auto champs = R::champs();
  std::size_t minimum = 0, i = 0;
  std::apply([&](const auto&... c) { ((++i, minimum = c.par_defaut ? minimum : i), ...); }, champs);
  return minimum;
}

template <Json J, class R>
std::optional<std::string> lire_enregistrement(J& v, R& cible) {
  constexpr auto champs = R::champs();
  constexpr std::size_t n = std::tuple_size_v<decltype(champs)>;
  std::optional<std::string> erreur;
  if (v.is_object()) {
    // The object's members come in the alphabetical order of their names.
    bool vus[n + 1] = {};
    for (auto it = v.begin(); it != v.end() && !erreur; ++it) {
      std::size_t i = 0;
      std::apply(
          [&](const auto&... c) {
            (
                [&] {
                  if (!erreur && c.cle == it.key()) {
                    erreur = lire_valeur(it.value(), cible.*(c.membre), c.nom_nombre);
                    vus[i] = true;
                  }
                  ++i;
                }(),
                ...);
          },
          champs);
    }
    if (erreur) return erreur;
    std::size_t i = 0;
    std::apply(
        [&](const auto&... c) {
          (
              [&] {
                using T = std::remove_reference_t<decltype(cible.*(c.membre))>;
                if (!erreur && !vus[i] && !EstOptionnel<T>::value && !c.par_defaut)
                  erreur = message_json::champ_manquant(c.cle);
                ++i;
              }(),
              ...);
        },
        champs);
    return erreur;
  }
  if (v.is_array()) {
    std::size_t i = 0;
    std::apply(
        [&](const auto&... c) {
          (
              [&] {
                if (erreur) return;
                if (i >= v.size()) {
                  // The fields left off the end keep their defaults.
                  if (i < minimum_tableau<R>())
                    erreur = message_json::longueur_invalide(
                        v.size(),
                        "struct " + nom_struct<R>() + " with " + std::to_string(n) + " elements");
                  return;
                }
                erreur = lire_valeur(v[i], cible.*(c.membre), c.nom_nombre);
                ++i;
              }(),
              ...);
        },
        champs);
    if (erreur) return erreur;
    if (v.size() > n) return message_json::longueur_invalide(v.size(), "fewer elements in array");
    return std::nullopt;
  }
  return message_json::type_invalide(v, "struct " + nom_struct<R>());
}

template <Json J, class T>
std::optional<std::string> lire_choix(J& v, T& cible) {
  using C = ChoixEtiquete<T>;
  const nlohmann::json* etiquette = nullptr;
  nlohmann::json champs;
  if (v.is_object()) {
    if (auto it = v.find(std::string(C::cle)); it != v.end()) etiquette = &*it;
  } else if (v.is_array()) {
    if (!v.empty()) etiquette = &v.front();
    champs = nlohmann::json::array();
    for (std::size_t i = 1; i < v.size(); ++i) champs.push_back(v[i]);
  } else {
    return message_json::type_invalide(v, "internally tagged enum " + std::string(C::nom));
  }
  if (!etiquette) return message_json::champ_manquant(C::cle);
  if (!etiquette->is_string()) return message_json::type_invalide(*etiquette, "variant identifier");
  const std::string& texte = etiquette->get_ref<const std::string&>();
  std::optional<std::optional<std::string>> lu;  // set once a tag has matched
  std::vector<std::string_view> etiquettes;
  std::apply(
      [&](const auto&... var) {
        (
            [&] {
              etiquettes.push_back(var.etiquette);
              if (lu || var.etiquette != texte) return;
              using V = typename std::remove_cvref_t<decltype(var)>::Type;
              V x{};
              lu = lire_enregistrement(v.is_object() ? v : champs, x);
              if (!*lu) cible = std::move(x);
            }(),
            ...);
      },
      C::variantes());
  if (!lu) return message_json::variante_inconnue(texte, etiquettes);
  return *lu;
}

// How deeply arrays and objects may nest in a JSON text read here: no page
// sends more than a few levels, and nothing later walks an unbounded depth.
inline constexpr int PROFONDEUR_MAX = 128;

// Whether a JSON text nests arrays and objects deeper than `limite`, told
// without parsing it (a deeper text is refused before any parser sees it).
bool trop_profond(std::string_view texte, int limite = PROFONDEUR_MAX);

// The argument object of a call, or the reason it cannot be read.
struct CorpsArguments {
  nlohmann::json objet;
  std::optional<std::string> probleme;
};
CorpsArguments lire_corps(std::string_view texte, bool brut);

}  // namespace lecteur_json

// Reads a record from a JSON value: the record, or the reader's message.
template <class R>
Resultat<R> lire_enregistrement(const nlohmann::json& valeur) {
  R r{};
  if (auto e = lecteur_json::lire_enregistrement(valeur, r)) return Echec{*e};
  return r;
}

// A JSON array of records, read element by element; the first failing
// element fails the whole list.
template <class R>
Resultat<std::vector<R>> lire_liste(const nlohmann::json& valeur) {
  std::vector<R> liste;
  if (auto e = lecteur_json::lire_valeur(valeur, liste)) return Echec{*e};
  return liste;
}

// Reads the arguments of command `commande` from the call's body (its JSON
// text, or raw bytes when `brut`): keys in the order of the fields; the
// first one that cannot be taken fails the call with
// `texte_arguments_invalides`. A command without fields never looks at the
// body.
template <class A>
Resultat<A> lire_arguments(std::string_view commande, std::string_view texte, bool brut) {
  A a{};
  constexpr auto champs = A::champs();
  if constexpr (std::tuple_size_v<decltype(champs)> == 0) {
    return a;
  } else {
    // (the body is read once: its texts are moved into the arguments)
    lecteur_json::CorpsArguments corps = lecteur_json::lire_corps(texte, brut);
    std::optional<std::string> erreur;
    std::apply(
        [&](const auto&... c) {
          (
              [&] {
                if (erreur) return;
                using T = std::remove_reference_t<decltype(a.*(c.membre))>;
                std::optional<std::string> m;
                if (corps.probleme) {
                  m = corps.probleme;
                } else {
                  auto it = corps.objet.find(std::string(c.cle));
                  if (it == corps.objet.end() ||
                      (it->is_null() && lecteur_json::EstOptionnel<T>::value)) {
                    if (!lecteur_json::EstOptionnel<T>::value && !c.par_defaut)
                      m = message_json::champ_manquant(c.cle);
                  } else {
                    m = lecteur_json::lire_valeur(*it, a.*(c.membre), c.nom_nombre);
                  }
                }
                if (m) erreur = texte_arguments_invalides(commande, c.cle, *m);
              }(),
              ...);
        },
        champs);
    if (erreur) return Echec{*erreur};
    return a;
  }
}

// ---------------------------------------------------------------- writers

// Reply records as compact JSON text, keys in their fixed order. Invalid
// UTF-8 in a text is written as U+FFFD; writing never throws.
std::string ecrire_media_choisi(const MediaChoisi& m);
std::string ecrire_info_secours(const InfoSecours& s);
// A text as a JSON string literal (quotes included), invalid UTF-8 replaced.
std::string chaine_json(std::string_view texte);

}  // namespace qb
