// Native texts in the interface language. The French text is its own key;
// a text without a translation stays French.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "plateforme/plateforme.hpp"

namespace qb {

// The interface language code read from `langue.txt` of the data folder at
// every call: one of fr, en, es, de, it, pt, nl; "fr" on any failure.
std::string langue_courante(Systeme& systeme);

// The code `langue.txt` holds, read the same way, or nothing when it holds
// none (no file, no valid code).
std::optional<std::string> langue_enregistree(Systeme& systeme);

// The init script that tells a window's pages the language of `langue.txt`
// ("window.__QB_LANGUE_NATIVE = "en";"), which they take when their browser
// storage holds none (a profile whose `langue.txt` was set before the
// program first ran), or nothing without a recorded language.
std::optional<std::string> script_langue_enregistree(Systeme& systeme);

// The key's translation in the current interface language, or the key itself.
std::string traduire_natif(Systeme& systeme, std::string_view cle);
// The same for a given language code (no file read).
std::string traduire_natif_en(std::string_view langue, std::string_view cle);

}  // namespace qb
