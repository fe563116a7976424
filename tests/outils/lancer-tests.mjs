// Runs every JavaScript test of the project with node's test runner: all
// files named *.test.mjs under tests/ (browser tests included), several side
// by side, each in its own process, its report printed whole once it ends.
//
//   node tests/outils/lancer-tests.mjs [FILTER]     files whose path holds FILTER
//   JOBS=n node tests/outils/lancer-tests.mjs       n page files at once
//
// Two lanes run at once, sized on the cores this process may use (its CPU
// affinity, as `taskset` sets it, and a container's CPU quota):
//  - the program's window tests (tests/hote/) drive WebKit under their own X
//    server, the heaviest files of all: one at a time for each four cores;
//  - every other file: at least as many at once as half those cores, and
//    more while those cores have time to spare (up to twice their number).
//    A page test mostly waits on its browser's frames and round trips: on a
//    quiet machine, files at half the cores left more than half of the
//    processor idle. One more file starts when, over the last second, more
//    than a third of the cores' time went unused, and not within two
//    seconds of the last start (a file's start-up is its busiest moment); a
//    machine kept busy by other work therefore gets no more than the floor.
//    JOBS (`make test JOBS=n`) fixes the number instead. Once the window
//    tests are over, their places raise the floor.
// The longest files start first (the durations of the last run, kept in
// build/durees-tests.json, else the folders known to be long).
//
// The page files of one folder share one Chromium (tests/outils/navigateur-partage.mjs):
// a file's lancerNavigateur() then connects to it instead of starting its own.
//
// At the end: the time of each phase of `make test` (given by the Makefile in
// QB_PHASES), the number of tests, and the ten slowest files, with the
// processor time each used, so that a slow addition is seen the day it lands;
// where that time is measured in control groups (tests/outils/groupe-processeur.mjs),
// also the whole phase's, each shared browser's, this runner's own (it drives
// those browsers), the ten files that use most, and the fifteen that use most
// with their share of their folder's browser counted in.
import { readdirSync, statSync, readFileSync, writeFileSync, existsSync } from 'node:fs';
import { availableParallelism } from 'node:os';
import { join, relative } from 'node:path';
import { spawn } from 'node:child_process';
import { fileURLToPath } from 'node:url';
import { PartageNavigateurs } from './navigateur-partage.mjs';
import { retirerGroupe } from './groupe-processeur.mjs';

const racine = fileURLToPath(new URL('../..', import.meta.url));

// The shared browsers' servers run in this process, and the library there
// makes an error ahead of each call it sends to a browser, in case the call
// fails, and of each wait: capturing their stacks took a tenth of this
// process's processor time. No one reads them: a failed call reaches the
// file as a message, and the file's side of the library gives its error the
// file's own stack. Playwright's PWDEBUGIMPL, which shows those inner stacks
// too, keeps them.
if (!process.env.PWDEBUGIMPL) Error.stackTraceLimit = 0;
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

/** The cores this process may use: its affinity (what availableParallelism reports), bounded by a cgroup CPU quota. */
function coeursDisponibles() {
  let n = availableParallelism();
  const quota = (q, p) => (Number.isFinite(q) && q > 0 && p > 0 ? Math.max(1, Math.ceil(q / p)) : Infinity);
  try {
    const [q, p] = readFileSync('/sys/fs/cgroup/cpu.max', 'utf8').trim().split(/\s+/).map(Number);
    n = Math.min(n, quota(q, p));
  } catch {
    try {
      const q = Number(readFileSync('/sys/fs/cgroup/cpu/cpu.cfs_quota_us', 'utf8'));
      const p = Number(readFileSync('/sys/fs/cgroup/cpu/cpu.cfs_period_us', 'utf8'));
      n = Math.min(n, quota(q, p));
    } catch { /* no quota */ }
  }
  return n;
}

const coeurs = coeursDisponibles();
const FENETRES = 'tests/hote/';
const JOBS = Number(process.env.JOBS) > 0 ? Number(process.env.JOBS) : null;
const plancherPages = JOBS ?? Math.max(1, Math.round(coeurs / 2));
const plafondPages = JOBS ?? Math.max(plancherPages, 2 * coeurs);
const concurrenceFenetres = Math.max(1, Math.floor(coeurs / 4));

/** The cores of this process's affinity (Cpus_allowed_list), or null where it cannot be read. */
function coeursPermis() {
  try {
    const liste = readFileSync('/proc/self/status', 'utf8').match(/^Cpus_allowed_list:\s*(\S+)/m)[1];
    const c = new Set();
    for (const plage of liste.split(',')) {
      const [a, b = a] = plage.split('-').map(Number);
      for (let i = a; i <= b; i++) c.add(i);
    }
    return c;
  } catch {
    return null;
  }
}

/**
 * The share of the allowed cores' time left unused since the previous call
 * (/proc/stat: idle and iowait over all), null on the first call or where
 * the counters cannot be read.
 */
function mesureurLibre() {
  const permis = coeursPermis();
  let avant = null;
  return () => {
    let libre = 0;
    let tout = 0;
    try {
      for (const ligne of readFileSync('/proc/stat', 'utf8').split('\n')) {
        const m = ligne.match(/^cpu(\d+) (.*)$/);
        if (!m || (permis && !permis.has(Number(m[1])))) continue;
        const v = m[2].trim().split(/\s+/).map(Number);
        libre += v[3] + v[4];
        tout += v.slice(0, 8).reduce((a, b) => a + b, 0);
      }
    } catch {
      return null;
    }
    const precedent = avant;
    avant = { libre, tout };
    if (!precedent || tout <= precedent.tout) return null;
    return (libre - precedent.libre) / (tout - precedent.tout);
  };
}

// The order: the longest first. Without the durations of an earlier run,
// the folders whose files are known to be long come first.
const DUREES = join(racine, 'build', 'durees-tests.json');
const LONGS = ['tests/pages/moteur-', 'tests/pages/mise-en-page-', 'tests/pont/', 'tests/pages/', 'tests/hote/', 'tests/editeurs/'];
let anciennes = {};
try { anciennes = JSON.parse(readFileSync(DUREES, 'utf8')); } catch { /* first run */ }
const rang = (f) => {
  const i = LONGS.findIndex((d) => f.startsWith(d));
  return i < 0 ? LONGS.length : i;
};
const ordre = (a, b) => ((anciennes[b] ?? -1) - (anciennes[a] ?? -1)) || rang(a) - rang(b) || (a < b ? -1 : 1);
const fenetres = choisis.filter((f) => f.startsWith(FENETRES)).sort(ordre);
const autres = choisis.filter((f) => !f.startsWith(FENETRES)).sort(ordre);

const couleur = process.stdout.isTTY;
const RAPPORTEUR = couleur ? 'spec' : 'tap';
const MESURE = join(racine, 'tests', 'outils', 'mesure-fichier.mjs');
const partage = new PartageNavigateurs(autres);

// Stopped (Ctrl+C, SIGTERM): the files under way and the shared browsers
// stop too, and no other file starts (the browser library's own handler
// would otherwise leave this process running).
const enCours = new Set();
let arrete = false;
for (const signal of ['SIGINT', 'SIGTERM']) {
  process.on(signal, () => {
    arrete = true;
    for (const e of enCours) e.kill('SIGTERM');
    partage.fermer().finally(() => { nettoyerGroupes(); process.exit(130); });
  });
}

// The control groups the files measured their processor time in
// (tests/outils/mesure-fichier.mjs), removed once empty.
const groupes = new Set();
function nettoyerGroupes() {
  for (const g of groupes) if (retirerGroupe(g)) groupes.delete(g);
}

/** Runs one test file in its own node process; resolves with its report, status, wall and processor times, and counts. */
async function executer(fichier) {
  const env = { ...process.env, QB_MESURE_CPU: '3', ...(await partage.envPour(fichier)) };
  const debut = performance.now();
  return new Promise((ok) => {
    const enfant = spawn(process.execPath, ['--import', MESURE, `--test-reporter=${RAPPORTEUR}`, fichier], {
      cwd: racine,
      env,
      stdio: ['ignore', 'pipe', 'pipe', 'pipe'],
    });
    enCours.add(enfant);
    let sortie = '';
    let mesure = '';
    enfant.stdout.on('data', (d) => { sortie += d; });
    enfant.stderr.on('data', (d) => { sortie += d; });
    enfant.stdio[3].on('data', (d) => { mesure += d; });
    enfant.on('close', (statut, signal) => {
      enCours.delete(enfant);
      let cpu = null;
      let groupe = null;
      try { ({ cpu, groupe = null } = JSON.parse(mesure)); } catch { /* ended by a signal */ }
      if (groupe) groupes.add(groupe);
      ok({ fichier, statut: statut ?? 1, signal, sortie, ms: performance.now() - debut, cpu, groupe, totaux: compter(sortie) });
    });
  });
}

/** The totals a report ends with (tap "# tests 3", spec "ℹ tests 3"). */
function compter(sortie) {
  const t = {};
  // eslint-disable-next-line no-control-regex
  const propre = sortie.replace(/\x1b\[[0-9;]*m/g, '');
  for (const m of propre.matchAll(/^(?:# |ℹ )(tests|suites|pass|fail|cancelled|skipped|todo) (\d+)$/gm)) t[m[1]] = Number(m[2]);
  return t;
}

const resultats = [];
function publier(r) {
  const etat = r.statut === 0 ? 'ok' : `ÉCHEC (${r.signal ?? `code ${r.statut}`})`;
  process.stdout.write(`\n── ${r.fichier} : ${etat}, ${(r.ms / 1000).toFixed(1)} s\n${r.sortie}`);
  resultats.push(r);
}

/** Runs the files of the queue `file` in order, `concurrence` at once; resolves with the time taken, in ms. */
async function voie(file, concurrence) {
  const debut = performance.now();
  const ouvrier = async () => {
    for (let f = file.shift(); f !== undefined && !arrete; f = file.shift()) {
      const r = await executer(f);
      partage.fini(f);
      publier(r);
    }
  };
  await Promise.all(Array.from({ length: concurrence }, ouvrier));
  return performance.now() - debut;
}

/**
 * The page files: `plancher` at once at least, one more each second while
 * the cores have more than a third of their time to spare, `plafond` at
 * most. `relever(n)` adds n to both (the window lane's places, once its
 * files are over). Resolves once the queue is empty and every file ended.
 */
function bassin(file, plancher, plafond) {
  const libre = mesureurLibre();
  let enMarche = 0;
  let dernierDepart = 0;
  const stats = { plus: 0, somme: 0, mesures: 0 };
  let relevement = 0;
  let terminer;
  const fini = new Promise((ok) => { terminer = ok; });
  const lancer = () => {
    const f = file.shift();
    enMarche++;
    stats.plus = Math.max(stats.plus, enMarche);
    dernierDepart = performance.now();
    executer(f).then((r) => {
      partage.fini(f);
      publier(r);
      enMarche--;
      remplir();
    });
  };
  const remplir = () => {
    while (!arrete && file.length && enMarche < plancher + relevement) lancer();
    if ((arrete || !file.length) && enMarche === 0) {
      clearInterval(minuteur);
      terminer();
    }
  };
  const minuteur = setInterval(() => {
    const part = libre();
    stats.somme += enMarche;
    stats.mesures++;
    if (arrete || !file.length || enMarche >= plafond + relevement || part === null) return;
    if (part > 1 / 3 && performance.now() - dernierDepart >= 2000) lancer();
  }, 1000);
  libre();
  remplir();
  return {
    fini,
    stats,
    relever(n) {
      relevement = n;
      remplir();
    },
  };
}

const debut = performance.now();
let dureeFenetres;
let statsPages;
try {
  const pages = bassin([...autres], plancherPages, plafondPages);
  statsPages = pages.stats;
  const fen = voie([...fenetres], concurrenceFenetres).then((ms) => {
    dureeFenetres = ms;
    pages.relever(concurrenceFenetres);
  });
  await Promise.all([fen, pages.fini]);
} finally {
  await partage.fermer();
  nettoyerGroupes();
}
const dureeJs = performance.now() - debut;
// This process's own processor time: mostly the driver of the shared
// browsers (their Playwright servers run here), which no file's figure holds.
const usage = process.cpuUsage();
const cpuLanceur = (usage.user + usage.system) / 1e6;

// The durations kept for the next run's order (every file that ran).
try {
  const nouvelles = { ...anciennes };
  for (const r of resultats) nouvelles[r.fichier] = Math.round(r.ms);
  if (existsSync(join(racine, 'build'))) {
    writeFileSync(DUREES, `${JSON.stringify(nouvelles, null, 1)}\n`);
    // The last run's processor seconds of each file and of each folder's
    // shared browser, for whoever looks for where the time goes.
    const cpu = Object.fromEntries([
      ...resultats.filter((r) => r.cpu !== null).sort((a, b) => b.cpu - a.cpu).map((r) => [r.fichier, Math.round(r.cpu * 10) / 10]),
      ...[...partage.cpu].map(([dossier, c]) => [`${dossier}/ (navigateur partagé)`, Math.round(c * 10) / 10]),
      ...[...partage.cpuFichiers].sort((a, b) => b[1] - a[1]).map(([f, c]) => [`${f} (sa part du navigateur partagé)`, Math.round(c * 10) / 10]),
      ['lanceur (pilote des navigateurs partagés)', Math.round(cpuLanceur * 10) / 10],
    ]);
    writeFileSync(join(racine, 'build', 'processeur-tests.json'), `${JSON.stringify(cpu, null, 1)}\n`);
  }
} catch { /* a read-only tree: the next run keeps the folder order */ }

// ---------------------------------------------------------------- summary
const s = (ms) => `${(ms / 1000).toFixed(1)} s`;
const somme = (cle, liste = resultats) => liste.reduce((n, r) => n + (r.totaux[cle] ?? 0), 0);
const echecs = resultats.filter((r) => r.statut !== 0);
const lignes = ['', '══ Durées'];
const phases = (process.env.QB_PHASES ?? '').split(';').filter(Boolean).map((p) => p.split('='));
let total = dureeJs;
for (const [nom, ms] of phases) {
  lignes.push(`  ${nom.padEnd(22)} ${s(Number(ms)).padStart(9)}`);
  total += Number(ms);
}
const moyenne = statsPages.mesures ? (statsPages.somme / statsPages.mesures).toFixed(1) : '–';
lignes.push(`  ${'tests JavaScript'.padEnd(22)} ${s(dureeJs).padStart(9)}   (pages : ${JOBS ? `${JOBS} fichier(s) à la fois` : `${plancherPages} à ${plafondPages} fichiers à la fois selon le processeur libre, ${moyenne} en moyenne, ${statsPages.plus} au plus`} ;`
  + ` fenêtres : ${s(dureeFenetres ?? 0)}, ${concurrenceFenetres} à la fois, leurs places prises ensuite par des pages ; ${coeurs} cœur(s))`);
if (phases.length) lignes.push(`  ${'total'.padEnd(22)} ${s(total).padStart(9)}`);
// The processor time is the whole file's (its browsers included) where it
// could be measured in a control group, else only what its process waited for.
const parGroupe = resultats.length > 0 && resultats.every((r) => r.groupe);
const ligneFichier = (r) => `  ${s(r.ms).padStart(8)} ${(r.cpu === null ? '?' : `${r.cpu.toFixed(1)} s`).padStart(9)}  ${r.fichier}`;
const genreCpu = parGroupe ? 'temps processeur du fichier et de tout ce qu’il a lancé' : 'temps processeur des processus attendus';
lignes.push('', `══ Les dix fichiers les plus lents (durée, ${genreCpu})`);
for (const r of [...resultats].sort((a, b) => b.ms - a.ms).slice(0, 10)) lignes.push(ligneFichier(r));
if (parGroupe) {
  // a folder's shared browser is counted apart: its files' pages ran there
  const cpuFichiers = resultats.reduce((n, r) => n + r.cpu, 0);
  const navigateurs = [...partage.cpu].sort((a, b) => b[1] - a[1]);
  const cpuNavigateurs = navigateurs.reduce((n, [, c]) => n + c, 0);
  lignes.push('', `══ Temps processeur des tests JavaScript : ${(cpuFichiers + cpuNavigateurs + cpuLanceur).toFixed(0)} s, dont ${cpuNavigateurs.toFixed(0)} s dans les navigateurs partagés`
    + ` (${navigateurs.map(([d, c]) => `${d} ${c.toFixed(0)} s`).join(', ') || 'aucun'})`
    + ` et ${cpuLanceur.toFixed(0)} s dans le lanceur, qui les pilote`);
  lignes.push('══ Les dix fichiers qui prennent le plus de processeur (hors navigateur partagé)');
  for (const r of [...resultats].sort((a, b) => b.cpu - a.cpu).slice(0, 10)) lignes.push(ligneFichier(r));
  // each file's share of its folder's browser: what the browser used while
  // it ran, split among the folder's files under way
  const part = (r) => partage.cpuFichiers.get(r.fichier) ?? 0;
  if (partage.cpuFichiers.size) {
    lignes.push('══ Les quinze fichiers qui prennent le plus de processeur, leur part du navigateur partagé comprise (total, dont navigateur)');
    for (const r of [...resultats].sort((a, b) => b.cpu + part(b) - a.cpu - part(a)).slice(0, 15)) {
      lignes.push(`  ${`${(r.cpu + part(r)).toFixed(1)} s`.padStart(8)} ${`${part(r).toFixed(1)} s`.padStart(9)}  ${r.fichier}`);
    }
  }
}
const pages = resultats.filter((r) => !r.fichier.startsWith(FENETRES));
const fen = resultats.filter((r) => r.fichier.startsWith(FENETRES));
lignes.push('', `══ Tests JavaScript : ${somme('tests')} dans ${resultats.length} fichiers (pages ${somme('tests', pages)}, fenêtres ${somme('tests', fen)}) :`
  + ` ${somme('pass')} réussis, ${somme('fail')} échoués, ${somme('cancelled')} annulés, ${somme('skipped')} sautés, ${somme('todo')} à faire`);
if (process.env.QB_NATIFS) lignes.push(`══ Tests natifs (CTest) : ${process.env.QB_NATIFS}`);
if (echecs.length) lignes.push(`══ Fichiers en échec : ${echecs.map((r) => r.fichier).join(', ')}`);
process.stdout.write(`${lignes.join('\n')}\n`);
process.exitCode = echecs.length ? 1 : 0;
