// QCloze worksheet: the text with a line in place of each gap, and one
// numbered item per gap whose question is the gap's word: together they are
// the word bank of the text. Version B lists the words in another order.
import { decouper } from '../../../moteur/types/qcloze.mjs';
import {
  contexteFiche, melanger, estVide, texteImprimable, numeroter, titreOu, titreB, fiche, nombreVersions,
} from '../fiches/commun.js';

/** What stands in the printed text where a gap was: a line to write on. */
export const LIGNE_TROU = '__________';

/** The printed text: every gap, from its "[[" to its "]]", becomes the line. */
export function texteATrous(pieces, T) {
  return texteImprimable(pieces.map((p) => (p.type === 'texte' ? p.contenu : LIGNE_TROU)).join(''), T);
}

// The gap's word: its answers text up to the first "|" as typed, or, when
// that is blank (an extra word written [[|of]]), its first accepted answer.
function mot(trou) {
  const premier = trou.brut.split('||')[0].split('|')[0];
  return estVide(premier) ? (trou.reponses[0] ?? '') : premier;
}

/** No model for a text without gaps: the dialog says so. */
export function printVersions(modele, nb, ctx) {
  const { T, aleatoire } = contexteFiche(ctx);
  const pieces = decouper(modele?.texte);
  const trous = pieces.filter((p) => p.type === 'trou');
  if (trous.length === 0) return [];
  const items = trous.map((t) => ({
    kind: 'shortAnswer',
    question: texteImprimable(mot(t), T),
    reponses: t.reponses.map((r) => texteImprimable(r, T)),
  }));
  const titre = titreOu(modele, T('Texte à trous'), T);
  const commun = { instructions: texteATrous(pieces, T), module: 'QCloze' };
  const versions = [fiche({ ...commun, title: titre, items: numeroter(items) })];
  if (nombreVersions(nb) === 2) versions.push(fiche({ ...commun, title: titreB(titre), items: numeroter(melanger(items, aleatoire)) }));
  return versions;
}
