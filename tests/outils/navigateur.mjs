// Browser harness for page tests: headless Debian Chromium through
// playwright-core, the pages served under the program's real policy (the
// loopback server build/qb-ressources), the native
// side's stand-in (level A) or the real router through qb-essai (level B),
// and test-driven time and randomness.
//
//   const nav = await lancerNavigateur();
//   const serveur = await servirPages({ '/': 'web/genere', '/essai/': 'tests/x/pages' });
//   await avecPage(nav, { url: serveur.url + 'accueil.html', natif: 'A', ... }, async ({ page }) => { ... });
import { createRequire } from 'node:module';
import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import { cpSync, existsSync, mkdtempSync, rmSync } from 'node:fs';
import { spawn } from 'node:child_process';
import { createInterface } from 'node:readline';
import { tmpdir } from 'node:os';
import { join, normalize, extname, isAbsolute } from 'node:path';
import { fileURLToPath } from 'node:url';
import { scriptNatifA } from './natif-a.js';
import { NOM_GLOBAL_NATIF } from '../../pages/pont/global-natif.js';
import { DELAI_MS } from './delais.mjs';
import { prendre, rendre, puisRendre } from './page-reutilisee.mjs';
import { alleger } from './script-injecte.mjs';

export const RACINE = fileURLToPath(new URL('../..', import.meta.url));
export { NOM_GLOBAL_NATIF };

// Playwright's browser type, loaded at its first use: a file that starts no
// browser never loads the library, which costs about a second of processor
// on the test machine (two bundles of 3.5 MB each). It is loaded through
// require, not import: node's ES module loader then neither scans the
// CommonJS entry for its names nor goes through its own loader, a third of
// that cost.
const exiger = createRequire(import.meta.url);
let playwright = null;
export function chromium() {
  if (!playwright) {
    playwright = exiger('playwright-core');
    alleger();
  }
  return playwright.chromium;
}

const TYPES_CONTENU = {
  '.html': 'text/html; charset=utf-8', '.htm': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8', '.css': 'text/css; charset=utf-8', '.json': 'application/json',
  '.png': 'image/png', '.jpg': 'image/jpeg', '.svg': 'image/svg+xml', '.wasm': 'application/wasm',
  '.cfg': 'application/xml', '.txt': 'text/plain; charset=utf-8',
};

// No test reaches the network: every host name but the loopback ones is
// unknown to the browser, without a name lookup (the update check's web
// site included).
const RESOLUTION_LOCALE = '--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1, EXCLUDE 127.0.0.2, EXCLUDE localhost';

// The headless shell: Chromium's engine without the browser's own windows.
// The full browser made its address-bar pop-ups ready (web pages of its own)
// with each new context, about 4 of the 5 processor-seconds a context cost
// on the test machine, and updated them at every navigation.
//
// A navigation keeps its tab's frame, as Chromium long did: with a new frame
// for each document (RenderDocument), each load also built and tore down a
// frame, its widget and its compositor in the renderer, about a quarter of a
// student page load's processor time on the test machine. What a page can
// see is the same either way.
//
// Chromium keeps only the last --disable-features it is given: ours carries
// the list Playwright passes (that of the playwright-core version the
// project pins) and takes its place. If Playwright's list changes, its
// switch no longer matches and both reach the browser; the harness's test
// (tests/js/navigateur-options.test.mjs) then fails.
export const FONCTIONS_COUPEES_PLAYWRIGHT = Object.freeze([
  'AvoidUnnecessaryBeforeUnloadCheckSync', 'DestroyProfileOnBrowserClose', 'HttpsUpgrades', 'HttpsFirstBalancedModeAutoEnable',
  'LensOverlay', 'MediaRouter', 'PaintHolding', 'SuppressFullscreenFromUnfocusedView', 'ThirdPartyStoragePartitioning',
  'AvoidCorsURLLoaderRestartOnRedirect', 'TcpPortRandomizationWin', 'OptimizationHints', 'NetworkTimeServiceQuerying',
  'AimEnabled', 'PreconnectToSearch', 'msForceBrowserSignIn', 'msEdgeUpdateLaunchServicesPreferredVersion',
]);
const FONCTIONS_COUPEES = Object.freeze([...FONCTIONS_COUPEES_PLAYWRIGHT, 'RenderDocument']);

/** The launch options of headless Debian Chromium; `argsEnPlus` join the standard arguments. */
export function optionsChromium(argsEnPlus = []) {
  return {
    executablePath: '/usr/lib/chromium/chromium-headless-shell',
    headless: true,
    ignoreDefaultArgs: [`--disable-features=${FONCTIONS_COUPEES_PLAYWRIGHT.join(',')}`],
    args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync', `--disable-features=${FONCTIONS_COUPEES.join(',')}`,
      RESOLUTION_LOCALE, ...argsEnPlus],
  };
}

/**
 * Headless Debian Chromium; `argsEnPlus` join the standard launch arguments.
 * Under the test runner, the files of one folder share one browser
 * (tests/outils/navigateur-partage.mjs): a launch without extra arguments
 * then connects to it, and closing it closes this file's contexts only.
 */
export async function lancerNavigateur(argsEnPlus = []) {
  const partage = process.env.QB_NAVIGATEUR_PARTAGE;
  if (partage && argsEnPlus.length === 0) {
    const r = await fetch(partage);
    if (!r.ok) throw new Error(`navigateur partagé indisponible : ${await r.text()}`);
    return avecDelai(await chromium().connect(await r.text()));
  }
  return avecDelai(await chromium().launch(optionsChromium(argsEnPlus)));
}

// Every wait of a page (an element to click, a function to hold, a
// navigation) gets the harnesses' limit instead of Playwright's 30 s: each
// ends as soon as its condition holds, and a crowded two-core machine can
// take longer than 30 s to lay out a page.
function avecDelai(navigateur) {
  const nouveauContexte = navigateur.newContext.bind(navigateur);
  navigateur.newContext = async (...args) => {
    const contexte = await nouveauContexte(...args);
    contexte.setDefaultTimeout(DELAI_MS);
    contexte.setDefaultNavigationTimeout(DELAI_MS);
    return contexte;
  };
  const nouvellePage = navigateur.newPage.bind(navigateur);
  navigateur.newPage = async (...args) => {
    const page = await nouvellePage(...args);
    page.context().setDefaultTimeout(DELAI_MS);
    page.context().setDefaultNavigationTimeout(DELAI_MS);
    return page;
  };
  return navigateur;
}

/**
 * Answers a GET with `contenu` (text or bytes) as a web server does: its
 * length given, byte ranges served (206), so that a sound's player knows its
 * duration at once and can seek in it.
 */
export function envoyerContenu(req, res, contenu, entetes) {
  const octets = Buffer.from(contenu);
  const base = { ...entetes, 'accept-ranges': 'bytes' };
  const plage = /^bytes=(\d*)-(\d*)$/.exec(req.headers.range ?? '');
  if (plage && (plage[1] !== '' || plage[2] !== '')) {
    const suffixe = plage[1] === '';
    const debut = suffixe ? Math.max(0, octets.length - Number(plage[2])) : Number(plage[1]);
    const fin = suffixe || plage[2] === '' ? octets.length - 1 : Math.min(Number(plage[2]), octets.length - 1);
    if (debut > fin) {
      res.writeHead(416, { ...base, 'content-range': `bytes */${octets.length}` });
      res.end();
      return;
    }
    res.writeHead(206, { ...base, 'content-range': `bytes ${debut}-${fin}/${octets.length}`, 'content-length': fin - debut + 1 });
    res.end(octets.subarray(debut, fin + 1));
    return;
  }
  res.writeHead(200, { ...base, 'content-length': octets.length });
  res.end(octets);
}

/**
 * A static server on 127.0.0.1 for the given prefixes (URL prefix → folder,
 * relative to the source root, or a list of folders laid one over the
 * other), and for extra routes (path → handler(req, res)).
 * The longest matching prefix wins.
 */
export async function servir(dossiers, routes = {}) {
  const prefixes = Object.keys(dossiers).sort((a, b) => b.length - a.length);
  const serveur = createServer(async (req, res) => {
    const chemin = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    if (routes[chemin]) return routes[chemin](req, res);
    const prefixe = prefixes.find((p) => chemin.startsWith(p));
    if (!prefixe) { res.writeHead(404); res.end(); return; }
    const relatif = normalize(chemin.slice(prefixe.length)).replace(/^(\.\.[/\\])+/, '');
    // of folders laid one over the other, the last that holds the file
    const bases = [dossiers[prefixe]].flat().reverse().map((d) => (isAbsolute(d) ? d : join(RACINE, d)));
    try {
      let fichier = null;
      for (const base of bases) {
        const f = join(base, relatif);
        if ((await stat(f).catch(() => null))?.isFile()) { fichier = f; break; }
      }
      if (!fichier) throw new Error('absent');
      const contenu = await readFile(fichier);
      envoyerContenu(req, res, contenu, { 'content-type': TYPES_CONTENU[extname(fichier)] || 'application/octet-stream', 'cache-control': 'no-store' });
    } catch {
      res.writeHead(404); res.end();
    }
  });
  await new Promise((ok) => serveur.listen(0, '127.0.0.1', ok));
  return {
    url: `http://127.0.0.1:${serveur.address().port}/`,
    fermer: () => new Promise((ok) => { serveur.closeAllConnections?.(); serveur.close(ok); }),
  };
}

export const QB_RESSOURCES = join(RACINE, 'build', 'qb-ressources');

/**
 * Serves folders (URL prefix → folder, or a list of folders laid one over
 * the other) as the program serves its pages: laid out in one folder from
 * which build/qb-ressources builds its table and answers every request with
 * the page server (content types, the content-security policy with the
 * pages' script hashes). Without that program (native side not built), a
 * plain static server stands in.
 */
export async function servirPages(dossiers) {
  if (!existsSync(QB_RESSOURCES)) return { ...(await servir(dossiers)), politique: false };
  const etage = mkdtempSync(join(tmpdir(), 'qb-pages-'));
  for (const [prefixe, liste] of Object.entries(dossiers)) {
    for (const dossier of [liste].flat()) {
      const source = isAbsolute(dossier) ? dossier : join(RACINE, dossier);
      if (existsSync(source)) cpSync(source, join(etage, prefixe), { recursive: true });
    }
  }
  const serveur = spawn(QB_RESSOURCES, ['servir', '--port', '0', '--dossier', etage], { stdio: ['ignore', 'pipe', 'pipe'] });
  let erreurs = '';
  serveur.stderr.on('data', (d) => { erreurs += d; });
  const origine = await new Promise((ok, echec) => {
    const lignes = createInterface({ input: serveur.stdout });
    lignes.once('line', (l) => ok(l.trim()));
    serveur.once('exit', (code) => echec(new Error(`qb-ressources s'est arrêté (${code}) : ${erreurs}`)));
  });
  return {
    url: `${origine}/`,
    politique: true,
    fermer: async () => {
      const fin = new Promise((ok) => serveur.once('exit', ok));
      serveur.kill('SIGTERM');
      await fin;
      rmSync(etage, { recursive: true, force: true });
    },
  };
}

const PAUSE_APRES_MS = 60_000;

/**
 * Installs the fake clock at `horloge` and stops it there (give or take the
 * pause margin): page time then moves only when the test runs it.
 */
export async function figerHorloge(page, horloge) {
  await page.clock.install({ time: horloge });
  // paused well after the installed time: the installed clock runs meanwhile,
  // however slowly the machine goes, and a pause in its past is refused
  await page.clock.pauseAt(new Date(horloge).getTime() + PAUSE_APRES_MS);
}

/** Options of a page whose clock stands still until the test moves it (clock.runFor). */
export const HORLOGE_FIGEE = Object.freeze({ horloge: 1_800_000_000_000, figee: true });

/** Init script: Math.random drawn from a seeded generator (mulberry32). */
function graineAleatoire(graine) {
  let a = graine >>> 0;
  Math.random = () => {
    a = (a + 0x6d2b79f5) >>> 0;
    let t = a;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

/** Init script: the values the native side injects at window creation. */
function globalesNatives({ cfgB64, fichier, majUrl }) {
  if (window !== window.top) return;
  if (cfgB64 !== undefined) window.__QB_CFG_B64 = cfgB64;
  if (fichier !== undefined) window.__QB_FICHIER = fichier;
  if (majUrl !== undefined) window.__QB_MAJ_URL = majUrl;
}

/**
 * Opens `url` in a new context and page (no navigation when `url` is null).
 * options: contexte (Playwright's context options: viewport, colorScheme...);
 * natif 'A' (stand-in, with natifA = its config), 'B' (an EssaiNatif
 * instance in `essai`, forwarding every call to qb-essai as the window
 * `fenetre`) or null (no page global); cfgB64, fichier (the injected
 * globals), majUrl (the address of version.json for the test build of the
 * bridge); scripts (init scripts as the native side gives them for a window,
 * e.g. the `scripts` of a qb-essai `fenetre_creee` event); graine (seeded
 * Math.random); horloge (a Date or ms: Playwright's clock installed at that
 * time) and figee (that clock then paused, so that page time moves only with
 * the test's clock.runFor: a slow machine cannot run a timer out meanwhile).
 * A failed set-up closes the context.
 */
async function ouvrirPage(navigateur, url, options = {}) {
  const entree = await prendre(navigateur, { ...options, pour: url });
  const { contexte, page } = entree;
  try {
    const erreurs = [];
    page.on('pageerror', (e) => erreurs.push(e));
    if (options.figee) await figerHorloge(page, options.horloge);
    else if (options.horloge !== undefined) await page.clock.install({ time: options.horloge });
    if (options.graine !== undefined) await page.addInitScript(graineAleatoire, options.graine);
    await page.addInitScript(globalesNatives, { cfgB64: options.cfgB64, fichier: options.fichier, majUrl: options.majUrl });
    for (const script of options.scripts || []) {
      await page.addInitScript({ content: `if (window === window.top) {\n${script}\n}` });
    }
    if (options.natif === 'A') await page.addInitScript({ content: scriptNatifA(options.natifA, NOM_GLOBAL_NATIF) });
    if (options.natif === 'B') await brancherEssai(page, options.essai, options.fenetre || 'main');
    entree.enReglage = false;
    if (url !== null && url !== undefined) await page.goto(url);
    return { contexte, page, erreurs, entree };
  } catch (e) {
    await contexte.close();
    throw e;
  }
}

/**
 * The page helper of every page test: runs `corps({ page, contexte, erreurs })`
 * with a page as a new context's (options as `ouvrirPage`, the address in
 * `url`; `neuve: true` for a new one whatever the case), then closes the
 * context, or, in Chromium, once `corps` has succeeded, keeps its tab for
 * the file's next case of the same context options, put back as new
 * (tests/outils/page-reutilisee.mjs).
 */
export async function avecPage(navigateur, options, corps) {
  const { entree, ...o } = await ouvrirPage(navigateur, options.url ?? null, options);
  return puisRendre(() => corps(o), (reussi) => rendre(navigateur, entree, reussi));
}

/** Level B: the page global forwards each call to the real router in qb-essai. */
export async function brancherEssai(page, essai, fenetre) {
  await page.exposeFunction('__qbEssaiB', async (nom, args) => {
    try {
      return { valeur: await essai.appeler(nom, args, fenetre) };
    } catch (e) {
      return { erreur: typeof e === 'string' ? e : String(e?.message ?? e) };
    }
  });
  await page.addInitScript((nomGlobal) => {
    if (window !== window.top) return;
    window[nomGlobal] = {
      invoke(nom, args) {
        return window.__qbEssaiB(nom, args === undefined ? null : args).then((r) => {
          if ('erreur' in r) throw r.erreur;
          return r.valeur;
        });
      },
    };
  }, NOM_GLOBAL_NATIF);
}

/** The stand-in's state (calls, files, infos) as the page holds it. */
export function etatNatif(page) {
  return page.evaluate(() => JSON.parse(JSON.stringify(window.__qbEssai)));
}
