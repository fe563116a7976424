/*
 * Makes text fit to stand in HTML or XML: markup characters become entities byte by byte, while
 * the XML filter works on decoded code points and encodes the kept ones again.
 */
#include "socle/balisage.hpp"

#include "socle/texte_utf8.hpp"

namespace qb {

std::string echapper_entites(std::string_view texte, std::string_view guillemet,
                             std::string_view apostrophe) {
  std::string r;
  r.reserve(texte.size());
  // Every byte of a multi-byte UTF-8 character is 0x80 or above, so none can match a case.
  for (char c : texte) {
    switch (c) {
      case '&': r += "&amp;"; break;
      case '<': r += "&lt;"; break;
      case '>': r += "&gt;"; break;
      case '"': r += guillemet; break;
      case '\'': r += apostrophe; break;
      default: r += c;
    }
  }
  return r;
}

bool permis_en_xml(char32_t c) {
  if (c < 0x20) return c == 0x09 || c == 0x0A || c == 0x0D;
  return !(c >= 0xD800 && c <= 0xDFFF) && c != 0xFFFE && c != 0xFFFF;
}

std::string sans_interdits_xml(std::string_view texte) {
  std::string r;
  r.reserve(texte.size());
  for (char32_t c : utf8::decoder(texte))
    if (permis_en_xml(c)) utf8::ajouter(r, c);
  return r;
}

}  // namespace qb
