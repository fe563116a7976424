// Addresses that pages may have opened in the user's browser.
#pragma once

#include <string>
#include <string_view>

namespace qb {

// The maker's web site, as the opening rule compares it: "https://", the
// host name of the configuration and "/".
std::string adresse_site_editeur();

// True for an address on the maker's site, or a plain-http address whose
// authority is localhost, with or without a port, and holds no "@".
bool adresse_ouvrable(std::string_view adresse);

// The folder the installers are published in: the maker's site followed by
// "quillamberton/telecharger/".
std::string adresse_dossier_installateurs();

// True for an address in that folder (sub-folders allowed) that ends ".exe"
// and holds none of "..", "%", "#" and "?".
bool adresse_installateur_permise(std::string_view url);

}  // namespace qb
