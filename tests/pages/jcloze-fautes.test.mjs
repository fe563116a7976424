// The QCloze pages where the student finds the mistakes, in headless
// Chromium: by clicking them (fia) or by clicking and correcting them (fib),
// with the mouse and with the keyboard.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { pageDe } from '../outils/pages-jmatch.mjs';
import { environnementEleve, avecEleve, message } from '../outils/eleve-jmatch.mjs';

const env = environnementEleve((srv) => {
  // The second user string left at its shipped placeholder counts as a blank.
  srv.publier('/fia.htm', pageDe('fia.jcl', { g: { 'user-string-2': 'two' } }));
  // Three mistakes: the last one of the file is right here.
  srv.publier('/fia-trois.htm', pageDe('fia.jcl', { modifier: (m) => { m.texte = m.texte.replace('[[chaud|froid]]', 'chaud'); } }));
  srv.publier('/fia-mode0.htm', pageDe('fia.jcl', { g: { 'user-string-1': '0' } }));
  srv.publier('/fia-mode2.htm', pageDe('fia.jcl', { g: { 'user-string-1': '2' }, section: { 'include-mistake-counter': '0' } }));
  srv.publier('/fib.htm', pageDe('fib.jcl'));
  srv.publier('/fib-trop.htm', pageDe('fib.jcl', { modifier: (m) => { m.texte = m.texte.replace('happy', '[[|very]] happy'); } }));
});

const pret = (page) => page.waitForFunction(() => window.State && State.length === I.length && document.querySelector('#ClozeBody span[role="button"]'));
// The clickable word of a gap, and a word of the text that is no mistake.
const faute = (n) => `#GapSpan${n} > span[role="button"]`;
const mot = (texte) => `#ClozeBody span[role="button"]:text-is("${texte}")`;

describe('finding the mistakes (fia)', () => {
  test('four mistakes all found with two wrong clicks: 66; the corrections shown as found', async () => {
    await avecEleve(env.nav, env.srv.url('/fia.htm'), {}, async ({ page, erreurs }) => {
      await pret(page);
      assert.equal(await page.locator('#RemainingErrors').textContent(), 'Mistakes left: 4');
      await page.click(mot('dorment.'));
      assert.equal(await message(page), 'Ce mot est juste.');
      await page.click(mot('brille.'));
      await message(page);
      await page.click(faute(0));
      assert.equal(await message(page), 'Bien vu !<br>  3 - Score : 33%');
      // From the keyboard: the word is reached with Tab and pressed with Enter.
      await page.focus(faute(1));
      await page.keyboard.press('Enter');
      await message(page);
      await page.click(faute(2));
      await message(page);
      await page.focus(faute(3));
      await page.keyboard.press('Space');
      assert.equal(await message(page), 'Toutes trouvées ! - Score : 66%');
      assert.equal(await page.locator('#RemainingErrors').textContent(), 'Mistakes left: 0');
      // The first user string asks for the wrong word struck through and the right one after it.
      assert.deepEqual(await page.locator('#GapSpan0 span').evaluateAll((s) => s.map((e) => `${e.className}:${e.textContent}`)),
        ['GapSpanFoundError:chiens', 'GapSpanCorrection:chats']);
      assert.equal(await page.locator('#GapSpan2 span').getAttribute('class'), 'GapSpanFoundError GapSpanEnTrop');
      // Over: a click changes nothing.
      await page.click(mot('beau'));
      assert.equal(await page.locator('#FeedbackDialog[open]').count(), 0);
      assert.equal(await page.evaluate(() => [TotWrongChoices, Finished].join()), '2,true');
      assert.deepEqual(erreurs, []);
    });
  });

  test('ended after one of three mistakes, by Finish or by the solution: the others count as wrong clicks, 33', async () => {
    for (const gestes of [['#FinishButton', '#FinishButton'], ['#HintButton']]) {
      await avecEleve(env.nav, env.srv.url('/fia-trois.htm'), {}, async ({ page, erreurs }) => {
        await pret(page);
        await page.click(faute(1));
        await message(page);
        const retours = [];
        for (const g of gestes) { await page.click(g); retours.push(await message(page)); }
        if (gestes.length === 2) assert.equal(retours[0], '2 gap(s) not correct yet: they will count 0. Click again to finish.');
        assert.equal(retours.at(-1), 'Score : 33%.');
        assert.deepEqual(await page.locator('#ClozeBody .GapSpanNotFoundError').allTextContents(), ['chiens', 'très']);
        assert.equal(await page.locator('#RemainingErrors').isVisible(), false);
        assert.equal(await page.locator('#FinishButton').isVisible(), false);
        assert.deepEqual(erreurs, []);
      });
    }
  });

  test('the other ways of showing the corrections; no counter when it is switched off', async () => {
    await avecEleve(env.nav, env.srv.url('/fia-mode0.htm'), {}, async ({ page, erreurs }) => {
      await pret(page);
      await page.click(faute(0));
      await message(page);
      await page.click('#HintButton');
      await message(page);
      assert.deepEqual(await page.locator('#GapSpan0 span, #GapSpan1 span').evaluateAll((s) => s.map((e) => `${e.className}:${e.textContent}`)),
        ['GapSpanDetected:chats', 'GapSpanUnDetected:soleil']);
      assert.deepEqual(erreurs, []);
    });
    await avecEleve(env.nav, env.srv.url('/fia-mode2.htm'), {}, async ({ page, erreurs }) => {
      await pret(page);
      assert.equal(await page.locator('#RemainingErrors').count(), 0);
      await page.click(faute(0));
      await message(page);
      assert.deepEqual(await page.locator('#GapSpan0 span').evaluateAll((s) => s.map((e) => `${e.className}:${e.textContent}`)),
        ['GapSpanFoundError:chiens']);
      assert.deepEqual(erreurs, []);
    });
  });
});

describe('finding and correcting the mistakes (fib)', () => {
  test('two gaps corrected at the first check with one wrong click: 66; the first wrong word is shown, the others accepted', async () => {
    await avecEleve(env.nav, env.srv.url('/fib.htm'), {}, async ({ page, erreurs }) => {
      await pret(page);
      assert.equal((await page.locator('#ClozeBody').textContent()).trim(), 'Les dogs run. I is happy today.');
      await page.click(mot('run.'));
      assert.equal(await message(page), 'Pas de faute ici.');
      await page.click(faute(0));
      assert.equal(await page.inputValue('#Gap0'), 'dogs');
      assert.equal(await page.evaluate(() => document.activeElement.id), 'Gap0');
      await page.fill('#Gap0', 'mice');
      await page.click(faute(1));
      await page.fill('#Gap1', 'am');
      await page.click('#CheckButton1');
      assert.equal(await message(page), 'Fautes à trouver :0<br>Score : 66%');
      assert.deepEqual(await page.locator('#ClozeBody .GapSpanCorrect').allTextContents(), ['mice ', 'am ']);
      assert.equal(await page.evaluate(() => [Finished, Locked].join()), 'true,true');
      assert.deepEqual(erreurs, []);
    });
  });

  test('a wrong correction, a hint, then right: the letters less the penalties; a word too many is struck at once', async () => {
    await avecEleve(env.nav, env.srv.url('/fib-trop.htm'), {}, async ({ page, erreurs }) => {
      await pret(page);
      await page.click(faute(2));
      assert.equal(await page.locator('#GapSpan2 span').getAttribute('class'), 'GapSpanFoundError GapSpanEnTrop');
      assert.equal(await page.locator('#RemainingErrors').textContent(), 'Mistakes left: 2');
      await page.click(faute(0));
      await page.fill('#Gap0', 'cat');
      await page.click('#CheckButton1');
      assert.equal(await message(page), 'Il reste des fautes.<br>Fautes à trouver : 1<br>Score : 33%');
      await page.click('#HintButton');
      assert.equal(await page.inputValue('#Gap0'), 'cats');
      assert.equal(await page.locator('#FeedbackDialog[open]').count(), 0);
      await page.click('#CheckButton1');
      // (4 - 2) / 4 and the word struck, out of three gaps.
      assert.equal(await message(page), 'Bien corrigé !<br>Fautes à trouver : 1<br>Score : 50%');
      await page.click('#FinishButton');
      assert.equal(await message(page), '1 gap(s) not correct yet: they will count 0. Click again to finish.');
      await page.click('#FinishButton');
      assert.equal(await message(page), 'Score : 50%');
      assert.equal(await page.locator('#RemainingErrors').isVisible(), false);
      await page.click(faute(1));
      assert.equal(await page.locator('#Gap1').count(), 0, 'an ended page opens no box');
      assert.deepEqual(erreurs, []);
    });
  });
});
