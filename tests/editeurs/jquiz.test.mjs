// The QQuiz editor's own rules under node: the oral practice sentences, the
// "Juste" box and its percentage, the checks of the properties panel and
// before the page is created, the list summary, the new records and the
// question and answer edits; and what a saved model reads back as.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import * as QQ from '../../outils/jquiz/editeur/jquiz.js';
import { TYPES } from '../../moteur/index.mjs';
import { TYPES_QUESTION } from '../../outils/jquiz/moteur.mjs';

const T = (t, ...a) => t.replace(/\{(\d+)\}/g, (m, n) => (n < a.length ? String(a[n]) : m));
const rep = (texte, correct = false, pct = correct ? '100' : '0') => ({ texte, feedback: '', correct, pct, mc: true });
const question = (texte, reponses, type = '1') => ({ ...QQ.nouvelleQuestion(), texte, type, reponses });

test('phrases de la pratique orale : trou rempli, réponse de deux mots, texte assez long, une fois quelle que soit la casse', () => {
  const cas = [
    // [question, answers, sentence or null]
    ['You ___ wear a helmet.', [rep('must', true), rep('can')], 'You must wear a helmet.'],
    ['She has __ book.', [rep(' a ', true)], 'She has a book.'],
    ['I ... to school every day.', [rep('walk', true)], 'I walk to school every day.'],
    ['I … to school… every day.', [rep('go', true)], 'I go to school… every day.'],
    ['What is it?', [rep('a cat', true)], 'a cat'],
    ['Paris', [rep('France', true)], null],
    // no right answer: the gap stays a gap, the text is kept when long enough and not a question
    ['You ___ wear a helmet.', [rep('must')], 'You ___ wear a helmet.'],
    ['Where  do\n you   live?', [rep('London', true)], null],
    ['Name the capital of Spain ?  ', [rep('Madrid', true)], null],
    ['The sky is blue', [rep('vrai', true)], 'The sky is blue'],
    // a blank ticked answer is no right answer; the first non-blank one is
    ['He _ happy. Un seul souligné', [rep('   ', true), rep('is', true)], 'He _ happy. Un seul souligné'],
    ['Cats __ milk.', [rep('   ', true), rep('like', true)], 'Cats like milk.'],
  ];
  for (const [texte, reponses, attendu] of cas) {
    assert.deepEqual(QQ.phrasesOral({ questions: [question(texte, reponses)] }), attendu ? [attendu] : [], texte);
  }
  // in quiz order, a sentence already given in another case is dropped
  const m = { questions: [
    question('You ___ wear a helmet.', [rep('must', true)]),
    question('Translate: il fait beau', [rep('It is sunny', true)]),
    question('YOU ___ WEAR A HELMET.', [rep('MUST', true)]),
    question('Say it', [rep('it is SUNNY', true)]),
  ] };
  assert.deepEqual(QQ.phrasesOral(m), ['You must wear a helmet.', 'It is sunny']);
  assert.deepEqual(QQ.phrasesOral({}), []);
});

test('« Juste » : 100 % quand la case est cochée, sauf un pourcentage choisi par l’enseignant ; 0 quand on la décoche', () => {
  const cas = [
    // [pct before, ticked, pct after]
    ['0', true, '100'], ['', true, '100'], [' 0 ', true, '100'], ['50', true, '50'], ['100', true, '100'],
    ['100', false, '0'], ['0', false, '0'], ['75', false, '75'],
  ];
  for (const [avant, coche, apres] of cas) {
    const r = QQ.cocherJuste({ ...rep('x'), pct: avant }, coche);
    assert.deepEqual([r.correct, r.pct], [coche, apres], `${avant} ${coche}`);
  }
  // a right answer ticked in the editor counts in full on the page
  const m = TYPES.jquiz.modeleVide();
  m.questions = [question('2 + 2 ?', [QQ.cocherJuste(rep('4'), true), rep('5')], '2')];
  assert.equal(TYPES.jquiz.lire(TYPES.jquiz.ecrire(m)).questions[0].reponses[0].pct, '100');
});

test('liste de vérification du panneau : texte, nombre de réponses selon le type, bonnes réponses cochées', () => {
  const ok = (v) => v.map((x) => `${x.ok ? '✔' : '⚠'} ${x.texte}`);
  const cas = [
    [question('', [rep(''), rep('')]), ['⚠ La question n\'a pas de texte', '⚠ Il faut au moins 2 réponses', '⚠ Aucune bonne réponse cochée (colonne « Juste »)']],
    [question('Q', [rep('a', true), rep(' ')]), ['✔ Texte de la question saisi', '⚠ Il faut au moins 2 réponses', '✔ 1 bonne(s) réponse(s) cochée(s)']],
    [question('Q', [rep('a', true)], '2'), ['✔ Texte de la question saisi', '✔ 1 réponse(s) saisie(s)', '✔ 1 bonne(s) réponse(s) cochée(s)']],
    [question('Q', [rep('  ', true)], '2'), ['✔ Texte de la question saisi', '⚠ Aucune réponse saisie', '⚠ Aucune bonne réponse cochée (colonne « Juste »)']],
    [question('Q', [rep('a', true), rep('b', true), rep('c')], '4'), ['✔ Texte de la question saisi', '✔ 3 réponse(s) saisie(s)', '✔ 2 bonne(s) réponse(s) cochée(s)']],
  ];
  for (const [q, attendu] of cas) assert.deepEqual(ok(QQ.verifications(q, T)), attendu);
});

test('vérification avant de créer : le document audio d’abord, puis les textes, puis les bonnes réponses', () => {
  const bonne = question('Q', [rep('a', true), rep('b')]);
  const sansTexte = question(' ', [rep('a', true)]);
  const sansJuste = question('Q', [rep('a'), rep('', true)]);
  const son = (actif, fichier) => ({ actif, fichier, ecoutes: '0' });
  const cas = [
    [{ son: son(true, ' '), questions: [sansTexte] }, 'Compréhension orale activée sans document audio. Créer la page quand même ?'],
    [{ son: son(false, ''), questions: [bonne, sansTexte, sansTexte, sansJuste] }, '2 question(s) sans texte. Créer la page quand même ?'],
    [{ son: son(true, 'sounds/a.mp3'), questions: [bonne, sansJuste] }, '1 question(s) sans réponse correcte. Créer la page quand même ?'],
    [{ questions: [bonne] }, null],
  ];
  for (const [m, attendu] of cas) assert.equal(QQ.verifier(m, T), attendu);
});

test('liste des questions : résumé, type court, statut, aide et colonnes selon le type', () => {
  assert.equal(QQ.resume({ texte: '  Où\n\t est   Charlie ?' }, T), 'Où est Charlie ?');
  assert.equal(QQ.resume({ texte: 'x'.repeat(70) }, T), 'x'.repeat(60));
  assert.equal(QQ.resume({ texte: ' \n ' }, T), '(question vide)');
  assert.deepEqual(['1', '2', '3', '4', '9'].map((t) => QQ.typeCourt(t, T)), ['QCM', 'court', 'hybr.', 'multi', 'QCM']);
  assert.deepEqual(['1', '2', '3', '4'].map((t) => QQ.colonnes(t)), [
    { pct: false, mc: false }, { pct: true, mc: false }, { pct: true, mc: true }, { pct: false, mc: false }]);
  assert.match(QQ.aideReponses('3', T), /^Saisissez toutes les réponses acceptées/);
  assert.match(QQ.aideReponses('4', T), /^Cochez toutes les bonnes réponses/);
  assert.match(QQ.aideReponses('1', T), /^Cochez la ou les bonnes réponses/);
  assert.equal(QQ.statut({ questions: [1, 2], son: { actif: true } }, T), '2 question(s) · document audio');
  assert.equal(QQ.statut({ questions: [1], son: { actif: false } }, T), '1 question(s)');
  assert.deepEqual(['', '  ', '0', '5'].map(QQ.poidsSaisi), ['100', '100', '0', '5']);
  assert.deepEqual(QQ.typesQuestion(T).map((x) => x.cle), Object.keys(TYPES_QUESTION));
});

test('nouvelles questions et réponses ; avant le dessin, une question et un document audio', () => {
  assert.deepEqual(QQ.nouvelleReponse(), { texte: '', feedback: '', correct: false, pct: '0', mc: true });
  const q = QQ.nouvelleQuestion();
  assert.equal(q.reponses.length, 4);
  assert.deepEqual({ ...q, reponses: [] }, { texte: '', indice: '', categorie: '', poids: '100', fixe: false, type: '1', toutSelectionner: true, reponses: [] });
  const m = QQ.preparer({ questions: [] });
  assert.deepEqual(m.son, { actif: false, fichier: '', ecoutes: '0' });
  assert.equal(m.questions.length, 1);
  assert.deepEqual(QQ.preparer({ questions: [q], son: { actif: true, fichier: 'a.mp3' } }).son, { actif: true, fichier: 'a.mp3', ecoutes: '0' });
  // a new exercise's lone empty question gets as many answer rows as "+ Question" gives; one written in keeps its own
  const rangs = (questions) => QQ.preparer({ questions }).questions.map((x) => x.reponses.length);
  const lue = (champs, reponse = {}) => ({ ...TYPES.jquiz.modeleVide().questions[0], ...champs, reponses: [{ ...QQ.nouvelleReponse(), ...reponse }] });
  const cas = [
    [TYPES.jquiz.modeleVide().questions, [4]],
    [[lue({ texte: 'Où ?' })], [1]],
    [[lue({ indice: 'nord' })], [1]],
    [[lue({}, { texte: 'Lille' })], [1]],
    [[lue({}, { correct: true })], [1]],
    [[lue({}), lue({})], [1, 1]],
  ];
  for (const [questions, attendu] of cas) assert.deepEqual(rangs(questions), attendu, JSON.stringify(questions));
});

test('édition : ajout après la sélection, suppression gardant une question, déplacements, réponses', () => {
  const m = { questions: [question('a', []), question('b', [])] };
  assert.equal(QQ.ajouterQuestion(m, 0), 1);
  assert.deepEqual(m.questions.map((x) => x.texte), ['a', '', 'b']);
  assert.equal(QQ.supprimerQuestion(m, 2), 1);
  assert.equal(QQ.deplacerQuestion(m, 1, -1), 0);
  assert.deepEqual(m.questions.map((x) => x.texte), ['', 'a']);
  assert.equal(QQ.deplacerQuestion(m, 1, 1), null);
  const seule = { questions: [question('a', [])] };
  assert.equal(QQ.supprimerQuestion(seule, 0), null);
  const r = question('q', [rep('x')]);
  assert.equal(QQ.supprimerDerniere(r), false);
  assert.equal(QQ.ajouterReponse(r), 1);
  assert.equal(QQ.supprimerDerniere(r), true);
  assert.deepEqual(r.reponses.map((x) => x.texte), ['x']);
});

test('enregistré puis relu : questions, réponses, types, poids et document audio reviennent', () => {
  const m = TYPES.jquiz.modeleVide();
  m.titre = 'Quiz & "test"';
  m.son = { actif: true, fichier: 'sounds/écoute.mp3', ecoutes: '2' };
  m.questions = [
    { ...question('You ___ wear <b>a</b> helmet.', [rep('must', true), rep('can', false)], '3'), indice: 'modal', poids: '50' },
    { ...question('Cochez', [rep('a', true), rep('b', true), rep('c')], '4'), toutSelectionner: false },
  ];
  m.questions[0].reponses[1] = { ...m.questions[0].reponses[1], pct: '40', mc: false, feedback: 'presque' };
  const relu = TYPES.jquiz.lire(TYPES.jquiz.ecrire(m));
  assert.deepEqual(relu.questions, m.questions);
  assert.deepEqual(relu.son, m.son);
  assert.equal(relu.titre, m.titre);
});
