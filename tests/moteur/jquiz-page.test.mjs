// The QQuiz page generator: the question table, the question list, the
// settings in the scripts and the listening document.
import { test, describe } from 'node:test';
import assert from 'node:assert/strict';
import vm from 'node:vm';
import { TYPES } from '../../moteur/registre.mjs';
import { tableauQuestions, sortieQuestions, questionsMontrees } from '../../outils/jquiz/pages.mjs';
import { vuePage } from '../../moteur/gabarits.mjs';

const reponse = (texte, correct = false, pct = correct ? '100' : '0', feedback = '', mc = true) => ({ texte, feedback, correct, pct, mc });
const question = (type, reponses, poids = '100', texte = 'Q') => ({
  texte, indice: '', categorie: '', poids, fixe: false, type, toutSelectionner: true, reponses,
});

function modele(questions, jq = {}, g = {}) {
  const m = TYPES.jquiz.modeleVide();
  m.questions = questions;
  Object.assign(m.jq, jq);
  Object.assign(m.g, g);
  return m;
}

// The table the page script builds, run as the page runs it.
function tableDe(m) {
  const c = vm.createContext({});
  vm.runInContext(tableauQuestions(m), c);
  return JSON.parse(JSON.stringify(c.I));
}

describe('question table', () => {
  test('weights, kinds, answers that reach the page, percents', () => {
    const I = tableDe(modele([
      question('1', [reponse('a', true, '100', 'bien'), reponse('  '), reponse('b', false, '50')], 'abc'),
      question('2', [reponse('x', true, '')], ''),
      question('4', [reponse('y', true, 'x'), reponse('z', false, 'x')], ' 50 '),
      question('9', [reponse('w', true, '0')], '0x10'),
      question('3', [reponse('v', true, '100', '', false), reponse('u')], '2.5e1'),
    ]));
    assert.deepEqual(I, [
      [100, '', '0', [['a', 'bien', 1, 100, 1], ['b', '', 0, 50, 1]]],
      // A right answer whose percent is empty, unreadable or 0 counts as 100.
      [100, '', '1', [['x', '', 1, 100, 1]]],
      [50, '', '3', [['y', '', 1, 100, 1], ['z', '', 0, 0, 1]]],
      [100, '', '0', [['w', '', 1, 100, 1]]],
      [25, '', '2', [['v', '', 1, 100, 0], ['u', '', 0, 0, 1]]],
    ]);
  });

  test('texts stay script strings whatever they hold', () => {
    const hostile = "l'a \\ \"b\"\n</script><!-- [strPlainTitle]";
    const m = modele([question('1', [reponse(hostile, true, '100', hostile)])]);
    m.questions[0].indice = 'un\ndeux';
    const [[, indice, , [[texte, feedback]]]] = tableDe(m);
    // Page HTML: the markup kept, a comment never closed shown as its signs.
    const html = "l'a \\ \"b\"\n</script>&lt;!-- [strPlainTitle]";
    assert.deepEqual([texte, feedback, indice], [html, html, 'un<br />deux']);
  });

  test('questions to show', () => {
    const deux = [question('1', [reponse('a', true)]), question('1', [reponse('b', true)])];
    for (const [limite, nombre, attendu] of [['1', '3', 2], ['1', '1', 1], ['0', '1', 2], ['1', '', 2], ['1', '0', 2], ['1', 'abc', 2]]) {
      assert.equal(questionsMontrees(modele(deux, { 'show-limited-questions': limite, 'questions-to-show': nombre })), attendu, `${limite} ${nombre}`);
    }
  });
});

describe('question list', () => {
  const vue = vuePage({ 'check-caption': 'Vérifier', 'hint-caption': 'Indice' }, {});

  test('each kind answers its own way; the hybrid list starts hidden with the offered answers only', () => {
    const m = modele([
      question('1', [reponse('<i>a</i>', true), reponse('b')]),
      question('2', [reponse('x', true)]),
      question('3', [reponse('v', true), reponse('u', false, '0', '', false), reponse('t')]),
      question('4', [reponse('p', true), reponse('q')]),
    ], { 'include-hint': '1', 'include-show-answer': '0' });
    const html = sortieQuestions(m, vue);
    assert.match(html, /^<ol class="QuizQuestions" id="Questions">/);
    // the button shows "?" and is named by its answer, said once
    assert.match(html, /<li id="Q_0_0"><button type="button" class="FuncButton" id="Q_0_0_Btn" aria-labelledby="Q_0_0_Text" onclick="CheckMCAnswer\(0, 0, this\); return false;">\?<\/button><span id="Q_0_0_Text" aria-hidden="true">&#160;&#160;<i>a<\/i><\/span><\/li>/);
    assert.match(html, /<div class="ShortAnswer" id="Q_1_SA"><form [^>]*onsubmit="CheckShortAnswer\(1\); return false;"><input type="text" class="ShortAnswerBox" id="Q_1_Guess" size="9"[^>]* aria-label="Answer to question 2"/);
    assert.match(html, />Indice<\/button>/);
    assert.doesNotMatch(html, /ShowAnswers/);
    assert.match(html, /<ol class="MCAnswers" id="Q_2_Hybrid_MC" style="display: none;">\n<li id="Q_2_0">.*\n<li id="Q_2_2">/);
    assert.doesNotMatch(html, /id="Q_2_1"/);
    assert.match(html, /<li id="Q_3_1"><input type="checkbox" class="MSelCheckbox" id="Q_3_1_Chk" aria-label="q" \/><label for="Q_3_1_Chk">q<\/label><\/li>/);
    assert.equal(html.match(/<li class="QuizQuestion" id="Q_\d" style="display: none;">/g).length, 4);
  });

  test('a multi-select label is the answer\'s text, without markup, escaped for the attribute', () => {
    const cas = [
      ['<b>quatre</b> & « 4 »', 'quatre &amp; « 4 »'],
      ['Tom &amp; Jerry &eacute;t&#233;', 'Tom &amp; Jerry &eacute;t&#233;'],
      ['il a dit "oui"\n<img src="x.png"> x<y', 'il a dit &quot;oui&quot; x&lt;y'],
    ];
    for (const [texte, attendu] of cas) {
      const html = sortieQuestions(modele([question('4', [reponse(texte, true)])]), vue);
      assert.equal(/aria-label="([^"]*)"/.exec(html)[1], attendu, texte);
    }
  });
});

describe('page', () => {
  test('settings in the scripts, short-answer script only when needed, teachers\' texts never read as placeholders', () => {
    const mc = modele([question('1', [reponse('[strPlainTitle] [QuizItems]', true)])], { 'short-answer-tries-on-hybrid-q': '3' });
    mc.titre = 'Titre';
    const page = TYPES.jquiz.genererHtm(mc);
    assert.doesNotMatch(page, /function CheckShortAnswer/);
    assert.equal(page.split('[strPlainTitle] [QuizItems]').length, 3, 'in the table and in the list, as written');
    assert.doesNotMatch(page.split('[strPlainTitle] [QuizItems]').join(''), /\[(str|incl|bool|int)[A-Za-z]|\[Quiz(Items|Questions)\]/);
    const courte = modele([question('3', [reponse('a', true)])], {
      'short-answer-tries-on-hybrid-q': '3', 'case-sensitive': '1', 'ignore-punctuation': '1', 'shuffle-questions': '1',
    }, { 'show-also-correct': '0' });
    const page2 = TYPES.jquiz.genererHtm(courte);
    for (const ligne of ['var HybridTries = 3;', 'var CaseSensitive = true;', 'var IgnorePunctuation = true;', 'var ShowAlsoCorrect = false;',
      'var ShuffleQs = true;', 'var ShuffleAs = false;', 'var QsToShow = 1;']) assert.ok(page2.includes(ligne), ligne);
  });

  test('the number of hybrid tries is a whole number, nothing else reaches the script', () => {
    for (const [valeur, attendu] of [['', '2'], ['abc', '2'], ['2; alert(1)', '2'], [' 4 ', '4'], ['0', '0']]) {
      const page = TYPES.jquiz.genererHtm(modele([question('3', [reponse('a', true)])], { 'short-answer-tries-on-hybrid-q': valeur }));
      assert.ok(page.includes(`var HybridTries = ${attendu};`), valeur);
    }
  });

  test('listening document: on only with a file, its plays a whole number', () => {
    const cas = [[true, 'sounds/a.mp3', '2', 2], [true, '', '2', null], [false, 'sounds/a.mp3', '2', null], [true, 'sounds/a.mp3', 'abc', 0]];
    for (const [actif, fichier, ecoutes, attendu] of cas) {
      const m = modele([question('1', [reponse('a', true)])], { 'co-compteur': "Écoute {0}/{1} d'abord" });
      m.son = { actif, fichier, ecoutes };
      const page = TYPES.jquiz.genererHtm(m);
      assert.equal(page.includes('id="COBlock"'), attendu !== null, `${actif} ${fichier}`);
      if (attendu !== null) {
        assert.ok(page.includes(`var COLimit = ${attendu};`));
        assert.ok(page.includes(`var COFile = '${fichier}';`));
        assert.ok(page.includes("var COCounterText = 'Écoute {0}/{1} d\\'abord';"));
      }
    }
  });
});
