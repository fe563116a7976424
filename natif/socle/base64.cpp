#include "socle/base64.hpp"

#include <glib.h>

namespace qb {

std::string base64_encoder(std::span<const unsigned char> octets) {
  if (octets.empty()) return {};
  // Written in place (a page's media can weigh tens of megabytes): GLib
  // asks for (n / 3 + 1) * 4 + 4 bytes when no line is broken.
  std::string sortie((octets.size() / 3 + 1) * 4 + 4, '\0');
  gint etat = 0;
  gint garde = 0;
  gsize n = g_base64_encode_step(octets.data(), octets.size(), FALSE, sortie.data(), &etat, &garde);
  n += g_base64_encode_close(FALSE, sortie.data() + n, &etat, &garde);
  sortie.resize(n);
  return sortie;
}

std::optional<std::vector<unsigned char>> base64_decoder(std::string_view texte) {
  if (texte.empty()) return std::vector<unsigned char>{};
  if (texte.size() % 4 != 0) return std::nullopt;
  // GLib's decoder skips the bytes foreign to the alphabet; the check below
  // refuses them.
  std::vector<unsigned char> octets(texte.size() / 4 * 3 + 3);  // as GLib asks
  gint etat = 0;
  guint reste = 0;
  const gsize ecrit =
      g_base64_decode_step(texte.data(), texte.size(), octets.data(), &etat, &reste);
  octets.resize(ecrit);
  // Strictness: only the canonical spelling of these bytes is accepted
  // (complete padding, zero leftover bits, no white space, "=" only at the end).
  if (base64_encoder(octets) != texte) return std::nullopt;
  return octets;
}

namespace {

int valeur_symbole(unsigned char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

// Why a text is not the canonical base64 of some bytes; checked in this
// order: a foreign byte (or "=" before the last symbols), the number of
// symbols, the padding, the bits left over in the last symbol.
std::string raison_refus(std::string_view texte) {
  const std::size_t n = texte.size();
  std::size_t symboles = n;
  while (symboles > 0 && texte[symboles - 1] == '=') --symboles;
  for (std::size_t i = 0; i < symboles; ++i) {
    const auto c = static_cast<unsigned char>(texte[i]);
    if (valeur_symbole(c) < 0)
      return "Invalid symbol " + std::to_string(c) + ", offset " + std::to_string(i) + ".";
  }
  if (symboles % 4 == 1) return "Invalid input length: " + std::to_string(symboles);
  const std::size_t bourrage = n - symboles;
  const std::size_t attendu = (4 - symboles % 4) % 4;
  if (bourrage != attendu) return "Invalid padding";
  if (symboles % 4 != 0) {
    // Two symbols carry one byte (4 bits left over), three carry two (2 bits).
    const std::size_t dernier = symboles - 1;
    const auto c = static_cast<unsigned char>(texte[dernier]);
    const int masque = symboles % 4 == 2 ? 0x0F : 0x03;
    if (valeur_symbole(c) & masque)
      return "Invalid last symbol " + std::to_string(c) + ", offset " + std::to_string(dernier) +
             ".";
  }
  return "Invalid padding";
}

}  // namespace

Resultat<std::vector<unsigned char>> base64_decoder_strict(std::string_view texte) {
  if (auto octets = base64_decoder(texte)) return std::move(*octets);
  return Resultat<std::vector<unsigned char>>::echec(raison_refus(texte));
}

}  // namespace qb
