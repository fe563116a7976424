// The QCloze editor page in Chromium (native stand-in): the text box and the
// gap table kept in step, a cell that rewrites its gap without losing the
// cursor, "Créer un trou" and "Retirer le trou", the format list with its
// help, the checks before creating the page; a text authored in the editor,
// saved, reopened the same, and its page created in every format and
// answered once.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { etatNatif } from '../outils/navigateur.mjs';
import { message } from '../outils/eleve-jmatch.mjs';
import { preparer, fichierDe, lireDe, appelsDe, canal, saisir, pagesCreees, surPageEleve } from './commun.mjs';
import { FORMATS, decouper } from '../../outils/jcloze/moteur.mjs';

let env;
before(async () => { env = await preparer(); });
after(() => env?.fermer());

const PAGE = 'editeur-jcloze.html';
const EXO = '/exos/trous.jcl';
const table = (page) => page.$$eval('#trous tbody tr', (trs) => trs.map((tr) => [...tr.querySelectorAll('input')].map((i) => i.value)));
const texte = (page) => page.$eval('#texte', (e) => e.value);
const selection = (page) => page.$eval('#texte', (e) => [e.selectionStart, e.selectionEnd]);
const choisir = (page, debut, fin) => page.$eval('#texte', (e, [a, b]) => { e.focus(); e.setSelectionRange(a, b); }, [debut, fin]);

test('le texte et la table des trous : une ligne par trou, une cellule réécrit son trou, le curseur reste', async () => {
  const fs = { [EXO]: fichierDe('jcloze', { texte: 'I like [[cats|dogs||animals||pets]] and [[|of]].' }) };
  await env.avecEditeur({ page: PAGE, f: EXO, natifA: { fichiers: fs } }, async (page, o) => {
    assert.deepEqual(await table(page), [['cats|dogs', 'animals||pets'], ['|of', '']]);
    assert.deepEqual(await page.$$eval('#trous th', (t) => t.map((x) => x.textContent)), ['#', 'Réponses acceptées (séparées par |)', 'Indice (facultatif)']);
    assert.deepEqual(await page.$$eval('#trous tr:nth-child(2) input', (t) => t.map((x) => x.getAttribute('aria-label'))), ['Réponses acceptées, trou 2', 'Indice, trou 2']);
    assert.equal(await page.$eval('#etat', (e) => e.textContent), `2 trou(s) — ${EXO}`);
    assert.equal(await page.$eval('#texte', (e) => [e.spellcheck, e.getAttribute('aria-label')].join('|')), "false|Texte de l'exercice (les trous s'écrivent [[réponse]])");

    // the clue cleared: the gap is written back without "||"; the cell keeps the focus
    await page.fill('[aria-label="Indice, trou 1"]', '');
    assert.equal(await texte(page), 'I like [[cats|dogs]] and [[|of]].');
    await saisir(page, '[aria-label="Réponses acceptées, trou 2"]', 'x');
    assert.equal(await texte(page), 'I like [[cats|dogs]] and [[|ofx]].');
    assert.equal(await page.evaluate(() => document.activeElement.getAttribute('aria-label')), 'Réponses acceptées, trou 2');
    assert.equal(await page.evaluate(() => qbSonde.M.texte), 'I like [[cats|dogs]] and [[|ofx]].');

    // typing in the text rebuilds the table and the status
    await page.focus('#texte');
    await page.keyboard.press('End');
    await page.keyboard.insertText(' It [[is||verbe]]');
    assert.deepEqual(await table(page), [['cats|dogs', ''], ['|ofx', ''], ['is', 'verbe']]);
    assert.equal(await page.$eval('#etat', (e) => e.textContent), `3 trou(s) — ${EXO}`);
    assert.equal(await page.evaluate(() => window.qbSonde.modifie), true);
    assert.deepEqual(o.erreurs, []);
  });
});

test('créer un trou autour de la sélection, retirer celui du curseur ; les messages sans sélection ni trou', async () => {
  await env.avecEditeur({ page: PAGE }, async (page) => {
    assert.equal(await page.$eval('#trous', (e) => e.textContent), 'Aucun trou pour l\'instant.');
    await saisir(page, '#texte', 'The cat is here.');
    // no selection: the message, nothing changes
    await choisir(page, 4, 4);
    await page.click('#b-trou');
    // (the message reaches the native side a moment after the click)
    await page.waitForFunction(() => window.__qbEssai.infos.length === 1);
    assert.deepEqual((await etatNatif(page)).infos, ['Sélectionnez d\'abord le mot à transformer en trou dans le texte.']);
    await choisir(page, 4, 7);
    await page.click('#b-trou');
    assert.equal(await texte(page), 'The [[cat]] is here.');
    assert.deepEqual(await selection(page), [6, 9]);
    assert.equal(await page.evaluate(() => document.activeElement.id), 'texte');
    assert.deepEqual(await table(page), [['cat', '']]);
    // a selection holding part of a gap is not wrapped again
    await choisir(page, 2, 8);
    await page.click('#b-trou');
    assert.equal(await texte(page), 'The [[cat]] is here.');
    // the cursor just after the closing brackets still removes the gap
    await choisir(page, 11, 11);
    await page.click('#b-retirer');
    assert.equal(await texte(page), 'The cat is here.');
    assert.deepEqual(await selection(page), [7, 7]);
    assert.equal(await page.$eval('#etat', (e) => e.textContent), '0 trou(s)');
    await page.click('#b-retirer');
    await page.waitForFunction(() => window.__qbEssai.infos.length === 2);
    assert.equal((await etatNatif(page)).infos.at(-1), 'Placez le curseur dans un trou [[...]] pour le retirer.');
    assert.equal(await page.evaluate(() => qbSonde.M.texte), 'The cat is here.');
  });
});

test('format : les huit formats avec leur aide, le changement marque ; un format inconnu devient standard', async () => {
  const fs = { [EXO]: fichierDe('jcloze', { texte: '[[a]]', format: 'zigzag' }) };
  await env.avecEditeur({ page: PAGE, f: EXO, natifA: { fichiers: fs } }, async (page) => {
    assert.deepEqual(await page.$$eval('#format option', (os) => os.map((o) => [o.value, o.textContent])), Object.entries(FORMATS));
    assert.equal(await page.$eval('#format', (e) => e.value), 'standard');
    assert.match(await page.$eval('#aide-format', (e) => e.textContent), /^Texte à trous classique/);
    assert.equal(await page.evaluate(() => window.qbSonde.modifie), false);
    await page.selectOption('#format', 'jg');
    assert.match(await page.$eval('#aide-format', (e) => e.textContent), /^Texte à lire avec un glossaire/);
    assert.deepEqual(await page.evaluate(() => [qbSonde.M.format, window.qbSonde.modifie]), ['jg', true]);
    // created from the menu in another format: the list and the help follow
    await page.evaluate(() => { window.__qbEssai.dialogues.push('/exos/a.htm'); });
    await canal(page, 'creer', 'fia');
    assert.equal(await page.$eval('#format', (e) => e.value), 'fia');
    assert.match(await page.$eval('#aide-format', (e) => e.textContent), /^Chasse aux erreurs : pour chaque mot/);
  });
});

test('avant de créer : aucun trou, puis les trous sans réponse ([[|of]] en a une)', async () => {
  await env.avecEditeur({ page: PAGE }, async (page) => {
    const avertissement = async () => {
      await page.evaluate(() => { window.__qbEssai.dialogues.push(false); });
      await canal(page, 'creer', '');
      return (await appelsDe(page, 'confirmer')).at(-1)?.texte ?? null;
    };
    assert.equal(await avertissement(), 'Le texte ne contient aucun trou. Créer la page quand même ?');
    await saisir(page, '#texte', 'a [[ ]] b [[|of]] c [[ | ||indice]]');
    assert.equal(await avertissement(), '2 trou(s) sans réponse. Créer la page quand même ?');
    assert.deepEqual(await appelsDe(page, 'ecrire_page'), []);
  });
});

// The score the page shows in its instructions once checked.
async function score(page) {
  await page.click('#CheckButton1');
  await page.waitForFunction(() => /\d+%/.test(document.getElementById('InstructionsDiv').innerHTML));
  return page.locator('#InstructionsDiv').innerHTML();
}

// The clickable word a mistake-finding page shows for a gap.
const faute = (n) => `#GapSpan${n} > span[role="button"]`;

// The student's answers on the page of "Le [[chat|chaton||un animal]] dort [[sur|sous]] le lit."
// in every format, each answered right, and what the page then shows: its
// score, or the definition of the glossary's word.
const REPONDRE = {
  async standard(page) {
    await page.fill('#Gap0', 'chaton');
    await page.fill('#Gap1', 'sur');
    return score(page);
  },
  // the second answer is the mistake shown, the first its correction
  async fia(page) {
    await page.click(faute(0));
    await message(page);
    await page.click(faute(1));
    return message(page);
  },
  async fib(page) {
    for (const [n, correction] of [[0, 'chat'], [1, 'sur']]) {
      await page.click(faute(n));
      await page.fill(`#Gap${n}`, correction);
    }
    await page.click('#CheckButton1');
    return message(page);
  },
  async jcdd(page) {
    await page.selectOption('#Gap0', { label: 'chat' });
    await page.selectOption('#Gap1', { label: 'sur' });
    return score(page);
  },
  async choix(page) {
    await page.locator('[id^="Choice0_"]', { hasText: /^chat$/ }).click();
    await page.locator('[id^="Choice1_"]', { hasText: /^sur$/ }).click();
    return score(page);
  },
  async jg(page) {
    await page.hover('#Gloss0');
    return page.locator('#GlossBubble').innerHTML();
  },
  // each gap is a sentence written down whole
  async dictee(page) {
    await page.fill('#Gap0', 'chat');
    await page.fill('#Gap1', 'sur');
    await page.click('#CheckButton1');
    return message(page);
  },
  async glisser(page) {
    for (const [mot, trou] of [['chat', '#Slot0'], ['sur', '#Slot1']]) {
      await page.locator('#WordBank button', { hasText: new RegExp(`^${mot}$`) }).click();
      await page.click(trou);
    }
    return score(page);
  },
};

test('aller-retour : un texte écrit dans l’éditeur, enregistré, rouvert identique ; sa page dans chaque format, répondue', async () => {
  let fichiers;
  let pages;
  await env.avecEditeur({ page: PAGE }, async (page) => {
    await saisir(page, '#titre', 'Le chat');
    await saisir(page, '#texte', 'Le chat dort sur le lit.');
    await choisir(page, 3, 7);
    await page.click('#b-trou');
    await page.fill('[aria-label="Indice, trou 1"]', 'un animal');
    // another answer typed key by key after the clue: each key changes the
    // answers only, in the table, the model and the engine's reading of it
    await page.focus('[aria-label="Réponses acceptées, trou 1"]');
    await page.keyboard.press('End');
    let tape = 'chat';
    for (const touche of '|chaton') {
      await page.keyboard.type(touche);
      tape += touche;
      assert.deepEqual(await table(page), [[tape, 'un animal']], tape);
      const [trou] = decouper(await page.evaluate(() => qbSonde.M.texte)).filter((p) => p.type === 'trou');
      assert.deepEqual([trou.reponses, trou.indice], [tape.split('|').filter((r) => r !== ''), 'un animal'], tape);
    }
    const sur = (await texte(page)).indexOf('sur');
    await choisir(page, sur, sur + 3);
    await page.click('#b-trou');
    await page.fill('[aria-label="Réponses acceptées, trou 2"]', 'sur|sous');
    assert.equal(await texte(page), 'Le [[chat|chaton||un animal]] dort [[sur|sous]] le lit.');
    await page.evaluate(() => { window.__qbEssai.dialogues.push('/exos/chat.jcl'); });
    await canal(page, 'enregistrer');
    fichiers = (await etatNatif(page)).fichiers;
    const avant = await page.evaluate(() => JSON.parse(JSON.stringify(qbSonde.M)));
    const lu = lireDe('jcloze', fichiers['/exos/chat.jcl']);
    for (const k of ['titre', 'texte', 'format']) assert.deepEqual(lu[k], avant[k], k);
    pages = await pagesCreees(page, Object.keys(FORMATS), '/exos/chat.htm');
    assert.equal(await page.evaluate(() => window.qbSonde.modifie), false);
  });
  await env.avecEditeur({ page: PAGE, f: '/exos/chat.jcl', natifA: { fichiers } }, async (page) => {
    assert.equal(await texte(page), 'Le [[chat|chaton||un animal]] dort [[sur|sous]] le lit.');
    assert.deepEqual(await table(page), [['chat|chaton', 'un animal'], ['sur|sous', '']]);
    assert.equal(await page.$eval('#titre', (e) => e.value), 'Le chat');
  });
  // every format gives its own page, which runs and is answered right
  assert.equal(new Set(Object.values(pages)).size, Object.keys(FORMATS).length);
  for (const [f, html] of Object.entries(pages)) {
    await surPageEleve(env.navigateur, html, async (page) => {
      assert.match(await page.title(), /Le chat/, f);
      assert.match(await REPONDRE[f](page), f === 'jg' ? /^un animal$/ : /100%/, f);
    });
  }
});
