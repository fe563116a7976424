// The QCross crossword answered in headless Chromium: the clue forms, words
// typed, hints, the keypad, checks and their colours, Finish, the timer,
// practice mode and SCORM.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { pageHoteScorm, valeursScorm } from '../outils/page-eleve.mjs';
import { pageDe } from '../outils/pages-jmatch.mjs';
import { environnementEleve, avecEleve, message } from '../outils/eleve-jmatch.mjs';
import { reglagesTextes } from '../outils/eleve-outils.mjs';

const TEXTES = {
  'guess-correct': 'Bravo !', 'guess-incorrect': 'Des cases sont fausses.', 'clues-across': 'Horizontal :', 'clues-down': 'Vertical :',
  'enter-caption': 'Écrire', 'include-hint': '1', 'next-correct-letter': 'Une lettre de plus.',
};
const reglages = (section = {}, g = {}, extra = {}) => reglagesTextes(TEXTES, section, { 'hint-caption': 'Indice', ...g }, extra);

const env = environnementEleve((srv) => {
  srv.publier('/grille.htm', pageDe('jcross-standard', reglages({ 'include-keypad': '1' }, { 'keypad-characters': 'È', 'link-color': '#0000ff', 'vlink-color': '#cc00cc' })));
  srv.publier('/grille-scorm.htm', pageDe('jcross-standard', reglages({ 'include-clue-list': '0' }, { 'include-scorm-12': '1' }, { minuteur: { actif: true, secondes: '5' } })));
  srv.publier('/hote-grille.htm', pageHoteScorm(srv.url('/grille-scorm.htm')));
  srv.publier('/grille-pratique.htm', pageDe('jcross-standard', reglages({}, { 'user-string-3': '1' })));
});

const pret = (page) => page.waitForFunction(() => window.Ready === true);

// Opens the clues of a number and writes a word in the box of that direction.
async function ecrire(page, n, sens, mot) {
  await page.locator('a.GridNum', { hasText: new RegExp(`^${n}$`) }).click();
  const boite = page.locator(`#ClueEntry input[id^="Box_${sens}_"]`);
  await boite.fill(mot);
  await boite.press('Enter');
}

const lettre = (page, r, c) => page.locator(`#L_${r}_${c}`);
const couleur = (page, r, c) => lettre(page, r, c).evaluate((e) => getComputedStyle(e).color);

test('two hints and a failed check before the grid is complete: 85; a wrong letter stays shown in the visited-link colour, cleared', async () => {
  await avecEleve(env.nav, env.srv.url('/grille.htm'), {}, async ({ page, erreurs }) => {
    await pret(page);
    // The number of a cell that starts two words opens both forms.
    await page.locator('a.GridNum', { hasText: /^1$/ }).click();
    assert.deepEqual(await page.locator('#ClueEntry .ClueForm').allInnerTexts(), ['Horizontal : 1: A small rodent\n Écrire Indice']);
    await ecrire(page, 1, 'A', 'mouse');
    assert.equal(await lettre(page, 0, 4).textContent(), 'e');
    // Hints walk the word down from its first wrong letter.
    await page.locator('a.GridNum', { hasText: /^2$/ }).click();
    await page.getByRole('button', { name: 'Indice' }).click();
    assert.equal(await page.inputValue('#Box_D_0_4'), 'EA');
    await page.getByRole('button', { name: 'Indice' }).click();
    assert.equal(await page.inputValue('#Box_D_0_4'), 'EAG');
    assert.equal(await lettre(page, 2, 4).textContent(), '\u00a0', 'the grid shows a hint letter once entered');
    await page.fill('#Box_D_0_4', 'eaglex');
    await page.click('#ClueEntry button:has-text("Écrire")');
    await ecrire(page, 3, 'A', 'DOT');
    await ecrire(page, 4, 'A', 'HORSE');
    // The keypad types into the box that last had the focus: È for a case-blind È.
    await page.locator('a.GridNum', { hasText: /^5$/ }).click();
    await page.fill('#Box_A_6_0', 'z');
    await page.click('#Keypad button:has-text("È")');
    await page.type('#Box_A_6_0', 'bre');
    await page.press('#Box_A_6_0', 'Enter');
    assert.equal(await lettre(page, 6, 1).textContent(), 'È');
    await page.click('#CheckButton1');
    assert.equal(await message(page), 'Score : 85%.<br>Des cases sont fausses.');
    assert.equal(await lettre(page, 2, 4).textContent(), 'T');
    assert.equal(await couleur(page, 2, 4), 'rgb(204, 0, 204)');
    assert.equal(await couleur(page, 2, 3), 'rgb(0, 0, 255)');
    assert.equal(await page.evaluate(() => G[2][4]), '', 'the wrong letter counts as wrong until typed again');
    await ecrire(page, 2, 'D', 'EAGLE');
    assert.equal(await couleur(page, 2, 4), 'rgb(0, 0, 0)');
    await page.click('#CheckButton1');
    assert.equal(await message(page), 'Bravo !<br>Score : 85%.');
    assert.equal(await page.evaluate(() => [Locked, Finished].join()), 'true,true');
    assert.equal(await page.locator('#FinishButton').isVisible(), false);
    assert.deepEqual(erreurs, []);
  });
});

test('practice mode: each word written is checked at once, without penalty nor message; all right ends the page', async () => {
  await avecEleve(env.nav, env.srv.url('/grille-pratique.htm'), {}, async ({ page, erreurs }) => {
    await pret(page);
    await ecrire(page, 1, 'A', 'MOUSA');
    assert.equal(await page.locator('#FeedbackDialog[open]').count(), 0);
    assert.match(await page.locator('#InstructionsDiv').innerHTML(), /^Score : 20%\.<br( \/)?>Des cases sont fausses\.$/);
    for (const [n, sens, mot] of [[2, 'D', 'EAGLE'], [3, 'A', 'DOG'], [4, 'A', 'HORSE'], [5, 'A', 'ZÈBRE']]) await ecrire(page, n, sens, mot);
    assert.equal(await message(page), 'Bravo !<br>Score : 100%.');
    assert.deepEqual(erreurs, []);
  });
});

test('in a learning platform, with the clue list hidden: Finish counts missing letters wrong; the timer reports a time-out', async () => {
  await avecEleve(env.nav, env.srv.url('/hote-grille.htm'), { horloge: true }, async ({ page, erreurs }) => {
    const cadre = page.frame({ name: 'exercice' });
    await cadre.waitForFunction(() => window.Ready === true);
    assert.equal(await cadre.locator('#Clues').isVisible(), false);
    await ecrire(cadre, 4, 'A', 'HORSE');
    assert.match(await cadre.locator('#ClueEntry').textContent(), /Horizontal : 4: It neighs/);
    await cadre.click('#FinishButton');
    assert.equal(await message(cadre), 'The crossword is not finished: missing letters will count 0. Click again to finish.');
    await cadre.click('#FinishButton');
    assert.equal(await message(cadre), 'Score : 25%.<br>Des cases sont fausses.');
    // the grid finished with wrong cells: the attempt is over, completed, the grid failed
    const { toutes: valeurs, dernieres } = await valeursScorm(page);
    for (const v of ['cmi.core.score.raw=25', 'cmi.objectives.0.id=objCrossword', 'cmi.interactions.0.id=intCrossword',
      'cmi.interactions.0.type=fill-in', 'cmi.objectives.0.status=failed', 'cmi.interactions.0.result=wrong']) assert.ok(valeurs.includes(v), v);
    assert.deepEqual([dernieres['cmi.core.lesson_status'], dernieres['cmi.core.exit']], ['completed', '']);
    assert.deepEqual(erreurs, []);
  });

  await avecEleve(env.nav, env.srv.url('/hote-grille.htm'), { horloge: true }, async ({ page, erreurs }) => {
    const cadre = page.frame({ name: 'exercice' });
    await cadre.waitForFunction(() => window.Ready === true);
    await page.clock.runFor(6100);
    assert.equal(await message(cadre), 'Score : 0%.<br>Des cases sont fausses.');
    assert.equal(await cadre.locator('#Timer').textContent(), 'Temps écoulé !');
    assert.ok((await valeursScorm(page)).toutes.includes('cmi.core.exit=time-out'));
    assert.deepEqual(erreurs, []);
  });
});
