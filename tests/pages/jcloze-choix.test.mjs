// The QCloze pages where the student chooses, in headless Chromium: lists in
// the text (jcdd), buttons in the text (choix), words dragged into the text
// (glisser, by pointer and keyboard) and the glossary (jg).
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { pageDe } from '../outils/pages-jmatch.mjs';
import { environnementEleve, avecEleve, message, glisser } from '../outils/eleve-jmatch.mjs';

const env = environnementEleve((srv) => {
  for (const f of ['jcdd', 'choix', 'glisser', 'jg']) srv.publier(`/${f}.htm`, pageDe(`${f}.jcl`));
  srv.publier('/jg-accents.htm', pageDe('jg.jcl', { modifier: (m) => { m.texte = GLOSSAIRE_ACCENTS; } }));
});

// First answers with accents (composed and decomposed), a ligature, a
// capital, a character reference, and a gap of several answers.
const GLOSSAIRE_ACCENTS = 'Un [[élan||Un cerf]] boit un [[cafe\u0301||Une boisson]] ; une [[Œuvre||Un travail]], '
  + 'l’[[Été|ete||Une saison]], un [[gar&ccedil;on||Un enfant]] et un [[chat||Un félin]].';

const pret = (page) => page.waitForFunction(() => window.State && State.length === I.length);
// The entries of a gap's list after its empty first one, in alphabetical order.
const options = async (page, n) => {
  const [vide, ...entrees] = await page.locator(`#Gap${n} option`).allTextContents();
  assert.equal(vide, '\u00a0');
  return entrees.sort();
};

describe('drop-down lists (jcdd)', () => {
  test('a shared list of the single answers, its own list for a gap of several; right at the second check 0.5', async () => {
    await avecEleve(env.nav, env.srv.url('/jcdd.htm'), {}, async ({ page, erreurs }) => {
      await pret(page);
      for (const n of [0, 1, 3]) assert.deepEqual(await options(page, n), ['has', 'is'], `gap ${n}`);
      assert.deepEqual(await options(page, 2), ['live', 'lives', 'living']);
      const choisir = (n, texte) => page.selectOption(`#Gap${n}`, { label: texte });
      await choisir(0, 'has');
      await choisir(1, 'has');
      await choisir(2, 'lives');
      await choisir(3, 'is');
      await page.click('#CheckButton1');
      assert.equal(await message(page), 'Score : 50%.<br><br>Il y a des erreurs.');
      // The right choices stay as text; the two gaps whose answer is "is" both took it.
      assert.equal(await page.locator('#GapSpan3').textContent(), 'is');
      await choisir(0, 'is');
      await choisir(2, 'live');
      await page.click('#CheckButton1');
      // 1 - 1/2, 1, 1 - 1/3, 1.
      assert.equal(await message(page), 'Tout est juste !<br>Score : 79%.');
      assert.equal(await page.evaluate(() => State[0].ItemScore), 0.5);
      assert.equal(await page.locator('#FinishButton').isVisible(), false);
      assert.deepEqual(erreurs, []);
    });
  });

  test('the solution: every gap shows its answer, those not chosen right count 0; an empty choice costs nothing', async () => {
    await avecEleve(env.nav, env.srv.url('/jcdd.htm'), {}, async ({ page, erreurs }) => {
      await pret(page);
      await page.selectOption('#Gap1', { label: 'has' });
      await page.click('#CheckButton1');
      await message(page);
      assert.equal(await page.evaluate(() => State.map((s) => s.Trials).join()), '0,0,0,0');
      await page.click('#HintButton');
      assert.equal(await message(page), 'Score : 25%.');
      assert.equal((await page.locator('#ClozeBody').textContent()).trim(), 'He is tall. She has a cat. They live here. It is late.');
      assert.equal(await page.evaluate(() => [Locked, Finished].join()), 'true,true');
      assert.deepEqual(erreurs, []);
    });
  });
});

test('choices in the text: a wrong choice struck and kept out, a second press clears; right at the third check 1 - 2/3', async () => {
  await avecEleve(env.nav, env.srv.url('/choix.htm'), {}, async ({ page, erreurs }) => {
    await pret(page);
    assert.deepEqual((await page.locator('#Gap0 button').allTextContents()).sort(), ['chat', 'chien', 'rat']);
    const bouton = (n, k) => `#Choice${n}_${k}`;
    await page.click(bouton(1, 1));
    await page.click(bouton(1, 1));
    assert.equal(await page.getAttribute(bouton(1, 1), 'aria-pressed'), 'false');
    await page.click(bouton(0, 1));
    await page.click('#CheckButton1');
    await message(page);
    assert.equal(await page.isDisabled(bouton(0, 1)), true);
    assert.match(await page.getAttribute(bouton(0, 1), 'class'), /ChoiceTried/);
    // From the keyboard: Tab to a choice, Enter to take it.
    await page.focus(bouton(0, 2));
    await page.keyboard.press('Enter');
    assert.equal(await page.getAttribute(bouton(0, 2), 'aria-pressed'), 'true');
    await page.click('#CheckButton1');
    await message(page);
    await page.focus(bouton(0, 0));
    await page.keyboard.press('Space');
    await page.click('#CheckButton1');
    assert.equal(await message(page), 'Score : 16%.<br><br>Pas encore.');
    assert.equal(await page.locator('#GapSpan0 .ChoiceRight').textContent(), 'chat');
    assert.equal(await page.evaluate(() => State[0].ItemScore), 1 - 2 / 3);
    assert.deepEqual(erreurs, []);
  });
});

describe('dragging the words (glisser)', () => {
  const banque = (page) => page.locator('#WordBank button').allTextContents();

  test('the bank holds every answer and the word too many; a wrong word comes back at the next check; a right one stays', async () => {
    await avecEleve(env.nav, env.srv.url('/glisser.htm'), {}, async ({ page, erreurs }) => {
      await pret(page);
      assert.deepEqual((await banque(page)).sort(), ['am', 'are', 'is']);
      assert.equal(await page.locator('.GapSlot').count(), 2);
      await glisser(page, '#WordBank >> text=am', '#Slot0');
      await glisser(page, '#WordBank >> text=is', '#Slot1');
      assert.deepEqual(await banque(page), ['are']);
      // Dropped outside any slot, a word goes back to the bank.
      await glisser(page, '#Slot1 button', { x: 5, y: 5 });
      assert.deepEqual((await banque(page)).sort(), ['are', 'is']);
      await glisser(page, '#WordBank >> text=is', '#Slot1');
      await page.click('#CheckButton1');
      assert.equal(await message(page), 'Score : 50%.<br><br>Pas encore.');
      assert.match(await page.getAttribute('#Slot0', 'class'), /GapSlotWrong/);
      assert.equal(await page.locator('#Slot0 button').textContent(), 'am');
      await page.click('#CheckButton1');
      await message(page);
      assert.deepEqual((await banque(page)).sort(), ['am', 'are']);
      // The right word, locked, does not move.
      await glisser(page, '#Slot1 button', { x: 5, y: 5 });
      assert.equal(await page.locator('#Slot1 button').textContent(), 'is');
      await glisser(page, '#WordBank >> text=are', '#Slot0');
      await page.click('#CheckButton1');
      // 1 - 1/3 (one wrong check among three words; the empty slot cost nothing) and 1.
      assert.equal(await message(page), 'Bravo !<br>Score : 83%.');
      assert.deepEqual(erreurs, []);
    });
  });

  test('keyboard and taps: select a word, put it in a slot, send it back; Finish counts the empty slots', async () => {
    await avecEleve(env.nav, env.srv.url('/glisser.htm'), {}, async ({ page, erreurs }) => {
      await pret(page);
      await page.focus('#WordBank >> text=is');
      await page.keyboard.press('Enter');
      await page.focus('#Slot0');
      await page.keyboard.press('Enter');
      assert.equal(await page.locator('#Slot0 button').textContent(), 'is');
      await page.focus('#Slot0 button');
      await page.keyboard.press('Delete');
      assert.equal(await page.locator('#Slot0 button').count(), 0);
      // By taps: a word, then a slot; a tap on a placed word sends it back.
      await page.click('#WordBank >> text=are');
      await page.click('#Slot1');
      assert.equal(await page.locator('#Slot1 button').textContent(), 'are');
      await page.click('#Slot1 button');
      assert.equal(await page.locator('#Slot1 button').count(), 0);
      await page.focus('#WordBank >> text=are');
      await page.keyboard.press('Space');
      await page.focus('#Slot0');
      await page.keyboard.press('Space');
      await page.click('#FinishButton');
      assert.equal(await message(page), 'Encore 1 trou(s). Cliquez encore.');
      await page.click('#FinishButton');
      assert.equal(await message(page), 'Score : 50%.');
      assert.deepEqual(erreurs, []);
    });
  });

  test('the solution fills the gaps left with their words, which count as not answered', async () => {
    await avecEleve(env.nav, env.srv.url('/glisser.htm'), {}, async ({ page, erreurs }) => {
      await pret(page);
      await glisser(page, '#WordBank >> text=are', '#Slot0');
      await glisser(page, '#WordBank >> text=am', '#Slot1');
      await page.click('#CheckButton1');
      await message(page);
      await page.click('#HintButton');
      assert.equal(await message(page), 'Score : 50%.');
      assert.equal(await page.locator('#Slot1 button').textContent(), 'is');
      assert.match(await page.getAttribute('#Slot1', 'class'), /GapSlotRight/);
      assert.deepEqual(await banque(page), ['am']);
      assert.equal(await page.evaluate(() => [State[1].AnsweredCorrectly, Locked].join()), 'false,true');
      assert.deepEqual(erreurs, []);
    });
  });
});

test('glossary: the definition in a bubble beside its word, never over it, by pointer and focus; nothing to check', async () => {
  await avecEleve(env.nav, env.srv.url('/jg.htm'), { viewport: { width: 390, height: 800 } }, async ({ page, erreurs }) => {
    await pret(page);
    assert.equal(await page.locator('#CheckButtonDiv button').count(), 0);
    const boites = () => page.evaluate(() => {
      const r = (id) => { const b = document.getElementById(id).getBoundingClientRect(); return { l: b.left, t: b.top, r: b.right, b: b.bottom }; };
      return { bulle: r('GlossBubble'), mots: [r('Gloss0'), r('Gloss1')], w: innerWidth };
    });
    const visible = () => page.locator('#GlossBubble').isVisible();
    await page.hover('#Gloss1');
    assert.equal(await page.locator('#GlossBubble').innerHTML(), 'Foyer où l’on fait du feu.');
    let { bulle, mots: [, mot], w } = await boites();
    assert.ok(Math.abs(bulle.t - (mot.b + 6)) <= 1, 'under the word');
    assert.ok(bulle.l >= 8 && bulle.r <= w - 8, `${bulle.l} ${bulle.r}`);
    await page.mouse.move(1, 1);
    assert.equal(await visible(), false);
    // Near the window's bottom the bubble goes above the word.
    await page.setViewportSize({ width: 390, height: Math.ceil(mot.b + 20) });
    await page.focus('#Gloss1');
    assert.equal(await visible(), true);
    ({ bulle, mots: [, mot] } = await boites());
    assert.ok(Math.abs(bulle.b - (mot.t - 6)) <= 1, 'above the word');
    await page.keyboard.press('Shift+Tab');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'Gloss0');
    assert.equal(await page.locator('#GlossBubble').innerHTML(), 'Petit félin <b>domestique</b>.');
    ({ bulle, mots: [mot] } = await boites());
    assert.ok(bulle.t >= mot.b || bulle.b <= mot.t, 'never over the word');
    assert.deepEqual(erreurs, []);
  });
});

test('glossary: every gap is a glossary word with its definition, whatever letters its first answer holds', async () => {
  await avecEleve(env.nav, env.srv.url('/jg-accents.htm'), {}, async ({ page, erreurs }) => {
    await pret(page);
    const mots = await page.locator('#ClozeBody a.GlossWord').allTextContents();
    assert.deepEqual(mots.map((m) => m.normalize('NFC')), ['élan', 'café', 'Œuvre', 'Été', 'garçon', 'chat']);
    const definitions = [];
    for (let n = 0; n < mots.length; n++) {
      await page.focus(`#Gloss${n}`);
      definitions.push(await page.locator('#GlossBubble').innerHTML());
    }
    assert.deepEqual(definitions, ['Un cerf', 'Une boisson', 'Un travail', 'Une saison', 'Un enfant', 'Un félin']);
    assert.deepEqual(erreurs, []);
  });
});
