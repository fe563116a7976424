// Escaping text for HTML and XML documents.
#pragma once

#include <string>
#include <string_view>

namespace qb {

// "&", "<" and ">" as entities; the double quote becomes `guillemet` and the
// apostrophe `apostrophe` (the character itself keeps it).
std::string echapper_entites(std::string_view texte, std::string_view guillemet,
                             std::string_view apostrophe);

}  // namespace qb
