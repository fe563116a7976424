// Tabs kept from one case of a test file to the next (avecPage,
// navigateur.mjs). A new Chromium page costs a new renderer process (with
// the headless shell, about 0.3 processor-seconds more than a case on a kept
// tab; real test files use about a quarter less processor with kept tabs),
// so a case that ends well hands its tab back here, and the next case with
// the same context options gets it back as a new page would be:
//  - the pages the case opened besides it closed; every listener it added on
//    the page or its context removed;
//  - its init scripts, exposed functions and routes removed;
//  - the viewport, emulated media and default limits back to the context's;
//    a key or mouse button still held released, the pointer back in the
//    corner; permissions revoked; a paused clock running again;
//  - the tab back on about:blank, its only history entry; cookies cleared,
//    and the local and session storage of every origin the tab or its
//    frames went to (cleared by the browser once the page has unloaded: a
//    navigation to each origin to clear it from a page cost about as much
//    again as the rest of the reset).
// A case that names the address it opens first (`pour`) gets only a tab
// that last showed a page of that site, or none: Chromium runs each site's
// documents in processes of their own, so that a tab going from a page
// opened from a file to one served on the loopback (or back) starts a new
// renderer process anyway, as a new tab does, and the kept tab is better
// left to a case of its own site.
// A case that fails, closes its tab, or changes what cannot be put back
// (offline, extra headers, a CDP session, a clock where none was asked)
// closes its context as before. Only Chromium's tabs are kept; `neuve: true`
// in avecPage's options asks for a new page whatever the case.
import { DELAI_MS } from './delais.mjs';

const RESERVE_MAX = 4; // kept contexts of one browser, the oldest closed beyond
const reserves = new WeakMap(); // browser → kept entries, oldest first

/**
 * Runs `corps()`, then `fin(reussi)` whatever happens, `reussi` saying
 * whether `corps` ended well (a tab may then serve the next case).
 */
export async function puisRendre(corps, fin) {
  let reussi = false;
  try {
    const r = await corps();
    reussi = true;
    return r;
  } finally {
    await fin(reussi);
  }
}

/** The key of a reusable page: its context's options and the clock it gets; null when it cannot be kept. */
function cleReutilisation(navigateur, options) {
  if (options.neuve || process.env.QB_PAGES_NEUVES) return null;
  if (navigateur.browserType?.().name() !== 'chromium') return null;
  const horloge = options.figee ? 'figee' : options.horloge !== undefined ? 'courante' : 'aucune';
  return JSON.stringify([options.contexte ?? {}, horloge, (options.initiaux ?? []).map(String)]);
}

/**
 * A page for a case: a kept tab of the same key made ready again, else a
 * new context's page (`options` as avecPage's: contexte, figee, horloge,
 * neuve; and `initiaux`, init scripts of the context that run before any
 * other, a clock's included, and stay with the tab; `pour`, the address
 * the case opens first, when it knows it). `entree.enReglage`
 * stays true until the caller has set the case up; `rendre(navigateur,
 * entree, reussi)` ends the case.
 */
export async function prendre(navigateur, options) {
  const cle = cleReutilisation(navigateur, options);
  const gardee = cle ? await reprendre(navigateur, cle, siteDe(options.pour)) : null;
  if (gardee) return gardee;
  const contexte = await navigateur.newContext(options.contexte);
  try {
    for (const script of options.initiaux ?? []) await contexte.addInitScript(script);
    return await suivre(cle, contexte, await contexte.newPage(), options.contexte);
  } catch (e) {
    await contexte.close();
    throw e;
  }
}

/** The site of an address as Chromium groups documents in processes ('file:', or the scheme and host), null when unknown. */
function siteDe(adresse) {
  try {
    const u = new URL(adresse);
    if (u.protocol === 'file:') return 'file:';
    if (u.protocol === 'http:' || u.protocol === 'https:') return `${u.protocol}//${u.hostname}`;
  } catch { /* no address, about:blank, data: */ }
  return null;
}

async function reprendre(navigateur, cle, site) {
  const liste = reserves.get(navigateur) ?? [];
  // a tab of another site would start a new process anyway: a new tab costs
  // no more, and leaves that one for a case of its own site
  const i = liste.findIndex((e) => e.cle === cle && (!site || !e.site || e.site === site));
  if (i < 0) return null;
  const [entree] = liste.splice(i, 1);
  if (entree.contexte.pages().length !== 1 || entree.page.isClosed()) {
    await entree.contexte.close().catch(() => {});
    return null;
  }
  entree.enReglage = true;
  return entree;
}

/**
 * Follows a new page of `cle` (null: not kept): what its cases change on it
 * is noted so that it can be put back. `enReglage` is true while avecPage
 * sets the case up (its own clock is then no change).
 */
async function suivre(cle, contexte, page, optionsContexte) {
  const entree = {
    cle, contexte, page, optionsContexte: optionsContexte ?? {},
    jetables: [], origines: new Set(), sale: false, enReglage: true,
    fichiers: false, media: false, vue: false, touches: new Set(), boutons: new Set(), permissions: false,
  };
  if (!cle) return entree;
  // the harness's own session, for the tab's history
  entree.cdp = await contexte.newCDPSession(page);
  const noter = (cible, nom, faire) => {
    const f = cible[nom].bind(cible);
    cible[nom] = (...args) => faire(f, args);
  };
  for (const cible of [page, contexte]) {
    for (const nom of ['addInitScript', 'exposeFunction', 'exposeBinding']) {
      noter(cible, nom, async (f, args) => {
        const jetable = await f(...args);
        entree.jetables.push(jetable);
        return jetable;
      });
    }
    for (const nom of ['setExtraHTTPHeaders', 'setOffline', 'setGeolocation', 'setHTTPCredentials']) {
      if (typeof cible[nom] === 'function') noter(cible, nom, (f, args) => { entree.sale = true; return f(...args); });
    }
  }
  noter(contexte, 'newCDPSession', (f, args) => { entree.sale = true; return f(...args); });
  noter(contexte, 'grantPermissions', (f, args) => { entree.permissions = true; return f(...args); });
  noter(page, 'emulateMedia', (f, args) => { entree.media = true; return f(...args); });
  noter(page, 'setViewportSize', (f, args) => { entree.vue = true; return f(...args); });
  entree.horloge = JSON.parse(cle)[1] !== 'aucune';
  for (const nom of ['install', 'pauseAt', 'setFixedTime', 'setSystemTime']) {
    noter(page.clock, nom, (f, args) => {
      if (!entree.horloge && !entree.enReglage) entree.sale = true;
      return f(...args);
    });
  }
  noter(page.keyboard, 'down', (f, args) => { entree.touches.add(args[0]); return f(...args); });
  noter(page.keyboard, 'up', (f, args) => { entree.touches.delete(args[0]); return f(...args); });
  noter(page.mouse, 'down', (f, [o]) => { entree.boutons.add(o?.button ?? 'left'); return f(o); });
  noter(page.mouse, 'up', (f, [o]) => { entree.boutons.delete(o?.button ?? 'left'); return f(o); });
  ecouterOrigines(entree);
  // what listens on the page and its context from the start (the library's own too)
  entree.ecoutes = [page, contexte].map((cible) => [cible, ecoutes(cible)]);
  return entree;
}

function ecoutes(cible) {
  return new Map(cible.eventNames().map((nom) => [nom, new Set(cible.rawListeners(nom))]));
}

// Removes every listener added since `depart`.
function retirerEcoutes(cible, depart) {
  for (const nom of cible.eventNames()) {
    const garde = depart.get(nom) ?? new Set();
    for (const l of cible.rawListeners(nom)) if (!garde.has(l)) cible.removeListener(nom, l);
  }
}

// The origins the context's pages go to, whose storage is cleared after the case.
function ecouterOrigines(entree) {
  const noter = (frame) => {
    try {
      const u = new URL(frame.url());
      if (u.protocol === 'http:' || u.protocol === 'https:') entree.origines.add(u.origin);
      else if (u.protocol === 'file:') entree.fichiers = true;
    } catch { /* about:blank, data: */ }
  };
  const suivrePage = (p) => p.on('framenavigated', noter);
  suivrePage(entree.page);
  entree.contexte.on('page', suivrePage);
}

/**
 * The case on `entree` has ended (`reussi`: without failing): its page is
 * put back and kept, or its context closed.
 */
export async function rendre(navigateur, entree, reussi) {
  const { contexte, page } = entree;
  if (!entree.cle || !reussi || entree.sale || page.isClosed()) {
    await contexte.close();
    return;
  }
  try {
    await remettre(entree);
  } catch {
    await contexte.close().catch(() => {});
    return;
  }
  const liste = reserves.get(navigateur) ?? [];
  reserves.set(navigateur, liste);
  liste.push(entree);
  while (liste.length > RESERVE_MAX) await liste.shift().contexte.close().catch(() => {});
}

function viderStockage() {
  localStorage.clear();
  sessionStorage.clear();
}

async function remettre(entree) {
  const { contexte, page, optionsContexte } = entree;
  // pages opened from files share one storage, cleared from the document
  // showing one; a file page left earlier cannot be reached any more
  if (entree.fichiers) {
    const ouverts = page.frames().filter((f) => f.url().startsWith('file:'));
    if (!ouverts.length) throw new Error('stockage de fichier hors d\'atteinte');
    await ouverts[0].evaluate(viderStockage);
    entree.fichiers = false;
  }
  for (const autre of contexte.pages()) if (autre !== page) await autre.close();
  for (const [cible, depart] of entree.ecoutes) retirerEcoutes(cible, depart);
  for (const jetable of entree.jetables.splice(0).reverse()) await jetable.dispose();
  await page.unrouteAll({ behavior: 'ignoreErrors' });
  await contexte.unrouteAll({ behavior: 'ignoreErrors' });
  for (const touche of entree.touches) await page.keyboard.up(touche);
  for (const bouton of entree.boutons) await page.mouse.up({ button: bouton });
  entree.touches.clear();
  entree.boutons.clear();
  // the pointer where a new tab has it, so that nothing starts hovered
  await page.mouse.move(0, 0);
  if (entree.media) {
    await page.emulateMedia({
      media: null,
      colorScheme: optionsContexte.colorScheme ?? 'light',
      reducedMotion: optionsContexte.reducedMotion ?? 'no-preference',
      forcedColors: optionsContexte.forcedColors ?? 'none',
    });
  }
  if (entree.vue) {
    if (optionsContexte.viewport === null) throw new Error('pas de taille à remettre');
    await page.setViewportSize(optionsContexte.viewport ?? { width: 1280, height: 720 });
  }
  entree.media = false;
  entree.vue = false;
  page.setDefaultTimeout(DELAI_MS);
  page.setDefaultNavigationTimeout(DELAI_MS);
  contexte.setDefaultTimeout(DELAI_MS);
  contexte.setDefaultNavigationTimeout(DELAI_MS);
  // a clock the case paused runs again (the next case installs it at its own time)
  if (entree.horloge) await page.clock.resume();
  if (entree.permissions) await contexte.clearPermissions();
  entree.permissions = false;
  // the site whose process the tab keeps (about:blank stays in it)
  entree.site = siteDe(page.url());
  // back on a blank page, the case's document unloaded (what it stores as
  // it goes included), then its cookies and the local and session storage
  // of each origin the tab went to cleared in the browser, within this
  // context only
  await page.goto('about:blank');
  await contexte.clearCookies();
  for (const origin of entree.origines) {
    await entree.cdp.send('Storage.clearDataForOrigin', { origin, storageTypes: 'local_storage' });
  }
  entree.origines.clear();
  // a blank page that is the tab's whole history, as a new tab has
  await entree.cdp.send('Page.resetNavigationHistory');
}
