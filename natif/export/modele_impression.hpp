// The print model: what an editor page hands to the paper export, one
// `PrintModel` per version of a worksheet and one `PrintOptions` for the
// export, as records of the bridge's one reader (pont/enregistrements.hpp):
// each is accepted as an object (keys matched exactly, unknown keys ignored)
// or as an array of its fields in declared order; an item's array begins with
// its kind. The reader checks shapes and types only:
//
//   auto modeles = lire_liste<PrintModel>(json);
//   auto options = lire_enregistrement<PrintOptions>(json);
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "pont/enregistrements.hpp"

namespace qb {

struct MultipleChoice {
  std::uint64_t number = 0;
  std::string question;
  std::vector<std::string> options;
  std::vector<std::uint64_t> correct;  // zero-based positions in `options`
  static constexpr std::string_view nom_struct() { return "variant Item::MultipleChoice"; }
  static constexpr auto champs() {
    using R = MultipleChoice;
    return std::tuple{champ("number", &R::number).nomme("usize"), champ("question", &R::question),
                      champ("options", &R::options), champ("correct", &R::correct).nomme("usize")};
  }
};

struct ShortAnswer {
  std::uint64_t number = 0;
  std::string question;
  std::vector<std::string> reponses;  // the accepted answers
  static constexpr std::string_view nom_struct() { return "variant Item::ShortAnswer"; }
  static constexpr auto champs() {
    using R = ShortAnswer;
    return std::tuple{champ("number", &R::number).nomme("usize"), champ("question", &R::question),
                      champ("reponses", &R::reponses).defaut()};
  }
};

// One right-hand entry of a matching item.
struct MatchRight {
  std::string text;
  std::uint64_t correct = 0;  // the 1-based number of its left entry
  static constexpr std::string_view nom_struct() { return "MatchRight"; }
  static constexpr auto champs() {
    return std::tuple{champ("text", &MatchRight::text),
                      champ("correct", &MatchRight::correct).nomme("usize")};
  }
};

struct Matching {
  std::string leftTitle;
  std::vector<std::string> left;
  std::string rightTitle;
  std::vector<MatchRight> right;
  static constexpr std::string_view nom_struct() { return "variant Item::Matching"; }
  static constexpr auto champs() {
    using R = Matching;
    return std::tuple{champ("leftTitle", &R::leftTitle), champ("left", &R::left),
                      champ("rightTitle", &R::rightTitle), champ("right", &R::right)};
  }
};

// The picture of a hotspot item.
struct ImageDoc {
  std::string fichier;  // the picture's file name
  std::uint32_t w = 0;  // pixels
  std::uint32_t h = 0;
  std::optional<std::string> data;  // "data:" address with the zone numbers drawn in
  static constexpr std::string_view nom_struct() { return "ImageDoc"; }
  static constexpr auto champs() {
    using R = ImageDoc;
    return std::tuple{champ("fichier", &R::fichier), champ("w", &R::w).defaut(),
                      champ("h", &R::h).defaut(), champ("data", &R::data).defaut()};
  }
};

struct Zone {
  std::int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  std::string label;  // the expected answer
  static constexpr std::string_view nom_struct() { return "Zone"; }
  static constexpr auto champs() {
    using R = Zone;
    return std::tuple{champ("x1", &R::x1).defaut(), champ("y1", &R::y1).defaut(),
                      champ("x2", &R::x2).defaut(), champ("y2", &R::y2).defaut(),
                      champ("label", &R::label).defaut()};
  }
};

// Read from the kinds "hotspot" and "jct" alike.
struct Hotspot {
  ImageDoc image;
  std::vector<Zone> zones;
  static constexpr std::string_view nom_struct() { return "variant Item::Hotspot"; }
  static constexpr auto champs() {
    return std::tuple{champ("image", &Hotspot::image), champ("zones", &Hotspot::zones)};
  }
};

using Item = std::variant<MultipleChoice, ShortAnswer, Matching, Hotspot>;

template <>
struct ChoixEtiquete<Item> {
  static constexpr std::string_view nom = "Item";
  static constexpr std::string_view cle = "kind";
  static constexpr auto variantes() {
    return std::tuple{variante<MultipleChoice>("multipleChoice"),
                      variante<ShortAnswer>("shortAnswer"), variante<Matching>("matching"),
                      variante<Hotspot>("hotspot"), variante<Hotspot>("jct")};
  }
};

// The listening document played in class.
struct AudioDoc {
  std::string fichier;
  std::uint32_t ecoutes = 0;  // 0: not stated
  static constexpr std::string_view nom_struct() { return "AudioDoc"; }
  static constexpr auto champs() {
    return std::tuple{champ("fichier", &AudioDoc::fichier), champ("ecoutes", &AudioDoc::ecoutes)};
  }
};

// One version of a worksheet.
struct PrintModel {
  std::string title;
  std::optional<std::string> instructions;
  std::vector<Item> items;
  std::map<std::string, std::string> metadata;
  std::optional<AudioDoc> audio;
  static constexpr std::string_view nom_struct() { return "PrintModel"; }
  static constexpr auto champs() {
    using R = PrintModel;
    return std::tuple{champ("title", &R::title), champ("instructions", &R::instructions),
                      champ("items", &R::items), champ("metadata", &R::metadata).defaut(),
                      champ("audio", &R::audio).defaut()};
  }
};

// The choices of the paper dialog, shared by every version of one export.
struct PrintOptions {
  std::string format;     // "odt", "odp", "txt", "markdown"; anything else: HTML
  std::string answerKey;  // "lastPage", "separateFile"; anything else: no key
  bool header = false;
  std::string fontSize;  // "compact", "large"; anything else: normal
  bool dys = false;
  std::string optionsParLigne;  // "1", "2", "4"; anything else: automatic
  bool apercu = false;
  std::uint8_t versions = 0;  // carried, never consulted
  static constexpr std::string_view nom_struct() { return "PrintOptions"; }
  static constexpr auto champs() {
    using R = PrintOptions;
    return std::tuple{champ("format", &R::format),
                      champ("answerKey", &R::answerKey),
                      champ("header", &R::header),
                      champ("fontSize", &R::fontSize),
                      champ("dys", &R::dys),
                      champ("optionsParLigne", &R::optionsParLigne).defaut(),
                      champ("apercu", &R::apercu).defaut(),
                      champ("versions", &R::versions).defaut()};
  }
};

}  // namespace qb
