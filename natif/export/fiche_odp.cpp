// The OpenDocument presentation worksheet: 28 × 21 cm slides, the title
// slide, one slide per question (two for a picture with numbered zones: the
// picture, then its answer lines), and the answer key.
#include <string>
#include <type_traits>
#include <variant>

#include "export/fiches.hpp"
#include "export/odf.hpp"

namespace qb {

namespace {

// The tallest picture, in tenths of a centimetre: from 2.2 cm it ends 3.8 cm
// above the bottom of the slide.
constexpr std::uint64_t HAUTEUR_MAX_IMAGE = 150;

const std::string POINTS_55(55, '.');

struct Ligne {
  // Raw text: diapositive escapes it, so a caller that escaped it too would show the entities on
  // the slide.
  std::string texte;
  int niveau = 0;  // 1: one outline level under the lines of level 0
};

// Builds the styles part. The names "dp1" and "Default" given here are those debut_page writes on
// each slide, so a change must be made in both places.
std::string styles_xml() {
  std::string s(DECLARATION_XML);
  s += "<office:document-styles" + espaces_de_noms({"office", "style", "fo", "draw"}) +
       " office:version=\"1.2\">\n";
  s += "<office:styles>\n";
  s += "<style:style style:name=\"dp1\" "
       "style:family=\"drawing-page\"><style:drawing-page-properties "
       "draw:background-size=\"border\" draw:fill=\"solid\" "
       "draw:fill-color=\"#ffffff\"/></style:style>\n";
  s += "<style:default-style style:family=\"graphic\"><style:graphic-properties "
       "draw:stroke=\"none\" "
       "draw:fill=\"none\"/></style:default-style>\n";
  s += "</office:styles>\n";
  return s +
         fin_styles_odf("Default", "PM1",
                        "fo:margin-top=\"1cm\" fo:margin-bottom=\"1cm\" fo:margin-left=\"1.27cm\" "
                        "fo:margin-right=\"1.27cm\" fo:page-width=\"28cm\" fo:page-height=\"21cm\" "
                        "style:print-orientation=\"landscape\" fo:background-color=\"#ffffff\"",
                        " draw:style-name=\"dp1\"");
}

// corps is in tenths of a point, 160 for 16pt. It sets the body text alone; the titles stay at
// 32pt whatever the chosen size.
std::string styles_automatiques(std::uint64_t corps) {
  const std::string taille = dixiemes(corps) + "pt";
  std::string s = "<office:automatic-styles>\n";
  s +=
      "<style:style style:name=\"prTitre\" style:family=\"presentation\"><style:graphic-properties "
      "draw:fill=\"none\"/></style:style>\n";
  // The top alignment makes a short list start right under the title instead of floating in the
  // middle of its tall frame.
  s +=
      "<style:style style:name=\"prCorps\" style:family=\"presentation\"><style:graphic-properties "
      "draw:fill=\"none\" draw:textarea-vertical-align=\"top\"/></style:style>\n";
  s += "<style:style style:name=\"P_titre\" style:family=\"paragraph\"><style:text-properties "
       "fo:font-size=\"32pt\" "
       "fo:font-weight=\"bold\"/></style:style>\n";
  s += "<style:style style:name=\"P_corps\" style:family=\"paragraph\"><style:paragraph-properties "
       "fo:margin-bottom=\"0.3cm\"/><style:text-properties fo:font-size=\"" +
       taille + "\"/></style:style>\n";
  // The second outline level: 1.2 cm in, without a bullet or a number
  // (the lines carry their own marks).
  s += "<text:list-style style:name=\"L_plan\"><text:list-level-style-number text:level=\"1\" "
       "style:num-format=\"\"/><text:list-level-style-number text:level=\"2\" "
       "style:num-format=\"\"><style:list-level-properties text:space-before=\"1.2cm\" "
       "text:min-label-width=\"0cm\"/></text:list-level-style-number></text:list-style>\n";
  s += "</office:automatic-styles>\n";
  return s;
}

// Opens the slide without closing it: whoever calls this must append the closing draw:page tag.
std::string debut_page(std::size_t numero) {
  return "<draw:page draw:name=\"page" + std::to_string(numero) +
         "\" draw:style-name=\"dp1\" draw:master-page-name=\"Default\">\n";
}

// Writes a whole slide, opening and closing included. The title frame runs from 0.7 to 3.3cm and
// the body from 3.6 to 20cm on a 21cm page, so the two do not overlap; moving one means checking
// the other.
void diapositive(std::string& s, std::size_t numero, const std::string& titre,
                 const std::vector<Ligne>& lignes) {
  s += debut_page(numero);
  s += "<draw:frame presentation:style-name=\"prTitre\" presentation:class=\"title\" "
       "svg:x=\"1.27cm\" "
       "svg:y=\"0.7cm\" svg:width=\"25.4cm\" svg:height=\"2.6cm\"><draw:text-box><text:p "
       "text:style-name=\"P_titre\">" +
       echapper_odf(titre) + "</text:p></draw:text-box></draw:frame>\n";
  s += "<draw:frame presentation:style-name=\"prCorps\" presentation:class=\"outline\" "
       "svg:x=\"1.27cm\" "
       "svg:y=\"3.6cm\" svg:width=\"25.4cm\" svg:height=\"16.4cm\">\n<draw:text-box>\n";
  // Keeps one paragraph in the text box when there is nothing to say, as on a title slide without
  // name line, instructions or audio.
  if (lignes.empty()) s += "<text:p text:style-name=\"P_corps\"/>\n";
  // A run of lines of level 1 is a list nested in a list: the outline level
  // that presentation programs read (and indent) as the second one.
  for (std::size_t i = 0; i < lignes.size(); ++i) {
    const bool retrait = lignes[i].niveau != 0;
    // Opens the nested list at the first line of a run only. For levels 0, 1, 1, 0 it opens before
    // index 1 and closes after index 2.
    if (retrait && (i == 0 || lignes[i - 1].niveau == 0))
      s += "<text:list text:style-name=\"L_plan\"><text:list-item><text:list>\n";
    if (retrait) s += "<text:list-item>";
    s += "<text:p text:style-name=\"P_corps\">" + echapper_odf(lignes[i].texte) + "</text:p>";
    s += retrait ? "</text:list-item>\n" : "\n";
    // A run also ends with the last line; without that first test the list would stay open and the
    // XML would be malformed, and lignes[i + 1] would be read past the end.
    if (retrait && (i + 1 == lignes.size() || lignes[i + 1].niveau == 0))
      s += "</text:list></text:list-item></text:list>\n";
  }
  s += "</draw:text-box>\n</draw:frame>\n</draw:page>\n";
}

// The key's lines all stay at level 0, so a key slide holds no nested list.
std::vector<Ligne> lignes_corrige(const std::vector<Item>& items) {
  std::vector<Ligne> lignes;
  for (auto& t : corrige_odf(items)) lignes.push_back({std::move(t), 0});
  return lignes;
}

}  // namespace

Resultat<Octets> ecrire_fiche_odp(const PrintModel& m, const PrintOptions& o, bool cle_seule) {
  std::uint64_t corps = o.fontSize == "large" ? 180 : o.fontSize == "compact" ? 140 : 160;
  // Whole-number arithmetic: the product comes first, so 160 gives 18400 / 100 = 184, or 18.4pt.
  // Grouping 115 / 100 would give 1 and lose the enlargement.
  if (o.dys) corps = corps * 115 / 100;
  // par_item is indexed like m.items, which is why the loop below counts with k. The same object
  // supplies the archive's picture files, so the links in the slides and the stored entries come
  // from one source.
  const ImagesFiche images = images_embarquees(m.items);

  std::string s(DECLARATION_XML);
  s += "<office:document-content" +
       espaces_de_noms({"office", "text", "style", "fo", "svg", "draw", "presentation", "xlink"}) +
       " office:version=\"1.2\">\n";
  s += styles_automatiques(corps);
  s += "<office:body><office:presentation>\n";
  if (cle_seule) {
    diapositive(s, 1, m.title + std::string(SUFFIXE_CORRIGE), lignes_corrige(m.items));
  } else {
    std::vector<Ligne> premiere;
    if (o.header)
      premiere.push_back({"Nom : " + std::string(22, '_') + "  Classe : " + std::string(8, '_') +
                          "  Date : " + std::string(12, '_')});
    // Blank instruction lines are dropped here, whereas the HTML sheet keeps them as spacing.
    if (consigne_visible(m.instructions))
      for (auto& ligne : lignes_consigne(*m.instructions))
        if (!ligne.empty()) premiere.push_back({std::move(ligne)});
    if (auto audio = ligne_audio(m)) premiere.push_back({*audio});
    diapositive(s, 1, m.title, premiere);

    // The title slide took number 1. numero then holds the next free number: a choice question, a
    // picture and a short answer take 2, 3 and 4, then 5, leaving 6 for the key.
    std::size_t numero = 2;
    for (std::size_t k = 0; k < m.items.size(); ++k) {
      std::visit(
          [&](const auto& it) {
            using T = std::decay_t<decltype(it)>;
            std::vector<Ligne> lignes;
            if constexpr (std::is_same_v<T, MultipleChoice>) {
              // The box is the character itself, not an HTML entity, whose "&" would be escaped
              // and shown as text. Each option has its own line; optionsParLigne plays no part
              // here.
              for (std::size_t i = 0; i < it.options.size(); ++i)
                lignes.push_back({"☐ " + lettre_choix(i) + ") " + it.options[i]});
              diapositive(s, numero++, std::to_string(it.number) + ". " + it.question, lignes);
            } else if constexpr (std::is_same_v<T, ShortAnswer>) {
              lignes.push_back({"Réponse : " + POINTS_55});
              diapositive(s, numero++, numerote(it.number, it.question), lignes);
            } else if constexpr (std::is_same_v<T, Matching>) {
              // Both columns share one slide: the left entries at level 0, then the right ones at
              // level 1, so the indent tells them apart.
              for (std::size_t i = 0; i < it.left.size(); ++i)
                lignes.push_back({std::to_string(i + 1) + ") " + it.left[i]});
              for (std::size_t i = 0; i < it.right.size(); ++i)
                lignes.push_back({"☐ " + std::to_string(i + 1) + ". " + it.right[i].text, 1});
              diapositive(s, numero++, it.leftTitle + " / " + it.rightTitle, lignes);
            } else {
              // This slide is written by hand because it has no text frames. Without an embedded
              // picture it is still added, so the item takes two numbers either way.
              s += debut_page(numero++);
              if (const auto& entree = images.par_item[k]) {
                const CadreImage c = cadre_image(it.image, HAUTEUR_MAX_IMAGE);
                s += "<draw:frame draw:name=\"ImageZones\" svg:x=\"1.27cm\" svg:y=\"2.2cm\" "
                     "svg:width=\"" +
                     dixiemes(c.largeur) + "cm\" svg:height=\"" + dixiemes(c.hauteur) +
                     "cm\"><draw:image xlink:href=\"" + echapper_odf(*entree) +
                     "\" xlink:type=\"simple\" xlink:show=\"embed\" "
                     "xlink:actuate=\"onLoad\"/></draw:frame>\n";
              }
              s += "</draw:page>\n";
              // The numbers are typed into the text, unlike the HTML sheet where the list supplies
              // them; the labels appear in the key only.
              for (std::size_t i = 0; i < it.zones.size(); ++i)
                lignes.push_back({std::to_string(i + 1) + ". " + POINTS_55});
              diapositive(s, numero++, "Écris le nom de chaque zone numérotée", lignes);
            }
          },
          m.items[k]);
    }
    // numero was left on the next free slide by the last item, so the key follows without a gap.
    if (o.answerKey == "lastPage") diapositive(s, numero, "Corrigé", lignes_corrige(m.items));
  }
  s += "</office:presentation></office:body>\n</office:document-content>\n";
  return archive_odf(TYPE_ODP, styles_xml(), s, images.fichiers);
}

}  // namespace qb
