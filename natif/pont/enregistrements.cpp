#include "pont/enregistrements.hpp"

#include <cstdio>

#include <nlohmann/json.hpp>

#include "socle/texte_utf8.hpp"

using nlohmann::json;

namespace qb {

namespace message_json {

std::string decrire(const json& v) {
    switch (v.type()) {
        case json::value_t::null: return "null";
        case json::value_t::boolean: return std::string("boolean `") + (v.get<bool>() ? "true" : "false") + "`";
        case json::value_t::number_unsigned: return "integer `" + std::to_string(v.get<std::uint64_t>()) + "`";
        case json::value_t::number_integer: return "integer `" + std::to_string(v.get<std::int64_t>()) + "`";
        case json::value_t::number_float: return "floating point `" + v.dump() + "`";
        case json::value_t::string: return "string " + chaine_json(v.get_ref<const std::string&>());
        case json::value_t::array: return "sequence";
        case json::value_t::object: return "map";
        case json::value_t::binary: return "byte array";
        default: return "value";
    }
}

std::string type_invalide(const json& trouve, std::string_view attendu) {
    return "invalid type: " + decrire(trouve) + ", expected " + std::string(attendu);
}

std::string valeur_invalide(const json& trouve, std::string_view attendu) {
    return "invalid value: " + decrire(trouve) + ", expected " + std::string(attendu);
}

std::string champ_manquant(std::string_view champ) { return "missing field `" + std::string(champ) + "`"; }

std::string longueur_invalide(std::size_t longueur, std::string_view attendu) {
    return "invalid length " + std::to_string(longueur) + ", expected " + std::string(attendu);
}

}  // namespace message_json

LecteurEnregistrement::LecteurEnregistrement(std::string nom_struct, std::vector<Champ> champs)
    : nom_struct_(std::move(nom_struct)), champs_(std::move(champs)), minimum_tableau_(champs_.size()) {}

LecteurEnregistrement::LecteurEnregistrement(std::string nom_struct, std::vector<Champ> champs,
                                             std::size_t minimum_tableau)
    : nom_struct_(std::move(nom_struct)), champs_(std::move(champs)), minimum_tableau_(minimum_tableau) {}

std::optional<std::string> LecteurEnregistrement::lire(const json& valeur) const {
    if (valeur.is_object()) {
        // The object's members come in the alphabetical order of their names.
        std::vector<bool> vus(champs_.size(), false);
        for (auto it = valeur.begin(); it != valeur.end(); ++it) {
            for (std::size_t i = 0; i < champs_.size(); ++i) {
                if (champs_[i].nom != it.key()) continue;
                if (auto e = champs_[i].lire(it.value())) return e;
                vus[i] = true;
                break;
            }
        }
        for (std::size_t i = 0; i < champs_.size(); ++i)
            if (champs_[i].obligatoire && !vus[i]) return message_json::champ_manquant(champs_[i].nom);
        return std::nullopt;
    }
    if (valeur.is_array()) {
        const std::size_t n = champs_.size();
        for (std::size_t i = 0; i < n; ++i) {
            if (i >= valeur.size() && i >= minimum_tableau_) break;  // the rest keeps its defaults
            if (i >= valeur.size())
                return message_json::longueur_invalide(
                    valeur.size(), "struct " + nom_struct_ + " with " + std::to_string(n) + " elements");
            if (auto e = champs_[i].lire(valeur[i])) return e;
        }
        if (valeur.size() > n) return message_json::longueur_invalide(valeur.size(), "fewer elements in array");
        return std::nullopt;
    }
    return message_json::type_invalide(valeur, "struct " + nom_struct_);
}

std::optional<std::string> LecteurEnregistrement::verifier_texte(const json& v) {
    if (v.is_string()) return std::nullopt;
    return message_json::type_invalide(v, "a string");
}

std::optional<std::string> LecteurEnregistrement::verifier_drapeau(const json& v) {
    if (v.is_boolean()) return std::nullopt;
    return message_json::type_invalide(v, "a boolean");
}

LecteurEnregistrement::Champ LecteurEnregistrement::texte(std::string nom, std::string& cible) {
    return {std::move(nom), true, [&cible](const json& v) -> std::optional<std::string> {
                if (auto e = verifier_texte(v)) return e;
                cible = v.get<std::string>();
                return std::nullopt;
            }};
}

LecteurEnregistrement::Champ LecteurEnregistrement::texte_optionnel(std::string nom,
                                                                    std::optional<std::string>& cible) {
    return {std::move(nom), false, [&cible](const json& v) -> std::optional<std::string> {
                if (v.is_null()) {
                    cible.reset();
                    return std::nullopt;
                }
                if (auto e = verifier_texte(v)) return e;
                cible = v.get<std::string>();
                return std::nullopt;
            }};
}

LecteurEnregistrement::Champ LecteurEnregistrement::drapeau_optionnel(std::string nom, std::optional<bool>& cible) {
    return {std::move(nom), false, [&cible](const json& v) -> std::optional<std::string> {
                if (v.is_null()) {
                    cible.reset();
                    return std::nullopt;
                }
                if (auto e = verifier_drapeau(v)) return e;
                cible = v.get<bool>();
                return std::nullopt;
            }};
}

LecteurEnregistrement::Champ LecteurEnregistrement::drapeau(std::string nom, bool& cible) {
    return {std::move(nom), true, [&cible](const json& v) -> std::optional<std::string> {
                if (auto e = verifier_drapeau(v)) return e;
                cible = v.get<bool>();
                return std::nullopt;
            }};
}

LecteurEnregistrement::Champ LecteurEnregistrement::entier(std::string nom, std::int64_t& cible) {
    return {std::move(nom), true, [&cible](const json& v) -> std::optional<std::string> {
                if (v.is_number_integer() && !(v.is_number_unsigned() && v.get<std::uint64_t>() > INT64_MAX)) {
                    cible = v.get<std::int64_t>();
                    return std::nullopt;
                }
                return message_json::type_invalide(v, "i64");
            }};
}

LecteurEnregistrement::Champ LecteurEnregistrement::nombre(std::string nom, double& cible) {
    return {std::move(nom), true, [&cible](const json& v) -> std::optional<std::string> {
                if (v.is_number()) {
                    cible = v.get<double>();
                    return std::nullopt;
                }
                return message_json::type_invalide(v, "f64");
            }};
}

Resultat<Media> lire_media(const json& valeur) {
    Media m;
    LecteurEnregistrement lecteur("Media", {LecteurEnregistrement::texte("source", m.source),
                                            LecteurEnregistrement::texte("nom", m.nom),
                                            LecteurEnregistrement::texte_optionnel("dossier", m.dossier)});
    if (auto e = lecteur.lire(valeur)) return Resultat<Media>::echec(*e);
    return m;
}

Resultat<std::vector<Media>> lire_medias(const json& valeur) { return lire_liste<Media>(valeur, lire_media); }

Resultat<ConfOpts> lire_conf_opts(const json& valeur) {
    ConfOpts o;
    LecteurEnregistrement lecteur("ConfOpts", {LecteurEnregistrement::texte_optionnel("titre", o.titre),
                                               LecteurEnregistrement::drapeau_optionnel("sansIcone", o.sansIcone),
                                               LecteurEnregistrement::drapeau_optionnel("defautOui", o.defautOui)});
    if (auto e = lecteur.lire(valeur)) return Resultat<ConfOpts>::echec(*e);
    return o;
}

std::string chaine_json(std::string_view texte) {
    std::string s;
    s.reserve(texte.size() + 2);
    s += '"';
    for (char32_t c : utf8::decoder(texte)) {
        switch (c) {
            case '"': s += "\\\""; break;
            case '\\': s += "\\\\"; break;
            case '\b': s += "\\b"; break;
            case '\f': s += "\\f"; break;
            case '\n': s += "\\n"; break;
            case '\r': s += "\\r"; break;
            case '\t': s += "\\t"; break;
            default:
                if (c < 0x20) {
                    char u[8];
                    std::snprintf(u, sizeof u, "\\u%04x", static_cast<unsigned>(c));
                    s += u;
                } else {
                    utf8::ajouter(s, c);
                }
        }
    }
    s += '"';
    return s;
}

std::string ecrire_media_choisi(const MediaChoisi& m) {
    std::string s = "{\"nom\":" + chaine_json(m.nom) + ",\"source\":" + chaine_json(m.source);
    if (m.dataUrl) s += ",\"dataUrl\":" + chaine_json(*m.dataUrl);
    s += '}';
    return s;
}

std::string ecrire_info_secours(const InfoSecours& i) {
    return "{\"chemin\":" + chaine_json(i.chemin) + ",\"ms\":" + std::to_string(i.ms) + "}";
}

}  // namespace qb
