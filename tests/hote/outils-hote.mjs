// Drives the real program under Xvfb through its test-only control channel
// (build/quillamberton-controle: the program teachers start plus JSON orders on
// standard input and one JSON line per event on standard output).
import { before, after } from 'node:test';
import { spawn, spawnSync } from 'node:child_process';
import { mkdtempSync, mkdirSync, cpSync, existsSync, rmSync, writeFileSync, readFileSync, readdirSync, chmodSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { createInterface } from 'node:readline';
import { fileURLToPath } from 'node:url';
import { DELAI_MS } from '../outils/delais.mjs';

export const RACINE = fileURLToPath(new URL('../..', import.meta.url));
export const BUILD = join(RACINE, 'build');
export const CONTROLE = join(BUILD, 'quillamberton-controle');

// A process as /proc tells it: its pid, name (the kernel's, at most 15
// characters), state, parent and start time (clock ticks since the machine
// started). Throws once it has ended.
function lireProcessus(pid) {
  const stat = readFileSync(`/proc/${pid}/stat`, 'utf8');
  const fin = stat.lastIndexOf(')');
  const champs = stat.slice(fin + 2).split(' '); // from the state on: state, ppid, ..., start time
  return { pid, nom: stat.slice(stat.indexOf('(') + 1, fin), etat: champs[0], ppid: Number(champs[1]), debut: Number(champs[19]) };
}

/**
 * A process and those it started, directly or not, as they stand: each
 * one's pid, name, state, parent and start time (see lireProcessus).
 */
export function descendance(racine) {
  const infos = new Map();
  for (const n of readdirSync('/proc')) {
    if (!/^\d+$/.test(n)) continue;
    try {
      infos.set(Number(n), lireProcessus(Number(n)));
    } catch { /* ended meanwhile */ }
  }
  const famille = [racine];
  for (let i = 0; i < famille.length; i++) for (const { pid, ppid } of infos.values()) if (ppid === famille[i]) famille.push(pid);
  return famille.filter((pid) => infos.has(pid)).map((pid) => infos.get(pid));
}

/** The environment (name → value) of the first web process a process started. */
export function environnementWeb(racine) {
  const web = descendance(racine).find(({ nom }) => nom.startsWith('WebKitWebProces'));
  if (!web) return null;
  return Object.fromEntries(readFileSync(`/proc/${web.pid}/environ`, 'utf8').split('\0').filter(Boolean)
    .map((l) => [l.slice(0, l.indexOf('=')), l.slice(l.indexOf('=') + 1)]));
}

/** Those of `famille` (as descendance gave them) that have not ended. */
export function restants(famille) {
  return famille.filter(({ pid, debut }) => {
    try {
      const p = lireProcessus(pid);
      return p.etat !== 'Z' && p.debut === debut; // (the same pid may be another process by now)
    } catch {
      return false;
    }
  });
}

/**
 * Waits until the processes of `famille` have all ended; those still there
 * after DELAI_MS are killed. A program's web and network processes end a
 * moment after it and still write to its user folders meanwhile: a folder
 * removed before they end comes back.
 */
export async function attendreFin(famille) {
  try {
    await attendreQue(() => restants(famille), (r) => r.length === 0, 'processus encore là');
  } catch {
    for (const { pid } of restants(famille)) {
      try { process.kill(pid, 'SIGKILL'); } catch { /* ended meanwhile */ }
    }
    await attendreQue(() => restants(famille), (r) => r.length === 0, 'processus tués encore là');
  }
}

// One X server for a test file; every program of the file shares it. It is
// told not to reset when its last client leaves: a program started while the
// server was resetting after the one before it could not open the display.
// On a crowded machine a server can stall before it names its display: it is then
// killed (a child left running would keep the test file from ever ending) and
// another one started, three times at most.
export async function demarrerXvfb(essais = 3) {
  for (let essai = 1; ; essai++) {
    try {
      return await lancerXvfb();
    } catch (e) {
      if (essai >= essais) throw e;
    }
  }
}

async function lancerXvfb() {
  const xvfb = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', '1280x1024x24', '-nolisten', 'tcp', '-noreset'], {
    stdio: ['ignore', 'ignore', 'pipe', 'pipe'],
  });
  const numero = await new Promise((ok, ko) => {
    let texte = '';
    const minuteur = setTimeout(() => {
      xvfb.kill('SIGKILL');
      ko(new Error('Xvfb ne démarre pas'));
    }, DELAI_MS / 2);
    xvfb.stdio[3].on('data', (d) => {
      texte += d;
      if (texte.includes('\n')) {
        clearTimeout(minuteur);
        ok(texte.trim());
      }
    });
    xvfb.on('exit', (c) => {
      clearTimeout(minuteur);
      ko(new Error('Xvfb s\'est arrêté : ' + c));
    });
  });
  return {
    display: ':' + numero,
    arreter() {
      xvfb.kill('SIGTERM');
    },
  };
}

/**
 * For a test file: one X server started before its tests and stopped after;
 * answers `avecProgramme(options, corps)`, `avecProgrammeSur` on that server,
 * and `ecran()`, its display.
 */
export function programmesSousXvfb() {
  let x;
  before(async () => { x = await demarrerXvfb(); });
  after(() => x?.arreter());
  return {
    avecProgramme: (options, corps) => avecProgrammeSur(x.display, options, corps),
    ecran: () => x.display,
  };
}

// Fresh per-user folders, so that nothing of the user's own is touched.
export function dossiersUtilisateur() {
  const base = mkdtempSync(join(tmpdir(), 'qb-hote-'));
  const d = {
    base,
    XDG_CONFIG_HOME: join(base, 'config'),
    XDG_DATA_HOME: join(base, 'data'),
    XDG_CACHE_HOME: join(base, 'cache'),
    TMPDIR: join(base, 'tmp'),
  };
  for (const k of ['XDG_CONFIG_HOME', 'XDG_DATA_HOME', 'XDG_CACHE_HOME', 'TMPDIR']) mkdirSync(d[k], { recursive: true });
  // The web processes may still be writing for a moment after the program
  // ends: a folder they are still filling is removed once more when the test
  // process exits, instead of failing the test that used it.
  const effacer = () => rmSync(base, { recursive: true, force: true, maxRetries: 10, retryDelay: 200 });
  d.effacer = () => {
    try {
      effacer();
    } catch {
      process.once('exit', () => { try { effacer(); } catch { /* left in the temp folder */ } });
    }
  };
  return d;
}

// A desktop whose default handler for the given MIME types (scheme handlers
// included: "x-scheme-handler/http") is a script that writes down each
// argument it receives, one a line. Answers the lines written so far.
export function gestionnaireFactice(dossiers, types) {
  const journal = join(dossiers.base, 'ouvertures.txt');
  const script = join(dossiers.base, 'faux-navigateur');
  writeFileSync(script, `#!/bin/sh\nfor a in "$@"; do printf '%s\\n' "$a" >> '${journal}'; done\n`);
  chmodSync(script, 0o755);
  mkdirSync(join(dossiers.XDG_DATA_HOME, 'applications'), { recursive: true });
  writeFileSync(join(dossiers.XDG_DATA_HOME, 'applications', 'qb-faux-navigateur.desktop'),
    `[Desktop Entry]\nType=Application\nName=Faux navigateur\nExec=${script} %u\nMimeType=${types.join(';')};\n`);
  writeFileSync(join(dossiers.XDG_CONFIG_HOME, 'mimeapps.list'),
    `[Default Applications]\n${types.map((t) => `${t}=qb-faux-navigateur.desktop\n`).join('')}`);
  return () => (existsSync(journal) ? readFileSync(journal, 'utf8').split('\n').filter(Boolean) : []);
}

// The front end plus the fixture pages of tests/hote/pages, served by the
// program through the same lookup and policy as its embedded table.
export function ressourcesAvecFixtures(dossiers) {
  const d = join(dossiers.base, 'ressources');
  cpSync(join(RACINE, 'web', 'genere'), d, { recursive: true });
  cpSync(join(RACINE, 'tests', 'hote', 'pages'), d, { recursive: true });
  return d;
}

/**
 * Runs `corps(programme, dossiers)` with the program started on `display`,
 * then stops it. options: dossiers (else fresh user folders, removed
 * afterwards), args, env, fixtures (the test pages served beside the table).
 */
export async function avecProgrammeSur(display, options, corps) {
  const dossiers = options.dossiers ?? dossiersUtilisateur();
  const env = { ...(options.env ?? {}) };
  if (options.fixtures) env.QB_CONTROLE_RESSOURCES = ressourcesAvecFixtures(dossiers);
  const p = Programme.lancer({ display, dossiers, args: options.args ?? [], env });
  try {
    await corps(p, dossiers);
  } finally {
    await p.arreter();
    if (!options.dossiers) dossiers.effacer();
  }
}

// GStreamer's list of its plugins, which it makes (scanning each plugin in
// a process of its own) where the user's cache has none: made once in the
// build folder for every program and browser the tests start, rather than
// in each one's fresh cache (about a third of a processor-second each
// time). GStreamer writes it whole then renames it, so that the programs
// started side by side read either none or a whole one.
export const REGISTRE_GST = existsSync(BUILD) ? join(BUILD, 'gstreamer-registre-tests.bin') : undefined;

// The environment of a program under test: the X server, the fresh user
// folders and nothing of the user's own. `env` adds to these defaults; a key
// set to undefined removes one.
export function envProgramme(display, dossiers, env = {}) {
  return Object.fromEntries(Object.entries({
    PATH: process.env.PATH,
    HOME: dossiers.base,
    DISPLAY: display,
    XDG_CONFIG_HOME: dossiers.XDG_CONFIG_HOME,
    XDG_DATA_HOME: dossiers.XDG_DATA_HOME,
    XDG_CACHE_HOME: dossiers.XDG_CACHE_HOME,
    XDG_DATA_DIRS: '/usr/local/share:/usr/share',
    TMPDIR: dossiers.TMPDIR,
    GSETTINGS_BACKEND: 'memory',
    NO_AT_BRIDGE: '1',
    WEBKIT_DISABLE_COMPOSITING_MODE: '1',
    GST_REGISTRY: REGISTRE_GST,
    LANG: 'C.UTF-8',
    ...env,
  }).filter(([, v]) => v !== undefined));
}

export class Programme {
  constructor(enfant) {
    this.enfant = enfant;
    this.evenements = [];
    this.attentes = [];
    this.erreurs = '';
    this.prochainId = 1;
    this.sortie = null; // { code, signal } once the program has ended
    this.fin = new Promise((ok) => enfant.on('exit', (code, signal) => ok({ code, signal })));
    // A program that ends fails every wait still pending at once, with its
    // exit status and the end of its standard error, rather than letting
    // each wait run out its time.
    this.fin.then((sortie) => {
      this.sortie = sortie;
      for (const a of this.attentes.splice(0)) {
        clearTimeout(a.minuteur);
        a.ko(this.erreurDeSortie());
      }
    });
    createInterface({ input: enfant.stdout }).on('line', (ligne) => {
      if (!ligne.startsWith('{')) return; // console messages of the pages
      let e;
      try {
        e = JSON.parse(ligne);
      } catch {
        return;
      }
      this.evenements.push(e);
      for (const a of [...this.attentes]) {
        if (a.pred(e)) {
          this.attentes.splice(this.attentes.indexOf(a), 1);
          clearTimeout(a.minuteur);
          a.ok(e);
        }
      }
    });
    enfant.stderr.on('data', (d) => {
      this.erreurs += d;
    });
  }

  static lancer({ display, dossiers, args = [], env = {}, binaire = CONTROLE }) {
    const enfant = spawn(binaire, args, { env: envProgramme(display, dossiers, env), stdio: ['pipe', 'pipe', 'pipe'] });
    return new Programme(enfant);
  }

  // The first event, past or future, that matches; `depuis` skips the
  // events already seen before that index.
  attendre(pred, { delai = DELAI_MS, depuis = 0 } = {}) {
    const deja = this.evenements.slice(depuis).find(pred);
    if (deja) return Promise.resolve(deja);
    if (this.sortie) return Promise.reject(this.erreurDeSortie());
    return new Promise((ok, ko) => {
      const a = { pred, ok, ko };
      a.minuteur = setTimeout(() => {
        this.attentes.splice(this.attentes.indexOf(a), 1);
        ko(new Error('attente dépassée ; événements : ' + JSON.stringify(this.evenements.slice(-12)) + '\n' + this.erreurs.slice(-2000)));
      }, delai);
      this.attentes.push(a);
    });
  }

  erreurDeSortie() {
    const { code, signal } = this.sortie;
    return new Error(`le programme s'est arrêté (code ${code}, signal ${signal}) ; événements : ` +
      JSON.stringify(this.evenements.slice(-12)) + '\n' + this.erreurs.slice(-2000));
  }

  // The next matching event after this moment.
  suivant(pred, options = {}) {
    return this.attendre(pred, { ...options, depuis: this.evenements.length });
  }

  envoyer(ordre) {
    this.enfant.stdin.write(JSON.stringify(ordre) + '\n');
  }

  // Runs a function body in a window's page; answers its value (a promise is
  // awaited) or throws with the page's error.
  async eval(fenetre, corps) {
    const id = this.prochainId++;
    const attente = this.attendre((e) => e.resultat && e.resultat.id === id);
    this.envoyer({ eval: corps, fenetre, id });
    const { resultat } = await attente;
    if (!resultat.ok) throw new Error(resultat.valeur);
    return resultat.valeur;
  }

  // Calls a command as the page of `fenetre` does, through the page global.
  async invoquer(fenetre, commande, args) {
    return this.eval(
      fenetre,
      `return window.__QB_NATIF.invoke(${JSON.stringify(commande)}, ${JSON.stringify(args ?? null)})` +
        `.then((valeur) => ({ valeur }), (erreur) => ({ erreur, genre: typeof erreur }));`,
    );
  }

  // An order answered under its own key, matched by its id.
  async demander(cle, valeur) {
    const id = this.prochainId++;
    const attente = this.attendre((e) => cle in e && e.id === id);
    this.envoyer({ [cle]: valeur, id });
    return (await attente)[cle];
  }

  geometrie(fenetre) {
    return this.demander('geometrie', fenetre);
  }

  /** The spare web view: "aucune", "en_cours" (starting) or "prete". */
  reserve() {
    return this.demander('reserve', true);
  }

  async etatDialogue() {
    const attente = this.suivant((e) => 'etat_dialogue' in e);
    this.envoyer({ etat_dialogue: true });
    return (await attente).etat_dialogue;
  }

  fenetresCreees() {
    return this.evenements.filter((e) => e.fenetre_creee).map((e) => e.fenetre_creee);
  }

  // Stops the program; resolves with its exit status once the processes it
  // had started have ended too, so that its user folders can be removed.
  async arreter() {
    const enVie = this.enfant.exitCode === null && this.enfant.signalCode === null;
    const famille = enVie ? descendance(this.enfant.pid).slice(1) : [];
    if (enVie) this.enfant.kill('SIGTERM');
    const sortie = await this.fin;
    await attendreFin(famille);
    return sortie;
  }
}

// A screenshot of the whole screen (PNG), with ImageMagick.
export function capture(display, chemin) {
  const r = spawnSync('import', ['-display', display, '-window', 'root', chemin], { encoding: 'utf8' });
  if (r.status !== 0) throw new Error('capture impossible : ' + r.stderr);
  return chemin;
}

// Colour of one pixel of a PNG, as "#rrggbb".
export function pixel(chemin, x, y) {
  const r = spawnSync('convert', [chemin, '-format', `%[hex:u.p{${x},${y}}]`, 'info:'], { encoding: 'utf8' });
  return '#' + r.stdout.trim().slice(0, 6).toLowerCase();
}

export const programmeConstruit = () => existsSync(CONTROLE);

// ------------------------------------------------------------ editor windows

const attente = (ms) => new Promise((ok) => setTimeout(ok, ms));

/**
 * Waits until `lire()` gives a value `accepte` holds (the page and the
 * program work on their own loops), at most DELAI_MS; `quoi` names it in
 * the failure.
 */
export async function attendreQue(lire, accepte, quoi, delai = DELAI_MS) {
  // as long as the program's other waits: a crowded machine is slow to answer
  const fin = performance.now() + delai;
  let v;
  do {
    v = await lire();
    if (accepte(v)) return v;
    await attente(50);
  } while (performance.now() < fin);
  throw new Error(`${quoi} : ${JSON.stringify(v)}`);
}

export const peinte = (label) => (e) => e.peinte && e.peinte.fenetre === label;

/**
 * The home window of `p` reloaded in the interface language `code`, as its
 * language list leaves it: resolves once the new page (not the one before
 * the reload, which is marked) is complete in that language and `pret`
 * (a page expression) holds.
 */
export async function accueilEnLangue(p, code, pret = 'true') {
  const c = JSON.stringify(code);
  // a call made while the page reloads is lost: asked again
  await p.eval('main', `window.qbAvantRechargement = 1; localStorage.setItem('qb-langue', ${c}); setTimeout(() => location.reload(), 0); return 1`);
  await attendreQue(() => p.eval('main', `return !window.qbAvantRechargement && document.readyState === 'complete'
    && document.documentElement.lang === ${c} && (${pret})`).catch(() => false), Boolean, `accueil en ${code}`);
}

/** The editor of `type` opened from its tile in the home window, its exercise loaded: its label. */
export async function ouvrirEditeur(p, type) {
  await p.attendre(peinte('main'));
  await attendreQue(() => p.eval('main', `return !!document.getElementById("b-${type}")`), Boolean, 'tuiles');
  const creee = p.suivant((e) => e.fenetre_creee);
  await p.eval('main', `document.getElementById("b-${type}").click(); return 1`);
  const { fenetre_creee: f } = await creee;
  if (f.page !== `editeur-${type}.html`) throw new Error(`page ${f.page} ouverte pour ${type}`);
  await p.attendre(peinte(f.label));
  await p.eval(f.label, 'return window.qbSonde.pret.then(() => 1)');
  return f.label;
}

/** Types into a field of a window as the keyboard does (an input event per insertion); answers its value. */
export const saisirDans = (p, fenetre, selecteur, texte) => p.eval(fenetre, `const c = document.querySelector(${JSON.stringify(selecteur)});
  c.focus(); document.execCommand('insertText', false, ${JSON.stringify(texte)}); return c.value`);
