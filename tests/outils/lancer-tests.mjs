// Runs every JavaScript test of the project with node's test runner:
// all files named *.test.mjs under tests/ (browser tests included), several
// side by side.
//
// Two lanes run at once. The program's window tests (tests/hote/) drive
// WebKit under their own X server, the heaviest load of all: they run one
// file at a time, their report printed at the end. Every other file runs in
// the second lane, as many at once as half the machine's cores (or JOBS,
// when set, as `make test JOBS=n` does) and at least three: the page tests
// spend much of their time waiting for a browser, but more browsers at once
// than that only slow every file down, the window tests most of all (whole
// suite on 8 cores: 983 s with 8 files at once, 755 s with 4). The bridge
// and student-page files start first, being the longest.
import { readdirSync, statSync } from 'node:fs';
import { availableParallelism } from 'node:os';
import { join, relative } from 'node:path';
import { spawn } from 'node:child_process';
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

const FENETRES = 'tests/hote/';
const LONGS = ['tests/pages/', 'tests/pont/'];
const rang = (f) => {
  const i = LONGS.findIndex((d) => f.startsWith(d));
  return i < 0 ? LONGS.length : i;
};
const fenetres = choisis.filter((f) => f.startsWith(FENETRES));
const autres = choisis.filter((f) => !f.startsWith(FENETRES)).sort((a, b) => rang(a) - rang(b) || (a < b ? -1 : 1));

/** Runs `liste`, `concurrence` files at once, its report printed as it comes (`direct`) or kept; resolves with { statut, rapport }. */
function voie(liste, concurrence, direct) {
  if (liste.length === 0) return Promise.resolve({ statut: 0, rapport: '' });
  return new Promise((ok) => {
    const enfant = spawn(process.execPath, ['--test', `--test-concurrency=${concurrence}`, ...liste], {
      cwd: racine,
      stdio: ['ignore', direct ? 'inherit' : 'pipe', direct ? 'inherit' : 'pipe'],
    });
    let rapport = '';
    if (!direct) {
      enfant.stdout.on('data', (d) => { rapport += d; });
      enfant.stderr.on('data', (d) => { rapport += d; });
    }
    enfant.on('close', (statut) => ok({ statut: statut ?? 1, rapport }));
  });
}

const [f, a] = await Promise.all([
  voie(fenetres, 1, false),
  voie(autres, Math.max(3, Number(process.env.JOBS) || Math.ceil(availableParallelism() / 2)), true),
]);
process.stdout.write(f.rapport);
process.exitCode = f.statut || a.statut;
