// QMix sentences built by clicking, one sentence and several, answered in
// headless Chromium as a student would.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { pageHoteScorm, appelsScorm, valeursScorm } from '../outils/page-eleve.mjs';
import { pageDe } from '../outils/pages-jmatch.mjs';
import { environnementEleve, avecEleve, message } from '../outils/eleve-jmatch.mjs';
import { TEXTES_MIX, reglagesTextes } from '../outils/eleve-outils.mjs';

const reglagesMix = (section, g, extra) => reglagesTextes(TEXTES_MIX, section, g, extra);

const env = environnementEleve((srv) => {
  srv.publier('/standard.htm', pageDe('jmix-standard', reglagesMix()));
  srv.publier('/standard-scorm.htm', pageDe('jmix-standard', reglagesMix({ 'send-email': '1' }, {
    'include-scorm-12': '1', 'formmail-url': '/formmail', email: 'prof@ecole.example',
  })));
  srv.publier('/hote-standard.htm', pageHoteScorm(srv.url('/standard-scorm.htm')));
  srv.publier('/standard-minuteur.htm', pageDe('jmix-standard', reglagesMix({}, {}, { minuteur: { actif: true, secondes: '3' } })));
  srv.publier('/plusieurs.htm', pageDe('jmix-plusieurs', reglagesMix()));
  srv.publier('/plusieurs-scorm.htm', pageDe('jmix-plusieurs', reglagesMix({}, { 'include-scorm-12': '1' })));
  srv.publier('/hote-plusieurs.htm', pageHoteScorm(srv.url('/plusieurs-scorm.htm')));
});

const pret = (page) => page.waitForFunction(() => window.Ready === true);

// Clicks the segments of these texts, each the first link left with that text.
async function cliquer(page, textes) {
  for (const t of textes) {
    await page.locator('#SegmentDiv a.ExSegment', { hasText: new RegExp(`^${t.replace(/[.?¿]/g, '\\$&')}$`) }).first().click();
  }
}

const phrase = (page) => page.locator('#GuessDiv').innerHTML();

describe('one sentence (standard)', () => {
  test('spacing before punctuation and the capital; the right sentence gives 100 and shows the other accepted one', async () => {
    await avecEleve(env.nav, env.srv.url('/standard.htm'), {}, async ({ page, erreurs }) => {
      await pret(page);
      assert.equal(await page.locator('#SegmentDiv a.ExSegment').count(), 7);
      // The second "the" first: identical segments are one for the student.
      await cliquer(page, ['the', 'cat', 'sleeps', 'on']);
      await page.locator('#SegmentDiv a.ExSegment', { hasText: /^the$/ }).first().click();
      assert.equal(await phrase(page), 'The cat sleeps on the');
      await page.click('#UndoButton');
      assert.equal(await phrase(page), 'The cat sleeps on');
      await cliquer(page, ['the', 'sofa', '.']);
      assert.equal(await phrase(page), 'The cat sleeps on the sofa.');
      await page.click('#CheckButton1');
      assert.equal(await message(page), 'The cat sleeps on the sofa.<br>Bravo !<br>Score : 100%.<br>Aussi juste :<br>On the sofa the cat sleeps.');
      assert.equal(await page.locator('#SegmentDiv a').count(), 0);
      assert.match(await page.locator('#InstructionsDiv').textContent(), /^Score : 100%\.$/);
      assert.equal(await page.evaluate(() => [Score, Locked, Finished].join()), '100,true,true');
      assert.deepEqual(erreurs, []);
    });
  });

  test('a wrong check and a hint before the right sentence: 71; each message cuts the sentence back to its right part', async () => {
    await avecEleve(env.nav, env.srv.url('/standard.htm'), {}, async ({ page, erreurs }) => {
      await pret(page);
      await cliquer(page, ['the', 'sofa']);
      await page.click('#CheckButton1');
      assert.equal(await message(page), 'The sofa<br>Pas encore.<br>Juste jusque-là :<br>The');
      assert.equal(await phrase(page), 'The');
      await page.click('#HintButton');
      assert.equal(await message(page), 'The<br>Juste jusque-là :<br>The<br>Ensuite : cat');
      // The keyboard adds segments as well: Enter on a focused link.
      await page.locator('#SegmentDiv a.ExSegment', { hasText: /^cat$/ }).focus();
      await page.keyboard.press('Enter');
      await cliquer(page, ['sleeps', 'on', 'the', 'sofa', '.']);
      await page.click('#CheckButton1');
      assert.match(await message(page), /^The cat sleeps on the sofa\.<br>Bravo !<br>Score : 71%\./);
      assert.deepEqual(erreurs, []);
    });
  });

  test('Finish with three segments placed, two of them right, after a hint: the ending check\'s penalty counts first, 0', async () => {
    await avecEleve(env.nav, env.srv.url('/standard.htm'), {}, async ({ page, erreurs }) => {
      await pret(page);
      await page.click('#HintButton');
      assert.equal(await message(page), 'Ensuite : the');
      await cliquer(page, ['the', 'cat', 'on']);
      await page.click('#FinishButton');
      assert.equal(await message(page), 'The sentence is not finished: only the correct part will count. Click again to finish.');
      await page.click('#FinishButton');
      assert.equal(await message(page), 'Score : 0%.');
      assert.equal(await page.locator('#FinishButton').isVisible(), false);
      await page.click('#CheckButton1');
      assert.equal(await page.locator('#FeedbackDialog[open]').count(), 0, 'a locked page checks nothing');
      assert.deepEqual(erreurs, []);
    });
  });

  test('the end of the timer: times-up text, the right beginning counts', async () => {
    await avecEleve(env.nav, env.srv.url('/standard-minuteur.htm'), { horloge: true }, async ({ page, erreurs }) => {
      await pret(page);
      await cliquer(page, ['the', 'cat', 'sleeps', 'on', 'sofa']);
      await page.clock.runFor(4100);
      // Four right of seven, one penalty for the ending check: floor(3 x 100 / 7).
      assert.equal(await message(page), 'Score : 42%.');
      assert.equal(await page.locator('#Timer').textContent(), 'Temps écoulé !');
      assert.equal(await page.locator('#SegmentDiv a').count(), 0);
      assert.deepEqual(erreurs, []);
    });
  });

  test('in a learning platform: the sentences tried, the score and the completion reach SCORM; the results are posted', async () => {
    await avecEleve(env.nav, env.srv.url('/hote-standard.htm'), {}, async ({ page, erreurs }) => {
      const cadre = page.frame({ name: 'exercice' });
      await cadre.waitForFunction(() => window.Ready === true);
      await cliquer(cadre, ['the', 'sofa']);
      await cadre.click('#CheckButton1');
      await message(cadre);
      assert.ok((await valeursScorm(page)).toutes.includes('cmi.core.lesson_status=browsed'));
      await cliquer(cadre, ['cat', 'sleeps', 'on', 'the', 'sofa', '.']);
      const avant = env.srv.envois.length;
      await cadre.click('#CheckButton1');
      await message(cadre);
      const envois = await env.srv.attendreEnvois(avant + 1);
      assert.equal(envois[envois.length - 1].champs.Score, '85%');
      const valeurs = (await valeursScorm(page)).toutes;
      for (const v of ['cmi.core.score.raw=85', 'cmi.objectives.0.id=objItem_1', 'cmi.interactions.0.id=intItem_1', 'cmi.objectives.0.status=passed',
        'cmi.interactions.0.result=correct',
        'cmi.interactions.0.type=fill-in', 'cmi.interactions.0.student_response=The sofa | The cat sleeps on the sofa.',
        'cmi.core.lesson_status=completed']) assert.ok(valeurs.includes(v), v);
      const appels = await appelsScorm(page);
      assert.equal(appels[appels.length - 1][0], 'LMSFinish');
      assert.deepEqual(erreurs, []);
    });
  });
});

describe('several sentences (plusieurs)', () => {
  test('a bar moves between sentences that keep their state; Finish warns with 2 sentences left, then scores 33', async () => {
    await avecEleve(env.nav, env.srv.url('/plusieurs.htm'), {}, async ({ page, erreurs }) => {
      await pret(page);
      const barre = () => page.locator('#PhraseNumber').textContent();
      assert.equal(await barre(), ' Sentence 1 / 3 ');
      assert.equal(await page.locator('#PrevPhraseButton').isDisabled(), true);
      await page.click('#NextPhraseButton');
      await cliquer(page, ['¿', 'Qué', 'tal']);
      assert.equal(await phrase(page), '¿Qué tal');
      await page.click('#PrevPhraseButton');
      await cliquer(page, ['I', 'like', 'chess', '.']);
      await page.click('#CheckButton1');
      assert.equal(await message(page), 'I like chess.<br>Bravo !<br>Next sentence!');
      // The next sentence not done comes, as it was left.
      assert.equal(await barre(), ' Sentence 2 / 3 ');
      assert.equal(await phrase(page), '¿Qué tal');
      await page.click('#PrevPhraseButton');
      assert.equal(await barre(), ' Sentence 1 / 3 \u2714 ');
      assert.equal(await page.locator('#SegmentDiv a').count(), 0);
      await page.click('#FinishButton');
      assert.equal(await message(page), '2 sentence(s) not done yet: they will count 0. Click again to finish.');
      await page.click('#FinishButton');
      assert.equal(await message(page), 'Score : 33%.');
      assert.equal(await page.locator('#FinishButton').count(), 0);
      // Once finished, the click page moves no more.
      assert.equal(await page.locator('#NextPhraseButton').isDisabled(), true);
      assert.deepEqual(erreurs, []);
    });
  });

  test('in a learning platform the bar\'s Finish reports the completion and the score, as the drag page does', async () => {
    await avecEleve(env.nav, env.srv.url('/hote-plusieurs.htm'), {}, async ({ page, erreurs }) => {
      const cadre = page.frame({ name: 'exercice' });
      await cadre.waitForFunction(() => window.Ready === true);
      await cliquer(cadre, ['I', 'like', 'chess', '.']);
      await cadre.click('#CheckButton1');
      await message(cadre);
      await cadre.click('#FinishButton');
      await message(cadre);
      await cadre.click('#FinishButton');
      assert.equal(await message(cadre), 'Score : 33%.');
      const valeurs = (await valeursScorm(page)).toutes;
      for (const v of ['cmi.core.lesson_status=completed', 'cmi.core.score.raw=33', 'cmi.objectives.0.status=failed',
        'cmi.interactions.0.result=wrong', 'cmi.interactions.0.student_response=I like chess.']) assert.ok(valeurs.includes(v), v);
      assert.equal((await appelsScorm(page)).at(-1)[0], 'LMSFinish');
      assert.deepEqual(erreurs, []);
    });
  });
});
