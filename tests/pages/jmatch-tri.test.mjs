// QMatch sorting pages (jms, jmsv), answered in headless Chromium as a student would.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { pageDe } from '../outils/pages-jmatch.mjs';
import { environnementEleve, avecEleve, pret, message, glisser, reglages } from '../outils/eleve-jmatch.mjs';

const env = environnementEleve((srv) => {
  srv.publier('/jms.htm', pageDe('jms', reglages()));
  srv.publier('/jms-haut.htm', pageDe('jms', reglages({}, { 'user-string-1': '40' })));
  srv.publier('/jms-limite.htm', pageDe('jms', reglages({ 'show-limited-questions': '1', 'questions-to-show': '2' })));
  srv.publier('/jmsv.htm', pageDe('jmsv', reglages()));
});

describe('sorting into categories (jms, jmsv)', () => {
  // The box of a category, found by its title as a student does.
  const boite = (page, nom) => page.evaluate((n) => '#' + DragEx.LeftItems.filter((l) => l.Title.textContent === n)[0].Card.id, nom);
  const boites = (page) => page.evaluate(() => DragEx.LeftItems.map((l) => Math.round(l.Card.getBoundingClientRect().height)));

  test('two boxes of one height, a card of A dropped in B is wrong, a placed distractor takes one away', async () => {
    await avecEleve(env.nav, env.srv.url('/jms.htm'), {}, async ({ page, erreurs }) => {
      await pret(page, 'DragEx');
      assert.equal(await page.locator('.TitleCardStyle_JMS').count(), 2);
      const [h1, h2] = await boites(page);
      assert.equal(h1, h2);
      // Poire (fixed) starts in Fruits.
      const boiteFruits = await boite(page, 'Fruits');
      const boiteLegumes = await boite(page, 'Légumes');
      assert.equal(await page.evaluate(() => DragEx.RightItems.filter((r) => r.OrigPos === 1)[0].MatchedWith), Number(boiteFruits.slice(3)));
      for (const r of [0, 2]) { await glisser(page, `#R_${r}`, boiteFruits); await page.waitForFunction(() => Moving === 0); }
      await glisser(page, '#R_3', boiteFruits);
      await page.waitForFunction(() => Moving === 0);
      await glisser(page, '#R_4', boiteLegumes);
      await page.waitForFunction(() => Moving === 0);
      await glisser(page, '#R_5', boiteLegumes);
      await page.waitForFunction(() => Moving === 0);
      await page.click('#CheckButton1');
      // 4 right of 5, minus the distractor: (3 - 0) / 5.
      assert.equal(await message(page), 'Score : 60%.<br>Encore un effort.');
      assert.equal(await page.evaluate(() => DragEx.RightItems.filter((r) => r.OrigPos === 3)[0].MarkedWrong), true);
      await glisser(page, '#R_3', boiteLegumes);
      await page.waitForFunction(() => Moving === 0);
      await glisser(page, '#R_5', { x: 20, y: 880 });
      await page.waitForFunction(() => Moving === 0);
      await page.click('#CheckButton1');
      assert.equal(await message(page), 'Score : 80%.<br>Bravo !');
      assert.deepEqual(erreurs, []);
    });
  });

  test('user-string-1 adds its height once to every box; questions-to-show 2 leaves two left items', async () => {
    const hauteurs = (adresse) => avecEleve(env.nav, env.srv.url(adresse), {}, async ({ page, erreurs }) => {
      await pret(page, 'DragEx');
      const h = await boites(page);
      assert.deepEqual(erreurs, []);
      return h;
    });
    const [ha] = await hauteurs('/jms.htm');
    assert.deepEqual(await hauteurs('/jms-haut.htm'), [ha + 40, ha + 40]);
    await avecEleve(env.nav, env.srv.url('/jms-limite.htm'), {}, async ({ page, erreurs }) => {
      await pret(page, 'DragEx');
      assert.equal(await page.evaluate(() => DragEx.LeftCopy.length), 2);
      assert.ok([1, 2].includes(await page.locator('.TitleCardStyle_JMS').count()));
      assert.deepEqual(erreurs, []);
    });
  });

  test('rows (jmsv): every card sorted by pointer, all right at the first check', async () => {
    await avecEleve(env.nav, env.srv.url('/jmsv.htm'), {}, async ({ page, erreurs }) => {
      await pret(page, 'DragEx');
      assert.equal(await page.locator('.TitleCardStyle_JMSV').count(), 2);
      const boite0 = await page.evaluate(() => { const r = DragEx.LeftItems[0].Card.getBoundingClientRect(); const t = DragEx.LeftItems[0].Title.getBoundingClientRect(); return { x: r.x, y: r.y, tx: t.x + t.width, ty: t.y }; });
      assert.ok(Math.abs(boite0.x - boite0.tx) <= 1 && Math.abs(boite0.y - boite0.ty) <= 1, 'box beside its title');
      const fruits = await boite(page, 'Fruits');
      const legumes = await boite(page, 'Légumes');
      for (const r of [0, 2]) { await glisser(page, `#R_${r}`, fruits); await page.waitForFunction(() => Moving === 0); }
      for (const r of [3, 4]) { await glisser(page, `#R_${r}`, legumes); await page.waitForFunction(() => Moving === 0); }
      await page.click('#CheckButton1');
      assert.equal(await message(page), 'Score : 100%.<br>Bravo !');
      assert.deepEqual(erreurs, []);
    });
  });
});
