// Every QCloze form in a learning platform, in headless Chromium: the score,
// one objective and one interaction per gap, incomplete (and no score yet)
// while gaps are left and the page goes on, completed once the page has
// ended, every gap right or not (time-out when the timer ends it), each gap
// answered judged, and the results posted.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { pageHoteScorm, valeursScorm, appelsScorm } from '../outils/page-eleve.mjs';
import { pageDe } from '../outils/pages-jmatch.mjs';
import { environnementEleve, avecEleve, message, glisser } from '../outils/eleve-jmatch.mjs';

const ENVOI = { section: { 'send-email': '1' }, g: { 'include-scorm-12': '1', 'formmail-url': '/formmail', email: 'prof@ecole.example' } };
const finir = async (f) => {
  await f.click('#FinishButton');
  await message(f);
  await f.click('#FinishButton');
  await message(f);
};

// Each form: what the student does in the page (a frame), ending it, the
// score, the interactions' type, and each gap's [status, raw score,
// response] (a gap answered is passed or failed, its interaction's result
// correct or wrong); some gap wrong at a check before the end reports the
// attempt incomplete then.
const FORMES = {
  'trous-juste': {
    page: 'trous',
    async jouer(f) {
      await f.fill('#Gap0', 'chien');
      await f.fill('#Gap1', 'sofa');
      await f.click('#CheckButton1');
    },
    score: 100, type: 'fill-in', trous: [['passed', '100', 'chien'], ['passed', '100', 'sofa']],
  },
  trous: {
    async jouer(f) {
      await f.fill('#Gap1', 'couch');
      await f.click('#CheckButton1');
      await finir(f);
    },
    score: 50, type: 'fill-in', trous: [['incomplete', '0', ''], ['passed', '100', 'couch']],
  },
  dictee: {
    async jouer(f) {
      await f.fill('#Gap0', 'my brother is 12 years');
      await f.fill('#Gap1', 'The cat sleeps.');
      await f.click('#CheckButton1');
      await message(f);
    },
    score: 77, type: 'fill-in', trous: [['failed', '66', 'my brother is 12 years'], ['passed', '100', 'The cat sleeps.']],
  },
  fia: {
    async jouer(f) {
      await f.click('#GapSpan0 > span');
      await message(f);
      await f.click('#HintButton');
      await message(f);
    },
    score: 25, type: 'fill-in', trous: [['passed', '100', 'chiens'], ['incomplete', '0', ''], ['incomplete', '0', ''], ['incomplete', '0', '']],
  },
  fib: {
    async jouer(f) {
      await f.click('#GapSpan0 > span');
      await f.fill('#Gap0', 'mice');
      await f.click('#CheckButton1');
      await message(f);
      await finir(f);
    },
    score: 50, type: 'fill-in', trous: [['passed', '100', 'mice'], ['incomplete', '0', '']],
  },
  jcdd: {
    async jouer(f) {
      await f.selectOption('#Gap1', { label: 'has' });
      await f.selectOption('#Gap0', { label: 'has' });
      await f.click('#CheckButton1');
      await message(f);
      await finir(f);
    },
    score: 25, type: 'fill-in', trous: [['failed', '0', 'has'], ['passed', '100', 'has'], ['incomplete', '0', ''], ['incomplete', '0', '']],
  },
  choix: {
    async jouer(f) {
      await f.click('#Choice0_0');
      await f.click('#CheckButton1');
      await message(f);
      await finir(f);
    },
    score: 50, type: 'fill-in', trous: [['passed', '100', 'chat'], ['incomplete', '0', '']],
  },
  glisser: {
    async jouer(f) {
      await glisser(f, '#WordBank >> text=are', '#Slot0');
      await f.click('#CheckButton1');
      await message(f);
      await finir(f);
    },
    score: 50, type: 'fill-in', trous: [['passed', '100', 'are'], ['incomplete', '0', '']],
  },
};

const env = environnementEleve((srv) => {
  for (const forme of [...Object.keys(FORMES), 'jg']) {
    srv.publier(`/${forme}.htm`, pageDe(`${FORMES[forme]?.page ?? forme}.jcl`, ENVOI));
    srv.publier(`/hote-${forme}.htm`, pageHoteScorm(srv.url(`/${forme}.htm`)));
  }
  srv.publier('/trous-minuteur.htm', pageDe('trous.jcl', { ...ENVOI, minuteur: { actif: true, secondes: '2' } }));
  srv.publier('/hote-minuteur.htm', pageHoteScorm(srv.url('/trous-minuteur.htm')));
});

// corps({ page, erreurs, cadre }) on the page of a form inside its platform
// host, once the exercise frame has found the run-time.
function dansPlateforme(forme, corps) {
  return avecEleve(env.nav, env.srv.url(`/hote-${forme}.htm`), {}, async (o) => {
    const cadre = o.page.frame({ name: 'exercice' });
    await cadre.waitForFunction(() => window.State && State.length === I.length && window.API);
    return corps({ ...o, cadre });
  });
}

test('every scoring form reports its score and each gap; incomplete while it goes on, completed once ended, gaps right or not, each answered one passed or failed; the results posted', async () => {
  for (const [forme, { jouer, score, type, trous }] of Object.entries(FORMES)) {
    await dansPlateforme(forme, async ({ page, erreurs, cadre }) => {
      const avant = env.srv.envois.length;
      await jouer(cadre);
      const envoi = (await env.srv.attendreEnvois(avant + 1)).at(-1);
      assert.equal(envoi.champs.Score, `${score}%`, forme);
      const { dernieres: v, toutes } = await valeursScorm(page);
      assert.equal(v['cmi.core.score.raw'], String(score), forme);
      const juste = trous.every(([statut]) => statut === 'passed');
      assert.deepEqual([v['cmi.core.lesson_status'], v['cmi.core.exit']], ['completed', ''], forme);
      // the lesson's score goes with the end only: no mastery rule judges an attempt under way
      assert.equal(toutes.filter((t) => t.startsWith('cmi.core.score.raw=')).length, 1, forme);
      const recus = trous.map((_, i) => [v[`cmi.objectives.${i}.status`], v[`cmi.objectives.${i}.score.raw`], v[`cmi.interactions.${i}.student_response`] ?? '']);
      assert.deepEqual(recus, trous, forme);
      const RESULTATS = { passed: 'correct', failed: 'wrong' };
      assert.deepEqual(trous.map((_, i) => v[`cmi.interactions.${i}.result`] ?? ''), trous.map(([statut]) => RESULTATS[statut] ?? ''), forme);
      assert.deepEqual(trous.map((_, i) => [v[`cmi.objectives.${i}.id`], v[`cmi.interactions.${i}.type`]]),
        trous.map((_, i) => [`objGap_${i + 1}`, type]), forme);
      assert.equal(v[`cmi.objectives.${trous.length}.id`], undefined, `${forme}: one objective per gap that counts`);
      assert.ok(toutes.includes('cmi.core.lesson_status=incomplete') || juste || ['fia', 'dictee'].includes(forme), `${forme}: incomplete before the end`);
      assert.equal((await appelsScorm(page)).at(-1)[0], 'LMSFinish', forme);
      assert.deepEqual(erreurs, [], forme);
    });
  }
});

test('the timer ends a page: time-out; the glossary only tells it was browsed', async () => {
  await avecEleve(env.nav, env.srv.url('/hote-minuteur.htm'), { horloge: true }, async ({ page, erreurs }) => {
    await page.clock.runFor(100);
    const cadre = page.frame({ name: 'exercice' });
    await cadre.waitForFunction(() => window.State && State.length === I.length && window.API);
    await cadre.fill('#Gap0', 'chien');
    await page.clock.runFor(3100);
    const { dernieres } = await valeursScorm(page);
    assert.equal(dernieres['cmi.core.exit'], 'time-out');
    assert.equal(dernieres['cmi.core.score.raw'], '50');
    assert.equal(await cadre.locator('#Timer').textContent(), 'Temps écoulé !');
    assert.deepEqual(erreurs, []);
  });
  await dansPlateforme('jg', async ({ page, erreurs, cadre }) => {
    await cadre.hover('#Gloss0');
    const { toutes } = await valeursScorm(page);
    assert.deepEqual(toutes, ['cmi.core.lesson_status=browsed', 'cmi.core.score.min=0', 'cmi.core.score.max=100']);
    assert.deepEqual(erreurs, []);
  });
});
