// Standard base64 (RFC 4648, "+" and "/", "=" padding, no line breaks).
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "socle/resultat.hpp"

namespace qb {

std::string base64_encoder(std::span<const unsigned char> octets);
// Strict: complete padding, zero leftover bits, no white space.
std::optional<std::vector<unsigned char>> base64_decoder(std::string_view texte);

// The same decoding with the reason of a refusal, in the decoder's own words:
// "Invalid symbol {byte}, offset {i}.", "Invalid input length: {n}",
// "Invalid last symbol {byte}, offset {i}." or "Invalid padding".
Resultat<std::vector<unsigned char>> base64_decoder_strict(std::string_view texte);

}  // namespace qb
