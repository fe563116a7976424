#include "socle/base64.hpp"

#include <openssl/evp.h>

namespace qb {

std::string base64_encoder(std::span<const unsigned char> octets) {
  std::string sortie;
  if (octets.empty()) return sortie;
  // EVP_EncodeBlock takes an int length: encode in large slices that are a
  // multiple of three bytes so the pieces join without inner padding.
  constexpr std::size_t TRANCHE = 3u * 1024u * 1024u;
  sortie.reserve((octets.size() + 2) / 3 * 4);
  std::string tampon;
  for (std::size_t i = 0; i < octets.size(); i += TRANCHE) {
    std::size_t n = std::min(TRANCHE, octets.size() - i);
    tampon.resize((n + 2) / 3 * 4 + 1);
    int ecrit = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(tampon.data()), octets.data() + i,
                                static_cast<int>(n));
    sortie.append(tampon.data(), static_cast<std::size_t>(ecrit));
  }
  return sortie;
}

std::optional<std::vector<unsigned char>> base64_decoder(std::string_view texte) {
  if (texte.empty()) return std::vector<unsigned char>{};
  if (texte.size() % 4 != 0) return std::nullopt;
  std::vector<unsigned char> octets;
  octets.reserve(texte.size() / 4 * 3);
  constexpr std::size_t TRANCHE = 4u * 1024u * 1024u;
  std::vector<unsigned char> tampon;
  for (std::size_t i = 0; i < texte.size(); i += TRANCHE) {
    std::size_t n = std::min(TRANCHE, texte.size() - i);
    tampon.resize(n / 4 * 3 + 3);
    int ecrit =
        EVP_DecodeBlock(tampon.data(), reinterpret_cast<const unsigned char*>(texte.data() + i),
                        static_cast<int>(n));
    if (ecrit < 0) return std::nullopt;
    octets.insert(octets.end(), tampon.begin(), tampon.begin() + ecrit);
  }
  // EVP_DecodeBlock keeps the zero bytes that stand for padding.
  std::size_t bourrage = 0;
  if (texte.back() == '=') ++bourrage;
  if (texte.size() >= 2 && texte[texte.size() - 2] == '=') ++bourrage;
  if (bourrage > octets.size()) return std::nullopt;
  octets.resize(octets.size() - bourrage);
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
