// Benchmark of the desktop host (not a test): `make bench`.
// Side by side, in one run under Xvfb, the program and a bare WebKitGTK
// window loading a static page from a custom scheme (`qb-banc-nu`):
//  - process start to the home page's first paint, broken down into the
//    host's start (until the page's navigation begins), the page's commit
//    (its first byte reached the web process, which runs the injected
//    scripts then), its scripts (until the document's DOMContentLoaded has
//    run) and its first paint (two animation frames later);
//  - the QMatch tile to the editor window's first paint (the program opens
//    it in the home window's web process), against a second bare window
//    opened on a line of the bare program's input, broken down
//    the same way (the press to the navigation's start holding the command
//    and the window's making). The tile is pressed as a teacher presses it:
//    once the home window is visible and settled, a condition the page
//    itself tells (loaded, its fonts ready, two more frames drawn, its tiles
//    there), the same on every machine; the bare window's second one is
//    asked for at its own page's same condition. The figure for a tile
//    pressed at the very moment of the first paint is given too;
//  - the second and third editor, each pressed once the one before has
//    settled and the spare view the program then starts is ready (its
//    steady state: a teacher works in an editor before opening the next),
//    against a third and fourth bare window; the time the spare took to
//    be ready is printed;
//  - memory (PSS) of the program and its web processes: home window alone,
//    home plus one QMatch editor, home plus four editors; the bare window
//    alone and with four more windows.
// How the web processes of each paint (with or without compositing, on the
// processor or through OpenGL), as their environment says, is printed.
// The machine's load is sampled at every round and printed; a load above
// half the cores makes the figures unreliable, and the bench says so.
import { spawn } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { createInterface } from 'node:readline';
import { availableParallelism, loadavg } from 'node:os';
import { BUILD, Programme, attendreQue, demarrerXvfb, dossiersUtilisateur, envProgramme, descendance, environnementWeb } from './outils-hote.mjs';

const TOURS = Number(process.env.QB_BANC_TOURS ?? 5);
const EDITEURS = 3; // timed editors per round (and bare windows past the first)
const EDITEURS_MEMOIRE = 4;
const mediane = (v) => [...v].sort((a, b) => a - b)[Math.floor(v.length / 2)];
const attente = (ms) => new Promise((ok) => setTimeout(ok, ms));

// PSS in kB of a process and all its descendants.
function pss(racine) {
  const detail = {};
  let total = 0;
  for (const { pid, nom } of descendance(racine)) {
    try {
      const kb = Number(/^Pss:\s+(\d+)/m.exec(readFileSync(`/proc/${pid}/smaps_rollup`, 'utf8'))[1]);
      detail[nom] = (detail[nom] ?? 0) + kb;
      total += kb;
    } catch {}
  }
  return { total, detail };
}

// How a process's web processes paint, as their environment says (the
// program chooses on its own where the machine has no GPU).
function modePeinture(racine) {
  const env = environnementWeb(racine);
  if (!env) return 'inconnu';
  const oui = (n) => env[n] !== undefined && env[n] !== '0';
  return [oui('WEBKIT_DISABLE_COMPOSITING_MODE') ? 'sans composition' : 'avec composition',
    oui('WEBKIT_SKIA_ENABLE_CPU_RENDERING') ? 'peinture sur le processeur' : 'peinture par OpenGL'].join(', ');
}

// Memory is read once the processes have had time to reach their resting
// size after the last paint (a benchmark's pause, not a test's wait).
async function memoireAuRepos(pid) {
  await attente(1500);
  return pss(pid);
}

const mo = (kb) => (kb / 1024).toFixed(0) + ' Mo';
// As teachers run it, unless asked otherwise; the same for both programs.
// QB_CONTROLE_RESSOURCES gives the program another build of its pages
// (a copy of web/genere), to compare two builds on one machine.
const envCommun = {
  WEBKIT_DISABLE_COMPOSITING_MODE: process.env.WEBKIT_DISABLE_COMPOSITING_MODE,
  QB_CONTROLE_RESSOURCES: process.env.QB_CONTROLE_RESSOURCES,
};

// The page's figures on its own clock (from the start of its navigation).
const NAVIGATION =
  "const n = performance.getEntriesByType('navigation')[0] || {};" +
  'return { scripts: n.domContentLoadedEventEnd };';
// Settled: loaded, fonts ready, two more frames drawn; answers the page's clock.
const POSEE =
  "return new Promise((ok) => document.readyState === 'complete' ? ok() : addEventListener('load', ok, { once: true }))" +
  '.then(() => document.fonts.ready)' +
  '.then(() => new Promise((ok) => requestAnimationFrame(() => requestAnimationFrame(ok))))' +
  '.then(() => performance.now());';

// The breakdown of a first paint `total` ms after its start (process start,
// or the press): until the navigation began, commit, scripts, paint.
function decomposer(total, page) {
  return {
    total,
    depart: total - page.peinte,
    validation: page.validee,
    scripts: page.scripts - page.validee,
    peinture: page.peinte - page.scripts,
  };
}

// The program, with its home window; its events with their arrival time.
function lancerProgramme(x, d) {
  const p = Programme.lancer({ display: x.display, dossiers: d, env: envCommun });
  const quand = async (promesse) => { const e = await promesse; return { e, t: performance.now() }; };
  return { p, quand };
}

// Waits for a window's first paint (`depuis` the moment t1) and answers its breakdown.
async function peintureDe(p, quand, label, t1, attendu) {
  const { e, t } = await quand(attendu);
  const nav = await p.eval(label, NAVIGATION);
  return decomposer(t - t1, { ...nav, peinte: e.peinte.t, validee: e.peinte.validee });
}

// Presses the QMatch tile and answers the new editor's label and breakdown.
async function presserTuile(p, quand) {
  const creee = p.suivant((e) => e.fenetre_creee);
  const t1 = performance.now();
  p.envoyer({ eval: "document.getElementById('b-jmatch').click(); return true;", fenetre: 'main', id: 0 });
  const { e: c, t: tc } = await quand(creee);
  const label = c.fenetre_creee.label;
  const mesure = await peintureDe(p, quand, label, t1, p.attendre((e) => e.peinte && e.peinte.fenetre === label));
  mesure.fenetre = tc - t1;
  return { label, mesure };
}

// `aussitot`: the tile pressed as soon as the home page has painted its
// tiles; otherwise once the home window has settled, then the next editors.
async function tourProgramme(x, d, { memoire, aussitot }) {
  const t0 = performance.now();
  const { p, quand } = lancerProgramme(x, d);
  const r = {};
  r.accueil = await peintureDe(p, quand, 'main', t0, p.attendre((e) => e.peinte && e.peinte.fenetre === 'main'));
  r.mode = modePeinture(p.enfant.pid);
  // the home page's own script has drawn its tiles by then
  await p.eval('main', "return !!document.getElementById('b-jmatch')");
  if (!aussitot) {
    const posee = await p.eval('main', POSEE);
    r.repos = posee - (r.accueil.total - r.accueil.depart);
    r.reserve = await p.reserve();
  }
  if (memoire) {
    r.memAccueil = await memoireAuRepos(p.enfant.pid);
    // a spare view prepared meanwhile counts in the home window's memory,
    // once ready (the program prepares none for the home window alone)
    r.reserveAccueil = await p.reserve();
    if (r.reserveAccueil !== 'aucune') {
      while ((r.reserveAccueil = await p.reserve()) !== 'prete');
      r.memAccueil = await memoireAuRepos(p.enfant.pid);
    }
  }
  const n = aussitot ? 1 : memoire ? EDITEURS_MEMOIRE : EDITEURS;
  r.editeurs = [];
  r.attentesReserve = [];
  for (let i = 0; i < n; i++) {
    if (i > 0) {
      // the spare view starts once the window before has settled
      const t = performance.now();
      await attendreQue(() => p.reserve(), (etat) => etat === 'prete', 'vue de réserve prête');
      r.attentesReserve.push(performance.now() - t);
    }
    const { label, mesure } = await presserTuile(p, quand);
    r.editeurs.push(mesure);
    if (aussitot) break;
    await p.eval(label, 'return window.qbSonde.pret.then(() => 1)');
    await p.eval(label, POSEE);
    if (memoire && i === 0) r.memEditeur = await memoireAuRepos(p.enfant.pid);
  }
  if (memoire) r.memEditeurs = await memoireAuRepos(p.enfant.pid);
  await p.arreter();
  return r;
}

// The bare window, then `fenetres` more, each asked for once the one
// before has settled.
async function tourNu(x, d, { memoire, fenetres }) {
  const t0 = performance.now();
  const enfant = spawn(join(BUILD, 'qb-banc-nu'), [], { env: envProgramme(x.display, d, envCommun), stdio: ['pipe', 'pipe', 'ignore'] });
  const recues = [];
  let attendue = null;
  createInterface({ input: enfant.stdout }).on('line', (l) => {
    recues.push({ ...JSON.parse(l), t: performance.now() });
    if (attendue) attendue();
  });
  const ligne = async () => {
    while (!recues.length) await new Promise((ok) => (attendue = ok));
    return recues.shift();
  };
  const fenetre = async (t1) => {
    const peinte = await ligne();
    const nav = peinte.page;
    const mesure = decomposer(peinte.t - t1, nav);
    const posee = await ligne();
    return { mesure, repos: posee.page.posee - nav.peinte };
  };
  const r = {};
  const premiere = await fenetre(t0);
  r.mode = modePeinture(enfant.pid);
  r.accueil = premiere.mesure;
  r.repos = premiere.repos;
  if (memoire) r.memAccueil = await memoireAuRepos(enfant.pid);
  r.fenetres = [];
  for (let i = 0; i < fenetres; i++) {
    const t1 = performance.now();
    enfant.stdin.write('fenetre\n');
    r.fenetres.push((await fenetre(t1)).mesure);
  }
  if (memoire) r.memFenetres = await memoireAuRepos(enfant.pid);
  enfant.stdin.end();
  await new Promise((ok) => enfant.on('exit', ok));
  return r;
}

const coeurs = availableParallelism();
const charges = [];
const noterCharge = () => charges.push(loadavg()[0]);
const x = await demarrerXvfb();
try {
  const d = dossiersUtilisateur();
  const prog = [], nu = [], aussitot = [], repos = [], reposNu = [], reserves = [];
  const editeurs = Array.from({ length: EDITEURS }, () => []);
  const secondes = Array.from({ length: EDITEURS }, () => []);
  const attentesReserve = Array.from({ length: EDITEURS }, () => []);
  let memProg, memNu;
  const modes = new Set();
  // Alternate the programs so that the machine's load weighs on all alike;
  // the first round warms the disk cache and is not counted.
  for (let i = 0; i <= TOURS; i++) {
    noterCharge();
    const memoire = i === TOURS;
    const a = await tourProgramme(x, d, { memoire, aussitot: false });
    const b = await tourNu(x, d, { memoire, fenetres: memoire ? EDITEURS_MEMOIRE : EDITEURS });
    const c = await tourProgramme(x, d, { memoire: false, aussitot: true });
    if (i > 0) {
      prog.push(a.accueil, c.accueil);
      nu.push(b.accueil);
      for (let k = 0; k < EDITEURS; k++) {
        editeurs[k].push(a.editeurs[k]);
        secondes[k].push(b.fenetres[k]);
        if (k > 0) attentesReserve[k].push(a.attentesReserve[k - 1]);
      }
      repos.push(a.repos);
      reposNu.push(b.repos);
      reserves.push(a.reserve);
      aussitot.push(c.editeurs[0]);
    }
    modes.add(`programme : ${a.mode} ; fenêtre nue : ${b.mode}`);
    if (memoire) {
      memProg = a;
      memNu = b;
    }
  }
  noterCharge();
  d.effacer();

  const chargeMax = Math.max(...charges);
  console.log(`Banc de l'hôte (Xvfb, ${TOURS} tours)`);
  console.log(`peinture des pages : ${[...modes].join(' | ')}`);
  console.log(`charge de la machine (1 min) : ${charges.map((c) => c.toFixed(1)).join(' ')} ; ${coeurs} cœurs`);
  if (chargeMax > coeurs / 2)
    console.log(`ATTENTION : charge jusqu'à ${chargeMax.toFixed(1)}, au-dessus de la moitié des cœurs (${coeurs / 2}) : chiffres peu fiables`);
  console.log('');
  const ms = (v) => `${v.toFixed(0).padStart(5)} ms`;
  // median of each part, min–max of the totals
  const ligne = (titre, mesures, reference, objectif) => {
    const m = (k) => mediane(mesures.map((x) => x[k]));
    const tot = mesures.map((x) => x.total);
    let s = `${titre.padEnd(38)}${ms(m('total'))} (${Math.min(...tot).toFixed(0)}–${Math.max(...tot).toFixed(0)})`;
    if (reference) {
      const r = mediane(reference.map((x) => x.total));
      s += `   nue ${ms(r)}   ${(m('total') / r).toFixed(2)} ×`;
      if (objectif) s += ` (objectif ≤ ${objectif} ×)`;
    }
    console.log(s);
    const parts = (mm) => {
      const f = mm('fenetre');
      const depart = `départ ${mm('depart').toFixed(0)}` + (f === undefined ? '' : ` (dont fenêtre créée ${f.toFixed(0)})`);
      return [depart, `validation ${mm('validation').toFixed(0)}`, `scripts ${mm('scripts').toFixed(0)}`, `peinture ${mm('peinture').toFixed(0)}`].join(' + ');
    };
    console.log(`    programme : ${parts(m)}`);
    if (reference) console.log(`    nue :       ${parts((k) => mediane(reference.map((x) => x[k])))}`);
  };
  ligne('départ → première peinture', prog, nu, '1,05');
  ligne('tuile QMatch → éditeur (accueil posé)', editeurs[0], secondes[0], '1,20');
  console.log(`    tuile pressée ${mediane(repos).toFixed(0)} ms (méd.) après la première peinture (fenêtre nue posée après ${mediane(reposNu).toFixed(0)} ms) ; vue de réserve : ${reserves.join(' ')}`);
  ligne('tuile dès la première peinture', aussitot, secondes[0], '1,50');
  for (let k = 1; k < EDITEURS; k++) {
    ligne(`éditeur n° ${k + 1} (réserve prête)`, editeurs[k], secondes[k]);
    console.log(`    vue de réserve prête ${mediane(attentesReserve[k]).toFixed(0)} ms (méd.) après que l'éditeur d'avant s'est posé`);
  }
  console.log('');
  const rapport = (a, b) => `${(a.total / b.total).toFixed(2)} ×`;
  console.log(`mémoire (PSS), accueil seul        ${mo(memProg.memAccueil.total).padStart(7)}   nue ${mo(memNu.memAccueil.total).padStart(7)}   ${rapport(memProg.memAccueil, memNu.memAccueil)} (objectif ≤ 1,10 ×) ; vue de réserve : ${memProg.reserveAccueil}`);
  console.log(`mémoire (PSS), accueil + QMatch    ${mo(memProg.memEditeur.total).padStart(7)}`);
  console.log(`mémoire (PSS), accueil + ${EDITEURS_MEMOIRE} éditeurs ${mo(memProg.memEditeurs.total).padStart(7)}   nue + ${EDITEURS_MEMOIRE} vues ${mo(memNu.memFenetres.total).padStart(7)}   ${rapport(memProg.memEditeurs, memNu.memFenetres)}`);
  console.log('');
  const detail = (m) => Object.entries(m.detail).map(([n, kb]) => `${n} ${mo(kb)}`).join(', ');
  console.log('détail, accueil seul :        ' + detail(memProg.memAccueil));
  console.log('détail, accueil + QMatch :    ' + detail(memProg.memEditeur));
  console.log(`détail, accueil + ${EDITEURS_MEMOIRE} éditeurs : ` + detail(memProg.memEditeurs));
  console.log('détail, fenêtre nue :         ' + detail(memNu.memAccueil));
  console.log(`détail, nue + ${EDITEURS_MEMOIRE} vues :       ` + detail(memNu.memFenetres));
} finally {
  x.arreter();
}
