// Runs every JavaScript test of the project with node's test runner:
// all files named *.test.mjs under tests/ (browser tests included).
import { readdirSync, statSync } from 'node:fs';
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
const r = spawnSync(process.execPath, ['--test', '--test-concurrency=4', ...choisis], {
  cwd: racine,
  stdio: 'inherit',
});
process.exit(r.status ?? 1);
