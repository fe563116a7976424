// The Markdown and plain-text worksheets: the sections of the HTML sheet in
// the same order, every text of the model written unchanged.
#include <string>
#include <type_traits>
#include <variant>

#include "export/fiches.hpp"
#include "socle/texte_utf8.hpp"

namespace qb {

namespace {

// What tells the two formats apart.
struct Gabarits {
  bool markdown;
  // Plain text has no bold, so the text comes back unchanged.
  std::string gras(const std::string& t) const { return markdown ? "**" + t + "**" : t; }
};

// Answer lines are underscores in Markdown and dots in plain text.
const std::string SOULIGNE_38(38, '_');
const std::string POINTS_42(42, '.');

// Writes one item in either format. Every branch ends with an empty line, so the next item starts
// a new block without knowing what came before it.
void ecrire_item(std::string& s, const Item& item, const PrintOptions& o, const Gabarits& g) {
  std::visit(
      [&](const auto& it) {
        using T = std::decay_t<decltype(it)>;
        if constexpr (std::is_same_v<T, MultipleChoice>) {
          const std::string question = std::to_string(it.number) + ". " + it.question;
          s += g.markdown ? "**" + question + "**\n\n" : question + "\n";
          std::vector<std::string> cellules;
          // A Markdown cell reads "☐ a text" and a plain one "a) text". The row size below is
          // still taken from the bare options.
          for (std::size_t i = 0; i < it.options.size(); ++i)
            cellules.push_back(g.markdown ? "☐ " + lettre_choix(i) + " " + it.options[i]
                                          : lettre_choix(i) + ") " + it.options[i]);
          std::vector<std::string> lignes;
          for (const auto& rangee :
               rangees_de_choix(cellules, choix_par_ligne(o.optionsParLigne, it.options)))
            lignes.push_back((g.markdown ? "" : "   ") + joindre(rangee, "    "));
          // joindre puts line ends only between rows, so the first one added here closes the last
          // row and the second leaves the empty line.
          s += joindre(lignes, "\n") + "\n\n";
        } else if constexpr (std::is_same_v<T, ShortAnswer>) {
          const std::string question = numerote(it.number, it.question);
          if (g.markdown)
            s += "**" + question + "**\n\nRéponse : " + SOULIGNE_38 + "\n\n";
          else
            s += question + "\n   Réponse : " + POINTS_42 + "\n\n";
        } else if constexpr (std::is_same_v<T, Matching>) {
          // The lists are written one under the other, each numbered from 1, so they may differ in
          // length without any padding.
          const std::string retrait = g.markdown ? "" : "  ";
          s += g.gras(it.leftTitle) + "\n\n";
          for (std::size_t i = 0; i < it.left.size(); ++i)
            s += retrait + std::to_string(i + 1) + ") " + it.left[i] + "\n";
          s += "\n" + g.gras(it.rightTitle) + "\n\n";
          for (std::size_t i = 0; i < it.right.size(); ++i)
            s += retrait + "☐ " + std::to_string(i + 1) + ". " + it.right[i].text + "\n";
          s += "\n";
        } else {
          // The picture is only named, never embedded; the reader needs the file itself beside the
          // Markdown sheet to see it.
          if (g.markdown)
            s += "![zones numérotées](" + it.image.fichier + ")\n\n";
          else
            s += "[Image annotée (zones numérotées 1.." + std::to_string(it.zones.size()) +
                 ") : " + it.image.fichier + "]\n\n";
          for (std::size_t i = 0; i < it.zones.size(); ++i)
            s += g.markdown ? std::to_string(i + 1) + ". " + SOULIGNE_38 + "\n"
                            : "  " + std::to_string(i + 1) + ". " + POINTS_42 + "\n";
          s += "\n";
        }
      },
      item);
}

// The answer-key lines of every item, one after the other.
void corrige(std::string& s, const std::vector<Item>& items, const Gabarits& g) {
  // Leaves the question out only when it is exactly empty: number 3 with the answer "x" then reads
  // "3. → x" in plain text.
  auto ligne = [&](const std::string& n, const std::string& texte, const std::string& reponse) {
    s += (texte.empty() ? n + "." : n + ". " + texte) + " → " + g.gras(reponse) + "\n";
  };
  for (const Item& item : items) {
    std::visit(
        [&](const auto& it) {
          using T = std::decay_t<decltype(it)>;
          if constexpr (std::is_same_v<T, MultipleChoice>) {
            ligne(std::to_string(it.number), it.question, lettres_correctes(it.correct));
          } else if constexpr (std::is_same_v<T, ShortAnswer>) {
            ligne(std::to_string(it.number), it.question, joindre(it.reponses, " / "));
          } else if constexpr (std::is_same_v<T, Matching>) {
            // The lines follow the right-hand list. The position is 0-based and gets 1 added,
            // while correct is printed as stored.
            for (std::size_t i = 0; i < it.right.size(); ++i)
              ligne(std::to_string(i + 1), it.right[i].text, std::to_string(it.right[i].correct));
          } else {
            // A zone has no question to repeat, so its label follows the number directly, without
            // an arrow.
            for (std::size_t i = 0; i < it.zones.size(); ++i)
              s += std::to_string(i + 1) + ". " + g.gras(it.zones[i].label) + "\n";
          }
        },
        item);
  }
}

// Builds the whole document for both formats, which differ only through g. The key-only case
// returns early, before the name line, the instructions and the items.
std::string ecrire(const PrintModel& m, const PrintOptions& o, bool cle_seule, const Gabarits& g) {
  std::string s;
  if (cle_seule) {
    // Only the title goes through majuscules, so the plain-text suffix is a literal already in
    // capitals instead of SUFFIXE_CORRIGE.
    s += g.markdown ? "# " + m.title + std::string(SUFFIXE_CORRIGE) + "\n\n"
                    : utf8::majuscules(m.title) + " — CORRIGÉ\n\n";
    corrige(s, m.items, g);
    return s;
  }
  if (o.header)
    s += "Nom : " + std::string(22, '_') + "  Classe : " + std::string(8, '_') +
         "  Date : " + std::string(12, '_') + "\n\n";
  s += g.markdown ? "# " + m.title + "\n\n" : utf8::majuscules(m.title) + "\n\n";
  // False for absent instructions as well, which makes the dereference in the loop valid.
  if (consigne_visible(m.instructions)) {
    // Each line gets its own pair of asterisks, because emphasis doesn't run across an empty line.
    // An empty line stays bare; wrapping it would print two stray asterisks.
    for (const auto& ligne : lignes_consigne(*m.instructions))
      s += g.markdown && !ligne.empty() ? "*" + ligne + "*\n" : ligne + "\n";
    s += "\n";
  }
  if (m.audio) {
    // With 2 plays the middle reads "à faire écouter 2 fois en classe."; with 0 the count
    // disappears along with its leading space.
    const std::string note = "Document audio : " + m.audio->fichier + " — à faire écouter" +
                             suffixe_ecoutes(m.audio->ecoutes) + " en classe.";
    s += g.markdown ? "**🎧 " + note + "**\n\n" : note + "\n\n";
  }
  for (const Item& item : m.items) ecrire_item(s, item, o, g);
  if (o.answerKey == "lastPage") {
    // The empty line before the dashes matters: directly under a line of text, Markdown would read
    // them as the mark of a heading, not as a rule.
    s += g.markdown ? "\n---\n\n## Corrigé\n\n" : "\nCORRIGÉ\n\n";
    corrige(s, m.items, g);
  }
  return s;
}

}  // namespace

std::string ecrire_fiche_markdown(const PrintModel& m, const PrintOptions& o, bool cle_seule) {
  return ecrire(m, o, cle_seule, Gabarits{true});
}

std::string ecrire_fiche_texte(const PrintModel& m, const PrintOptions& o, bool cle_seule) {
  return ecrire(m, o, cle_seule, Gabarits{false});
}

}  // namespace qb
