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
import { readFileSync, writeSync } from 'node:fs';
import { groupeProcesseur } from './groupe-processeur.mjs';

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
