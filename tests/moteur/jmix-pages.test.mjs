// QMix pages in node: the accepted orders (with a bounded search on hostile
// sentences), the sentence text, the judgement of a guess, and what the
// generator puts into each form's script.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import vm from 'node:vm';
import { TYPES } from '../../moteur/registre.mjs';
import { permutation, phraseDePage, phrasesDePage, PERMUTATION_ETATS_MAX } from '../../outils/jmix/moteur.mjs';
import { ponctuation, tableauSegments, tableauReponses, tableauPhrases } from '../../outils/jmix/pages.mjs';
import { textePhrase, jugerPhrase, rangerJumeaux } from '../../moteur/templates-hp7/phrases.mjs';

const table = (f, cas) => {
  for (const [args, attendu] of cas) assert.deepEqual(f(...args), attendu, `${f.name}(${JSON.stringify(args)})`);
};

describe('accepted orders', () => {
  test('permutation: any order of every segment, white space free between them, identical segments in their own order', () => {
    const chat = ['The', 'cat', 'sleeps', 'on', 'the', 'sofa', '.'];
    table(permutation, [
      [[chat, 'The cat sleeps on the sofa.', true], [1, 2, 3, 4, 5, 6, 7]],
      [[chat, 'On the sofa the cat sleeps.', true], null],
      // Without case the first "the" goes first: its twin waits for it.
      [[chat, 'On the sofa the cat sleeps.', false], [4, 1, 6, 5, 2, 3, 7]],
      [[chat, '  the   cat sleeps on the sofa .  ', false], [1, 2, 3, 4, 5, 6, 7]],
      [[['a', 'b'], 'ab', true], [1, 2]],
      [[['ab', 'a', 'b'], 'aab b', true], [2, 1, 3]],
      // Every segment once: a missing or a repeated one fails.
      [[['a', 'b', 'c'], 'a b', true], null],
      [[['a', 'b'], 'a b b', true], null],
      // A segment of blanks can never be used.
      [[['a', ' ', 'b'], 'a b', true], null],
      [[[], '', true], []],
    ]);
  });

  test('a sentence\'s orders: the natural one, then each alternative once; blank segments are no segments', () => {
    const p = phraseDePage(['The', ' ', 'cat', 'sleeps', 'on', 'the', 'sofa', '.'],
      ['The cat sleeps on the sofa.', 'On the sofa the cat sleeps.', 'on the sofa the cat sleeps .', 'The sofa sleeps.']);
    assert.deepEqual(p.segments, ['The', 'cat', 'sleeps', 'on', 'the', 'sofa', '.']);
    assert.deepEqual(p.ordres, [[1, 2, 3, 4, 5, 6, 7], [4, 1, 6, 5, 2, 3, 7]]);
    // Two identical segments never give two orders that only swap them.
    assert.deepEqual(phraseDePage(['the', 'dog', 'sees', 'the', 'cat'], ['the cat sees the dog']).ordres,
      [[1, 2, 3, 4, 5], [1, 5, 3, 4, 2]]);
    assert.deepEqual(phraseDePage([], []), { segments: [], ordres: [[]] });
  });

  test('hostile sentences stay fast: 14 segments sharing beginnings are searched in a bounded number of states', () => {
    // Segments of 2, 4 ... 26 letters "a" and a "b" that no sum of them can
    // place: every order must be refused, each state visited once.
    const segments = Array.from({ length: 13 }, (_, i) => 'a'.repeat(2 * (i + 1)));
    segments.push('b');
    const compteur = {};
    assert.equal(permutation(segments, `${'a'.repeat(91)}b${'a'.repeat(91)}`, true, compteur), null);
    assert.ok(compteur.etats <= 2 ** 14, `${compteur.etats} états`);
    // The same segments spell a sentence whose "b" stands after an even run.
    const ordre = permutation(segments, `${'a'.repeat(90)}b${'a'.repeat(92)}`, true, compteur);
    assert.equal(ordre.length, 14);
    // More letters than the segments hold, a letter they lack, a blank
    // segment: refused before any search.
    for (const [segs, phrase] of [
      [Array.from({ length: 14 }, (_, i) => 'a'.repeat(i + 1)), `${'a'.repeat(105)}x`],
      [Array.from({ length: 14 }, (_, i) => 'a'.repeat(i + 1)), 'a '.repeat(106)],
      [[...Array.from({ length: 13 }, (_, i) => 'ab'.repeat(i + 1)), ''], 'ab'.repeat(91)],
    ]) {
      assert.equal(permutation(segs, phrase, false, compteur), null);
      assert.equal(compteur.etats, 0);
    }
    // Far past any real sentence, the search gives up at its bound.
    const enorme = Array.from({ length: 29 }, (_, i) => 'a'.repeat(2 * (i + 1)));
    enorme.push('b');
    assert.equal(permutation(enorme, `${'a'.repeat(435)}b${'a'.repeat(435)}`, true, compteur), null);
    assert.equal(compteur.etats, PERMUTATION_ETATS_MAX + 1);
  });

  test('the sentences of each format', () => {
    const m = TYPES.jmix.modeleVide();
    m.segments = ['a', 'b'];
    m.phrasesSuivantes = [{ segments: [' '], alternatives: [] }, { segments: ['c'], alternatives: ['c'] }];
    assert.deepEqual(phrasesDePage(m, 'plusieurs').map((p) => p.segments), [['a', 'b'], ['c']]);
    assert.deepEqual(phrasesDePage(m, 'glisser').map((p) => p.segments), [['a', 'b']]);
    m.segments = [];
    m.phrasesSuivantes = [];
    assert.deepEqual(phrasesDePage(m, 'glisserplusieurs'), [{ segments: [], ordres: [[]] }]);
  });
});

describe('the sentence in the page', () => {
  test('spacing around punctuation and the capital', () => {
    const d = ['do', 'you', 'like', 'chess', '?'];
    table(textePhrase, [
      [[d, '?', '', false], 'do you like chess?'],
      [[d, '?', '', true], 'Do you like chess?'],
      [[['¿', 'qué', 'tal', '?'], '?', '¿', true], '¿Qué tal?'],
      // At most two leading openers or spaces are passed before the capital.
      [[['(', '«', 'oui', '»', ')'], '»)', '(«', true], '(«Oui»)'],
      [[['(', '(', '(', 'a'], '', '(', true], '(((a'],
      // Tags are no letters: the capital goes to the text inside.
      [[['<b>the</b>', 'cat', '.'], '.', '', true], '<b>The</b> cat.'],
      [[[], '', '', true], ''],
    ]);
  });

  test('a guess against the accepted orders', () => {
    const ordres = [[1, 2, 3, 4], [3, 4, 1, 2]];
    table(jugerPhrase, [
      [[[1, 2, 3, 4], ordres], { Juste: true, Ordre: 0, Partie: 4, Indice: null }],
      [[[3, 4, 1, 2], ordres], { Juste: true, Ordre: 1, Partie: 4, Indice: null }],
      [[[1, 2, 4], ordres], { Juste: false, Ordre: 0, Partie: 2, Indice: 3 }],
      [[[3, 1], ordres], { Juste: false, Ordre: 1, Partie: 1, Indice: 4 }],
      // Nothing right: the hint is segment 1.
      [[[2], ordres], { Juste: false, Ordre: 0, Partie: 0, Indice: 1 }],
      [[[4, 3], [[1, 2, 3, 4], [2, 1, 3, 4]]], { Juste: false, Ordre: 0, Partie: 0, Indice: 1 }],
    ]);
  });

  test('identical segments are one for the student: a guess takes them in their own order', () => {
    const textes = ['the', 'cat', 'sees', ' the ', 'The', 'dog'];
    table(rangerJumeaux, [
      [[[4, 2, 3, 1, 6], textes], [1, 2, 3, 4, 6]],
      [[[5, 2, 3, 4, 6], textes], [5, 2, 3, 1, 6]],
      [[[4], textes], [1]],
      [[[], textes], []],
    ]);
  });

  test('closers and openers: single punctuation segments, each once, as escapes', () => {
    const p = ponctuation([{ segments: ['¿', 'qué', ' ? ', '?', '...', '«', 'a.b', '»'] }, { segments: ['(', '!'] }]);
    assert.deepEqual(p, { fermants: '\\u003F\\u00BB\\u0021', ouvrants: '\\u00BF\\u00AB\\u0028' });
  });
});

describe('the scripts of the pages', () => {
  const phrase = { segments: ['it', "'s", '</script>'], ordres: [[1, 2, 3], [3, 1, 2]] };

  test('segment, answer and sentence arrays run as script and hold the texts as written', () => {
    const contexte = vm.createContext({});
    vm.runInContext(`var Segments = []; var Answers = []; var Phrases = [];\n${tableauSegments(phrase)}\n${tableauReponses(phrase)}\n`
      + tableauPhrases([phrase, { segments: ['x'], ordres: [[1]] }]), contexte);
    assert.deepEqual(JSON.parse(JSON.stringify(contexte.Segments)), [['it', 1, 0], ["'s", 2, 0], ['</script>', 3, 0]]);
    // A one-segment order stays an order of one segment.
    assert.deepEqual(JSON.parse(JSON.stringify(contexte.Answers)), [[1, 2, 3], [3, 1, 2]]);
    assert.deepEqual(JSON.parse(JSON.stringify(contexte.Phrases[1])), [[['x', 1, 0]], [[1]]]);
    assert.doesNotMatch(tableauSegments(phrase) + tableauPhrases([phrase]), /<\/script|\[str/i);
  });

  test('each format reads its own parts, takes its texts from the settings and leaves no placeholder', () => {
    for (const [format, present, absent] of [
      ['standard', ['function AddSegment', 'var Segments = new Array();', 'id="FinishButton"', 'id="UndoButton"'], ['Draggable(', 'BarFinishCaption']],
      ['glisser', ['Draggable(', 'function DropCard', 'var Segments = new Array();'], ['function AddSegment', 'id="UndoButton"']],
      ['plusieurs', ['function AddSegment', 'Phrases[2] = ', "var BarFinishCaption = 'Terminer';"], ['id="FinishButton"']],
      ['glisserplusieurs', ['Draggable(', 'Phrases[1] = ', "var BarFinishWarning = 'Il en reste [n].';"], ['id="FinishButton"']],
    ]) {
      const { modele } = lecture(format);
      const page = TYPES.jmix.genererHtm(modele);
      for (const t of present) assert.ok(page.includes(t), `${format} : ${t}`);
      for (const t of absent) assert.ok(!page.includes(t), `${format} sans ${t}`);
      assert.doesNotMatch(page, /\[(?:str|incl|bool)[A-Za-z]|\[(?:Segment|Answer|Phrase)Array\]/, format);
      assert.match(page, /var CapitalizeFirst = true;/, format);
    }
  });

  test('a page with no segment at all still makes a page', () => {
    const m = TYPES.jmix.modeleVide();
    const page = TYPES.jmix.genererHtm(m);
    assert.match(page, /var Answers = new Array\(\);\nAnswers\[0\] = \[\];/);
  });
});

function lecture(format) {
  const m = TYPES.jmix.modeleVide();
  m.format = format;
  m.segments = ['a', 'b'];
  m.phrasesSuivantes = [{ segments: ['c', 'd'], alternatives: [] }, { segments: ['e'], alternatives: [] }];
  Object.assign(m.jx, {
    'capitalize-first-letter': '1', 'include-undo': '1', 'finish-caption': 'Terminer', 'finish-warning': 'Il en reste [n].',
  });
  return { modele: m };
}
