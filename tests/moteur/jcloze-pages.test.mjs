// The QCloze page generator: the item array, the text with its gaps, the
// word list, and what each format's page carries.
import { test, describe } from 'node:test';
import assert from 'node:assert/strict';
import vm from 'node:vm';
import { TYPES } from '../../moteur/registre.mjs';
import { FORMATS, decouper } from '../../outils/jcloze/moteur.mjs';
import { tableauTrous, corpsTrous, listeMots } from '../../outils/jcloze/pages.mjs';

function modele(format, texte, jc = {}, g = {}) {
  const m = TYPES.jcloze.modeleVide();
  m.format = format;
  m.texte = texte;
  Object.assign(m.jc, jc);
  Object.assign(m.g, g);
  return m;
}

const trous = (texte) => decouper(texte).filter((p) => p.type === 'trou');

// The item array the page script builds, run as the page runs it.
function items(texte, format) {
  const c = vm.createContext({ I: [] });
  vm.runInContext(tableauTrous(trous(texte), format), c);
  return JSON.parse(JSON.stringify(c.I.map((t) => [t[1].map((r) => r[0]), t[2]])));
}

describe('item array', () => {
  test('accepted answers and clues; a word too many has a right answer of nothing where mistakes are found', () => {
    const texte = "[[cats|dogs||Pets « d'abord »]] [[|of]] [[ </script> ]] [[]]";
    assert.deepEqual(items(texte, 'standard'), [[['cats', 'dogs'], "Pets « d'abord »"], [['of'], ''], [['</script>'], ''], [[], '']]);
    for (const f of ['fia', 'fib']) assert.deepEqual(items(texte, f)[1], [['', 'of'], ''], f);
    // Every text is written as character escapes only.
    for (const [, corps] of tableauTrous(trous(texte), 'standard').matchAll(/'([^']*)'/g)) assert.match(corps, /^(\\u[0-9A-F]{4})*$/);
    assert.equal(tableauTrous([], 'standard'), '');
  });
});

describe('text with its gaps', () => {
  const corps = (texte, format = 'standard', jc = {}, g = {}) => corpsTrous(decouper(texte), format, { ...modele(format, '').jc, ...jc }, g);

  test('box sizes, dictation rows, clue buttons', () => {
    const tailles = (jc) => [...corps('[[cat]] [[elephantine]]', 'standard', jc).matchAll(/size="(\d+)"/g)].map((m) => Number(m[1]));
    assert.deepEqual(tailles({ 'minimum-gap-size': '6' }), [6, 11]);
    assert.deepEqual(tailles({ 'minimum-gap-size': 'abc' }), [6, 11]);
    assert.deepEqual(tailles({ 'minimum-gap-size': '0' }), [3, 11]);
    const rangs = [...corps(`[[${'a'.repeat(70)}]] [[${'a'.repeat(71)}]] [[]]`, 'dictee').matchAll(/rows="(\d+)"/g)].map((m) => m[1]);
    assert.deepEqual(rangs, ['1', '2', '1']);
    const indices = (jc) => (corps('[[a||un indice]] [[b|| ]]', 'standard', jc, { 'clue-caption': '(?)' }).match(/ShowClue\(\d\)/g) || []);
    assert.deepEqual(indices({}), ['ShowClue(0)']);
    assert.deepEqual(indices({ 'include-clues': '0' }), []);
    assert.match(corps('[[a||x]]', 'standard', {}, { 'clue-caption': '(?)' }), /onclick="ShowClue\(0\); return false;">\(\?\)<\/button>/);
  });

  test('drop-down lists only in the typed-gap format; a word too many to drag stays out of the text', () => {
    const texte = 'x [[b|z]] y [[a]] [[|c]] [[a]]';
    const listes = corps(texte, 'standard', { 'use-drop-down-list': '1' });
    assert.equal((listes.match(/<select id="Gap\d"/g) || []).length, 4);
    // Every gap's first answer, the word too many's too.
    assert.match(listes, /<select id="Gap0"[^>]*><option value="">&#160;<\/option><option value="a">a<\/option><option value="b">b<\/option><option value="c">c<\/option><\/select>/);
    for (const f of ['fia', 'fib', 'jcdd', 'choix', 'glisser', 'jg']) {
      assert.doesNotMatch(corps(texte, f, { 'use-drop-down-list': '1' }), /<select/, f);
    }
    assert.match(corps(texte, 'glisser'), /<span class="GapSpan GapEnTrop" id="GapSpan2" style="display: none;"><\/span>/);
    assert.match(corps('a\nb [[c]]'), /^a<br \/>b <span class="GapSpan" id="GapSpan0"><input type="text" id="Gap0" class="GapBox"/);
  });

  test('word list: first answers once, in alphabetical order', () => {
    assert.equal(listeMots(trous('[[b]] [[Éa|z]] [[a]] [[b]] [[]] [[|c]]')), '&#160;&#160;a &#160;&#160;&#160;&#160; b &#160;&#160;&#160;&#160; c &#160;&#160;&#160;&#160; Éa&#160;&#160;');
    assert.equal(listeMots(trous('pas de trou')), '');
  });
});

describe('pages of the formats', () => {
  const reglages = { 'include-hint': '1', 'include-word-list': '1', 'include-keypad': '1', 'include-finish': '1' };
  const boutons = (page) => ['CheckButton1', 'HintButton', 'FinishButton', 'WordList', 'CharacterKeypad', 'DicteeBarre']
    .filter((id) => page.includes(`id="${id}"`));

  test('what each format offers', () => {
    const attendus = {
      standard: ['CheckButton1', 'HintButton', 'FinishButton', 'WordList', 'CharacterKeypad'],
      dictee: ['CheckButton1', 'FinishButton', 'CharacterKeypad', 'DicteeBarre'],
      fia: ['HintButton', 'FinishButton', 'WordList'],
      fib: ['CheckButton1', 'HintButton', 'FinishButton', 'WordList', 'CharacterKeypad'],
      jcdd: ['CheckButton1', 'HintButton', 'FinishButton', 'WordList'],
      choix: ['CheckButton1', 'HintButton', 'FinishButton', 'WordList'],
      glisser: ['CheckButton1', 'HintButton', 'FinishButton', 'WordList'],
      jg: ['WordList'],
    };
    assert.deepEqual(Object.keys(attendus).sort(), Object.keys(FORMATS).sort());
    for (const [format, ids] of Object.entries(attendus)) {
      const page = TYPES.jcloze.genererHtm(modele(format, 'Un [[mot]].', reglages, { 'keypad-characters': 'é' }));
      assert.deepEqual(boutons(page), ids, format);
      assert.doesNotMatch(page, /\[(str|incl|bool)[A-Za-z]|\[Cloze(Body|WordList)\]/, format);
    }
    // Lists in place of boxes: neither letters to type nor hints.
    assert.deepEqual(boutons(TYPES.jcloze.genererHtm(modele('standard', '[[a]]', { ...reglages, 'use-drop-down-list': '1' }))),
      ['CheckButton1', 'FinishButton', 'WordList']);
    assert.match(TYPES.jcloze.genererHtm(modele('inconnu', '[[a]]')), /var GapType = 'fill-in';\n/);
  });

  test('each format runs its own script after the shared ones, with its style sheets', () => {
    const marques = {
      dictee: ['function CorrectionHtml', 'span.DicteeSpan'],
      fia: ['var DisplayMode', 'function MakeWordsClickable', 'span.GapSpanDetected', 'div.RemainingErrors'],
      fib: ['var SomeWrongText', 'function MakeWordsClickable', 'span.GapSpanCorrect', 'div.RemainingErrors'],
      jcdd: ['var SharedList', 'function RevealGap'],
      choix: ['function Choose', 'function RevealGap', 'button.ChoiceOption'],
      glisser: ['var BankOrder', 'function RevealGap', 'button.Mot'],
      jg: ['function ShowGloss', 'div.GlossBubble'],
    };
    for (const [format, textes] of Object.entries(marques)) {
      const page = TYPES.jcloze.genererHtm(modele(format, '[[a]]'));
      assert.ok(page.indexOf('function CheckAnswers') < page.indexOf(textes[0]), format);
      for (const t of textes) assert.ok(page.includes(t), `${format}: ${t}`);
      for (const [autre, siens] of Object.entries(marques)) {
        if (autre !== format && !textes.includes(siens[0])) assert.ok(!page.includes(siens[0]), `${format} without ${siens[0]}`);
      }
    }
  });

  test('dictation: the play-all caption, the subtitle of the language, the empty-sentence warning', () => {
    const tout = (g) => /id="DicteeTout"[^>]*>([^<]*)</.exec(TYPES.jcloze.genererHtm(modele('dictee', '[[a]]', {}, g)))[1];
    assert.equal(tout({ 'user-string-2': '' }), '🔊 ▶ 1 → 2 → 3');
    assert.equal(tout({ 'user-string-2': 'two' }), '🔊 ▶ 1 → 2 → 3');
    assert.equal(tout({ 'user-string-2': ' Tout écouter ' }), 'Tout écouter');
    const page = TYPES.jcloze.genererHtm(modele('dictee', '[[a]]', { 'exercise-subtitle': 'Gap-fill exercise', 'finish-warning': "[n] phrase(s) vide(s) d'abord" }));
    assert.match(page, /<h3 class="ExerciseSubtitle">Dictation<\/h3>/);
    assert.ok(page.includes("var DicteeWarning = '[n] phrase(s) vide(s) d\\'abord';"));
  });

  test('a text without gaps and teachers\' texts that look like placeholders', () => {
    const vide = TYPES.jcloze.genererHtm(modele('standard', 'Rien à remplir [strPlainTitle] [ClozeWordList]', { 'include-word-list': '1' }));
    assert.match(vide, /var I = new Array\(\);\n\nvar CaseSensitive/);
    assert.match(vide, /<div class="ClozeWordList" id="WordList"><\/div>/);
    assert.ok(vide.includes('Rien à remplir [strPlainTitle] [ClozeWordList]'));
  });
});
