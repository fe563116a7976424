// The engine's command line reads and writes the files of the eight tools.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { mkdtempSync, readFileSync, writeFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { TYPES } from '../../moteur/registre.mjs';
import { cas } from './corpus.mjs';

const OUTIL = fileURLToPath(new URL('../outils/moteur.mjs', import.meta.url));
// { status, stdout, stderr } of one run of the tool; runs may overlap
const lancer = (...args) => new Promise((ok) => {
  execFile(process.execPath, [OUTIL, ...args], { encoding: 'utf8' }, (e, stdout, stderr) => ok({ status: e ? e.code : 0, stdout, stderr }));
});

test('lire puis ecrire redonne nos fichiers, pour les huit types', async () => {
  const dossier = mkdtempSync(join(tmpdir(), 'qb-cli-'));
  try {
    // one run reads a file of each type, one run writes them all back
    const types = Object.keys(TYPES);
    const fichiers = types.map((type) => cas(type).find((k) => k.nom === (type === 'jmm' ? 'zones' : 'special')));
    const lu = await lancer('lire', ...fichiers.map((c) => c.fichier));
    assert.equal(lu.status, 0, lu.stderr);
    const lus = JSON.parse(lu.stdout);
    const ecrire = types.flatMap((type, i) => {
      const { type: trouve, modele } = lus[i];
      assert.equal(trouve, type);
      const json = join(dossier, `${type}.json`);
      writeFileSync(json, JSON.stringify(modele));
      return [type, json, join(dossier, `sortie.${type}.${TYPES[type].ext}`)];
    });
    const ecrit = await lancer('ecrire', ...ecrire);
    assert.equal(ecrit.status, 0, ecrit.stderr);
    types.forEach((type, i) => assert.ok(readFileSync(ecrire[3 * i + 2]).equals(fichiers[i].octets), type));
  } finally {
    rmSync(dossier, { recursive: true, force: true });
  }
});

test('un fichier refusé donne son texte d’erreur et le code 1', async () => {
  const [c] = cas('jtl').filter((k) => k.nom === 'sans-entete');
  const r = await lancer('lire', c.fichier);
  assert.equal(r.status, 1);
  assert.deepEqual(JSON.parse(r.stdout), { erreur: "Ce fichier n'est pas une frise chronologique (.jtl)." });
});
