// Escaping text for HTML and XML documents.
#pragma once

#include <string>
#include <string_view>

namespace qb {

// "&", "<" and ">" as entities; the double quote becomes `guillemet` and the
// apostrophe `apostrophe` (the character itself keeps it).
std::string echapper_entites(std::string_view texte, std::string_view guillemet,
                             std::string_view apostrophe);

// Whether XML 1.0 can hold the character: not the controls other than tab,
// line feed and carriage return, nor U+FFFE, U+FFFF (nor a lone surrogate).
bool permis_en_xml(char32_t c);

// The text without the characters XML cannot hold (`permis_en_xml`), so that
// a document always opens; an invalid UTF-8 sequence becomes U+FFFD.
std::string sans_interdits_xml(std::string_view texte);

}  // namespace qb
