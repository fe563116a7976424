// One student, three browser engines: a scenario written once runs in
// Chromium (playwright-core, the launcher of navigateur.mjs), Firefox ESR
// (puppeteer-core over WebDriver BiDi) and WebKit (WebKitGTK's MiniBrowser
// driven by WebKitWebDriver over the W3C WebDriver HTTP protocol, under its
// own Xvfb).
//
//   const moteur = await lancerMoteur('webkit');
//   const onglet = await moteur.onglet({ largeur: 1000, hauteur: 800, pour: 'file:///.../page.htm' });
//   await onglet.aller('file:///.../page.htm');
//   await onglet.cliquer('#CheckButton1');
//   await onglet.glisser('#R_0', '#L_0');       // a pointer drag, in small moves
//   await onglet.evaluer((a) => window.Score + a, 1);
//   await onglet.attendre(() => window.Ready === true);
//   await onglet.capture('/tmp/x.png');
//   await onglet.fermer(); await moteur.fermer();
//
// An engine gives a few primitives (go to, run a script, move the pointer,
// type, press a key, screenshot); clicks, drags, waits and texts are built on them here, the
// same for all three. Uncaught page errors are gathered by the page itself:
// `avecSonde(html)` lays a listener in front of every script of a page.
import { writeFile } from 'node:fs/promises';
import { existsSync } from 'node:fs';
import { spawn } from 'node:child_process';
import { createServer } from 'node:net';
import { Agent, request as requeteHttp } from 'node:http';
import { lancerNavigateur } from './navigateur.mjs';
import { noterChargement } from './page-eleve.mjs';
import { prendre, rendre } from './page-reutilisee.mjs';
import { DELAI_MS } from './delais.mjs';
import { demarrerXvfb, dossiersUtilisateur, descendance, attendreFin, REGISTRE_GST } from '../hote/outils-hote.mjs';

export const MOTEURS = ['chromium', 'firefox', 'webkit'];

// How many tabs of each engine may work at once (WebKit's are windows of one
// driver session, which runs one command at a time).
export const ONGLETS_A_LA_FOIS = { chromium: 4, firefox: 4, webkit: 3 };

const FIREFOX = '/usr/bin/firefox-esr';
const WEBKIT_PILOTE = '/usr/bin/WebKitWebDriver';
const MINIBROWSER = ['4.1', '4.0'].map((v) => `/usr/lib/x86_64-linux-gnu/webkit2gtk-${v}/MiniBrowser`);



// The listener laid in front of a page's scripts: uncaught errors and
// unhandled rejections land in window.__qbErreurs, the uses of the
// browser's language data and the reads of its layout while the page loads
// in window.__qbLocalesAuChargement and window.__qbLayoutsAuChargement.
const SONDE = '<script>window.__qbErreurs=[];'
  + 'addEventListener("error",function(e){__qbErreurs.push(String(e.message||e.error))});'
  + 'addEventListener("unhandledrejection",function(e){var r=e.reason;__qbErreurs.push("rejet : "+String(r&&r.message||r))});'
  + `(${noterChargement})();`
  + '</script>';

/** The page's HTML with the error listener first in its head. */
export function avecSonde(html) {
  const texte = String(html);
  const m = /<head[^>]*>/i.exec(texte);
  if (!m) throw new Error('page sans <head>');
  return texte.slice(0, m.index + m[0].length) + SONDE + texte.slice(m.index + m[0].length);
}

const source = (fn, args) => `return (${fn})(...${JSON.stringify(args)});`;

/** The tab built on an engine's primitives. */
function onglet(p) {
  const o = {
    aller: (url) => p.aller(url),
    /** fn(...args) run in the page (its value, a promise's value awaited, as JSON). */
    evaluer: (fn, ...args) => p.executer(source(fn, args)),
    /** Waits until fn(...args) is true in the page (polled); answers its value. */
    async attendre(fn, ...args) {
      const limite = Date.now() + DELAI_MS;
      for (;;) {
        const v = await o.evaluer(fn, ...args).catch((e) => ({ __echec: String(e?.message ?? e) }));
        if (v && !v.__echec) return v;
        if (Date.now() > limite) throw new Error(`attente échouée (${p.nom}) : ${fn}${v?.__echec ? ` — ${v.__echec}` : ''}`);
        await new Promise((ok) => setTimeout(ok, 25));
      }
    },
    /** The centre of the element in the window, once scrolled into view. */
    async centre(selecteur) {
      const c = await o.evaluer((s) => {
        const e = document.querySelector(s);
        if (!e) return null;
        e.scrollIntoView({ block: 'nearest', inline: 'nearest' });
        const r = e.getBoundingClientRect();
        return { x: Math.round(r.left + r.width / 2), y: Math.round(r.top + r.height / 2) };
      }, selecteur);
      if (!c) throw new Error(`pas d'élément ${selecteur} (${p.nom})`);
      return c;
    },
    /** A click with the pointer at the element's centre. */
    async cliquer(selecteur) {
      const { x, y } = await o.centre(selecteur);
      await p.souris([{ type: 'move', x, y }, { type: 'down' }, { type: 'up' }]);
    },
    /** Runs the steps with no other tab's gesture among them (where the engine needs it). */
    seul: (etapes) => (p.seul ?? ((f) => f()))(etapes),
    /** Clicks the box, empties it, then types the text key by key (one step: no other tab acts meanwhile). */
    saisir: (selecteur, texte) => o.seul(async () => {
      await o.cliquer(selecteur);
      await o.evaluer((s) => { const e = document.querySelector(s); e.select?.(); }, selecteur);
      await p.taper(texte);
    }),
    /** Picks a value of a list as the browser's own list does (value set, events sent). */
    choisir: (selecteur, valeur) => o.evaluer((s, v) => {
      const e = document.querySelector(s);
      e.value = v;
      e.dispatchEvent(new Event('input', { bubbles: true }));
      e.dispatchEvent(new Event('change', { bubbles: true }));
    }, selecteur, String(valeur)),
    /** A pointer drag from an element to an element (or a point), in small moves as a hand does. */
    async glisser(de, vers, etapes = 5) {
      const a = await o.centre(de);
      const b = typeof vers === 'string' ? await o.evaluer((s) => {
        const r = document.querySelector(s).getBoundingClientRect();
        return { x: Math.round(r.left + r.width / 2), y: Math.round(r.top + r.height / 2) };
      }, vers) : vers;
      const pas = [{ type: 'move', x: a.x, y: a.y }, { type: 'down' }];
      for (let i = 1; i <= etapes; i++) {
        pas.push({ type: 'move', x: Math.round(a.x + (b.x - a.x) * i / etapes), y: Math.round(a.y + (b.y - a.y) * i / etapes) });
      }
      pas.push({ type: 'up' });
      await p.souris(pas);
    },
    /** Presses a named key (Enter, Tab, Space, Escape) where the focus is. */
    touche: (nom) => p.touche(nom),
    texte: (selecteur) => o.evaluer((s) => document.querySelector(s)?.textContent ?? null, selecteur),
    // (entiere: the whole page rather than the window; Chromium only)
    capture: async (fichier, entiere = false) => writeFile(fichier, await p.capture(entiere)),
    /** The uncaught errors the page's listener gathered (see avecSonde). */
    erreurs: () => o.evaluer(() => window.__qbErreurs ?? ['pas de sonde dans la page']),
    /** Ends the tab (reussi: its path went well, so that Chromium may keep it for the next one). */
    fermer: (reussi = false) => p.fermer(reussi),
  };
  return o;
}

// A gesture's steps as the pointer actions of the W3C WebDriver protocols
// (classic and BiDi): one request plays a whole gesture.
const actionsPointeur = (pas) => pas.map((s) => (s.type === 'move'
  ? { type: 'pointerMove', duration: 0, origin: 'viewport', x: s.x, y: s.y }
  : { type: s.type === 'down' ? 'pointerDown' : 'pointerUp', button: 0 }));

// Pointer moves, presses and releases through a Playwright page's mouse.
async function gestes(page, pas) {
  for (const s of pas) {
    if (s.type === 'move') await page.mouse.move(s.x, s.y);
    else if (s.type === 'down') await page.mouse.down();
    else await page.mouse.up();
  }
}

async function chromium() {
  const nav = await lancerNavigateur();
  return {
    // (sombre: the browser asks pages for their dark colours; pour: the
    // address the tab opens first, when known)
    async onglet({ largeur = 1000, hauteur = 800, sombre = false, pour } = {}) {
      // a tab of an earlier path, put back as new (tests/outils/page-reutilisee.mjs)
      const entree = await prendre(nav, { contexte: { viewport: { width: largeur, height: hauteur }, colorScheme: sombre ? 'dark' : 'light' }, pour });
      entree.enReglage = false;
      const { page } = entree;
      return onglet({
        nom: 'chromium',
        aller: (url) => page.goto(url),
        executer: (corps) => page.evaluate(corps => new Function(corps)(), corps),
        souris: (pas) => gestes(page, pas),
        taper: (texte) => page.keyboard.type(texte),
        touche: (nom) => page.keyboard.press(nom),
        capture: (entiere) => page.screenshot({ fullPage: !!entiere }),
        fermer: (reussi) => rendre(nav, entree, reussi),
      });
    },
    fermer: () => nav.close(),
  };
}

async function firefox() {
  const { default: puppeteer } = await import('puppeteer-core');
  const nav = await puppeteer.launch({
    browser: 'firefox',
    executablePath: FIREFOX,
    headless: true,
    protocol: 'webDriverBiDi',
    // No update, telemetry or remote settings call: the browser reaches no network.
    extraPrefsFirefox: {
      'network.dns.localDomains': 'localhost',
      'network.proxy.type': 1,
      'network.proxy.http': '127.0.0.1',
      'network.proxy.http_port': 9,
      'network.proxy.ssl': '127.0.0.1',
      'network.proxy.ssl_port': 9,
      'network.proxy.no_proxies_on': '127.0.0.1, 127.0.0.2, localhost',
      'network.proxy.allow_hijacking_localhost': false,
    },
  });
  // The browser routes synthetic input through one state for all its windows:
  // two tabs' gestures at once would mix (one's pointer up landing in the
  // other). A gesture runs whole before the next one starts, sent as one
  // request (its moves, presses and releases played in order by the
  // browser), so that the tabs wait for one another as little as possible.
  let file = Promise.resolve();
  const seul = (geste) => {
    const tour = file.then(geste);
    file = tour.catch(() => {});
    return tour;
  };
  // A path that went well leaves its window for the next one of the same
  // size (a new window costs seconds of processor), its storage cleared
  // from the page it was on, back on about:blank.
  const libres = [];
  return {
    async onglet({ largeur = 1000, hauteur = 800 } = {}) {
      const taille = `${largeur}x${hauteur}`;
      const i = libres.findIndex((l) => l.taille === taille);
      let contexte;
      let page;
      if (i >= 0) ({ contexte, page } = libres.splice(i, 1)[0]);
      else {
        contexte = await nav.createBrowserContext();
        // A window of its own: a tab behind another one would have its timers
        // slowed and its frames stopped.
        page = await contexte.newPage({ type: 'window' });
        await page.setViewport({ width: largeur, height: hauteur });
      }
      const rendreFenetre = async () => {
        for (const cadre of page.frames().filter((c) => /^(https?|file):/.test(c.url()))) {
          await cadre.evaluate(() => { localStorage.clear(); sessionStorage.clear(); });
        }
        await page.goto('about:blank');
        libres.push({ taille, contexte, page });
      };
      // A path may also hold the browser's input for a few steps of its own
      // (a press and what the page shows of it): another window's gesture
      // between them would take the pointer or the focus from its page.
      let tenu = false;
      const geste = (g) => (tenu ? g() : seul(g));
      const tenir = (etapes) => seul(async () => {
        tenu = true;
        try {
          return await etapes();
        } finally {
          tenu = false;
        }
      });
      return onglet({
        nom: 'firefox',
        seul: tenir,
        aller: (url) => page.goto(url),
        executer: (corps) => page.evaluate(corps => new Function(corps)(), corps),
        souris: (pas) => geste(() => page.mainFrame().browsingContext.performActions([
          { type: 'pointer', id: 'souris', parameters: { pointerType: 'mouse' }, actions: actionsPointeur(pas) },
        ])),
        // (keys go to the window in front: this one is brought there first)
        taper: (texte) => geste(async () => { await page.bringToFront(); await page.keyboard.type(texte); }),
        touche: (nom) => geste(async () => { await page.bringToFront(); await page.keyboard.press(nom); }),
        capture: () => page.screenshot(),
        fermer: async (reussi) => {
          if (reussi && (await contexte.pages()).length === 1) {
            try {
              await rendreFenetre();
              return;
            } catch { /* closed below */ }
          }
          await contexte.close();
        },
      });
    },
    fermer: () => nav.close(),
  };
}

function portLibre() {
  return new Promise((ok, ko) => {
    const s = createServer();
    s.once('error', ko);
    s.listen(0, '127.0.0.1', () => { const { port } = s.address(); s.close(() => ok(port)); });
  });
}

// A W3C WebDriver session over HTTP: one command at a time, on one kept
// connection. Sent with node's own HTTP client: fetch's machinery (its
// streams and abort signals) cost about a third of this process's
// processor in an engine file of a few thousand commands.
function sessionWebDriver(base, id) {
  const agent = new Agent({ keepAlive: true, maxSockets: 1 });
  const commande = (methode, chemin, corps) => new Promise((ok, ko) => {
    const texte = corps === undefined ? null : JSON.stringify(corps);
    const requete = requeteHttp(`${base}/session/${id}${chemin}`, {
      method: methode,
      agent,
      headers: texte === null ? {} : { 'content-type': 'application/json', 'content-length': Buffer.byteLength(texte) },
    }, (reponse) => {
      const morceaux = [];
      reponse.on('data', (m) => morceaux.push(m));
      reponse.on('error', ko);
      reponse.on('end', () => {
        try {
          const j = JSON.parse(Buffer.concat(morceaux).toString('utf8'));
          if (j.value?.error) ko(new Error(`WebDriver ${chemin} : ${j.value.error} — ${j.value.message}`));
          else ok(j.value);
        } catch (e) {
          ko(e);
        }
      });
    });
    requete.on('error', ko);
    requete.end(texte ?? undefined);
  });
  commande.fermer = () => agent.destroy();
  return commande;
}

// The WebDriver code points of the named keys the scenarios press.
const TOUCHES = { Enter: '\uE007', Tab: '\uE004', Space: ' ', Escape: '\uE00C' };

async function webkit() {
  const binaire = MINIBROWSER.find((b) => existsSync(b));
  if (!binaire) throw new Error('MiniBrowser de WebKitGTK introuvable');
  const x = await demarrerXvfb();
  const dossiers = dossiersUtilisateur();
  const port = await portLibre();
  // Painted without compositing, as the window tests run the program
  // (tests/hote/outils-hote.mjs): on a display without a GPU, compositing
  // goes through OpenGL emulated on the processor, which more than doubled
  // these scenarios' processor time.
  const pilote = spawn(WEBKIT_PILOTE, [`--port=${port}`, '--host=127.0.0.1'], {
    env: { ...process.env, DISPLAY: x.display, ...dossiers, HOME: dossiers.base, WEBKIT_DISABLE_COMPOSITING_MODE: '1', ...(REGISTRE_GST ? { GST_REGISTRY: REGISTRE_GST } : {}) },
    stdio: ['ignore', 'ignore', 'pipe'],
  });
  let fin = false;
  const arreter = async () => {
    if (fin) return;
    fin = true;
    const sortie = new Promise((ok) => (pilote.exitCode !== null ? ok() : pilote.once('exit', ok)));
    // the browser and its web processes, which write to the user folders until they end
    const famille = pilote.exitCode === null ? descendance(pilote.pid).slice(1) : [];
    pilote.kill('SIGTERM');
    await sortie;
    await attendreFin(famille);
    x.arreter();
    dossiers.effacer();
  };
  try {
    const base = `http://127.0.0.1:${port}`;
    // The driver listens a moment after it starts.
    const limite = Date.now() + DELAI_MS;
    let id;
    for (;;) {
      try {
        const r = await fetch(`${base}/session`, {
          method: 'POST',
          headers: { 'content-type': 'application/json' },
          body: JSON.stringify({ capabilities: { alwaysMatch: { 'webkitgtk:browserOptions': { binary: binaire, args: ['--automation'] } } } }),
        });
        const j = await r.json();
        if (!j.value?.sessionId) throw new Error(`session refusée : ${JSON.stringify(j.value)}`);
        id = j.value.sessionId;
        break;
      } catch (e) {
        if (Date.now() > limite || /refusée/.test(e.message)) throw e;
        await new Promise((ok) => setTimeout(ok, 100));
      }
    }
    const commande = sessionWebDriver(base, id);
    // The session's commands reach its current window: each tab is a window
    // of the session, and a tab's step (a command, or a gesture with its
    // release) runs whole, on its own window, before another tab's starts;
    // the tabs' waits between steps overlap. A closed tab's window serves
    // the next tab.
    let courante = await commande('GET', '/window');
    const fenetresLibres = [courante];
    // A tab's steps of several commands (typing into a field it clicks)
    // hold the session meanwhile: `tenues` are the windows whose step runs.
    let file = Promise.resolve();
    const tenues = new Set();
    const sur = (fenetre, etape) => {
      if (tenues.has(fenetre)) return etape();
      const tour = file.then(async () => {
        if (courante !== fenetre) {
          await commande('POST', '/window', { handle: fenetre });
          courante = fenetre;
        }
        return etape();
      });
      file = tour.catch(() => {});
      return tour;
    };
    const seul = (fenetre, etapes) => sur(fenetre, async () => {
      tenues.add(fenetre);
      try {
        return await etapes();
      } finally {
        tenues.delete(fenetre);
      }
    });
    return {
      async onglet({ largeur = 1000, hauteur = 800 } = {}) {
        const fenetre = fenetresLibres.pop() ?? (await sur(courante, () => commande('POST', '/window/new', { type: 'window' }))).handle;
        await sur(fenetre, () => commande('POST', '/window/rect', { width: largeur, height: hauteur }));
        const executerIci = (corps) => commande('POST', '/execute/async', {
          script: `const fin = arguments[arguments.length - 1];
            Promise.resolve().then(() => (function () { ${corps} })()).then((v) => fin({ v: v === undefined ? null : v }), (e) => fin({ e: String(e && e.stack || e) }));`,
          args: [],
        }).then((r) => { if (r && 'e' in r) throw new Error(r.e); return r?.v; });
        return onglet({
          nom: 'webkit',
          seul: (etapes) => seul(fenetre, etapes),
          aller: (url) => sur(fenetre, () => commande('POST', '/url', { url })),
          executer: (corps) => sur(fenetre, () => executerIci(corps)),
          // On a crowded machine the driver now and then answers a pointer
          // sequence with a bare "unknown error". When the page saw no press
          // nor release of it, nothing happened and the sequence is sent once
          // more; otherwise the error stands.
          souris: (pas) => sur(fenetre, async () => {
            const actions = [{ type: 'pointer', id: 'souris', parameters: { pointerType: 'mouse' }, actions: actionsPointeur(pas) }];
            for (let essai = 0; ; essai++) {
              await executerIci(`if (!window.__qbAppuis) { window.__qbAppuis = { n: 0 };
                for (const t of ['pointerdown', 'pointerup']) addEventListener(t, () => { window.__qbAppuis.n++; }, true); }
                window.__qbAppuis.n = 0;`);
              try {
                await commande('POST', '/actions', { actions });
                await commande('DELETE', '/actions');
                return;
              } catch (e) {
                await commande('DELETE', '/actions').catch(() => {});
                if (essai > 0 || !/unknown error/.test(e.message) || (await executerIci('return window.__qbAppuis.n')) !== 0) throw e;
              }
            }
          }),
          taper: (texte) => sur(fenetre, () => commande('POST', '/actions', {
            actions: [{ type: 'key', id: 'clavier', actions: [...texte].flatMap((c) => [{ type: 'keyDown', value: c }, { type: 'keyUp', value: c }]) }],
          })),
          touche: (nom) => sur(fenetre, () => commande('POST', '/actions', {
            actions: [{ type: 'key', id: 'clavier', actions: [{ type: 'keyDown', value: TOUCHES[nom] }, { type: 'keyUp', value: TOUCHES[nom] }] }],
          })),
          capture: () => sur(fenetre, async () => Buffer.from(await commande('GET', '/screenshot'), 'base64')),
          async fermer() {
            await sur(fenetre, () => commande('POST', '/url', { url: 'about:blank' })).catch(() => {});
            fenetresLibres.push(fenetre);
          },
        });
      },
      async fermer() {
        await commande('DELETE', '').catch(() => {});
        commande.fermer();
        await arreter();
      },
    };
  } catch (e) {
    await arreter();
    throw e;
  }
}

const LANCEURS = { chromium, firefox, webkit };

/** Starts the named engine ('chromium', 'firefox' or 'webkit'). */
export async function lancerMoteur(nom) {
  if (!LANCEURS[nom]) throw new Error(`moteur inconnu : ${nom}`);
  return { nom, ...(await LANCEURS[nom]()) };
}
