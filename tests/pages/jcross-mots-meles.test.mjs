// The QCross word search answered in headless Chromium, on a grid drawn with
// a seeded random: lines selected by dragging the mouse, by two clicks, by a
// finger and by the keyboard; wrong lines, Finish with the words missed, SCORM;
// the layouts of its start-up.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { pageHoteScorm, valeursScorm, erreursDe, layoutsDuChargement } from '../outils/page-eleve.mjs';
import { pageDe } from '../outils/pages-jmatch.mjs';
import { environnementEleve, avecEleve, message, centre, glisserDoigt } from '../outils/eleve-jmatch.mjs';
import { avecPage, HORLOGE_FIGEE } from '../outils/navigateur.mjs';
import { reglagesTextes } from '../outils/eleve-outils.mjs';
import { LOOKS } from '../../moteur/habillages.mjs';

const reglages = (g = {}) => reglagesTextes({ 'guess-correct': 'Tout trouvé !', 'finish-warning': 'Il reste [n] mots.' }, {}, g);

const env = environnementEleve((srv) => {
  srv.publier('/liste.htm', pageDe('jcross-motsmeles', reglages()));
  srv.publier('/liste-pratique.htm', pageDe('jcross-motsmeles', reglages({ 'user-string-3': '1' })));
  srv.publier('/definitions.htm', pageDe('jcross-motsmelesdef', reglages({ 'include-scorm-12': '1', 'user-string-1': '1' })));
  srv.publier('/hote-definitions.htm', pageHoteScorm(srv.url('/definitions.htm')));
  // 25 letters wide: 625 cells
  srv.publier('/grande.htm', pageDe('jcross-motsmeles-difficile'));
  srv.publier('/minute.htm', pageDe('jcross-motsmeles', { ...reglages(), minuteur: { actif: true, secondes: '2' } }));
  srv.publier('/melange.htm', pageDe('jcross-motsmeles', {
    ...reglages(),
    modifier: (m) => {
      m.grille = [['']];
      m.horsGrille = MOTS_MELANGE;
      m.indices = {};
    },
  }));
  // Accents, a ligature and hyphens, in every look; landmarks and definitions every other look.
  Object.keys(LOOKS).forEach((habillage, i) => srv.publier(`/mots-${habillage}.htm`, pageDe('jcross-motsmeles', {
    ...reglages({ 'page-look': habillage }),
    modifier: (m) => {
      m.format = i % 2 ? 'motsmelesdef' : 'motsmeles';
      m.reperes = i % 2 === 1;
      m.grille = [['']];
      m.horsGrille = MOTS_DIFFICILES;
      m.indices = Object.fromEntries(MOTS_DIFFICILES.map((mot, k) => [mot, `Définition ${k + 1}`]));
    },
  })));
});

const MOTS_DIFFICILES = ['ÉLÉPHANT', 'CŒUR', 'ARC-EN-CIEL', 'GARÇON', 'NAÏF'];
const MOTS_MELANGE = ['SAPIN', 'NOËL', 'ÉTOILE', 'CADEAU', 'BOUGIE', 'GUIRLANDE'];

const pret = (page) => page.waitForFunction(() => window.Ready === true);

// The cells of a word as the page hid it (first and last).
const bouts = (page, mot) => page.evaluate((m) => {
  const w = WsWords.findIndex((x) => x.m === m);
  const p = WsPositions[w];
  const n = WsLetters[w].length - 1;
  return [{ r: p.r, c: p.c }, { r: p.r + n * p.dr, c: p.c + n * p.dc }];
}, mot);
const cellule = (p) => `#Ws_${p.r}_${p.c}`;
const penalites = (page) => page.evaluate(() => Penalties);
// Where the grid stands across the page: it stays there as found words fill
// the list beside it (or a student's next click lands on another cell).
const gaucheGrille = (page) => page.$eval('#WsGrid', (t) => t.getBoundingClientRect().left);
const trouves = (page) => page.locator('#WsCounter').textContent();

// A line selected as a student does it: press on a, drag to b, release.
async function tracer(page, a, b) {
  const souris = page.mouse || page.page().mouse;
  const pa = await centre(page, cellule(a));
  const pb = await centre(page, cellule(b));
  await souris.move(pa.x, pa.y);
  await souris.down();
  await souris.move((pa.x + pb.x) / 2, (pa.y + pb.y) / 2, { steps: 3 });
  await souris.move(pb.x, pb.y, { steps: 3 });
  await souris.up();
}

test('three words give a grid of 8; TAC finds CAT; a knight\'s move costs nothing, a wrong line 1 (none in practice)', async () => {
  await avecEleve(env.nav, env.srv.url('/liste.htm'), { graine: 42 }, async ({ page, erreurs }) => {
    await pret(page);
    assert.equal(await page.locator('#WsGrid td.WsCell').count(), 64);
    assert.deepEqual(await page.locator('#WsList li').allTextContents(), ['CAT', 'DOG', 'ELEPHANT']);
    assert.equal(await trouves(page), '\uD83D\uDD0D 0 / 3');
    // Selected from its last letter to its first.
    const [c, t] = await bouts(page, 'CAT');
    await tracer(page, t, c);
    assert.equal(await trouves(page), '\uD83D\uDD0D 1 / 3');
    assert.match(await page.locator(cellule(c)).getAttribute('class'), /WsFound0/);
    assert.match(await page.locator('#WsList li', { hasText: 'CAT' }).getAttribute('class'), /WsTrouve/);
    // Not straight: ignored. Straight but no word (no word has two letters): flashes and costs 1.
    await tracer(page, { r: 0, c: 0 }, { r: 1, c: 2 });
    assert.equal(await penalites(page), 0);
    await tracer(page, { r: 0, c: 0 }, { r: 0, c: 1 });
    assert.equal(await penalites(page), 1);
    assert.equal(await page.locator('#WsGrid td.WsWrong').count(), 2);
    await page.waitForFunction(() => document.querySelectorAll('#WsGrid td.WsWrong').length === 0);
    assert.deepEqual(erreurs, []);
  });

  await avecEleve(env.nav, env.srv.url('/liste-pratique.htm'), { graine: 42 }, async ({ page, erreurs }) => {
    await pret(page);
    await tracer(page, { r: 0, c: 0 }, { r: 0, c: 1 });
    assert.equal(await penalites(page), 0);
    assert.deepEqual(erreurs, []);
  });
});

test('definitions only, in a learning platform: four words found by mouse, clicks, finger and keyboard, one wrong line, Finish: 60 and the fifth shown missed', async () => {
  await avecEleve(env.nav, env.srv.url('/hote-definitions.htm'), { graine: 7, tactile: true }, async ({ page, erreurs }) => {
    const cadre = page.frame({ name: 'exercice' });
    await cadre.waitForFunction(() => window.Ready === true);
    assert.deepEqual(await cadre.locator('#WsList li').allTextContents(), ['It purrs', 'It barks', 'It has a trunk', 'L _ _ _', 'B _ _']);
    const gauche = await gaucheGrille(cadre);
    assert.equal(await cadre.locator('#WsGrid tr.WsRepereLigne td').nth(1).textContent(), 'A');
    // Mouse: press, drag, release.
    const [e1, e2] = await bouts(cadre, 'ELEPHANT');
    await tracer(cadre, e1, e2);
    // Two clicks: the first keeps its start, the second ends the line.
    const [c1, c2] = await bouts(cadre, 'CAT');
    await cadre.click(cellule(c1));
    await cadre.click(cellule(c2));
    assert.equal(await trouves(cadre), '\uD83D\uDD0D 2 / 5');
    assert.match(await cadre.locator('#WsWord_0').textContent(), /^It purrs → CAT$/);
    // A finger.
    const { x: fx, y: fy } = await page.locator('#exercice').boundingBox();
    const [d1, d2] = await bouts(cadre, 'DOG');
    const p1 = await centre(cadre, cellule(d1));
    const p2 = await centre(cadre, cellule(d2));
    await glisserDoigt(page, { x: fx + p1.x, y: fy + p1.y }, { x: fx + p2.x, y: fy + p2.y });
    assert.equal(await trouves(cadre), '\uD83D\uDD0D 3 / 5');
    assert.equal(await gaucheGrille(cadre), gauche, 'the grid has not moved');
    // A wrong line.
    await tracer(cadre, { r: d1.r, c: d1.c }, { r: d1.r === 0 ? 1 : d1.r - 1, c: d1.c });
    assert.equal(await penalites(cadre), 1);
    // The keyboard: arrows to the first letter, Enter, arrows to the last, Enter.
    const [l1, l2] = await bouts(cadre, 'LION');
    await cadre.focus('#Ws_0_0');
    const aller = async (de, vers) => {
      for (let i = de.r; i !== vers.r; i += Math.sign(vers.r - de.r)) await page.keyboard.press(vers.r > de.r ? 'ArrowDown' : 'ArrowUp');
      for (let i = de.c; i !== vers.c; i += Math.sign(vers.c - de.c)) await page.keyboard.press(vers.c > de.c ? 'ArrowRight' : 'ArrowLeft');
    };
    await aller({ r: 0, c: 0 }, l1);
    await page.keyboard.press('Enter');
    await aller(l1, l2);
    assert.equal(await cadre.locator('#WsGrid td.WsSelection').count(), 4);
    await page.keyboard.press('Enter');

    assert.equal(await trouves(cadre), '\uD83D\uDD0D 4 / 5');
    await cadre.click('#FinishButton');
    assert.equal(await message(cadre), 'Il reste 1 mots.');
    await cadre.click('#FinishButton');
    assert.equal(await message(cadre), 'Score : 60%.');
    const [b1] = await bouts(cadre, 'BEE');
    assert.match(await cadre.locator(cellule(b1)).getAttribute('class'), /WsMissed/);
    assert.equal(await cadre.locator('#WsWord_4').textContent(), 'B _ _ → BEE');
    assert.equal(await gaucheGrille(cadre), gauche, 'the grid has not moved');
    assert.match(await cadre.locator('#WsWord_4').getAttribute('class'), /WsManque/);
    // a word left unfound: the attempt is over all the same, completed, the search failed
    const { toutes: valeurs, dernieres } = await valeursScorm(page);
    for (const v of ['cmi.core.score.raw=60', 'cmi.objectives.0.id=objWordsearch', 'cmi.interactions.0.type=performance',
      'cmi.objectives.0.status=failed', 'cmi.interactions.0.result=wrong']) assert.ok(valeurs.includes(v), v);
    assert.deepEqual([dernieres['cmi.core.lesson_status'], dernieres['cmi.core.exit']], ['completed', '']);
    assert.deepEqual(erreurs, []);
  });
});

test('accents, Œ and hyphens: every way of selecting finds every word, backwards too, in every look on a phone; the whole grid shows, the word list sorted as the language sorts', async () => {
  // From the last letter to the first: pressed and dragged, clicked at each
  // end, chosen with the arrows and Enter; from the first: a finger.
  const FACONS = {
    async souris(page, a, b) { await tracer(page, b, a); },
    async clics(page, a, b) {
      for (const p of [b, a]) {
        const c = await centre(page, cellule(p));
        await page.mouse.click(c.x, c.y);
      }
    },
    async clavier(page, a, b) {
      await page.evaluate(() => document.querySelector('#WsGrid td.WsCell[tabindex="0"]').focus());
      const aller = async (vers) => {
        const de = await page.evaluate(() => WsFocus);
        for (let i = de.r; i !== vers.r; i += Math.sign(vers.r - de.r)) await page.keyboard.press(vers.r > de.r ? 'ArrowDown' : 'ArrowUp');
        for (let i = de.c; i !== vers.c; i += Math.sign(vers.c - de.c)) await page.keyboard.press(vers.c > de.c ? 'ArrowRight' : 'ArrowLeft');
      };
      await aller(b);
      await page.keyboard.press('Enter');
      await aller(a);
      await page.keyboard.press('Enter');
    },
    async doigt(page, a, b) { await glisserDoigt(page, await centre(page, cellule(a)), await centre(page, cellule(b))); },
  };
  const manques = [];
  for (const habillage of Object.keys(LOOKS)) {
    // one page per look, loaded again for each way (the seeded grid with it)
    await avecEleve(env.nav, env.srv.url(`/mots-${habillage}.htm`), { graine: 5, tactile: true, viewport: { width: 390, height: 1400 } }, async ({ page, erreurs }) => {
      for (const [i, [facon, choisir]] of Object.entries(FACONS).entries()) {
        if (i > 0) await page.reload();
        await pret(page);
        // the word list in the order of the page's language
        if (i === 0 && await page.locator('#WsList.WsMots').count()) {
          assert.deepEqual(await page.locator('#WsList li').allTextContents(), ['ARC-EN-CIEL', 'CŒUR', 'ÉLÉPHANT', 'GARÇON', 'NAÏF'], habillage);
        }
        const boite = await page.evaluate(() => { const b = document.getElementById('WsGridBox'); return [b.scrollWidth, b.clientWidth]; });
        assert.ok(boite[0] <= boite[1], `${habillage}: the grid (${boite[0]} px) wider than its box (${boite[1]} px)`);
        for (const mot of MOTS_DIFFICILES) {
          const [a, b] = await bouts(page, mot);
          await choisir(page, a, b);
          if (!await page.evaluate((m) => WsFound[WsWords.findIndex((x) => x.m === m)], mot)) manques.push(`${habillage} ${facon} ${mot}`);
        }
        if (!manques.some((m) => m.startsWith(`${habillage} ${facon} `))) {
          assert.equal(await message(page), 'Tout trouvé !<br>Score : 100%.', `${habillage} ${facon}`);
          assert.equal(await page.locator('#WsGrid td.WsMissed').count(), 0);
        }
        assert.deepEqual(erreurs, []);
      }
    });
  }
  assert.deepEqual(manques, []);
});

// A grid's layout costs a phone a good part of a tenth of a second: the
// start-up forces none (the grid goes into the page at its first frame,
// when the browser lays the page out anyway) and the grid's cells are laid
// out once, at their size, not a first time at the size of the style sheet.
test('a grid of 625 cells on a phone: no layout forced by the start-up, each cell laid out once', async () => {
  await avecPage(env.nav, { contexte: { viewport: { width: 390, height: 800 } } }, async ({ page }) => {
    const erreurs = erreursDe(page);
    const layouts = await layoutsDuChargement(page, env.srv.url('/grande.htm'), pret);
    assert.equal(await page.locator('#WsGrid td.WsCell').count(), 625);
    assert.deepEqual(layouts.filter((l) => l.force), [], 'layouts forced inside the load event');
    const objets = layouts.reduce((n, l) => n + l.objets, 0);
    const total = Math.max(...layouts.map((l) => l.page));
    assert.ok(objets < 1.5 * total, `${objets} objects laid out for a page of ${total}`);
    assert.deepEqual(erreurs, []);
  });
});

// A page that draws no frame (opened in a tab kept in the background) and
// whose time runs out there ends all the same: its grid in place, the words
// shown missed.
test('time out before the first frame (a tab in the background): the grid in place, every word shown missed', async () => {
  await avecPage(env.nav, { contexte: { viewport: { width: 390, height: 800 } }, ...HORLOGE_FIGEE }, async ({ page }) => {
    const erreurs = erreursDe(page);
    await page.addInitScript(() => { window.requestAnimationFrame = () => 0; });
    await page.goto(env.srv.url('/minute.htm'));
    await page.clock.runFor(4000);
    assert.deepEqual(await page.evaluate(() => [TimeOver, Finished, Ready]), [true, true, true]);
    assert.equal(await page.locator('#WsGrid td.WsCell').count(), 64);
    assert.equal(await page.locator('#WsList li.WsManque').count(), 3);
    assert.equal(await page.evaluate(() => WsPositions.every((p, w) => WsLetters[w]
      .every((_, k) => CellAt(p.r + k * p.dr, p.c + k * p.dc).classList.contains('WsMissed')))), true);
    assert.deepEqual(erreurs, []);
  });
});

// The ways of selecting mix freely, one word after another: what one way
// leaves pending (an Enter pressed once more after a word, a click that put
// the focus in the grid, a drag released outside the grid) never keeps the
// next word from being found another way, and costs nothing; a line begun
// one way and ended the other finds its word.
test('the ways of selecting mix freely: keys then two clicks, a click then keys, a drag released outside then clicks, Enter then a click', async () => {
  await avecEleve(env.nav, env.srv.url('/melange.htm'), { graine: 11 }, async ({ page, erreurs }) => {
    await pret(page);
    const aller = async (vers) => {
      const de = await page.evaluate(() => WsFocus);
      for (let i = de.r; i !== vers.r; i += Math.sign(vers.r - de.r)) await page.keyboard.press(vers.r > de.r ? 'ArrowDown' : 'ArrowUp');
      for (let i = de.c; i !== vers.c; i += Math.sign(vers.c - de.c)) await page.keyboard.press(vers.c > de.c ? 'ArrowRight' : 'ArrowLeft');
    };
    const cliquer = async (p) => {
      const c = await centre(page, cellule(p));
      await page.mouse.click(c.x, c.y);
    };
    const trouve = (mot) => page.evaluate((m) => WsFound[WsWords.findIndex((x) => x.m === m)], mot);
    const etapes = [
      // the arrows and Enter at each end, and Enter once more (a start left pending)
      ['SAPIN', async ([a, b]) => {
        await page.evaluate(() => document.querySelector('#WsGrid td.WsCell[tabindex="0"]').focus());
        await aller(a);
        await page.keyboard.press('Enter');
        await aller(b);
        await page.keyboard.press('Enter');
        await page.keyboard.press('Enter');
      }],
      // a click on each end
      ['NOËL', async ([a, b]) => { await cliquer(a); await cliquer(b); }],
      // a click somewhere (the focus put in the grid), then the arrows and Enter at each end
      ['ÉTOILE', async ([a, b]) => {
        const ailleurs = await page.evaluate(() => {
          const pris = new Set(WsPositions.flatMap((p, w) => (p ? WsLetters[w].map((_, k) => `${p.r + k * p.dr},${p.c + k * p.dc}`) : [])));
          for (let r = 0; r < WsSize; r++) for (let c = 0; c < WsSize; c++) if (!pris.has(`${r},${c}`)) return { r, c };
          return { r: 0, c: 0 };
        });
        await cliquer(ailleurs);
        await aller(a);
        await page.keyboard.press('Enter');
        await aller(b);
        await page.keyboard.press('Enter');
      }],
      // a drag let go outside the grid, then a click on each end
      ['CADEAU', async ([a, b]) => {
        const c = await centre(page, cellule(b));
        await page.mouse.move(c.x, c.y);
        await page.mouse.down();
        await page.mouse.move(2, 2, { steps: 4 });
        await page.mouse.up();
        await cliquer(a);
        await cliquer(b);
      }],
      // Enter on the first letter, a click on the last
      ['BOUGIE', async ([a, b]) => {
        await aller(a);
        await page.keyboard.press('Enter');
        await cliquer(b);
      }],
      // a click on the first letter, the arrows to the last, Enter
      ['GUIRLANDE', async ([a, b]) => {
        await cliquer(a);
        await aller(b);
        await page.keyboard.press('Enter');
      }],
    ];
    const manques = [];
    const gauche = await gaucheGrille(page);
    const deplacements = [];
    for (const [mot, choisir] of etapes) {
      await choisir(await bouts(page, mot));
      if (!await trouve(mot)) manques.push(mot);
      const ici = await gaucheGrille(page);
      if (ici !== gauche) deplacements.push(`${mot}: ${ici - gauche} px`);
    }
    assert.deepEqual([manques, await penalites(page), deplacements], [[], 0, []]);
    assert.equal(await message(page), 'Tout trouvé !<br>Score : 100%.');
    assert.deepEqual(erreurs, []);
  });
});
