// Deeply nested input through build/qb-essai, so that such input can be
// fuzzed through the harness: a line nested no deeper than the router lets
// a call's arguments nest reaches the router; a deeper one (100,000 levels)
// is answered with a line of the harness, and the run goes on to the next
// line and ends normally.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { existsSync, mkdirSync, mkdtempSync, realpathSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const racineSources = join(dirname(fileURLToPath(import.meta.url)), '..', '..');
const programme = join(racineSources, process.env.QB_BUILD ?? 'build', 'qb-essai');

// The router's limit on a call's arguments (natif/pont/enregistrements.hpp).
const PROFONDEUR_MAX = 128;
const tableaux = (n) => '['.repeat(n) + ']'.repeat(n);

function jouer(lignes) {
  const racine = realpathSync(mkdtempSync(join(tmpdir(), 'qb-essai-profond-')));
  try {
    for (const d of ['config', 'donnees', 'tmp']) mkdirSync(join(racine, d));
    const r = spawnSync(programme, [], {
      cwd: racine,
      input: `${lignes.join('\n')}\n`,
      encoding: 'utf8',
      maxBuffer: 1 << 26,
      timeout: 60000,
      env: { PATH: process.env.PATH, HOME: racine, XDG_CONFIG_HOME: join(racine, 'config'), XDG_DATA_HOME: join(racine, 'donnees'), TMPDIR: join(racine, 'tmp') },
    });
    return { statut: r.status, signal: r.signal, sortie: (r.stdout ?? '').split('\n').filter((l) => l !== '').map((l) => JSON.parse(l)) };
  } finally {
    rmSync(racine, { recursive: true, force: true });
  }
}

test('des lignes très imbriquées : refusées proprement, la suite est jouée', { skip: !existsSync(programme) && 'qb-essai absent' }, () => {
  const refus = { erreur_essai: `ligne trop imbriquée (plus de ${PROFONDEUR_MAX + 1} niveaux)` };
  const r = jouer([
    // arguments as deep as the router takes them: the call's own answer
    `{"appel": "titre", "args": {"titre": ${tableaux(PROFONDEUR_MAX - 1)}}}`,
    // one level more, then far deeper, in a call, in a dialog answer, alone
    `{"appel": "titre", "args": {"titre": ${tableaux(PROFONDEUR_MAX)}}}`,
    `{"appel": "titre", "args": ${tableaux(100000)}}`,
    `{"dialogue": ${'{"a":'.repeat(100000)}1${'}'.repeat(100000)}}`,
    tableaux(100000),
    // a string of brackets is no nesting
    `{"appel": "titre", "args": {"titre": ${JSON.stringify(tableaux(100000))}}}`,
    '{"appel": "titre", "args": {"titre": "Suite"}}',
  ]);
  assert.equal(r.signal, null);
  assert.equal(r.statut, 0);
  // the window's own events (created, titled) are not answers
  const sortie = r.sortie.filter((l) => !l.fenetre_creee && !l.titre);
  assert.deepEqual(sortie, [
    { erreur: 'arguments invalides pour la commande titre, clé titre : invalid type: sequence, expected a string', appel: 'titre' },
    refus, refus, refus, refus,
    { reponse: null, appel: 'titre' },
    { reponse: null, appel: 'titre' },
  ]);
});
