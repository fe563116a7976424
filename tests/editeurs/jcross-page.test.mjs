// The QCross editor page in Chromium (native stand-in): the automatic build
// on a seeded random (the same grid as under node), its messages and its
// confirmation, typing in the grid in both directions, the size fields, the
// definitions panel, the checks before creating the page, an exercise
// authored, saved and reopened, and its page created in each format and
// solved once.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { Buffer } from 'node:buffer';
import { etatNatif } from '../outils/navigateur.mjs';
import { TYPES } from '../../moteur/index.mjs';
import * as QC from '../../outils/jcross/editeur/jcross.js';
import { generateur } from '../formats/alea.mjs';
import { preparer, canal, saisir, pagesCreees, surPageEleve } from './commun.mjs';
import { analyser, recadrer } from '../../outils/jcross/grille.mjs';
import { FORMATS } from '../../outils/jcross/moteur.mjs';

let env;
before(async () => { env = await preparer(); });
after(() => env?.fermer());

const PAGE = 'editeur-jcross.html';
const dessin = (grille) => grille.map((r) => r.map((c) => c || '.').join(''));
const grillePage = (page) => page.$$eval('#grille tr', (trs) => trs.map((tr) => [...tr.querySelectorAll('input')].map((e) => e.value || '.').join('')));
const infos = async (page) => (await etatNatif(page)).infos;
const focusCase = (page) => page.evaluate(() => [document.activeElement.dataset.r, document.activeElement.dataset.c].map(Number));
const definitions = (page) => page.$$eval('#definitions h3, #definitions .def span', (es) => es.map((e) => e.textContent));
const jcw = (modele) => Buffer.from(TYPES.jcross.ecrire({ ...TYPES.jcross.modeleVide(), ...modele })).toString('base64');

test('générer : la grille du hasard à graine est celle de node ; définitions, statut, mots hors grille et confirmation', async () => {
  const texte = 'girafe ; grand cou\nzèbre ; rayé\nlion\nrat ; petit\nokapi\ncat\nx ; trop court';
  const { mots } = QC.lireMots(texte);
  const attendu = QC.meilleureGrille(mots, generateur(31));
  await env.avecEditeur({ page: PAGE, graine: 31 }, async (page) => {
    assert.equal(await page.$eval('#definitions', (e) => e.textContent), 'Aucun mot dans la grille.');
    // fewer than two words: a message, nothing else
    await page.fill('#mots', 'chat\nx');
    await page.click('#g-generer');
    await page.waitForFunction(() => window.__qbEssai.infos.length === 1);
    assert.deepEqual(await infos(page), ['Saisissez au moins deux mots (un par ligne).']);
    assert.equal(await page.evaluate(() => window.qbSonde.modifie), false);

    await page.fill('#mots', texte);
    await page.click('#g-generer');
    await page.waitForFunction(() => window.qbSonde.modifie);
    const g = await page.evaluate(() => qbSonde.M.grille);
    const modele = {};
    QC.appliquerConstruction(modele, attendu, {}, (t) => t);
    assert.deepEqual(g, modele.grille);
    assert.deepEqual(await grillePage(page), dessin(g));
    assert.deepEqual(await page.evaluate(() => qbSonde.M.horsGrille), attendu.horsGrille);
    assert.equal(await page.evaluate(() => [qbSonde.M.indices.GIRAFE, qbSonde.M.indices.ZÈBRE, qbSonde.M.indices.RAT].join('|')), 'grand cou|rayé|petit');
    const { horiz, vert } = QC.analyserGrille(g);
    assert.deepEqual(await definitions(page), [
      ...(horiz.length ? ['Horizontalement', ...horiz.map((w) => `${w.n}. ${w.mot}`)] : []),
      ...(vert.length ? ['Verticalement', ...vert.map((w) => `${w.n}. ${w.mot}`)] : []),
    ]);
    assert.equal(await page.$eval('#etat', (e) => e.textContent), QC.statut({ grille: g, horsGrille: attendu.horsGrille }, (t, ...a) => t.replace(/\{(\d+)\}/g, (m, n) => String(a[n]))));
    // the definition field of a word: its accessible name, and typing into it fills the clue
    const premier = horiz[0] ?? vert[0];
    const groupe = horiz.length ? 'Horizontalement' : 'Verticalement';
    const champ = `#definitions input[aria-label="Définition ${premier.n} ${groupe} (${premier.mot})"]`;
    await saisir(page, champ, ' !');
    assert.match(await page.evaluate((m) => qbSonde.M.indices[m], premier.mot), / !$/);

    // a grid with letters: the build asks first; "Non" keeps it
    await page.evaluate(() => { window.__qbEssai.dialogues.push(false); });
    await page.fill('#mots', 'cat\ndog');
    await page.click('#g-generer');
    await page.waitForFunction(() => window.__qbEssai.appels.filter((a) => a.nom === 'confirmer').length === 1);
    assert.equal((await etatNatif(page)).appels.find((a) => a.nom === 'confirmer').args.texte, 'La grille actuelle sera remplacée. Continuer ?');
    assert.deepEqual(await page.evaluate(() => qbSonde.M.grille), g);
    // "Oui": CAT and DOG share no letter; DOG is set aside and told
    await page.evaluate(() => { window.__qbEssai.dialogues.push(true); });
    await page.click('#g-generer');
    await page.waitForFunction(() => window.__qbEssai.infos.length === 2);
    assert.deepEqual(await grillePage(page), ['CAT', '...', '...']);
    assert.deepEqual(await page.evaluate(() => qbSonde.M.horsGrille), ['DOG']);
    assert.equal((await infos(page))[1], "Ces mots n'ont pas pu être croisés avec les autres :\nDOG\n\nVous pouvez les placer à la main dans la grille.\nDans les mots mêlés, ils seront quand même cachés dans la grille.");
    assert.equal(await page.$eval('#etat', (e) => e.textContent), '3 × 3 cases, 1 mot(s) (+ 1 hors grille)');
  });
});

test('saisie dans la grille : lettres, sens, flèches, Espace, Suppr, Retour arrière ; définitions après la pause', async () => {
  await env.avecEditeur({ page: PAGE }, async (page) => {
    assert.equal(await page.$eval('#grille', (e) => e.getAttribute('aria-label')), 'Grille de mots croisés');
    assert.equal(await page.$eval('#grille tr:nth-child(2) td:nth-child(3) input', (e) => e.getAttribute('aria-label')), 'Ligne 2, colonne 3');
    await page.focus('#grille tr:nth-child(1) td:nth-child(1) input');
    await page.keyboard.type('ca');
    assert.deepEqual(await focusCase(page), [0, 2]);
    // Enter turns the typing downwards
    await page.keyboard.press('Enter');
    assert.equal(await page.$eval('#g-sens', (e) => e.textContent), 'Sens de saisie : ↓');
    await page.keyboard.type('tar');
    assert.deepEqual(await focusCase(page), [3, 2]);
    assert.deepEqual((await grillePage(page)).slice(0, 4), ['CAT............', '..A............', '..R............', '...............']);
    // the definitions follow, once typing pauses
    await page.waitForFunction(() => document.querySelectorAll('#definitions .def').length === 2);
    assert.deepEqual(await definitions(page), ['Horizontalement', '1. CAT', 'Verticalement', '2. TAR']);
    // a letter over a letter replaces it and moves on; arrows move the cursor
    await page.keyboard.press('ArrowUp');
    await page.keyboard.press('ArrowUp');
    await page.keyboard.type('x');
    assert.deepEqual(await focusCase(page), [2, 2]);
    // Backspace on a full cell empties it and stays; on an empty one goes back
    await page.keyboard.press('Backspace');
    assert.deepEqual(await focusCase(page), [2, 2]);
    await page.keyboard.press('Backspace');
    assert.deepEqual(await focusCase(page), [1, 2]);
    assert.deepEqual((await grillePage(page)).slice(0, 3), ['CAT............', '..X............', '...............']);
    // Space empties and moves on; Delete empties and stays
    await page.keyboard.press('ArrowUp');
    await page.keyboard.press(' ');
    assert.deepEqual(await focusCase(page), [1, 2]);
    await page.keyboard.press('Delete');
    assert.deepEqual(await focusCase(page), [1, 2]);
    assert.deepEqual((await grillePage(page)).slice(0, 2), ['CA.............', '...............']);
    // the button turns the direction back
    await page.click('#g-sens');
    assert.equal(await page.$eval('#g-sens', (e) => e.textContent), 'Sens de saisie : →');
    assert.deepEqual(await page.evaluate(() => qbSonde.M.grille[0].slice(0, 3)), ['C', 'A', '']);
    assert.equal(await page.evaluate(() => window.qbSonde.modifie), true);
  });
});

test('taille : 50 × 2 donne 40 × 3, les lettres restent ; vider la grille demande d’abord', async () => {
  const f = '/exos/t.jcw';
  const fs = { [f]: jcw({ grille: [['C', 'A', 'T', ''], ['', '', '', '']], horsGrille: ['DOG'] }) };
  await env.avecEditeur({ page: PAGE, f, natifA: { fichiers: fs } }, async (page) => {
    assert.deepEqual(await page.$$eval('#lignes, #colonnes', (es) => es.map((e) => e.value)), ['2', '4']);
    await page.fill('#lignes', '50');
    await page.fill('#colonnes', '2');
    await page.click('#g-taille');
    assert.deepEqual(await page.$$eval('#lignes, #colonnes', (es) => es.map((e) => e.value)), ['40', '3']);
    const g = await grillePage(page);
    assert.deepEqual([g.length, g[0], g[1]], [40, 'CAT', '...']);
    await page.fill('#lignes', '');
    await page.fill('#colonnes', '0');
    await page.click('#g-taille');
    assert.deepEqual(await page.$$eval('#lignes, #colonnes', (es) => es.map((e) => e.value)), ['15', '15']);
    // "Vider la grille": refused, then accepted
    await page.evaluate(() => { window.__qbEssai.dialogues.push(false, true); });
    await page.click('#g-vider');
    await page.waitForFunction(() => window.__qbEssai.dialogues.length === 1);
    assert.equal((await grillePage(page))[0], 'CAT............');
    await page.click('#g-vider');
    await page.waitForFunction(() => qbSonde.M.horsGrille.length === 0);
    assert.ok((await grillePage(page)).every((l) => l === '...............'));
    assert.equal((await etatNatif(page)).appels.filter((a) => a.nom === 'confirmer')[0].args.texte, 'Vider toute la grille ?');
  });
});

test('vérifications avant de créer la page, et le format demandé remis quand on refuse', async () => {
  await env.avecEditeur({ page: PAGE }, async (page) => {
    const confirmations = async () => (await etatNatif(page)).appels.filter((a) => a.nom === 'confirmer').map((a) => a.args.texte);
    await page.evaluate(() => { window.__qbEssai.dialogues.push(false, false, false); });
    await canal(page, 'creer', '');
    await page.fill('#mots', 'cat\ncar');
    await page.click('#g-generer');
    await page.waitForFunction(() => window.qbSonde.modifie);
    await canal(page, 'creer', 'motsmelesdef');
    assert.equal(await page.evaluate(() => qbSonde.M.format), 'standard');
    await page.evaluate(() => { qbSonde.M.indices.CAT = 'chat'; });
    await canal(page, 'creer', '');
    assert.deepEqual(await confirmations(page), [
      'La grille ne contient aucun mot. Créer la page quand même ?',
      '2 mot(s) sans définition. Créer la page quand même ?',
      '1 mot(s) sans définition. Créer la page quand même ?',
    ]);
    // the plain word search needs no definition: no question
    await page.selectOption('#format', 'motsmeles');
    assert.equal(await page.evaluate(() => window.qbSonde.outil.verifier(window.qbSonde.M, window.T, {})), null);
    assert.equal(await page.evaluate(() => window.qbSonde.vue.refuserApercu()), null);
  });
});

test('aller-retour : composé, enregistré, rouvert : même modèle, même boîte de mots', async () => {
  const f = '/exos/animaux.jcw';
  let fichiers;
  await env.avecEditeur({ page: PAGE }, async (page) => {
    await page.fill('#titre', 'Animaux « sauvages » & cie');
    await page.fill('#mots', 'lion ; roi\ntigre ; rayé\nokapi\nx');
    await page.click('#g-generer');
    await page.waitForFunction(() => window.qbSonde.modifie);
    await page.selectOption('#format', 'motsmeles');
    await page.check('#reperes');
    await page.evaluate((c) => { window.__qbEssai.dialogues.push(c); }, f);
    await canal(page, 'enregistrer');
    assert.equal(await page.evaluate(() => window.qbSonde.modifie), false);
    fichiers = (await etatNatif(page)).fichiers;
  });
  const ecrit = TYPES.jcross.lire(Buffer.from(fichiers[f], 'base64'));
  await env.avecEditeur({ page: PAGE, f, natifA: { fichiers } }, async (page) => {
    const m = await page.evaluate(() => qbSonde.M);
    for (const cle of ['titre', 'grille', 'indices', 'horsGrille', 'format', 'reperes']) assert.deepEqual(m[cle], ecrit[cle], cle);
    assert.equal(m.format, 'motsmeles');
    assert.equal(m.reperes, true);
    assert.equal(await page.$eval('#format', (e) => e.value), 'motsmeles');
    assert.equal(await page.$eval('#reperes', (e) => e.checked), true);
    assert.equal(await page.$eval('#titre', (e) => e.value), 'Animaux « sauvages » & cie');
    assert.equal(await page.$eval('#mots', (e) => e.value), QC.texteMots(ecrit));
    assert.match(await page.$eval('#mots', (e) => e.value), /LION ; roi/);
    assert.equal(await page.evaluate(() => window.qbSonde.modifie), false);
  });
});

// A student solving the page of each format: every word written in the
// crossword, every word found by a drag in the word searches.
const RESOUDRE = {
  async standard(page, grille) {
    await page.waitForFunction(() => window.Ready === true);
    const { horiz, vert } = analyser(recadrer(grille));
    for (const [sens, mots] of [['A', horiz], ['D', vert]]) {
      for (const { n, mot } of mots) {
        await page.locator('a.GridNum', { hasText: new RegExp(`^${n}$`) }).click();
        const boite = page.locator(`#ClueEntry input[id^="Box_${sens}_"]`);
        await boite.fill(mot);
        await boite.press('Enter');
      }
    }
    await page.click('#CheckButton1');
  },
  async motsmeles(page) {
    await page.waitForFunction(() => window.Ready === true);
    const bouts = await page.evaluate(() => WsWords.map((_, w) => {
      const p = WsPositions[w];
      const n = WsLetters[w].length - 1;
      return [[p.r, p.c], [p.r + n * p.dr, p.c + n * p.dc]];
    }));
    for (const [a, b] of bouts) {
      const [pa, pb] = await Promise.all([a, b].map(([r, c]) => page.locator(`#Ws_${r}_${c}`).boundingBox()));
      await page.mouse.move(pa.x + pa.width / 2, pa.y + pa.height / 2);
      await page.mouse.down();
      await page.mouse.move(pb.x + pb.width / 2, pb.y + pb.height / 2, { steps: 4 });
      await page.mouse.up();
    }
    return bouts.length;
  },
};
RESOUDRE.motsmelesdef = RESOUDRE.motsmeles;

test('la page de chaque format, créée depuis l’éditeur, résolue une fois : 100 %', async () => {
  let pages;
  let grille;
  await env.avecEditeur({ page: PAGE, graine: 5 }, async (page) => {
    await page.fill('#titre', 'Animaux');
    await page.fill('#mots', 'lion ; roi\ntigre ; rayé\nokapi ; girafe des forêts\nzebu ; bossu');
    await page.click('#g-generer');
    await page.waitForFunction(() => window.qbSonde.modifie);
    grille = await page.evaluate(() => qbSonde.M.grille);
    assert.deepEqual(await page.evaluate(() => qbSonde.M.horsGrille), []);
    pages = await pagesCreees(page, Object.keys(FORMATS), '/exos/animaux.htm');
  });
  assert.equal(new Set(Object.values(pages)).size, 3);
  for (const [f, html] of Object.entries(pages)) {
    await surPageEleve(env.navigateur, html, async (page) => {
      assert.match(await page.title(), /Animaux/, f);
      const n = await RESOUDRE[f](page, grille);
      if (n) await page.waitForFunction((k) => document.getElementById('WsCounter')?.textContent.endsWith(`${k} / ${k}`), n);
      await page.locator('#FeedbackDialog[open]').waitFor();
      assert.match(await page.locator('#FeedbackContent').innerHTML(), /100\s?%/, f);
    });
  }
});

test('grille de l’éditeur : une case vide se voit sombre à côté d’une case remplie, en clair comme en sombre', async () => {
  // relative luminance of an "rgb(r, g, b)" colour
  const luminance = (c) => {
    const [r, g, b] = c.match(/[\d.]+/g).slice(0, 3).map((v) => {
      const x = Number(v) / 255;
      return x <= 0.03928 ? x / 12.92 : ((x + 0.055) / 1.055) ** 2.4;
    });
    return 0.2126 * r + 0.7152 * g + 0.0722 * b;
  };
  for (const colorScheme of ['light', 'dark']) {
    await env.avecEditeur({ page: PAGE, contexte: { colorScheme } }, async (page) => {
      await page.focus('#grille tr:nth-child(1) td:nth-child(1) input');
      await page.keyboard.type('a');
      await page.evaluate(() => Promise.all(document.getAnimations().map((a) => a.finished)));
      const [pleine, vide] = await page.evaluate(() => ['1', '3'].map((n) =>
        getComputedStyle(document.querySelector(`#grille tr:nth-child(1) td:nth-child(${n}) input`)).backgroundColor));
      const [lp, lv] = [luminance(pleine), luminance(vide)];
      // the filled cell is clearly lighter: contrast ratio of at least 3
      assert.ok((lp + 0.05) / (lv + 0.05) >= 3, `${colorScheme} : remplie ${pleine}, vide ${vide}`);
    });
  }
});
