// QMatch drag pages (glisser, jmh), answered in headless Chromium as a student would.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { pageHoteScorm, appelsScorm, controleCarte } from '../outils/page-eleve.mjs';
import { pageDe } from '../outils/pages-jmatch.mjs';
import { environnementEleve, avecEleve, pret, message, glisser, reglages } from '../outils/eleve-jmatch.mjs';

const env = environnementEleve((srv) => {
  srv.publier('/glisser.htm', pageDe('glisser', reglages()));
  srv.publier('/glisser-scorm.htm', pageDe('glisser', reglages({}, { 'include-scorm-12': '1' })));
  srv.publier('/hote-glisser.htm', pageHoteScorm(srv.url('/glisser-scorm.htm')));
  srv.publier('/jmh.htm', pageDe('jmh', reglages()));
});

describe('drag and drop (glisser)', () => {
  test('pointer drags onto the left cards, a wrong check, then all right; a card dropped on a taken place sends the other home', async () => {
    await avecEleve(env.nav, env.srv.url('/glisser.htm'), {}, async ({ page, erreurs }) => {
      await pret(page, 'DragEx');
      const calme = () => page.waitForFunction(() => Moving === 0);
      await glisser(page, '#R_0', '#L_0');
      await calme();
      await glisser(page, '#R_2', '#L_1');
      await calme();
      await glisser(page, '#R_1', '#L_1');
      await calme();
      assert.equal(await page.evaluate(() => DragEx.RightItems.filter((r) => r.OrigPos === 2)[0].MatchedWith), -1, 'sent home');
      await glisser(page, '#R_2', '#L_0');
      await calme();
      // Docked beside its left card: right edge + 5.
      const l = await page.locator('#L_1').boundingBox();
      const r = await page.locator('#R_1').boundingBox();
      assert.ok(Math.abs(r.x - (l.x + l.width + 5)) <= 1, `${r.x} vs ${l.x + l.width + 5}`);
      await page.click('#CheckButton1');
      assert.equal(await message(page), 'Score : 33%.<br>Encore un effort.');
      assert.equal(await page.evaluate(() => Penalties), 1);
      await glisser(page, '#R_0', '#L_2');
      await calme();
      await glisser(page, '#R_2', '#L_2');
      await calme();
      await glisser(page, '#R_0', '#L_0');
      await calme();
      await page.click('#CheckButton1');
      assert.equal(await message(page), 'Score : 67%.<br>Bravo !');
      assert.equal(await page.evaluate(() => Locked), true);
      assert.ok(await page.locator('#BottomNavBar').count() <= 1);
      assert.deepEqual(erreurs, []);
    });
  });

  test('keyboard: Enter picks a card, Enter on a left card docks it; a docked distractor keeps the answer unfinished', async () => {
    await avecEleve(env.nav, env.srv.url('/hote-glisser.htm'), {}, async ({ page, erreurs }) => {
      const cadre = page.frame({ name: 'exercice' });
      await cadre.waitForFunction(() => window.DragEx && DragEx.Ready === true);
      const docker = async (r, l) => {
        await cadre.focus(controleCarte(`R_${r}`));
        await page.keyboard.press('Enter');
        await cadre.focus(`#L_${l}`);
        await page.keyboard.press('Enter');
        await cadre.waitForFunction(() => Moving === 0);
      };
      await docker(0, 0);
      await docker(1, 1);
      await docker(3, 2);
      await cadre.click('#CheckButton1');
      assert.equal(await message(cadre), 'Score : 33%.<br>Encore un effort.');
      await docker(2, 2);
      await cadre.click('#CheckButton1');
      assert.equal(await message(cadre), 'Score : 67%.<br>Bravo !');
      const valeurs = (await appelsScorm(page)).filter((a) => a[0] === 'LMSSetValue').map((a) => `${a[1]}=${a[2]}`);
      assert.ok(valeurs.includes('cmi.core.lesson_status=incomplete'));
      assert.ok(valeurs.includes('cmi.core.score.raw=67'));
      assert.ok(valeurs.includes('cmi.core.lesson_status=completed'));
      assert.deepEqual(erreurs, []);
    });
  });
});

describe('horizontal drag and drop (jmh)', () => {
  test('the fixed pair starts docked under its card; Finish counts the cards left; all right ends the page', async () => {
    await avecEleve(env.nav, env.srv.url('/jmh.htm'), {}, async ({ page, erreurs }) => {
      await pret(page, 'DragEx');
      const l = await page.locator('#L_0').boundingBox();
      const r = await page.locator('#R_0').boundingBox();
      assert.ok(r.y > l.y + l.height && r.y < l.y + l.height + 30, 'docked under rouge');
      assert.equal(await page.locator('#L_1').getAttribute('class'), 'FCardStyle_JMH');
      assert.equal(await page.locator('#R_1').getAttribute('class'), 'DCardStyle');
      await page.click('#FinishButton');
      assert.equal(await message(page), 'Il en manque 2. Cliquez encore pour terminer.');
      await glisser(page, '#R_1', '#L_1');
      await page.waitForFunction(() => Moving === 0);
      await glisser(page, '#R_2', '#L_2');
      await page.waitForFunction(() => Moving === 0);
      assert.equal(await page.locator('#R_2').evaluate((e) => getComputedStyle(e).borderTopWidth), '3px');
      await page.click('#CheckButton1');
      assert.equal(await message(page), 'Score : 100%.<br>Bravo !');
      assert.deepEqual(erreurs, []);
    });
  });
});
