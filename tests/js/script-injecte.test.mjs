// Playwright's page script sent once per tab (tests/outils/script-injecte.mjs):
// every later document of the tab builds it from the tab's copy, in both
// worlds and in a frame, and waits and actions work there as before; a
// document without the copy gets the whole text.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { chromium, optionsChromium, servir } from '../outils/navigateur.mjs';
import { compteurs } from '../outils/script-injecte.mjs';

const PAGE = '<title>t</title><p id="a">un</p><button id="b" onclick="this.textContent = \'deux\'">bouton</button><iframe src="/cadre"></iframe>';
const CADRE = '<p id="c">cadre</p>';
const SANS_COPIE = '<script>delete globalThis[Symbol.for("qb.scriptPlaywright")];</script><p id="a">seul</p>';

test('a tab gets the script once: each later document, its frame and both worlds build it from there; one without the copy gets the text', async () => {
  const html = (corps) => (req, res) => { res.writeHead(200, { 'content-type': 'text/html; charset=utf-8' }); res.end(corps); };
  const srv = await servir({}, { '/page': html(PAGE), '/cadre': html(CADRE), '/seul': html(SANS_COPIE) });
  // a browser of this process's own, so that its Playwright is this one
  const nav = await chromium().launch(optionsChromium());
  try {
    const page = await (await nav.newContext()).newPage();
    const avant = { ...compteurs };
    for (let i = 0; i < 4; i++) {
      await page.goto(`${srv.url}page`);
      // the page's world (a wait on a function) and Playwright's (locators, a click)
      await page.waitForFunction(() => document.getElementById('a').textContent === 'un');
      await page.click('#b');
      assert.equal(await page.locator('#b').textContent(), 'deux');
      const cadre = page.frames().find((f) => f.url().endsWith('/cadre'));
      await cadre.waitForFunction(() => document.readyState === 'complete');
      assert.equal(await cadre.locator('#c').textContent(), 'cadre');
      // nothing new among the page's own names
      assert.deepEqual(await page.evaluate(() => Object.getOwnPropertyNames(window).filter((n) => /playwright|qb/i.test(n))), []);
    }
    const entiers = compteurs.entiers - avant.entiers;
    const construits = compteurs.construits - avant.construits;
    // the first document's page and frame, in two worlds each, got the text;
    // the three after it built all of theirs from the tab's copy
    assert.equal(compteurs.onglets - avant.onglets, 1);
    assert.ok(entiers <= 4, `${entiers} scripts sent whole`);
    assert.ok(construits >= 12, `${construits} scripts built from the copy`);

    // a document that took the copy away: the text goes to it as before
    const apres = compteurs.entiers;
    await page.goto(`${srv.url}seul`);
    await page.waitForFunction(() => document.getElementById('a').textContent === 'seul');
    assert.equal(await page.locator('#a').textContent(), 'seul');
    assert.equal(compteurs.entiers - apres, 1);
  } finally {
    await nav.close();
    await srv.fermer();
  }
});
