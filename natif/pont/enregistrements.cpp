/*
 * Holds the parts of the record reader that need no template: the wording of its messages, the
 * opening of a call's body, and the JSON writers for replies. A body is screened for depth,
 * parsed, then checked to be an object; the templates of the header then take fields from it and
 * call back here to word a failure. The functions share no state and report problems as returned
 * text.
 */
#include "pont/enregistrements.hpp"

#include <cstdio>

#include <nlohmann/json.hpp>

#include "socle/texte_utf8.hpp"

using nlohmann::json;

namespace qb {

namespace message_json {

// The parser stores 7 as unsigned and -7 as signed, hence two integer cases: reading either
// through the other type could change large or negative values.
std::string decrire(const json& v) {
  switch (v.type()) {
    case json::value_t::null: return "null";
    case json::value_t::boolean:
      return std::string("boolean `") + (v.get<bool>() ? "true" : "false") + "`";
    case json::value_t::number_unsigned:
      return "integer `" + std::to_string(v.get<std::uint64_t>()) + "`";
    case json::value_t::number_integer:
      return "integer `" + std::to_string(v.get<std::int64_t>()) + "`";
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

std::string variante_inconnue(std::string_view etiquette,
                              const std::vector<std::string_view>& etiquettes) {
  std::string t = "unknown variant `" + std::string(etiquette) + "`, expected one of ";
  for (std::size_t i = 0; i < etiquettes.size(); ++i) {
    if (i) t += ", ";
    t += "`" + std::string(etiquettes[i]) + "`";
  }
  return t;
}

std::string champ_manquant(std::string_view champ) {
  return "missing field `" + std::string(champ) + "`";
}

std::string longueur_invalide(std::size_t longueur, std::string_view attendu) {
  return "invalid length " + std::to_string(longueur) + ", expected " + std::string(attendu);
}

}  // namespace message_json

std::string texte_arguments_invalides(std::string_view commande, std::string_view cle,
                                      std::string_view message) {
  std::string t = "arguments invalides pour la commande ";
  t += commande;
  t += ", clé ";
  t += cle;
  t += " : ";
  t += message;
  return t;
}

namespace lecteur_json {

// Brackets inside strings don't count, and a backslash shields the character after it, so an
// escaped quote doesn't end the string. With a limit of 2, [[[ is refused at its third bracket,
// while ["[["] only reaches depth 1.
bool trop_profond(std::string_view texte, int limite) {
  int profondeur = 0;
  bool chaine = false, echappe = false;
  for (char c : texte) {
    if (chaine) {
      if (echappe)
        echappe = false;
      else if (c == '\\')
        echappe = true;
      else if (c == '"')
        chaine = false;
    } else if (c == '"') {
      chaine = true;
    } else if (c == '[' || c == '{') {
      if (++profondeur > limite) return true;
    } else if (c == ']' || c == '}') {
      --profondeur;
    }
  }
  return false;
}

CorpsArguments lire_corps(std::string_view texte, bool brut) {
  CorpsArguments c;
  // When `probleme` is set, `objet` is not a usable object, so callers test `probleme` first. An
  // empty text counts as {}, which lets a command whose fields may all be left out run without a
  // body.
  if (brut) {
    c.probleme = "le corps de l'appel n'est pas un objet JSON";
  } else if (texte.empty()) {
    c.objet = json::object();
  } else if (trop_profond(texte)) {
    c.probleme = "le corps de l'appel est trop imbriqué";
  } else {
    // The last argument turns exceptions off: unreadable text gives a discarded value, which must
    // be tested before the object check to get its own message.
    c.objet = json::parse(texte, nullptr, false);
    if (c.objet.is_discarded())
      c.probleme = "le corps de l'appel n'est pas du JSON lisible";
    else if (!c.objet.is_object())
      c.probleme = message_json::type_invalide(c.objet, "a map");
  }
  return c;
}

}  // namespace lecteur_json

std::string chaine_json(std::string_view texte) {
  std::string s;
  s.reserve(texte.size() + 2);
  s += '"';
  // Works on decoded code points, so a multi-byte character is re-encoded whole by utf8::ajouter.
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
  // An absent dataUrl leaves the key out, while an empty one is written as "".
  if (m.dataUrl) s += ",\"dataUrl\":" + chaine_json(*m.dataUrl);
  s += '}';
  return s;
}

std::string ecrire_info_secours(const InfoSecours& i) {
  return "{\"chemin\":" + chaine_json(i.chemin) + ",\"ms\":" + std::to_string(i.ms) + "}";
}

}  // namespace qb
