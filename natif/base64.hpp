// Standard base64 (RFC 4648, "+" and "/", "=" padding, no line breaks).
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qb {

std::string base64_encoder(std::span<const unsigned char> octets);
// Strict: complete padding, zero leftover bits, no white space.
std::optional<std::vector<unsigned char>> base64_decoder(std::string_view texte);

}  // namespace qb
