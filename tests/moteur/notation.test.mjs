// The scores and score texts of the exercise pages: the module the pages
// carry, imported here as it stands; and the SCORM report of the shared
// SCORM part, run against a recording platform.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import vm from 'node:vm';
import {
  pourcent, pourcentProche, phraseScore, scoreAssociation, bilanGlisser, messageAssociation, scoreDemiPenalites, messageImage,
  scoreMemoire, scoreCartes, scorePenalites, scoreMoyen, scoreChoixMultiple, scoreMultiSelection, scoreReponseCourte, scoreQuiz,
  rapportQuestion, ligneAvancement, comparerReponse, scoreTrou, scoreTrous, scoreChoixTrou, indiceTrou, messageTrous, messageChoix,
  scoreFia, scoreFib, partiesMessage, motsDictee, corrigerDictee, scoreDictee,
} from '../../moteur/templates-hp7/notation.mjs';
import { MODELES_OUTILS } from '../outils/corpus-pages.mjs';
import { lireModule } from '../../moteur/gabarits.mjs';
import { FORMES, pageDe } from '../outils/pages-jmatch.mjs';
import { MODELES_QUESTIONS } from '../outils/corpus-questions.mjs';
import { RACINE } from '../outils/page-essai.mjs';

const table = (f, cas) => {
  for (const [args, attendu] of cas) assert.deepEqual(f(...args), attendu, `${f.name}(${JSON.stringify(args)})`);
};

describe('scores', () => {
  test('percent rounded down, never floored below a whole share', () => {
    table(pourcent, [
      [[145, 250], 58], [[0.29, 1], 29], [[2, 3], 66], [[1, 3], 33], [[100, 100], 100], [[0, 7], 0],
      // Two questions weighing 100 and 50, scored 1 and 0.
      [[100, 150], 66],
      [[5, 0], 0], [[0, 0], 0], [[3, undefined], 0],
    ]);
  });

  test('matching lists and drags: nearest whole percent after penalties, never below 0', () => {
    table(scoreAssociation, [
      // Four pairs: a first check with two right, then all right after one penalty.
      [[2, 0, 4], 50], [[4, 1, 4], 75],
      // Practice mode counts no penalty.
      [[4, 0, 4], 100],
      // A docked distractor beside three right pairs takes one away.
      [[2, 0, 3], 67],
      [[1, 0, 8], 13], [[1, 3, 4], 0], [[-1, 0, 3], 0], [[0, 0, 0], 0],
    ]);
  });

  test('the count of a drag check', () => {
    table(bilanGlisser, [
      [[['juste', 'juste', 'juste', 'intrus']], { Right: 2, Total: 3, Complete: false }],
      [[['juste', 'juste', 'intrus-libre']], { Right: 2, Total: 2, Complete: true }],
      [[['juste', 'faux', 'libre']], { Right: 1, Total: 3, Complete: false }],
      [[['intrus', 'intrus']], { Right: -2, Total: 0, Complete: false }],
      [[[]], { Right: 0, Total: 0, Complete: true }],
    ]);
  });

  test('picture pages: half a zone per penalty, at most 100', () => {
    table(scoreDemiPenalites, [
      // Drag page, four zones: three right and one wrong, then the fourth right.
      [[3, 1, 4], 62], [[4, 1, 4], 87],
      // Two right, one wrong, the last card still in the tray.
      [[2, 1, 4], 37],
      // Hotspots: three zones found after two wrong clicks.
      [[3, 2, 3], 66],
      // Typing: two right and two empty boxes out of four.
      [[2, 2, 4], 25],
      [[1, 5, 4], 0], [[5, 0, 4], 100], [[0, 0, 0], 0],
    ]);
  });

  test('sentences, lines, timelines, crosswords, word searches: points less penalties, rounded down', () => {
    table(scorePenalites, [
      // Seven segments, one wrong check and one hint before the right sentence.
      [[7, 2, 7], 71],
      // Six lines after two failed checks; three of six at Finish.
      [[6, 2, 6], 66], [[3, 0, 6], 50],
      // A crossword of 20 cells after two hints and a failed check.
      [[20, 3, 20], 85],
      // Four words of five found after one wrong line.
      [[4, 1, 5], 60],
      [[3, 2, 3], 33], [[2, 5, 7], 0], [[2, 2, 4], 0], [[0, 0, 0], 0],
    ]);
    // Three sentences: the first done at 100, the others counting 0.
    table(scoreMoyen, [[[[100, 0, 0], 3], 33], [[[100, 71], 2], 85], [[[], 3], 0], [[[100], 0], 0]]);
  });

  // Shares that fall on a whole (or, to the nearest, half) percent where
  // dividing first in binary gives a hair less: 29 / 50 x 100 is 57.99...
  test('an exact percentage is never lowered, in every formula', () => {
    assert.equal(Math.floor(29 / 50 * 100), 57, 'the fault these cases guard against');
    table(pourcent, [[[29, 50], 58], [[57, 100], 57], [[58, 100], 58], [[29, 100], 29]]);
    table(pourcentProche, [[[23, 40], 58], [[1, 8], 13], [[-1, 2], -50], [[3, 0], 0]]);
    // Lists and drags: 23 right of 40 is 57.5, to the nearest 58.
    table(scoreAssociation, [[[23, 0, 40], 58], [[24, 1, 40], 58], [[29, 0, 50], 58]]);
    // Picture pages: 15 right and one penalty of 25 zones is 58%.
    table(scoreDemiPenalites, [[[15, 1, 25], 58], [[16, 3, 25], 58], [[29, 0, 50], 58]]);
    // Memory: 79 pairs with 21 wrong matches is 58 of 100.
    table(scoreMemoire, [[[79, 21], 58], [[158, 42], 58]]);
    table(scoreCartes, [[[29, 50], 58], [[57, 100], 57], [[58, 100], 58]]);
  });

  test('memory game and flash cards', () => {
    table(scoreMemoire, [[[3, 2], 20], [[3, 0], 100], [[2, 2], 0], [[0, 0], 0]]);
    // Five cards, two of them sent to review before they were known.
    table(scoreCartes, [[[3, 5], 60], [[5, 5], 100], [[0, 0], 0]]);
  });
});

describe('quiz scores', () => {
  test('multiple choice: tries against the answers offered, the percents gathered', () => {
    table(scoreChoixMultiple, [
      // Three answers: right at once; at the second try; both wrong answers first.
      [[3, 1, 0, 100], 1], [[3, 2, 0, 100], 0.5], [[3, 3, 0, 0], 0],
      // A right answer whose percent reads 0 (the page counts it 100): never infinite or negative.
      [[3, 1, 0, 0], 0], [[4, 0, 0, 0], 0],
      // The hybrid's short-answer hints count as tries; a whole answer's worth ends at 0.
      [[3, 1, 0.5, 100], 0.75], [[3, 1, 1, 100], 0],
      [[1, 4, 0, 0], 1], [[0, 1, 0, 0], 1],
      // A wrong answer with partial credit; percents above 100 never give more than 1.
      [[3, 2, 0, 150], (3 - 200 / 150) / 2], [[2, 1, 0, 300], 1],
    ]);
  });

  test('multi-select, short answers and the weighted score', () => {
    table(scoreMultiSelection, [[[4, 1], 1], [[4, 2], 0.75], [[4, 6], 0], [[0, 1], 0]]);
    table(scoreReponseCourte, [
      // Right at the second try after a partial match of 80.
      [[180, 2, 0], 0.9], [[100, 1, 0], 1], [[100, 1, 0.25], 0.8], [[100, 1, 1], 0], [[0, 0, 0], 0],
    ]);
    table(scoreQuiz, [
      // Weights 100 and 50, scores 1 and 0.
      [[[100, 50], [1, 0]], 66],
      [[[100, 100, 100, 100], [1, 0.5, 0.75, 0.9]], 78], [[[1], [0.58]], 58],
      [[[], []], 100], [[[0, 0], [1, 0]], 100], [[[100, -300], [1, 1]], 0],
    ]);
  });

  test('what a platform is told of a question: never a negative or unknown score', () => {
    table(rapportQuestion, [
      [[1, 1], { Status: 'completed', Raw: 100 }], [[2, 0.5], { Status: 'completed', Raw: 50 }],
      [[3, 0.29], { Status: 'completed', Raw: 29 }],
      // Tried, not done yet (its score still -1); never tried; ended by show-answer without a try.
      [[2, -1], { Status: 'incomplete', Raw: 0 }], [[0, -1], { Status: 'incomplete', Raw: 0 }],
      [[0, 0], { Status: 'incomplete', Raw: 0 }], [[1, NaN], { Status: 'incomplete', Raw: 0 }],
    ]);
    table(ligneAvancement, [[[2, 5, 'Fini.', 'Fait :'], 'Fait : 2/5.'], [[5, 5, 'Fini.', 'Fait :'], 'Fini.']]);
  });

  test('a typed answer against an expected one', () => {
    const c = (tape, attendue, casse = false, ponct = false) => {
      const r = comparerReponse(tape, attendue, casse, ponct);
      return [Math.round(r.Match * 100) / 100, r.Start, r.Middle, r.End, r.Hint];
    };
    table(c, [
      [['house', 'horse'], [80, 'ho', 'u', 'se', 'r']],
      [['hose', 'horse'], [80, 'ho', '_', 'se', 'r']],
      [['horses', 'horse'], [83, 'horse', 's', '', '']],
      [['Horse', 'horse'], [100, 'Horse', '', '', '']],
      [['Horse', 'horse', true], [80, '', 'H', 'orse', 'h']],
      [['xyz', 'horse'], [0, '', 'xyz', '', 'h']],
      [['Hello, world!', 'hello world', false, true], [100, 'Hello world', '', '', '']],
      [['Hello, world!', 'hello world'], [45.45, 'Hello', ', world!', '', ' ']],
      [['l\u2019eau', 'leau', false, true], [100, 'leau', '', '', '']],
    ]);
    assert.equal(comparerReponse('house', 'horse', false, false).Penalty, 0.2);
  });
});

describe('gap scores', () => {
  test('typed gaps: letters less penalties, halved with the clue; the text out of its gaps', () => {
    table(scoreTrou, [[[5, 2, false], 0.6], [[5, 2, true], 0.3], [[5, 0, false], 1], [[3, 7, false], 0], [[0, 0, false], 0]]);
    table(scoreTrous, [[[[1, 0]], 50], [[[0.6, 0.3, 1]], 63], [[[0.58]], 58], [[[]], 0]]);
  });

  test('chosen gaps, finding the mistakes, dictation', () => {
    table(scoreChoixTrou, [
      [[1, 2, false], 0.5], [[2, 3, false], 1 - 2 / 3], [[0, 3, true], 0.5], [[2, 2, false], 0], [[5, 2, false], 0], [[0, 0, false], 0],
    ]);
    table(scoreFia, [[[4, 2], 66], [[1, 2], 33], [[3, 0], 100], [[0, 0], 0]]);
    table(scoreFib, [[[2, 2, 1], 66], [[1.5, 2, 0], 75], [[0, 0, 0], 0]]);
    table(scoreDictee, [[[[4], [6]], 66], [[[4, 3], [7, 3]], 70], [[[], []], 0]]);
  });

  test('hint letters: the longest shared beginning and one letter more', () => {
    table(indiceTrou, [
      [['', ['sofa', 'couch'], false], 's'], [['so', ['sofa', 'couch'], false], 'sof'],
      [['CO', ['sofa', 'couch'], false], 'cou'], [['CO', ['sofa', 'couch'], true], 's'],
      // A space as the next letter brings the one after it.
      [['ice', ['ice cream'], false], 'ice c'], [['sofa', ['sofa'], false], 'sofa'], [['x', [], false], 'x'],
    ]);
  });

  test('the words of a dictation and their correction', () => {
    assert.deepEqual(motsDictee('« L\u2019école, c\u02bcest… » 12 !', false).map((m) => [m.Cle, m.Forme]),
      [["l'école", "L'école,"], ["c'est", "c'est…"], ['12', '12']]);
    const cas = (tape) => {
      const r = corrigerDictee(tape, ['Brother is ten.', 'My brother is twelve years old.'], false);
      return [r.Right, r.Total, r.Paires.map((p) => p.Type).join(' '), r.Modele];
    };
    table(cas, [
      [['my brother is 12 years'], [4, 6, 'ok ok ok faux ok manque', 'My brother is twelve years old.']],
      // A word too many raises the total.
      [['my brother very is 12 years'], [4, 7, 'ok ok trop ok faux ok manque', 'My brother is twelve years old.']],
      [['My brother is twelve years old'], [6, 6, 'ok ok ok ok ok ok', 'My brother is twelve years old.']],
      [['brother is ten'], [3, 3, 'ok ok ok', 'Brother is ten.']],
      [[''], [0, 3, 'manque manque manque', 'Brother is ten.']],
    ]);
    assert.equal(corrigerDictee('Ten', ['ten'], true).Right, 0);
    // The answers come as plain text: signs that look like markup are words.
    assert.deepEqual(corrigerDictee('a<b et c>d', ['a<b et c>d'], false).Paires.map((p) => p.Type), ['ok', 'ok', 'ok']);
  });

  test('check messages and the parts of a settings text', () => {
    table(messageTrous, [
      [[true, 'S 100%.', 'Bravo', 'Encore'], 'Bravo<br />S 100%.<br />'],
      [[false, 'S 50%.', 'Bravo', 'Encore'], 'S 50%.<br />Encore'],
    ]);
    table(messageChoix, [
      [[true, 'S 100%.', 'Bravo', 'Encore'], 'Bravo<br />S 100%.<br />'],
      [[false, 'S 50%.', 'Bravo', 'Encore'], 'S 50%.<br /><br />Encore'],
    ]);
    table(partiesMessage, [[['Bien ! ## Super !##  ##'], ['Bien !', 'Super !']], [[''], []]]);
  });
});

describe('score texts', () => {
  test('the score sentence and the check messages', () => {
    table(phraseScore, [[['Your score is', 75], 'Your score is 75%.'], [['', 0], ' 0%.']]);
    table(messageAssociation, [
      [['S 50%.', false, false, 'Bravo', 'Encore'], 'S 50%.<br />Encore'],
      [['S 75%.', true, false, 'Bravo', 'Encore'], 'S 75%.<br/>Bravo'],
      [['S 75%.', true, true, 'Bravo', 'Encore'], 'S 75%.<br/>Bravo'],
      [['S 25%.', false, true, 'Bravo', 'Encore'], 'S 25%.'],
    ]);
    table(messageImage, [
      [['S 87%.', true, 'Bravo', 'Encore'], 'Bravo<br />S 87%.'],
      [['S 37%.', false, 'Bravo', 'Encore'], 'S 37%.<br />Encore'],
      [['S 25%.', false, 'Bravo', 'Encore', '2 / 4'], 'S 25%.<br />Encore<br />2 / 4'],
    ]);
  });
});

describe('the module in the pages', () => {
  const texte = lireModule('/moteur/templates-hp7', 'notation.mjs');

  test('the page text is the module without its export words, and runs as a plain script', () => {
    const source = readFileSync(`${RACINE}/moteur/templates-hp7/notation.mjs`, 'utf8');
    assert.equal(texte, source.replace(/^export /gm, ''));
    assert.doesNotMatch(texte, /^\s*(export|import)\b/m);
    const page = vm.createContext({});
    vm.runInContext(texte, page);
    assert.equal(vm.runInContext('pourcent(145, 250) + "," + scoreDemiPenalites(3, 1, 4)', page), '58,62');
  });

  test('every page that scores carries it once, as it stands', () => {
    const outils = Object.keys(MODELES_OUTILS).filter((n) => MODELES_OUTILS[n][0] !== 'jspeak');
    for (const forme of [...FORMES, ...Object.keys(MODELES_QUESTIONS), ...outils]) {
      const html = pageDe(forme);
      assert.equal(html.split(texte).length, 2, forme);
    }
  });
});

// The shared SCORM part, run with a recording platform in place of a page.
function scorm(appelsGet = {}) {
  const appels = [];
  const API = {};
  for (const nom of ['LMSInitialize', 'LMSFinish', 'LMSGetValue', 'LMSSetValue', 'LMSCommit']) {
    API[nom] = (...a) => {
      appels.push([nom, ...a.map(String)]);
      if (nom === 'LMSGetValue') return appelsGet[a[0]] ?? '';
      if (nom === 'LMSSetValue' && a[0] === 'cmi.objectives.1.id') throw new Error('refusé');
      return 'true';
    };
  }
  const fenetre = { API, Date, addEventListener() {} };
  fenetre.parent = fenetre;
  const contexte = vm.createContext({ window: fenetre, Score: 0 });
  vm.runInContext(readFileSync(`${RACINE}/moteur/templates-hp7/scorm_1_2.js_`, 'utf8'), contexte);
  vm.runInContext('ScormStartUp()', contexte);
  appels.length = 0;
  return { contexte, appels };
}

describe('SCORM report of the items of a page', () => {
  test('one objective and one interaction per item, the lesson score in the final report only; weighting and response only when given', () => {
    const { contexte, appels } = scorm({ 'cmi.core.lesson_status': 'incomplete' });
    contexte.Score = 66;
    const rapport = `ScormRapport([
      {Label: 'Item_1', Status: 'completed', Raw: 100, Type: 'performance', Weighting: 100, Response: 'A | B'},
      {Label: 'Item_2', Raw: 0, Type: 'fill-in', Response: ''}
    ])`;
    vm.runInContext(rapport, contexte);
    assert.deepEqual(appels, [
      ['LMSGetValue', 'cmi.interactions._count'],
      ['LMSGetValue', 'cmi.objectives._count'],
      ['LMSSetValue', 'cmi.objectives.0.id', 'objItem_1'],
      ['LMSSetValue', 'cmi.interactions.0.id', 'intItem_1'],
      ['LMSSetValue', 'cmi.objectives.0.status', 'completed'],
      ['LMSSetValue', 'cmi.objectives.0.score.min', '0'],
      ['LMSSetValue', 'cmi.objectives.0.score.max', '100'],
      ['LMSSetValue', 'cmi.objectives.0.score.raw', '100'],
      ['LMSSetValue', 'cmi.interactions.0.weighting', '100'],
      ['LMSSetValue', 'cmi.interactions.0.type', 'performance'],
      ['LMSSetValue', 'cmi.interactions.0.student_response', 'A | B'],
      // A platform that refuses one call does not stop the report.
      ['LMSSetValue', 'cmi.objectives.1.id', 'objItem_2'],
      ['LMSSetValue', 'cmi.interactions.1.id', 'intItem_2'],
      // No status given: incomplete while the attempt goes on; an empty response is not sent.
      ['LMSSetValue', 'cmi.objectives.1.status', 'incomplete'],
      ['LMSSetValue', 'cmi.objectives.1.score.min', '0'],
      ['LMSSetValue', 'cmi.objectives.1.score.max', '100'],
      ['LMSSetValue', 'cmi.objectives.1.score.raw', '0'],
      ['LMSSetValue', 'cmi.interactions.1.type', 'fill-in'],
      ['LMSCommit', ''],
    ]);
    // The final report: the lesson's score first, each item in the same places, completed when no status is given.
    appels.length = 0;
    vm.runInContext(`ScormFinal = true; ${rapport}`, contexte);
    assert.deepEqual(appels.slice(0, 2), [['LMSSetValue', 'cmi.core.score.raw', '66'], ['LMSSetValue', 'cmi.interactions.0.id', 'intItem_1']]);
    assert.ok(appels.some((a) => a[1] === 'cmi.objectives.1.status' && a[2] === 'completed'));
    assert.ok(!appels.some((a) => /_count|\.id$/.test(a[1]) && a[1] !== 'cmi.interactions.0.id' && a[1] !== 'cmi.interactions.1.id'));
  });

});
