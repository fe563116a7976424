// QMix lines put back in order, in headless Chromium: buttons, keyboard,
// mouse and finger; checks fix the right lines, which then stay put.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { pageHoteScorm, appelsScorm, valeursScorm } from '../outils/page-eleve.mjs';
import { pageDe } from '../outils/pages-jmatch.mjs';
import { environnementEleve, avecEleve, message, glisser, glisserDoigt } from '../outils/eleve-jmatch.mjs';
import { TEXTES_MIX, reglagesTextes } from '../outils/eleve-outils.mjs';

const LIGNES = ['— Bonjour !', '— Bonjour, comment vas-tu ?', '— Très bien, merci.', '— Et toi ?', '— Bien aussi.', '— Au revoir !'];
const reglages = (g = {}) => reglagesTextes(TEXTES_MIX, { 'finish-warning-one': 'Il reste [n] lignes.' }, g);

const env = environnementEleve((srv) => {
  srv.publier('/lignes.htm', pageDe('jmix-lignes', reglages()));
  srv.publier('/lignes-scorm.htm', pageDe('jmix-lignes', reglages({ 'include-scorm-12': '1' })));
  srv.publier('/hote-lignes.htm', pageHoteScorm(srv.url('/lignes-scorm.htm')));
});

const pret = (page) => page.waitForFunction(() => window.Ready === true);
const affiche = (page) => page.locator('#OrderList li .Contenu').allTextContents();
const place = (page, p) => page.locator(`#OrderList li[data-place="${p}"]`);
// The "before" button's name, in the page's language (its global texts are English).
const AVANT = 'Move earlier';

// Puts the lines in the wanted order (texts), place by place, each wanted
// line brought up with its "before" button (or the keyboard, or a drag).
async function ranger(page, voulu, maniere = 'bouton') {
  for (let p = 0; p < voulu.length; p++) {
    let texte = await affiche(page);
    let q = texte.indexOf(voulu[p]);
    if (q === p) continue;
    if (maniere === 'glisser') {
      // A little past the middle of the place it goes to.
      const b = await place(page, p).boundingBox();
      await glisser(page, `#OrderList li[data-place="${q}"] .Contenu`, { x: b.x + b.width / 2, y: b.y + b.height / 2 - 6 });
      continue;
    }
    if (maniere === 'clavier') {
      await place(page, q).focus();
      await page.keyboard.press('Enter');
    }
    while (q > p) {
      if (maniere === 'clavier') await page.keyboard.press('ArrowUp');
      else await place(page, q).getByRole('button', { name: AVANT }).click();
      texte = await affiche(page);
      q = texte.indexOf(voulu[p]);
    }
    if (maniere === 'clavier') await page.keyboard.press('Enter');
  }
}

test('two failed checks fix the right lines, then all right: 66; fixed lines move by no button, key or drag', async () => {
  await avecEleve(env.nav, env.srv.url('/lignes.htm'), { graine: 11 }, async ({ page, erreurs }) => {
    await pret(page);
    const depart = await affiche(page);
    assert.notDeepEqual(depart, LIGNES);
    assert.deepEqual([...depart].sort(), [...LIGNES].sort());
    // The lines' subtitle in place of the default QMix one.
    assert.equal(await page.locator('h3.ExerciseSubtitle').textContent(), 'Put the lines in order');
    await page.click('#CheckButton1');
    const justes = depart.filter((l, p) => l === LIGNES[p]).length;
    assert.equal(await message(page), `Pas encore.<br>${justes} / 6`);
    // Bring the first two lines right with the keyboard, check: they are fixed.
    await ranger(page, LIGNES.slice(0, 2), 'clavier');
    await page.click('#CheckButton1');
    await message(page);
    const fixe = place(page, 0);
    assert.match(await fixe.getAttribute('class'), /LigneJuste/);
    assert.equal(await fixe.getAttribute('tabindex'), '-1');
    assert.equal(await fixe.locator('button').count(), 0);
    // The "before" button of the third place is off: only fixed lines lie above.
    assert.equal(await place(page, 2).getByRole('button', { name: AVANT }).isDisabled(), true);
    const avant = await affiche(page);
    await glisser(page, '#OrderList li[data-place="0"] .Contenu', '#OrderList li[data-place="4"] .Contenu');
    await place(page, 2).focus();
    await page.keyboard.press('Alt+ArrowUp');
    assert.deepEqual(await affiche(page), avant);
    // The rest by dragging with the mouse; a drag passes over the fixed lines.
    await ranger(page, LIGNES, 'glisser');
    assert.deepEqual(await affiche(page), LIGNES);
    await page.click('#CheckButton1');
    assert.equal(await message(page), 'Bravo !<br>Score : 66%.');
    assert.equal(await page.locator('#OrderList button').count(), 0);
    assert.equal(await page.locator('#CheckButton1').isVisible(), false);
    assert.equal(await page.locator('#InstructionsDiv').textContent(), 'Score : 66%.');
    assert.deepEqual(erreurs, []);
  });
});

test('Finish with three of six lines right and no failed check: the warning counts the lines left, then 50', async () => {
  await avecEleve(env.nav, env.srv.url('/lignes.htm'), { graine: 5 }, async ({ page, erreurs }) => {
    await pret(page);
    await ranger(page, [...LIGNES.slice(0, 3), LIGNES[4], LIGNES[5], LIGNES[3]]);
    await page.click('#FinishButton');
    assert.equal(await message(page), 'Il reste 6 lignes.');
    await page.click('#FinishButton');
    assert.equal(await message(page), 'Score : 50%.');
    assert.equal(await page.locator('#OrderList li.LigneJuste').count(), 3);
    assert.deepEqual(erreurs, []);
  });
});

test('with a finger in a learning platform: all right at the first check, 100, sequencing reported complete', async () => {
  await avecEleve(env.nav, env.srv.url('/hote-lignes.htm'), { tactile: true, graine: 3 }, async ({ page, erreurs }) => {
    const cadre = page.frame({ name: 'exercice' });
    await cadre.waitForFunction(() => window.Ready === true);
    const { x: fx, y: fy } = await page.locator('#exercice').boundingBox();
    for (let p = 0; p < LIGNES.length; p++) {
      const q = (await affiche(cadre)).indexOf(LIGNES[p]);
      if (q === p) continue;
      const a = await cadre.locator(`#OrderList li[data-place="${q}"] .Contenu`).boundingBox();
      const b = await cadre.locator(`#OrderList li[data-place="${p}"] .Poignee`).boundingBox();
      await glisserDoigt(page, { x: fx + a.x + 10, y: fy + a.y + a.height / 2 }, { x: fx + a.x + 10, y: fy + b.y + b.height / 2 - 4 }, 10);
    }
    assert.deepEqual(await affiche(cadre), LIGNES);
    await cadre.click('#CheckButton1');
    assert.equal(await message(cadre), 'Bravo !<br>Score : 100%.');
    const valeurs = (await valeursScorm(page)).toutes;
    for (const v of ['cmi.core.score.raw=100', 'cmi.objectives.0.id=objLines', 'cmi.interactions.0.id=intLines',
      'cmi.interactions.0.type=sequencing', 'cmi.objectives.0.status=passed', 'cmi.interactions.0.result=correct',
      'cmi.core.lesson_status=completed']) assert.ok(valeurs.includes(v), v);
    assert.equal((await appelsScorm(page)).at(-1)[0], 'LMSFinish');
    assert.deepEqual(erreurs, []);
  });
});
