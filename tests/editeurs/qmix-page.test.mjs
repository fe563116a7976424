// The QMix editor page in Chromium (native stand-in): the parts box, cutting
// in words and letters, the part preview, the sentence list with adding and
// deleting sentences, the checks before creating the page, the format each
// create button asks for with one or several sentences, the capital
// questions; sentences authored in the editor, saved and reopened the same.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { etatNatif } from '../outils/navigateur.mjs';
import { preparer, fichierDe, lireDe, appelsDe, canal, saisir } from './commun.mjs';

let env;
before(async () => { env = await preparer(); });
after(() => env?.fermer());

const PAGE = 'editeur-jmix.html';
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
    assert.equal(await page.evaluate(() => window.modifie), false);
    await saisir(page, '#decoupe', "It's well-known, isn't it?");
    await page.click('#b-mots');
    assert.deepEqual(await apercu(page), ["It's", 'well-known', ',', "isn't", 'it', '?']);
    assert.equal(await page.$eval('#parties', (e) => e.value), "It's\nwell-known\n,\nisn't\nit\n?");
    assert.equal(await etat(page), '6 partie(s)');
    await page.click('#b-lettres');
    assert.equal((await apercu(page)).join(''), "It'swell-known,isn'tit?");
    // typed parts: blank lines dropped, the others kept as typed
    await page.fill('#parties', 'Hot Potatoes\n\n is available \nfor Windows\n  \n.');
    assert.deepEqual(await page.evaluate(() => M.segments), ['Hot Potatoes', ' is available ', 'for Windows', '.']);
    assert.deepEqual(await apercu(page), ['Hot Potatoes', ' is available ', 'for Windows', '.']);
    await page.fill('#alternatives', 'for Windows Hot Potatoes is available.\n\n');
    assert.deepEqual(await page.evaluate(() => [M.alternatives, window.modifie]), [['for Windows Hot Potatoes is available.'], true]);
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
    assert.deepEqual(await page.evaluate(() => [M.segments, M.phrasesSuivantes]), [['trois', 'quatre'], []]);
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
      await page.click('[data-creer="standard"]');
      await page.waitForFunction((x) => window.__qbEssai.appels.filter((a) => a.nom === 'confirmer').length === x, n);
      return (await appelsDe(page, 'confirmer')).at(-1).texte;
    };
    assert.equal(await avertissement(), 'Phrase(s) 2 : il faut au moins deux parties pour créer un exercice. Créer la page quand même ?');
    await page.selectOption('#phrase', '1');
    await page.fill('#parties', 'c\nd');
    assert.equal(await avertissement(), '1 phrase(s) alternative(s) ne correspondent pas aux parties et seront ignorées. Créer la page quand même ?');
    assert.deepEqual(await appelsDe(page, 'ecrire_page'), []);
    assert.equal(await page.evaluate(() => M.format), 'plusieurs');
  });
});

test('format créé et majuscules : glisser à deux phrases, lignes refusées, « Non » baisse le mot partout', async () => {
  const fs = { [EXO]: fichierDe('jmix', { segments: ['The', 'cat', 'I', 'saw'], phrasesSuivantes: suivantes([['The', 'dog', 'Paris']]) }) };
  // the page writer of this build may not make QMix pages yet: the test looks at what the editor asks for
  await env.avecEditeur({ page: PAGE, f: EXO, natifA: { fichiers: fs } }, async (page) => {
    await page.evaluate(() => {
      window.__qbDemandes = [];
      const creerPage = window.hp.creerPage;
      window.hp.creerPage = (type, modele, chemin) => {
        window.__qbDemandes.push(modele.format);
        return creerPage.call(window.hp, type, modele, chemin).catch(() => null);
      };
    });
    // lines with two sentences: the message, nothing created, the format back
    await page.click('[data-creer="lignes"]');
    await page.waitForFunction(() => window.__qbEssai.infos.length === 1);
    assert.deepEqual((await etatNatif(page)).infos, ['Les lignes à remettre dans l\'ordre n\'utilisent qu\'une seule liste : gardez une seule phrase (une partie par ligne).']);
    assert.equal(await page.evaluate(() => M.format), 'plusieurs');
    assert.deepEqual(await appelsDe(page, 'confirmer'), []);

    // drag and drop with two sentences: the capital questions ("I" never asked), then glisserplusieurs
    await page.evaluate(() => { window.__qbEssai.dialogues.push(false, true, null); });
    await canal(page, 'creer', 'glisser');
    const questions = await appelsDe(page, 'confirmer');
    assert.deepEqual(questions.map((c) => c.texte), [
      'Le mot « The » doit-il toujours commencer par une majuscule, même quand il n\'est pas en début de phrase ?',
      'Le mot « Paris » doit-il toujours commencer par une majuscule, même quand il n\'est pas en début de phrase ?']);
    assert.deepEqual(questions[0].opts, { titre: 'QMix', sansIcone: true, defautOui: true });
    assert.deepEqual(await page.evaluate(() => [M.segments, M.phrasesSuivantes[0].segments, M.jx['capitalize-first-letter'], M.format]),
      [['the', 'cat', 'I', 'saw'], ['the', 'dog', 'Paris'], '1', 'glisserplusieurs']);
    assert.equal(await page.$eval('#parties', (e) => e.value), 'the\ncat\nI\nsaw');
    assert.deepEqual(await page.evaluate(() => window.__qbDemandes), ['glisserplusieurs']);
    assert.equal(await page.evaluate(() => window.modifie), true);

    // "Paris" kept: not asked again while the window stays open; Ctrl+E maps the current format
    await page.evaluate(() => { window.__qbEssai.dialogues.push(null); });
    await page.keyboard.press('Control+e');
    await page.waitForFunction(() => window.__qbDemandes.length === 2);
    assert.equal((await appelsDe(page, 'confirmer')).length, 2);
    // one sentence left: the several-sentence formats come back to one sentence
    await page.evaluate(() => { M.phrasesSuivantes = []; });
    for (const [bouton, attendu] of [['standard', 'standard'], ['glisser', 'glisser'], ['lignes', 'lignes']]) {
      const n = await page.evaluate(() => window.__qbDemandes.length + 1);
      await page.evaluate(() => { window.__qbEssai.dialogues.push(null); });
      await page.click(`[data-creer="${bouton}"]`);
      await page.waitForFunction((x) => window.__qbDemandes.length === x, n);
      assert.equal(await page.evaluate(() => window.__qbDemandes.at(-1)), attendu, bouton);
    }
    assert.equal(await page.evaluate(() => window.__qbDemandes[1]), 'glisserplusieurs');
  });
});

test('aller-retour : des phrases écrites dans l’éditeur, enregistrées, rouvertes identiques', async () => {
  let fichiers;
  let avant;
  await env.avecEditeur({ page: PAGE }, async (page) => {
    await saisir(page, '#titre', 'Phrases');
    await saisir(page, '#decoupe', 'the cat sleeps .');
    await page.click('#b-mots');
    await page.fill('#alternatives', 'the cat . sleeps');
    await page.click('#p-ajout');
    await page.fill('#parties', 'Hello\nworld');
    await page.evaluate(() => { window.__qbEssai.dialogues.push('/exos/phrases.jmx'); });
    await canal(page, 'enregistrer');
    fichiers = (await etatNatif(page)).fichiers;
    avant = await page.evaluate(() => JSON.parse(JSON.stringify(M)));
    const lu = lireDe('jmix', fichiers['/exos/phrases.jmx']);
    for (const k of ['titre', 'segments', 'alternatives', 'phrasesSuivantes']) assert.deepEqual(lu[k], avant[k], k);
  });
  await env.avecEditeur({ page: PAGE, f: '/exos/phrases.jmx', natifA: { fichiers } }, async (page) => {
    assert.deepEqual(await page.evaluate(() => [M.segments, M.alternatives, M.phrasesSuivantes]), [avant.segments, avant.alternatives, avant.phrasesSuivantes]);
    assert.deepEqual(await phrases(page), ['1 / 2 — the cat sleeps .', '2 / 2 — Hello world']);
    assert.equal(await page.$eval('#alternatives', (e) => e.value), 'the cat . sleeps');
    assert.equal(await page.evaluate(() => window.modifie), false);
  });
});
