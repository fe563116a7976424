// The shared runtime of the student pages, answered in headless Chromium:
// results sending and SCORM reporting.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { appelsScorm, noterChargement } from '../outils/page-eleve.mjs';
import { environnementRuntime } from './runtime-commun.mjs';

const env = environnementRuntime();

describe('results and SCORM', () => {
  test('results for 75 reach the form-mail receiver with the 12 fields; the start time written as they go, not at the start', async () => {
    await env.dansContexte({}, async ({ contexte, page, erreurs }) => {
      await page.addInitScript(noterChargement);
      await page.goto(env.srv.url('/envoi.htm'));
      assert.deepEqual(await page.evaluate(() => window.__qbLocalesAuChargement), []);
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
      const dates = await page.evaluate(() => [new Date().toLocaleString(), StartDate.toLocaleString()]);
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
    ['LMSGetValue', 'cmi.core.lesson_mode'],
    ['LMSGetValue', 'cmi.core.lesson_status'],
    ['LMSSetValue', 'cmi.core.lesson_status', 'browsed'],
    ['LMSSetValue', 'cmi.core.score.min', '0'],
    ['LMSSetValue', 'cmi.core.score.max', '100'],
    ['LMSCommit', ''],
  ];
  // The page's one item as a report sends it: its objective first put at the
  // end of the platform's (reading what is there), its interaction after
  // those recorded before; the status and score the report gives.
  const ITEM = (statut, brut, { premier = true, objectif = 0, interaction = 0, reponse = 'A | B' } = {}) => [
    ...(premier ? [['LMSGetValue', 'cmi.interactions._count'], ['LMSGetValue', 'cmi.objectives._count']] : []),
    ...(premier && objectif === 0 ? [['LMSSetValue', 'cmi.objectives.0.id', 'objEssai']] : []),
    ['LMSSetValue', `cmi.interactions.${interaction}.id`, 'intEssai'],
    ['LMSSetValue', `cmi.objectives.${objectif}.status`, statut],
    ['LMSSetValue', `cmi.objectives.${objectif}.score.min`, '0'],
    ['LMSSetValue', `cmi.objectives.${objectif}.score.max`, '100'],
    ['LMSSetValue', `cmi.objectives.${objectif}.score.raw`, brut],
    ['LMSSetValue', `cmi.interactions.${interaction}.type`, 'performance'],
    ['LMSSetValue', `cmi.interactions.${interaction}.student_response`, reponse],
    ['LMSCommit', ''],
  ];

  function sansDuree(appels) {
    return appels.map((a) => (a[1] === 'cmi.core.session_time' ? [a[0], a[1], /^\d\d:\d\d:\d\d$/.test(a[2]) ? 'hh:mm:ss' : a[2]] : a));
  }

  test('SCORM calls through a parent frame: the finished attempt completed, with its score, exit normal', async () => {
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
        ...ITEM('completed', '75'),
        ['LMSSetValue', 'cmi.core.exit', ''],
        ['LMSCommit', ''],
        ['LMSFinish', ''],
      ]);
      // Leaving the page reports nothing more once finished.
      const n = (await appelsScorm(page)).length;
      await cadre.evaluate(() => CheckLMSFinish());
      assert.equal((await appelsScorm(page)).length, n);
      assert.deepEqual(erreurs, []);
    });
  });

  test('a report while the attempt goes on carries no lesson score; the time-out ends it once', async () => {
    const cas = [
      ['SetScormIncomplete', [
        ...ITEM('incomplete', '0'),
        ['LMSSetValue', 'cmi.core.lesson_status', 'incomplete'],
        ['LMSSetValue', 'cmi.core.session_time', 'hh:mm:ss'],
        ['LMSCommit', ''],
        // the second report: the objective and the interaction in the same places
        ...ITEM('incomplete', '0', { premier: false }),
        ['LMSSetValue', 'cmi.core.lesson_status', 'incomplete'],
        ['LMSSetValue', 'cmi.core.session_time', 'hh:mm:ss'],
        ['LMSCommit', ''],
      ]],
      // The second call adds nothing once the attempt has ended.
      ['SetScormTimedOut', [
        ['LMSSetValue', 'cmi.core.session_time', 'hh:mm:ss'],
        ['LMSSetValue', 'cmi.core.lesson_status', 'completed'],
        ['LMSSetValue', 'cmi.core.score.raw', '0'],
        ...ITEM('completed', '0'),
        ['LMSSetValue', 'cmi.core.exit', 'time-out'],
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
        assert.deepEqual(sansDuree(await appelsScorm(page)).slice(DEBUT.length), attendu, fonction);
      }
      assert.deepEqual(erreurs, []);
    });
  });

  test('SCORM calls through an opener; the page left before its end suspends the attempt', async () => {
    await env.dansContexte({}, async ({ contexte, page, erreurs }) => {
      await page.goto(env.srv.url('/ouvreur.htm'));
      const fenetre = contexte.waitForEvent('page');
      await page.click('#ouvrir');
      const popup = await fenetre;
      await popup.waitForLoadState('load');
      await popup.waitForFunction(() => API !== null);
      assert.deepEqual(await appelsScorm(page), DEBUT);
      await popup.close({ runBeforeUnload: true });
      await page.waitForFunction((n) => window.appelsScorm.length >= n, DEBUT.length + 4);
      assert.deepEqual(sansDuree(await appelsScorm(page)), [...DEBUT,
        ['LMSSetValue', 'cmi.core.session_time', 'hh:mm:ss'],
        ['LMSSetValue', 'cmi.core.exit', 'suspend'],
        ['LMSCommit', ''],
        ['LMSFinish', ''],
      ]);
      assert.deepEqual(erreurs, []);
    });
  });

  test('left after an answer: incomplete in normal mode, still browsed in browse mode; the navigation bar is no answer', async () => {
    const cas = [
      ['/hote.htm', '#Q_0_0_Btn', [['LMSSetValue', 'cmi.core.lesson_status', 'incomplete']]],
      ['/hote-parcours.htm', '#Q_0_0_Btn', []],
      ['/hote.htm', '.NavButtonBar .NavButton[data-adresse]', []],
    ];
    await env.dansContexte({}, async ({ page, erreurs }) => {
      for (const [hote, bouton, statut] of cas) {
        await page.goto(env.srv.url(hote));
        const cadre = page.frame({ name: 'exercice' });
        await cadre.waitForFunction(() => document.readyState === 'complete' && API !== null);
        await cadre.evaluate((b) => document.querySelector(b).click(), bouton);
        await cadre.evaluate(() => CheckLMSFinish());
        assert.deepEqual(sansDuree(await appelsScorm(page)).slice(DEBUT.length), [...statut,
          ['LMSSetValue', 'cmi.core.session_time', 'hh:mm:ss'],
          ['LMSSetValue', 'cmi.core.exit', 'suspend'],
          ['LMSCommit', ''],
          ['LMSFinish', ''],
        ], `${hote} ${bouton}`);
      }
      // a report under way in browse mode keeps it browsed too
      await page.goto(env.srv.url('/hote-parcours.htm'));
      const cadre = page.frame({ name: 'exercice' });
      await cadre.waitForFunction(() => document.readyState === 'complete' && API !== null);
      await cadre.evaluate(() => SetScormIncomplete());
      assert.deepEqual((await appelsScorm(page)).filter((a) => a[0] === 'LMSSetValue' && a[1] === 'cmi.core.lesson_status').map((a) => a[2]), ['browsed', 'browsed']);
      assert.deepEqual(erreurs, []);
    });
  });

  test('a resumed attempt keeps its status; the objectives already there keep their places, the interactions follow', async () => {
    await env.dansContexte({}, async ({ page, erreurs }) => {
      await page.goto(env.srv.url('/hote-reprise.htm'));
      const cadre = page.frame({ name: 'exercice' });
      await cadre.waitForFunction(() => document.readyState === 'complete' && API !== null);
      // an answer the 1.2 data model cannot hold: one line, its last 255 characters from an answer on
      const long = `${'x'.repeat(300)} | deux\nlignes | ${'z'.repeat(200)}`;
      await cadre.evaluate((r) => { qbReponse = r; SetScormIncomplete(); }, long);
      assert.deepEqual(sansDuree(await appelsScorm(page)), [
        ['LMSInitialize', ''],
        ['LMSGetValue', 'cmi.core.lesson_mode'],
        ['LMSGetValue', 'cmi.core.lesson_status'],
        ['LMSSetValue', 'cmi.core.score.min', '0'],
        ['LMSSetValue', 'cmi.core.score.max', '100'],
        ['LMSCommit', ''],
        ['LMSGetValue', 'cmi.interactions._count'],
        ['LMSGetValue', 'cmi.objectives._count'],
        ['LMSGetValue', 'cmi.objectives.0.id'],
        ['LMSGetValue', 'cmi.objectives.1.id'],
        ...ITEM('incomplete', '0', { premier: false, objectif: 1, interaction: 3, reponse: `deux lignes | ${'z'.repeat(200)}` }),
        ['LMSSetValue', 'cmi.core.lesson_status', 'incomplete'],
        ['LMSSetValue', 'cmi.core.session_time', 'hh:mm:ss'],
        ['LMSCommit', ''],
      ]);
      assert.deepEqual(erreurs, []);
    });
  });

  test('in review mode the page sends nothing: the platform records nothing then', async () => {
    await env.dansContexte({}, async ({ page, erreurs }) => {
      await page.goto(env.srv.url('/hote-revue.htm'));
      const cadre = page.frame({ name: 'exercice' });
      await cadre.waitForFunction(() => document.readyState === 'complete' && API !== null);
      await cadre.evaluate(() => { qbRestants = 0; SetScormIncomplete(); });
      await cadre.click('#FinishButton');
      assert.match(await cadre.locator('#InstructionsDiv').textContent(), /75%/);
      assert.deepEqual(await appelsScorm(page), [
        ['LMSInitialize', ''],
        ['LMSGetValue', 'cmi.core.lesson_mode'],
        ['LMSFinish', ''],
      ]);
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
      await page.waitForFunction((n) => window.appelsScorm.length >= n, DEBUT.length);
      assert.deepEqual(await appelsScorm(page), DEBUT);
      assert.deepEqual(erreurs, []);
    });
  });
});
