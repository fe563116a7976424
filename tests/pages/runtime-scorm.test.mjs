// The shared runtime of the student pages, answered in headless Chromium:
// results sending and SCORM reporting.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { appelsScorm } from '../outils/page-eleve.mjs';
import { environnementRuntime } from './runtime-commun.mjs';

const env = environnementRuntime();

describe('results and SCORM', () => {
  test('results for 75 reach the form-mail receiver with the 12 fields', async () => {
    await env.dansContexte({}, async ({ contexte, page, erreurs }) => {
      await page.goto(env.srv.url('/envoi.htm'));
      await page.evaluate(() => { qbRestants = 0; qbScore = 75; });
      const fenetre = contexte.waitForEvent('page');
      const avant = env.srv.envois.length;
      await page.click('#FinishButton');
      const popup = await fenetre;
      const [envoi] = (await env.srv.attendreEnvois(avant + 1)).slice(avant);
      assert.equal(envoi.chemin, '/formmail');
      assert.match(envoi.type, /^application\/x-www-form-urlencoded/);
      assert.deepEqual(envoi.ordre, ['recipient', 'subject', 'Exercise', 'realname', 'Score', 'Start_Time', 'End_Time',
        'title', 'httpReferrer', 'bgcolor', 'text_color', 'sort']);
      const c = envoi.champs;
      assert.equal(c.Score, '75%');
      assert.equal(c.realname, '');
      assert.equal(c.recipient, 'prof@ecole.example');
      assert.equal(c.subject, 'Essai "commun" de la page');
      assert.equal(c.Exercise, c.subject);
      assert.equal(c.title, 'Thanks!');
      assert.equal(c.httpReferrer, env.srv.url('/envoi.htm'));
      assert.equal(c.bgcolor, '#FFFFFF');
      assert.equal(c.text_color, '#000066');
      assert.equal(c.sort, 'order:realname,Exercise,Score,Start_Time,End_Time,httpReferrer');
      const dates = await page.evaluate(() => [new Date().toLocaleString(), StartTime]);
      assert.equal(c.Start_Time, dates[1]);
      assert.ok(c.End_Time.length >= 8 && c.End_Time.slice(0, 6) === dates[0].slice(0, 6), c.End_Time);
      await popup.waitForLoadState();
      assert.deepEqual(popup.viewportSize(), { width: 400, height: 300 });
      assert.deepEqual(erreurs, []);
    });
  });

  test('a blocked results window sends nothing and reports nothing', async () => {
    await env.dansContexte({}, async ({ page, erreurs }) => {
      await page.goto(env.srv.url('/envoi.htm'));
      const avant = env.srv.envois.length;
      await page.evaluate(() => { window.open = () => null; SendResults(50); });
      await page.waitForTimeout(200);
      assert.equal(env.srv.envois.length, avant);
      assert.equal(await page.locator('#FeedbackDiv').isVisible(), false);
      assert.deepEqual(erreurs, []);
    });
  });

  const DEBUT = [
    ['LMSInitialize', ''],
    ['LMSSetValue', 'cmi.core.lesson_status', 'browsed'],
    ['LMSSetValue', 'cmi.core.score.min', '0'],
    ['LMSSetValue', 'cmi.core.score.max', '100'],
    ['LMSCommit', ''],
  ];

  function sansDuree(appels) {
    return appels.map((a) => (a[1] === 'cmi.core.session_time' ? [a[0], a[1], /^\d\d:\d\d:\d\d$/.test(a[2]) ? 'hh:mm:ss' : a[2]] : a));
  }

  test('SCORM calls through a parent frame', async () => {
    await env.dansContexte({}, async ({ page, erreurs }) => {
      await page.goto(env.srv.url('/hote.htm'));
      const cadre = page.frame({ name: 'exercice' });
      await cadre.waitForFunction(() => document.readyState === 'complete');
      assert.deepEqual(await appelsScorm(page), DEBUT);
      await cadre.evaluate(() => { qbRestants = 0; });
      await cadre.click('#FinishButton');
      assert.deepEqual(sansDuree(await appelsScorm(page)), [...DEBUT,
        ['LMSSetValue', 'cmi.core.session_time', 'hh:mm:ss'],
        ['LMSSetValue', 'cmi.core.lesson_status', 'completed'],
        ['LMSSetValue', 'cmi.core.score.raw', '75'],
        ['LMSCommit', ''],
        ['LMSFinish', ''],
      ]);
      // Leaving the page reports nothing more once finished.
      await cadre.evaluate(() => CheckLMSFinish());
      assert.equal((await appelsScorm(page)).length, DEBUT.length + 5);
      assert.deepEqual(erreurs, []);
    });
  });

  test('incomplete and time-out reports, in their order', async () => {
    const cas = [
      ['SetScormIncomplete', [
        ['LMSSetValue', 'cmi.core.score.raw', '0'],
        ['LMSSetValue', 'cmi.core.lesson_status', 'incomplete'],
        ['LMSSetValue', 'cmi.core.session_time', 'hh:mm:ss'],
        ['LMSCommit', ''],
      ]],
      ['SetScormTimedOut', [
        ['LMSSetValue', 'cmi.core.score.raw', '0'],
        ['LMSSetValue', 'cmi.core.exit', 'time-out'],
        ['LMSCommit', ''],
        ['LMSCommit', ''],
        ['LMSFinish', ''],
      ]],
    ];
    await env.dansContexte({}, async ({ page, erreurs }) => {
      for (const [fonction, attendu] of cas) {
        await page.goto(env.srv.url('/hote.htm'));
        const cadre = page.frame({ name: 'exercice' });
        await cadre.waitForFunction(() => document.readyState === 'complete' && API !== null);
        await cadre.evaluate((f) => { window[f](); window[f](); }, fonction);
        const appels = sansDuree(await appelsScorm(page)).slice(DEBUT.length);
        // The second call adds nothing once the time-out was reported; an incomplete report may repeat.
        assert.deepEqual(appels, fonction === 'SetScormTimedOut' ? attendu : [...attendu, ...attendu], fonction);
      }
      assert.deepEqual(erreurs, []);
    });
  });

  test('SCORM calls through an opener, and the unload report', async () => {
    await env.dansContexte({}, async ({ contexte, page, erreurs }) => {
      await page.goto(env.srv.url('/ouvreur.htm'));
      const fenetre = contexte.waitForEvent('page');
      await page.click('#ouvrir');
      const popup = await fenetre;
      await popup.waitForLoadState('load');
      await popup.waitForFunction(() => API !== null);
      assert.deepEqual(await appelsScorm(page), DEBUT);
      await popup.close({ runBeforeUnload: true });
      await page.waitForFunction(() => window.appelsScorm.length >= 7);
      assert.deepEqual(await appelsScorm(page), [...DEBUT, ['LMSCommit', ''], ['LMSFinish', '']]);
      assert.deepEqual(erreurs, []);
    });
  });

  test('inside a frame of another origin nothing fails and the page works alone', async () => {
    await env.dansContexte({}, async ({ page, erreurs }) => {
      await page.goto(env.srv.url('/hote-etranger.htm', true));
      const cadre = page.frame({ name: 'exercice' });
      await cadre.waitForFunction(() => document.readyState === 'complete');
      assert.equal(await cadre.evaluate(() => API), null);
      await cadre.evaluate(() => { qbRestants = 0; });
      await cadre.click('#FinishButton');
      assert.match(await cadre.locator('#InstructionsDiv').textContent(), /75%/);
      assert.deepEqual(await appelsScorm(page), []);
      assert.deepEqual(erreurs, []);
    });
  });

  test('the platform is found above a frame of another origin', async () => {
    await env.dansContexte({}, async ({ page, erreurs }) => {
      await page.goto(env.srv.url('/hote-chaine.htm'));
      await page.waitForFunction(() => window.appelsScorm.length >= 5);
      assert.deepEqual(await appelsScorm(page), DEBUT);
      assert.deepEqual(erreurs, []);
    });
  });
});
