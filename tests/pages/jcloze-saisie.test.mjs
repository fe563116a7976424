// The QCloze pages where the student types, answered in headless Chromium:
// typed gaps (with their clues, hints, practice mode and lists) and the
// dictation with its word-by-word correction and its play-all bar.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { wavSinus } from '../outils/page-eleve.mjs';
import { pageDe } from '../outils/pages-jmatch.mjs';
import { environnementEleve, avecEleve, message } from '../outils/eleve-jmatch.mjs';

const env = environnementEleve((srv) => {
  srv.publier('/trous.htm', pageDe('trous.jcl'));
  srv.publier('/trous-pratique.htm', pageDe('trous.jcl', { g: { 'user-string-3': '1' } }));
  srv.publier('/trous-listes.htm', pageDe('trous.jcl', { section: { 'use-drop-down-list': '1', 'include-hint': '1' } }));
  srv.publier('/trous-clavier.htm', pageDe('trous.jcl', { section: { 'include-keypad': '1' }, g: { 'keypad-characters': 'é' } }));
  srv.publier('/trous-casse.htm', pageDe('trous.jcl', { section: { 'case-sensitive': '1' } }));
  const son = (f) => `<audio data-audio="1"><source src="sounds/${f}" type="audio/wav"></audio>`;
  srv.publier('/trous-sons.htm', pageDe('trous.jcl', {
    modifier: (m) => { m.texte = `Le [[chien||${son('phrase1.wav')} Il aboie]] dort sur le [[sofa||Un meuble ${son('phrase2.wav')} où l'on s'assoit]].`; },
  }));
  srv.publier('/sans-trou.htm', pageDe('trous.jcl', { modifier: (m) => { m.texte = 'Rien à remplir.'; } }));
  srv.publier('/dictee.htm', pageDe('dictee.jcl'));
  srv.publier('/sounds/phrase1.wav', wavSinus(0.3, 440));
  srv.publier('/sounds/phrase2.wav', wavSinus(0.3, 660));
});

const pret = (page) => page.waitForFunction(() => window.State && State.length === I.length);
const consigne = async (page, debut) => {
  await page.waitForFunction((d) => document.getElementById('InstructionsDiv').innerHTML.startsWith(d), debut);
  return page.locator('#InstructionsDiv').innerHTML();
};

describe('typed gaps', () => {
  test('a 5-letter gap right after two wrong checks scores 0.6, 0.3 with its clue; one gap never right leaves 50', async () => {
    // Each case: what is typed in the two gaps at each check, the clue opened or not, the first
    // gap's score, the last message, what the first gap shows once right.
    const cas = [
      [[['chat', 'couch'], ['chat', ''], ['  Chien  ', '']], false, 0.6, 'Tout est juste !<br>Score : 80%.<br>', 'Chien'],
      [[['chat', 'couch'], ['chat', ''], ['chien', '']], true, 0.3, 'Tout est juste !<br>Score : 65%.<br>', 'chien'],
      [[['', 'sofa'], ['chat', '']], false, 0, 'Score : 50%.<br>Certains trous sont faux.', null],
    ];
    for (const [verifications, indice, score, fin, affiche] of cas) {
      await avecEleve(env.nav, env.srv.url('/trous.htm'), {}, async ({ page, erreurs }) => {
        await pret(page);
        if (indice) {
          await page.click('#GapSpan0 button');
          assert.equal(await message(page), 'Il aboie');
        }
        for (const valeurs of verifications) {
          for (const [n, v] of valeurs.entries()) if (await page.locator(`#Gap${n}`).count()) await page.fill(`#Gap${n}`, v);
          await page.evaluate(() => { document.getElementById('InstructionsDiv').innerHTML = ''; });
          await page.click('#CheckButton1');
        }
        assert.equal(await consigne(page, fin.slice(0, 5)), fin);
        assert.equal(await page.evaluate(() => State[0].ItemScore), score);
        if (affiche) {
          assert.equal(await page.locator('#GapSpan0').textContent(), affiche);
          assert.equal(await page.locator('#FinishButton').isVisible(), false);
          assert.equal(await page.evaluate(() => [Locked, Finished].join()), 'true,true');
        } else {
          await page.click('#FinishButton');
          assert.equal(await message(page), 'Encore 1 trou(s). Cliquez encore.');
          await page.click('#FinishButton');
          assert.equal(await message(page), 'Score : 50%.');
        }
        assert.deepEqual(erreurs, []);
      });
    }
  });

  test('hint letters: s, then sof after typing so; the keypad-free hint goes to the gap that had the focus', async () => {
    await avecEleve(env.nav, env.srv.url('/trous.htm'), {}, async ({ page, erreurs }) => {
      await pret(page);
      await page.focus('#Gap1');
      await page.click('#HintButton');
      assert.equal(await message(page), 'Une lettre de plus.');
      assert.equal(await page.inputValue('#Gap1'), 's');
      await page.fill('#Gap1', 'so');
      await page.click('#HintButton');
      await message(page);
      assert.equal(await page.inputValue('#Gap1'), 'sof');
      assert.equal(await page.evaluate(() => State[1].HintsAndChecks), 2);
      // A gap already matching is passed over: the next open one gets the hint.
      await page.fill('#Gap1', 'sofa');
      await page.click('#HintButton');
      await message(page);
      assert.equal(await page.inputValue('#Gap0'), 'c');
      assert.deepEqual(erreurs, []);
    });
  });

  test('the keypad types into the gap that had the focus, at its caret', async () => {
    await avecEleve(env.nav, env.srv.url('/trous-clavier.htm'), {}, async ({ page, erreurs }) => {
      await pret(page);
      assert.equal(await page.locator('#CharacterKeypad').isVisible(), true);
      await page.fill('#Gap1', 'cf');
      await page.evaluate(() => { const b = document.getElementById('Gap1'); b.focus(); b.setSelectionRange(1, 1); });
      await page.click('#CharacterKeypad >> text=é');
      assert.equal(await page.inputValue('#Gap1'), 'céf');
      assert.equal(await page.inputValue('#Gap0'), '');
      assert.deepEqual(erreurs, []);
    });
  });

  test('case counts only when asked; practice mode checks on leaving a gap and costs nothing', async () => {
    await avecEleve(env.nav, env.srv.url('/trous-casse.htm'), {}, async ({ page, erreurs }) => {
      await pret(page);
      await page.fill('#Gap0', 'Chien');
      await page.fill('#Gap1', 'sofa');
      await page.click('#CheckButton1');
      assert.equal(await consigne(page, 'Score'), 'Score : 50%.<br>Certains trous sont faux.');
      assert.deepEqual(erreurs, []);
    });
    await avecEleve(env.nav, env.srv.url('/trous-pratique.htm'), {}, async ({ page, erreurs }) => {
      await pret(page);
      await page.fill('#Gap0', 'chat');
      await page.focus('#Gap1');
      assert.equal(await consigne(page, 'Score'), 'Score : 0%.<br>Certains trous sont faux.');
      await page.fill('#Gap0', 'chien');
      await page.focus('#Gap1');
      await page.fill('#Gap1', 'couch');
      await page.locator('#Gap1').blur();
      assert.equal(await consigne(page, 'Tout'), 'Tout est juste !<br>Score : 100%.<br>');
      assert.deepEqual(erreurs, []);
    });
  });

  test('drop-down lists: the first answers of the gaps, no hint button; a right choice becomes text', async () => {
    await avecEleve(env.nav, env.srv.url('/trous-listes.htm'), {}, async ({ page, erreurs }) => {
      await pret(page);
      assert.deepEqual(await page.locator('#Gap0 option').allTextContents(), ['\u00a0', 'chien', 'sofa']);
      assert.equal(await page.locator('#HintButton').count(), 0);
      await page.selectOption('#Gap0', 'sofa');
      await page.selectOption('#Gap1', 'sofa');
      await page.click('#CheckButton1');
      assert.equal(await consigne(page, 'Score'), 'Score : 50%.<br>Certains trous sont faux.');
      assert.equal(await page.locator('#GapSpan1').textContent(), 'sofa');
      await page.selectOption('#Gap0', 'chien');
      await page.click('#CheckButton1');
      // (5 - 1) / 5 and 1.
      assert.equal(await consigne(page, 'Tout'), 'Tout est juste !<br>Score : 90%.<br>');
      assert.deepEqual(erreurs, []);
    });
  });

  test('a clue that begins with a sound plays it; a sound inside a clue is written [audio]', async () => {
    await avecEleve(env.nav, env.srv.url('/trous-sons.htm'), {}, async ({ page, erreurs }) => {
      await pret(page);
      await page.click('#GapSpan0 button');
      await page.waitForFunction(() => /phrase1\.wav$/.test(window.HPfilename || '') && !mediaPlayer.paused);
      assert.equal(await page.locator('#FeedbackDialog[open]').count(), 0);
      await page.click('#GapSpan1 button');
      assert.equal(await message(page), "Un meuble  [audio]  où l'on s'assoit");
      assert.equal(await page.evaluate(() => State.map((s) => s.ClueGiven).join()), 'true,true');
      assert.deepEqual(erreurs, []);
    });
  });

  test('a text without gaps: 0 at Check and at Finish, never won, no NaN', async () => {
    await avecEleve(env.nav, env.srv.url('/sans-trou.htm'), {}, async ({ page, erreurs }) => {
      await pret(page);
      await page.click('#CheckButton1');
      assert.equal(await consigne(page, 'Score'), 'Score : 0%.');
      assert.equal(await page.evaluate(() => Finished), false);
      await page.click('#FinishButton');
      assert.equal(await message(page), 'Score : 0%.');
      assert.doesNotMatch(await page.locator('body').innerText(), /NaN|Infinity/);
      assert.deepEqual(erreurs, []);
    });
  });
});

describe('dictation', () => {
  test('an empty sentence warns once; then each sentence is corrected word by word and the page ends', async () => {
    const cas = [
      [['my brother is 12 years', ''], true, ['4 / 6', '0 / 3'], 'Score : 44%.',
        'my brother is 12 twelve years old. 4 / 6 My brother is twelve years old.'],
      [['my brother very is 12 years', 'the cat sleeps'], false, ['4 / 7', '3 / 3'], 'Score : 70%.',
        'my brother very is 12 twelve years old. 4 / 7 My brother is twelve years old.'],
      [['My brother is twelve years old', 'The cat sleeps!'], false, ['6 / 6', '3 / 3'], 'Parfait !<br>Score : 100%.', null],
    ];
    for (const [phrases, avertit, notes, score, correction] of cas) {
      await avecEleve(env.nav, env.srv.url('/dictee.htm'), {}, async ({ page, erreurs }) => {
        await pret(page);
        for (const [n, p] of phrases.entries()) await page.fill(`#Gap${n}`, p);
        await page.click('#CheckButton1');
        if (avertit) {
          assert.equal(await message(page), 'Il reste 1 phrase(s) vide(s). Vérifiez encore pour corriger.');
          await page.click('#CheckButton1');
        }
        assert.equal(await message(page), score);
        assert.deepEqual(await page.locator('.DNote').allTextContents(), notes);
        if (correction) {
          const texte = await page.locator('#Corr0').evaluate((e) => e.innerText.replace(/\s+/g, ' ').trim());
          assert.equal(texte, correction);
          assert.deepEqual(await page.locator('#Corr0 .DFaux').allTextContents(), ['12']);
          assert.deepEqual(await page.locator('#Corr0 .DManque').allTextContents(), ['old.']);
        }
        assert.equal(await page.locator('#Gap0').evaluate((e) => e.readOnly), true);
        assert.equal(await page.locator('#FinishButton').isVisible(), false);
        assert.deepEqual(erreurs, []);
      });
    }
  });

  test('play all: each sound in turn, marked while it plays; pressed again it stops', async () => {
    await avecEleve(env.nav, env.srv.url('/dictee.htm'), {}, async ({ page, erreurs }) => {
      await pret(page);
      const marque = () => page.evaluate(() => [...document.querySelectorAll('#ClozeBody a')].findIndex((a) => a.classList.contains('DicteeEnCours')));
      assert.equal(await page.locator('#DicteeTout').textContent(), '🔊 ▶ 1 → 2 → 3');
      await page.click('#DicteeTout');
      assert.equal(await page.getAttribute('#DicteeTout', 'aria-pressed'), 'true');
      assert.equal(await marque(), 0);
      await page.waitForFunction(() => /phrase2\.wav$/.test(window.HPfilename || '') && !mediaPlayer.paused);
      assert.equal(await marque(), 1);
      await page.waitForFunction(() => document.getElementById('DicteeTout').getAttribute('aria-pressed') === 'false');
      assert.equal(await marque(), -1);
      await page.click('#DicteeTout');
      await page.click('#DicteeTout');
      assert.equal(await page.evaluate(() => [mediaPlayer.paused, document.querySelectorAll('.DicteeEnCours').length].join()), 'true,0');
      assert.deepEqual(erreurs, []);
    });
  });
});
