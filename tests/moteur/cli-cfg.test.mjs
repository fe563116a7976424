// The engine's command-line entry on settings files (type cfg).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdtempSync, writeFileSync, readFileSync, rmSync } from 'node:fs';
import { join } from 'node:path';
import { tmpdir } from 'node:os';
import { fileURLToPath } from 'node:url';

const RACINE = fileURLToPath(new URL('../..', import.meta.url));
const CLI = join(RACINE, 'tests', 'outils', 'moteur.mjs');
const moteur = (...args) => spawnSync(process.execPath, [CLI, ...args], { cwd: RACINE, encoding: 'utf8' });

test('moteur.mjs lire / ecrire cfg', () => {
  const dossier = mkdtempSync(join(tmpdir(), 'qb-cli-'));
  try {
    const lu = moteur('lire', join(RACINE, 'moteur', 'cfg-langues', 'fr.cfg'));
    assert.equal(lu.status, 0, lu.stderr);
    const { type, modele } = JSON.parse(lu.stdout);
    assert.equal(type, 'cfg');
    assert.equal(modele.global['check-caption'], 'Vérifier');
    modele.jmatch['finish-caption'] = 'Fin < € 😀';
    writeFileSync(join(dossier, 'modele.json'), JSON.stringify(modele));
    const ecrit = moteur('ecrire', 'cfg', join(dossier, 'modele.json'), join(dossier, 'sortie.cfg'));
    assert.equal(ecrit.status, 0, ecrit.stderr);
    // An ISO-8859-1 file: what lies beyond it is written as references.
    assert.ok(readFileSync(join(dossier, 'sortie.cfg'), 'latin1').includes('&#x20AC; &#xD83D;&#xDE00;'));
    const relu = moteur('lire', join(dossier, 'sortie.cfg'));
    assert.deepEqual(JSON.parse(relu.stdout).modele, modele);
    writeFileSync(join(dossier, 'casse.cfg'), '<hotpot-config-file><global>');
    const casse = moteur('lire', join(dossier, 'casse.cfg'));
    assert.equal(casse.status, 1);
    assert.ok(JSON.parse(casse.stdout).erreur);
  } finally {
    rmSync(dossier, { recursive: true, force: true });
  }
});
