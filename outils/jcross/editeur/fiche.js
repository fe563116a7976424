// QCross worksheet: one numbered clue per word (the across words, the down
// words, then the words left out of the grid), the word as the answer.
import { analyser, recadrer } from '../moteur.mjs';
import {
  contexteFiche, melanger, texteImprimable, numeroter, titreOu, titreB, fiche, nombreVersions,
} from '../../../pages/editeurs/fiches/commun.js';

/** The words of the exercise in printed order, upper case. */
export function motsFiche(modele) {
  const { horiz, vert } = analyser(recadrer(Array.isArray(modele?.grille) ? modele.grille : []));
  const hors = Array.isArray(modele?.horsGrille) ? modele.horsGrille : [];
  return [...horiz.map((w) => w.mot), ...vert.map((w) => w.mot), ...hors]
    .map((m) => String(m ?? '').trim().toUpperCase())
    .filter((m) => m !== '');
}

// The clue of a word: its definition and its length, as a crossword prints
// them; without a definition, its length and first letter, so that the
// line can still be answered.
function question(mot, indices, T) {
  const def = indices && Object.hasOwn(indices, mot) ? texteImprimable(indices[mot], T).trim() : '';
  const lettres = [...mot].length;
  if (def !== '') return T('{0} ({1} lettres)', def, lettres);
  return T('Mot de {0} lettres commençant par « {1} »', lettres, [...mot][0]);
}

export function printVersions(modele, nb, ctx) {
  const { T, aleatoire } = contexteFiche(ctx);
  const indices = modele?.indices && typeof modele.indices === 'object' ? modele.indices : {};
  const items = motsFiche(modele).map((mot) => ({ kind: 'shortAnswer', question: question(mot, indices, T), reponses: [mot] }));
  const titre = titreOu(modele, T('Mots croisés'), T);
  const versions = [fiche({ title: titre, items: numeroter(items), module: 'QCross' })];
  if (nombreVersions(nb) === 2) versions.push(fiche({ title: titreB(titre), items: numeroter(melanger(items, aleatoire)), module: 'QCross' }));
  return versions;
}
