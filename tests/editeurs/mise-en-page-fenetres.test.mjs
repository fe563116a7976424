// The program's windows laid out at their window sizes, in every interface
// language, light and dark: the home window (with nine recent files, which
// must fit without a scroll bar), every editor and the unit window. One page
// per window, reloaded in each language; the modes are switched on that
// load. Each fails on what tests/outils/controle-fenetres.mjs reads as broken (a page
// that scrolls, a text cut or spilling out of its box, a list too narrow for
// its entry, something out of reach, content under the floating bar, an
// icon stuck to its label), the Configure dialog as well once open, and on
// a text field's resize grip left above that dialog. In the reference
// language, the same load also holds each window, light and dark, and each
// of its dialogs open, to the accessibility rules (axe: no serious or
// critical fault) and its keyboard focus to show on every kind of control.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { CATALOGUE } from '../../moteur/catalogue.mjs';
import { LANGUES } from '../../pages/interface/langue.js';
import { fautesMiseEnPage } from '../outils/controle-fenetres.mjs';
import { fautesAccessibilite, REGLES_COULEURS } from '../outils/accessibilite.mjs';
import { fautesFocus } from '../outils/focus-visible.mjs';
import { avecPage } from '../outils/navigateur.mjs';
import { preparer } from './commun.mjs';

let env;
before(async () => { env = await preparer(); });
after(() => env?.fermer());

// The home window's size is the program's own (natif/coquille/configuration.hpp);
// the editors' and the unit window's come from the catalogue.
const FENETRES = [
  { page: 'accueil.html', largeur: 560, hauteur: 690 },
  ...CATALOGUE.types.map((t) => ({ page: t.page, largeur: t.fenetre.largeur, hauteur: t.fenetre.hauteur })),
];

// Nine recent files with names of the length teachers give, two rows and more.
const RECENTS = [
  'verbes irréguliers anglais.jqz', 'la Révolution française.jtl', 'unité 4 — les volcans.qbu', 'vocabulaire de la cuisine.jmt',
  'textes à trous — Maupassant.jcl', 'phrases à remettre en ordre.jmx', 'mots croisés des capitales.jcw',
  'carte des fleuves d’Europe.jmt', 'prononciation des nombres.jsk',
].map((nom, i) => ({ chemin: `/home/prof/cours/${nom}`, nom, type: CATALOGUE.types.find((t) => t.extensions.includes(nom.split('.').pop()))?.cle ?? 'jmatch', date: 9 - i }));

// The Configure dialog, open: no text field of the editor behind it shows
// its resize grip through it (what is drawn at the grip is the dialog's).
function gripsSousConfigurer() {
  const voile = document.getElementById('voile');
  const fautes = [];
  for (const t of document.querySelectorAll('textarea')) {
    if (voile.contains(t) || !t.getClientRects().length || getComputedStyle(t).resize === 'none') continue;
    const r = t.getBoundingClientRect();
    const x = r.right - 4;
    const y = r.bottom - 4;
    if (x < 0 || y < 0 || x > innerWidth || y > innerHeight) continue;
    const dessus = document.elementFromPoint(x, y);
    if (!voile.contains(dessus)) fautes.push(`textarea#${t.id} : sa poignée passe devant Configurer`);
  }
  return fautes;
}

const ouvert = (page) => page.waitForFunction(() => document.getElementById('voile')?.classList.contains('on'));

// The dialogs an editor opens from its "⋯" menu: [its button, its veil].
const DIALOGUES = [['t-papier', 'voile-papier'], ['t-scorm', 'voile-scorm'], ['t-ia', 'voile-ia']];

// The colours the change of mode comes to (the controls' colours take a
// moment to change, and never do in what is not drawn, a closed <details>).
const modeDessine = (page) => page.evaluate(() => {
  for (const a of document.getAnimations()) if (Number.isFinite(a.effect?.getComputedTiming().endTime)) a.finish();
});

// The kinds of control whose focus has been seen, by mode, and the dialogs
// checked: the program's windows share their shell, their dialogs (made by
// the same modules, a tool's rows aside) and their styles, each is looked
// at once.
const FOCUS_VUS = { clair: new Set(), sombre: new Set() };
const DIALOGUES_VUS = new Set();

// What the reference language's load holds a window (or its open dialog)
// to in `mode`, the current one: the accessibility rules (in the dark mode,
// which changes only colours, the colours'), and the keyboard's focus shown
// on every kind of control.
async function fautesAcces(page, mode, ou) {
  await modeDessine(page);
  const regles = mode === 'sombre' ? REGLES_COULEURS : null;
  const fautes = (await fautesAccessibilite(page, { regles })).map((f) => `${mode}${ou} : ${f}`);
  fautes.push(...await fautesFocus(page, `${mode}${ou} : `, FOCUS_VUS[mode]));
  return fautes;
}

for (const { page: fichier, largeur, hauteur } of FENETRES) {
  test(`${fichier} à ${largeur} × ${hauteur}, en ${LANGUES.length} langues, clair et sombre : rien de coupé, rien hors d'atteinte`, async () => {
    const fautes = [];
    const accueil = fichier === 'accueil.html';
    // one page per window: each language is a reload of it
    await env.avecEditeur({
      page: fichier,
      avantPret: true,
      natifA: { recents: RECENTS },
      contexte: { viewport: { width: largeur, height: hauteur } },
    }, async (p) => {
      for (const [code] of LANGUES) {
        await p.evaluate((c) => { localStorage.setItem('qb-langue', c); }, code);
        await p.reload();
        if (accueil) await p.waitForFunction((n) => document.querySelectorAll('.fichier-recent').length === n && document.fonts.status === 'loaded', RECENTS.length);
        else {
          // the editors' core, or the unit window's
          await p.waitForFunction(() => window.qbSonde?.pret);
          await p.evaluate(() => window.qbSonde.pret);
          // the floating bar is in place once the shell has arranged it
          await p.waitForFunction(() => document.querySelector('.barre.flottante') || !document.getElementById('entete'));
        }
        assert.equal(await p.evaluate(() => document.documentElement.lang), code);
        const reference = code === LANGUES[0][0];
        const parMode = {};
        for (const mode of ['clair', 'sombre']) {
          await p.evaluate((m) => window.qbMode.choisir(m), mode);
          parMode[mode] = await p.evaluate(fautesMiseEnPage);
          if (reference) fautes.push(...await fautesAcces(p, mode, ''));
        }
        // a fault of both modes is named once
        for (const f of new Set([...parMode.clair, ...parMode.sombre])) {
          const modes = ['clair', 'sombre'].filter((m) => parMode[m].includes(f));
          fautes.push(`${code} ${modes.join(' et ')} : ${f}`);
        }
        const config = await p.$('#t-config');
        if (config && await config.isVisible()) {
          await p.evaluate(() => window.qbSonde.executer('config', []));
          await ouvert(p);
          for (const f of await p.evaluate(gripsSousConfigurer)) fautes.push(`${code} : ${f}`);
          // the dialog itself, on its first tab
          for (const f of await p.evaluate(fautesMiseEnPage)) fautes.push(`${code} Configurer : ${f}`);
          if (reference && !DIALOGUES_VUS.has('t-config')) {
            // open in the dark mode the page was left in, then light
            DIALOGUES_VUS.add('t-config');
            fautes.push(...await fautesAcces(p, 'sombre', ' Configurer'));
            await p.evaluate(() => window.qbMode.choisir('clair'));
            fautes.push(...await fautesAcces(p, 'clair', ' Configurer'));
          }
          if (reference) await p.keyboard.press('Escape');
        }
        if (reference && !accueil && await p.evaluate(() => !!window.qbSonde?.services)) {
          // every other dialog of an exercise editor's "⋯" menu, light then dark
          for (const [bouton, voile] of DIALOGUES) {
            if (DIALOGUES_VUS.has(bouton) || !await p.$(`#${bouton}`) || !await p.$(`#${voile}`)) continue;
            DIALOGUES_VUS.add(bouton);
            await p.evaluate((b) => document.getElementById(b).click(), bouton);
            await p.waitForFunction((v) => document.getElementById(v)?.hidden === false, voile);
            for (const mode of ['clair', 'sombre']) {
              await p.evaluate((m) => window.qbMode.choisir(m), mode);
              fautes.push(...await fautesAcces(p, mode, ` ${bouton}`));
            }
            await p.keyboard.press('Escape');
            await p.waitForFunction((v) => document.getElementById(v).hidden, voile);
          }
        }
      }
    });
    assert.deepEqual(fautes, []);
  });
}

// The elements wider than the window, the widest first (at most three),
// for a page that is: what pushes it sideways.
function debordements() {
  if (document.documentElement.scrollWidth <= innerWidth) return [];
  const trop = [...document.body.querySelectorAll('*')]
    .map((e) => [e, e.getBoundingClientRect().right])
    .filter(([e, d]) => d > innerWidth + 0.5 && getComputedStyle(e).position !== 'fixed')
    .sort((a, b) => b[1] - a[1]);
  // the outermost of each: a table rather than each of its cells
  const retenus = trop.filter(([e]) => !trop.some(([f]) => f !== e && f.contains(e)));
  return retenus.slice(0, 3).map(([e, d]) => `${e.tagName.toLowerCase()}${e.id ? '#' + e.id : ''} « ${e.textContent.trim().slice(0, 40)} » : ${Math.round(d - innerWidth)} px de trop`);
}

// The manual's window, in the reference language: the accessibility rules,
// and the keyboard's focus on its links (it has one look, light). On a
// phone's width (320 px), in every language, nothing pushes the page
// sideways (its tables the first).
test('le manuel à 980 × 760 : règles d’accessibilité, focus visible ; à 320 px, dans chaque langue, rien ne pousse la page de côté', async () => {
  await avecPage(env.navigateur, { url: `${env.serveur.url}manuel/manuel-utilisateur.html`, contexte: { viewport: { width: 980, height: 760 } } }, async ({ page, erreurs }) => {
    assert.deepEqual([...await fautesAccessibilite(page), ...await fautesFocus(page)], []);
    await page.setViewportSize({ width: 320, height: 760 });
    const fautes = [];
    for (const [code] of LANGUES) {
      if (code !== 'fr') await page.goto(`${env.serveur.url}manuel/manuel-utilisateur-${code}.html`);
      fautes.push(...(await page.evaluate(debordements)).map((f) => `${code} : ${f}`));
    }
    assert.deepEqual(fautes, []);
    assert.deepEqual(erreurs, []);
  });
});
