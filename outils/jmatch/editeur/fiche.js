// QMatch worksheet: matching tables built from the pairs. Each table lists
// its distinct left texts, numbered, and its right texts in a jumbled order
// (never the order of the left column); the student writes beside each right
// text the number of its left text, and the key gives it (0 for a right text
// that matches nothing, a distractor). A sorting exercise (categories on the
// left) makes one table, with each category once; any other exercise makes
// tables of at most ten pairs, which keep a sheet or a slide readable.
// Version B starts from the pairs in another order.
import {
  contexteFiche, melanger, melangerSans, texteImprimable, titreOu, titreB, fiche, nombreVersions,
} from '../../../pages/editeurs/fiches/commun.js';

export const PAIRES_PAR_TABLEAU = 10;
const FORMATS_CATEGORIES = ['jms', 'jmsv'];

/** The pairs kept: those with a left or a right text, printable and trimmed. */
function paires(modele, T) {
  return (Array.isArray(modele?.paires) ? modele.paires : [])
    .map((p) => ({ g: texteImprimable(p?.g, T).trim(), d: texteImprimable(p?.d, T).trim() }))
    .filter((p) => p.g !== '' || p.d !== '');
}

function tableau(groupe, aleatoire) {
  const left = [...new Set(groupe.map((p) => p.g).filter((g) => g !== ''))];
  const droites = groupe.filter((p) => p.d !== '').map((p) => ({ text: p.d, correct: p.g === '' ? 0 : left.indexOf(p.g) + 1 }));
  const rangee = droites.map((r) => r.correct).sort((a, b) => a - b);
  return { kind: 'matching', leftTitle: '', left, rightTitle: '', right: melangerSans(droites, aleatoire, (r) => r.correct, rangee) };
}

function items(liste, format, aleatoire) {
  const taille = FORMATS_CATEGORIES.includes(format) ? Math.max(liste.length, 1) : PAIRES_PAR_TABLEAU;
  const groupes = [];
  for (let i = 0; i < liste.length; i += taille) groupes.push(liste.slice(i, i + taille));
  return groupes.map((g) => tableau(g, aleatoire));
}

export function printVersions(modele, nb, ctx) {
  const { T, aleatoire } = contexteFiche(ctx);
  const kept = paires(modele, T);
  const titre = titreOu(modele, T('Associer, ordonner'), T);
  const versions = [fiche({ title: titre, items: items(kept, modele?.format, aleatoire), module: 'QMatch' })];
  if (nombreVersions(nb) === 2) {
    versions.push(fiche({ title: titreB(titre), items: items(melanger(kept, aleatoire), modele?.format, aleatoire), module: 'QMatch' }));
  }
  return versions;
}
