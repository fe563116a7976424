// The AI filling dialog's rules under node: the counts read from the
// fields, the request, a hand-edited prompt split back, the history and its
// lines, the cost of a series, and the titles, names and places of the
// files a series saves.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  SEP_PROMPT, MODES, champsDuMode, modeAffiche, lireNombre, lireSerie, lireDemande, promptsEdites, historiqueAvec, entreeHistorique,
  ligneHistorique, estimation, titreSerie, nomDeFichier, cibleSerie, candidat,
} from '../../pages/editeurs/ia/regles.js';

const table = (f, cas) => {
  for (const [entree, attendu] of cas) assert.deepEqual(f(...[].concat(entree)), attendu, `${f.name}(${JSON.stringify(entree)})`);
};

test('counts: items and exercises', () => {
  // typed 0 or left empty: 10; 50 typed by hand is sent as 50 (the bounds
  // only limit the arrows)
  table(lireNombre, [['0', 10], ['', 10], ['x', 10], ['50', 50], ['7.9', 7], [' 12', 12], ['-3', -3], [undefined, 10]]);
  // the series: 9 is 5, 0 or empty one exercise (into the open exercise)
  table(lireSerie, [['9', 5], ['0', 1], ['', 1], ['3', 3], ['-2', 1], ['2.5', 2]]);
});

test('the request read from the fields: trimmed texts, today in UTC, French by default', () => {
  const d = lireDemande({
    type: 'jcloze', niveau: '5e', theme: '  animals ', texte: '\n The cat. \n', nombre: '0', langue: '',
    maintenant: new Date('2024-12-31T23:30:00-02:00'),
  });
  assert.deepEqual(d, { module: 'jcloze', niveau: '5e', theme: 'animals', texte: 'The cat.', nombre: 10, date: '2025-01-01', langue: 'fr' });
  assert.deepEqual(Object.keys(d), ['module', 'niveau', 'theme', 'texte', 'nombre', 'date', 'langue']);
});

test('a hand-edited prompt: split at the first separator, else the user prompt alone', () => {
  const construits = { systeme: 'S', utilisateur: 'U' };
  assert.equal(SEP_PROMPT, '\n\n---\n\n');
  table((t) => promptsEdites(t, construits), [
    [` sys ${SEP_PROMPT} user ${SEP_PROMPT} more `, { systeme: 'sys', utilisateur: `user ${SEP_PROMPT} more`.trim() }],
    ['  just mine \n', { systeme: 'S', utilisateur: 'just mine' }],
    ['a\n---\nb', { systeme: 'S', utilisateur: 'a\n---\nb' }],
  ]);
});

test('the history: newest first, 10 kept, no source text, a count the settings file can hold', () => {
  const h = Array.from({ length: 10 }, (_, i) => ({ module: 'jquiz', niveau: '6e', theme: `t${i}`, nombre: i, date: 'd' }));
  const d = { module: 'jmix', niveau: '3e', theme: 'new', texte: 'secret source', nombre: 12, date: '2024-05-01', langue: 'de' };
  const r = historiqueAvec(h, d);
  assert.equal(r.length, 10);
  assert.deepEqual(r[0], { module: 'jmix', niveau: '3e', theme: 'new', nombre: 12, date: '2024-05-01' });
  assert.deepEqual(entreeHistorique(d), r[0]);
  assert.deepEqual(r.slice(1).map((e) => e.theme), h.slice(0, 9).map((e) => e.theme));
  assert.equal(historiqueAvec(null, { ...d, nombre: -5 })[0].nombre, 0);
  assert.equal(historiqueAvec([], { ...d, nombre: 2 ** 40 })[0].nombre, 4294967295);
  table(ligneHistorique, [
    [{ date: '2024-05-01', niveau: '4e', theme: 'x'.repeat(50), nombre: 10 }, `2024-05-01 · 4e · ${'x'.repeat(40)} · 10`],
    [{ theme: 'present perfect' }, ' ·  · present perfect · '],
    [{ date: 'd', niveau: 'n', theme: '😀'.repeat(41), nombre: 0 }, `d · n · ${'😀'.repeat(40)} · 0`],
  ]);
});

test('what a series costs', () => {
  // 10 + 7 = 17 units / 4 = 4.25 → 4, times 3; 80 × 10 × 3 received
  assert.deepEqual(estimation({ systeme: 'x'.repeat(10), utilisateur: 'y'.repeat(7) }, 10, 3), { envoyes: 12, recus: 2400 });
  // halves upward: 18 / 4 = 4.5 → 5
  assert.deepEqual(estimation({ systeme: 'x'.repeat(18), utilisateur: '' }, 2, 2), { envoyes: 10, recus: 320 });
});

test('titles and file names of a series', () => {
  table(titreSerie, [
    [['Les animaux', 'Exercice d’après un texte', 2, 3], 'Les animaux (2/3)'],
    [['', 'Exercice d’après un texte', 1, 2], 'Exercice d’après un texte (1/2)'],
    [['a'.repeat(70), 'x', 5, 5], `${'a'.repeat(60)} (5/5)`],
  ]);
  table(nomDeFichier, [
    ['Les animaux (2/3)', 'Les-animaux-2-3'],
    ['Élève (1/2)', 'Eleve-1-2'],
    ['¿¡!?', 'exercice'],
    ['Œuvre ß naïve', 'uvre-naive'],
    [`${'a'.repeat(60)} (2/3)`, 'a'.repeat(50)],
    [`${'a'.repeat(49)} b (1/2)`, `${'a'.repeat(49)}-`],
  ]);
  table(cibleSerie, [
    ['/home/p/cours/verbes.jqz', { dossier: '/home/p/cours', sep: '/', ext: 'jqz' }],
    ['C:\\Cours\\verbes.jcl', { dossier: 'C:\\Cours', sep: '\\', ext: 'jcl' }],
  ]);
  const c = cibleSerie('/d/x.jqz');
  assert.deepEqual([1, 2, 3].map((i) => candidat(c, 'Les-animaux-2-3', i)),
    ['/d/Les-animaux-2-3.jqz', '/d/Les-animaux-2-3-2.jqz', '/d/Les-animaux-2-3-3.jqz']);
});

test('what each mode shows', () => {
  assert.deepEqual(MODES, ['coller', 'ollama', 'albert', 'openai', 'claude', 'gemini', 'mistral', 'autre']);
  table(modeAffiche, [['openai', 'openai'], ['', 'coller'], ['Ollama', 'coller'], ['toString', 'coller']]);
  const vus = Object.fromEntries(MODES.map((m) => {
    const c = champsDuMode(m);
    return [m, [c.adresse, c.cle, c.placeholder, c.appel]];
  }));
  assert.deepEqual(vus, {
    coller: [false, false, 'llama3.1', false],
    ollama: [false, false, 'llama3.1', true],
    albert: [false, true, 'llama3.1', true],
    openai: [false, true, 'gpt-4o-mini', true],
    claude: [false, true, 'claude-haiku-5-5', true],
    gemini: [false, true, 'gemini-2.5-flash', true],
    mistral: [false, true, 'mistral-small-latest', true],
    autre: [true, true, 'nom du modèle', true],
  });
});
