// Runs every JavaScript test of the project with node's test runner:
// all files named *.test.mjs under tests/ (browser tests included), several
// side by side.
import { readdirSync, statSync } from 'node:fs';
import { availableParallelism } from 'node:os';
import { join, relative } from 'node:path';
import { spawnSync } from 'node:child_process';
import { fileURLToPath } from 'node:url';

const racine = fileURLToPath(new URL('../..', import.meta.url));
const fichiers = [];
(function parcourir(dossier) {
  for (const nom of readdirSync(dossier).sort()) {
    if (nom === 'node_modules' || nom.startsWith('.')) continue;
    const chemin = join(dossier, nom);
    if (statSync(chemin).isDirectory()) parcourir(chemin);
    else if (nom.endsWith('.test.mjs')) fichiers.push(relative(racine, chemin));
  }
})(join(racine, 'tests'));

const filtre = process.argv[2];
const choisis = filtre ? fichiers.filter((f) => f.includes(filtre)) : fichiers;
if (choisis.length === 0) {
  console.error('aucun fichier de test trouvé');
  process.exit(1);
}
// The program's and the pages' tests take longest: they start first, so
// that none of them is left running alone at the end.
const LONGS = ['tests/hote/', 'tests/pages/', 'tests/pont/'];
const rang = (f) => {
  const i = LONGS.findIndex((d) => f.startsWith(d));
  return i < 0 ? LONGS.length : i;
};
choisis.sort((a, b) => rang(a) - rang(b) || (a < b ? -1 : 1));
// As many files at once as there are cores, and at least four: the page and
// program tests spend most of their time waiting for a browser or a window.
const concurrence = Math.max(4, availableParallelism());
const r = spawnSync(process.execPath, ['--test', `--test-concurrency=${concurrence}`, ...choisis], {
  cwd: racine,
  stdio: 'inherit',
});
process.exit(r.status ?? 1);
