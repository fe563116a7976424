// The instructions of the page formats whose play is not their tool's: a
// word search made from a crossword, the picture pages, flashcards and the
// memory game each describe themselves, in the language of the page's
// buttons, whichever student language the teacher picked; the teacher's own
// instructions stay.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { TYPES, typeDuFichier } from '../../moteur/registre.mjs';
import { appliquerTextes, textesEleves, CONSIGNES_FORMATS, LISTE } from '../../moteur/langues.mjs';
import { DOSSIER_PAGES } from '../outils/corpus-pages.mjs';

const LANGUES = ['en', 'fr', 'de', 'es', 'it', 'nl', 'pt'];
// format, corpus file, settings section, the model's section key
const FORMES = [
  ['motsmeles', 'jcross-motsmeles.jcw', 'jcross', 'jw'],
  ['motsmelesdef', 'jcross-motsmelesdef.jcw', 'jcross', 'jw'],
  ['jmm', 'jmm.jmt', 'jmatch', 'jm'],
  ['jhs', 'jhs.jmt', 'jmatch', 'jm'],
  ['jct', 'jct.jmt', 'jmatch', 'jm'],
  ['cartes', 'cartes.jmt', 'jmatch', 'jm'],
  ['jmem', 'jmem.jmt', 'jmatch', 'jm'],
];

function lu(fichier) {
  const chemin = `${DOSSIER_PAGES}${fichier}`;
  const octets = readFileSync(chemin);
  const type = typeDuFichier(chemin, octets);
  return { type, modele: TYPES[type].lire(octets) };
}

// the instructions of a page as text (an apostrophe may be written as a reference)
const consigneDe = (page) => /<div id="Instructions">([\s\S]*?)<\/div>/.exec(page)?.[1].replace(/&#39;|&#x27;/g, "'");

test('chaque forme de page décrit son propre jeu, dans la langue de ses boutons, dans les sept langues des élèves', () => {
  for (const [format, fichier, section, cle] of FORMES) {
    const { type, modele } = lu(fichier);
    assert.equal(modele.format, format, fichier);
    for (const code of LANGUES) {
      // the teacher picked the language in Configure: the tool's instructions are the program's
      const { sec, g } = appliquerTextes({ ...modele[cle], instructions: '' }, modele.g, textesEleves(code, section));
      const m = { ...modele, [cle]: sec, g };
      const page = TYPES[type].genererHtm(m);
      const attendu = CONSIGNES_FORMATS[format][code];
      assert.equal(consigneDe(page), attendu, `${format} ${code}`);
      // the word search names no crossword button, the picture pages no dragging
      if (format.startsWith('motsmeles')) assert.ok(!consigneDe(page).includes(g['hint-caption']), `${format} ${code}`);
    }
    // the teacher's own words stay as they are
    const propre = { ...modele, [cle]: { ...modele[cle], instructions: 'Mes consignes à moi.' } };
    assert.equal(consigneDe(TYPES[type].genererHtm(propre)), 'Mes consignes à moi.', format);
  }
});

test('une nouvelle image interactive en français : la consigne de la page est en français', () => {
  const { type, modele } = lu('jhs.jmt');
  const vide = TYPES.jmm.modeleVide();
  // QMap's own English instructions under French buttons
  const { g } = appliquerTextes(modele.jm, modele.g, textesEleves('fr', 'jmatch'));
  const page = TYPES[type].genererHtm({ ...modele, jm: { ...modele.jm, instructions: vide.jm.instructions }, g });
  assert.equal(consigneDe(page), CONSIGNES_FORMATS.jhs.fr);
});

test('le glossaire a sa propre consigne dans les 25 langues des élèves, jamais celle des boutons qu’il n’a pas', () => {
  const { type, modele } = lu('jg.jcl');
  assert.equal(modele.format, 'jg');
  const programme = TYPES.jcloze.modeleVide().jc.instructions;
  for (const [code] of LISTE) {
    // the teacher picked the language in Configure over the program's instructions
    const { sec, g } = appliquerTextes({ ...modele.jc, instructions: programme }, modele.g, textesEleves(code, 'jcloze'));
    const page = TYPES[type].genererHtm({ ...modele, jc: sec, g });
    assert.equal(consigneDe(page), CONSIGNES_FORMATS.jg[code], code);
    for (const bouton of [g['check-caption'], g['hint-caption'], g['clue-caption']].filter(Boolean)) {
      assert.ok(!consigneDe(page).includes(bouton), `${code} ${bouton}`);
    }
  }
  const propre = { ...modele, jc: { ...modele.jc, instructions: 'Lisez le texte.' } };
  assert.equal(consigneDe(TYPES[type].genererHtm(propre)), 'Lisez le texte.');
});
