// Control groups that measure the processor time of a process and of
// everything it starts, where this machine lets the tests make them
// (cgroup v2, or v1's cpuacct: as root, or in a delegated group). The
// test runner uses them for each test file (tests/outils/mesure-fichier.mjs)
// and each shared browser (tests/outils/navigateur-partage.mjs).
import { mkdirSync, readdirSync, readFileSync, rmdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';

/** The cgroup file systems mounted here: cgroup2's, and v1's holding cpuacct. */
function montages() {
  const m = {};
  for (const ligne of readFileSync('/proc/self/mountinfo', 'utf8').split('\n')) {
    // id parent dev root point options [tags] - type source super-options
    const [avant, apres] = ligne.split(' - ');
    if (!apres) continue;
    const [, racine, point] = avant.split(' ').slice(2, 5);
    const [type, , options = ''] = apres.split(' ');
    if (racine !== '/') continue;
    if (type === 'cgroup2') m.v2 ??= point;
    if (type === 'cgroup' && options.split(',').includes('cpuacct')) m.v1 ??= point;
  }
  return m;
}

/** `pid` and the processes it started, as they stand. */
function arbre(pid) {
  const pids = [pid];
  for (let i = 0; i < pids.length; i++) {
    try {
      for (const tache of readdirSync(`/proc/${pids[i]}/task`)) {
        const enfants = readFileSync(`/proc/${pids[i]}/task/${tache}/children`, 'utf8').trim();
        if (enfants) pids.push(...enfants.split(' ').map(Number));
      }
    } catch { /* ended meanwhile */ }
  }
  return pids;
}

/**
 * A control group `nom` holding the process `pid` and those it has started
 * (those it starts later join it): its folder and its usage so far, in ns;
 * null if none could be made here.
 */
export function groupeProcesseur(nom, pid = process.pid) {
  const propres = readFileSync('/proc/self/cgroup', 'utf8').split('\n').map((l) => l.split(':'));
  const { v1, v2 } = montages();
  const essais = [];
  const chemin2 = propres.find(([id]) => id === '0')?.[2];
  if (v2 && chemin2 !== undefined) {
    essais.push([join(v2, chemin2, nom), 'cpu.stat', (t) => 1000 * Number(t.match(/^usage_usec (\d+)$/m)[1])]);
  }
  const chemin1 = propres.find(([, ctl]) => ctl?.split(',').includes('cpuacct'))?.[2];
  if (v1 && chemin1 !== undefined) essais.push([join(v1, chemin1, nom), 'cpuacct.usage', Number]);
  for (const [dossier, fichier, lire] of essais) {
    try {
      mkdirSync(dossier);
    } catch {
      continue; // not allowed here
    }
    try {
      for (const p of arbre(pid)) writeFileSync(join(dossier, 'cgroup.procs'), String(p));
      const usage = () => lire(readFileSync(join(dossier, fichier), 'utf8'));
      usage();
      return { dossier, usage };
    } catch {
      retirerGroupe(dossier);
    }
  }
  return null;
}

/** Removes the group's folder; false while a process of it has not ended yet. */
export function retirerGroupe(dossier) {
  try {
    rmdirSync(dossier);
    return true;
  } catch {
    return false;
  }
}
