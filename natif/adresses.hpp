// Addresses that pages may have opened in the user's browser.
#pragma once

#include <string_view>

namespace qb {

// The maker's web site, as the opening rule compares it: "https://", the
// host name and "/".
inline constexpr std::string_view ADRESSE_SITE_EDITEUR = "https://tessivandorn.fr/";

// True for an address on the maker's site, or a plain-http address whose
// authority is localhost, with or without a port, and holds no "@".
bool adresse_ouvrable(std::string_view adresse);

}  // namespace qb
