// The QQuiz page answered in headless Chromium as a student would: each kind
// of question, its scores and feedback, the navigation and the keypad.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { pageDe } from '../outils/pages-jmatch.mjs';
import { environnementEleve, avecEleve, message } from '../outils/eleve-jmatch.mjs';

const env = environnementEleve((srv) => {
  srv.publier('/quiz.htm', pageDe('quiz.jqz'));
  srv.publier('/quiz-clavier.htm', pageDe('quiz.jqz', { section: { 'include-keypad': '1' }, g: { 'keypad-characters': 'é à' } }));
  // A multiple-choice question whose last answer is marked (as in files made elsewhere) as not for the list.
  srv.publier('/quiz-mc.htm', pageDe('quiz.jqz', { modifier: (m) => { m.questions[0].reponses[2].mc = false; } }));
  // The first question (weight 100) and the one whose right answer has a percent of 0 (weight 50).
  srv.publier('/quiz-melange.htm', pageDe('quiz.jqz', { section: { 'shuffle-questions': '1' } }));
  srv.publier('/quiz-poids.htm', pageDe('quiz.jqz', { modifier: (m) => { m.questions = [m.questions[0], m.questions[4]]; } }));
});

const pret = (page) => page.waitForFunction(() => window.State && State.length > 0);

// A fresh page, the answers given in order (a selector to press, or
// [selector, text] to type and send), then suite({ page, erreurs, retours })
// with the feedback of each.
function repondre(adresse, gestes, suite) {
  return avecEleve(env.nav, env.srv.url(adresse), {}, async ({ page, erreurs }) => {
    await pret(page);
    const retours = [];
    for (const geste of gestes) {
      if (Array.isArray(geste)) {
        await page.fill(geste[0], geste[1]);
        await page.press(geste[0], 'Enter');
      } else {
        await page.click(geste);
      }
      retours.push(await message(page));
    }
    await suite({ page, erreurs, retours });
  });
}

const allerA = async (page, numero) => {
  for (let i = 1; i < numero; i++) await page.click('#NextQButton');
};

describe('multiple choice', () => {
  test('right at once 1, at the second try 0.5, both wrong answers first 0; a wrong answer pressed again costs nothing', async () => {
    const cas = [
      [['#Q_0_0_Btn'], 'Oui, Paris.<br>Score : 100%.<br>Fait : 1/5.'],
      [['#Q_0_1_Btn', '#Q_0_1_Btn', '#Q_0_0_Btn'], 'Oui, Paris.<br>Score : 50%.<br>Fait : 1/5.'],
      [['#Q_0_1_Btn', '#Q_0_2_Btn'], 'Faux.<br>Score : 0%.<br>Fait : 1/5.'],
    ];
    for (const [gestes, attendu] of cas) {
      await repondre('/quiz.htm', gestes, async ({ page, erreurs, retours }) => {
        assert.equal(retours.at(-1), attendu, gestes.join(' '));
        if (gestes.length > 1) {
          assert.equal(retours[0], 'Non, pas Lyon.');
          assert.equal(await page.locator('#Q_0_1_Btn').textContent(), 'NON');
        }
        assert.equal(await page.locator('#Q_0_0_Btn').textContent(), gestes.includes('#Q_0_0_Btn') ? 'OUI' : '?');
        assert.match(await page.locator('#InstructionsDiv').innerHTML(), new RegExp(`^${attendu.slice(attendu.indexOf('Score'))}`));
        // A done question only shows its feedback again.
        await page.click('#Q_0_0_Btn');
        assert.equal(await message(page), 'Oui, Paris.');
        assert.deepEqual(erreurs, []);
      });
    }
  });

  test('every answer a multiple-choice question shows counts as offered, whatever its list mark', async () => {
    await repondre('/quiz-mc.htm', ['#Q_0_1_Btn', '#Q_0_0_Btn'], ({ erreurs, retours }) => {
      // Three answers offered: right at the second try, (3 - 2) / 2.
      assert.equal(retours[0], 'Non, pas Lyon.');
      assert.equal(retours[1], 'Oui, Paris.<br>Score : 50%.<br>Fait : 1/5.');
      assert.deepEqual(erreurs, []);
    });
  });

  test('weights 100 and 50 scored 1 and 0 give 66; a right answer whose percent reads 0 still scores 1', async () => {
    await repondre('/quiz-poids.htm', ['#Q_0_0_Btn'], async ({ page, erreurs }) => {
      await page.click('#NextQButton');
      await page.click('#Q_1_1_Btn');
      assert.equal(await message(page), 'Faux.<br>Score : 66%.<br>Terminé !');
      assert.deepEqual(erreurs, []);
    });
    await repondre('/quiz-poids.htm', [], async ({ page, erreurs }) => {
      await page.click('#NextQButton');
      await page.click('#Q_1_0_Btn');
      assert.equal(await message(page), 'Juste !<br>Score : 100%.<br>Fait : 1/2.');
      assert.equal(await page.evaluate(() => State[1].Score), 1);
      assert.deepEqual(erreurs, []);
    });
  });
});

test('multi-select: right at the second check scores 0.75; each box is named by its answer\'s text', async () => {
  await avecEleve(env.nav, env.srv.url('/quiz.htm'), {}, async ({ page, erreurs }) => {
    await pret(page);
    await allerA(page, 2);
    await page.getByRole('checkbox', { name: '2', exact: true }).check();
    await page.getByRole('checkbox', { name: '5', exact: true }).check();
    await page.click('#Q_1 >> text=Vérifier');
    assert.equal(await message(page), '2 / 4<br>Cinq est impair.');
    await page.getByRole('checkbox', { name: 'quatre & « 4 »' }).check();
    // A click on an answer's text ticks its box.
    await page.click('#Q_1 label[for="Q_1_2_Chk"]');
    assert.equal(await page.isChecked('#Q_1_2_Chk'), false);
    await page.click('#Q_1 >> text=Vérifier');
    assert.equal(await message(page), '4 / 4<br><br>Score : 75%.<br>Fait : 1/5.');
    assert.equal(await page.evaluate(() => State[1].Track), 'YNYN | YYNN');
    assert.deepEqual(erreurs, []);
  });
});

describe('short answers', () => {
  test('partial match, its hint and the right answer; an empty guess costs nothing', async () => {
    const cas = [
      // house: ho, u, se agree and differ; then right at the second try: (80 + 100) / 200.
      [[['#Q_2_Guess', 'house'], ['#Q_2_Guess', 'Horse']], [
        'En partie faux : <span class="PartialAnswer">ho<span class="Highlight">u</span>se</span>',
        'Yes, a horse!<br>Réponses justes :<br>cheval<br><br>Score : 90%.<br>Fait : 1/5.']],
      // With the hint between: a try more and a fifth of a try: 180 / 320.
      [[['#Q_2_Guess', ''], ['#Q_2_Guess', 'house'], '#Q_2 >> text=Indice', ['#Q_2_Guess', 'horse']], [
        'Écrivez une réponse.',
        'En partie faux : <span class="PartialAnswer">ho<span class="Highlight">u</span>se</span>',
        'Lettre suivante :<br><span class="PartialAnswer">ho<span class="Highlight">r</span></span>',
        'Yes, a horse!<br>Réponses justes :<br>cheval<br><br>Score : 56%.<br>Fait : 1/5.']],
      // A wrong answer of the list gives its own feedback; a hint on an empty box, the first letter.
      [['#Q_2 >> text=Indice', ['#Q_2_Guess', 'Donkey']], ['Lettre suivante :<br>h', 'Not a donkey.']],
      // What a student types stays text; a guess that shares nothing with a right answer is just wrong.
      [[['#Q_2_Guess', 'h<i>x']], ['En partie faux : <span class="PartialAnswer">h<span class="Highlight">&lt;i&gt;x</span></span>']],
      [[['#Q_2_Guess', 'zebra'], '#Q_2 >> text=Indice'], ['Faux.', 'Faux.<br>Lettre suivante :<br>h']],
    ];
    for (const [gestes, attendus] of cas) {
      await avecEleve(env.nav, env.srv.url('/quiz.htm'), {}, async ({ page, erreurs }) => {
        await pret(page);
        await allerA(page, 3);
        const retours = [];
        for (const geste of gestes) {
          if (Array.isArray(geste)) { await page.fill(geste[0], geste[1]); await page.press(geste[0], 'Enter'); } else await page.click(geste);
          retours.push(await message(page));
        }
        assert.deepEqual(retours, attendus);
        if (attendus.at(-1).startsWith('Yes')) {
          assert.equal(await page.locator('#Q_2 span.Answer').textContent(), gestes.at(-1)[1]);
          assert.equal(await page.locator('#Q_2_Guess').count(), 0);
        }
        assert.deepEqual(erreurs, []);
      });
    }
  });

  test('hybrid: after two wrong short answers the offered answers come as multiple choice', async () => {
    await avecEleve(env.nav, env.srv.url('/quiz.htm'), {}, async ({ page, erreurs }) => {
      await pret(page);
      await allerA(page, 4);
      assert.equal(await page.locator('#Q_3_Hybrid_MC').isVisible(), false);
      for (const mot of ['gris', 'noir']) {
        await page.fill('#Q_3_Guess', mot);
        await page.press('#Q_3_Guess', 'Enter');
        assert.equal(await message(page), 'Faux.');
      }
      assert.equal(await page.locator('#Q_3_Hybrid_MC').isVisible(), true);
      assert.equal(await page.locator('#Q_3_SA').isVisible(), false);
      assert.deepEqual(await page.locator('#Q_3_Hybrid_MC li').allTextContents(), ['bleu', 'vert', 'rouge'].map((m) => `?\u00a0\u00a0${m}`));
      await page.click('#Q_3_0_Btn');
      assert.equal(await message(page), 'Juste !<br>Score : 0%.<br>Fait : 1/5.');
      assert.deepEqual(erreurs, []);
    });
  });

  test('show the answer: the right answers, a question not done counts 0 and its box gives way; a question done keeps its score', async () => {
    await avecEleve(env.nav, env.srv.url('/quiz.htm'), {}, async ({ page, erreurs }) => {
      await pret(page);
      await allerA(page, 3);
      await page.click('#Q_2 >> text=Voir la réponse');
      assert.equal(await message(page), 'Réponses justes :<br>horse<br>cheval');
      assert.equal(await page.locator('#Q_2 span.Answer').textContent(), 'horse');
      assert.match(await page.locator('#InstructionsDiv').innerHTML(), /^Score : 0%\.<br>Fait : 1\/5\.$/);
      await page.click('#NextQButton');
      await page.fill('#Q_3_Guess', 'Bleu');
      await page.press('#Q_3_Guess', 'Enter');
      await message(page);
      await page.click('#Q_3 >> text=Voir la réponse');
      assert.equal(await message(page), 'Réponses justes :<br>bleu');
      assert.equal(await page.evaluate(() => [State[2].Score, State[3].Score].join()), '0,1');
      assert.deepEqual(erreurs, []);
    });
  });
});

describe('moving around', () => {
  test('one question at a time with arrows and readout, all at once, the start from the address; keyboard answers', async () => {
    await avecEleve(env.nav, env.srv.url('/quiz.htm?3'), {}, async ({ page, erreurs }) => {
      await pret(page);
      const visibles = () => page.evaluate(() => [...document.querySelectorAll('li.QuizQuestion')].filter((l) => l.offsetParent !== null).map((l) => l.id));
      assert.equal(await page.locator('#QNumReadout').textContent(), '3 / 5');
      assert.deepEqual(await visibles(), ['Q_2']);
      await page.click('#PrevQButton');
      await page.click('#PrevQButton');
      assert.equal(await page.locator('#QNumReadout').textContent(), '1 / 5');
      assert.equal(await page.locator('#PrevQButton').isVisible(), false);
      await page.click('#ShowMethodButton');
      assert.equal((await visibles()).length, 5);
      assert.equal(await page.locator('#ShowMethodButton').textContent(), 'Show questions one by one');
      assert.equal(await page.locator('#OneByOneReadout').isVisible(), false);
      await page.click('#ShowMethodButton');
      assert.deepEqual(await visibles(), ['Q_0']);
      await page.focus('#Q_0_0_Btn');
      await page.keyboard.press('Enter');
      assert.match(await message(page), /^Oui, Paris\./);
      await allerA(page, 5);
      assert.equal(await page.locator('#NextQButton').isVisible(), false);
      await page.focus('#Q_4_0_Btn');
      await page.keyboard.press('Space');
      assert.match(await message(page), /^Juste !/);
      assert.deepEqual(erreurs, []);
    });
  });

  test('questions shuffled: a short answer\'s box is named by the number the readout gives its question', async () => {
    await avecEleve(env.nav, env.srv.url('/quiz-melange.htm'), { graine: 3 }, async ({ page, erreurs }) => {
      await pret(page);
      assert.notDeepEqual(await page.evaluate(() => QList), [0, 1, 2, 3, 4], 'shuffled');
      const noms = [];
      for (let n = 1; n <= 5; n++) {
        if (n > 1) await page.click('#NextQButton');
        assert.equal(await page.locator('#QNumReadout').textContent(), `${n} / 5`);
        const boite = page.locator('li.QuizQuestion:visible input.ShortAnswerBox:visible');
        if (await boite.count()) noms.push([n, await page.locator('li.QuizQuestion:visible').getByRole('textbox').getAttribute('aria-label')]);
      }
      assert.ok(noms.length > 0);
      assert.deepEqual(noms.map(([, nom]) => nom), noms.map(([n]) => `Answer to question ${n}`));
      assert.deepEqual(erreurs, []);
    });
  });

  test('the keypad shows with a text box and types into the box that had the focus', async () => {
    await avecEleve(env.nav, env.srv.url('/quiz-clavier.htm'), {}, async ({ page, erreurs }) => {
      await pret(page);
      assert.equal(await page.locator('#CharacterKeypad').isVisible(), false);
      await allerA(page, 3);
      assert.equal(await page.locator('#CharacterKeypad').isVisible(), true);
      await page.fill('#Q_2_Guess', 'hrse');
      await page.evaluate(() => { const b = document.getElementById('Q_2_Guess'); b.focus(); b.setSelectionRange(1, 1); });
      await page.click('#CharacterKeypad >> text=é');
      await page.click('#CharacterKeypad >> text=à');
      assert.equal(await page.inputValue('#Q_2_Guess'), 'héàrse');
      await page.click('#NextQButton');
      await page.click('#NextQButton');
      assert.equal(await page.locator('#CharacterKeypad').isVisible(), false);
      assert.deepEqual(erreurs, []);
    });
  });
});
