// The print model: what an editor page hands to the paper export, one
// `PrintModel` per version of a worksheet and one `PrintOptions` for the
// export, and the readers that turn the JSON arguments into these records.
// Every record is accepted as an object (keys matched exactly, unknown keys
// ignored) or as an array of its fields in declared order; an item's array
// begins with its kind. The readers check shapes and types only.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "socle/resultat.hpp"

namespace qb {

struct MultipleChoice {
    std::uint64_t number = 0;
    std::string question;
    std::vector<std::string> options;
    std::vector<std::uint64_t> correct;  // zero-based positions in `options`
};

struct ShortAnswer {
    std::uint64_t number = 0;
    std::string question;
    std::vector<std::string> reponses;  // the accepted answers
};

// One right-hand entry of a matching item.
struct MatchRight {
    std::string text;
    std::uint64_t correct = 0;  // the 1-based number of its left entry
};

struct Matching {
    std::string leftTitle;
    std::vector<std::string> left;
    std::string rightTitle;
    std::vector<MatchRight> right;
};

// The picture of a hotspot item.
struct ImageDoc {
    std::string fichier;  // the picture's file name
    std::uint32_t w = 0;  // pixels
    std::uint32_t h = 0;
    std::optional<std::string> data;  // "data:" address with the zone numbers drawn in
};

struct Zone {
    std::int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    std::string label;  // the expected answer
};

// Read from the kinds "hotspot" and "jct" alike.
struct Hotspot {
    ImageDoc image;
    std::vector<Zone> zones;
};

using Item = std::variant<MultipleChoice, ShortAnswer, Matching, Hotspot>;

// The listening document played in class.
struct AudioDoc {
    std::string fichier;
    std::uint32_t ecoutes = 0;  // 0: not stated
};

// One version of a worksheet.
struct PrintModel {
    std::string title;
    std::optional<std::string> instructions;
    std::vector<Item> items;
    std::map<std::string, std::string> metadata;
    std::optional<AudioDoc> audio;
};

// The choices of the paper dialog, shared by every version of one export.
struct PrintOptions {
    std::string format;     // "odt", "odp", "txt", "markdown"; anything else: HTML
    std::string answerKey;  // "lastPage", "separateFile"; anything else: no key
    bool header = false;
    std::string fontSize;   // "compact", "large"; anything else: normal
    bool dys = false;
    std::string optionsParLigne;  // "1", "2", "4"; anything else: automatic
    bool apercu = false;
    std::uint8_t versions = 0;  // carried, never consulted
};

// The reader's messages, in the JSON reader's wording ("missing field
// `title`", "invalid type: string \"x\", expected usize", ...).
Resultat<std::vector<PrintModel>> lire_modeles_impression(const nlohmann::json& valeur);
Resultat<PrintModel> lire_modele_impression(const nlohmann::json& valeur);
Resultat<PrintOptions> lire_options_impression(const nlohmann::json& valeur);

}  // namespace qb
