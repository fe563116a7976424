// What a student does on the QMatch and QMap pages, for the Chromium tests.
import { before, after } from 'node:test';
import { lancerNavigateur, demarrerServeur, erreursDe } from './page-eleve.mjs';
import { avecPage, HORLOGE_FIGEE } from './navigateur.mjs';
import { imagePng } from './pages-jmatch.mjs';
import { DELAI_MS } from './delais.mjs';

// Settings that make the texts of the pages easy to check.
export const TEXTES = {
  g: { 'your-score-is': 'Score :', 'times-up': 'Temps écoulé !', 'correct-indicator': 'OUI', 'incorrect-indicator': 'NON' },
  jm: { 'guess-correct': 'Bravo !', 'guess-incorrect': 'Encore un effort.', 'finish-warning': 'Il en manque [n]. Cliquez encore pour terminer.' },
};

export function reglages(jm = {}, g = {}, extra = {}) {
  return { jm: { ...TEXTES.jm, ...jm }, g: { ...TEXTES.g, ...g }, ...extra };
}

async function demarrer() {
  const nav = await lancerNavigateur();
  const srv = await demarrerServeur();
  srv.publier('/carte.png', imagePng());
  return { nav, srv };
}

/**
 * For a test file: the browser and the server started before its tests, with
 * the pages that `publier(srv)` publishes, and stopped after; answers the
 * object that holds them then ({ nav, srv }).
 */
export function environnementEleve(publier) {
  const env = {};
  before(async () => {
    Object.assign(env, await demarrer());
    publier(env.srv);
  });
  after(async () => {
    await env.nav?.close();
    await env.srv?.fermer();
  });
  return env;
}

// `corps({ page, contexte, erreurs })` on a fresh context and page at
// `adresse`, the context closed afterwards whatever happens. horloge: the
// fake clock installed before loading, paused, so that page time moves only
// by the test's clock.runFor (a slow machine then cannot run a timer out
// before the student has answered); graine: the page's Math.random seeded;
// tactile: a touch screen.
export function avecEleve(nav, adresse, { horloge = false, viewport = { width: 1000, height: 900 }, graine, tactile = false } = {}, corps) {
  return avecPage(nav, { contexte: { viewport, hasTouch: tactile }, graine, ...(horloge ? HORLOGE_FIGEE : {}) }, async (o) => {
    const erreurs = erreursDe(o.page);
    await o.page.goto(adresse);
    return corps({ ...o, erreurs });
  });
}

// Waits until the page's exercise object (JsonEx, DragEx...) says it is ready.
export async function pret(page, objet = 'JsonEx') {
  await page.waitForFunction((o) => window[o] && window[o].Ready === true, objet);
}

// The text of the feedback box once it is open, then the box closed with OK.
// page: a Page or a Frame.
export async function message(page) {
  await page.locator('#FeedbackDialog[open]').waitFor();
  const texte = await page.locator('#FeedbackContent').innerHTML();
  await apresFenetreResultats(page);
  await page.click('#FeedbackOKButton');
  // One wait for the box to close (a second one, on its attribute, doubled
  // the time a stuck box took to fail); if it stays open, the failure says
  // what the page shows then.
  try {
    await page.waitForFunction(() => !document.querySelector('#FeedbackDialog').open);
  } catch (e) {
    const etat = await page.evaluate(() => ({
      ouverte: document.querySelector('#FeedbackDialog').open,
      contenu: document.querySelector('#FeedbackContent')?.innerHTML,
      focus: document.activeElement?.id,
    })).catch((x) => String(x));
    e.message += `\nla boîte après le clic sur OK : ${JSON.stringify(etat)} ; message lu avant : ${texte}`;
    throw e;
  }
  return texte.replace(/(<br\s*\/?>)+$/, '');
}

// A page that sends its results opens a small window for them 50 ms after
// the exercise ends. Until that window shows (the test's library holds it
// while it sets it up), Chromium drops the input sent to the page that
// opened it: a click then is lost without a word. So once such a page has
// ended, the student goes on when its results window has loaded.
async function apresFenetreResultats(page) {
  // (a unit's page sends its results otherwise, without a window)
  const envoie = await page.evaluate(() => window.Finished === true && typeof window.SendResults === 'function'
    && /window\.open\(/.test(String(window.SendResults)));
  if (!envoie) return;
  const onglet = typeof page.page === 'function' ? page.page() : page;
  let vue;
  const venue = new Promise((ok) => { vue = ok; });
  onglet.on('popup', vue);
  const limite = setTimeout(() => vue(null), DELAI_MS);
  try {
    let fenetre = null;
    for (const p of onglet.context().pages()) if (p !== onglet && await p.opener() === onglet) fenetre = p;
    fenetre ??= await venue;
    if (!fenetre) throw new Error('la page a fini sans ouvrir sa fenêtre de résultats');
    await fenetre.waitForLoadState();
  } finally {
    clearTimeout(limite);
    onglet.off('popup', vue);
  }
}

export async function centre(page, selecteur) {
  const b = await page.locator(selecteur).boundingBox();
  if (!b) throw new Error(`pas de boîte pour ${selecteur}`);
  return { x: b.x + b.width / 2, y: b.y + b.height / 2 };
}

// A pointer drag with the mouse, in small moves as a hand does.
// page: a Page or a Frame (the mouse is the page's).
export async function glisser(page, de, vers) {
  const souris = page.mouse || page.page().mouse;
  const a = await centre(page, de);
  const b = typeof vers === 'string' ? await centre(page, vers) : vers;
  await souris.move(a.x, a.y);
  await souris.down();
  await souris.move((a.x + b.x) / 2, (a.y + b.y) / 2, { steps: 4 });
  await souris.move(b.x, b.y, { steps: 4 });
  await souris.up();
}

// A drag with a finger: touch points sent as the touch screen does (the page
// sees touch pointers). de, vers: selectors or points.
export async function glisserDoigt(page, de, vers, etapes = 6) {
  const cdp = await page.context().newCDPSession(page);
  const a = typeof de === 'string' ? await centre(page, de) : de;
  const b = typeof vers === 'string' ? await centre(page, vers) : vers;
  const toucher = (type, p) => cdp.send('Input.dispatchTouchEvent', { type, touchPoints: p ? [{ x: p.x, y: p.y }] : [] });
  await toucher('touchStart', a);
  for (let i = 1; i <= etapes; i++) await toucher('touchMove', { x: a.x + (b.x - a.x) * i / etapes, y: a.y + (b.y - a.y) * i / etapes });
  await toucher('touchEnd');
  await cdp.detach();
}
