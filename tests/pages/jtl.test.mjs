// The QLine timeline answered in headless Chromium: discovery and exercise,
// the move buttons and keys in landscape and portrait, dragging along the
// axis with the box scrolling near its ends, the listening limit across a
// reload, and SCORM.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { pageHoteScorm, valeursScorm, wavSinus } from '../outils/page-eleve.mjs';
import { pageDe } from '../outils/pages-jmatch.mjs';
import { environnementEleve, avecEleve, message, centre, glisserDoigt } from '../outils/eleve-jmatch.mjs';
import { reglagesTextes } from '../outils/eleve-outils.mjs';

const TEXTES = { 'guess-correct': 'Bravo !', 'guess-incorrect': 'Pas encore.', 'co-compteur': 'Écoute {0} / {1}', 'co-termine': 'Écoutes terminées' };
const CARTES = ['Révolution', 'Empire', 'Waterloo'];
// Ten events, for a timeline longer than its box.
const longue = (m) => {
  m.evenements = Array.from({ length: 10 }, (_, i) => ({ date: String(1800 + i), label: `Carte ${i}`, image: null, son: null }));
};

const env = environnementEleve((srv) => {
  // a minute long: a slow machine never reaches its end before the test pauses it
  srv.publier('/sounds/recit.wav', wavSinus(60));
  srv.publier('/decouverte.htm', pageDe('jtl-decouverte', reglagesTextes(TEXTES)));
  srv.publier('/exercice.htm', pageDe('jtl-exercice', reglagesTextes(TEXTES, {}, { 'include-scorm-12': '1' })));
  srv.publier('/hote-exercice.htm', pageHoteScorm(srv.url('/exercice.htm')));
  srv.publier('/longue.htm', pageDe('jtl-exercice', reglagesTextes(TEXTES, {}, {}, { modifier: longue })));
});

const pret = (page) => page.waitForFunction(() => window.Ready === true);
const cartes = (page) => page.locator('#OrderList .TlLabel').allTextContents();
const place = (page, p) => page.locator(`#OrderList li[data-place="${p}"]`);

test('discovery: the cards stand in order under their dates, and Check at once gives 100', async () => {
  await avecEleve(env.nav, env.srv.url('/decouverte.htm'), {}, async ({ page, erreurs }) => {
    await pret(page);
    assert.deepEqual(await cartes(page), CARTES);
    assert.deepEqual(await page.locator('#OrderList .TlDateText').allTextContents(), ['1789', '1804', '1815']);
    assert.equal(await place(page, 1).getAttribute('aria-label'), 'place 2 of 3, date 1804');
    // Landscape: the cards stand above their dates on a horizontal axis.
    const date = await page.locator('#OrderList li[data-place="0"] .TlDate').boundingBox();
    const carte = await page.locator('#OrderList li[data-place="0"] .Carte').boundingBox();
    const suivante = await page.locator('#OrderList li[data-place="1"] .TlDate').boundingBox();
    assert.ok(carte.y + carte.height <= date.y + 1 && suivante.x > date.x, 'cards above, dates side by side');
    await page.click('#CheckButton1');
    assert.equal(await message(page), 'Bravo !<br>Score : 100%.');
    assert.deepEqual(erreurs, []);
  });
});

test('exercise in a learning platform: two failed checks, then buttons and keys put the cards right: 33; SCORM gets it', async () => {
  await avecEleve(env.nav, env.srv.url('/hote-exercice.htm'), { graine: 4 }, async ({ page, erreurs }) => {
    const cadre = page.frame({ name: 'exercice' });
    await cadre.waitForFunction(() => window.Ready === true);
    assert.notDeepEqual(await cartes(cadre), CARTES);
    // The listening block stands in place of the reading text.
    assert.equal(await cadre.locator('#ReadingDiv').count(), 0);
    assert.equal(await cadre.locator('#COCounter').textContent(), 'Écoute 1 / 2');
    for (let i = 0; i < 2; i++) {
      await cadre.click('#CheckButton1');
      assert.match(await message(cadre), /^Pas encore\.<br>[01] \/ 3$/);
    }
    // Waterloo goes last with its "after" button, then Révolution first with the keys.
    while ((await cartes(cadre)).indexOf('Waterloo') !== 2) {
      const p = (await cartes(cadre)).indexOf('Waterloo');
      await place(cadre, p).getByRole('button', { name: 'Déplacer après' }).click();
    }
    const p = (await cartes(cadre)).indexOf('Révolution');
    if (p !== 0) {
      await place(cadre, p).focus();
      await page.keyboard.press('Enter');
      await page.keyboard.press('ArrowLeft');
      assert.match(await place(cadre, 0).getAttribute('class'), /LigneSaisie/);
      await page.keyboard.press('Escape');
    }
    assert.deepEqual(await cartes(cadre), CARTES);
    await cadre.click('#CheckButton1');
    assert.equal(await message(cadre), 'Bravo !<br>Score : 33%.');
    assert.equal(await cadre.locator('#OrderList button').count(), 0);
    const valeurs = (await valeursScorm(page)).toutes;
    for (const v of ['cmi.core.score.raw=33', 'cmi.objectives.0.id=objTimeline', 'cmi.interactions.0.id=intTimeline',
      'cmi.interactions.0.type=sequencing', 'cmi.objectives.0.status=passed', 'cmi.interactions.0.result=correct',
      'cmi.core.lesson_status=completed']) assert.ok(valeurs.includes(v), v);
    assert.deepEqual(erreurs, []);
  });
});

test('the listening limit holds across a reload; a pause costs no play', async () => {
  await avecEleve(env.nav, env.srv.url('/exercice.htm'), {}, async ({ page, erreurs }) => {
    await pret(page);
    await page.click('#COButton');
    await page.waitForFunction(() => window.mediaPlayer && !mediaPlayer.paused && mediaPlayer.currentTime > 0);
    assert.equal(await page.locator('#COCounter').textContent(), 'Écoute 2 / 2');
    // Pausing and going on within the same play.
    await page.click('#COButton');
    await page.waitForFunction(() => mediaPlayer.paused);
    await page.click('#COButton');
    assert.equal(await page.locator('#COCounter').textContent(), 'Écoute 2 / 2');
    // The student listens to the end of the play (once the player knows the sound's length).
    await page.waitForFunction(() => !mediaPlayer.paused && Number.isFinite(mediaPlayer.duration));
    await page.evaluate(() => { mediaPlayer.currentTime = mediaPlayer.duration - 0.05; });
    await page.waitForFunction(() => mediaPlayer.ended);
    await page.click('#COButton');
    assert.equal(await page.locator('#COCounter').textContent(), 'Écoutes terminées');
    assert.equal(await page.locator('#COButton').isDisabled(), true);
    await page.reload();
    await pret(page);
    assert.equal(await page.locator('#COButton').isDisabled(), true);
    assert.equal(await page.locator('#COCounter').textContent(), 'Écoutes terminées');
    assert.equal(await page.evaluate(() => localStorage.getItem(`qbCO|${location.pathname}|sounds/recit.wav|2`)), '2');
    assert.deepEqual(erreurs, []);
  });
});

test('landscape: a card dragged near the end of the box scrolls it and passes the cards on its way', async () => {
  // Page time moves only by the test's clock: the box's scrolling ticks are
  // counted, not raced against a busy machine.
  await avecEleve(env.nav, env.srv.url('/longue.htm'), { graine: 9, viewport: { width: 760, height: 560 }, horloge: true }, async ({ page, erreurs }) => {
    await pret(page);
    const boite = await page.locator('#TimelineBox').boundingBox();
    const premiere = (await cartes(page))[0];
    const a = await centre(page, '#OrderList li[data-place="0"] .TlLabel');
    await page.mouse.move(a.x, a.y);
    await page.mouse.down();
    await page.mouse.move(boite.x + boite.width - 10, a.y, { steps: 8 });
    // Held near the right end for 200 ticks of 30 ms, far more than the way
    // needs: the box has scrolled to the end of the last place, and no further.
    const fin = () => page.evaluate(() => {
      const b = document.getElementById('TimelineBox');
      const l = document.querySelector('#OrderList li:last-child');
      return [b.scrollLeft, l.offsetLeft + l.offsetWidth + 16 - b.clientWidth];
    });
    await page.clock.runFor(6000);
    const [defile, bout] = await fin();
    assert.ok(Math.abs(defile - bout) <= 1, `${defile} / ${bout}`);
    await page.mouse.up();
    const apres = await cartes(page);
    assert.equal(apres.indexOf(premiere), 9);
    assert.deepEqual([...apres].sort(), Array.from({ length: 10 }, (_, i) => `Carte ${i}`).sort());
    assert.deepEqual(erreurs, []);
  });
});

test('portrait: a vertical axis; Up and Down move a picked card, Left and Right do nothing; a finger drags along the axis', async () => {
  await avecEleve(env.nav, env.srv.url('/longue.htm'), { graine: 2, viewport: { width: 420, height: 820 }, tactile: true }, async ({ page, erreurs }) => {
    await pret(page);
    const d0 = await page.locator('#OrderList li[data-place="0"] .TlDate').boundingBox();
    const d1 = await page.locator('#OrderList li[data-place="1"] .TlDate').boundingBox();
    assert.ok(d1.y > d0.y && Math.abs(d1.x - d0.x) < 1, 'dates one under the other');
    assert.equal(await place(page, 0).getByRole('button').first().textContent(), '\u25B2');
    const avant = await cartes(page);
    await place(page, 1).focus();
    await page.keyboard.press(' ');
    await page.keyboard.press('ArrowRight');
    assert.deepEqual(await cartes(page), avant);
    await page.keyboard.press('ArrowUp');
    assert.deepEqual(await cartes(page), [avant[1], avant[0], ...avant.slice(2)]);
    // Without a pick, Down moves the focus only.
    await page.keyboard.press(' ');
    await page.keyboard.press('ArrowDown');
    assert.equal(await page.evaluate(() => document.activeElement.getAttribute('data-place')), '1');
    // A finger drags the first card down past the second.
    const c0 = await centre(page, '#OrderList li[data-place="0"] .TlLabel');
    const c1 = await page.locator('#OrderList li[data-place="1"] .Carte').boundingBox();
    await glisserDoigt(page, c0, { x: c0.x, y: c1.y + c1.height * 0.75 }, 10);
    assert.deepEqual(await cartes(page), [avant[0], avant[1], ...avant.slice(2)]);
    assert.deepEqual(erreurs, []);
  });
});
