// The awkward-content quiz and gap-fill exercises (tests/corpus/pages/
// *-difficile.jqz, .jcl) answered in headless Chromium: stray signs are
// shown as themselves and typed as themselves, whatever the form.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { wavSinus } from '../outils/page-eleve.mjs';
import { pageDe, imagePng, nomDifficile } from '../outils/pages-jmatch.mjs';
import { environnementEleve, avecEleve, message } from '../outils/eleve-jmatch.mjs';

const FORMES = ['quiz.jqz', 'trous.jcl', 'dictee.jcl', 'fia.jcl', 'fib.jcl', 'jcdd.jcl', 'choix.jcl', 'glisser.jcl', 'jg.jcl'];
const adresse = (forme) => `/${forme.replace('.', '-')}.htm`;

const env = environnementEleve((srv) => {
  srv.publier('/carte.png', imagePng(120, 90));
  srv.publier('/sounds/a.wav', wavSinus(0.3));
  for (const forme of FORMES) srv.publier(adresse(forme), pageDe(nomDifficile(forme)));
});

const pret = (page) => page.waitForFunction(() => window.State && State.length === I.length && State.length > 0);
const texte = (page, selecteur) => page.locator(selecteur).evaluate((e) => e.textContent.replace(/\s+/g, ' ').trim());

describe('stray signs', () => {
  test('"x<y", "I<3" and "a<b" show as themselves in texts, answers, lists, buttons and the word bank', async () => {
    const cas = [
      ['quiz.jqz', '#Q_0_1', '? x<y'],
      ['trous.jcl', '#ClozeBody', /x<y se lit .* I<3 les/],
      ['jcdd.jcl', '#Gap7', /a<b/],
      ['choix.jcl', '#Gap7', /a<b \/ a>b|a>b \/ a<b/],
      ['glisser.jcl', '#WordBank', /a<b/],
      ['fia.jcl', '#ClozeBody', /x<y se lit .* I<3 les .* a>b/],
    ];
    for (const [forme, selecteur, attendu] of cas) {
      await avecEleve(env.nav, env.srv.url(adresse(forme)), {}, async ({ page, erreurs }) => {
        await pret(page);
        const vu = await texte(page, selecteur);
        if (typeof attendu === 'string') assert.equal(vu, attendu, forme);
        else assert.match(vu, attendu, forme);
        assert.deepEqual(erreurs, [], forme);
      });
    }
  });

  test('typed as themselves they are right: a short answer, a typed gap, a correction, a dictation', async () => {
    await avecEleve(env.nav, env.srv.url(adresse('quiz.jqz')), {}, async ({ page, erreurs }) => {
      await pret(page);
      for (let i = 0; i < 2; i++) await page.click('#NextQButton');
      await page.fill('#Q_2_Guess', 'a<b');
      await page.press('#Q_2_Guess', 'Enter');
      assert.match(await message(page), /^Juste « x&lt;y » !/);
      assert.equal(await texte(page, '#Q_2 span.Answer'), 'a<b');
      assert.deepEqual(erreurs, []);
    });

    await avecEleve(env.nav, env.srv.url(adresse('trous.jcl')), {}, async ({ page, erreurs }) => {
      await pret(page);
      await page.fill('#Gap7', 'a<b');
      await page.click('#CheckButton1');
      assert.equal(await texte(page, '#GapSpan7'), 'a<b');
      assert.deepEqual(erreurs, []);
    });

    await avecEleve(env.nav, env.srv.url(adresse('fib.jcl')), {}, async ({ page, erreurs }) => {
      await pret(page);
      await page.click('#GapSpan7 [role="button"]');
      assert.equal(await page.inputValue('#Gap7'), 'a>b');
      await page.fill('#Gap7', 'a<b');
      await page.click('#CheckButton1');
      await message(page);
      assert.equal(await texte(page, '#GapSpan7'), 'a<b');
      assert.deepEqual(erreurs, []);
    });

    await avecEleve(env.nav, env.srv.url(adresse('dictee.jcl')), {}, async ({ page, erreurs }) => {
      await pret(page);
      await page.fill('#Gap1', 'L’élève écrit « x<y » & 東京.');
      await page.click('#CheckButton1');
      await message(page);
      await page.click('#CheckButton1');
      await message(page);
      assert.equal(await texte(page, '#Corr1 .DNote'), '3 / 3');
      assert.equal(await texte(page, '#Corr1 .DModele'), 'L’élève écrit « x<y » & 東京.');
      assert.deepEqual(erreurs, []);
    });
  });
});

describe('settings addresses', () => {
  test('no script runs from a contents, next-exercise or picture address in any form', async () => {
    for (const forme of FORMES) {
      await avecEleve(env.nav, env.srv.url(adresse(forme)), {}, async ({ page, erreurs }) => {
        await pret(page);
        await page.focus('#TopNavBar button:nth-of-type(2)');
        await page.click('#TopNavBar button:nth-of-type(1)');
        assert.equal(page.url(), env.srv.url(adresse(forme)), forme);
        assert.equal(await page.evaluate(() => window.__pirate), undefined, forme);
        assert.deepEqual(erreurs, [], forme);
      });
    }
  });
});
