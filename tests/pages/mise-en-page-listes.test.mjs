// The layout matrix (every look, 390 and 1000 px, light and dark) of the
// QMatch and QMap page forms below, with awkward content.
import { test, before, after } from 'node:test';
import { preparerMatrice } from '../outils/mise-en-page.mjs';

const FORMES = ['liste', 'glisser', 'jmh'];
let matrice;

before(async () => { matrice = await preparerMatrice(FORMES); });
after(() => matrice?.fermer());

for (const forme of FORMES) {
  test(`${forme}: every look, 390 and 1000 px, light and dark`, (t) => matrice.verifier(t, forme));
}
