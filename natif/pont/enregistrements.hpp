// Bridge records: the argument records read from the pages (`Media`,
// `ConfOpts`), the reply records written for them (`MediaChoisi`,
// `InfoSecours`), and the record reader shared by every native record.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "socle/resultat.hpp"

namespace qb {

// One media file to copy beside an exercise or a page.
struct Media {
    std::string source;                  // absolute path (or base64 bytes for the QMap picture)
    std::string nom;                     // file name to write
    std::optional<std::string> dossier;  // "sounds", "images", "videos", "" or absent
    bool operator==(const Media&) const = default;
};

// Options of the confirmation box.
struct ConfOpts {
    std::optional<std::string> titre;
    std::optional<bool> sansIcone;
    std::optional<bool> defautOui;
    bool operator==(const ConfOpts&) const = default;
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

// The JSON reader's messages, shared by every record reader.
namespace message_json {
// "invalid type: integer `7`, expected struct Media"
std::string type_invalide(const nlohmann::json& trouve, std::string_view attendu);
// "invalid value: integer `300`, expected u8"
std::string valeur_invalide(const nlohmann::json& trouve, std::string_view attendu);
// "missing field `source`"
std::string champ_manquant(std::string_view champ);
// "invalid length 2, expected struct Media with 3 elements"
std::string longueur_invalide(std::size_t longueur, std::string_view attendu);
// How the reader names a JSON value in a message ("string \"x\"", "map", ...).
std::string decrire(const nlohmann::json& valeur);
}  // namespace message_json

// Reads a record accepted as a JSON object (members visited in the
// alphabetical order of their names, unknown ones ignored) or as an array
// holding the fields in declaration order (every field, or at least the first
// `minimum_tableau` when the record allows its last ones to be left off).
// Each field has its own reader, which checks the value and stores it; it
// answers an error text or nothing.
class LecteurEnregistrement {
public:
    struct Champ {
        std::string nom;
        bool obligatoire = false;
        // Called with the member's value (object form) or the element (array
        // form); answers the reader's message on a wrong type.
        std::function<std::optional<std::string>(const nlohmann::json&)> lire;
    };

    // nom_struct: the record's name as messages spell it ("Media").
    LecteurEnregistrement(std::string nom_struct, std::vector<Champ> champs);
    LecteurEnregistrement(std::string nom_struct, std::vector<Champ> champs, std::size_t minimum_tableau);

    // Nothing on success, else the reader's message.
    std::optional<std::string> lire(const nlohmann::json& valeur) const;

    // Field readers for the common kinds. A nullable field takes null as absent.
    static Champ texte(std::string nom, std::string& cible);
    static Champ texte_optionnel(std::string nom, std::optional<std::string>& cible);
    static Champ drapeau_optionnel(std::string nom, std::optional<bool>& cible);
    static Champ drapeau(std::string nom, bool& cible);
    static Champ entier(std::string nom, std::int64_t& cible);
    static Champ nombre(std::string nom, double& cible);

    // Wrong-type checks in the reader's wording (answer nothing when fine).
    static std::optional<std::string> verifier_texte(const nlohmann::json& v);
    static std::optional<std::string> verifier_drapeau(const nlohmann::json& v);

private:
    std::string nom_struct_;
    std::vector<Champ> champs_;
    std::size_t minimum_tableau_;
};

// A JSON array read element by element by `lire` (a JSON value → a
// `Resultat<T>`); the first failing element fails the whole list.
template <class T, class Json, class Lire>
Resultat<std::vector<T>> lire_liste(const Json& valeur, Lire lire) {
    if (!valeur.is_array()) return Resultat<std::vector<T>>::echec(message_json::type_invalide(valeur, "a sequence"));
    std::vector<T> liste;
    liste.reserve(valeur.size());
    for (const auto& e : valeur) {
        auto r = lire(e);
        if (!r) return Resultat<std::vector<T>>::echec(r.erreur());
        liste.push_back(std::move(r).valeur());
    }
    return liste;
}

Resultat<Media> lire_media(const nlohmann::json& valeur);
// A list of `Media` (`lire_liste`).
Resultat<std::vector<Media>> lire_medias(const nlohmann::json& valeur);
Resultat<ConfOpts> lire_conf_opts(const nlohmann::json& valeur);

// Reply records as compact JSON text, keys in their fixed order. Invalid
// UTF-8 in a text is written as U+FFFD; writing never throws.
std::string ecrire_media_choisi(const MediaChoisi& m);
std::string ecrire_info_secours(const InfoSecours& s);
// A text as a JSON string literal (quotes included), invalid UTF-8 replaced.
std::string chaine_json(std::string_view texte);

}  // namespace qb
