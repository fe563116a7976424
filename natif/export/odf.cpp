/*
 * Builds the pieces of an OpenDocument worksheet and packs them into one archive. Text helpers
 * escape content and word the answer key and the listening line. `images_embarquees` decodes the
 * hotspot pictures and names their entries; its list feeds both the manifest and the archive, and
 * its names per item let content refer to the pictures. `archive_odf` writes the manifest and
 * meta.xml itself, takes styles.xml and content.xml ready made, and joins them in a fixed order.
 * The functions share no changing state.
 */
#include "export/odf.hpp"

#include <type_traits>
#include <variant>

#include "export/fiches.hpp"
#include "export/zip.hpp"
#include "socle/balisage.hpp"
#include "socle/base64.hpp"
#include "socle/chemins.hpp"
#include "socle/texte_utf8.hpp"

namespace qb {

namespace {

struct EspaceDeNoms {
  std::string_view prefixe;
  std::string_view uri;
};

constexpr EspaceDeNoms ESPACES[] = {
    {"office", "urn:oasis:names:tc:opendocument:xmlns:office:1.0"},
    {"meta", "urn:oasis:names:tc:opendocument:xmlns:meta:1.0"},
    {"style", "urn:oasis:names:tc:opendocument:xmlns:style:1.0"},
    {"text", "urn:oasis:names:tc:opendocument:xmlns:text:1.0"},
    {"table", "urn:oasis:names:tc:opendocument:xmlns:table:1.0"},
    {"draw", "urn:oasis:names:tc:opendocument:xmlns:drawing:1.0"},
    {"fo", "urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0"},
    {"svg", "urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0"},
    {"presentation", "urn:oasis:names:tc:opendocument:xmlns:presentation:1.0"},
    {"xlink", "http://www.w3.org/1999/xlink"},
    {"manifest", "urn:oasis:names:tc:opendocument:xmlns:manifest:1.0"},
};

bool blanc_ascii(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// The picture of a "data:" address: the text between its first comma and the
// next one (or the end), trimmed, as standard padded base64.
std::optional<Octets> decoder_image(const std::optional<std::string>& data) {
  if (!data) return std::nullopt;
  const std::size_t virgule = data->find(',');
  // Without a comma there is no payload to find, and the item simply has no picture. What stands
  // before the comma is not examined.
  if (virgule == std::string::npos) return std::nullopt;
  std::string_view b64(*data);
  b64 = b64.substr(virgule + 1);
  b64 = b64.substr(0, b64.find(','));
  while (!b64.empty() && blanc_ascii(b64.front())) b64.remove_prefix(1);
  while (!b64.empty() && blanc_ascii(b64.back())) b64.remove_suffix(1);
  return base64_decoder(b64);
}

// The picture's name inside the archive: the last name of `fichier`, as an
// ASCII slug without leading points.
std::string nom_archive(std::string_view fichier) {
  const std::size_t separateur = fichier.find_last_of("/\\");
  if (separateur != std::string_view::npos) fichier.remove_prefix(separateur + 1);
  std::string nom = nom_sur(fichier);
  // Done after `nom_sur`, so points that come to the front in the slug are removed too. A name
  // made of points alone becomes empty and falls back to "image".
  const std::size_t debut = nom.find_first_not_of('.');
  nom = debut == std::string::npos ? std::string() : nom.substr(debut);
  return nom.empty() ? "image" : nom;
}

// `nom` with "-{n}" before its extension.
std::string numeroter(const std::string& nom, std::size_t n) {
  // The last point counts: "a.b.png" with 2 gives "a.b-2.png". Without a point, or with one at the
  // very start, the number goes at the end, as in "image-2".
  const std::size_t point = nom.rfind('.');
  if (point == std::string::npos || point == 0) return nom + "-" + std::to_string(n);
  return nom.substr(0, point) + "-" + std::to_string(n) + nom.substr(point);
}

}  // namespace

// Since quotes are left alone, text meant for a quoted attribute must not contain that quote;
// `echapper_xml` is the one that replaces them.
std::string echapper_odf(std::string_view texte) {
  std::string r;
  r.reserve(texte.size());
  for (char32_t c : utf8::decoder(texte)) {
    if (!permis_en_xml(c)) continue;
    switch (c) {
      case '&': r += "&amp;"; break;
      case '<': r += "&lt;"; break;
      case '>': r += "&gt;"; break;
      default: utf8::ajouter(r, c);
    }
  }
  return r;
}

std::vector<std::string> corrige_odf(const std::vector<Item>& items) {
  std::vector<std::string> lignes;
  for (const Item& item : items) {
    std::visit(
        [&](const auto& it) {
          using T = std::decay_t<decltype(it)>;
          if constexpr (std::is_same_v<T, MultipleChoice>) {
            lignes.push_back(std::to_string(it.number) + ". " + it.question + " → " +
                             lettres_correctes(it.correct));
          } else if constexpr (std::is_same_v<T, ShortAnswer>) {
            lignes.push_back(numerote(it.number, it.question) + " → " +
                             joindre(it.reponses, " / "));
          } else if constexpr (std::is_same_v<T, Matching>) {
            // Numbering starts again at 1 for each matching item. A first entry "Paris" whose
            // `correct` is 2 gives "1. Paris → 2"; an item without right entries adds no line, so
            // lines and items do not correspond by index.
            for (std::size_t i = 0; i < it.right.size(); ++i)
              lignes.push_back(std::to_string(i + 1) + ". " + it.right[i].text + " → " +
                               std::to_string(it.right[i].correct));
          } else {
            // This branch takes whatever the tests above left, which is Hotspot. A new alternative
            // of Item would land here and need its own test first.
            for (std::size_t i = 0; i < it.zones.size(); ++i)
              lignes.push_back(std::to_string(i + 1) + ". " + it.zones[i].label);
          }
        },
        item);
  }
  return lignes;
}

// The file name goes in as it is, so the line has to be escaped before it is placed in XML.
std::optional<std::string> ligne_audio(const PrintModel& m) {
  if (!m.audio) return std::nullopt;
  return "🎧 Document audio : " + m.audio->fichier + " — à faire écouter" +
         suffixe_ecoutes(m.audio->ecoutes) + " en classe.";
}

std::string type_image(std::string_view nom) {
  const std::string n = minuscules(nom);
  auto finit = [&](std::string_view fin) {
    // The length test comes first because the subtraction is unsigned: for "a" and ".jpeg" it
    // would wrap to a huge position, and compare would throw.
    return n.size() >= fin.size() && n.compare(n.size() - fin.size(), fin.size(), fin) == 0;
  };
  if (finit(".jpg") || finit(".jpeg")) return "image/jpeg";
  if (finit(".gif")) return "image/gif";
  if (finit(".svg")) return "image/svg+xml";
  if (finit(".webp")) return "image/webp";
  return "image/png";
}

ImagesFiche images_embarquees(const std::vector<Item>& items) {
  ImagesFiche r;
  for (const Item& item : items) {
    std::optional<std::string> entree;
    if (const auto* h = std::get_if<Hotspot>(&item)) {
      if (auto octets = decoder_image(h->image.data)) {
        const std::string base = nom_archive(h->image.fichier);
        // Tries the plain name, then -2, -3 and so on, until one is free or already holds the same
        // bytes. If two different pictures are both named carte.png, they become
        // Pictures/carte.png and Pictures/carte-2.png, and a third item with the second's bytes
        // shares the latter. Sharing depends on the name too: equal bytes under unrelated names
        // are packed twice.
        for (std::size_t n = 1; !entree; ++n) {
          const std::string candidat = "Pictures/" + (n == 1 ? base : numeroter(base, n));
          const ImageEmbarquee* deja = nullptr;
          for (const auto& f : r.fichiers)
            if (f.entree == candidat) deja = &f;
          if (!deja) {
            // The type follows the file name, not the prefix of the data address. `octets` can be
            // moved away because `entree` is set next, which ends the loop.
            r.fichiers.push_back({candidat, type_image(h->image.fichier), std::move(*octets)});
            entree = candidat;
          } else if (deja->octets == *octets) {
            entree = candidat;  // the same picture again
          }
        }
      }
    }
    // Pushed for every item, with or without a picture, so that `par_item` keeps the same indexes
    // as `items`.
    r.par_item.push_back(std::move(entree));
  }
  return r;
}

// Each declaration begins with a space, so the result is joined directly to a tag name. A prefix
// missing from ESPACES adds nothing and raises no error.
std::string espaces_de_noms(std::initializer_list<std::string_view> prefixes) {
  std::string s;
  for (std::string_view p : prefixes)
    for (const auto& e : ESPACES)
      if (e.prefixe == p)
        s += " xmlns:" + std::string(e.prefixe) + "=\"" + std::string(e.uri) + "\"";
  return s;
}

// The arguments are inserted unescaped. `attributs_page` directly follows a closing quote, so it
// must be empty or begin with a space.
std::string fin_styles_odf(std::string_view page, std::string_view mise_en_page,
                           std::string_view proprietes, std::string_view attributs_page) {
  std::string s = "<office:automatic-styles>\n";
  s += "<style:page-layout style:name=\"" + std::string(mise_en_page) +
       "\"><style:page-layout-properties " + std::string(proprietes) + "/></style:page-layout>\n";
  s += "</office:automatic-styles>\n<office:master-styles>\n";
  s += "<style:master-page style:name=\"" + std::string(page) + "\" style:page-layout-name=\"" +
       std::string(mise_en_page) + "\"" + std::string(attributs_page) + "/>\n";
  s += "</office:master-styles>\n</office:document-styles>\n";
  return s;
}

std::string manifeste_odf(std::string_view type_document,
                          const std::vector<ImageEmbarquee>& images) {
  std::string s(DECLARATION_XML);
  s += "<manifest:manifest" + espaces_de_noms({"manifest"}) + " manifest:version=\"1.2\">\n";
  s += "<manifest:file-entry manifest:full-path=\"/\" manifest:version=\"1.2\" "
       "manifest:media-type=\"" +
       std::string(type_document) + "\"/>\n";
  // These names must match the entries that `archive_odf` packs.
  for (std::string_view partie : {"content.xml", "styles.xml", "meta.xml"})
    s += "<manifest:file-entry manifest:full-path=\"" + std::string(partie) +
         "\" manifest:media-type=\"text/xml\"/>\n";
  for (const auto& i : images)
    s += "<manifest:file-entry manifest:full-path=\"" + echapper_odf(i.entree) +
         "\" manifest:media-type=\"" + i.type + "\"/>\n";
  s += "</manifest:manifest>\n";
  return s;
}

std::string dixiemes(std::uint64_t valeur) {
  std::string s = std::to_string(valeur / 10);
  if (valeur % 10 != 0) s += "." + std::to_string(valeur % 10);
  return s;
}

CadreImage cadre_image(const ImageDoc& image, std::uint64_t hauteur_max) {
  CadreImage c;
  // Returns the default frame, 160 by 100, before the divisions by `w`; `hauteur_max` is not
  // applied to it.
  if (image.w == 0) return c;
  const std::uint64_t w = image.w, h = image.h;
  // Adding half the divisor rounds without floating point: 300 by 200 pixels gives (64000 + 300) /
  // 600 = 107. The sizes were widened to 64 bits because 320 × h can exceed 32.
  c.hauteur = std::max<std::uint64_t>(20, (2 * 160 * h + w) / (2 * w));  // rounded half up
  if (c.hauteur > hauteur_max) {
    c.hauteur = hauteur_max;
    // Worked out from the pixel sizes, not from the rounded height: 300 by 600 under a limit of
    // 200 gives (120000 + 600) / 1200 = 100.
    c.largeur = std::max<std::uint64_t>(1, (2 * hauteur_max * w + h) / (2 * h));
  }
  return c;
}

Resultat<Octets> archive_odf(std::string_view type_document, const std::string& styles,
                             const std::string& contenu,
                             const std::vector<ImageEmbarquee>& images) {
  const std::string manifeste = manifeste_odf(type_document, images);
  std::string meta(DECLARATION_XML);
  meta +=
      "<office:document-meta" + espaces_de_noms({"office", "meta"}) + " office:version=\"1.2\">\n";
  meta += "<office:meta>\n<meta:generator>Quillamberton</meta:generator>\n";
  meta += "<meta:creation-date>1980-01-01T00:00:00</meta:creation-date>\n</office:meta>\n";
  meta += "</office:document-meta>\n";

  // The span copies nothing, so the strings behind it have to live until `fabriquer_zip` returns;
  // this is why the manifest and meta.xml are kept in named locals.
  auto octets = [](std::string_view t) {
    return std::span<const unsigned char>(reinterpret_cast<const unsigned char*>(t.data()),
                                          t.size());
  };
  std::vector<EntreeZip> entrees = {
      {"mimetype", octets(type_document)}, {"META-INF/manifest.xml", octets(manifeste)},
      {"meta.xml", octets(meta)},          {"styles.xml", octets(styles)},
      {"content.xml", octets(contenu)},
  };
  for (const auto& i : images) entrees.push_back({i.entree, i.octets});
  return fabriquer_zip(entrees);
}

}  // namespace qb
