// UTF-8 decoding and encoding for the text helpers of the native side.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qb::utf8 {

inline constexpr char32_t REMPLACEMENT = 0xFFFD;

// Code points of the text; every invalid sequence becomes U+FFFD (one per
// maximal invalid subpart).
std::vector<char32_t> decoder(std::string_view texte);
// Whether the text is valid UTF-8.
bool valide(std::string_view texte);
void ajouter(std::string& sortie, char32_t c);
std::string encoder(const std::vector<char32_t>& points);
// The text with invalid sequences replaced by U+FFFD.
std::string assainir(std::string_view texte);

// Unicode case: lower-case mapping of one character (simple mapping; U+0130
// lower-cases to two characters and is answered as 0 here, meaning "several").
char32_t minuscule(char32_t c);
bool est_majuscule(char32_t c);
// Full Unicode upper-casing of a text: simple mappings, and the characters
// that become several (ß → SS, ligatures ﬁ → FI, ŉ → ʼN, ...).
std::string majuscules(std::string_view texte);
// Unicode White_Space property.
bool est_espace_blanc(char32_t c);

}  // namespace qb::utf8
