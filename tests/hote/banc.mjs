// Benchmark of the desktop host (not a test): `make bench`.
// Side by side, in one run under Xvfb:
//  - time from process start to the home page's first paint, for the program
//    and for a bare WebKitGTK window loading a static page from a custom scheme;
//  - time from pressing the QMatch tile on the home page to the editor
//    window's first paint, for the program, and for a second bare window
//    opened by the bare program on a line of its standard input. The tile is
//    pressed as a teacher presses it, once the home window has settled: its
//    tiles drawn and the program idle, its spare web view ready (a few
//    hundred milliseconds after the first paint, less than anyone takes to
//    see a tile and reach it); the bare window's second one is asked for
//    after the same delay. The figure for a tile pressed at the very moment
//    of the first paint, before the spare is ready, is given too;
//  - memory (PSS) of the program and its web processes, home window alone and
//    home plus the QMatch editor window (and of the bare window).
import { spawn } from 'node:child_process';
import { readFileSync, readdirSync } from 'node:fs';
import { join } from 'node:path';
import { createInterface } from 'node:readline';
import { loadavg } from 'node:os';
import { BUILD, Programme, demarrerXvfb, dossiersUtilisateur, envProgramme } from './outils-hote.mjs';

const TOURS = Number(process.env.QB_BANC_TOURS ?? 5);
const mediane = (v) => [...v].sort((a, b) => a - b)[Math.floor(v.length / 2)];
const attente = (ms) => new Promise((ok) => setTimeout(ok, ms));

// PSS in kB of a process and all its descendants.
function pss(racine) {
  const parents = new Map();
  for (const n of readdirSync('/proc')) {
    if (!/^\d+$/.test(n)) continue;
    try {
      const stat = readFileSync(`/proc/${n}/stat`, 'utf8');
      parents.set(Number(n), Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]));
    } catch {}
  }
  const famille = [racine];
  for (let i = 0; i < famille.length; i++) for (const [pid, ppid] of parents) if (ppid === famille[i]) famille.push(pid);
  const detail = {};
  let total = 0;
  for (const pid of famille) {
    try {
      const kb = Number(/^Pss:\s+(\d+)/m.exec(readFileSync(`/proc/${pid}/smaps_rollup`, 'utf8'))[1]);
      const nom = readFileSync(`/proc/${pid}/comm`, 'utf8').trim();
      detail[nom] = (detail[nom] ?? 0) + kb;
      total += kb;
    } catch {}
  }
  return { total, detail };
}

const mo = (kb) => (kb / 1024).toFixed(0) + ' Mo';
// As teachers run it, unless asked otherwise; the same for both programs.
const envCommun = { WEBKIT_DISABLE_COMPOSITING_MODE: process.env.WEBKIT_DISABLE_COMPOSITING_MODE };

// `aussitot`: the tile pressed as soon as the home page has painted its
// tiles; otherwise once the program reports its spare view ready.
async function tourProgramme(x, d, mesurerMemoire, aussitot) {
  const t0 = performance.now();
  const p = Programme.lancer({ display: x.display, dossiers: d, env: envCommun });
  await p.attendre((e) => e.peinte && e.peinte.fenetre === 'main');
  const peinture = performance.now() - t0;
  // the home page's own script has drawn its tiles by then
  await p.eval('main', "return !!document.getElementById('b-jmatch')");
  if (!aussitot) while ((await p.reserve()) !== 'prete');
  const repos = performance.now() - t0 - peinture;
  let accueil;
  if (mesurerMemoire) {
    await attente(1500);
    accueil = pss(p.enfant.pid);
  }
  const peinte = p.suivant((e) => e.peinte && e.peinte.fenetre === 'qb-0');
  const t1 = performance.now();
  p.envoyer({ eval: "document.getElementById('b-jmatch').click(); return true;", fenetre: 'main', id: 0 });
  await peinte;
  const editeur = performance.now() - t1;
  let memoire;
  if (mesurerMemoire) {
    await attente(1500);
    memoire = { accueil, editeur: pss(p.enfant.pid) };
  }
  await p.arreter();
  return { peinture, repos, editeur, memoire };
}

// `delai`: how long after its first paint the second window is asked for.
async function tourNu(x, d, mesurerMemoire, delai) {
  const t0 = performance.now();
  const enfant = spawn(join(BUILD, 'qb-banc-nu'), [], { env: envProgramme(x.display, d, envCommun), stdio: ['pipe', 'pipe', 'ignore'] });
  const lignes = createInterface({ input: enfant.stdout });
  const ligne = () => new Promise((ok) => lignes.once('line', ok));
  JSON.parse(await ligne());
  const peinture = performance.now() - t0;
  await attente(delai);
  let memoire;
  if (mesurerMemoire) {
    await attente(1500);
    memoire = pss(enfant.pid);
  }
  const t1 = performance.now();
  enfant.stdin.write('fenetre\n');
  JSON.parse(await ligne());
  const seconde = performance.now() - t1;
  enfant.stdin.end();
  await new Promise((ok) => enfant.on('exit', ok));
  return { peinture, seconde, memoire };
}

const x = await demarrerXvfb();
try {
  const d = dossiersUtilisateur();
  const prog = [], nu = [], editeur = [], seconde = [], repos = [], aussitot = [];
  let memProg, memNu;
  // Alternate the programs so that the machine's load weighs on all alike;
  // the first round warms the disk cache and is not counted.
  for (let i = 0; i <= TOURS; i++) {
    const a = await tourProgramme(x, d, i === TOURS, false);
    const b = await tourNu(x, d, i === TOURS, a.repos);
    const c = await tourProgramme(x, d, false, true);
    if (i > 0) {
      prog.push(a.peinture, c.peinture);
      nu.push(b.peinture);
      editeur.push(a.editeur);
      seconde.push(b.seconde);
      repos.push(a.repos);
      aussitot.push(c.editeur);
    }
    if (a.memoire) memProg = a.memoire;
    if (b.memoire) memNu = b.memoire;
  }
  d.effacer();
  const l = loadavg().map((v) => v.toFixed(1)).join(' ');
  const mode = process.env.WEBKIT_DISABLE_COMPOSITING_MODE ? 'sans composition' : 'composition par défaut';
  console.log(`Banc de l'hôte (Xvfb, sans GPU, ${mode}, ${TOURS} tours, charge de la machine ${l})`);
  console.log('');
  console.log('                                   programme      fenêtre WebKitGTK nue');
  console.log(`départ → première peinture (méd.)  ${mediane(prog).toFixed(0).padStart(6)} ms      ${mediane(nu).toFixed(0).padStart(6)} ms`);
  console.log(`  min / max                        ${Math.min(...prog).toFixed(0)}–${Math.max(...prog).toFixed(0)} ms     ${Math.min(...nu).toFixed(0)}–${Math.max(...nu).toFixed(0)} ms`);
  console.log(`tuile QMatch → peinture de l'éditeur ${mediane(editeur).toFixed(0).padStart(4)} ms      ${mediane(seconde).toFixed(0).padStart(6)} ms (seconde fenêtre)`);
  console.log(`  min / max                        ${Math.min(...editeur).toFixed(0)}–${Math.max(...editeur).toFixed(0)} ms     ${Math.min(...seconde).toFixed(0)}–${Math.max(...seconde).toFixed(0)} ms`);
  console.log(`  rapport (médianes)               ${(mediane(editeur) / mediane(seconde)).toFixed(2)} × (objectif : 1,2 × au plus)`);
  console.log(`  tuile pressée ${mediane(repos).toFixed(0)} ms (méd.) après la première peinture de l'accueil, vue de réserve prête`);
  console.log(`  pressée dès la première peinture  ${mediane(aussitot).toFixed(0).padStart(4)} ms (${Math.min(...aussitot).toFixed(0)}–${Math.max(...aussitot).toFixed(0)} ms), ${(mediane(aussitot) / mediane(seconde)).toFixed(2)} ×`);
  console.log(`mémoire (PSS), accueil seul        ${mo(memProg.accueil.total).padStart(9)}      ${mo(memNu.total).padStart(9)}`);
  console.log(`mémoire (PSS), accueil + QMatch    ${mo(memProg.editeur.total).padStart(9)}`);
  console.log('');
  const detail = (m) => Object.entries(m.detail).map(([n, kb]) => `${n} ${mo(kb)}`).join(', ');
  console.log('détail, accueil seul :       ' + detail(memProg.accueil));
  console.log('détail, accueil + QMatch :   ' + detail(memProg.editeur));
  console.log('détail, fenêtre nue :        ' + detail(memNu));
} finally {
  x.arreter();
}
