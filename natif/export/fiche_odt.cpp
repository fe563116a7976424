// The OpenDocument text worksheet: the questions as flowing text on A4
// portrait pages, the answer key after a page break, or the key alone.
#include <algorithm>
#include <string>
#include <type_traits>
#include <variant>

#include "export/fiches.hpp"
#include "export/odf.hpp"

namespace qb {

namespace {

// The page: A4 portrait with 2 cm margins, so a text 17 cm wide (the width of
// the matching table) and at most 25.7 cm high.
constexpr std::string_view PAGE =
    "fo:page-width=\"21cm\" fo:page-height=\"29.7cm\" "
    "style:print-orientation=\"portrait\" fo:margin-top=\"2cm\" "
    "fo:margin-bottom=\"2cm\" fo:margin-left=\"2cm\" fo:margin-right=\"2cm\"";
// The tallest picture, in tenths of a centimetre: it fits the text height.
constexpr std::uint64_t HAUTEUR_MAX_IMAGE = 240;

const std::string POINTS_55(55, '.');

// The three sizes are in tenths of a point: 115 is written as 11.5pt once dixiemes has formatted
// it. The margins are ready-made lengths with their unit.
struct Tailles {
  std::uint64_t corps, entete, titre;
  // These views own nothing, so they must point to text that outlives the struct; tailles fills
  // them from string literals.
  std::string_view marge_q, marge_opt, marge_cle;
};

// Derives every size from the body size with integer division, which drops the remainder. With the
// default 115 and dys set, the body is 13225 / 100 = 132, the header 1188 / 10 = 118 and the title
// 1716 / 10 = 171.
Tailles tailles(const PrintOptions& o) {
  std::uint64_t corps = o.fontSize == "large" ? 130 : o.fontSize == "compact" ? 100 : 115;
  // Must come before the return, so that the header and title sizes grow with the body.
  if (o.dys) corps = corps * 115 / 100;
  return {corps,
          corps * 9 / 10,
          corps * 13 / 10,
          o.dys ? "0.4cm" : "0.25cm",
          o.dys ? "0.12cm" : "0.03cm",
          o.dys ? "0.2cm" : "0.05cm"};
}

// Builds the styles part of the archive. The body size, font and line height are set once in the
// default paragraph style, and the styles of styles_automatiques inherit whatever they leave out.
std::string styles_xml(const Tailles& t) {
  std::string s(DECLARATION_XML);
  s += "<office:document-styles" + espaces_de_noms({"office", "style", "fo", "svg"}) +
       " office:version=\"1.2\">\n";
  s += "<office:font-face-decls>\n";
  // The style:name given here is what style:font-name refers to below, so the two must stay equal.
  s += "<style:font-face style:name=\"Georgia\" svg:font-family=\"Georgia\" "
       "style:font-family-generic=\"roman\"/>\n";
  s += "</office:font-face-decls>\n";
  s += "<office:styles>\n";
  s += "<style:default-style style:family=\"paragraph\"><style:paragraph-properties "
       "fo:margin-bottom=\"0.2cm\" "
       "fo:line-height=\"115%\"/><style:text-properties style:font-name=\"Georgia\" "
       "fo:font-size=\"" +
       dixiemes(t.corps) + "pt\"/></style:default-style>\n";
  s += "</office:styles>\n";
  // "Standard" is the page the first paragraph takes when it names none.
  return s + fin_styles_odf("Standard", "pm1", PAGE, "");
}

// Defines the styles that the content refers to by name. A name changed here must also be changed
// where paragraphe, titre or Redaction uses it.
std::string styles_automatiques(const Tailles& t) {
  // Defines a style, unlike the namespace-level function of the same name, which writes a
  // paragraph. An empty argument leaves its properties element out, so the default style decides.
  auto paragraphe = [](std::string_view nom, std::string_view proprietes, std::string_view texte) {
    std::string s =
        "<style:style style:name=\"" + std::string(nom) + "\" style:family=\"paragraph\">";
    if (!proprietes.empty()) s += "<style:paragraph-properties " + std::string(proprietes) + "/>";
    if (!texte.empty()) s += "<style:text-properties " + std::string(texte) + "/>";
    return s + "</style:style>\n";
  };
  const std::string m_q(t.marge_q), m_opt(t.marge_opt), m_cle(t.marge_cle);
  std::string s = "<office:automatic-styles>\n";
  // Written by hand because tab stops are child elements, while the lambda only makes properties
  // elements without children. The centred stop at 8.5cm is the middle of the 17cm text; the two
  // stops serve the two tabs of the name line.
  s +=
      "<style:style style:name=\"P_entete\" style:family=\"paragraph\"><style:paragraph-properties "
      "fo:margin-bottom=\"0.4cm\"><style:tab-stops><style:tab-stop style:position=\"8.5cm\" "
      "style:type=\"center\"/><style:tab-stop style:position=\"16.5cm\" "
      "style:type=\"right\"/></style:tab-stops>"
      "</style:paragraph-properties><style:text-properties fo:font-size=\"" +
      dixiemes(t.entete) + "pt\"/></style:style>\n";
  s += paragraphe("P_titre", "fo:margin-top=\"0cm\" fo:margin-bottom=\"0.2cm\"",
                  "fo:font-size=\"" + dixiemes(t.titre) + "pt\" fo:font-weight=\"bold\"");
  s += paragraphe("P_consigne", "fo:margin-bottom=\"0.3cm\"", "fo:font-style=\"italic\"");
  s += paragraphe("P_audio", "fo:margin-bottom=\"0.4cm\"", "fo:font-weight=\"bold\"");
  s += paragraphe("P_q", "fo:margin-top=\"" + m_q + "\" fo:margin-bottom=\"0.1cm\"",
                  "fo:font-weight=\"bold\"");
  s += paragraphe(
      "P_opt",
      "fo:margin-left=\"0.7cm\" fo:margin-top=\"" + m_opt + "\" fo:margin-bottom=\"" + m_opt + "\"",
      "");
  s += paragraphe("P_rep", "fo:margin-left=\"0.7cm\" fo:margin-bottom=\"0.1cm\"", "");
  s +=
      paragraphe("P_cle", "fo:margin-top=\"" + m_cle + "\" fo:margin-bottom=\"" + m_cle + "\"", "");
  // The page break is part of the style itself, so the heading that uses it opens the new page and
  // no empty paragraph is needed.
  s += paragraphe("P_saut", "fo:break-before=\"page\"", "");
  s += paragraphe("P_g", "", "fo:font-weight=\"bold\"");
  s += paragraphe("P_th", "", "fo:font-weight=\"bold\"");
  // A picture's line keeps the picture's height: no proportional spacing.
  s += paragraphe("P_hs", "fo:margin-bottom=\"0.3cm\" fo:line-height=\"100%\"", "");
  // The table width is the sum of the two column widths that follow, 6cm + 11cm = 17cm; change
  // them together.
  s += "<style:style style:name=\"T_match\" style:family=\"table\"><style:table-properties "
       "table:align=\"left\" "
       "style:width=\"17cm\"/></style:style>\n";
  s += "<style:style style:name=\"T_colA\" "
       "style:family=\"table-column\"><style:table-column-properties "
       "style:column-width=\"6cm\"/></style:style>\n";
  s += "<style:style style:name=\"T_colB\" "
       "style:family=\"table-column\"><style:table-column-properties "
       "style:column-width=\"11cm\"/></style:style>\n";
  s += "<style:style style:name=\"TC_th\" style:family=\"table-cell\"><style:table-cell-properties "
       "fo:padding=\"0.1cm\" fo:border-bottom=\"0.5pt solid #999999\"/></style:style>\n";
  // The specific padding-right overrides the general padding on that side. With the left padding
  // of TC_d it leaves 0.4cm on both sides of the vertical rule between the columns.
  s += "<style:style style:name=\"TC_g\" style:family=\"table-cell\"><style:table-cell-properties "
       "fo:padding=\"0.1cm\" fo:padding-right=\"0.4cm\" fo:border-right=\"0.5pt solid "
       "#cccccc\"/></style:style>\n";
  s += "<style:style style:name=\"TC_d\" style:family=\"table-cell\"><style:table-cell-properties "
       "fo:padding=\"0.1cm\" fo:padding-left=\"0.4cm\"/></style:style>\n";
  s += "</office:automatic-styles>\n";
  return s;
}

// The content is inserted as it stands, because it may hold elements such as tabs or a picture
// frame. Callers therefore escape the model's text before passing it.
std::string paragraphe(std::string_view style, const std::string& contenu) {
  return "<text:p text:style-name=\"" + std::string(style) + "\">" + contenu + "</text:p>\n";
}

// Same contract as paragraphe: the content must already be XML. The level places the heading in
// the document outline, 1 for the title and 2 for the answer key.
std::string titre(std::string_view style, int niveau, const std::string& contenu) {
  return "<text:h text:style-name=\"" + std::string(style) + "\" text:outline-level=\"" +
         std::to_string(niveau) + "\">" + contenu + "</text:h>\n";
}

// Appends the items to a string it doesn't own, so it must not outlive that string or the options.
// One instance serves the whole sheet, since its counters make the table and frame names unique
// across items.
struct Redaction {
  std::string& s;
  const PrintOptions& o;
  std::size_t tables = 0;
  std::size_t cadres = 0;

  // Writes one item according to its type. The last branch takes whatever isn't one of the three
  // tested types, so a type added to the variant would land there and would have to offer image
  // and zones. An empty image means that no embedded picture is available.
  void item(const Item& item, const std::optional<std::string>& image) {
    std::visit(
        [&](const auto& it) {
          using T = std::decay_t<decltype(it)>;
          if constexpr (std::is_same_v<T, MultipleChoice>) {
            s += paragraphe("P_q", std::to_string(it.number) + ". " + echapper_odf(it.question));
            std::vector<std::string> cellules;
            for (std::size_t i = 0; i < it.options.size(); ++i)
              cellules.push_back("☐ " + echapper_odf(lettre_choix(i)) + ") " +
                                 echapper_odf(it.options[i]));
            // The row size is measured on the raw options, not on the cells, so the box, the
            // letter and the escaping don't count as length. Five options at four per row give
            // rows of four and one. The text:s element keeps the three spaces, which OpenDocument
            // would otherwise collapse into one.
            for (const auto& r :
                 rangees_de_choix(cellules, choix_par_ligne(o.optionsParLigne, it.options)))
              s += paragraphe("P_opt", joindre(r, "<text:s text:c=\"3\"/>"));
          } else if constexpr (std::is_same_v<T, ShortAnswer>) {
            s += paragraphe("P_q", numerote(it.number, echapper_odf(it.question)));
            s += paragraphe("P_rep", "Réponse : " + POINTS_55);
          } else if constexpr (std::is_same_v<T, Matching>) {
            table(it);
          } else {
            // With an embedded picture, the frame links to its place in the archive; without one,
            // the file name is printed instead. The numbered answer lines follow in both cases.
            if (image) {
              const CadreImage c = cadre_image(it.image, HAUTEUR_MAX_IMAGE);
              // Counted before naming: the first frame is ImageZones, the second ImageZones2.
              // Pictures that aren't embedded don't use up a number.
              ++cadres;
              const std::string nom =
                  cadres == 1 ? "ImageZones" : "ImageZones" + std::to_string(cadres);
              s += paragraphe("P_hs", "<draw:frame draw:name=\"" + nom +
                                          "\" text:anchor-type=\"as-char\" svg:width=\"" +
                                          dixiemes(c.largeur) + "cm\" svg:height=\"" +
                                          dixiemes(c.hauteur) + "cm\"><draw:image xlink:href=\"" +
                                          echapper_odf(*image) +
                                          "\" xlink:type=\"simple\" xlink:show=\"embed\" "
                                          "xlink:actuate=\"onLoad\"/></draw:frame>");
            } else {
              s += paragraphe("P_q", "[image : " + echapper_odf(it.image.fichier) + "]");
            }
            for (std::size_t i = 0; i < it.zones.size(); ++i)
              s += paragraphe("P_rep", std::to_string(i + 1) + ". " + POINTS_55);
          }
        },
        item);
  }

  // Writes the two lists side by side, one row for each position, under a row holding their
  // titles.
  void table(const Matching& it) {
    ++tables;
    auto cellule = [](std::string_view style, const std::string& p) {
      return "<table:table-cell table:style-name=\"" + std::string(style) +
             "\" office:value-type=\"string\">" + p + "</table:table-cell>\n";
    };
    // Adds no line end after the paragraph, because it stands inside a cell. An empty style leaves
    // the attribute out.
    auto p = [](std::string_view style, const std::string& contenu) {
      if (style.empty()) return "<text:p>" + contenu + "</text:p>";
      return "<text:p text:style-name=\"" + std::string(style) + "\">" + contenu + "</text:p>";
    };
    s += "<table:table table:name=\"Appariement" + std::to_string(tables) +
         "\" table:style-name=\"T_match\">\n";
    s += "<table:table-column table:style-name=\"T_colA\"/>\n<table:table-column "
         "table:style-name=\"T_colB\"/>\n";
    s += "<table:table-row>\n" + cellule("TC_th", p("P_th", echapper_odf(it.leftTitle))) +
         cellule("TC_th", p("P_th", echapper_odf(it.rightTitle))) + "</table:table-row>\n";
    // The longer list sets the number of rows. With 3 entries on the left and 5 on the right, rows
    // 4 and 5 show only "4) " and "5) " on the left.
    const std::size_t n = std::max(it.left.size(), it.right.size());
    for (std::size_t i = 0; i < n; ++i) {
      const std::string numero = std::to_string(i + 1);
      const std::string gauche =
          numero + ") " + (i < it.left.size() ? echapper_odf(it.left[i]) : "");
      // Past the end of the right list the text is empty, but its cell is still written, so the
      // row keeps two cells. The non-breaking spaces are character references and must stay
      // outside echapper_odf, which would escape their ampersand.
      const std::string droite =
          i < it.right.size() ? "☐&#160;&#160;" + numero + ". " + echapper_odf(it.right[i].text)
                              : "";
      s += "<table:table-row>\n" + cellule("TC_g", p("P_g", gauche)) +
           cellule("TC_d", p("", droite)) + "</table:table-row>\n";
    }
    s += "</table:table>\n";
  }
};

}  // namespace

// Builds the content part in one string, from the root element to its end, then hands it to
// archive_odf with the styles part and the pictures. The same sizes feed both parts. A failure to
// build the archive is returned to the caller as it is.
Resultat<Octets> ecrire_fiche_odt(const PrintModel& m, const PrintOptions& o, bool cle_seule) {
  const Tailles t = tailles(o);
  // Holds one entry per item in par_item, read below by item index, and the picture files that go
  // into the archive.
  const ImagesFiche images = images_embarquees(m.items);
  std::string s(DECLARATION_XML);
  // Each prefix used in the content has to be declared here, including those in the styles and in
  // the picture frames; otherwise the XML isn't well-formed for a namespace-aware reader.
  s += "<office:document-content" +
       espaces_de_noms({"office", "text", "table", "style", "fo", "svg", "draw", "xlink"}) +
       " office:version=\"1.2\">\n";
  // OpenDocument requires the automatic styles to come before the body.
  s += styles_automatiques(t);
  s += "<office:body><office:text>\n";
  // Shared by the key-only document and the last page, so both print the same lines.
  auto cle = [&] {
    for (const auto& ligne : corrige_odf(m.items)) s += paragraphe("P_cle", echapper_odf(ligne));
  };
  if (cle_seule) {
    s += titre("P_titre", 1, echapper_odf(m.title) + std::string(SUFFIXE_CORRIGE));
    cle();
  } else {
    if (o.header)
      s += paragraphe("P_entete", "Nom : " + std::string(36, '.') +
                                      "<text:tab/>Classe : " + std::string(11, '.') +
                                      "<text:tab/>Date : " + std::string(12, '.'));
    s += titre("P_titre", 1, echapper_odf(m.title));
    // This test also guards the dereference on the next line, since it is false when there are no
    // instructions.
    if (consigne_visible(m.instructions))
      for (const auto& ligne : lignes_consigne(*m.instructions))
        s += paragraphe("P_consigne", echapper_odf(ligne));
    if (auto audio = ligne_audio(m)) s += paragraphe("P_audio", echapper_odf(*audio));
    // Appends to the same string as the code around it, so the items land between the heading part
    // and the answer key.
    Redaction r{s, o};
    for (std::size_t i = 0; i < m.items.size(); ++i) r.item(m.items[i], images.par_item[i]);
    if (o.answerKey == "lastPage") {
      s += titre("P_saut", 2, "Corrigé");
      cle();
    }
  }
  s += "</office:text></office:body>\n</office:document-content>\n";
  return archive_odf(TYPE_ODT, styles_xml(t), s, images.fichiers);
}

}  // namespace qb
