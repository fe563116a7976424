// QMix sentences built by dragging cards onto lines, one sentence and
// several, with a mouse, a finger and the keyboard, in headless Chromium.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { pageHoteScorm, valeursScorm } from '../outils/page-eleve.mjs';
import { pageDe } from '../outils/pages-jmatch.mjs';
import { environnementEleve, avecEleve, message, glisser, glisserDoigt } from '../outils/eleve-jmatch.mjs';
import { TEXTES_MIX, reglagesTextes } from '../outils/eleve-outils.mjs';

const reglagesMix = (section, g) => reglagesTextes(TEXTES_MIX, section, g);

const env = environnementEleve((srv) => {
  srv.publier('/glisser.htm', pageDe('jmix-glisser', reglagesMix()));
  srv.publier('/glisser-scorm.htm', pageDe('jmix-glisser', reglagesMix({}, { 'include-scorm-12': '1', 'user-string-1': '2' })));
  srv.publier('/hote-glisser.htm', pageHoteScorm(srv.url('/glisser-scorm.htm')));
  srv.publier('/plusieurs.htm', pageDe('jmix-glisserplusieurs', reglagesMix({}, { 'include-scorm-12': '1' })));
  srv.publier('/hote-plusieurs.htm', pageHoteScorm(srv.url('/plusieurs.htm')));
});

const pret = (page) => page.waitForFunction(() => window.Ready === true);

// The visible card of that text that is not on a line (placee: that is on
// one), else the first one.
async function carte(page, texte, placee = false) {
  const id = await page.evaluate(([t, p]) => {
    const cartes = [...document.querySelectorAll('.MixCard')].filter((c) => c.style.display !== 'none' && c.textContent.toLowerCase() === t.toLowerCase());
    return (cartes.find((c) => (c.Line >= 0) === p) || cartes[0]).id;
  }, [texte, placee]);
  return `#${id}`;
}

// The page box of a drop line.
const ligne = (page, k) => page.evaluate((i) => {
  const r = Lines[i].El.getBoundingClientRect();
  return { x: r.x, y: r.y, w: r.width, h: r.height };
}, k);

// Drops the cards of these texts one after the other on a line, from its
// start, as a hand would.
async function poser(page, textes, k = 0, doigt = false) {
  const l = await ligne(page, k);
  let x = l.x + 10;
  for (const t of textes) {
    const sel = await carte(page, t);
    const b = await page.locator(sel).boundingBox();
    const cible = { x: x + b.width / 2, y: l.y + l.h / 2 };
    if (doigt) await glisserDoigt(page, sel, cible);
    else await glisser(page, sel, cible);
    x += b.width + 12;
  }
}

// Waits for the first card of the sentence to show its capital (50 ms after a drop).
const capitale = (page) => page.waitForFunction(() => {
  const n = ReadGuess()[0];
  const c = n && Phrases[Current].Cards[n];
  return !c || c.textContent === c.textContent.charAt(0).toUpperCase() + c.textContent.slice(1);
});

const lecture = (page) => page.evaluate(() => ReadGuess().map((n) => Phrases[Current].Segs[n - 1].Text).join(' '));

describe('one sentence (glisser)', () => {
  test('cards snap to the line they overlap most, keep out of each other, read top to bottom; a wrong check keeps the right beginning', async () => {
    await avecEleve(env.nav, env.srv.url('/glisser.htm'), {}, async ({ page, erreurs }) => {
      await pret(page);
      assert.equal(await page.locator('.DropLine').count(), 3);
      const [l0, l1] = [await ligne(page, 0), await ligne(page, 1)];
      // Dropped across two lines, mostly on the second: it sits 2 px above that line's bottom.
      const chat = await carte(page, 'cat');
      await glisser(page, chat, { x: l1.x + 60, y: l1.y + 8 });
      const b = await page.locator(chat).boundingBox();
      assert.ok(Math.abs(b.y + b.height - (l1.y + l1.h - 2)) <= 1, `${b.y + b.height} / ${l1.y + l1.h - 2}`);
      // A card dropped over another, a little to its right, is put 5 px after it.
      const sofa = await carte(page, 'sofa');
      const largeur = (await page.locator(sofa).boundingBox()).width;
      await glisser(page, sofa, { x: b.x + 6 + largeur / 2, y: l1.y + l1.h / 2 });
      await capitale(page);
      let s = await page.locator(sofa).boundingBox();
      let c = await page.locator(chat).boundingBox();
      assert.ok(Math.abs(s.x - (c.x + c.width + 5)) <= 1 && c.x === b.x, `${s.x} / ${c.x + c.width + 5}`);
      // Dropped a little to its left, the card already there is pushed on.
      await glisser(page, sofa, { x: b.x - 6 + largeur / 2, y: l1.y + l1.h / 2 });
      await capitale(page);
      s = await page.locator(sofa).boundingBox();
      c = await page.locator(chat).boundingBox();
      // (5 px after it, less what the capital the moved card now shows took.)
      assert.ok(c.x >= s.x + s.width - 0.5 && c.x <= s.x + s.width + 5.5, `${c.x} / ${s.x + s.width}`);
      assert.equal(await lecture(page), 'sofa cat');
      await poser(page, ['the', 'sleeps'], 0);
      assert.equal(await lecture(page), 'the sleeps sofa cat');
      // With capitalize-first-letter, the first card shows a capital.
      await page.waitForFunction(() => [...document.querySelectorAll('.MixCard')].some((c) => c.textContent === 'The'));
      await page.click('#CheckButton1');
      assert.equal(await message(page), 'The sleeps sofa cat<br>Pas encore.<br>Juste jusque-là :<br>The');
      assert.equal(await lecture(page), 'the');
      const the = await page.locator(await carte(page, 'the', true)).boundingBox();
      assert.ok(Math.abs(the.x - l0.x) <= 1 && Math.abs(the.y + the.height - (l0.y + l0.h - 2)) <= 1, 'back at the start of the first line');
      // A hint with nothing right shows the wrong-sentence text as well.
      await glisser(page, await carte(page, 'the', true), { x: 5, y: 880 });
      await poser(page, ['cat']);
      await page.click('#HintButton');
      assert.equal(await message(page), 'Cat<br>Pas encore.<br>Ensuite : the');
      assert.deepEqual(erreurs, []);
    });
  });

  test('the keyboard builds the sentence; a resize keeps it; Finish counts the penalty after the score: floor(100 / 7)', async () => {
    await avecEleve(env.nav, env.srv.url('/glisser.htm'), {}, async ({ page, erreurs }) => {
      await pret(page);
      await page.click('#HintButton');
      assert.equal(await message(page), 'Ensuite : the');
      for (const t of ['the', 'cat', 'on', 'sleeps']) {
        await page.focus(await carte(page, t));
        await page.keyboard.press('Enter');
      }
      assert.equal(await lecture(page), 'the cat on sleeps');
      // Enter on a placed card takes it back home.
      await page.focus(await carte(page, 'sleeps'));
      await page.keyboard.press(' ');
      assert.equal(await lecture(page), 'the cat on');
      await page.setViewportSize({ width: 700, height: 900 });
      await page.waitForFunction(() => Lines[0].Width === Math.floor(document.getElementById('DragArea').clientWidth * 9 / 10));
      assert.equal(await lecture(page), 'the cat on');
      await page.click('#FinishButton');
      await message(page);
      await page.click('#FinishButton');
      assert.equal(await message(page), 'Score : 14%.');
      assert.equal(await page.evaluate(() => Phrases[0].Penalties), 2);
      // Locked: a drag moves nothing.
      const avant = await page.locator(await carte(page, 'sofa')).boundingBox();
      await glisser(page, await carte(page, 'sofa'), { x: 100, y: 300 });
      assert.deepEqual(await page.locator(await carte(page, 'sofa')).boundingBox(), avant);
      assert.deepEqual(erreurs, []);
    });
  });

  test('with a finger, in a learning platform: the right sentence on two lines is complete; SCORM gets it', async () => {
    await avecEleve(env.nav, env.srv.url('/hote-glisser.htm'), { tactile: true }, async ({ page, erreurs }) => {
      const cadre = page.frame({ name: 'exercice' });
      await cadre.waitForFunction(() => window.Ready === true);
      assert.equal(await cadre.locator('.DropLine').count(), 2, 'user-string-1 gives the number of lines');
      const { x: fx, y: fy } = await page.locator('#exercice').boundingBox();
      const versPage = (p) => ({ x: p.x + fx, y: p.y + fy });
      const dans = async (textes, k) => {
        const l = await ligne(cadre, k);
        let x = l.x + 10;
        for (const t of textes) {
          const b = await cadre.locator(await carte(cadre, t)).boundingBox();
          await glisserDoigt(page, versPage({ x: b.x + b.width / 2, y: b.y + b.height / 2 }), versPage({ x: x + b.width / 2, y: l.y + l.h / 2 }));
          x += b.width + 12;
        }
      };
      await dans(['on', 'the', 'sofa'], 0);
      await dans(['the', 'cat', 'sleeps', '.'], 1);
      assert.equal(await lecture(cadre), 'on the sofa the cat sleeps .');
      await cadre.click('#CheckButton1');
      assert.equal(await message(cadre), 'On the sofa the cat sleeps.<br>Bravo !<br>Score : 100%.<br>Aussi juste :<br>The cat sleeps on the sofa.');
      const valeurs = (await valeursScorm(page)).toutes;
      for (const v of ['cmi.core.score.raw=100', 'cmi.objectives.0.id=objItem_1', 'cmi.core.lesson_status=completed',
        'cmi.interactions.0.student_response=On the sofa the cat sleeps.']) assert.ok(valeurs.includes(v), v);
      assert.deepEqual(erreurs, []);
    });
  });
});

describe('several sentences (glisserplusieurs)', () => {
  test('each sentence keeps its cards; a done sentence is locked; Finish warns with 2 left, then 33, reported complete', async () => {
    await avecEleve(env.nav, env.srv.url('/hote-plusieurs.htm'), {}, async ({ page, erreurs }) => {
      const cadre = page.frame({ name: 'exercice' });
      await cadre.waitForFunction(() => window.Ready === true);
      await cadre.click('#NextPhraseButton');
      await poser(cadre, ['¿', 'qué']);
      assert.equal(await lecture(cadre), '¿ Qué');
      await cadre.click('#PrevPhraseButton');
      assert.equal(await lecture(cadre), '');
      await poser(cadre, ['I', 'like', 'chess', '.']);
      await cadre.click('#CheckButton1');
      assert.equal(await message(cadre), 'I like chess.<br>Next sentence!');
      assert.equal(await cadre.locator('#PhraseNumber').textContent(), ' Sentence 2 / 3 ');
      assert.equal(await lecture(cadre), '¿ Qué');
      await cadre.click('#PrevPhraseButton');
      const chess = await carte(cadre, 'chess');
      const avant = await cadre.locator(chess).boundingBox();
      await glisser(cadre, chess, { x: 10, y: 600 });
      assert.deepEqual(await cadre.locator(chess).boundingBox(), avant, 'a done sentence does not move');
      await cadre.click('#FinishButton');
      assert.equal(await message(cadre), '2 sentence(s) not done yet: they will count 0. Click again to finish.');
      await cadre.click('#FinishButton');
      assert.equal(await message(cadre), 'Score : 33%.');
      // The drag page still shows the other sentences once finished.
      await cadre.click('#NextPhraseButton');
      assert.equal(await lecture(cadre), '¿ Qué');
      const valeurs = (await valeursScorm(page)).toutes;
      assert.ok(valeurs.includes('cmi.core.lesson_status=completed') && valeurs.includes('cmi.core.score.raw=33'));
      assert.deepEqual(erreurs, []);
    });
  });
});
