#include "socle/balisage.hpp"

namespace qb {

std::string echapper_entites(std::string_view texte, std::string_view guillemet,
                             std::string_view apostrophe) {
  std::string r;
  r.reserve(texte.size());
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

}  // namespace qb
