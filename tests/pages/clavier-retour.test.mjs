// The keyboard after a feedback box: whatever opened it (Check, Finish, a
// word found, a card moved), the focus comes back to that control when the
// box is closed with Enter, or, when the answer took the control away or
// hid it, to the nearest of its containers still shown: never to the top of
// the page; and a card picked by the keyboard shows the focus when it has
// it. Every page form, in its default look, one page load each.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { FORMES_MISE_EN_PAGE, HABILLAGE_PAR_DEFAUT, glisserVers } from '../outils/mise-en-page.mjs';
import { LIGNES_OUTILS, RESSOURCES_OUTILS } from '../outils/mise-en-page-outils.mjs';
import { FORMES_QUESTIONS } from '../outils/mise-en-page-questions.mjs';
import { lancerNavigateur, demarrerServeur, erreursDe, wavSinus, controleCarte } from '../outils/page-eleve.mjs';
import { avecPage, HORLOGE_FIGEE } from '../outils/navigateur.mjs';
import { imagePng } from '../outils/pages-jmatch.mjs';

const LIGNES = { ...FORMES_MISE_EN_PAGE, ...LIGNES_OUTILS, ...FORMES_QUESTIONS };

// What a student presses with the keyboard alone on a form, before Check and
// Finish (which every form is tried with): a control that its own answer
// takes out of the page (a mistake found becomes its correction).
const MOT_FAUTIF = 'span[id^="GapSpan"] > span.GapSpan[role="button"]';
const GESTES = {
  'fia.jcl': [MOT_FAUTIF],
};

// The forms whose cards (or words) the keyboard picks, then places: a
// picked card keeps a focus ring of its own when the focus comes back to it
// (the mark of a card picked is not the sign that it has the focus).
// (a card's control: the card, or its words when it holds a sound)
const PRISES = {
  glisser: '[id^="R_"][role="button"], [id^="R_"] > [role="button"]',
  jms: '[id^="R_"][role="button"], [id^="R_"] > [role="button"]',
  jmsv: '[id^="R_"][role="button"], [id^="R_"] > [role="button"]',
  jmm: '.JMMCard[role="button"], .JMMCard > [role="button"]',
  'glisser.jcl': 'button.Mot',
};

// What a card draws around itself: its outline and its shadows (those of
// the card and of its words, when they are its control).
const contour = (carte) => carte.evaluate((c) => [c, c.parentNode].map((e) => {
  const s = getComputedStyle(e);
  return [s.outlineStyle, s.outlineWidth, s.outlineColor, s.outlineOffset, s.boxShadow].join(' ');
}).join(' | '));

// A card picked with Enter, the focus taken away with Tab and brought back
// with Shift+Tab: what the card draws then is not what it draws unfocused.
// The card is put back (Escape) for what the test does next.
async function anneauDeLaPrise(page, selecteur) {
  const carte = page.locator(selecteur).filter({ visible: true }).first();
  await carte.focus();
  await page.keyboard.press('Enter');
  await page.clock.runFor(100);
  assert.equal(await carte.getAttribute('aria-pressed'), 'true', 'the card is picked');
  await page.keyboard.press('Tab');
  assert.equal(await carte.evaluate((c) => c === document.activeElement), false, 'Tab took the focus away');
  const sansFocus = await contour(carte);
  await page.keyboard.press('Shift+Tab');
  assert.equal(await carte.evaluate((c) => c === document.activeElement && c.matches(':focus-visible')), true, 'Shift+Tab brought it back');
  assert.notEqual(await contour(carte), sansFocus, 'the picked card focused again shows a focus ring');
  await page.keyboard.press('Escape');
  await page.clock.runFor(100);
}

let nav;
let srv;
before(async () => {
  nav = await lancerNavigateur();
  srv = await demarrerServeur();
  srv.publier('/carte.png', imagePng(120, 90));
  srv.publier('/plan#2.png', imagePng());
  srv.publier('/sounds/a.wav', wavSinus(1));
  for (const [adresse, contenu] of Object.entries(RESSOURCES_OUTILS)) srv.publier(adresse, contenu);
  for (const [forme, ligne] of Object.entries(LIGNES)) {
    for (const [adresse, contenu] of Object.entries(ligne.ressources ?? {})) srv.publier(adresse, contenu);
    srv.publier(`/${forme}.htm`, await ligne.page(HABILLAGE_PAR_DEFAUT));
  }
});
after(async () => {
  await srv?.fermer();
  await nav?.close();
});

// The form's page as a new context's, under a frozen clock, set up.
async function avecForme(forme, corps) {
  await avecPage(nav, { contexte: { viewport: { width: 1000, height: 800 } }, ...HORLOGE_FIGEE }, async ({ page }) => {
    const erreurs = erreursDe(page);
    await page.goto(srv.url(`/${forme}.htm`));
    await page.clock.runFor(400);
    assert.equal(await LIGNES[forme].pret(page), true, 'the page has set itself up');
    await corps(page, erreurs);
  });
}

// Focuses the first shown control of the selector and presses Enter; when
// that opens the feedback box, closes it with Enter. Answers null when no
// box opened, else where the focus went: 0 the control itself, k > 0 its
// k-th container as it was when pressed, -1 elsewhere (the page's top).
async function presser(page, selecteur) {
  const cible = page.locator(selecteur).filter({ visible: true }).first();
  if (!(await cible.count()) || !(await cible.isEnabled())) return null;
  await cible.focus();
  await page.evaluate(() => {
    const places = [];
    for (let p = document.activeElement; p && p !== document.body; p = p.parentNode) places.push(p);
    window.__places = places;
  });
  await page.keyboard.press('Enter');
  await page.clock.runFor(200);
  if (!(await page.locator('#FeedbackDialog[open]').count())) return null;
  await page.keyboard.press('Enter');
  await page.clock.runFor(200);
  assert.equal(await page.locator('#FeedbackDialog[open]').count(), 0, 'Enter closed the box');
  return page.evaluate(() => {
    const a = document.activeElement;
    const rang = window.__places.indexOf(a);
    const montre = window.__places[0].isConnected && window.__places[0].getClientRects().length > 0 && !window.__places[0].disabled;
    return { rang, montre, ou: `${a.tagName}#${a.id}.${a.className}` };
  });
}

for (const forme of Object.keys(LIGNES)) {
  test(`${forme}: the focus comes back where the student was after each box${PRISES[forme] ? '; a picked card shows it' : ''}`, async () => {
    await avecForme(forme, async (page, erreurs) => {
      if (PRISES[forme]) await anneauDeLaPrise(page, PRISES[forme]);
      const vus = [];
      // Finish twice: its warning, then the end (the button then hides).
      for (const selecteur of [...(GESTES[forme] ?? []), '#CheckButton1', '#FinishButton', '#FinishButton']) {
        const r = await presser(page, selecteur);
        if (r === null) continue;
        vus.push(selecteur);
        assert.ok(r.rang >= 0, `${selecteur}: the focus went to ${r.ou}, away from where the student was`);
        if (r.montre) assert.equal(r.rang, 0, `${selecteur}: the control is still there, the focus goes back to it (went to ${r.ou})`);
      }
      for (const selecteur of GESTES[forme] ?? []) assert.ok(vus.includes(selecteur), `${selecteur} opened a box`);
      assert.deepEqual(erreurs, []);
    });
  });
}

// Tab takes the drag form's cards in the order the student sees them (the
// sentence's line first, each row from left to right), however they were
// placed: by the keyboard or by a drag.
for (const forme of ['jmix-glisser', 'jmix-glisserplusieurs']) {
  test(`${forme}: Tab follows the cards as they are shown`, async () => {
    await avecForme(forme, async (page, erreurs) => {
      // In the order Tab takes them, each card's row (its bottom edge) and left edge.
      const ordreTab = () => page.evaluate(() => [...document.querySelectorAll('.MixCard')]
        .filter((c) => c.getClientRects().length)
        .map((c) => { const r = c.getBoundingClientRect(); return [Math.round(r.bottom), Math.round(r.left), c.id]; }));
      // a row: the cards whose bottom edges meet, to the pixel a card's
      // fractional height may round them apart
      const commeAffiche = (cartes) => {
        const bas = [...new Set(cartes.map((c) => c[0]))].sort((a, b) => a - b);
        const rang = (y) => bas.filter((b, i) => i > 0 && b - bas[i - 1] > 1 && b <= y).length;
        return [...cartes].sort((a, b) => (rang(a[0]) - rang(b[0])) || (a[1] - b[1]));
      };
      const cartes = page.locator('.MixCard').filter({ visible: true });
      // The third card, then the first, onto the line by the keyboard; then one dragged there.
      const ids = await cartes.evaluateAll((l) => l.map((c) => c.id));
      for (const n of [2, 0]) {
        await page.focus(controleCarte(ids[n]));
        await page.keyboard.press('Enter');
        await page.clock.runFor(100);
      }
      let ordre = await ordreTab();
      assert.deepEqual(ordre.map((c) => c[2]), commeAffiche(ordre).map((c) => c[2]), 'after the keyboard');
      const derniere = ordre.at(-1)[2];
      await glisserVers(page, `#${derniere}`, '.DropLine >> nth=0');
      ordre = await ordreTab();
      assert.deepEqual(ordre.map((c) => c[2]), commeAffiche(ordre).map((c) => c[2]), 'after a drag');
      // The card moved by the keyboard kept the focus.
      const id = ids[1];
      await page.focus(controleCarte(id));
      await page.keyboard.press('Enter');
      await page.clock.runFor(100);
      assert.ok(await page.evaluate((c) => document.activeElement.matches(c), controleCarte(id)), id);
      assert.deepEqual(erreurs, []);
    });
  });
}

// The dialog's close event comes a task after it closed. On a busy machine a
// box can be opened again before that event runs (Enter on Check, then at
// once on Finish): the late event must leave the new box shown, with its
// button focused, instead of hiding it and sending the focus away.
test('a box opened again before the last close event came stays shown, its button focused', async () => {
  await avecForme('jcross-standard', async (page, erreurs) => {
    await page.focus('#CheckButton1');
    const etat = await page.evaluate(async () => {
      ShowMessage('premier');
      HideFeedback();
      ShowMessage('second');
      // one task later: the first close event has run
      await new Promise((ok) => { const c = new MessageChannel(); c.port1.onmessage = ok; c.port2.postMessage(0); });
      const dlg = document.getElementById('FeedbackDialog');
      return [dlg.open, getComputedStyle(document.getElementById('FeedbackDiv')).display, document.activeElement.id];
    });
    assert.deepEqual(etat, [true, 'block', 'FeedbackOKButton']);
    await page.keyboard.press('Enter');
    await page.clock.runFor(200);
    assert.equal(await page.locator('#FeedbackDialog[open]').count(), 0);
    assert.equal(await page.evaluate(() => document.activeElement.id), 'CheckButton1');
    assert.deepEqual(erreurs, []);
  });
});
