// Pieces shared by the two OpenDocument worksheet writers (text document and
// presentation): escaping, the answer-key lines, the listening line, the
// embedded pictures, the manifest, the fixed metadata and the archive.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "export/modele_impression.hpp"
#include "socle/fichiers.hpp"
#include "socle/resultat.hpp"

namespace qb {

inline constexpr std::string_view TYPE_ODT = "application/vnd.oasis.opendocument.text";
inline constexpr std::string_view TYPE_ODP = "application/vnd.oasis.opendocument.presentation";

// "&" → "&amp;", "<" → "&lt;", ">" → "&gt;" (quotes stay); the characters
// that XML cannot hold (controls other than tab, line feed and carriage
// return, U+FFFE, U+FFFF) are left out, so that the file always opens.
std::string echapper_odf(std::string_view texte);

// The answer-key lines of every item, unescaped: "{n}. {question} → {answer}",
// one per right entry of a matching item, "{n}. {label}" per zone.
std::vector<std::string> corrige_odf(const std::vector<Item>& items);

// "🎧 Document audio : {} — à faire écouter{} en classe.", or nothing.
std::optional<std::string> ligne_audio(const PrintModel& modele);

// The media type a picture is declared under, from its file name.
std::string type_image(std::string_view nom);

// One picture packed in the archive.
struct ImageEmbarquee {
  std::string entree;  // archive name, "Pictures/…": a plain ASCII name
  std::string type;
  Octets octets;
};

// The pictures of a worksheet: every hotspot item whose `data` decodes gets
// its picture packed (items with the same picture share one entry), under a
// name made safe for an archive (no folder, no quote, no leading point).
struct ImagesFiche {
  std::vector<ImageEmbarquee> fichiers;
  // For each item, in item order, the archive name of its picture, if any.
  std::vector<std::optional<std::string>> par_item;
};
ImagesFiche images_embarquees(const std::vector<Item>& items);

// META-INF/manifest.xml for the document's media type and its pictures.
std::string manifeste_odf(std::string_view type_document,
                          const std::vector<ImageEmbarquee>& images);

// A length in tenths printed whole when it can be ("16", "18.4").
std::string dixiemes(std::uint64_t valeur);

// The frame of a picture 16 cm wide: its height in tenths of a centimetre is
// 100 without a width, else 160 × h / w rounded and raised to 20 at least;
// above `hauteur_max` it is lowered to it and the width narrowed to keep the
// picture's proportions.
struct CadreImage {
  std::uint64_t largeur = 160;  // tenths of a centimetre
  std::uint64_t hauteur = 100;
};
CadreImage cadre_image(const ImageDoc& image, std::uint64_t hauteur_max);

// The declaration line every XML part begins with.
inline constexpr std::string_view DECLARATION_XML = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

// The end of styles.xml: the page layout `mise_en_page` with its properties,
// among the automatic styles (where readers look for the page size), the
// master page `page` that uses it, with its other attributes, and the closing
// tag of the document.
std::string fin_styles_odf(std::string_view page, std::string_view mise_en_page,
                           std::string_view proprietes, std::string_view attributs_page);

// The namespace declarations of the prefixes used by the writers.
std::string espaces_de_noms(std::initializer_list<std::string_view> prefixes);

// The whole file: mimetype (first, stored), manifest, meta.xml, styles.xml,
// content.xml, then the pictures.
Resultat<Octets> archive_odf(std::string_view type_document, const std::string& styles,
                             const std::string& contenu, const std::vector<ImageEmbarquee>& images);

}  // namespace qb
