// The engine's command line reads and writes the files of the eight tools.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, writeFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { TYPES } from '../../moteur/registre.mjs';
import { cas } from './corpus.mjs';

const OUTIL = fileURLToPath(new URL('../outils/moteur.mjs', import.meta.url));
const lancer = (...args) => spawnSync(process.execPath, [OUTIL, ...args], { encoding: 'utf8' });

test('lire puis ecrire redonne nos fichiers, pour les huit types', () => {
  const dossier = mkdtempSync(join(tmpdir(), 'qb-cli-'));
  try {
    for (const type of Object.keys(TYPES)) {
      const c = cas(type).find((k) => k.nom === (type === 'jmm' ? 'zones' : 'special'));
      const lu = lancer('lire', c.fichier);
      assert.equal(lu.status, 0, lu.stderr);
      const { type: trouve, modele } = JSON.parse(lu.stdout);
      assert.equal(trouve, type);
      const json = join(dossier, `${type}.json`);
      const sortie = join(dossier, `sortie.${TYPES[type].ext}`);
      writeFileSync(json, JSON.stringify(modele));
      const ecrit = lancer('ecrire', type, json, sortie);
      assert.equal(ecrit.status, 0, ecrit.stderr);
      assert.ok(readFileSync(sortie).equals(c.octets), type);
    }
  } finally {
    rmSync(dossier, { recursive: true, force: true });
  }
});

test('un fichier refusé donne son texte d’erreur et le code 1', () => {
  const [c] = cas('jtl').filter((k) => k.nom === 'sans-entete');
  const r = lancer('lire', c.fichier);
  assert.equal(r.status, 1);
  assert.deepEqual(JSON.parse(r.stdout), { erreur: "Ce fichier n'est pas une frise chronologique (.jtl)." });
});
