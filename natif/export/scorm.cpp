/*
 * Produces the manifest of a SCORM 1.2 or 2004 package and inserts the 2004 bridge script into a
 * page. The two public manifest functions call one shared writer, which takes what differs between
 * the versions from a constant Version. Titles and file names pass through `echapper_xml` on their
 * way into the manifest, while the identifier is computed from the raw title and page. Nothing is
 * kept between calls.
 */
#include "export/scorm.hpp"

#include <cstdio>
#include <span>

#include "export/zip.hpp"
#include "socle/balisage.hpp"

namespace qb {

// The included file is spliced in between the equals sign and the semicolon, so it has to contain
// a string literal and nothing else.
const std::string_view PONT_SCORM_2004 =
#include "pont_scorm_2004.inc"
    ;

namespace {

// What tells the two versions' manifests apart.
struct Version {
  std::string_view xmlns;
  std::string_view adlcp;
  std::string_view schema_cp;
  std::string_view schema_adlcp;
  std::string_view schemaversion;
  std::string_view attribut;  // the resource's SCORM type attribute
  bool maitrise;              // the item carries the mastery score
  bool sequencage;            // the item is satisfied by its score (imsss)
};

// A 2004 item passes from the same score as a 1.2 item's mastery score
// (80), declared as its primary objective's minimum normalized measure.
constexpr std::string_view IMSSS = "http://www.imsglobal.org/xsd/imsss";
constexpr std::string_view SEQUENCAGE =
    "        <imsss:sequencing>\n"
    "          <imsss:objectives>\n"
    "            <imsss:primaryObjective objectiveID=\"PRIMARYOBJ\" satisfiedByMeasure=\"true\">\n"
    "              <imsss:minNormalizedMeasure>0.8</imsss:minNormalizedMeasure>\n"
    "            </imsss:primaryObjective>\n"
    "          </imsss:objectives>\n"
    "        </imsss:sequencing>\n";

// The values are positional and follow the order of Version's fields. V12 sets `maitrise` and
// V2004 sets `sequencage`, so each manifest states its pass mark in one way.
constexpr Version V12{"http://www.imsproject.org/xsd/imscp_rootv1p1p2",
                      "http://www.adlnet.org/xsd/adlcp_rootv1p2",
                      "imscp_rootv1p1p2.xsd",
                      "adlcp_rootv1p2.xsd",
                      "1.2",
                      "adlcp:scormtype",
                      true,
                      false};
constexpr Version V2004{"http://www.imsglobal.org/xsd/imscp_v1p1",
                        "http://www.adlnet.org/xsd/adlcp_v1p3",
                        "imscp_v1p1.xsd",
                        "adlcp_v1p3.xsd",
                        "2004 4th Edition",
                        "adlcp:scormType",
                        false,
                        true};

char minuscule_ascii(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string manifeste(const Version& v, std::string_view titre, std::string_view page,
                      const std::vector<std::string>& medias) {
  // A title with nothing left once the characters XML cannot hold are gone
  // is shown as "Exercice" too.
  std::string t = echapper_xml(titre);
  if (t.empty()) t = "Exercice";
  const std::string h = echapper_xml(page);
  std::string s;
  auto ligne = [&s](std::initializer_list<std::string_view> morceaux) {
    for (std::string_view m : morceaux) s += m;
    s += '\n';
  };
  // Uses the raw `titre`, not the "Exercice" put in for an empty one.
  const std::string id = identifiant_manifeste(titre, page);
  ligne({"<?xml version=\"1.0\" encoding=\"UTF-8\"?>"});
  ligne({"<manifest identifier=\"", id, "\" version=\"1.0\""});
  ligne({"  xmlns=\"", v.xmlns, "\""});
  ligne({"  xmlns:adlcp=\"", v.adlcp, "\""});
  if (v.sequencage) ligne({"  xmlns:imsss=\"", IMSSS, "\""});
  ligne({"  xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\""});
  // The attribute is a list of pairs, a namespace followed by its schema file; 1.2 passes empty
  // pieces where 2004 adds the third pair.
  ligne({"  xsi:schemaLocation=\"", v.xmlns, " ", v.schema_cp, " ", v.adlcp, " ", v.schema_adlcp,
         v.sequencage ? " " : "", v.sequencage ? IMSSS : "", v.sequencage ? " imsss_v1p0.xsd" : "",
         "\">"});
  ligne({"  <metadata>"});
  ligne({"    <schema>ADL SCORM</schema>"});
  ligne({"    <schemaversion>", v.schemaversion, "</schemaversion>"});
  ligne({"  </metadata>"});
  ligne({"  <organizations default=\"ORG-1\">"});
  ligne({"    <organization identifier=\"ORG-1\">"});
  ligne({"      <title>", t, "</title>"});
  ligne({"      <item identifier=\"ITEM-1\" identifierref=\"RES-1\" isvisible=\"true\">"});
  ligne({"        <title>", t, "</title>"});
  if (v.maitrise) ligne({"        <adlcp:masteryscore>80</adlcp:masteryscore>"});
  // Appended directly because the text already ends with a line feed, which `ligne` would double.
  if (v.sequencage) s += SEQUENCAGE;
  ligne({"      </item>"});
  ligne({"    </organization>"});
  ligne({"  </organizations>"});
  ligne({"  <resources>"});
  ligne({"    <resource identifier=\"RES-1\" type=\"webcontent\" ", v.attribut, "=\"sco\" href=\"",
         h, "\">"});
  ligne({"      <file href=\"", h, "\"/>"});
  for (const std::string& m : medias) ligne({"      <file href=\"", echapper_xml(m), "\"/>"});
  ligne({"    </resource>"});
  ligne({"  </resources>"});
  ligne({"</manifest>"});
  return s;
}

}  // namespace

// Forbidden characters go first, then both kinds of quote are replaced along with the other
// entities, so the result also fits inside an attribute.
std::string echapper_xml(std::string_view texte) {
  return echapper_entites(sans_interdits_xml(texte), "&quot;", "&apos;");
}

// The same title and page give the same identifier in both versions, whatever the media are. The
// CRC-32 of "title|page" is written as eight padded digits, so 0x1A2B becomes 00001A2B; the fixed
// prefix keeps the identifier from starting with a digit, which XML does not allow.
std::string identifiant_manifeste(std::string_view titre, std::string_view page) {
  std::string cle;
  cle.reserve(titre.size() + 1 + page.size());
  cle.append(titre).append("|").append(page);
  const auto crc = crc32(std::span(reinterpret_cast<const unsigned char*>(cle.data()), cle.size()));
  char hex[9];
  std::snprintf(hex, sizeof hex, "%08X", static_cast<unsigned>(crc));
  return std::string("QUILLAMBERTON-") + hex;
}

// The script goes just before the last closing body tag, or at the end of the page when there is
// none.
std::string injecter_pont_2004(std::string_view html) {
  // Byte by byte, ASCII letters folded: a position found this way is a
  // position in the page itself.
  constexpr std::string_view FIN = "</body>";
  std::size_t position = html.size();
  // The condition tests `i` and then lowers it, so the search starts one past the last place where
  // the 7 characters fit: a 20-byte page is tried from 13 down to 0. A page shorter than the tag
  // starts at 0 and skips the loop.
  for (std::size_t i = html.size() >= FIN.size() ? html.size() - FIN.size() + 1 : 0; i-- > 0;) {
    std::size_t k = 0;
    while (k < FIN.size() && minuscule_ascii(html[i + k]) == FIN[k]) ++k;
    if (k == FIN.size()) {
      position = i;
      break;
    }
  }
  std::string r;
  // 17 is the length of the opening and closing script tags, 8 + 9.
  r.reserve(html.size() + PONT_SCORM_2004.size() + 17);
  r.append(html.substr(0, position)).append("<script>").append(PONT_SCORM_2004).append("</script>");
  r.append(html.substr(position));
  return r;
}

std::string manifeste_scorm12(std::string_view titre, std::string_view page,
                              const std::vector<std::string>& medias) {
  return manifeste(V12, titre, page, medias);
}

std::string manifeste_scorm2004(std::string_view titre, std::string_view page,
                                const std::vector<std::string>& medias) {
  return manifeste(V2004, titre, page, medias);
}

}  // namespace qb
