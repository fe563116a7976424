// The shared runtime of the student pages, answered in headless Chromium:
// the timer, Finish, the feedback dialog and the navigation bars.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { environnementRuntime } from './runtime-commun.mjs';

const env = environnementRuntime();

describe('timer', () => {
  test('a 5-second timer shows 0:05 down to 0:00 and calls TimesUp once', async () => {
    await env.dansContexte({ horloge: true }, async ({ page, erreurs }) => {
      await page.goto(env.srv.url('/minuteur.htm'));
      const texte = () => page.locator('#TimerText').textContent();
      assert.equal(await page.locator('#TimerText').isVisible(), true);
      const vus = [];
      for (let i = 0; i < 6; i++) {
        await page.clock.runFor(1000);
        vus.push(await texte());
        if (i < 5) assert.equal(await page.evaluate(() => qbTimesUp), 0, `tick ${i + 1}`);
      }
      assert.deepEqual(vus, ['0:05', '0:04', '0:03', '0:02', '0:01', '0:00']);
      assert.equal(await page.evaluate(() => qbTimesUp), 1);
      assert.equal(await page.evaluate(() => TimeOver), true);
      await page.clock.runFor(5000);
      assert.equal(await page.evaluate(() => qbTimesUp), 1);
      assert.equal(await texte(), '0:00');
      assert.deepEqual(erreurs, []);
    });
  });

  test('without a Timer element the count stops silently', async () => {
    await env.dansContexte({ horloge: true }, async ({ page, erreurs }) => {
      await page.goto(env.srv.url('/minuteur.htm'));
      await page.evaluate(() => document.getElementById('Timer').remove());
      await page.clock.runFor(10000);
      assert.equal(await page.evaluate(() => [Seconds, qbTimesUp].join()), '5,0');
      assert.deepEqual(erreurs, []);
    });
  });
});

describe('Finish and feedback', () => {
  test('Finish with unfinished items: warning first, end on the next click', async () => {
    const cas = [
      { restants: 2, premier: 'Il reste 2 question(s). Cliquez encore sur Terminer pour finir.', clics: 2 },
      { restants: -1, premier: 'Il reste [n] question(s). Cliquez encore sur Terminer pour finir.', clics: 2 },
      { restants: 0, premier: null, clics: 1 },
    ];
    await env.dansContexte({}, async ({ page, erreurs }) => {
      for (const c of cas) {
        await page.goto(env.srv.url('/simple.htm'));
        await page.evaluate((n) => { qbRestants = n; }, c.restants);
        await page.click('#FinishButton');
        if (c.premier !== null) {
          assert.equal(await page.locator('#FeedbackContent').textContent(), c.premier);
          assert.equal(await page.evaluate(() => Locked), false);
          await page.click('#FeedbackOKButton');
          assert.equal(await page.locator('#FinishButton').isVisible(), true);
          await page.click('#FinishButton');
        }
        assert.equal(await page.evaluate(() => Locked), true, String(c.restants));
        assert.equal(await page.locator('#FinishButton').isVisible(), false);
        assert.match(await page.locator('#InstructionsDiv').textContent(), /75%/);
      }
      assert.deepEqual(erreurs, []);
    });
  });

  test('the feedback dialog takes the focus, makes the page inert and closes on Escape', async () => {
    await env.dansContexte({}, async ({ page, erreurs }) => {
      await page.goto(env.srv.url('/simple.htm'));
      await page.focus('#CheckButton1');
      await page.keyboard.press('Enter');
      assert.equal(await page.evaluate(() => document.getElementById('FeedbackDialog').matches(':modal')), true);
      assert.equal(await page.evaluate(() => document.activeElement.id), 'FeedbackOKButton');
      assert.equal(await page.locator('#FeedbackContent').innerHTML(), 'Vérifier<br><br>');
      // The page behind does not take clicks.
      await assert.rejects(page.click('#Q_0_1_Btn', { timeout: 300 }));
      await page.keyboard.press('Escape');
      assert.equal(await page.evaluate(() => document.getElementById('FeedbackDialog').open), false);
      assert.equal(await page.locator('#FeedbackDiv').isVisible(), false);
      assert.equal(await page.evaluate(() => document.activeElement.id), 'CheckButton1');
      // Shown again: still one close listener, and the OK button closes it too.
      await page.click('#Q_0_2_Btn');
      assert.equal(await page.locator('#FeedbackContent').textContent(), 'Bravo !');
      await page.click('#FeedbackOKButton');
      assert.equal(await page.evaluate(() => document.getElementById('FeedbackDialog').open), false);
      assert.deepEqual(erreurs, []);
    });
  });

  test('a page without feedback dialog shows the classic box', async () => {
    await env.dansContexte({}, async ({ page, erreurs }) => {
      await page.goto(env.srv.url('/classique.htm'));
      await page.evaluate(() => ShowMessage('Coucou'));
      assert.equal(await page.locator('#FeedbackDiv').isVisible(), true);
      assert.equal(await page.evaluate(() => document.getElementById('FeedbackDiv').style.zIndex), '1001');
      await page.waitForFunction(() => document.activeElement.id === 'FeedbackOKButton');
      await page.click('#FeedbackOKButton');
      assert.equal(await page.locator('#FeedbackDiv').isVisible(), false);
      assert.deepEqual(erreurs, []);
    });
  });

  test('navigation bars: back, contents and next buttons', async () => {
    await env.dansContexte({}, async ({ page }) => {
      await page.goto(env.srv.url('/simple.htm'));
      assert.deepEqual(await page.locator('#TopNavBar button').allTextContents(), ['<=', 'Index', '=>']);
      assert.equal(await page.locator('#BottomNavBar button').count(), 3);
      await page.locator('#BottomNavBar button', { hasText: 'Index' }).click();
      await page.waitForURL(env.srv.url('/index.htm'));
      await page.goBack();
      await page.waitForURL(env.srv.url('/simple.htm'));
    });
  });
});
