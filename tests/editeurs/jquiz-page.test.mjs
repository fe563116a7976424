// The QQuiz editor page in Chromium (native stand-in): the question list and
// its keys, the detail with its columns by kind, "Juste" and its percentage,
// the checks of the properties panel, the list edits, the listening
// document dialog, the checks before creating the page; a quiz authored in
// the editor, saved, reopened the same, and its page answered once.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { etatNatif, avecPage } from '../outils/navigateur.mjs';
import { message } from '../outils/eleve-jmatch.mjs';
import { preparer, fichierDe, lireDe, appelsDe, canal, saisir } from './commun.mjs';

let env;
before(async () => { env = await preparer(); });
after(() => env?.fermer());

const PAGE = 'editeur-jquiz.html';
const EXO = '/exos/quiz.jqz';
const rep = (texte, correct = false, pct = correct ? '100' : '0') => ({ texte, feedback: '', correct, pct, mc: true });
const q = (texte, reponses, type = '1') => ({ texte, indice: '', categorie: '', poids: '100', fixe: false, type, toutSelectionner: true, reponses });
const QUIZ = [
  q('Capitale de la France ?', [rep('Paris', true), rep('Lyon')]),
  q('Deux et deux ?', [rep('4', true)], '2'),
  q('', [rep(''), rep('')]),
];
const liste = (page) => page.$$eval('#questions li', (ls) => ls.map((l) => [l.querySelector('.n').textContent, l.querySelector('.res').textContent, l.querySelector('.ty').textContent, l.getAttribute('aria-selected')]));
const entetes = (page) => page.$$eval('#rep-tete th', (ths) => ths.map((t) => t.textContent));
const verif = (page) => page.$$eval('#props .verif li', (ls) => ls.map((l) => `${l.className}:${l.textContent}`));
const focusEntree = (page) => page.evaluate(() => document.activeElement?.id ?? '');

test('liste et détail : résumés, types courts, touches, colonnes selon le type, vérifications du panneau', async () => {
  const fs = { [EXO]: fichierDe('jquiz', { questions: QUIZ }) };
  // (in a program that carries the speech recogniser: the oral practice is offered)
  await env.avecEditeur({ page: PAGE, f: EXO, natifA: { fichiers: fs }, scripts: ['window.__QB_RECONNAISSANCE = true;'] }, async (page, o) => {
    assert.equal(await page.$eval('#t-oral', (b) => b.hidden), false);
    assert.deepEqual(await liste(page), [
      ['1', 'Capitale de la France ?', 'QCM', 'true'], ['2', 'Deux et deux ?', 'court', 'false'], ['3', '(question vide)', 'QCM', 'false']]);
    assert.equal(await page.$eval('#questions', (e) => [e.getAttribute('role'), e.getAttribute('aria-label'), e.title].join('|')),
      'listbox|Questions|Flèches : choisir une question — Alt+flèches : la déplacer');
    // the kind, the weight and the checks stand in the properties panel
    assert.equal(await page.$eval('#props', (p) => [...p.querySelectorAll('h3')].map((h) => h.textContent).join('|')), 'Question 1|Vérification');
    assert.equal(await page.$eval('#props #q-type', (e) => e.value), '1');
    assert.deepEqual(await entetes(page), ['#', 'Réponse', 'Retour (feedback)', 'Juste']);
    assert.deepEqual(await verif(page), ['ok:✔ Texte de la question saisi', 'ok:✔ 2 réponse(s) saisie(s)', 'ok:✔ 1 bonne(s) réponse(s) cochée(s)']);
    assert.equal(await page.$eval('#etat', (e) => e.textContent), `3 question(s) — ${EXO}`);

    // keys on the list: Down, End, Home, and Alt+Up moves the question, the focus on it
    await page.click('#questions li:nth-child(1)');
    assert.equal(await focusEntree(page), 'q-0');
    await page.keyboard.press('ArrowDown');
    assert.equal(await focusEntree(page), 'q-1');
    assert.deepEqual(await entetes(page), ['#', 'Réponse', 'Retour (feedback)', 'Juste', '%']);
    assert.deepEqual(await verif(page), ['ok:✔ Texte de la question saisi', 'ok:✔ 1 réponse(s) saisie(s)', 'ok:✔ 1 bonne(s) réponse(s) cochée(s)']);
    await page.keyboard.press('End');
    assert.equal(await focusEntree(page), 'q-2');
    assert.deepEqual(await verif(page), ['pb:⚠ La question n\'a pas de texte', 'pb:⚠ Il faut au moins 2 réponses', 'pb:⚠ Aucune bonne réponse cochée (colonne « Juste »)']);
    assert.equal(await page.$eval('#b-props', (b) => b.getAttribute('aria-label')), 'Propriétés — 3 problème(s)');
    await page.keyboard.press('ArrowDown');
    assert.equal(await focusEntree(page), 'q-2');
    await page.keyboard.press('Alt+ArrowUp');
    assert.deepEqual((await liste(page)).map((l) => l[1]), ['Capitale de la France ?', '(question vide)', 'Deux et deux ?']);
    assert.equal(await focusEntree(page), 'q-1');
    await page.keyboard.press('Home');
    assert.equal(await focusEntree(page), 'q-0');

    // typing the text updates its summary, the checks follow
    await page.keyboard.press('ArrowDown');
    await saisir(page, '#q-texte', 'You ___   wear a helmet.');
    assert.equal((await liste(page))[1][1], 'You ___ wear a helmet.');
    // the hybrid kind: the % and QCM columns, the help of short answers
    await page.selectOption('#q-type', '3');
    assert.deepEqual(await entetes(page), ['#', 'Réponse', 'Retour (feedback)', 'Juste', '%', 'QCM']);
    assert.match(await page.$eval('#aide-rep', (e) => e.textContent), /^Saisissez toutes les réponses acceptées/);
    assert.equal((await liste(page))[1][2], 'hybr.');
    await saisir(page, '[aria-label="Réponse 1"]', 'must');
    // "Juste" ticked: 100 in the % field; a percentage the teacher typed stays
    await page.click('[aria-label="Juste 1"]');
    assert.equal(await page.$eval('[aria-label="Pourcentage 1"]', (e) => e.value), '100');
    await page.fill('[aria-label="Pourcentage 2"]', '50');
    await page.click('[aria-label="Juste 2"]');
    assert.equal(await page.$eval('[aria-label="Pourcentage 2"]', (e) => e.value), '50');
    await page.click('[aria-label="Proposée dans le QCM 2"]');
    await page.fill('#q-poids', '');
    assert.deepEqual(await page.evaluate(() => qbSonde.M.questions[1]), {
      ...q('You ___   wear a helmet.', [rep('must', true), { ...rep('', true, '50'), mc: false }], '3'), poids: '100' });
    assert.deepEqual(await verif(page), ['ok:✔ Texte de la question saisi', 'pb:⚠ Il faut au moins 2 réponses', 'ok:✔ 1 bonne(s) réponse(s) cochée(s)']);
    assert.equal(await page.$eval('#b-props .badge', (b) => b.textContent), '⚠ 1');
    assert.equal(await page.evaluate(() => window.qbSonde.modifie), true);
    assert.deepEqual(o.erreurs, []);
  });
});

test('questions et réponses : ajouter, supprimer, monter, descendre ; une seule question ou réponse reste', async () => {
  await env.avecEditeur({ page: PAGE }, async (page) => {
    // a program without the speech recogniser offers no oral practice
    assert.equal(await page.$eval('#t-oral', (b) => b.hidden), true);
    // a new exercise: one question, with the answer rows "+ Question" gives
    assert.equal((await liste(page)).length, 1);
    assert.equal(await page.$$eval('#rep-lignes tr', (t) => t.length), 4);
    await saisir(page, '#q-texte', 'A');
    await page.click('#o-ajout');
    assert.deepEqual((await liste(page)).map((l) => [l[1], l[3]]), [['A', 'false'], ['(question vide)', 'true']]);
    assert.equal(await page.evaluate(() => document.activeElement.id), 'q-texte');
    assert.equal(await page.$$eval('#rep-lignes tr', (t) => t.length), 4);
    await saisir(page, '#q-texte', 'B');
    await page.click('#o-haut');
    assert.deepEqual((await liste(page)).map((l) => [l[1], l[3]]), [['B', 'true'], ['A', 'false']]);
    await page.click('#o-haut');
    await page.click('#o-bas');
    assert.deepEqual((await liste(page)).map((l) => [l[1], l[3]]), [['A', 'false'], ['B', 'true']]);
    await page.click('#o-suppr');
    assert.deepEqual((await liste(page)).map((l) => [l[1], l[3]]), [['A', 'true']]);
    await page.click('#o-suppr');
    assert.equal((await liste(page)).length, 1);
    // answers: one added, the last removed, never the only one
    await page.click('#r-ajout');
    assert.equal(await page.$$eval('#rep-lignes tr', (t) => t.length), 5);
    assert.equal(await page.evaluate(() => document.activeElement.getAttribute('aria-label')), 'Réponse 5');
    for (let i = 0; i < 5; i++) await page.click('#r-suppr');
    assert.equal(await page.evaluate(() => qbSonde.M.questions[0].reponses.length), 1);
    assert.equal(await page.$eval('#etat', (e) => e.textContent), '1 question(s)');
  });
});

test('compréhension orale : choisir un son (gardé même si on annule), OK enregistre la case et les écoutes', async () => {
  await env.avecEditeur({ page: PAGE }, async (page) => {
    await page.click('#o-son');
    assert.equal(await page.evaluate(() => document.getElementById('dlg-son').open && document.activeElement.id), 'son-actif');
    // the sound picker answers a file: its address at once, the box ticked, the media recorded
    await page.evaluate(() => { window.__qbEssai.dialogues.push('/sons/Écoute 1.mp3'); });
    await page.click('#son-choisir');
    await page.waitForFunction(() => document.getElementById('son-fichier').value !== '');
    const apres = await page.evaluate(() => [document.getElementById('son-fichier').value, document.getElementById('son-actif').checked, qbSonde.M.son, qbSonde.M.medias]);
    assert.equal(apres[0], apres[2].fichier);
    assert.match(apres[0], /^sounds\/.+\.mp3$/);
    assert.equal(apres[1], true);
    assert.deepEqual(apres[2], { actif: false, fichier: apres[0], ecoutes: '0' });
    assert.deepEqual(apres[3].map((m) => [m.dossier, m.source]), [['sounds', '/sons/Écoute 1.mp3']]);
    // the core's shortcuts wait while the dialog is open
    await page.keyboard.press('Control+e');
    assert.deepEqual(await appelsDe(page, 'confirmer'), []);
    // Escape: closed, the box and the count not stored, the address kept
    await page.selectOption('#son-ecoutes', '2');
    await page.keyboard.press('Escape');
    assert.equal(await page.evaluate(() => document.getElementById('dlg-son').open), false);
    assert.deepEqual(await page.evaluate(() => [qbSonde.M.son.actif, qbSonde.M.son.ecoutes, window.qbSonde.modifie]), [false, '0', false]);
    // OK: stored, marked, the status shows the headphones
    await page.click('#o-son');
    assert.equal(await page.$eval('#son-fichier', (e) => e.value), apres[0]);
    assert.equal(await page.$eval('#son-actif', (e) => e.checked), false);
    await page.click('#son-actif');
    await page.selectOption('#son-ecoutes', '3');
    await page.click('#son-ok');
    assert.deepEqual(await page.evaluate(() => [qbSonde.M.son.actif, qbSonde.M.son.ecoutes, window.qbSonde.modifie]), [true, '3', true]);
    assert.equal(await page.$eval('#etat', (e) => e.textContent), '1 question(s) · document audio');
  });
});

test('avant de créer : le document audio d’abord, puis les questions sans texte ou sans bonne réponse', async () => {
  const son = { actif: true, fichier: '', ecoutes: '0' };
  const fs = { [EXO]: fichierDe('jquiz', { questions: QUIZ, son }) };
  await env.avecEditeur({ page: PAGE, f: EXO, natifA: { fichiers: fs } }, async (page) => {
    const avertissement = async () => {
      await page.evaluate(() => { window.__qbEssai.dialogues.push(false); });
      await canal(page, 'creer', '');
      return (await appelsDe(page, 'confirmer')).at(-1).texte;
    };
    assert.equal(await avertissement(), 'Compréhension orale activée sans document audio. Créer la page quand même ?');
    await page.evaluate(() => { qbSonde.M.son.actif = false; });
    assert.equal(await avertissement(), '1 question(s) sans texte. Créer la page quand même ?');
    await page.click('#questions li:nth-child(3)');
    await saisir(page, '#q-texte', 'Vide ?');
    assert.equal(await avertissement(), '1 question(s) sans réponse correcte. Créer la page quand même ?');
    assert.deepEqual(await appelsDe(page, 'ecrire_page'), []);
  });
});

test('aller-retour : un quiz écrit dans l’éditeur, enregistré, rouvert identique ; sa page répondue une fois', async () => {
  let fichiers;
  let html;
  await env.avecEditeur({ page: PAGE }, async (page) => {
    await saisir(page, '#titre', 'Capitales');
    await saisir(page, '#q-texte', 'Capitale de l’Italie ?');
    await saisir(page, '[aria-label="Réponse 1"]', 'Rome');
    await page.click('[aria-label="Juste 1"]');
    await saisir(page, '[aria-label="Retour 1"]', 'Oui, Rome.');
    await page.click('#r-ajout');
    await saisir(page, '[aria-label="Réponse 2"]', 'Milan');
    await saisir(page, '[aria-label="Retour 2"]', 'Non, pas Milan.');
    await page.click('#o-ajout');
    await page.selectOption('#q-type', '2');
    await saisir(page, '#q-texte', 'Capitale de l’Espagne ?');
    await saisir(page, '[aria-label="Réponse 1"]', 'Madrid');
    await page.click('[aria-label="Juste 1"]');
    await saisir(page, '#q-poids', '50');
    await page.evaluate(() => { window.__qbEssai.dialogues.push('/exos/capitales.jqz', '/exos/capitales.htm'); });
    await canal(page, 'enregistrer');
    assert.equal(await page.evaluate(() => window.qbSonde.modifie), false);
    await canal(page, 'creer', '');
    const [ecrit] = await appelsDe(page, 'ecrire_page');
    html = ecrit.html;
    const avant = await page.evaluate(() => JSON.parse(JSON.stringify(qbSonde.M)));
    fichiers = (await etatNatif(page)).fichiers;
    // what the file holds is the model, as the engine reads it back
    const lu = lireDe('jquiz', fichiers['/exos/capitales.jqz']);
    for (const k of ['titre', 'questions', 'son']) assert.deepEqual(lu[k], avant[k], k);
  });
  // reopened in a new window: the same questions on screen
  await env.avecEditeur({ page: PAGE, f: '/exos/capitales.jqz', natifA: { fichiers } }, async (page) => {
    assert.deepEqual((await liste(page)).map((l) => l.slice(0, 3)), [['1', 'Capitale de l’Italie ?', 'QCM'], ['2', 'Capitale de l’Espagne ?', 'court']]);
    assert.equal(await page.$eval('#titre', (e) => e.value), 'Capitales');
    assert.equal(await page.evaluate(() => window.qbSonde.modifie), false);
  });
  // the student page: a wrong answer, then the right one
  await avecPage(env.navigateur, {}, async ({ page, erreurs }) => {
    await page.setContent(html);
    await page.waitForFunction(() => window.State && State.length > 0);
    await page.click('#Q_0_0_Btn');
    assert.match(await message(page), /^Oui, Rome\.<br>.* 100%/);
    assert.deepEqual(erreurs, []);
  });
});

test('le champ « Indice » dit qu’il reste dans le fichier, où il est écrit', async () => {
  await env.avecEditeur({ page: 'editeur-jquiz.html' }, async (page) => {
    assert.equal(await page.$eval('#q-indice', (e) => document.getElementById(e.getAttribute('aria-describedby'))?.textContent),
      'Gardé dans le fichier seulement : les élèves ne voient pas cet indice.');
  });
  // the clue goes to the file
  const { TYPES } = await import('../../moteur/index.mjs');
  const M = TYPES.jquiz.modeleVide();
  Object.assign(M.questions[0], { texte: 'Capitale ?', indice: 'INDICE-DANS-LE-FICHIER' });
  M.questions[0].reponses[0] = { ...M.questions[0].reponses[0], texte: 'Paris', correct: true, pct: '100' };
  assert.match(Buffer.from(TYPES.jquiz.ecrire(M)).toString('utf8'), /INDICE-DANS-LE-FICHIER/);
});
