// The spoken-answer comparison as one table of cases (expected sentence,
// transcription, level, what each expected word gives and the score), the
// normalisation list, and the word test at the edges of each level.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { comparer, norm, memeMot, distance, enMots, nettoyer, NIVEAUX } from '../../oral/comparaison.mjs';

const TOUS = NIVEAUX;

// [expected, heard, levels, words heard (true), not heard (false) or not counted (null), score]
const COMPARAISONS = [
  ['I get up at 7.', 'i get up at seven', ['normale'], [true, true, true, true, true], 1],
  ['the cat and the dog', 'dog the and cat', TOUS, [true, true, true, true, true], 1],
  // a lone dash can never be heard: shown, not counted
  ['Hello - world', 'hello world', TOUS, [true, null, true], 1],
  // accents folded on both sides: a perfect answer heard without them is right
  ['Où est la gare ?', 'ou est la gare', ['normale'], [true, true, true, true, null], 1],
  ['naïve', 'naive', TOUS, [true], 1],
  ['Café au lait', 'cafe au lait', TOUS, [true, true, true], 1],
  ['cafe au lait', 'Café au lait', TOUS, [true, true, true], 1],
  // letters written out in plain ones, on either side
  ['cœur', 'coeur', TOUS, [true], 1],
  ['Coeur', 'cœur', TOUS, [true], 1],
  ['encyclopædia', 'encyclopaedia', TOUS, [true], 1],
  ['Straße', 'strasse', TOUS, [true], 1],
  ['Strasse', 'straße', TOUS, [true], 1],
  // a number with thousands separators is one number, on either side
  ['12,000 people', '12,000 people', TOUS, [true, true], 1],
  ['12,000 people', 'twelve zero people', TOUS, [false, true], 0.5],
  ['I have 1,500 books', 'i have 1500 books', TOUS, [true, true, true, true], 1],
  // a number said in words is its digits, either way
  ['12,000 people', 'twelve thousand people', TOUS, [true, true], 1],
  ['twelve thousand people', '12,000 people', TOUS, [true, true, true], 1],
  ['I have 1,500 books', 'i have fifteen hundred books', TOUS, [true, true, true, true], 1],
  ['1,500', 'one thousand five hundred', TOUS, [true], 1],
  ['2,000,300 stars', 'two million three hundred stars', TOUS, [true, true], 1],
  ['1,000,000', 'a million', TOUS, [true], 1],
  ['a million', '1,000,000', TOUS, [true, true], 1],
  ['105', 'one hundred and five', TOUS, [true], 1],
  ['one hundred and five', '105', TOUS, [true, true, true, true], 1],
  ['a hundred days', '100 days', TOUS, [true, true, true], 1],
  ['A thousand and one nights', '1001 nights', TOUS, [true, true, true, true, true], 1],
  ['twenty-one thousand', '21,000', TOUS, [true, true], 1],
  ['three point five', '3.5', TOUS, [true, true, true], 1],
  // two numbers side by side are not one
  ['2,020', 'twenty twenty', TOUS, [false], 0],
  ['12', 'one two', TOUS, [false], 0],
  // "a" and "and" of a number only
  ['a cat and a dog', 'cat dog', TOUS, [false, true, false, false, true], 0.4],
  // a hyphenated word and its joined form, either way
  ['e-mail', 'email', TOUS, [true], 1],
  ['Send an email', 'send an e-mail', TOUS, [true, true, true], 1],
  ['twenty-one', 'twentyone', TOUS, [true], 1],
  ['Where is the station ?', 'where is the station', TOUS, [true, true, true, true, null], 1],
  ['twenty-one', 'twenty', TOUS, [false], 0],
  ['houses', 'house', ['normale'], [true], 1],
  ['cats plays', 'cat play', ['normale'], [false, false], 0],
  ['cats watches goes', 'cat watch go', ['souple'], [true, true, true], 1],
  ['beautiful', 'butiful', ['souple'], [true], 1],
  ['beautiful', 'butiful', ['normale', 'stricte'], [false], 0],
  ['dog', 'dig', TOUS, [false], 0],
  ['answers', 'answer', ['stricte'], [false], 0],
  ['answers', 'answer', ['normale', 'souple'], [true], 1],
  ["o'clock", 'oclock', TOUS, [true], 1],
  ["It's 10:00", "it's ten o'clock", TOUS, [true, true], 1],
  ['on the 21st', 'on the twenty first', TOUS, [true, true, true], 1],
  ['I was born in 2024', 'i was born in 2024', TOUS, [true, true, true, true, true], 1],
  ['', 'anything', TOUS, [], 0],
  ['?', 'anything', TOUS, [null], 0],
  // an unknown or empty level is "normale"
  ['houses', 'house', ['', undefined, 'dure'], [true], 1],
];

test('comparison: each expected word, the score, and the coloured words', () => {
  for (const [attendu, entendu, niveaux, mots, score] of COMPARAISONS) {
    for (const niveau of niveaux) {
      const r = comparer(attendu, entendu, niveau);
      const quoi = `${JSON.stringify(attendu)} / ${JSON.stringify(entendu)} / ${niveau}`;
      assert.deepEqual(r.mots.map((m) => m.ok), mots, quoi);
      assert.equal(r.score, score, quoi);
      assert.deepEqual(r.mots.map((m) => m.mot), attendu.split(/\s+/).filter(Boolean), quoi);
    }
  }
  // the words as written, escaped; punctuation kept; the uncounted word uncoloured
  assert.equal(comparer('I <get> up & at 7.', 'i get up at seven').html,
    '<span class="ok">I</span> <span class="ok">&lt;get&gt;</span> <span class="ok">up</span> <span>&amp;</span> <span class="ok">at</span> <span class="ok">7.</span>');
  assert.equal(comparer('Say "yes"', 'say').html, '<span class="ok">Say</span> <span class="ko">"yes"</span>');
  assert.equal(comparer('', 'x').html, '');
});

test('normalisation: numbers, ordinals, clock times, letters', () => {
  const cas = [
    ['21st', 'twenty first'], ['20th', 'twentieth'], ['12th', 'twelfth'], ['100th', 'one hundredth'],
    ['1th', 'first'], ['3RD', 'third'], ['105', 'one hundred five'], ['40', 'forty'], ['007', 'seven'],
    ['000', 'zero'], ['2024', '2024'], ['10:00', "ten o'clock"], ['10:30', 'ten thirty'],
    ['7:05', 'seven oh five'], ['7:00', "seven o'clock"], ['3.5', 'three five'], ['Café', 'cafe'], ['naïve', 'naive'],
    ['İstanbul ÉTÉ', 'istanbul ete'], ['Cœur ÆON Straße ﬁne', 'coeur aeon strasse fine'], ['12,000', '12000'], ['1,234,567 km', '1234567 km'], ['1,000th', '1000th'],
    ['3,5', 'three five'], ['12,0000', 'twelve zero'], ['5, 000', 'five zero'],
    ['twenty-one', 'twenty one'], ['  Hello,   WORLD!  ', 'hello world'], ['It\u2019s', "it's"],
    // a long run of digits stays digits: never a floating-point number
    ['1234567890123456789012345', '1234567890123456789012345'],
    ['0001234567890123456789012345', '1234567890123456789012345'],
    ['1000th', '1000th'],
  ];
  for (const [texte, attendu] of cas) assert.equal(norm(texte), attendu, texte);
  assert.equal(enMots('999'), 'nine hundred ninety nine');
  assert.equal(norm(null), '');
});

test('the word test at the edges of each level', () => {
  const cas = [
    // [expected part, heard word, level, result]
    ['house', 'hous', 'normale', false], // 5 letters: exact only
    ['houses', 'housez', 'normale', true], // 6 letters: one letter
    ['houses', 'hoses', 'normale', true],
    ['houses', 'hoxxes', 'normale', false], // distance 2
    ['cat', 'cats', 'souple', true], // ending s
    ['watch', 'watches', 'souple', true], // ending es
    ['bus', 'buses', 'souple', true],
    ['dog', 'dig', 'souple', false], // 3 letters
    ['door', 'dour', 'souple', true], // 4 letters: one
    ['doors', 'dxxrs', 'souple', false],
    ['kitchen', 'kitchxx', 'souple', true], // 7 letters: two
    ['kitchen', 'kxxchxn', 'souple', false],
    ["don't", 'dont', 'stricte', true],
    ['houses', 'housez', 'stricte', false],
  ];
  for (const [p, w, niveau, attendu] of cas) assert.equal(memeMot(p, w, niveau), attendu, `${p} ${w} ${niveau}`);
  assert.equal(distance('kitten', 'sitting'), 3);
  assert.equal(distance('', 'abc'), 3);
});

test('the transcription cleaned of its blank markers', () => {
  assert.equal(nettoyer(' [BLANK_AUDIO] '), '');
  assert.equal(nettoyer('[BLANK_AUDIO] hello [BLANK_AUDIO]'), 'hello');
  assert.equal(nettoyer(undefined), '');
});
