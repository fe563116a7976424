// The scores and score texts of the exercise pages: the module the pages
// carry, imported here as it stands; and the SCORM report of the shared
// SCORM part, run against a recording platform.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import vm from 'node:vm';
import {
  pourcent, pourcentProche, phraseScore, scoreAssociation, bilanGlisser, messageAssociation, scoreDemiPenalites, messageImage,
  scoreMemoire, scoreCartes,
} from '../../moteur/templates-hp7/notation.mjs';
import { lireModule } from '../../moteur/gabarits.mjs';
import { FORMES, pageDe } from '../outils/pages-qmatch.mjs';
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
    for (const forme of FORMES) {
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
  const fenetre = { API, Date };
  fenetre.parent = fenetre;
  const contexte = vm.createContext({ window: fenetre, Score: 0 });
  vm.runInContext(readFileSync(`${RACINE}/moteur/templates-hp7/scorm_1_2.js_`, 'utf8'), contexte);
  vm.runInContext('ScormStartUp()', contexte);
  appels.length = 0;
  return { contexte, appels };
}

describe('SCORM report of the items of a page', () => {
  test('score, then one objective and one interaction per item; weighting and response only when given', () => {
    const { contexte, appels } = scorm({ 'cmi.core.lesson_status': 'incomplete' });
    contexte.Score = 66;
    vm.runInContext(`ScormRapport([
      {Label: 'Item_1', Status: 'completed', Raw: 100, Type: 'performance', Weighting: 100, Response: 'A | B'},
      {Label: 'Item_2', Raw: 0, Type: 'fill-in'}
    ])`, contexte);
    assert.deepEqual(appels, [
      ['LMSSetValue', 'cmi.core.score.raw', '66'],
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
      // No status given: the lesson's own.
      ['LMSGetValue', 'cmi.core.lesson_status'],
      ['LMSSetValue', 'cmi.objectives.1.status', 'incomplete'],
      ['LMSSetValue', 'cmi.objectives.1.score.min', '0'],
      ['LMSSetValue', 'cmi.objectives.1.score.max', '100'],
      ['LMSSetValue', 'cmi.objectives.1.score.raw', '0'],
      ['LMSSetValue', 'cmi.interactions.1.type', 'fill-in'],
      ['LMSCommit', ''],
    ]);
  });

});
