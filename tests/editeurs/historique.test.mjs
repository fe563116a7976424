// The undo history under node: steps, the redo list, the 100-state limit,
// and long strings stored once whatever the number of snapshots.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { Historique, LONGUEUR_GROS, MAX_INSTANTANES } from '../../pages/editeurs/services/historique.js';

const modele = (titre, extra = {}) => ({ titre, paires: [{ g: 'a', d: 'b' }], ...extra });

test('annuler et rétablir : une étape par état nouveau, la liste à refaire vidée par un changement', () => {
  const h = new Historique();
  h.depart(modele('A'));
  // the same state again is no step
  assert.equal(h.fixer(modele('A')), false);
  assert.equal(h.annuler(), null);
  assert.equal(h.fixer(modele('B')), true);
  assert.equal(h.fixer(modele('C')), true);
  assert.deepEqual(h.annuler(), modele('B'));
  assert.deepEqual(h.annuler(), modele('A'));
  assert.equal(h.annuler(), null, 'nothing left to undo');
  assert.deepEqual(h.retablir(), modele('B'));
  // a new change after an undo empties the redo list
  assert.equal(h.fixer(modele('D')), true);
  assert.equal(h.retablir(), null);
  assert.deepEqual(h.annuler(), modele('B'));
  // a new start forgets everything
  h.depart(modele('Z'));
  assert.equal(h.annuler(), null);
  assert.equal(h.retablir(), null);
});

test('101 changements séparés : seuls les 100 derniers états restent', () => {
  const h = new Historique();
  h.depart(modele('0'));
  for (let i = 1; i <= 101; i++) h.fixer(modele(String(i)));
  assert.equal(h.pile.length, MAX_INSTANTANES);
  let dernier = null;
  for (let m = h.annuler(); m; m = h.annuler()) dernier = m;
  assert.equal(dernier.titre, '2');
});

test('une longue chaîne (image QMap) est gardée une fois, et relue telle quelle', () => {
  const image = `data:image/png;base64,${'A'.repeat(3_000_000)}`;
  const court = 'x'.repeat(LONGUEUR_GROS - 1);
  const h = new Historique();
  h.depart(modele('A', { jmmImage: { dataUrl: image, nom: 'plan.png' }, court }));
  for (let i = 0; i < 50; i++) h.fixer(modele(`T${i}`, { jmmImage: { dataUrl: image, nom: 'plan.png' }, court }));
  assert.equal(h.gros, 1);
  const taille = h.pile.reduce((n, s) => n + s.length, 0);
  assert.ok(taille < 51 * (LONGUEUR_GROS + 500), `snapshots take ${taille} characters`);
  // a string just below the limit stays inside the snapshot
  assert.ok(h.pile[0].includes(court));
  const m = h.annuler();
  assert.equal(m.jmmImage.dataUrl, image);
  assert.equal(m.court, court);
  // a string equal to a key that the model itself holds is not taken for one
  // unless it was stored: the keys begin with U+0000
  h.depart({ t: '\u0000gros0' });
  assert.deepEqual(h.lire(h.pile[0]), { t: '\u0000gros0' });
});
