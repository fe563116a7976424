// The QMatch editor page in Chromium (native stand-in): the pair table and
// its accessible names, adding, removing and moving pairs (buttons and
// Alt+arrows), fixed items, the format list with its help and headings, a
// file with no pair or an unknown format, and a QMap file left to its own editor.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { etatNatif } from '../outils/navigateur.mjs';
import { preparer, fichierJmt, lireJmt, appelsDe, canal, saisir } from './commun.mjs';

let env;
before(async () => { env = await preparer(); });
after(() => env?.fermer());

const lignes = (page) => page.$$eval('#lignes tr', (trs) => trs.map((tr) => [...tr.querySelectorAll('textarea')].map((t) => t.value)));
const selection = (page) => page.$$eval('#lignes tr', (trs) => trs.findIndex((tr) => tr.classList.contains('sel')));
const focus = (page) => page.evaluate(() => {
  const e = document.activeElement;
  return [e.closest('tr')?.dataset.i ?? null, e.dataset.c ?? e.id];
});
const EXO = '/exos/paires.jmt';

test('la table : une ligne par paire, numérotée, noms accessibles, cases fixes ; chaque frappe va au modèle', async () => {
  const fs = { [EXO]: fichierJmt([['a', '1'], ['b', '2'], ['c', '3']]) };
  await env.avecEditeur({ f: EXO, natifA: { fichiers: fs } }, async (page) => {
    assert.deepEqual(await lignes(page), [['a', '1'], ['b', '2'], ['c', '3']]);
    assert.deepEqual(await page.$$eval('#lignes tr:nth-child(2) [aria-label]', (es) => es.map((e) => e.getAttribute('aria-label'))),
      ['Gauche fixe 2', 'Élément de gauche 2', 'Élément de droite 2', 'Droite fixe 2']);
    assert.deepEqual(await page.$eval('#lignes tr:nth-child(2) td.num', (c) => [c.textContent, c.title, c.getAttribute('aria-hidden')]),
      ['2', 'Choisir cette ligne', 'true']);
    assert.deepEqual(await page.$$eval('thead th', (ths) => ths.map((t) => t.textContent)),
      ['#', 'Fixe', 'Éléments de gauche (questions)', 'Éléments de droite (réponses)', 'Fixe']);
    // Tab goes left fixed, left, right, right fixed, then the next row
    await page.focus('#lignes tr:nth-child(1) [data-c="gfixe"]');
    const ordre = [];
    for (let i = 0; i < 5; i++) {
      ordre.push(await focus(page));
      await page.keyboard.press('Tab');
    }
    assert.deepEqual(ordre, [['0', 'gfixe'], ['0', 'g'], ['0', 'd'], ['0', 'dfixe'], ['1', 'gfixe']]);
    assert.equal(await selection(page), 1);

    await saisir(page, '#lignes tr:nth-child(3) [data-c="d"]', '+');
    await page.click('#lignes tr:nth-child(3) [data-c="dfixe"]');
    await page.click('#lignes tr:nth-child(1) [data-c="gfixe"]');
    assert.deepEqual(await page.evaluate(() => qbSonde.M.paires), [
      { g: 'a', gfixe: false, d: '1', dfixe: false }, { g: 'b', gfixe: true, d: '2', dfixe: false }, { g: 'c', gfixe: true, d: '3+', dfixe: true }]);
    assert.equal(await page.evaluate(() => window.qbSonde.modifie), true);
    // a click on a number selects its row and puts the caret in its left field
    await page.click('#lignes tr:nth-child(2) td.num');
    assert.equal(await selection(page), 1);
    assert.deepEqual(await focus(page), ['1', 'g']);
  });
});

test('ajouter, supprimer, monter, descendre ; Alt+flèches dans la table', async () => {
  const fs = { [EXO]: fichierJmt([['a', '1'], ['b', '2']]) };
  await env.avecEditeur({ f: EXO, natifA: { fichiers: fs } }, async (page) => {
    // nothing selected: at the end, and the new pair is selected, left fixed
    await page.click('#o-ajout');
    assert.deepEqual(await lignes(page), [['a', '1'], ['b', '2'], ['', '']]);
    assert.equal(await selection(page), 2);
    assert.deepEqual(await focus(page), ['2', 'g']);
    assert.deepEqual(await page.evaluate(() => qbSonde.M.paires[2]), { g: '', gfixe: true, d: '', dfixe: false });
    assert.equal(await page.$eval('#etat', (e) => e.textContent), `3 paire(s) — ${EXO}`);
    // after the selected one
    await page.focus('#lignes tr:nth-child(1) [data-c="d"]');
    await page.click('#o-ajout');
    assert.deepEqual(await lignes(page), [['a', '1'], ['', ''], ['b', '2'], ['', '']]);
    // remove the selected one: the selection stays at its index
    await page.click('#o-suppr');
    assert.deepEqual(await lignes(page), [['a', '1'], ['b', '2'], ['', '']]);
    assert.equal(await selection(page), 1);
    await page.click('#o-haut');
    assert.deepEqual(await lignes(page), [['b', '2'], ['a', '1'], ['', '']]);
    assert.equal(await selection(page), 0);
    await page.click('#o-haut');
    assert.deepEqual(await lignes(page), [['b', '2'], ['a', '1'], ['', '']]);
    // the last one removed: the selection goes to the new last one
    await page.focus('#lignes tr:nth-child(3) [data-c="g"]');
    await page.click('#o-suppr');
    assert.equal(await selection(page), 1);

    // Alt+Down moves the pair, the caret follows it in the same column
    await page.focus('#lignes tr:nth-child(1) [data-c="d"]');
    await page.keyboard.press('Alt+ArrowDown');
    assert.deepEqual(await lignes(page), [['a', '1'], ['b', '2']]);
    assert.deepEqual(await focus(page), ['1', 'd']);
    // on the last row: nothing moves, the caret stays
    await page.keyboard.press('Alt+ArrowDown');
    assert.deepEqual(await lignes(page), [['a', '1'], ['b', '2']]);
    assert.deepEqual(await focus(page), ['1', 'd']);
    await page.keyboard.press('Alt+ArrowUp');
    assert.deepEqual(await lignes(page), [['b', '2'], ['a', '1']]);
    assert.deepEqual(await focus(page), ['0', 'd']);

    // down to one pair: "Supprimer" does nothing more
    await page.click('#o-suppr');
    assert.deepEqual(await lignes(page), [['a', '1']]);
    await page.focus('#lignes [data-c="g"]');
    await page.click('#o-suppr');
    assert.deepEqual(await lignes(page), [['a', '1']]);
    assert.equal(await page.evaluate(() => window.qbSonde.modifie), true);
  });
});

test('format : la liste, l’aide, les en-têtes des catégories ; le format choisi est enregistré', async () => {
  await env.avecEditeur({}, async (page) => {
    assert.deepEqual(await page.$$eval('#format option', (os) => os.map((o) => [o.value, o.textContent])), [
      ['liste', 'Listes déroulantes'], ['glisser', 'Glisser-déposer'], ['jmh', 'Glisser-déposer horizontal (JMH)'],
      ['jms', 'Tri par catégories (JMS)'], ['jmsv', 'Tri par catégories, vertical (JMSV)'], ['jmem', 'Jeu de mémoire (JMem)'],
      ['cartes', 'Cartes-éclair (flash cards)']]);
    assert.equal(await page.$eval('#aide-format', (e) => e.textContent), 'Chaque élément de gauche a une liste déroulante qui propose les réponses de droite.');
    await page.selectOption('#format', 'jms');
    assert.match(await page.$eval('#aide-format', (e) => e.textContent), /^Tri par catégories : écrivez le nom de la catégorie/);
    assert.deepEqual(await page.$$eval('thead th', (ths) => ths.slice(2, 4).map((t) => t.textContent)), ['Catégorie (gauche)', 'Élément à classer (droite)']);
    assert.equal(await page.evaluate(() => [qbSonde.M.format, window.qbSonde.modifie].join()), 'jms,true');
    await page.evaluate(() => { window.__qbEssai.dialogues.push('/exos/tri.jmt'); });
    await canal(page, 'enregistrer');
    assert.equal(lireJmt((await etatNatif(page)).fichiers['/exos/tri.jmt']).format, 'jms');
  });
});

test('un fichier sans paire ou au format inconnu : une paire vide, « Listes déroulantes », enregistré en liste', async () => {
  const fs = { '/exos/vide.jmt': fichierJmt([], { format: 'zigzag' }) };
  await env.avecEditeur({ f: '/exos/vide.jmt', natifA: { fichiers: fs } }, async (page) => {
    assert.deepEqual(await lignes(page), [['', '']]);
    assert.deepEqual(await page.evaluate(() => qbSonde.M.paires), [{ g: '', gfixe: true, d: '', dfixe: false }]);
    assert.equal(await page.$eval('#format', (e) => e.value), 'liste');
    // made ready for drawing, not changed by the teacher: nothing to save
    assert.equal(await page.evaluate(() => window.qbSonde.modifie), false);
    await canal(page, 'enregistrer');
    assert.equal(lireJmt((await etatNatif(page)).fichiers['/exos/vide.jmt']).format, 'liste');
  });
});

test('un exercice QMap ouvert dans QMatch part dans son propre éditeur, l’exercice en cours reste', async () => {
  const carte = '/exos/carte.jmt';
  const fs = {
    [EXO]: fichierJmt([['a', '1']]),
    [carte]: fichierJmt([['<img src="plan.png" width="10" height="10" />', '\u00a0'], ['<area shape="rect" coords="1,1,5,5" alt="z" href="#" />', 'z']], { format: 'jhs' }),
  };
  await env.avecEditeur({ f: EXO, natifA: { fichiers: fs } }, async (page) => {
    await page.evaluate((c) => { window.__qbEssai.dialogues.push(c); }, carte);
    await canal(page, 'ouvrir');
    assert.deepEqual(await appelsDe(page, 'ouvrir_editeur_fichier'), [{ typeExo: 'jmm', chemin: carte }]);
    assert.deepEqual((await etatNatif(page)).fenetres, [{ page: 'editeur-jmm.html', chemin: carte }]);
    assert.deepEqual(await lignes(page), [['a', '1']]);
    assert.equal(await page.evaluate(() => window.qbSonde.chemin), EXO);
  });
});
