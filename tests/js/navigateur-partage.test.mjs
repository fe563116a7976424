// The share-out of a shared browser's processor time among the test files
// that use it (tests/outils/navigateur-partage.mjs), by which the runner
// says how much of a folder's browser each file costs.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { Repartition } from '../outils/navigateur-partage.mjs';

const S = 1e9; // ns in a second

test('the browser time between two readings goes in equal parts to the files of its folder under way then', () => {
  const r = new Repartition();
  // [step, argument]: rejoindre/quitter a file, or relever a folder's usage so far
  const etapes = [
    ['relever', ['tests/pages', 1 * S]], // no file yet: kept for the first
    ['rejoindre', 'tests/pages/a.test.mjs'],
    ['relever', ['tests/pages', 3 * S]], // a alone: 3 s
    ['rejoindre', 'tests/pages/b.test.mjs'],
    ['rejoindre', 'tests/editeurs/c.test.mjs'],
    ['relever', ['tests/pages', 5 * S]], // a and b: 1 s each; c's folder has another browser
    ['relever', ['tests/editeurs', 4 * S]], // c alone in its folder: 4 s
    ['quitter', 'tests/pages/a.test.mjs'],
    ['relever', ['tests/pages', 6 * S]], // b alone: 1 s
    ['quitter', 'tests/pages/b.test.mjs'],
    ['relever', ['tests/pages', 8 * S]], // none under way: kept
    ['rejoindre', 'tests/pages/d.test.mjs'],
    ['relever', ['tests/pages', 9 * S]], // d gets what was kept, and its own
  ];
  for (const [etape, arg] of etapes) {
    if (etape === 'relever') r.relever(...arg);
    else r[etape](arg);
  }
  assert.deepEqual(Object.fromEntries(r.parFichier), {
    'tests/pages/a.test.mjs': 4,
    'tests/pages/b.test.mjs': 2,
    'tests/editeurs/c.test.mjs': 4,
    'tests/pages/d.test.mjs': 3,
  });
  // every second the browsers used is someone's
  assert.equal([...r.parFichier.values()].reduce((a, b) => a + b, 0), 9 + 4);
});
