// The printable HTML worksheet: one self-contained page, in French, that the
// teacher prints to paper or to PDF from a browser.
#include <algorithm>
#include <string>
#include <type_traits>
#include <variant>

#include "export/fiches.hpp"

namespace qb {

namespace {

// Gives the body size in points as text without a unit; feuille_de_style adds "pt". A value other
// than "large" or "compact" falls back to 11.5.
std::string taille_police(const std::string& fontSize) {
  if (fontSize == "large") return "13";
  if (fontSize == "compact") return "10";
  return "11.5";
}

// The style sheet after its first line (the body rule, which carries the
// size): the larger spacing for readers with dyslexia stands after the
// option rule, which it overrides.
constexpr std::string_view STYLE_AVANT_DYS =
    "@media screen { body { max-width: 19cm; margin: auto; border:1px solid #ccc; } }  /* apercu "
    "A4 */\n"
    "@media print { body { padding: 0; } .key { page-break-before: always; } }\n"
    ".entete { display:flex; justify-content:space-between; gap:8px; font-size:.9em; "
    "margin-bottom:14px; }\n"
    "h1 { font-size:1.3em; margin:0 0 4px; }\n"
    ".consigne { font-style:italic; margin:4px 0 10px; }\n"
    ".audio { margin:8px 0 14px; padding:6px 10px; border:1px solid #999; font-weight:bold; }\n"
    ".q { margin:10px 0 2px; font-weight:bold; }\n"
    ".opt { margin:1px 0 1px 28px; }\n";
// .opt and .q repeat selectors of the first block with equal weight, so these rules win only
// because they come later in the sheet. The 1.15em is relative: at 11.5pt an option prints at
// about 13.2pt.
constexpr std::string_view STYLE_DYS =
    ".opt { font-size:1.15em; margin:5px 0 5px 28px; } .q { margin:16px 0 4px; } .key p { "
    "margin:8px 0; } "
    ".match td { font-size:1.15em; padding:10px 24px 10px 0; } .match td.d { padding-left:24px; "
    "}\n";
// The .key h2 rule concerns the key printed at the end of a sheet; a key written alone carries an
// h1 instead.
constexpr std::string_view STYLE_APRES_DYS =
    ".rep { margin:2px 0 2px 28px; }\n"
    ".hs-img img { max-width:100%; height:auto; border:1px solid #999; }\n"
    ".hs-liste { margin:12px 0 0 22px; padding:0; }\n"
    ".hs-liste li { margin:10px 0; }\n"
    ".match { border-collapse:collapse; margin:12px 0; }\n"
    ".match th { text-align:left; padding:4px 24px 4px 0; border-bottom:1px solid #999; }\n"
    ".match td { padding:7px 24px 7px 0; vertical-align:top; }\n"
    ".match td.g { white-space:nowrap; font-weight:bold; border-right:1px solid #ccc; "
    "padding-right:24px; }\n"
    ".match td.d { padding-left:24px; }\n"
    ".key h2 { page-break-before: always; }\n";

// The size set on body is the base of the em sizes in the other rules, so changing it scales
// headings and options together: at 11.5pt the 1.3em title is about 15pt.
std::string feuille_de_style(const PrintOptions& o) {
  return "body { font: " + taille_police(o.fontSize) +
         "pt Georgia, serif; color:#000; background:#fff; margin:0; padding:1cm; }\n" +
         std::string(STYLE_AVANT_DYS) + std::string(o.dys ? STYLE_DYS : "") +
         std::string(STYLE_APRES_DYS);
}

// The parentheses matter: with braces the compiler would read 55 and '.' as two characters, not as
// a count and a character.
const std::string POINTS_55(55, '.');

// Letters, digits, "+", "/" and "=" pass; a space or a line break does not, so base64 folded over
// several lines is refused.
bool base64_ou_blanc(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
         c == '/' || c == '=';
}

// "data:image/<type>;base64,<base64>": the only address a sheet shows as is.
bool adresse_image_donnees(std::string_view s) {
  // substr clamps its length, so a text shorter than the prefix just compares unequal. Past this
  // test s holds at least 11 characters, which keeps the later substr(i) within range.
  constexpr std::string_view debut = "data:image/";
  if (s.substr(0, debut.size()) != debut) return false;
  // d marks where the image type starts and i runs to its end: for "data:image/png;base64,..." d
  // is 11 and i stops at 14. Capitals are not accepted, so "PNG" stops at once with i == d.
  std::size_t i = debut.size(), d = i;
  while (i < s.size() && ((s[i] >= 'a' && s[i] <= 'z') || (s[i] >= '0' && s[i] <= '9') ||
                          s[i] == '.' || s[i] == '+' || s[i] == '-'))
    ++i;
  constexpr std::string_view milieu = ";base64,";
  // Refuses an empty type, and a parameter between the type and the base64 mark, such as
  // ";charset=utf-8".
  if (i == d || s.substr(i, milieu.size()) != milieu) return false;
  // One character outside the alphabet refuses the whole address, so an accepted one holds no
  // quote, space or angle bracket.
  for (char c : s.substr(i + milieu.size()))
    if (!base64_ou_blanc(c)) return false;
  return true;
}

// A file name beside the sheet: no folder, no scheme, no control character.
bool nom_fichier_simple(std::string_view s) {
  if (s.empty() || s == "." || s == "..") return false;
  for (char c : s) {
    // char may be signed: without this conversion the bytes of an accented UTF-8 letter would be
    // negative, fall below 0x20, and "été.png" would be refused.
    const auto u = static_cast<unsigned char>(c);
    if (c == '/' || c == '\\' || c == ':' || u < 0x20 || u == 0x7F) return false;
  }
  return true;
}

// The picture's source: its data address, else its file name, else nothing.
std::string source_image(const ImageDoc& image) {
  // The embedded data goes first because it keeps the page self-contained. The bare name only
  // shows a picture while the file lies beside the sheet, and an empty result makes ecrire_item
  // print a text in its place.
  if (image.data && !image.data->empty() && adresse_image_donnees(*image.data)) return *image.data;
  if (nom_fichier_simple(image.fichier)) return image.fichier;
  return {};
}

// Appends one item to h. The last branch takes whatever type is not named before it and reads
// image and zones, so a new kind of Item needs its own branch ahead of it.
void ecrire_item(std::string& h, const Item& item, const PrintOptions& o) {
  std::visit(
      [&](const auto& it) {
        using T = std::decay_t<decltype(it)>;
        if constexpr (std::is_same_v<T, MultipleChoice>) {
          h += "<p class=\"q\">" + std::to_string(it.number) + ". " + echapper_html(it.question) +
               "</p>\n";
          // The options are escaped one by one while the cells are built, since the box entity
          // beside them must reach the browser untouched. The rows are then chosen from the raw
          // options but filled with these cells.
          std::vector<std::string> cellules;
          for (std::size_t i = 0; i < it.options.size(); ++i)
            cellules.push_back("&#9744; " + lettre_choix(i) + ") " + echapper_html(it.options[i]));
          for (const auto& rangee :
               rangees_de_choix(cellules, choix_par_ligne(o.optionsParLigne, it.options)))
            h += "<div class=\"opt\">" + joindre(rangee, "&nbsp;&nbsp;&nbsp;") + "</div>\n";
        } else if constexpr (std::is_same_v<T, ShortAnswer>) {
          h += "<p class=\"q\">" + numerote(it.number, echapper_html(it.question)) + "</p>\n";
          h += "<p class=\"rep\">Réponse : " + POINTS_55 + "</p>\n";
        } else if constexpr (std::is_same_v<T, Matching>) {
          h += "<table class=\"match\">\n";
          h += "<tr><th>" + echapper_html(it.leftTitle) + "</th><th>" +
               echapper_html(it.rightTitle) + "</th></tr>\n";
          // The longer column sets the number of rows: 3 left entries and 5 right ones give 5
          // rows. Each side therefore checks its own size before reading index i.
          const std::size_t n = std::max(it.left.size(), it.right.size());
          for (std::size_t i = 0; i < n; ++i) {
            const std::string numero = std::to_string(i + 1);
            const std::string gauche = i < it.left.size() ? echapper_html(it.left[i]) : "";
            const std::string droite = i < it.right.size() ? "&#9744;&nbsp;&nbsp;" + numero + ". " +
                                                                 echapper_html(it.right[i].text)
                                                           : "";
            h += "<tr><td class=\"g\">" + numero + ") " + gauche + "</td><td class=\"d\">" +
                 droite + "</td></tr>\n";
          }
          h += "</table>\n";
        } else {
          // An empty source leads to a line naming the picture, so the sheet shows that one
          // belongs there.
          const std::string source = source_image(it.image);
          h += "<div class=\"hs\">\n";
          if (!source.empty())
            h += "<p class=\"hs-img\"><img src=\"" + echapper_attribut_html(source) + "\" alt=\"" +
                 echapper_attribut_html(it.image.fichier) + "\"/></p>\n";
          else
            h += "<p class=\"hs-img\">[image : " + echapper_html(it.image.fichier) + "]</p>\n";
          h += "<ol class=\"hs-liste\">\n";
          // The list numbers its lines by itself. The zone labels are the answers, so they are
          // left to corrige_html.
          for (std::size_t i = 0; i < it.zones.size(); ++i) h += "<li>" + POINTS_55 + "</li>\n";
          h += "</ol>\n</div>\n";
        }
      },
      item);
}

// The answer-key paragraphs of every item.
void corrige_html(std::string& h, const std::vector<Item>& items) {
  // Inserts texte and reponse as they are: callers must escape them first. An empty question gives
  // "4. → b" rather than a number followed by a double space.
  auto ligne = [&](const std::string& n, const std::string& texte, const std::string& reponse) {
    h += "<p>" + (texte.empty() ? n + "." : n + ". " + texte) + " → <b>" + reponse + "</b></p>\n";
  };
  for (const Item& item : items) {
    std::visit(
        [&](const auto& it) {
          using T = std::decay_t<decltype(it)>;
          if constexpr (std::is_same_v<T, MultipleChoice>) {
            ligne(std::to_string(it.number), echapper_html(it.question),
                  lettres_correctes(it.correct));
          } else if constexpr (std::is_same_v<T, ShortAnswer>) {
            // Each accepted answer is escaped before the joining, and all of them are shown, as in
            // "car / auto".
            std::vector<std::string> r;
            for (const auto& x : it.reponses) r.push_back(echapper_html(x));
            ligne(std::to_string(it.number), echapper_html(it.question), joindre(r, " / "));
          } else if constexpr (std::is_same_v<T, Matching>) {
            // The numbers restart at 1 for each table, as ecrire_item prints them. The index gets
            // + 1 but correct is printed as stored, so it must already be a number as the pupil
            // sees it.
            for (std::size_t i = 0; i < it.right.size(); ++i)
              ligne(std::to_string(i + 1), echapper_html(it.right[i].text),
                    std::to_string(it.right[i].correct));
          } else {
            // Position i + 1 matches the number the browser gives the same line of the zone list.
            for (std::size_t i = 0; i < it.zones.size(); ++i)
              h += "<p>" + std::to_string(i + 1) + ". <b>" + echapper_html(it.zones[i].label) +
                   "</b></p>\n";
          }
        },
        item);
  }
}

}  // namespace

std::string ecrire_fiche_html(const PrintModel& m, const PrintOptions& o, bool cle_seule) {
  const std::string titre = echapper_html(m.title);
  std::string h = "<!DOCTYPE html>\n<html lang=\"fr\"><head><meta charset=\"UTF-8\"><title>" +
                  titre + "</title>\n<style>\n" + feuille_de_style(o) + "</style></head><body>\n";
  // A key alone returns early: the name line, instructions, audio note and questions are left out,
  // whatever the options say.
  if (cle_seule) {
    // The heading inside the key's block: the page break that the block
    // asks for in print then falls before the first page, not after the
    // heading.
    h += "<div class=\"key\">\n<h1>" + titre + std::string(SUFFIXE_CORRIGE) + "</h1>\n";
    corrige_html(h, m.items);
    h += "</div>\n</body></html>\n";
    return h;
  }
  if (o.header)
    h += "<div class=\"entete\"><span>Nom : " + std::string(36, '.') +
         "</span><span>Classe : " + std::string(11, '.') +
         "</span><span>Date : " + std::string(12, '.') + "</span></div>\n";
  h += "<h1>" + titre + "</h1>\n";
  // The test must come before the dereference of instructions. A blank line becomes a non-breaking
  // space, because an empty paragraph has no height and the gap would vanish.
  if (consigne_visible(m.instructions))
    for (const auto& ligne : lignes_consigne(*m.instructions))
      h += "<p class=\"consigne\">" + (ligne.empty() ? "&nbsp;" : echapper_html(ligne)) + "</p>\n";
  if (m.audio)
    h += "<div class=\"audio\">&#127911; Document audio : " + echapper_html(m.audio->fichier) +
         " — à faire écouter" + suffixe_ecoutes(m.audio->ecoutes) + " en classe.</div>\n";
  for (const Item& item : m.items) ecrire_item(h, item, o);
  // With "separateFile" nothing is added here: export_papier calls again with cle_seule set and
  // writes the key to its own file.
  if (o.answerKey == "lastPage") {
    h += "<div class=\"key\">\n<h2>Corrigé</h2>\n";
    corrige_html(h, m.items);
    h += "</div>\n";
  }
  h += "</body></html>\n";
  return h;
}

}  // namespace qb
