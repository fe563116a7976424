// The user manual: one static page per interface language, shown in a window
// of its own.
#pragma once

#include <string_view>

namespace qb {

// The manual's page for a native language code; English for a code without
// a page of its own.
std::string_view page_manuel(std::string_view langue);

}  // namespace qb
