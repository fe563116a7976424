// The QMix editor page in Chromium (native stand-in): the parts box, cutting
// in words and letters, the part preview, the sentence list with adding and
// deleting sentences, the checks before creating the page, the form of the page
// each create button makes with one or several sentences, the capital
// questions; sentences authored in the editor, saved and reopened the same,
// and their page created in every form and answered once.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { etatNatif, avecPage } from '../outils/navigateur.mjs';
import { message } from '../outils/eleve-jmatch.mjs';
import { preparer, fichierDe, lireDe, appelsDe, canal, saisir } from './commun.mjs';

let env;
before(async () => { env = await preparer(); });
after(() => env?.fermer());

const PAGE = 'editeur-jmix.html';
// A create button clicked where it stands: in the header, or in the "⋯"
// menu (the other create buttons at 1200 px), opened first.
async function creerPar(page, format) {
  if (await page.$eval(`[data-creer="${format}"]`, (b) => !!b.closest('#menu-plus'))) await page.click('#t-plus');
  await page.click(`[data-creer="${format}"]`);
}
const EXO = '/exos/phrases.jmx';
const apercu = (page) => page.$$eval('#apercu .partie', (ps) => ps.map((p) => p.textContent));
const phrases = (page) => page.$$eval('#phrase option', (os) => os.map((o) => o.textContent));
const etat = (page) => page.$eval('#etat', (e) => e.textContent.replace(/ — \/.*$/, ''));
const suivantes = (...l) => l.map(([segments, alternatives = []]) => ({ segments, alternatives }));

test('parties : saisies ou découpées en mots et en lettres, l’aperçu et le statut suivent', async () => {
  await env.avecEditeur({ page: PAGE }, async (page, o) => {
    assert.equal(await page.$eval('#apercu', (e) => e.textContent), 'Aperçu : les parties apparaîtront ici.');
    assert.equal(await page.$eval('#p-suppr', (b) => b.disabled), true);
    // cutting a blank sentence changes nothing
    await page.click('#b-mots');
    assert.equal(await page.evaluate(() => window.qbSonde.modifie), false);
    await saisir(page, '#decoupe', "It's well-known, isn't it?");
    await page.click('#b-mots');
    assert.deepEqual(await apercu(page), ["It's", 'well-known', ',', "isn't", 'it', '?']);
    assert.equal(await page.$eval('#parties', (e) => e.value), "It's\nwell-known\n,\nisn't\nit\n?");
    assert.equal(await etat(page), '6 partie(s)');
    await page.click('#b-lettres');
    assert.equal((await apercu(page)).join(''), "It'swell-known,isn'tit?");
    // typed parts: blank lines dropped, the others kept as typed
    await page.fill('#parties', 'Hot Potatoes\n\n is available \nfor Windows\n  \n.');
    assert.deepEqual(await page.evaluate(() => qbSonde.M.segments), ['Hot Potatoes', ' is available ', 'for Windows', '.']);
    assert.deepEqual(await apercu(page), ['Hot Potatoes', ' is available ', 'for Windows', '.']);
    await page.fill('#alternatives', 'for Windows Hot Potatoes is available.\n\n');
    assert.deepEqual(await page.evaluate(() => [qbSonde.M.alternatives, window.qbSonde.modifie]), [['for Windows Hot Potatoes is available.'], true]);
    assert.equal(await etat(page), '4 partie(s), 1 autre(s) phrase(s) acceptée(s)');
    assert.deepEqual(await phrases(page), ['1 / 1 — Hot Potatoes  is available  for Windows …']);
    assert.deepEqual(o.erreurs, []);
  });
});

test('phrases : ajouter, choisir, supprimer (avec confirmation quand elle a du texte) ; le bouton de création suit', async () => {
  const fs = { [EXO]: fichierDe('jmix', { segments: ['Un', 'deux'], phrasesSuivantes: suivantes([['trois', 'quatre']]) }) };
  await env.avecEditeur({ page: PAGE, f: EXO, natifA: { fichiers: fs } }, async (page) => {
    assert.deepEqual(await phrases(page), ['1 / 2 — Un deux', '2 / 2 — trois quatre']);
    assert.equal(await page.$eval('#creer-libelle', (e) => e.textContent), 'Créer la page (2 phrases, cliquer sur les parties)');
    assert.equal(await etat(page), '2 phrases — phrase 1 : 2 partie(s)');
    await page.click('#p-ajout');
    assert.deepEqual(await phrases(page), ['1 / 3 — Un deux', '2 / 3 — trois quatre', '3 / 3']);
    assert.equal(await page.$eval('#phrase', (e) => e.value), '2');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'decoupe');
    // an empty sentence goes without a question
    await page.click('#p-suppr');
    assert.deepEqual(await appelsDe(page, 'confirmer'), []);
    assert.deepEqual(await phrases(page), ['1 / 2 — Un deux', '2 / 2 — trois quatre']);
    assert.equal(await page.$eval('#phrase', (e) => e.value), '1');
    // sentence 1 deleted, "Non": kept; "Oui": the next one takes its place
    await page.selectOption('#phrase', '0');
    assert.equal(await page.$eval('#parties', (e) => e.value), 'Un\ndeux');
    await page.evaluate(() => { window.__qbEssai.dialogues.push(false, true); });
    await page.click('#p-suppr');
    await page.click('#p-suppr');
    assert.deepEqual((await appelsDe(page, 'confirmer')).map((c) => c.texte), ['Supprimer la phrase 1 (« Un deux ») ?', 'Supprimer la phrase 1 (« Un deux ») ?']);
    await page.waitForFunction(() => document.querySelectorAll('#phrase option').length === 1);
    assert.deepEqual(await page.evaluate(() => [qbSonde.M.segments, qbSonde.M.phrasesSuivantes]), [['trois', 'quatre'], []]);
    assert.equal(await page.$eval('#p-suppr', (b) => b.disabled), true);
    assert.equal(await page.$eval('#creer-libelle', (e) => e.textContent), 'Créer la page (cliquer sur les parties)');
  });
});

test('avant de créer : phrases trop courtes, puis autres phrases qui ne correspondent pas', async () => {
  const fs = { [EXO]: fichierDe('jmix', { segments: ['a', 'b'], alternatives: ['b a', 'a a'], phrasesSuivantes: suivantes([['c']]) }) };
  await env.avecEditeur({ page: PAGE, f: EXO, natifA: { fichiers: fs } }, async (page) => {
    const avertissement = async () => {
      const n = (await appelsDe(page, 'confirmer')).length + 1;
      await page.evaluate(() => { window.__qbEssai.dialogues.push(false); });
      await creerPar(page, 'standard');
      await page.waitForFunction((x) => window.__qbEssai.appels.filter((a) => a.nom === 'confirmer').length === x, n);
      return (await appelsDe(page, 'confirmer')).at(-1).texte;
    };
    assert.equal(await avertissement(), 'Phrase(s) 2 : il faut au moins deux parties pour créer un exercice. Créer la page quand même ?');
    await page.selectOption('#phrase', '1');
    await page.fill('#parties', 'c\nd');
    assert.equal(await avertissement(), '1 phrase(s) alternative(s) ne correspondent pas aux parties et seront ignorées. Créer la page quand même ?');
    assert.deepEqual(await appelsDe(page, 'ecrire_page'), []);
    assert.equal(await page.evaluate(() => qbSonde.M.format), 'plusieurs');
  });
});

// The form of a created page, read from its markup: the drag area, the
// order list, the table of several sentences.
function formeDe(html) {
  if (html.includes('id="OrderList"')) return 'lignes';
  const plusieurs = html.includes('Phrases[0] =');
  if (html.includes('id="DragArea"')) return plusieurs ? 'glisserplusieurs' : 'glisser';
  return plusieurs ? 'plusieurs' : 'standard';
}

test('format créé et majuscules : glisser à deux phrases, lignes refusées, « Non » baisse le mot partout', async () => {
  const fs = { [EXO]: fichierDe('jmix', { segments: ['The', 'cat', 'I', 'saw'], phrasesSuivantes: suivantes([['The', 'dog', 'Paris']]) }) };
  await env.avecEditeur({ page: PAGE, f: EXO, natifA: { fichiers: fs } }, async (page) => {
    const creees = async () => (await appelsDe(page, 'ecrire_page')).map((a) => formeDe(a.html));
    // lines with two sentences: the message, nothing created, the format back
    await creerPar(page, 'lignes');
    await page.waitForFunction(() => window.__qbEssai.infos.length === 1);
    assert.deepEqual((await etatNatif(page)).infos, ['Les lignes à remettre dans l\'ordre n\'utilisent qu\'une seule liste : gardez une seule phrase (une partie par ligne).']);
    assert.equal(await page.evaluate(() => qbSonde.M.format), 'plusieurs');
    assert.deepEqual(await appelsDe(page, 'confirmer'), []);
    assert.deepEqual(await creees(), []);

    // drag and drop with two sentences: the capital questions ("I" never asked), then a two-sentence drag page
    await page.evaluate(() => { window.__qbEssai.dialogues.push(false, true, '/exos/phrases.htm'); });
    await canal(page, 'creer', 'glisser');
    const questions = await appelsDe(page, 'confirmer');
    assert.deepEqual(questions.map((c) => c.texte), [
      'Le mot « The » doit-il toujours commencer par une majuscule, même quand il n\'est pas en début de phrase ?',
      'Le mot « Paris » doit-il toujours commencer par une majuscule, même quand il n\'est pas en début de phrase ?']);
    assert.deepEqual(questions[0].opts, { titre: 'QMix', sansIcone: true, defautOui: true });
    assert.deepEqual(await page.evaluate(() => [qbSonde.M.segments, qbSonde.M.phrasesSuivantes[0].segments, qbSonde.M.jx['capitalize-first-letter'], qbSonde.M.format]),
      [['the', 'cat', 'I', 'saw'], ['the', 'dog', 'Paris'], '1', 'glisserplusieurs']);
    assert.equal(await page.$eval('#parties', (e) => e.value), 'the\ncat\nI\nsaw');
    assert.deepEqual(await creees(), ['glisserplusieurs']);
    assert.equal(await page.evaluate(() => window.qbSonde.modifie), true);

    // "Paris" kept: not asked again while the window stays open; Ctrl+E creates the current format
    await page.evaluate(() => { window.__qbEssai.dialogues.push('/exos/phrases.htm'); });
    await page.keyboard.press('Control+e');
    await page.waitForFunction(() => window.__qbEssai.appels.filter((a) => a.nom === 'ecrire_page').length === 2);
    assert.equal((await appelsDe(page, 'confirmer')).length, 2);
    // one sentence left: the several-sentence formats come back to one sentence
    await page.evaluate(() => { qbSonde.M.phrasesSuivantes = []; });
    for (const bouton of ['standard', 'glisser', 'lignes']) {
      const n = (await creees()).length + 1;
      await page.evaluate(() => { window.__qbEssai.dialogues.push('/exos/phrases.htm'); });
      await creerPar(page, bouton);
      await page.waitForFunction((x) => window.__qbEssai.appels.filter((a) => a.nom === 'ecrire_page').length === x, n);
    }
    assert.deepEqual(await creees(), ['glisserplusieurs', 'glisserplusieurs', 'standard', 'glisser', 'lignes']);
  });
});

// What the student does on each form of the page to rebuild `phrases`
// (each its segments in order), before the score is read.
const exact = (t) => new RegExp(`^${t.replace(/[.?!]/g, '\\$&')}$`, 'i');
async function reconstruire(page, segments, glisser) {
  for (const s of segments) {
    if (!glisser) {
      await page.locator('#SegmentDiv a.ExSegment', { hasText: exact(s) }).first().click();
      continue;
    }
    // the keyboard puts a focused card at the end of the line
    await page.locator('.MixCard').filter({ visible: true, hasText: exact(s) }).first().focus();
    await page.keyboard.press('Enter');
  }
}
const REPONDRE = {
  async standard(page, phrases, glisser = false) {
    for (const p of phrases) {
      await reconstruire(page, p, glisser);
      await page.click('#CheckButton1');
      await message(page);
    }
  },
  glisser: (page, phrases) => REPONDRE.standard(page, phrases, true),
  plusieurs: (page, phrases) => REPONDRE.standard(page, phrases),
  glisserplusieurs: (page, phrases) => REPONDRE.standard(page, phrases, true),
  // each line brought up to its place with its "before" button
  async lignes(page, [lignes]) {
    const affiche = () => page.locator('#OrderList li .Contenu').allTextContents();
    for (let p = 0; p < lignes.length; p++) {
      for (let q = (await affiche()).indexOf(lignes[p]); q > p; q--) {
        await page.locator(`#OrderList li[data-place="${q}"]`).getByRole('button', { name: 'Move earlier' }).click();
      }
    }
    await page.click('#CheckButton1');
    await message(page);
  },
};

test('aller-retour : des phrases écrites dans l’éditeur, enregistrées, rouvertes identiques ; leur page dans chaque forme, répondue', async () => {
  let fichiers;
  let avant;
  const pages = {};
  await env.avecEditeur({ page: PAGE }, async (page) => {
    const creer = async (bouton, ...reponses) => {
      await page.evaluate((r) => { window.__qbEssai.dialogues.push(...r, '/exos/phrases.htm'); }, reponses);
      await canal(page, 'creer', bouton);
      return (await appelsDe(page, 'ecrire_page')).at(-1).html;
    };
    await saisir(page, '#titre', 'Phrases');
    await saisir(page, '#decoupe', 'the cat sleeps .');
    await page.click('#b-mots');
    await page.fill('#alternatives', 'the cat . sleeps');
    for (const f of ['standard', 'glisser', 'lignes']) pages[f] = await creer(f);
    await page.click('#p-ajout');
    await page.fill('#parties', 'Hello\nworld');
    // "Hello" keeps its capital
    pages.plusieurs = await creer('standard', true);
    pages.glisserplusieurs = await creer('glisser');
    assert.equal((await appelsDe(page, 'confirmer')).length, 1);
    await page.evaluate(() => { window.__qbEssai.dialogues.push('/exos/phrases.jmx'); });
    await canal(page, 'enregistrer');
    fichiers = (await etatNatif(page)).fichiers;
    avant = await page.evaluate(() => JSON.parse(JSON.stringify(qbSonde.M)));
    const lu = lireDe('jmix', fichiers['/exos/phrases.jmx']);
    for (const k of ['titre', 'segments', 'alternatives', 'phrasesSuivantes', 'format']) assert.deepEqual(lu[k], avant[k], k);
  });
  await env.avecEditeur({ page: PAGE, f: '/exos/phrases.jmx', natifA: { fichiers } }, async (page) => {
    assert.deepEqual(await page.evaluate(() => [qbSonde.M.segments, qbSonde.M.alternatives, qbSonde.M.phrasesSuivantes]), [avant.segments, avant.alternatives, avant.phrasesSuivantes]);
    assert.deepEqual(await phrases(page), ['1 / 2 — the cat sleeps .', '2 / 2 — Hello world']);
    assert.equal(await page.$eval('#alternatives', (e) => e.value), 'the cat . sleeps');
    assert.equal(await page.evaluate(() => window.qbSonde.modifie), false);
  });
  // each form's page runs and, rebuilt right, gives 100
  const une = [['the', 'cat', 'sleeps', '.']];
  const deux = [...une, ['Hello', 'world']];
  for (const [f, reponse] of [['standard', une], ['glisser', une], ['lignes', une], ['plusieurs', deux], ['glisserplusieurs', deux]]) {
    assert.equal(formeDe(pages[f]), f);
    await avecPage(env.navigateur, {}, async ({ page, erreurs }) => {
      await page.setContent(pages[f]);
      await page.waitForFunction(() => window.Ready === true);
      assert.match(await page.title(), /Phrases/, f);
      await REPONDRE[f](page, reponse);
      assert.deepEqual(await page.evaluate(() => [Score, Finished]), [100, true], f);
      assert.deepEqual(erreurs, [], f);
    });
  }
});

test('le bouton principal suit le format du fichier : des lignes ouvertes font des lignes', async () => {
  const f = '/exos/dialogue.jmx';
  const fs = { [f]: fichierDe('jmix', { format: 'lignes', segments: ['A: Hello!', 'B: Hi!', 'A: Bye!'] }) };
  await env.avecEditeur({ page: PAGE, f, natifA: { fichiers: fs } }, async (page, o) => {
    const principal = () => page.$eval('.principal[data-creer]', (b) => [b.dataset.creer, !!b.querySelector('svg.ico'),
      [...document.querySelectorAll('[data-creer]')].at(-1) === b]);
    assert.deepEqual(await principal(), ['lignes', true, true]);
    await page.evaluate(() => { window.__qbEssai.dialogues.push('/exos/dialogue.htm'); });
    await page.click('.principal[data-creer]');
    await page.waitForFunction(() => window.__qbEssai.appels.some((a) => a.nom === 'ecrire_page'));
    assert.deepEqual((await appelsDe(page, 'ecrire_page')).map((a) => formeDe(a.html)), ['lignes']);
    // another format made (from the "⋯" menu, where the other create buttons
    // are at 1200 px): its button becomes the main one, the others go there
    await page.evaluate(() => { window.__qbEssai.dialogues.push('/exos/dialogue.htm'); });
    await creerPar(page, 'glisser');
    await page.waitForFunction(() => window.__qbEssai.appels.filter((a) => a.nom === 'ecrire_page').length === 2);
    assert.deepEqual(await principal(), ['glisser', true, true]);
    assert.equal(await page.$$eval('[data-creer] svg.ico', (s) => s.length), 1);
    assert.deepEqual(await page.$$eval('[data-creer]', (bs) => bs.map((b) => [b.dataset.creer, b.parentElement.id || b.parentElement.className]).sort()),
      [['glisser', 'ent-actions'], ['lignes', 'menu-plus'], ['standard', 'menu-plus']]);
    assert.deepEqual(o.erreurs, []);
  });
});
