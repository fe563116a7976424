// The layout matrix of the student pages: every page form, in every look,
// at a phone's and a desktop's width, light and dark, with awkward content,
// before playing, while playing and at the page's end; before playing and
// at the end, no serious accessibility fault either (axe).
// A form is one row: how its page is generated (page(look) gives the HTML,
// or a promise of it), whether it has set itself up once its start-up
// timers have run (pret), what a student does on it (jouer), how the page
// then comes to its end (finir: by default Finish, as often as it shows;
// null for a page that has no end), which of its elements are placed cards
// whose boxes must not cover a button (cartes, a selector or null) and, if
// it needs them, files served beside the page (ressources: { '/address':
// content }). The page's clock is Playwright's fake one: a row moves time
// with page.clock.runFor, never by waiting.
//
// A test file of the matrix holds one call (one browser for the file, its
// pages generated once, one test per form, one subtest per look); a few such
// files let the runner work in parallel:
//   declarerMatrice(['liste', 'glisser']);          // rows of FORMES_MISE_EN_PAGE
//   declarerMatrice({ jquiz: { page, pret, jouer, cartes: null } });   // a tool's own rows
import assert from 'node:assert/strict';
import { test, before, after } from 'node:test';
import { LOOKS } from '../../moteur/habillages.mjs';
import { lancerNavigateur, demarrerServeur, erreursDe, wavSinus } from './page-eleve.mjs';
import { figerHorloge } from './navigateur.mjs';
import { prendre, rendre } from './page-reutilisee.mjs';
import { pageDe, imagePng, nomDifficile } from './pages-jmatch.mjs';
import { garderMinuteurs, axeAuChargement, fautesAccessibilite, REGLES_STYLE, REGLES_COULEURS } from './accessibilite.mjs';

const HABILLAGES_MATRICE = Object.keys(LOOKS);
export const LARGEURS = [390, 1000];
export const MODES = ['light', 'dark'];

// The look a new exercise gets: its pages are held to every accessibility
// rule (axe) before playing and at the end, at the phone's width, light.
// The other looks, widths and colour modes change only the page's style and
// are held to the rules that read it (REGLES_STYLE): in another look, every
// one; at the desktop's width, all but the targets' size (targets are
// smallest on the phone); in the other colour mode, the colours'.
export const HABILLAGE_PAR_DEFAUT = 'tuiles';
const SANS_CIBLES = REGLES_STYLE.filter((r) => r !== 'target-size');

// Below this contrast ratio a text counts as drawn in its background's colour.
export const CONTRASTE_MIN = 2;

// Whether a page has set itself up (its start-up timers have run).
const objetPret = (page) => page.evaluate(() => window.MatchEx.Ready === true);
const cartePret = (page) => page.evaluate(() => Paquet.length > 0);
const imagePret = (page) => page.evaluate(() => Zones.length > 0 && document.getElementById('Zone_0').style.width !== '');
const memoirePret = (page) => page.evaluate(() => document.getElementById('Card_0') !== null);

// Closes the feedback box when it is open.
export async function fermerMessage(page) {
  if (await page.locator('#FeedbackDialog[open]').count()) await page.click('#FeedbackOKButton');
}

async function centre(page, selecteur) {
  const b = await page.locator(selecteur).boundingBox();
  return { x: b.x + b.width / 2, y: b.y + b.height / 2 };
}

// A pointer drag by small moves, then the page's clock runs until no card slides.
export async function glisserVers(page, de, vers) {
  const a = await centre(page, de);
  const b = await centre(page, vers);
  await page.mouse.move(a.x, a.y);
  await page.mouse.down();
  await page.mouse.move((a.x + b.x) / 2, (a.y + b.y) / 2, { steps: 3 });
  await page.mouse.move(b.x, b.y, { steps: 3 });
  await page.mouse.up();
  do await page.clock.runFor(100);
  while (await page.evaluate(() => typeof Moving !== 'undefined' && Moving > 0));
}

// The end of most pages: Finish, as a student presses it as long as it
// shows (a first press may only warn that something is left), each message
// closed. The matrix looks at the end, not at how it is reached (the
// keyboard and scenario tests do): the page's own functions bring it there
// in one call, which costs far less than a click each.
async function finirParTerminer(page) {
  await page.evaluate(() => {
    for (let i = 0; i < 3; i++) {
      const b = document.getElementById('FinishButton');
      if (!b || !b.getClientRects().length || getComputedStyle(b).display === 'none') break;
      b.click();
      HideFeedback();
    }
  });
  await page.clock.runFor(200);
  await fermerMessage(page);
}

// Whether the page has come to its end.
const finie = (page) => page.evaluate(() => (typeof FinishDejaFini === 'function' ? FinishDejaFini() : window.Finished === true));

// Drag forms: one card where it belongs, one where it does not, then Check.
const jouerGlisser = (juste, faux) => async (page) => {
  await glisserVers(page, juste[0], juste[1]);
  await glisserVers(page, faux[0], faux[1]);
  await page.click('#CheckButton1');
  await fermerMessage(page);
  await page.clock.runFor(500);
};

// The page of a form's awkward-content exercise in a look.
export const difficile = (forme) => (habillage) => pageDe(nomDifficile(forme), { g: { 'page-look': habillage } });

// The QMatch and QMap page forms.
export const FORMES_MISE_EN_PAGE = {
  liste: {
    page: difficile('liste'),
    pret: objetPret,
    async jouer(page) {
      await page.selectOption('#R_0', '0');
      await page.selectOption('#R_1', '5');
      await page.click('#CheckButton1');
      await fermerMessage(page);
    },
    cartes: null,
  },
  glisser: {
    page: difficile('glisser'),
    pret: objetPret,
    jouer: jouerGlisser(['#R_1', '#L_1'], ['#R_0', '#L_2']),
    cartes: '[id^="L_"], [id^="R_"]',
  },
  jmh: {
    page: difficile('jmh'),
    pret: objetPret,
    jouer: jouerGlisser(['#R_0', '#L_0'], ['#R_1', '#L_2']),
    cartes: '[id^="L_"], [id^="R_"]',
  },
  jms: {
    page: difficile('jms'),
    pret: objetPret,
    // Cherry goes with the stone fruits, carrot among the spices.
    jouer: jouerGlisser(['#R_1', '#L_0'], ['#R_3', '#L_9']),
    cartes: '[id^="L_"], [id^="R_"], [id^="T_"]',
  },
  jmsv: {
    page: difficile('jmsv'),
    pret: objetPret,
    jouer: jouerGlisser(['#R_2', '#L_2'], ['#R_4', '#L_0']),
    cartes: '[id^="L_"], [id^="R_"], [id^="T_"]',
  },
  jmem: {
    page: difficile('jmem'),
    pret: memoirePret,
    // Two cards face up, then face down again.
    async jouer(page) {
      await page.click('#Card_0');
      await page.click('#Card_1');
      await page.clock.runFor(1200);
    },
    // Every pair left found, the last one ending the game.
    async finir(page) {
      await page.evaluate(() => {
        const parPaire = {};
        M.forEach((c, i) => { if (!c.Found) (parPaire[c.Pair] ??= []).push(i); });
        for (const [a, b] of Object.values(parPaire)) { CheckPair(a); CheckPair(b); }
      });
      await page.clock.runFor(200);
      await fermerMessage(page);
    },
    cartes: null,
  },
  cartes: {
    page: difficile('cartes'),
    pret: cartePret,
    async jouer(page) {
      await page.click('#BoutonRetourner');
      await page.clock.runFor(600);
    },
    // Every card turned and known (the first one turned already), to the last.
    async finir(page) {
      await page.evaluate(() => {
        CarteJuger(true);
        while (Paquet.length > 0) { CarteRetourner(); CarteJuger(true); }
      });
      await page.clock.runFor(600);
    },
    cartes: null,
  },
  // Flash cards with sounds: those of the face in view stand beside the
  // card, one of them playing (named by what a press then does).
  'cartes-sons': {
    page: (habillage) => pageDe('cartes-sons', { g: { 'page-look': habillage } }),
    pret: cartePret,
    async jouer(page) {
      await page.click('#CarteSons a');
      await page.click('#BoutonRetourner');
      await page.clock.runFor(600);
    },
    finir: null,
    cartes: null,
  },
  jmm: {
    page: difficile('jmm'),
    pret: imagePret,
    async jouer(page) {
      await glisserVers(page, '#Card_0', '#Zone_0');
      await glisserVers(page, '#Card_1', '#Zone_3');
      await page.click('#CheckButton1');
      await fermerMessage(page);
    },
    // Every label left placed on its zone, then Check.
    async finir(page) {
      await page.clock.runFor(1000);
      await page.evaluate(() => {
        for (const c of Cards) if (!c.Locked) DropOnZone(c, c.Zone);
        CheckAnswers();
      });
      await page.clock.runFor(200);
      await fermerMessage(page);
    },
    cartes: '.JMMCard.Placed',
  },
  jhs: {
    page: difficile('jhs'),
    pret: imagePret,
    async jouer(page) {
      await page.click('#MapBox', { position: { x: 200, y: 150 } });
      await page.clock.runFor(100);
    },
    // Each zone asked for found, to the last.
    async finir(page) {
      await page.evaluate(() => { while (Current < Order.length) Judge(Order[Current]); });
      await page.clock.runFor(1000);
      await fermerMessage(page);
    },
    cartes: '.JMMCard.Placed',
  },
  jct: {
    page: difficile('jct'),
    pret: imagePret,
    async jouer(page) {
      await page.fill('#Jct_0', 'a<b');
      await page.fill('#Jct_1', 'faux');
      await page.click('#CheckButton1');
      await fermerMessage(page);
    },
    // Every zone's label typed, then Check.
    async finir(page) {
      await page.clock.runFor(1000);
      await page.evaluate(() => {
        Zones.forEach((z, k) => { const b = document.getElementById(`Jct_${k}`); if (b) b.value = PlainLabel(z.label); });
        CheckAnswers();
      });
      await page.clock.runFor(200);
      await fermerMessage(page);
    },
    cartes: null,
  },
};

// What a page must hold at any width and in any look, measured in the
// page once its transitions have ended (they run on the browser's own time,
// not the test's clock: a card turning over, a colour changing): the
// document no wider than the window, no text in (nearly) its background's
// colour, no placed card over a button or narrower than its longest word.
// Answers the faults. Each element's computed style is read once, and its
// background and visibility are derived from its parent's; the cards' widths
// are measured all together, so that the check costs the page two layouts
// whatever the number of cards.
async function fautesDeMiseEnPage({ cartes, contrasteMin }) {
  await Promise.all(document.getAnimations()
    .filter((a) => Number.isFinite(a.effect?.getComputedTiming().endTime))
    .map((a) => a.finished.catch(() => {})));
  const fautes = [];
  const largeur = document.documentElement.scrollWidth;
  if (largeur > window.innerWidth) fautes.push(`document ${largeur} px wide in a ${window.innerWidth} px window`);

  const styles = new Map();
  const style = (e) => {
    let s = styles.get(e);
    if (!s) {
      const c = getComputedStyle(e);
      s = {
        color: c.color, backgroundColor: c.backgroundColor, backgroundImage: c.backgroundImage, visibility: c.visibility,
        display: c.display, opacity: c.opacity, overflowX: c.overflowX, overflowY: c.overflowY, clip: c.clip,
      };
      styles.set(e, s);
    }
    return s;
  };
  const rgba = (t) => {
    const m = /rgba?\(([^)]+)\)/.exec(t || '');
    if (!m) return null;
    const p = m[1].split(/[,\s/]+/).filter(Boolean).map(Number);
    return { r: p[0], g: p[1], b: p[2], a: p.length > 3 ? p[3] : 1 };
  };
  const sur = (haut, bas) => ({
    r: haut.r * haut.a + bas.r * (1 - haut.a), g: haut.g * haut.a + bas.g * (1 - haut.a), b: haut.b * haut.a + bas.b * (1 - haut.a), a: 1,
  });
  // The colour behind an element: its own background over its parent's, a
  // gradient counting as its first colour, the canvas white.
  const BLANC = { r: 255, g: 255, b: 255, a: 1 };
  const fonds = new Map();
  const fond = (el) => {
    if (!el) return BLANC;
    let f = fonds.get(el);
    if (f) return f;
    const s = style(el);
    if (/gradient/.test(s.backgroundImage)) {
      f = sur({ ...rgba(s.backgroundImage.replace(/^[^(]*\(/, '').replace(/^[^r]*/, '')), a: 1 }, BLANC);
    } else {
      const c = rgba(s.backgroundColor);
      if (c && c.a >= 1) f = sur(c, BLANC);
      else if (c && c.a > 0) f = sur(c, fond(el.parentElement));
      else f = fond(el.parentElement);
    }
    fonds.set(el, f);
    return f;
  };
  const lum = ({ r, g, b }) => {
    const l = (v) => { const x = v / 255; return x <= 0.03928 ? x / 12.92 : ((x + 0.055) / 1.055) ** 2.4; };
    return 0.2126 * l(r) + 0.7152 * l(g) + 0.0722 * l(b);
  };
  const contraste = (a, b) => { const [h, s] = [lum(a), lum(b)].sort((x, y) => y - x); return (h + 0.05) / (s + 0.05); };
  // Hidden by its own style or an ancestor's (clipped to nothing: a text
  // for screen readers only).
  const caches = new Map();
  const cache = (e) => {
    if (!e) return false;
    let v = caches.get(e);
    if (v === undefined) {
      const s = style(e);
      v = s.visibility === 'hidden' || s.display === 'none' || Number(s.opacity) < 0.1 || s.clip === 'rect(0px, 0px, 0px, 0px)' || cache(e.parentElement);
      caches.set(e, v);
    }
    return v;
  };
  const visible = (el) => {
    const r = el.getBoundingClientRect();
    return r.width >= 1 && r.height >= 1 && !cache(el);
  };
  const nom = (el) => `${el.tagName.toLowerCase()}${el.id ? '#' + el.id : ''}${el.className && typeof el.className === 'string' ? '.' + el.className.trim().split(/\s+/).join('.') : ''}`;
  for (const el of document.body.querySelectorAll('*')) {
    // Fields show text in their colour; a tick box draws none.
    const texte = [...el.childNodes].some((n) => n.nodeType === 3 && n.textContent.trim() !== '')
      || (/^(SELECT|INPUT)$/.test(el.tagName) && !/^(hidden|checkbox|radio)$/.test(el.type));
    if (!texte || !visible(el)) continue;
    const c = rgba(style(el).color);
    if (!c || c.a < 0.1) continue;
    const f = fond(el);
    const ratio = contraste(sur(c, f), f);
    if (ratio < contrasteMin) {
      fautes.push(`${nom(el)} "${(el.textContent || el.value || '').trim().slice(0, 30)}": text rgb(${[c.r, c.g, c.b]}) on rgb(${[f.r, f.g, f.b].map(Math.round)}), contrast ${ratio.toFixed(2)}`);
    }
  }

  if (cartes) {
    // A card narrower than its longest word breaks that word. Its longest
    // word is measured with no break inside words allowed: a sheet's
    // "overflow-wrap: anywhere" would make any width look wide enough.
    // Every card is set to its narrowest width at once and measured, then
    // given back its own style (a card's narrowest width depends on its
    // content only).
    const visibles = [...document.querySelectorAll(cartes)].filter(visible);
    const avant = visibles.map((carte) => carte.getAttribute('style'));
    for (const carte of visibles) {
      carte.style.overflowWrap = 'normal';
      carte.style.wordBreak = 'normal';
      carte.style.width = 'min-content';
    }
    const minis = visibles.map((carte) => carte.offsetWidth);
    visibles.forEach((carte, i) => {
      if (avant[i] === null) carte.removeAttribute('style');
      else carte.setAttribute('style', avant[i]);
    });
    visibles.forEach((carte, i) => {
      const mini = minis[i];
      if (mini > carte.offsetWidth + 1) fautes.push(`card ${nom(carte)} "${carte.textContent.trim().slice(0, 30)}" breaks a word (${carte.offsetWidth} px for ${mini})`);
      // Nor may a box that hides its overflow (and so cannot scroll to it) cut a card off.
      const c = carte.getBoundingClientRect();
      for (let e = carte.parentElement; e && e !== document.body; e = e.parentElement) {
        const s = style(e);
        const b = e.getBoundingClientRect();
        const coupe = (v) => v === 'hidden' || v === 'clip';
        if ((coupe(s.overflowX) && (c.left < b.left - 1 || c.right > b.right + 1)) || (coupe(s.overflowY) && (c.top < b.top - 1 || c.bottom > b.bottom + 1))) {
          fautes.push(`card ${nom(carte)} "${carte.textContent.trim().slice(0, 30)}" cut off by ${nom(e)}`);
        }
      }
    });
    // The part of an element that shows: its box cut by every ancestor
    // that clips its overflow (a card scrolled out of its box covers nothing).
    const montre = (el) => {
      const r = el.getBoundingClientRect();
      const v = { left: r.left, top: r.top, right: r.right, bottom: r.bottom };
      for (let e = el.parentElement; e && e !== document.body; e = e.parentElement) {
        const s = style(e);
        const c = e.getBoundingClientRect();
        if (s.overflowX !== 'visible') { v.left = Math.max(v.left, c.left); v.right = Math.min(v.right, c.right); }
        if (s.overflowY !== 'visible') { v.top = Math.max(v.top, c.top); v.bottom = Math.min(v.bottom, c.bottom); }
      }
      return v;
    };
    const boutons = [...document.querySelectorAll('button')].filter((b) => visible(b) && !b.closest(cartes)).map((b) => [b, montre(b)]);
    for (const carte of visibles) {
      const a = montre(carte);
      for (const [b, r] of boutons) {
        const w = Math.min(a.right, r.right) - Math.max(a.left, r.left);
        const h = Math.min(a.bottom, r.bottom) - Math.max(a.top, r.top);
        if (w > 1 && h > 1) fautes.push(`card ${nom(carte)} over button ${nom(b)}`);
      }
    }
  }
  return fautes;
}

// The faults of a page in its current state (one call to the page).
function fautes(page, ligne) {
  return page.evaluate(fautesDeMiseEnPage, { cartes: ligne.cartes, contrasteMin: CONTRASTE_MIN });
}

// A new window size, once the page has had its resize event: its own resize
// handlers have then run and set their timers, which the test's clock runs.
async function redimensionner(page, width, height) {
  await page.setViewportSize({ width, height });
  await page.waitForFunction((taille) => window.__tailleVue === taille, `${width}x${height}`);
}

// Light or dark, once the page has heard of it: the looks' light/dark
// script and the pages' own listeners hear the change a moment after the
// browser has it, all together.
async function mode(page, schema) {
  await page.emulateMedia({ colorScheme: schema });
  await page.waitForFunction((s) => window.__schemaVu === s, schema);
}

// Init script: the page's size and colour scheme as it last saw them,
// registered before the page's own listeners, so called before them.
function noterVue() {
  const noter = () => { window.__tailleVue = `${innerWidth}x${innerHeight}`; };
  noter();
  addEventListener('resize', noter);
  const schema = matchMedia('(prefers-color-scheme: dark)');
  const vu = () => { window.__schemaVu = schema.matches ? 'dark' : 'light'; };
  vu();
  schema.addEventListener('change', vu);
}

// One browser and one server for a test file; the pages of its forms in
// every look, generated once.
async function preparerMatrice(lignes) {
  const nav = await lancerNavigateur();
  const srv = await demarrerServeur();
  srv.publier('/carte.png', imagePng(120, 90));
  srv.publier('/plan#2.png', imagePng());
  srv.publier('/sounds/a.wav', wavSinus(1));
  for (const [forme, ligne] of Object.entries(lignes)) {
    for (const [adresse, contenu] of Object.entries(ligne.ressources ?? {})) srv.publier(adresse, contenu);
    for (const habillage of HABILLAGES_MATRICE) srv.publier(`/${forme}-${habillage}.htm`, await ligne.page(habillage));
  }
  return {
    nav,
    srv,
    // One subtest per look: the page loaded at the phone's width, checked,
    // played, then checked at each width, light and dark. The looks load
    // one after the other in the same tab.
    async verifier(t, forme) {
      const ligne = lignes[forme];
      let entree = null;
      let page = null;
      let erreurs = [];
      // A tab as new (an earlier form's, put back: tests/outils/page-reutilisee.mjs),
      // with the matrix's own scripts before the clock's.
      const ouvrir = async () => {
        entree = await prendre(nav, {
          contexte: { viewport: { width: LARGEURS[0], height: 800 } }, figee: true, initiaux: [garderMinuteurs, axeAuChargement, noterVue],
        });
        entree.enReglage = false;
        ({ page } = entree);
        erreurs = erreursDe(page);
      };
      try {
        for (const habillage of HABILLAGES_MATRICE) {
          await t.test(habillage, async () => {
            if (!page) await ouvrir();
            else await page.setViewportSize({ width: LARGEURS[0], height: 800 });
            erreurs.length = 0;
            try {
              // Page time moves only when the test runs the clock, however slow the machine.
              await figerHorloge(page, 1_800_000_000_000);
              await page.emulateMedia({ colorScheme: 'light' });
              await page.goto(srv.url(`/${forme}-${habillage}.htm`));
              await page.clock.runFor(400);
              assert.equal(await ligne.pret(page), true, 'the page has set itself up');
              const vues = [];
              const acces = [];
              const premieres = habillage === HABILLAGE_PAR_DEFAUT ? null : REGLES_STYLE;
              // A look without dark mode shows the same in both.
              const sombre = LOOKS[habillage]?.sombre === true;
              const verifierAcces = async (vue, regles) => {
                acces.push([vue, await fautesAccessibilite(page, { regles })]);
              };
              vues.push([`${LARGEURS[0]} light, before playing`, await fautes(page, ligne)]);
              await verifierAcces(`${LARGEURS[0]} light, before playing`, premieres);
              // The student plays with the whole page in view (no scrolling during a drag).
              const hauteur = await page.evaluate(() => document.documentElement.scrollHeight);
              await redimensionner(page, LARGEURS[0], Math.min(hauteur, 6000));
              await page.clock.runFor(400);
              await ligne.jouer(page);
              vues.push([`${LARGEURS[0]} light, while playing`, await fautes(page, ligne)]);
              const finir = ligne.finir === undefined ? finirParTerminer : ligne.finir;
              if (finir) {
                await finir(page);
                assert.equal(await finie(page), true, 'the page has come to its end');
              }
              const etat = finir ? 'at the end' : 'after playing';
              for (const [i, largeur] of LARGEURS.entries()) {
                await redimensionner(page, largeur, 800);
                // The pages lay themselves out again a moment after a resize.
                await page.clock.runFor(400);
                // Every width in both modes, the next width starting in the
                // mode the last one ended in (one switch fewer per width).
                let verifiee = false;
                for (const schema of i % 2 ? [...MODES].reverse() : MODES) {
                  await mode(page, schema);
                  vues.push([`${largeur} ${schema}, ${etat}`, await fautes(page, ligne)]);
                  if (schema === 'dark' && !sombre) continue;
                  // Since the last check, the state has changed (the look's
                  // rules), the width (the style's but the targets'), or
                  // only the colour mode (the colours').
                  await verifierAcces(`${largeur} ${schema}, ${etat}`, verifiee ? REGLES_COULEURS : i ? SANS_CIBLES : premieres);
                  verifiee = true;
                }
              }
              assert.deepEqual(vues.filter(([, f]) => f.length), [], `${forme} in the ${habillage} look`);
              assert.deepEqual(acces.filter(([, f]) => f.length), [], `${forme} in the ${habillage} look: accessibility faults`);
              assert.equal(await page.evaluate(() => window.__pirate), undefined, 'no script ran from an address');
              assert.deepEqual(erreurs, []);
            } catch (e) {
              // the next look starts on a new tab
              const fautive = entree;
              entree = null;
              page = null;
              await rendre(nav, fautive, false).catch(() => {});
              throw e;
            }
          });
        }
      } finally {
        if (entree) await rendre(nav, entree, true);
      }
    },
    async fermer() {
      await srv.fermer();
      await nav.close();
    },
  };
}

// The tests of a matrix file: every form of the list, in every look.
// formes: names of FORMES_MISE_EN_PAGE, or an object of rows.
export function declarerMatrice(formes) {
  const lignes = Array.isArray(formes) ? Object.fromEntries(formes.map((f) => [f, FORMES_MISE_EN_PAGE[f]])) : formes;
  let matrice;
  before(async () => { matrice = await preparerMatrice(lignes); });
  after(() => matrice?.fermer());
  for (const forme of Object.keys(lignes)) {
    test(`${forme}: every look, ${LARGEURS.join(' and ')} px, light and dark`, (t) => matrice.verifier(t, forme));
  }
}
