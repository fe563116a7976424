// The QCross editor's own rules under node: the grid builder over seeded
// random word lists (every word placed or set aside, the grid's words
// exactly the placed ones, the same grid for the same seed), the words box,
// the size fields, the typed letters, the status and the checks; and what a
// built grid reads back as from its file.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import * as QC from '../../outils/jcross/editeur/jcross.js';
import { TYPES } from '../../moteur/index.mjs';
import { FORMATS } from '../../outils/jcross/moteur.mjs';
import { generateur } from '../formats/alea.mjs';

const T = (t, ...a) => t.replace(/\{(\d+)\}/g, (m, n) => (n < a.length ? String(a[n]) : m));
const lignes = (...rangs) => rangs.map((r) => [...r].map((c) => (c === '.' ? '' : c)));
const dessin = (grille) => grille.map((r) => r.map((c) => c || '.').join(''));
const motsDe = (grille) => {
  const { horiz, vert } = QC.analyserGrille(grille);
  return [...horiz, ...vert].map((w) => w.mot);
};

// Random word lists: 2 to 25 words of 2 to 9 letters drawn from a small alphabet (many crossings) or a wide one (few).
function listeAuHasard(hasard) {
  const alphabet = hasard() < 0.5 ? 'AEIRSTN' : 'ABCDEFGHIJKLMNOPQRSTUVWXYZ';
  const n = 2 + Math.floor(hasard() * 24);
  return Array.from({ length: n }, () => {
    const long = 2 + Math.floor(hasard() * 8);
    return Array.from({ length: long }, () => alphabet[Math.floor(hasard() * alphabet.length)]).join('');
  });
}

test('constructeur : sur des listes tirées au hasard, chaque mot est placé ou mis de côté, et la grille ne lit que les mots placés', () => {
  const tirage = generateur(2026);
  for (let k = 0; k < 60; k++) {
    const mots = listeAuHasard(tirage);
    const distincts = [...new Set(mots)];
    const constructions = [QC.genererGrille(mots, true), QC.genererGrille(mots, false)];
    if (k % 4 === 0) constructions.push(QC.meilleureGrille(mots, generateur(k)));
    for (const r of constructions) {
      const cas = JSON.stringify(mots);
      assert.deepEqual([...r.places, ...r.horsGrille].sort(), [...distincts].sort(), cas);
      // crossings consistent: every run of two letters or more is a placed word, and every placed word is one
      assert.deepEqual(motsDe(r.grille).sort(), [...r.places].sort(), cas);
      // the result is the filled rectangle itself: no empty edge row or column
      assert.ok(r.grille[0].some(Boolean) && r.grille.at(-1).some(Boolean), cas);
      assert.ok(r.grille.some((l) => l[0]) && r.grille.some((l) => l.at(-1)), cas);
      // every placed word crosses another (one connected grid)
      if (r.places.length > 1) {
        const vus = new Set();
        const pile = [[0, r.grille[0].findIndex(Boolean)]];
        while (pile.length) {
          const [a, b] = pile.pop();
          if (!r.grille[a]?.[b] || vus.has(`${a},${b}`)) continue;
          vus.add(`${a},${b}`);
          pile.push([a + 1, b], [a - 1, b], [a, b + 1], [a, b - 1]);
        }
        assert.equal(vus.size, r.grille.flat().filter(Boolean).length, cas);
      }
    }
  }
});

test('meilleure grille : même graine, même grille ; jamais pire que la construction triée', () => {
  const tirage = generateur(7);
  for (let k = 0; k < 15; k++) {
    const mots = listeAuHasard(tirage);
    const a = QC.meilleureGrille(mots, generateur(100 + k));
    const b = QC.meilleureGrille(mots, generateur(100 + k));
    assert.deepEqual(a, b);
    const triee = QC.genererGrille(mots, true);
    const aire = (g) => g.length * g[0].length;
    assert.ok(a.horsGrille.length < triee.horsGrille.length
      || (a.horsGrille.length === triee.horsGrille.length && aire(a.grille) <= aire(triee.grille)), JSON.stringify(mots));
  }
  // an unbiased shuffle: each of the 6 orders of 3 words comes out about as often
  const compte = new Map();
  const h = generateur(3);
  for (let i = 0; i < 6000; i++) {
    const o = QC.melanger(['A', 'B', 'C'], h).join('');
    compte.set(o, (compte.get(o) ?? 0) + 1);
  }
  assert.equal(compte.size, 6);
  for (const n of compte.values()) assert.ok(n > 850 && n < 1150, JSON.stringify([...compte]));
});

test('constructeur : les cas de la page (croisement, score, passes sur les mots mis de côté)', () => {
  const cas = [
    // no common letter: the second word is set aside
    [['CAT', 'DOG'], ['CAT'], ['DOG']],
    // the longest first, across at (0, 0); the other down through a shared letter, closest to square
    [['TEA', 'CHEETAH'], ['CHEETAH', 'TEA'], []],
    // duplicates are one word
    [['LION', 'LION', 'OWL'], ['LION', 'OWL'], []],
  ];
  for (const [mots, places, hors] of cas) {
    const r = QC.genererGrille(mots, true);
    assert.deepEqual([r.places, r.horsGrille], [places, hors], JSON.stringify(mots));
  }
  assert.deepEqual(dessin(QC.genererGrille(['CAT', 'DOG']).grille), ['CAT']);
  // TEA down through the first E of CHEETAH (column 2): the first of the best
  assert.deepEqual(dessin(QC.genererGrille(['CHEETAH', 'TEA']).grille), ['..T....', 'CHEETAH', '..A....']);
  // a word set aside at first goes in at a later pass, once a word it crosses is there
  const r = QC.genererGrille(['ABCD', 'XYZ', 'DX'], false);
  assert.deepEqual([r.places, r.horsGrille], [['ABCD', 'DX', 'XYZ'], []]);
});

test('génération dans le modèle : grille d’au moins 3 × 3, définitions fusionnées, mots hors grille et message', () => {
  const m = TYPES.jcross.modeleVide();
  m.indices = { AUTRE: 'gardée', CAT: 'ancienne' };
  const { mots, definitions } = QC.lireMots('cat ; a pet\nDOG;  a friend \n a ; article\n\n  c at ; chat \n');
  assert.deepEqual(mots, ['CAT', 'DOG', 'CAT']);
  assert.deepEqual(definitions, { CAT: 'chat', DOG: 'a friend' });
  const message = QC.appliquerConstruction(m, QC.meilleureGrille(mots, generateur(1)), definitions, T);
  assert.deepEqual(dessin(m.grille), ['CAT', '...', '...']);
  assert.deepEqual(m.horsGrille, ['DOG']);
  assert.deepEqual(m.indices, { AUTRE: 'gardée', CAT: 'chat', DOG: 'a friend' });
  assert.equal(message, "Ces mots n'ont pas pu être croisés avec les autres :\nDOG\n\nVous pouvez les placer à la main dans la grille.\nDans les mots mêlés, ils seront quand même cachés dans la grille.");
  assert.equal(QC.statut(m, T), '3 × 3 cases, 1 mot(s) (+ 1 hors grille)');
  // everything placed: no message, nothing set aside
  assert.equal(QC.appliquerConstruction(m, QC.genererGrille(['CHEETAH', 'TEA']), {}, T), null);
  assert.deepEqual(m.horsGrille, []);
  // saved and read back: the grid, the clues and the words set aside come back
  m.horsGrille = ['DOG'];
  const relu = TYPES.jcross.lire(TYPES.jcross.ecrire(m));
  assert.deepEqual([relu.grille, relu.indices, relu.horsGrille], [m.grille, m.indices, m.horsGrille]);
});

test('boîte des mots : mots de la grille puis hors grille, une fois chacun, avec leur définition', () => {
  const m = {
    grille: lignes('.....', '.T...', 'CHEETAH'.slice(0, 5), '.E...'),
    indices: { CHEET: '   ', THE: ' the def ', DOG: 'chien' },
    horsGrille: ['dog', 'the'],
  };
  assert.equal(QC.texteMots(m), 'CHEET\nTHE ; the def\nDOG ; chien');
  assert.equal(QC.texteMots({ grille: [], horsGrille: [] }), '');
});

test('analyse : la numérotation part du coin du bloc de lettres, un numéro pour deux mots', () => {
  const grille = lignes('......', '...CAT', '...A..', '...R..');
  assert.deepEqual(QC.analyserGrille(grille), { horiz: [{ n: 1, mot: 'CAT' }], vert: [{ n: 1, mot: 'CAR' }] });
  assert.deepEqual(QC.analyserGrille(lignes('...', '...')), { horiz: [], vert: [] });
});

test('taille, redimensionnement et lettre tapée', () => {
  const cas = [['50', 40], ['2', 3], ['', 15], ['0', 15], ['abc', 15], ['12', 12], ['-4', 3], ['7.9', 7]];
  for (const [v, attendu] of cas) assert.equal(QC.taille(v), attendu, v);
  // 50 rows and 2 columns applied: 40 × 3, the letters kept in place
  const g = QC.redimensionner(lignes('AB.', '.C.'), QC.taille('50'), QC.taille('2'));
  assert.deepEqual([g.length, g[0].length, dessin(g).slice(0, 3)], [40, 3, ['AB.', '.C.', '...']]);
  assert.deepEqual(dessin(QC.redimensionner(lignes('ABC', 'DEF'), 1, 2)), ['AB']);
  const saisies = [['a', 'A'], ['AB', 'B'], [' x ', 'X'], ['é', 'É'], ['  ', ''], ['', '']];
  for (const [v, attendu] of saisies) assert.equal(QC.lettreSaisie(v), attendu, v);
});

test('statut, aperçu refusé et vérification avant de créer', () => {
  const vide = { grille: QC.grilleVide(4, 5), indices: {}, horsGrille: [], format: 'standard' };
  assert.equal(QC.statut(vide, T), '4 × 5 cases, 0 mot(s)');
  assert.match(QC.refuserApercu(vide, T), /^La grille est vide/);
  assert.equal(QC.verifier(vide, T), 'La grille ne contient aucun mot. Créer la page quand même ?');
  const g = lignes('CAT', 'A..', 'R..');
  const cas = [
    ['standard', {}, '2 mot(s) sans définition. Créer la page quand même ?'],
    ['standard', { CAT: 'chat', CAR: '  ' }, '1 mot(s) sans définition. Créer la page quand même ?'],
    ['motsmelesdef', { CAT: 'chat' }, '1 mot(s) sans définition. Créer la page quand même ?'],
    ['motsmeles', {}, null],
    ['standard', { CAT: 'chat', CAR: 'voiture' }, null],
  ];
  for (const [format, indices, attendu] of cas) assert.equal(QC.verifier({ grille: g, indices, format }, T), attendu, format);
  assert.equal(QC.refuserApercu({ grille: g }, T), null);
  assert.equal(QC.statut({ grille: g, horsGrille: [] }, T), '3 × 3 cases, 2 mot(s)');
});

test('avant le dessin : format inconnu en mots croisés, champs manquants créés, grille rectangulaire', () => {
  const m = QC.preparer({ format: 'zigzag', grille: [['A'], ['B', 'C', 'D']] });
  assert.deepEqual([m.format, m.horsGrille, m.indices, m.reperes, dessin(m.grille)], ['standard', [], {}, false, ['A..', 'BCD']]);
  assert.equal(QC.preparer({ format: 'motsmeles', grille: [] }).grille.length, 15);
  // the engine's formats, with the same labels
  assert.deepEqual(Object.fromEntries(QC.formats(T).map((f) => [f.cle, f.libelle])), FORMATS);
});

test('les touches de la grille : flèches, Entrée, Espace, Suppr et Retour arrière dans les deux sens de saisie', () => {
  const cas = [
    // [key, sens, empty cell, expected]
    ['ArrowUp', 'h', false, { effacer: false, aller: [1, 3], basculer: false }],
    ['ArrowRight', 'v', true, { effacer: false, aller: [2, 4], basculer: false }],
    ['Enter', 'h', false, { effacer: false, aller: null, basculer: true }],
    [' ', 'h', false, { effacer: true, aller: [2, 4], basculer: false }],
    [' ', 'v', true, { effacer: true, aller: [3, 3], basculer: false }],
    ['Delete', 'v', false, { effacer: true, aller: null, basculer: false }],
    ['Backspace', 'h', false, { effacer: true, aller: null, basculer: false }],
    ['Backspace', 'h', true, { effacer: true, aller: [2, 2], basculer: false }],
    ['Backspace', 'v', true, { effacer: true, aller: [1, 3], basculer: false }],
    ['a', 'h', false, null],
    ['Tab', 'v', true, null],
  ];
  for (const [touche, sens, vide, attendu] of cas) assert.deepEqual(QC.toucheGrille(touche, 2, 3, sens, vide), attendu, `${touche} ${sens} ${vide}`);
  assert.deepEqual(QC.caseSuivante(2, 3, 'h'), [2, 4]);
  assert.deepEqual(QC.caseSuivante(2, 3, 'v'), [3, 3]);
});
