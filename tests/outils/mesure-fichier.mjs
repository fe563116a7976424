// Loaded by the test runner in front of each test file (node --import): when
// the file's process ends, writes on descriptor 3 the processor time it used,
// its own and that of the children it waited for (the browsers, the
// programs it drove), in seconds. Does nothing unless the runner asked for
// it (QB_MESURE_CPU=3).
import { readFileSync, writeSync } from 'node:fs';

if (process.env.QB_MESURE_CPU === '3') {
  delete process.env.QB_MESURE_CPU;
  process.on('exit', () => {
    try {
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
