// The shared runtime of the student pages, answered in headless Chromium.
import { describe, test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { lancerNavigateur, demarrerServeur, pageHoteScorm, pageOuvreurScorm, pageCadre, appelsScorm, erreursDe, wavSinus } from '../outils/page-eleve.mjs';
import { pageEssai } from '../outils/page-essai.mjs';

let nav;
let srv;

before(async () => {
  nav = await lancerNavigateur(['--autoplay-policy=no-user-gesture-required']);
  srv = await demarrerServeur();
  srv.publier('/minuteur.htm', pageEssai({ secondes: 5 }));
  srv.publier('/simple.htm', pageEssai({ g: { 'contents-url': 'index.htm', 'include-contents': '1', 'include-next-ex': '1' }, suivant: 'suite.htm' }));
  srv.publier('/index.htm', '<!DOCTYPE html><title>Sommaire</title>');
  srv.publier('/classique.htm', pageEssai({ classique: true }));
  srv.publier('/envoi.htm', pageEssai({ envoi: '/formmail' }));
  srv.publier('/scorm.htm', pageEssai({ scorm: true }));
  srv.publier('/sounds/a.wav', wavSinus(3, 440));
  srv.publier('/sounds/b.wav', wavSinus(3, 660));
  srv.publier('/hote.htm', pageHoteScorm(srv.url('/scorm.htm')));
  srv.publier('/ouvreur.htm', pageOuvreurScorm(srv.url('/scorm.htm')));
  srv.publier('/hote-etranger.htm', pageHoteScorm(srv.url('/scorm.htm')));
  // Platform on 127.0.0.1, a frame of another origin, then the exercise back on 127.0.0.1.
  srv.publier('/cadre-etranger.htm', pageCadre(srv.url('/scorm.htm')));
  srv.publier('/hote-chaine.htm', pageHoteScorm(srv.url('/cadre-etranger.htm', true)));
  srv.publier('/bac-a-sable.htm', pageCadre(srv.url('/simple.htm'), 'sandbox="allow-scripts"'));
});

after(async () => {
  await nav?.close();
  await srv?.fermer();
});

async function ouvrir(chemin, options = {}) {
  const contexte = await nav.newContext(options);
  const page = await contexte.newPage();
  const erreurs = erreursDe(page);
  return { contexte, page, erreurs };
}

describe('timer', () => {
  test('a 5-second timer shows 0:05 down to 0:00 and calls TimesUp once', async () => {
    const { contexte, page, erreurs } = await ouvrir();
    await page.clock.install({ time: 1_800_000_000_000 });
    await page.clock.pauseAt(1_800_000_001_000);
    await page.goto(srv.url('/minuteur.htm'));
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
    await contexte.close();
  });

  test('without a Timer element the count stops silently', async () => {
    const { contexte, page, erreurs } = await ouvrir();
    await page.clock.install({ time: 1_800_000_000_000 });
    await page.clock.pauseAt(1_800_000_001_000);
    await page.goto(srv.url('/minuteur.htm'));
    await page.evaluate(() => document.getElementById('Timer').remove());
    await page.clock.runFor(10000);
    assert.equal(await page.evaluate(() => [Seconds, qbTimesUp].join()), '5,0');
    assert.deepEqual(erreurs, []);
    await contexte.close();
  });
});

describe('Finish and feedback', () => {
  test('Finish with unfinished items: warning first, end on the next click', async () => {
    const cas = [
      { restants: 2, premier: 'Il reste 2 question(s). Cliquez encore sur Terminer pour finir.', clics: 2 },
      { restants: -1, premier: 'Il reste [n] question(s). Cliquez encore sur Terminer pour finir.', clics: 2 },
      { restants: 0, premier: null, clics: 1 },
    ];
    const { contexte, page, erreurs } = await ouvrir();
    for (const c of cas) {
      await page.goto(srv.url('/simple.htm'));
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
    await contexte.close();
  });

  test('the feedback dialog takes the focus, makes the page inert and closes on Escape', async () => {
    const { contexte, page, erreurs } = await ouvrir();
    await page.goto(srv.url('/simple.htm'));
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
    await contexte.close();
  });

  test('a page without feedback dialog shows the classic box', async () => {
    const { contexte, page, erreurs } = await ouvrir();
    await page.goto(srv.url('/classique.htm'));
    await page.evaluate(() => ShowMessage('Coucou'));
    assert.equal(await page.locator('#FeedbackDiv').isVisible(), true);
    assert.equal(await page.evaluate(() => document.getElementById('FeedbackDiv').style.zIndex), '1001');
    await page.waitForFunction(() => document.activeElement.id === 'FeedbackOKButton');
    await page.click('#FeedbackOKButton');
    assert.equal(await page.locator('#FeedbackDiv').isVisible(), false);
    assert.deepEqual(erreurs, []);
    await contexte.close();
  });

  test('navigation bars: back, contents and next buttons', async () => {
    const { contexte, page } = await ouvrir();
    await page.goto(srv.url('/simple.htm'));
    assert.deepEqual(await page.locator('#TopNavBar button').allTextContents(), ['<=', 'Index', '=>']);
    assert.equal(await page.locator('#BottomNavBar button').count(), 3);
    await page.locator('#BottomNavBar button', { hasText: 'Index' }).click();
    await page.waitForURL(srv.url('/index.htm'));
    await page.goBack();
    await page.waitForURL(srv.url('/simple.htm'));
    await contexte.close();
  });
});

describe('results and SCORM', () => {
  test('results for 75 reach the form-mail receiver with the 12 fields', async () => {
    const { contexte, page, erreurs } = await ouvrir();
    await page.goto(srv.url('/envoi.htm'));
    await page.evaluate(() => { qbRestants = 0; qbScore = 75; });
    const fenetre = contexte.waitForEvent('page');
    const avant = srv.envois.length;
    await page.click('#FinishButton');
    const popup = await fenetre;
    const [envoi] = (await srv.attendreEnvois(avant + 1)).slice(avant);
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
    assert.equal(c.httpReferrer, srv.url('/envoi.htm'));
    assert.equal(c.bgcolor, '#FFFFFF');
    assert.equal(c.text_color, '#000066');
    assert.equal(c.sort, 'order:realname,Exercise,Score,Start_Time,End_Time,httpReferrer');
    const dates = await page.evaluate(() => [new Date().toLocaleString(), StartTime]);
    assert.equal(c.Start_Time, dates[1]);
    assert.ok(c.End_Time.length >= 8 && c.End_Time.slice(0, 6) === dates[0].slice(0, 6), c.End_Time);
    await popup.waitForLoadState();
    assert.deepEqual(popup.viewportSize(), { width: 400, height: 300 });
    assert.deepEqual(erreurs, []);
    await contexte.close();
  });

  test('a blocked results window sends nothing and reports nothing', async () => {
    const { contexte, page, erreurs } = await ouvrir();
    await page.goto(srv.url('/envoi.htm'));
    const avant = srv.envois.length;
    await page.evaluate(() => { window.open = () => null; SendResults(50); });
    await page.waitForTimeout(200);
    assert.equal(srv.envois.length, avant);
    assert.equal(await page.locator('#FeedbackDiv').isVisible(), false);
    assert.deepEqual(erreurs, []);
    await contexte.close();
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
    const { contexte, page, erreurs } = await ouvrir();
    await page.goto(srv.url('/hote.htm'));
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
    await contexte.close();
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
    const { contexte, page, erreurs } = await ouvrir();
    for (const [fonction, attendu] of cas) {
      await page.goto(srv.url('/hote.htm'));
      const cadre = page.frame({ name: 'exercice' });
      await cadre.waitForFunction(() => document.readyState === 'complete' && API !== null);
      await cadre.evaluate((f) => { window[f](); window[f](); }, fonction);
      const appels = sansDuree(await appelsScorm(page)).slice(DEBUT.length);
      // The second call adds nothing once the time-out was reported; an incomplete report may repeat.
      assert.deepEqual(appels, fonction === 'SetScormTimedOut' ? attendu : [...attendu, ...attendu], fonction);
    }
    assert.deepEqual(erreurs, []);
    await contexte.close();
  });

  test('SCORM calls through an opener, and the unload report', async () => {
    const { contexte, page, erreurs } = await ouvrir();
    await page.goto(srv.url('/ouvreur.htm'));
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
    await contexte.close();
  });

  test('inside a frame of another origin nothing fails and the page works alone', async () => {
    const { contexte, page, erreurs } = await ouvrir();
    await page.goto(srv.url('/hote-etranger.htm', true));
    const cadre = page.frame({ name: 'exercice' });
    await cadre.waitForFunction(() => document.readyState === 'complete');
    assert.equal(await cadre.evaluate(() => API), null);
    await cadre.evaluate(() => { qbRestants = 0; });
    await cadre.click('#FinishButton');
    assert.match(await cadre.locator('#InstructionsDiv').textContent(), /75%/);
    assert.deepEqual(await appelsScorm(page), []);
    assert.deepEqual(erreurs, []);
    await contexte.close();
  });

  test('the platform is found above a frame of another origin', async () => {
    const { contexte, page, erreurs } = await ouvrir();
    await page.goto(srv.url('/hote-chaine.htm'));
    await page.waitForFunction(() => window.appelsScorm.length >= 5);
    assert.deepEqual(await appelsScorm(page), DEBUT);
    assert.deepEqual(erreurs, []);
    await contexte.close();
  });
});

describe('sounds', () => {
  test('two sounds pause each other; the same link pauses its own sound', async () => {
    const { contexte, page, erreurs } = await ouvrir();
    await page.goto(srv.url('/simple.htm'));
    const liens = page.locator('a[onclick^="play("]');
    await liens.nth(0).click();
    await page.waitForFunction(() => mediaPlayer && !mediaPlayer.paused && mediaPlayer.currentTime > 0);
    const etat = () => page.evaluate(() => ({
      fichier: HPfilename,
      source: mediaPlayer.querySelector('source').getAttribute('src'),
      type: mediaPlayer.querySelector('source').type,
      joue: !mediaPlayer.paused,
      controles: mediaPlayer.controls,
      lecteurs: document.querySelectorAll('#hiddenPlayer audio#audioHP').length,
    }));
    assert.deepEqual(await etat(), { fichier: 'sounds/a.wav', source: 'sounds/a.wav', type: 'audio/wav', joue: true, controles: false, lecteurs: 1 });
    await page.evaluate(() => { window.premier = mediaPlayer; });
    await liens.nth(1).click();
    await page.waitForFunction(() => mediaPlayer !== window.premier && !mediaPlayer.paused);
    assert.equal(await page.evaluate(() => window.premier.paused), true);
    assert.deepEqual(await etat(), { fichier: 'sounds/b.wav', source: 'sounds/b.wav', type: 'audio/wav', joue: true, controles: false, lecteurs: 1 });
    await liens.nth(1).click();
    assert.equal((await etat()).joue, false);
    await liens.nth(1).click();
    await page.waitForFunction(() => !mediaPlayer.paused);
    assert.deepEqual(await liens.allInnerTexts(), ['►', '►']);
    // An unknown extension gets no source and plays nothing, silently.
    await page.evaluate(() => play('sounds/c.xyz'));
    assert.equal(await page.evaluate(() => mediaPlayer.querySelectorAll('source').length), 0);
    assert.deepEqual(erreurs, []);
    await contexte.close();
  });
});

describe('light and dark', () => {
  // The button draws its sign (no emoji font needed) and speaks the page's language (French here).
  const etat = (p) => p.evaluate(() => [document.documentElement.className, document.querySelector('#qbTheme svg').getAttribute('class'), document.getElementById('qbTheme').title]);

  test('a stored "clair" beats a dark device, also when the device changes', async () => {
    const { contexte, page, erreurs } = await ouvrir(undefined, { colorScheme: 'dark' });
    await page.goto(srv.url('/simple.htm'));
    await page.evaluate(() => localStorage.setItem('qb-theme', 'clair'));
    await page.reload();
    assert.deepEqual(await etat(page), ['qb-clair', 'qbLune', 'Mode sombre']);
    assert.equal(await page.evaluate(() => getComputedStyle(document.body).backgroundColor), 'rgb(255, 255, 255)');
    await page.emulateMedia({ colorScheme: 'light' });
    await page.emulateMedia({ colorScheme: 'dark' });
    assert.deepEqual(await etat(page), ['qb-clair', 'qbLune', 'Mode sombre']);
    assert.deepEqual(erreurs, []);
    await contexte.close();
  });

  test('without a choice the page follows the device live; the button switches and remembers', async () => {
    const { contexte, page, erreurs } = await ouvrir(undefined, { colorScheme: 'dark' });
    await page.goto(srv.url('/simple.htm'));
    assert.deepEqual(await etat(page), ['qb-sombre', 'qbSoleil', 'Mode clair']);
    assert.equal(await page.evaluate(() => getComputedStyle(document.body).backgroundColor), 'rgb(17, 24, 39)');
    assert.equal(await page.getAttribute('#qbTheme', 'aria-label'), 'Mode sombre / clair');
    await page.emulateMedia({ colorScheme: 'light' });
    await page.waitForFunction(() => document.documentElement.className === 'qb-clair');
    await page.click('#qbTheme');
    assert.equal((await etat(page))[0], 'qb-sombre');
    assert.equal(await page.evaluate(() => localStorage.getItem('qb-theme')), 'sombre');
    await page.emulateMedia({ colorScheme: 'light' });
    await page.reload();
    assert.equal((await etat(page))[0], 'qb-sombre');
    assert.deepEqual(erreurs, []);
    await contexte.close();
  });

  test('in a sandboxed frame without storage the button still switches', async () => {
    const { contexte, page, erreurs } = await ouvrir(undefined, { colorScheme: 'light' });
    await page.goto(srv.url('/bac-a-sable.htm'));
    const cadre = page.frameLocator('#cadre');
    await cadre.locator('#qbTheme').click();
    assert.equal(await cadre.locator('html').getAttribute('class'), 'qb-sombre');
    await cadre.locator('#qbTheme').click();
    assert.equal(await cadre.locator('html').getAttribute('class'), 'qb-clair');
    assert.deepEqual(erreurs, []);
    await contexte.close();
  });
});

describe('utilities', () => {
  test('text and array helpers', async () => {
    const { contexte, page, erreurs } = await ouvrir();
    await page.goto(srv.url('/scorm.htm'));
    const r = await page.evaluate(() => {
      const melange = Shuffle([1, 2, 3, 4, 5, 6]);
      const reduit = [1, 2, 3, 4, 5, 6];
      ReduceItems(reduit, 2);
      return {
        trim: [TrimString('  deux   mots \n'), TrimString(''), TrimString('\r\n a  b \r\n')],
        longest: [FindLongest([]), FindLongest(['a', 'bcd', 'efg', 'h'])],
        temps: [MillisecondsToTime(187400), MillisecondsToTime(0), MillisecondsToTime(360000000)],
        melange: melange.slice().sort().join(), reduit: reduit.length,
        diacritiques: [0x2FF, 0x300, 0x370, 0x371, 0x20D0, 0x20FF, 0x3099, 0x309A, 0xFE20, 0xFE23, 0xFE24].map(IsCombiningDiacritic),
        cjk: [0x2FFF, 0x3000, 0xD7FF, 0xD800].map(IsCJK),
        guillemets: EscapeDoubleQuotes('a "b"'),
        vides: document.getElementById('Q_1_Guess').value,
        focus: (FocusAButton(), document.activeElement.id),
      };
    });
    assert.deepEqual(r, {
      trim: ['deux mots', '', 'a b'],
      longest: [-1, 1],
      temps: ['00:03:07', '00:00:00', '100:00:00'],
      melange: '1,2,3,4,5,6', reduit: 2,
      diacritiques: [false, true, true, false, true, true, true, true, true, true, false],
      cjk: [false, true, true, false],
      guillemets: 'a &quot;b&quot;',
      vides: '',
      focus: 'CheckButton1',
    });
    // Backspace outside a text box does not take the browser back; inside one it deletes.
    await page.goto(srv.url('/index.htm'));
    await page.goto(srv.url('/simple.htm'));
    await page.click('.Titles');
    assert.equal(await page.evaluate(() => {
      const e = new KeyboardEvent('keydown', { keyCode: 8, key: 'Backspace', cancelable: true, bubbles: true });
      document.body.dispatchEvent(e);
      return e.defaultPrevented;
    }), true);
    await page.keyboard.press('Backspace');
    await page.waitForTimeout(100);
    assert.equal(page.url(), srv.url('/simple.htm'));
    await page.fill('#Gap0', 'rosee');
    await page.press('#Gap0', 'Backspace');
    assert.equal(await page.inputValue('#Gap0'), 'rose');
    assert.deepEqual(erreurs, []);
    await contexte.close();
  });
});
