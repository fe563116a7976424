// Scenario tests of the command router, windows, dialogs and start-up: each
// tests/essai/scenarios/NAME.essai is fed to build/qb-essai and its output is
// compared with NAME.attendu.
//
// In a scenario, a line "@preparer {...}" (JSON) sets the stage before the run:
//   "fichiers": {relative path: content}  files written under the scenario's
//                                          root before the run
//   "arguments": [...]                     the program's own arguments
//   "stderr": [...]                        lines expected on standard error
//   "apres": {relative path: text}         files that must hold that text
//                                          after the run (null: must not exist)
// Every other line goes to the harness. "$RACINE" stands for the scenario's
// root folder (the working folder, with config/, donnees/ and tmp/ as
// XDG_CONFIG_HOME, XDG_DATA_HOME and TMPDIR), in the input and in the output;
// "$SITE" and "$IDENTIFIANT" for the maker's site host and the application
// identifier of moteur/application.json; "$UID" for the user's number (the
// private temp folder is tmp/quillamberton-$UID); "$EXTENSIONS" for the
// JSON list of the extensions of every type of the catalogue (the open
// dialog's), "$EXTENSIONS_UNITE" for that of the exercises a unit takes.
// QB_ECRIRE_ATTENDU=1 rewrites the .attendu files from the current output.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { existsSync, mkdirSync, mkdtempSync, readdirSync, readFileSync, realpathSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { CATALOGUE, EXTENSIONS_UNITE } from '../../moteur/catalogue.mjs';

const ici = dirname(fileURLToPath(import.meta.url));
const racineSources = join(ici, '..', '..');
const programme = join(racineSources, process.env.QB_BUILD ?? 'build', 'qb-essai');
const dossierScenarios = join(ici, 'scenarios');

const application = JSON.parse(readFileSync(join(racineSources, 'moteur', 'application.json'), 'utf8'));
// The catalogue's lists of extensions, as the output writes them (the longer name first).
const EXTENSIONS = [
  ['$EXTENSIONS_UNITE', JSON.stringify(EXTENSIONS_UNITE)],
  ['$EXTENSIONS', JSON.stringify([...new Set(CATALOGUE.types.flatMap((t) => t.extensions))])],
];

function remplacerTout(texte, motif, par) {
  return texte.split(motif).join(par);
}

// The placeholders of the configuration, in a scenario's text.
function configurer(texte) {
  const t = remplacerTout(remplacerTout(texte, '$SITE', application.site_hote), '$IDENTIFIANT', application.identifiant);
  return EXTENSIONS.reduce((r, [nom, liste]) => remplacerTout(r, nom, liste), remplacerTout(t, '$UID', String(process.getuid())));
}

function lireScenario(nom) {
  const lignes = configurer(readFileSync(join(dossierScenarios, nom), 'utf8')).split('\n');
  let preparation = {};
  const entree = [];
  for (const ligne of lignes) {
    if (ligne.startsWith('@preparer ')) preparation = JSON.parse(ligne.slice('@preparer '.length));
    else entree.push(ligne);
  }
  return { preparation, entree: entree.join('\n') };
}

function jouer(nom) {
  const { preparation, entree } = lireScenario(nom);
  const racine = realpathSync(mkdtempSync(join(tmpdir(), 'qb-essai-')));
  try {
    for (const d of ['config', 'donnees', 'tmp']) mkdirSync(join(racine, d));
    for (const [chemin, contenu] of Object.entries(preparation.fichiers ?? {})) {
      const cible = join(racine, remplacerTout(chemin, '$RACINE/', ''));
      mkdirSync(dirname(cible), { recursive: true });
      writeFileSync(cible, contenu);
    }
    const args = (preparation.arguments ?? []).map((a) => remplacerTout(a, '$RACINE', racine));
    const r = spawnSync(programme, args, {
      cwd: racine,
      input: remplacerTout(entree, '$RACINE', racine),
      encoding: 'utf8',
      timeout: 30000,
      env: {
        PATH: process.env.PATH,
        HOME: racine,
        XDG_CONFIG_HOME: join(racine, 'config'),
        XDG_DATA_HOME: join(racine, 'donnees'),
        TMPDIR: join(racine, 'tmp'),
      },
    });
    const apres = {};
    for (const chemin of Object.keys(preparation.apres ?? {})) {
      const f = join(racine, chemin);
      apres[chemin] = existsSync(f) ? readFileSync(f, 'utf8') : null;
    }
    return {
      statut: r.status,
      erreurSpawn: r.error,
      sortie: EXTENSIONS.reduce((t, [nom, liste]) => remplacerTout(t, liste, nom),
        remplacerTout(remplacerTout(remplacerTout(r.stdout ?? '', racine, '$RACINE'), application.site_hote, '$SITE'),
          `quillamberton-${process.getuid()}`, 'quillamberton-$UID')),
      stderr: remplacerTout(r.stderr ?? '', racine, '$RACINE'),
      preparation,
      apres,
    };
  } finally {
    rmSync(racine, { recursive: true, force: true });
  }
}

const scenarios = readdirSync(dossierScenarios).filter((f) => f.endsWith('.essai')).sort();

for (const nom of scenarios) {
  test(`scénario ${nom}`, { skip: !existsSync(programme) && 'qb-essai absent' }, () => {
    const r = jouer(nom);
    assert.equal(r.erreurSpawn, undefined);
    const fichierAttendu = join(dossierScenarios, nom.replace(/\.essai$/, '.attendu'));
    if (process.env.QB_ECRIRE_ATTENDU === '1') writeFileSync(fichierAttendu, r.sortie);
    assert.equal(r.sortie, readFileSync(fichierAttendu, 'utf8'));
    assert.equal(r.statut, 0, r.stderr);
    const attenduStderr = r.preparation.stderr ?? [];
    assert.deepEqual(r.stderr.split('\n').filter((l) => l !== ''), attenduStderr);
    for (const [chemin, texte] of Object.entries(r.preparation.apres ?? {})) {
      if (texte === null) assert.equal(r.apres[chemin], null, `${chemin} ne doit pas exister`);
      else assert.ok(r.apres[chemin]?.includes(texte), `${chemin} doit contenir ${texte} : ${r.apres[chemin]}`);
    }
  });
}
