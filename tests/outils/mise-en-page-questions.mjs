// The QQuiz and QCloze rows of the layout matrix (tests/outils/mise-en-page.mjs),
// named by their corpus files; each page holds the form's awkward-content
// exercise (tests/corpus/pages/*-difficile.jqz, .jcl). A matrix file picks
// some of them:
//   declarerMatrice(lignesQuestions('quiz.jqz', 'trous.jcl'));
import { difficile, fermerMessage } from './mise-en-page.mjs';

export const FORMES_QUESTIONS = {
  // The quiz: a wrong answer then the right one, then every question at
  // once (the keypad with them), a multi-select and a short answer checked.
  'quiz.jqz': {
    page: difficile('quiz.jqz'),
    pret: (page) => page.evaluate(() => State.length === I.length && QList.length === I.length),
    async jouer(page) {
      for (const bouton of ['#Q_0_1_Btn', '#Q_0_0_Btn']) {
        await page.click(bouton);
        await fermerMessage(page);
      }
      await page.click('#ShowMethodButton');
      await page.check('#Q_1_0_Chk');
      await page.click('#Q_1 .MSelAnswers + button');
      await fermerMessage(page);
      await page.fill('#Q_2_Guess', 'a<c');
      await page.press('#Q_2_Guess', 'Enter');
      await fermerMessage(page);
    },
    cartes: null,
  },
  ...formesTrous(),
};

export const lignesQuestions = (...formes) => Object.fromEntries(formes.map((f) => [f, FORMES_QUESTIONS[f]]));

// The gap-fill forms: what shows that a page has built its gaps, what a
// student does there, then Check. Each form's model has the same awkward text.
function formesTrous() {
  const verifier = async (page) => {
    await page.click('#CheckButton1');
    await fermerMessage(page);
  };
  const formes = {
    'trous.jcl': ['#Gap0', async (page) => {
      await page.fill('#Gap0', 'chat');
      await page.fill('#Gap5', 'faux');
      await verifier(page);
      await page.click('#Gap2');
      await page.click('#HintButton');
      await fermerMessage(page);
    }],
    // An empty sentence warns once; the second check corrects every sentence.
    'dictee.jcl': ['#DicteeTout', async (page) => {
      await page.fill('#Gap0', 'Une reponse tres longue, ecrite d’un seul tenant, qui décrit beaucoup trop de choses');
      await verifier(page);
      await verifier(page);
    }],
    'fia.jcl': ['#ClozeBody span.GapSpan[role="button"]', async (page) => {
      await page.click('#GapSpan0 span[role="button"]');
      await fermerMessage(page);
      await page.click('#ClozeBody > p span[role="button"]');
      await fermerMessage(page);
    }],
    'fib.jcl': ['#ClozeBody span.GapSpan[role="button"]', async (page) => {
      await page.click('#GapSpan5 span[role="button"]');
      await page.fill('#Gap5', 'anticonstitutionnellement');
      await page.click('#GapSpan6 span[role="button"]');
      await verifier(page);
    }],
    'jcdd.jcl': ['select#Gap0', async (page) => {
      await page.selectOption('#Gap0', { index: 1 });
      await page.selectOption('#Gap7', { index: 2 });
      await verifier(page);
    }],
    'choix.jcl': ['.ChoiceOption', async (page) => {
      await page.click('#Gap0 .ChoiceOption');
      await page.click('#Gap6 .ChoiceOption');
      await verifier(page);
    }],
    // Words into slots by taps (the long answer too), then Check.
    'glisser.jcl': ['#WordBank .Mot', async (page) => {
      for (const [mot, trou] of [['.Mot:has-text("Une réponse très longue")', 5], ['.Mot >> nth=0', 0], ['.Mot >> nth=0', 1]]) {
        await page.click(`#WordBank ${mot}`);
        await page.click(`#Slot${trou}`);
      }
      await verifier(page);
    }],
    // The glossary (a page with no end): a definition shown in its bubble.
    'jg.jcl': ['.GlossWord', async (page) => {
      await page.focus('.GlossWord >> nth=1');
    }],
  };
  return Object.fromEntries(Object.entries(formes).map(([forme, [construit, jouer]]) => [forme, {
    page: difficile(forme),
    pret: (page) => page.evaluate((s) => State.length === I.length && document.querySelector(s) !== null, construit),
    jouer,
    ...(forme === 'jg.jcl' ? { finir: null } : {}),
    // A word placed in a slot must not cover a clue or a button.
    cartes: forme === 'glisser.jcl' ? '#ClozeBody .Mot' : null,
  }]));
}
