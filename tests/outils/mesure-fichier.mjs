// Loaded by the test runner in front of each test file (node --import): when
// the file's process ends, writes on descriptor 3 the processor time it used
// with everything it started, in seconds. Does nothing unless the runner
// asked for it (QB_MESURE_CPU=3).
//
// Where this process may make a control group of its own (cgroup v2, or v1's
// cpuacct), it moves into one before the file runs: the group counts every
// process started from here, the browser's renderers that a closing browser
// leaves to init included. Elsewhere the figure is this process's own time
// and that of the children it waited for, which misses those renderers (a
// page file's browsers can use ten times what it reports); the runner says
// which figure it shows.
import { mkdirSync, readdirSync, readFileSync, rmdirSync, writeFileSync, writeSync } from 'node:fs';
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
      try { rmdirSync(dossier); } catch { /* left to the runner */ }
    }
  }
  return null;
}

if (process.env.QB_MESURE_CPU === '3') {
  delete process.env.QB_MESURE_CPU;
  const groupe = groupeProcesseur(`qb-test-${process.pid}`);
  process.on('exit', () => {
    try {
      if (groupe) {
        // the runner removes the group once its last process has ended
        writeSync(3, JSON.stringify({ cpu: groupe.usage() / 1e9, groupe: groupe.dossier }));
        return;
      }
      // /proc/self/stat: after the command name, utime stime cutime cstime
      // are the 12th to 15th fields, in clock ticks (100 a second).
      const champs = readFileSync('/proc/self/stat', 'utf8').replace(/^.*\) /s, '').split(' ');
      const ticks = champs.slice(11, 15).reduce((s, v) => s + Number(v), 0);
      writeSync(3, JSON.stringify({ cpu: ticks / 100 }));
    } catch {
      // no figure: the runner shows none
    }
  });
}
