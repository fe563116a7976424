// The QQuiz page's end in headless Chromium: Finish, the timer, the report
// to a learning platform, the results sent, and the listening document
// with its limited plays.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { pageHoteScorm, valeursScorm, wavSinus } from '../outils/page-eleve.mjs';
import { pageDe } from '../outils/pages-jmatch.mjs';
import { environnementEleve, avecEleve, message } from '../outils/eleve-jmatch.mjs';

const env = environnementEleve((srv) => {
  srv.publier('/quiz.htm', pageDe('quiz.jqz'));
  srv.publier('/quiz-minuteur.htm', pageDe('quiz.jqz', { minuteur: { actif: true, secondes: '3' } }));
  srv.publier('/quiz-scorm.htm', pageDe('quiz.jqz', {
    section: { 'send-email': '1' }, g: { 'include-scorm-12': '1', 'formmail-url': '/formmail', email: 'prof@ecole.example' },
  }));
  srv.publier('/hote.htm', pageHoteScorm(srv.url('/quiz-scorm.htm')));
  srv.publier('/ecoute.htm', pageDe('quiz-ecoute.jqz'));
  // Long enough that no play ends before the test ends it (a play runs on
  // the browser's own time, however slowly the test goes).
  srv.publier('/sounds/ecoute.wav', wavSinus(60, 440));
});

const pret = (page) => page.waitForFunction(() => window.State && State.length > 0);

test('Finish: a warning with the questions left, then the end, the questions not done counting 0', async () => {
  await avecEleve(env.nav, env.srv.url('/quiz.htm'), {}, async ({ page, erreurs }) => {
    await pret(page);
    await page.click('#Q_0_0_Btn');
    await message(page);
    await page.click('#FinishButton');
    assert.equal(await message(page), 'Il reste 4 question(s). Cliquez encore pour finir.');
    await page.click('#FinishButton');
    // 100 of the weights 100, 100, 100, 100 and 50.
    assert.equal(await message(page), 'Score : 22%.');
    assert.equal(await page.locator('#InstructionsDiv').innerHTML(), 'Score : 22%.<br>Terminé !');
    assert.equal(await page.locator('#FinishButton').isVisible(), false);
    assert.equal(await page.evaluate(() => [Locked, Finished, State.map((s) => s.Score).join(' ')].join()), 'true,true,1 0 0 0 0');
    await page.click('#NextQButton');
    await page.check('#Q_1_0_Chk');
    await page.click('#Q_1 >> text=Vérifier');
    assert.equal(await page.locator('#FeedbackDialog[open]').count(), 0, 'an ended quiz checks nothing more');
    assert.deepEqual(erreurs, []);
  });
});

test('the timer at 0: the times-up text, every question not done counts 0, the page is locked', async () => {
  await avecEleve(env.nav, env.srv.url('/quiz-minuteur.htm'), { horloge: true }, async ({ page, erreurs }) => {
    await page.clock.runFor(100);
    await pret(page);
    await page.click('#Q_0_1_Btn');
    await message(page);
    await page.clock.runFor(4100);
    assert.equal(await message(page), 'Temps écoulé !');
    assert.equal(await page.locator('#Timer').textContent(), 'Temps écoulé !');
    assert.equal(await page.locator('#InstructionsDiv').innerHTML(), 'Score : 0%.<br>Terminé !');
    await page.click('#Q_0_0_Btn');
    assert.equal(await message(page), 'Oui, Paris.');
    assert.equal(await page.evaluate(() => [Locked, State[0].Score].join()), 'true,0');
    assert.deepEqual(erreurs, []);
  });
});

test('in a learning platform: one objective and interaction per question, never a negative score; completed at the end; results posted', async () => {
  await avecEleve(env.nav, env.srv.url('/hote.htm'), {}, async ({ page, erreurs }) => {
    const cadre = page.frame({ name: 'exercice' });
    await cadre.waitForFunction(() => window.State && State.length > 0);
    // Tried and wrong, not done yet.
    await cadre.click('#Q_0_1_Btn');
    await message(cadre);
    let v = (await valeursScorm(page)).dernieres;
    assert.equal(v['cmi.core.lesson_status'], 'incomplete');
    assert.equal(v['cmi.objectives.0.id'], 'objItem_1');
    assert.equal(v['cmi.interactions.0.id'], 'intItem_1');
    assert.equal(v['cmi.objectives.0.status'], 'incomplete');
    assert.equal(v['cmi.objectives.0.score.raw'], '0');
    assert.equal(v['cmi.interactions.0.student_response'], 'B');
    assert.equal(v['cmi.interactions.0.weighting'], '100');
    assert.equal(v['cmi.interactions.4.weighting'], '50');
    // choices tracked as letters, typed answers as text
    assert.deepEqual([0, 1, 2, 3].map((i) => v[`cmi.interactions.${i}.type`]), ['performance', 'performance', 'fill-in', 'fill-in']);
    await cadre.click('#Q_0_0_Btn');
    await message(cadre);
    await cadre.click('#NextQButton');
    await cadre.check('#Q_1_0_Chk');
    await cadre.check('#Q_1_1_Chk');
    await cadre.click('#Q_1 >> text=Vérifier');
    await message(cadre);
    const avant = env.srv.envois.length;
    await cadre.click('#FinishButton');
    await message(cadre);
    await cadre.click('#FinishButton');
    await message(cadre);
    const envoi = (await env.srv.attendreEnvois(avant + 1)).at(-1);
    // (0.5 + 1) x 100 of the weights 450.
    assert.equal(envoi.champs.Score, '33%');
    assert.equal(envoi.champs.recipient, 'prof@ecole.example');
    const { dernieres, toutes } = await valeursScorm(page);
    assert.equal(dernieres['cmi.core.score.raw'], '33');
    assert.equal(dernieres['cmi.core.lesson_status'], 'completed');
    // the questions answered judged, right at the last try
    assert.deepEqual([0, 1, 2].map((i) => [dernieres[`cmi.objectives.${i}.status`], dernieres[`cmi.objectives.${i}.score.raw`], dernieres[`cmi.interactions.${i}.result`]]),
      [['passed', '50', 'correct'], ['passed', '100', 'correct'], ['incomplete', '0', undefined]]);
    assert.equal(dernieres['cmi.interactions.0.student_response'], 'B | A');
    assert.equal(dernieres['cmi.interactions.1.student_response'], 'YYNN');
    for (const valeur of toutes.filter((t) => /score\.raw=/.test(t))) assert.match(valeur, /=\d+$/, valeur);
    const appels = await page.evaluate(() => window.appelsScorm.map((a) => a[0]));
    assert.equal(appels.at(-1), 'LMSFinish');
    assert.deepEqual(erreurs, []);
  });
});

test('listening document: two plays, a pause costs none, the limit holds across a reload', async () => {
  await avecEleve(env.nav, env.srv.url('/ecoute.htm'), {}, async ({ page, erreurs }) => {
    await pret(page);
    const etat = () => page.evaluate(() => [document.getElementById('COCounter').textContent, document.getElementById('COButton').disabled].join(' | '));
    // The student listens to the end of the play under way (once the
    // player knows the sound's length: a new play may still be loading it).
    const fini = async () => {
      await page.waitForFunction(() => window.mediaPlayer && !mediaPlayer.paused && Number.isFinite(mediaPlayer.duration));
      await page.evaluate(() => { mediaPlayer.currentTime = mediaPlayer.duration - 0.05; });
      await page.waitForFunction(() => window.mediaPlayer && mediaPlayer.ended);
    };
    assert.equal(await etat(), 'Écoute 1 sur 2 | false');
    await page.click('#COButton');
    await page.waitForFunction(() => window.mediaPlayer && !mediaPlayer.paused && mediaPlayer.currentTime > 0);
    assert.equal(await etat(), 'Écoute 2 sur 2 | false');
    // Pausing and going on within the same play.
    await page.click('#COButton');
    assert.equal(await page.evaluate(() => mediaPlayer.paused), true);
    await page.click('#COButton');
    assert.equal(await etat(), 'Écoute 2 sur 2 | false');
    await fini();
    await page.click('#COButton');
    assert.equal(await etat(), 'Plus d’écoute | true');
    await fini();
    await page.reload();
    await pret(page);
    assert.equal(await etat(), 'Plus d’écoute | true');
    assert.equal(await page.evaluate(() => Object.keys(localStorage).filter((k) => k.startsWith('qbCO|')).join()), 'qbCO|/ecoute.htm|sounds/ecoute.wav|2');
    assert.deepEqual(erreurs, []);
  });
});
