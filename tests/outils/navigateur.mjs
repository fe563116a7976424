// Browser harness for page tests: headless Debian Chromium through
// playwright-core, the pages served under the program's real policy (the
// loopback server build/qb-ressources), the native
// side's stand-in (level A) or the real router through qb-essai (level B),
// and test-driven time and randomness.
//
//   const nav = await lancerNavigateur();
//   const serveur = await servirPages({ '/': 'web/genere', '/essai/': 'tests/x/pages' });
//   const { page, natif } = await ouvrirPage(nav, serveur.url + 'accueil.html', { natif: 'A', ... });
import { chromium } from 'playwright-core';
import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import { cpSync, existsSync, mkdtempSync, rmSync } from 'node:fs';
import { spawn } from 'node:child_process';
import { createInterface } from 'node:readline';
import { tmpdir } from 'node:os';
import { join, normalize, extname, isAbsolute } from 'node:path';
import { fileURLToPath } from 'node:url';
import { installerNatifA } from './natif-a.js';
import { generateur } from '../formats/alea.mjs';
import { NOM_GLOBAL_NATIF } from '../../pages/pont/global-natif.js';

export const RACINE = fileURLToPath(new URL('../..', import.meta.url));
export { NOM_GLOBAL_NATIF };

const TYPES_CONTENU = {
  '.html': 'text/html; charset=utf-8', '.htm': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8', '.css': 'text/css; charset=utf-8', '.json': 'application/json',
  '.png': 'image/png', '.jpg': 'image/jpeg', '.svg': 'image/svg+xml', '.wasm': 'application/wasm',
  '.cfg': 'application/xml', '.txt': 'text/plain; charset=utf-8',
};

/** Headless Debian Chromium; `argsEnPlus` join the standard launch arguments. */
export async function lancerNavigateur(argsEnPlus = []) {
  return chromium.launch({
    executablePath: '/usr/bin/chromium',
    headless: true,
    args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync', ...argsEnPlus],
  });
}

/**
 * A static server on 127.0.0.1 for the given prefixes (URL prefix → folder,
 * relative to the source root), and for extra routes (path → handler(req, res)).
 * The longest matching prefix wins.
 */
export async function servir(dossiers, routes = {}) {
  const prefixes = Object.keys(dossiers).sort((a, b) => b.length - a.length);
  const serveur = createServer(async (req, res) => {
    const chemin = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    if (routes[chemin]) return routes[chemin](req, res);
    const prefixe = prefixes.find((p) => chemin.startsWith(p));
    if (!prefixe) { res.writeHead(404); res.end(); return; }
    const base = isAbsolute(dossiers[prefixe]) ? dossiers[prefixe] : join(RACINE, dossiers[prefixe]);
    const relatif = normalize(chemin.slice(prefixe.length)).replace(/^(\.\.[/\\])+/, '');
    const fichier = join(base, relatif);
    try {
      if (!(await stat(fichier)).isFile()) throw new Error('dossier');
      const contenu = await readFile(fichier);
      res.writeHead(200, { 'Content-Type': TYPES_CONTENU[extname(fichier)] || 'application/octet-stream', 'Cache-Control': 'no-store' });
      res.end(contenu);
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
 * Serves folders (URL prefix → folder) as the program serves its pages:
 * laid out in one folder from which build/qb-ressources builds its table and
 * answers every request with the page server (content types, the
 * content-security policy with the pages' script hashes). Without that
 * program (native side not built), a plain static server stands in.
 */
export async function servirPages(dossiers) {
  if (!existsSync(QB_RESSOURCES)) return { ...(await servir(dossiers)), politique: false };
  const etage = mkdtempSync(join(tmpdir(), 'qb-pages-'));
  for (const [prefixe, dossier] of Object.entries(dossiers)) {
    const source = isAbsolute(dossier) ? dossier : join(RACINE, dossier);
    if (existsSync(source)) cpSync(source, join(etage, prefixe), { recursive: true });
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

/** Init script: the values the native side injects at window creation. */
function globalesNatives({ cfgB64, fichier, majUrl }) {
  if (window !== window.top) return;
  if (cfgB64 !== undefined) window.__QB_CFG_B64 = cfgB64;
  if (fichier !== undefined) window.__QB_FICHIER = fichier;
  if (majUrl !== undefined) window.__QB_MAJ_URL = majUrl;
}

/**
 * Opens `url` in a new context and page.
 * options: natif 'A' (stand-in, with natifA = its config), 'B' (an EssaiNatif
 * instance in `essai`, forwarding every call to qb-essai as the window
 * `fenetre`) or null (no page global); cfgB64, fichier, majUrl (the injected
 * globals); scripts (init scripts as the native side gives them for a window,
 * e.g. the `scripts` of a qb-essai `fenetre_creee` event); graine (seeded
 * Math.random); horloge (a Date or ms: Playwright's clock installed at that time).
 */
export async function ouvrirPage(navigateur, url, options = {}) {
  const contexte = await navigateur.newContext();
  const page = await contexte.newPage();
  const erreurs = [];
  page.on('pageerror', (e) => erreurs.push(e));
  if (options.horloge !== undefined) await page.clock.install({ time: options.horloge });
  if (options.graine !== undefined) await page.addInitScript({ content: `Math.random = (${generateur})(${Number(options.graine)});` });
  await page.addInitScript(globalesNatives, { cfgB64: options.cfgB64, fichier: options.fichier, majUrl: options.majUrl });
  for (const script of options.scripts || []) {
    await page.addInitScript({ content: `if (window === window.top) {\n${script}\n}` });
  }
  if (options.natif === 'A') await page.addInitScript(installerNatifA, options.natifA || {});
  if (options.natif === 'B') await brancherEssai(page, options.essai, options.fenetre || 'main');
  await page.goto(url);
  return { contexte, page, erreurs, fermer: () => contexte.close() };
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
