// The QMix editor's own rules under node: cutting in words and letters, the
// lines of a text box, the check of the other accepted orders, the check
// before the page is created, the format a create button asks for, the
// capital letters, the sentence list and its edits; and what a saved model
// reads back as.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import * as QX from '../../outils/jmix/editeur/jmix.js';
import { TYPES } from '../../moteur/index.mjs';
import { FORMATS, permutation } from '../../outils/jmix/moteur.mjs';

const T = (t, ...a) => t.replace(/\{(\d+)\}/g, (m, n) => (n < a.length ? String(a[n]) : m));
const modele = (segments, alternatives = [], suivantes = []) => QX.preparer({
  segments, alternatives, phrasesSuivantes: suivantes.map(([s, a = []]) => ({ segments: s, alternatives: a })),
});

test('découper en mots et en lettres', () => {
  const mots = [
    ["It's well-known, isn't it?", ["It's", 'well-known', ',', "isn't", 'it', '?']],
    ['L’élève   a 12 ans !', ['L’élève', 'a', '12', 'ans', '!']],
    ['«Oui»—dit-il...', ['«', 'Oui', '»', '—', 'dit-il', '.', '.', '.']],
    ['   ', []],
  ];
  for (const [phrase, attendu] of mots) assert.deepEqual(QX.decouperMots(phrase), attendu, phrase);
  assert.deepEqual(QX.decouperLettres(' é t\té!\n'), ['é', 't', 'é', '!']);
  assert.deepEqual(QX.lignes('a\r\n  \n b \n\nc'), ['a', ' b ', 'c']);
});

test('permutationOk : chaque partie une fois, dans n’importe quel ordre, casse ignorée', () => {
  const parties = ['Hot Potatoes', 'is available', 'for Windows', 'and Macintosh', '.'];
  const cas = [
    ['Hot Potatoes is available for Windows and Macintosh.', true],
    ['hot potatoes IS AVAILABLE and Macintosh for Windows .', true],
    ['  Hot Potatoes   is available for Windows and Macintosh.  ', true],
    // a part used twice, or a part left over, or a word that is no part
    ['Hot Potatoes is available for Windows and Macintosh for Windows.', false],
    ['Hot Potatoes is available for Windows.', false],
    ['Hot Potatoes is available for Linux and Macintosh.', false],
  ];
  for (const [alt, ok] of cas) assert.equal(QX.permutationOk(alt, parties), ok, alt);
  // a blank part never matches, so no sentence uses every part
  assert.equal(QX.permutationOk('a b', ['a', ' ', 'b']), false);
  // two equal parts are two parts
  assert.equal(QX.permutationOk('the cat saw the dog', ['the', 'cat', 'saw', 'the', 'dog']), true);
  assert.equal(QX.permutationOk('the cat saw dog', ['the', 'cat', 'saw', 'the', 'dog']), false);
});

test('permutationOk juge comme la page élève : mêmes réponses que le moteur sur des phrases tirées au hasard', () => {
  // a small alphabet, so that parts share beginnings and the search backtracks
  let graine = 7;
  const alea = (n) => {
    graine = (graine * 1103515245 + 12345) % 2147483648;
    return graine % n;
  };
  const MORCEAUX = ['a', 'ab', 'b', 'A', ' ', 'ba', '', ' a '];
  for (let essai = 0; essai < 400; essai++) {
    const parties = Array.from({ length: 1 + alea(5) }, () => MORCEAUX[alea(MORCEAUX.length)]);
    const melange = parties.map((x) => x.trim()).sort(() => alea(3) - 1);
    const phrase = alea(4) === 0 ? `${melange.join('')}b` : melange.join(alea(2) ? ' ' : '');
    assert.equal(QX.permutationOk(phrase, parties), permutation(parties, phrase, false) !== null, JSON.stringify([phrase, parties]));
  }
});

test('vérification avant de créer : parties trop peu nombreuses, puis autres phrases qui ne correspondent pas', () => {
  const cas = [
    [modele(['seul']), 'Il faut au moins deux parties pour créer un exercice. Créer la page quand même ?'],
    [modele(['a', 'b'], [], [[['c']], [['d', 'e']], [[]]]), 'Phrase(s) 2, 4 : il faut au moins deux parties pour créer un exercice. Créer la page quand même ?'],
    [modele(['a', 'b'], ['b a', 'a a'], [[['c', 'd'], ['d c e', 'd c']]]), '2 phrase(s) alternative(s) ne correspondent pas aux parties et seront ignorées. Créer la page quand même ?'],
    [modele(['a', 'b'], ['b a'], [[['c', 'd'], ['d c']]]), null],
  ];
  for (const [m, attendu] of cas) assert.equal(QX.verifier(m, T), attendu);
});

test('format créé : une ou plusieurs phrases, lignes refusées avec plusieurs phrases', () => {
  const cas = [
    ['standard', 1, { format: 'standard' }], ['standard', 2, { format: 'plusieurs' }],
    ['plusieurs', 1, { format: 'standard' }], ['plusieurs', 3, { format: 'plusieurs' }],
    ['glisser', 1, { format: 'glisser' }], ['glisser', 2, { format: 'glisserplusieurs' }],
    ['glisserplusieurs', 1, { format: 'glisser' }], ['glisserplusieurs', 2, { format: 'glisserplusieurs' }],
    ['lignes', 1, { format: 'lignes' }], ['lignes', 2, { refus: true }],
  ];
  for (const [demande, n, attendu] of cas) assert.deepEqual(QX.formatPour(demande, n), attendu, `${demande} ${n}`);
  // every format the editor creates is one the engine knows
  for (const [demande] of cas) if (demande) assert.ok(Object.hasOwn(FORMATS, demande), demande);
});

test('majuscules : les mots demandés, une fois, sans « I » ni les mots gardés ; « Non » les baisse partout', () => {
  const m = modele([' The ', 'cat', 'I', 'Paris', 'NASA', 'The'], [], [[['The', 'dog', 'Émile', 'The end']], [['É']]]);
  assert.deepEqual(QX.motsMajuscules(m), ['The', 'Paris', 'Émile', 'The end', 'É']);
  assert.deepEqual(QX.motsMajuscules(m, new Set(['Paris', 'É'])), ['The', 'Émile', 'The end']);
  QX.baisserMajuscule(m, 'The');
  assert.deepEqual(m.segments, ['the', 'cat', 'I', 'Paris', 'NASA', 'the']);
  assert.deepEqual(m.phrasesSuivantes[0].segments, ['the', 'dog', 'Émile', 'The end']);
  QX.baisserMajuscule(m, 'Émile');
  assert.deepEqual(m.phrasesSuivantes[0].segments, ['the', 'dog', 'émile', 'The end']);
  assert.deepEqual(QX.motsMajuscules(modele(['I', 'am'])), []);
});

test('phrases : libellés de la liste, statut, ajout, suppression de la première ou d’une autre', () => {
  const m = modele(['Un', 'deux'], ['deux Un'], [[['x'.repeat(30), 'y'.repeat(20)]], [[]]]);
  assert.deepEqual([0, 1, 2].map((i) => QX.libellePhrase(m, i)), ['1 / 3 — Un deux', `2 / 3 — ${'x'.repeat(30)} ${'y'.repeat(9)}…`, '3 / 3']);
  assert.equal(QX.statut(m, 0, T), '3 phrases — phrase 1 : 2 partie(s), 1 autre(s) phrase(s) acceptée(s)');
  assert.equal(QX.statut(modele(['a']), 0, T), '1 partie(s)');
  assert.equal(QX.ajouterPhrase(m), 3);
  assert.equal(QX.supprimerPhrase(m, 3), 2);
  // the first removed: the next one takes its place
  assert.equal(QX.supprimerPhrase(m, 0), 0);
  assert.deepEqual([m.segments, m.alternatives], [['x'.repeat(30), 'y'.repeat(20)], []]);
  assert.equal(QX.nombrePhrases(m), 2);
  assert.equal(QX.supprimerPhrase(m, 1), 0);
  assert.equal(QX.supprimerPhrase(m, 0), null);
});

test('enregistré puis relu : phrases, autres ordres, phrases suivantes, format et majuscule de début', () => {
  const m = TYPES.jmix.modeleVide();
  m.titre = 'Phrases';
  m.segments = ["It's", 'well-known', ',', "isn't", 'it', '?'];
  m.alternatives = ["well-known, it's isn't it?"];
  m.phrasesSuivantes = [{ segments: ['the', 'cat', '<b>sleeps</b>'], alternatives: ['cat the <b>sleeps</b>'] }];
  m.format = 'glisserplusieurs';
  m.jx['capitalize-first-letter'] = '1';
  const relu = TYPES.jmix.lire(TYPES.jmix.ecrire(m));
  for (const k of ['titre', 'segments', 'alternatives', 'phrasesSuivantes', 'format']) assert.deepEqual(relu[k], m[k], k);
  assert.equal(relu.jx['capitalize-first-letter'], '1');
});

test('la phrase éditée bornée aux phrases qu’une annulation remet', () => {
  const deux = { segments: [], phrasesSuivantes: [{ segments: [] }] };
  assert.equal(QX.phraseBornee(deux, 3), 1);
  assert.equal(QX.phraseBornee(deux, 1), 1);
  assert.equal(QX.phraseBornee({ segments: [], phrasesSuivantes: [] }, 1), 0);
  assert.equal(QX.phraseBornee({ segments: [] }, 2), 2);
});
