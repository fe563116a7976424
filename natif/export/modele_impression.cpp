/*
 * Turns parsed JSON into the records of the paper export: worksheet models with their items, and
 * the export options. A Champ pairs a field name with a function that checks one JSON value and
 * stores it in the member it refers to. A record function creates a default record, builds a
 * Lecteur over its members and passes both to `lu`; item variants go through `variante` instead.
 * Readers nest, a model calling the item reader and an item those for its image or zones, and
 * errors come back as failed results. The fields hold references, so a record must stay in place
 * until reading ends.
 */
#include "export/modele_impression.hpp"

#include <cstdint>
#include <functional>
#include <limits>

#include <nlohmann/json.hpp>

#include "pont/enregistrements.hpp"

using nlohmann::json;

namespace qb {

namespace {

using Lecteur = LecteurEnregistrement;
using Champ = LecteurEnregistrement::Champ;
using Erreur = std::optional<std::string>;

// A field that may be left out, keeping the default its record gave it.
Champ facultatif(Champ c) {
    c.obligatoire = false;
    return c;
}

// A whole number from 0 to `max`. Negative and too large numbers are invalid
// values; a number written with a fraction or an exponent has the wrong type.
template <class T>
Champ non_signe(std::string nom, T& cible, const char* type) {
    // The field holds `cible` by reference and `type` as a bare pointer, so neither may go away
    // before the field does.
    return {std::move(nom), true, [&cible, type](const json& v) -> Erreur {
                constexpr std::uint64_t max = std::numeric_limits<T>::max();
                if (v.is_number_unsigned()) {
                    // Compared in 64 bits before the cast narrows the value: for a `u8` target 255
                    // is stored, while 256 is refused instead of wrapping to 0.
                    if (v.get<std::uint64_t>() > max) return message_json::valeur_invalide(v, type);
                    cible = static_cast<T>(v.get<std::uint64_t>());
                    return std::nullopt;
                }
                // nlohmann's is_number_integer is true of unsigned values as well, so this test
                // has to follow the unsigned one. -1 ends here as an invalid value; 2.5 goes on to
                // the wrong type.
                if (v.is_number_integer()) return message_json::valeur_invalide(v, type);  // negative
                return message_json::type_invalide(v, type);
            }};
}

Champ signe32(std::string nom, std::int32_t& cible) {
    return {std::move(nom), false, [&cible](const json& v) -> Erreur {
                if (v.is_number_integer()) {
                    constexpr auto min = std::numeric_limits<std::int32_t>::min();
                    constexpr auto max = std::numeric_limits<std::int32_t>::max();
                    // An unsigned value is compared as unsigned, because reading
                    // 18446744073709551615 as int64 would give -1 and let it through. A signed one
                    // needs both bounds.
                    const bool dedans = v.is_number_unsigned()
                                            ? v.get<std::uint64_t>() <= static_cast<std::uint64_t>(max)
                                            : v.get<std::int64_t>() >= min && v.get<std::int64_t>() <= max;
                    if (!dedans) return message_json::valeur_invalide(v, "i32");
                    cible = static_cast<std::int32_t>(v.get<std::int64_t>());
                    return std::nullopt;
                }
                return message_json::type_invalide(v, "i32");
            }};
}

// A mandatory list, read through `lire_element`, which is moved into the field so that it lives as
// long as the field does. `cible` is replaced after the list was read without error, so a failure
// leaves it as it was.
template <class T>
Champ liste(std::string nom, std::vector<T>& cible, std::function<Resultat<T>(const json&)> lire_element) {
    return {std::move(nom), true, [&cible, lire_element = std::move(lire_element)](const json& v) -> Erreur {
                auto r = lire_liste<T>(v, lire_element);
                if (!r) return r.erreur();
                cible = std::move(r).valeur();
                return std::nullopt;
            }};
}

Resultat<std::string> lire_texte(const json& v) {
    if (auto e = Lecteur::verifier_texte(v)) return Resultat<std::string>::echec(*e);
    return v.get<std::string>();
}

Resultat<std::uint64_t> lire_usize(const json& v) {
    std::uint64_t n = 0;
    if (auto e = non_signe("", n, "usize").lire(v)) return Resultat<std::uint64_t>::echec(*e);
    return n;
}

Champ textes(std::string nom, std::vector<std::string>& cible) {
    return liste<std::string>(std::move(nom), cible, lire_texte);
}

// A map whose every value is a text; null is refused like any other kind.
Champ carte_textes(std::string nom, std::map<std::string, std::string>& cible) {
    return {std::move(nom), false, [&cible](const json& v) -> Erreur {
                if (!v.is_object()) return message_json::type_invalide(v, "a map");
                // Built aside and moved in at the end, so a bad value halfway leaves `cible`
                // untouched.
                std::map<std::string, std::string> carte;
                for (auto it = v.begin(); it != v.end(); ++it) {
                    if (auto e = Lecteur::verifier_texte(it.value())) return e;
                    carte[it.key()] = it.value().get<std::string>();
                }
                cible = std::move(carte);
                return std::nullopt;
            }};
}

// A nested record read by `lire`.
template <class T>
Champ enregistrement(std::string nom, T& cible, Resultat<T> (*lire)(const json&)) {
    return {std::move(nom), true, [&cible, lire](const json& v) -> Erreur {
                auto r = lire(v);
                if (!r) return r.erreur();
                cible = std::move(r).valeur();
                return std::nullopt;
            }};
}

// The same, absent when null.
template <class T>
Champ enregistrement_optionnel(std::string nom, std::optional<T>& cible, Resultat<T> (*lire)(const json&)) {
    return {std::move(nom), false, [&cible, lire](const json& v) -> Erreur {
                if (v.is_null()) {
                    cible.reset();
                    return std::nullopt;
                }
                auto r = lire(v);
                if (!r) return r.erreur();
                cible = std::move(r).valeur();
                return std::nullopt;
            }};
}

// Reads `v` into `valeur` through the lecteur whose fields point into it.
template <class T>
Resultat<T> lu(T& valeur, const Lecteur& lecteur, const json& v) {
    if (auto e = lecteur.lire(v)) return Resultat<T>::echec(*e);
    // `valeur` is a reference, so without the move the record would be copied into the result. The
    // lecteur's fields still point into the record afterwards, so it must not be used for a second
    // reading.
    return std::move(valeur);
}

Resultat<AudioDoc> lire_audio(const json& v) {
    AudioDoc a;
    Lecteur l("AudioDoc", {Lecteur::texte("fichier", a.fichier), non_signe("ecoutes", a.ecoutes, "u32")});
    return lu(a, l, v);
}

Resultat<ImageDoc> lire_image(const json& v) {
    ImageDoc i;
    // The closing 1 stands for `fichier`, the one field not made optional here. A record's minimum
    // has to be changed together with its optional fields.
    Lecteur l("ImageDoc",
              {Lecteur::texte("fichier", i.fichier), facultatif(non_signe("w", i.w, "u32")),
               facultatif(non_signe("h", i.h, "u32")), Lecteur::texte_optionnel("data", i.data)},
              1);
    return lu(i, l, v);
}

Resultat<Zone> lire_zone(const json& v) {
    Zone z;
    Lecteur l("Zone",
              {signe32("x1", z.x1), signe32("y1", z.y1), signe32("x2", z.x2), signe32("y2", z.y2),
               facultatif(Lecteur::texte("label", z.label))},
              0);
    return lu(z, l, v);
}

Resultat<MatchRight> lire_droite(const json& v) {
    MatchRight d;
    Lecteur l("MatchRight", {Lecteur::texte("text", d.text), non_signe("correct", d.correct, "usize")});
    return lu(d, l, v);
}

// The fields of one variant, read from the object (its `kind` member is one
// of the ignored keys) or from the array's elements after the kind.
template <class T>
Resultat<Item> variante(T& valeur, const std::string& nom, std::vector<Champ> champs, std::size_t minimum,
                        const json& champs_json) {
    Lecteur l("variant Item::" + nom, std::move(champs), minimum);
    if (auto e = l.lire(champs_json)) return Resultat<Item>::echec(*e);
    // T selects the alternative of Item, so the struct that a branch fills decides what the item
    // becomes.
    return Item(std::move(valeur));
}

// Finds the kind first, then reads the matching struct from the fields. An object is passed on
// whole; an array is split, so ["shortAnswer", 3, "Capital?"] gives the kind shortAnswer and the
// fields 3 and "Capital?".
Resultat<Item> lire_item(const json& v) {
    // Points into `v`. Null means that no kind was found; a kind that is present but is a JSON
    // null is refused further down for its type.
    const json* kind = nullptr;
    json reste;
    if (v.is_object()) {
        auto it = v.find("kind");
        if (it != v.end()) kind = &*it;
    } else if (v.is_array()) {
        if (!v.empty()) kind = &v.front();
        reste = json::array();
        // Starts at 1 so that the first field after the kind sits at position 0, where the lecteur
        // expects it.
        for (std::size_t i = 1; i < v.size(); ++i) reste.push_back(v[i]);
    } else {
        return Resultat<Item>::echec(message_json::type_invalide(v, "internally tagged enum Item"));
    }
    if (!kind) return Resultat<Item>::echec(message_json::champ_manquant("kind"));
    if (!kind->is_string()) return Resultat<Item>::echec(message_json::type_invalide(*kind, "variant identifier"));
    const json& champs = v.is_object() ? v : reste;
    const std::string& tag = kind->get_ref<const std::string&>();

    if (tag == "multipleChoice") {
        MultipleChoice m;
        std::vector<Champ> c{non_signe("number", m.number, "usize"), Lecteur::texte("question", m.question),
                             textes("options", m.options), liste<std::uint64_t>("correct", m.correct, lire_usize)};
        return variante(m, "MultipleChoice", std::move(c), 4, champs);
    }
    if (tag == "shortAnswer") {
        ShortAnswer s;
        std::vector<Champ> c{non_signe("number", s.number, "usize"), Lecteur::texte("question", s.question),
                             facultatif(textes("reponses", s.reponses))};
        return variante(s, "ShortAnswer", std::move(c), 2, champs);
    }
    if (tag == "matching") {
        Matching m;
        std::vector<Champ> c{Lecteur::texte("leftTitle", m.leftTitle), textes("left", m.left),
                             Lecteur::texte("rightTitle", m.rightTitle),
                             liste<MatchRight>("right", m.right, lire_droite)};
        return variante(m, "Matching", std::move(c), 4, champs);
    }
    // Both kinds fill the same struct, so the resulting Item no longer tells which of the two was
    // sent.
    if (tag == "hotspot" || tag == "jct") {
        Hotspot h;
        std::vector<Champ> c{enregistrement("image", h.image, lire_image), liste<Zone>("zones", h.zones, lire_zone)};
        return variante(h, "Hotspot", std::move(c), 2, champs);
    }
    // This list is written by hand: a new branch above needs its kind added here.
    return Resultat<Item>::echec("unknown variant `" + tag +
                                 "`, expected one of `multipleChoice`, `shortAnswer`, `matching`, `hotspot`, `jct`");
}

}  // namespace

// The minimum is 3 because `items` is the third field: `instructions` before it takes up a
// position in the array form although it is an optional text.
Resultat<PrintModel> lire_modele_impression(const json& v) {
    PrintModel m;
    Lecteur l("PrintModel",
              {Lecteur::texte("title", m.title), Lecteur::texte_optionnel("instructions", m.instructions),
               liste<Item>("items", m.items, lire_item), carte_textes("metadata", m.metadata),
               enregistrement_optionnel("audio", m.audio, lire_audio)},
              3);
    return lu(m, l, v);
}

Resultat<std::vector<PrintModel>> lire_modeles_impression(const json& v) {
    return lire_liste<PrintModel>(v, lire_modele_impression);
}

// The choice texts are stored without being compared with the known values, so an unfamiliar
// `format` is not refused here. The last three fields may be left out, hence the minimum of 5;
// `versions` goes up to 255.
Resultat<PrintOptions> lire_options_impression(const json& v) {
    PrintOptions o;
    Lecteur l("PrintOptions",
              {Lecteur::texte("format", o.format), Lecteur::texte("answerKey", o.answerKey),
               Lecteur::drapeau("header", o.header), Lecteur::texte("fontSize", o.fontSize),
               Lecteur::drapeau("dys", o.dys), facultatif(Lecteur::texte("optionsParLigne", o.optionsParLigne)),
               facultatif(Lecteur::drapeau("apercu", o.apercu)), facultatif(non_signe("versions", o.versions, "u8"))},
              5);
    return lu(o, l, v);
}

}  // namespace qb
