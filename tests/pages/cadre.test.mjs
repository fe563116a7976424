// The shared page frame as a student meets it in headless Chromium: what
// only a browser shows (the sound elements turned into listen links, the
// bottom bar under cards that the script places).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { wavSinus } from '../outils/page-eleve.mjs';
import { pageDe } from '../outils/pages-jmatch.mjs';
import { environnementEleve, avecEleve, reglages } from '../outils/eleve-jmatch.mjs';

const SON = '<audio data-audio="1" controls><source src="sounds/a.wav" type="audio/wav"></audio>';

const env = environnementEleve((srv) => {
  srv.publier('/sounds/a.wav', wavSinus(3, 440));
  srv.publier('/liste-son.htm', pageDe('liste', reglages({}, {}, { modifier: (m) => { m.paires[1].g += ' ' + SON; } })));
  srv.publier('/glisser-barres.htm', pageDe('glisser', reglages({}, { 'include-back': '1', 'include-contents': '1', 'contents-url': 'index.htm' })));
});

test('a sound element of a teacher\'s text becomes a listen link that plays it', async () => {
  await avecEleve(env.nav, env.srv.url('/liste-son.htm'), {}, async ({ page, erreurs }) => {
    await page.waitForFunction(() => window.MatchEx && MatchEx.Ready === true);
    assert.equal(await page.locator('#L_1 audio').count(), 0);
    const lien = page.locator('#L_1 a.gloss');
    assert.equal(await lien.getAttribute('onclick'), "play('sounds/a.wav'); return false;");
    await lien.click();
    await page.waitForFunction(() => window.mediaPlayer && !mediaPlayer.paused);
    assert.match(await page.evaluate(() => mediaPlayer.currentSrc), /\/sounds\/a\.wav$/);
    assert.deepEqual(erreurs, []);
  });
});

test('drag page: one bottom bar, the top one\'s buttons, under every card', async () => {
  await avecEleve(env.nav, env.srv.url('/glisser-barres.htm'), {}, async ({ page, erreurs }) => {
    await page.waitForFunction(() => window.MatchEx && MatchEx.Ready === true);
    assert.equal(await page.locator('#BottomNavBar').count(), 1);
    const textes = (id) => page.locator(`#${id} button`).allTextContents();
    assert.deepEqual(await textes('BottomNavBar'), await textes('TopNavBar'));
    assert.equal((await textes('BottomNavBar')).length, 2);
    const barre = await page.locator('#BottomNavBar').boundingBox();
    const bas = await page.evaluate(() => Math.max(...[...document.querySelectorAll('[id^="L_"], [id^="R_"]')]
      .map((e) => e.getBoundingClientRect().bottom)));
    assert.ok(barre.y >= bas, `${barre.y} >= ${bas}`);
    assert.deepEqual(erreurs, []);
  });
});
