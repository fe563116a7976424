// QCloze worksheet: the text with a numbered line in place of each gap, then
// (unless the dialog's box "Banque de mots" is unticked) the gaps' words
// apart, shuffled, as a word bank; one numbered answer line per gap, in text
// order, and the key gives each number its accepted answers. Each version
// draws its own word bank order.
import { decouper } from '../moteur.mjs';
import {
  contexteFiche, melangerSans, estVide, texteImprimable, titreOu, titreB, fiche, nombreVersions,
} from '../../../pages/editeurs/fiches/commun.js';

/** What stands in the printed text where a gap was: a line to write on. */
export const LIGNE_TROU = '__________';

/** The printed text: every gap, from its "[[" to its "]]", becomes its number and the line. */
export function texteATrous(pieces, T) {
  let n = 0;
  return texteImprimable(pieces.map((p) => {
    if (p.type === 'texte') return p.contenu;
    n += 1;
    return `(${n})\u00a0${LIGNE_TROU}`; // a number never apart from its line
  }).join(''), T);
}

// The gap's word: its answers text up to the first "|" as typed, or, when
// that is blank (an extra word written [[|of]]), its first accepted answer.
function mot(trou) {
  const premier = trou.brut.split('||')[0].split('|')[0];
  return estVide(premier) ? (trou.reponses[0] ?? '') : premier;
}

/** No model for a text without gaps: the dialog says so. */
export function printVersions(modele, nb, ctx) {
  const { T, aleatoire, options } = contexteFiche(ctx);
  const pieces = decouper(modele?.texte);
  const trous = pieces.filter((p) => p.type === 'trou');
  if (trous.length === 0) return [];
  // the question of a gap is its number in the text: the item prints the number alone
  const items = trous.map((t, i) => ({
    kind: 'shortAnswer',
    number: i + 1,
    question: '',
    reponses: t.reponses.map((r) => texteImprimable(r, T)),
  }));
  const mots = trous.map((t) => texteImprimable(mot(t), T).trim());
  const texte = texteATrous(pieces, T);
  const consignes = () => (options.banqueMots === false ? texte
    : `${texte}\n\n${T('Banque de mots : {0}', melangerSans(mots, aleatoire, (m) => m, mots).join(' – '))}`);
  const titre = titreOu(modele, T('Texte à trous'), T);
  const versions = [fiche({ title: titre, instructions: consignes(), items, module: 'QCloze' })];
  if (nombreVersions(nb) === 2) versions.push(fiche({ title: titreB(titre), instructions: consignes(), items, module: 'QCloze' }));
  return versions;
}
