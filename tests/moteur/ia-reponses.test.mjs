// The replies of the AI service checked and merged: the JSON taken out of a
// reply, one table per tool (reply → model content, or the exact refusal),
// the model untouched by every refusal, the merge (replace or not × empty
// model or not), and the service's text in the model as a teacher types it:
// a hostile reply's markup ends as text in the model and in the student page.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { PROMPTS, sansBalises, parseJson, ErreurIa } from '../../moteur/ia/index.mjs';
import { TYPES } from '../../moteur/index.mjs';
import { chargerMagasin } from '../../moteur/magasin.mjs';

const json = (o) => JSON.stringify(o);
const copie = (o) => structuredClone(o);

/** The refusal of `f()`: its French text and the key and values T gets. */
async function refus(f) {
  try {
    await f();
  } catch (e) {
    assert.ok(e instanceof ErreurIa, `${e}`);
    return e.message;
  }
  assert.fail('pas de refus');
}

describe('extraction and reading', () => {
  test('sansBalises and parseJson', async () => {
    const o = '{"text":"a [[b]]"}';
    assert.equal(sansBalises(`Voici :\n\`\`\`json\n${o}\n\`\`\`\nBonne séance !`), o);
    assert.equal(sansBalises(`\`\`\`${o}\`\`\` et \`\`\`{}\`\`\``), o);
    assert.equal(sansBalises(`  ${o}\n`), o);
    const cas = [
      [`Voici :\n\`\`\`JSON\n${o}\n\`\`\``, 'La réponse n\'est pas du JSON valide.'],
      [`\`\`\`json\n${o}`, 'La réponse n\'est pas du JSON valide.'],
      [`Voici ${o}`, 'La réponse n\'est pas du JSON valide.'],
      ['', 'La réponse n\'est pas du JSON valide.'],
      ['[{"question":"q","answers":["a","b"]}]', 'La réponse n\'est pas un objet JSON.'],
      ['null', 'La réponse n\'est pas un objet JSON.'],
      ['"texte"', 'La réponse n\'est pas un objet JSON.'],
      ['12', 'La réponse n\'est pas un objet JSON.'],
      // nested deeper than any schema: refused before it is parsed
      [`${'['.repeat(33)}${']'.repeat(33)}`, 'La réponse est imbriquée sur plus de 32 niveaux : ce n’est pas une réponse d’exercice.'],
      [`{"a":${'{"b":'.repeat(40)}1${'}'.repeat(40)}}`, 'La réponse est imbriquée sur plus de 32 niveaux : ce n’est pas une réponse d’exercice.'],
    ];
    for (const [texte, message] of cas) assert.equal(await refus(() => parseJson(texte)), message, texte);
    assert.deepEqual(parseJson(`\`\`\`json ${o} \`\`\``), { text: 'a [[b]]' });
    // brackets inside strings, escaped quotes included, are no nesting; 32 levels are read
    assert.deepEqual(parseJson(json({ text: `"[[${'['.repeat(100)}\\"` })), { text: `"[[${'['.repeat(100)}\\"` });
    assert.equal(parseJson(`{"a":${'['.repeat(31)}${']'.repeat(31)}}`).a.length, 1);
    // megabytes of brackets are refused at once, not read
    const debut = performance.now();
    await refus(() => parseJson(`${'['.repeat(8e6)}${']'.repeat(8e6)}`));
    assert.ok(performance.now() - debut < 5000);
  });
});

// One table per tool: [name, reply (object or text), expected content or refusal].
const TABLEAU = (cle) => `La réponse ne contient pas de tableau "${cle}" non vide.`;
const q = (question, answers, plus = {}) => ({ question, answers, ...plus });
const questionAttendue = (texte, reponses, feedback = '') => ({
  texte, indice: '', categorie: '', poids: '100', fixe: false, type: '1', toutSelectionner: true,
  reponses: reponses.map((r, i) => ({ texte: r, feedback: i === 0 ? feedback : '', correct: i === 0, pct: '0', mc: true })),
});

const TABLES = {
  jquiz: [
    ['four answers, feedback kept as it is', { questions: [q(' Q1 ', [' a ', 'b', 'c', 'd'], { feedback: ' Parce que. ' })] },
      [questionAttendue('Q1', ['a', 'b', 'c', 'd'], ' Parce que. ')]],
    ['six answers: the first four', { questions: [q('Q', ['a', 'b', 'c', 'd', 'e', 'f'])] }, [questionAttendue('Q', ['a', 'b', 'c', 'd'])]],
    ['an empty first answer with two others: the right answer is empty', { questions: [q('Q', ['', 'b', 'c'])] }, [questionAttendue('Q', ['', 'b', 'c'])]],
    ['an answer given as 0, null or false becomes empty', { questions: [q('Q', ['a', 0, 'c', null])] }, [questionAttendue('Q', ['a', '', 'c', ''])]],
    ['no questions', { items: [] }, TABLEAU('questions')],
    ['an empty list', { questions: [] }, TABLEAU('questions')],
    ['one non-empty answer', { questions: [q('Q', ['a', ' '])] }, 'Une question est incomplète (il faut "question" et au moins 2 "answers" non vides).'],
    ['no question text', { questions: [q('Q', ['a', 'b']), q(' ', ['a', 'b'])] }, 'Une question est incomplète (il faut "question" et au moins 2 "answers" non vides).'],
    ['a question that is no object', { questions: ['Q'] }, 'Une question est incomplète (il faut "question" et au moins 2 "answers" non vides).'],
  ],
  jcloze: [
    ['kept exactly, gaps with alternatives and hints', { text: ' The [[cat|kitten]] sat on the [[x||hint]] and [[|word]]. ' },
      { texte: ' The [[cat|kitten]] sat on the [[x||hint]] and [[|word]]. ' }],
    ['no text', { texte: 'a [[b]]' }, 'La réponse ne contient pas de champ "text" non vide.'],
    ['a blank text', { text: '  ' }, 'La réponse ne contient pas de champ "text" non vide.'],
    ['no gap', { text: 'No gap here.' }, 'Le texte doit contenir des trous [[...]] équilibrés (aucun trouvé ou mal fermés).'],
    ['a stray closing', { text: 'One [[a]] and ]] more.' }, 'Le texte doit contenir des trous [[...]] équilibrés (aucun trouvé ou mal fermés).'],
    ['an empty gap', { text: 'A [[ ]] gap.' }, 'Un trou est vide : [[...]] doit contenir au moins une réponse.'],
  ],
  jmatch: [
    ['pairs then distractors', { pairs: [{ left: ' dog ', right: ' chien ' }], distracteurs: [' extra ', '', 5, '  ', 'more'] },
      { paires: [{ g: 'dog', gfixe: true, d: 'chien', dfixe: false }, { g: '', gfixe: true, d: 'extra', dfixe: false }, { g: '', gfixe: true, d: 'more', dfixe: false }] }],
    ['distractors that are no list', { pairs: [{ left: 'a', right: 'b' }], distracteurs: 'x' }, { paires: [{ g: 'a', gfixe: true, d: 'b', dfixe: false }] }],
    ['no pairs', { distracteurs: ['x'] }, TABLEAU('pairs')],
    ['a pair without its right side', { pairs: [{ left: 'a', right: 'b' }, { left: 'c' }] }, 'Une paire est incomplète (il faut "left" et "right" non vides).'],
  ],
  jcross: [
    ['no words', { words: {} }, TABLEAU('words')],
    ['a word without its clue', { words: [{ word: 'CAT', row: 1, col: 1 }] }, 'Un mot est incomplet (il faut "word" et "clue").'],
    ['a word too short once cleaned', { words: [{ word: 'é-', clue: 'c', row: 1, col: 1 }] }, 'Le mot "é-" est trop court (2 lettres minimum après nettoyage).'],
    ['a letter that has no place in A to Z', { words: [{ word: 'OK', clue: 'c', row: 1, col: 1 }, { word: 'Ωmega', clue: 'c', row: 3, col: 1 }] },
      'Le mot "Ωmega" contient « Ω », qui ne s’écrit pas avec les lettres A à Z de la grille : écrivez-le autrement.'],
    ['a digit', { words: [{ word: 'R2-D2', clue: 'c', row: 1, col: 1 }] },
      'Le mot "R2-D2" contient « 2 », qui ne s’écrit pas avec les lettres A à Z de la grille : écrivez-le autrement.'],
    ['twice the same cleaned word', { words: [{ word: 'cat', clue: 'a', row: 1, col: 1 }, { word: 'C-A-T', clue: 'b', row: 3, col: 1 }] }, 'Le mot "CAT" est en double.'],
    ['a row of 0', { words: [{ word: 'CAT', clue: 'c', row: 0, col: 1 }] }, 'Le mot "CAT" est hors de la grille 15x15.'],
    ['a column that is no number', { words: [{ word: 'CAT', clue: 'c', row: 1, col: 'x' }] }, 'Le mot "CAT" est hors de la grille 15x15.'],
    ['five letters across at row 15, column 12', { words: [{ word: 'HELLO', clue: 'c', row: 15, col: 12, dir: 'across' }] }, 'Le mot "HELLO" dépasse la grille 15x15.'],
    ['five letters down from row 12', { words: [{ word: 'HELLO', clue: 'c', row: '12', col: 1, dir: 'down' }] }, 'Le mot "HELLO" dépasse la grille 15x15.'],
    ['a crossing that disagrees, named row then column', {
      words: [{ word: 'CAT', clue: 'a', row: 2, col: 3, dir: 'across' }, { word: 'DOG', clue: 'b', row: 1, col: 4, dir: 'down' }],
    }, 'Croisement incohérent pour "DOG" (case 2,4 : A vs O).'],
  ],
  jmix: [
    ['segments as received, alternatives trimmed', { segments: ['The cat ', 'is ', 'black.'], alternatives: [' Black is the cat. ', '', 7] },
      { segments: ['The cat ', 'is ', 'black.'], alternatives: ['Black is the cat.'] }],
    ['no alternatives', { segments: ['a', 'b'] }, { segments: ['a', 'b'], alternatives: [] }],
    ['one segment', { segments: ['The cat is black.'] }, 'Le champ "segments" doit contenir au moins 2 chaînes non vides.'],
    ['a space as a segment of its own', { segments: ['The', ' ', 'cat'] }, 'Le champ "segments" doit contenir au moins 2 chaînes non vides.'],
    ['no segments', { alternatives: ['x'] }, 'Le champ "segments" doit contenir au moins 2 chaînes non vides.'],
  ],
  jtl: [
    ['events numbered in the reply\'s order', { events: [{ date: ' 1961 ', label: ' Gagarin ' }, { date: '1969', label: 'Moon' }] },
      { evenements: [{ date: '1961', label: 'Gagarin', image: null, son: null, ordre: 0 }, { date: '1969', label: 'Moon', image: null, son: null, ordre: 1 }] }],
    ['the third event without its label', { events: [{ date: '1', label: 'a' }, { date: '2', label: 'b' }, { date: '3' }] }, 'L\'événement 3 est incomplet (il faut "date" et "label").'],
    ['no events', { events: 'x' }, TABLEAU('events')],
  ],
};

describe('replies checked per tool', () => {
  for (const [type, cas] of Object.entries(TABLES)) {
    test(`${type}: reply → content, or its refusal`, async () => {
      for (const [nom, reponse, attendu] of cas) {
        const texte = typeof reponse === 'string' ? reponse : json(reponse);
        if (typeof attendu === 'string') {
          assert.equal(await refus(() => PROMPTS[type].depuisJson(texte)), attendu, nom);
        } else {
          assert.deepEqual(PROMPTS[type].depuisJson(texte), attendu, nom);
        }
      }
    });
  }

  test('jcross: the grid, the clues by cleaned word (accented letters folded), words crossing on the same letter', () => {
    const r = PROMPTS.jcross.depuisJson(json({ words: [
      { word: 'café', clue: ' a drink place ', row: 1, col: 1, dir: 'across' },
      { word: 'Far', clue: 'not near', row: 1, col: 3, dir: 'down' },
      { word: 'Look-out', clue: 'watch', row: 5, col: 1, dir: 'across' },
      { word: 'straße', clue: 'street', row: 3.7, col: '5x', dir: 'sideways' },
      { word: 'Œuvre', clue: 'work', row: 7, col: 1, dir: 'across' },
      { word: 'océan', clue: 'sea', row: 9, col: 1, dir: 'across' },
    ] }));
    assert.deepEqual(Object.keys(r.indices), ['CAFE', 'FAR', 'LOOKOUT', 'STRASSE', 'OEUVRE', 'OCEAN']);
    assert.equal(r.indices.CAFE, 'a drink place');
    assert.equal(r.grille.length, 15);
    assert.ok(r.grille.every((l) => l.length === 15));
    assert.deepEqual(r.grille[0].slice(0, 5), ['C', 'A', 'F', 'E', '']);
    assert.deepEqual(r.grille.slice(0, 4).map((l) => l[2]), ['F', 'A', 'R', '']);
    assert.equal(r.grille[2].join(''), 'RSTRASSE');
    assert.equal(r.grille[4].join(''), 'LOOKOUT');
    assert.deepEqual([r.grille[6].join(''), r.grille[8].join('')], ['OEUVRE', 'OCEAN']);
    assert.equal(r.grille.flat().filter(Boolean).length, 4 + 2 + 7 + 7 + 6 + 5);
    assert.deepEqual(r.horsGrille, []);
  });
});

// ---------------------------------------------------------------- merge

// Per tool: an empty model, a model with content, a valid reply, and what
// the merged content is in each case.
const FUSIONS = {
  jquiz: {
    plein: (m) => { m.questions = [{ ...m.questions[0], texte: 'Old?' }]; },
    reponse: { questions: [q('New?', ['a', 'b'])] },
    contenu: (m) => m.questions.map((x) => x.texte),
    ajoutes: 1,
    attendu: { vide: ['New?'], remplace: ['New?'], ajoute: ['Old?', 'New?'] },
  },
  jcloze: {
    plein: (m) => { m.texte = 'Old [[text]].'; },
    reponse: { text: 'New [[a]] [[b]].' },
    contenu: (m) => m.texte,
    ajoutes: 2,
    attendu: { vide: 'New [[a]] [[b]].', remplace: 'New [[a]] [[b]].', ajoute: 'Old [[text]].\n\nNew [[a]] [[b]].' },
  },
  jmatch: {
    plein: (m) => { m.paires = [{ g: 'old', gfixe: true, d: 'ancien', dfixe: false }]; },
    reponse: { pairs: [{ left: 'new', right: 'nouveau' }], distracteurs: ['extra'] },
    contenu: (m) => m.paires.map((p) => `${p.g}=${p.d}`),
    ajoutes: 2,
    attendu: { vide: ['new=nouveau', '=extra'], remplace: ['new=nouveau', '=extra'], ajoute: ['old=ancien', 'new=nouveau', '=extra'] },
  },
  jcross: {
    plein: (m) => { m.indices = { OLD: 'x' }; },
    reponse: { words: [{ word: 'NEW', clue: 'n', row: 1, col: 1 }, { word: 'NO', clue: 'o', row: 1, col: 1, dir: 'down' }] },
    contenu: (m) => [Object.keys(m.indices), m.grille[0].slice(0, 3).join(''), m.grille.length, m.horsGrille],
    ajoutes: 2,
    attendu: { vide: [['NEW', 'NO'], 'NEW', 15, []], remplace: [['NEW', 'NO'], 'NEW', 15, []],
      ajoute: { refus: 'La grille contient déjà des mots : insertion refusée sans remplacement (rien n\'a été modifié).' } },
  },
  jmix: {
    plein: (m) => { m.segments = ['Old ', 'one']; },
    reponse: { segments: ['New ', 'one'], alternatives: ['One new'] },
    contenu: (m) => [m.segments, m.alternatives],
    ajoutes: 2,
    attendu: { vide: [['New ', 'one'], ['One new']], remplace: [['New ', 'one'], ['One new']],
      ajoute: { refus: 'Une phrase est déjà saisie : insertion refusée sans remplacement (rien n\'a été modifié).' } },
  },
  jtl: {
    plein: (m) => { m.evenements = [{ date: '1900', label: 'old', image: 'i.png', son: null, ordre: 0 }]; },
    reponse: { events: [{ date: '2000', label: 'new' }] },
    contenu: (m) => m.evenements.map((e) => `${e.date} ${e.label} ${e.ordre}`),
    ajoutes: 1,
    attendu: { vide: ['2000 new 0'], remplace: ['2000 new 0'], ajoute: ['1900 old 0', '2000 new 0'] },
  },
};

describe('merge into the model', () => {
  for (const [type, f] of Object.entries(FUSIONS)) {
    test(`${type}: replace × empty`, async () => {
      const P = PROMPTS[type];
      for (const [nom, videAvant, remplacer] of [['vide', true, false], ['vide', true, true], ['remplace', false, true], ['ajoute', false, false]]) {
        const m = TYPES[type].modeleVide();
        m.titre = 'Titre';
        m.g['page-look'] = 'tuiles';
        if (!videAvant) f.plein(m);
        assert.equal(P.vide(m), videAvant, `${type} ${nom}`);
        const avant = copie(m);
        const attendu = f.attendu[nom];
        if (attendu?.refus) {
          assert.equal(await refus(() => P.appliquer(m, P.depuisJson(json(f.reponse)), remplacer)), attendu.refus);
          assert.deepEqual(m, avant, `${type}: a refused merge changes nothing`);
          continue;
        }
        const r = await P.appliquer(m, P.depuisJson(json(f.reponse)), remplacer);
        assert.deepEqual(r, { ajoutes: f.ajoutes, remplace: remplacer }, `${type} ${nom}`);
        assert.deepEqual(f.contenu(m), attendu, `${type} ${nom}`);
        // the rest of the model stays
        assert.equal(m.titre, 'Titre');
        assert.equal(m.g['page-look'], 'tuiles');
        assert.equal(P.vide(m), false);
      }
    });
  }

  test('a refused reply leaves every model exactly as it was', async () => {
    for (const [type, cas] of Object.entries(TABLES)) {
      const m = TYPES[type].modeleVide();
      FUSIONS[type].plein(m);
      const avant = copie(m);
      for (const [nom, reponse, attendu] of cas) {
        if (typeof attendu !== 'string') continue;
        await refus(async () => PROMPTS[type].appliquer(m, PROMPTS[type].depuisJson(json(reponse)), true));
        assert.deepEqual(m, avant, `${type} ${nom}`);
      }
    }
  });

  test('a new empty QQuiz: its blank question is replaced, remplace false', async () => {
    const m = TYPES.jquiz.modeleVide();
    assert.equal(m.questions.length, 1);
    const r = await PROMPTS.jquiz.appliquer(m, PROMPTS.jquiz.depuisJson(json(FUSIONS.jquiz.reponse)), false);
    assert.deepEqual(r, { ajoutes: 1, remplace: false });
    assert.deepEqual(m.questions.map((x) => x.texte), ['New?']);
  });

  test('QMix keeps its following sentences; QCross its landmarks option; QQuiz its listening document', async () => {
    const mix = TYPES.jmix.modeleVide();
    mix.phrasesSuivantes = [{ segments: ['a', 'b'] }];
    await PROMPTS.jmix.appliquer(mix, PROMPTS.jmix.depuisJson(json(FUSIONS.jmix.reponse)), false);
    assert.deepEqual(mix.phrasesSuivantes, [{ segments: ['a', 'b'] }]);
    const croise = TYPES.jcross.modeleVide();
    croise.reperes = true;
    croise.grille = Array.from({ length: 9 }, () => Array(9).fill(''));
    croise.horsGrille = ['LOST'];
    await PROMPTS.jcross.appliquer(croise, PROMPTS.jcross.depuisJson(json(FUSIONS.jcross.reponse)), true);
    assert.equal(croise.reperes, true);
    assert.equal(croise.grille.length, 15);
    assert.deepEqual(croise.horsGrille, []);
    const quiz = TYPES.jquiz.modeleVide();
    quiz.son = { actif: true, fichier: 'a.mp3', ecoutes: '2' };
    await PROMPTS.jquiz.appliquer(quiz, PROMPTS.jquiz.depuisJson(json(FUSIONS.jquiz.reponse)), true);
    assert.deepEqual(quiz.son, { actif: true, fichier: 'a.mp3', ecoutes: '2' });
  });
});

// ---------------------------------------------------------------- hostile text

describe('text from the service is text as a teacher types it, its markup run by nothing', () => {
  const HOSTILE = '<img src=x onerror="alert(1)"> & <script>parent.x=1</script> <!-- x -->';
  const SUR = '&lt;img src=x onerror="alert(1)"> & &lt;script>parent.x=1&lt;/script> &lt;!-- x -->';

  test('the characters as written, the simple inline tags kept, any other markup\'s "<" written &lt;', () => {
    const texte = (t) => PROMPTS.jmatch.depuisJson(json({ pairs: [{ left: t, right: 'x' }] })).paires[0].g;
    for (const [ecrit, modele] of [
      ['sel & poivre', 'sel & poivre'], ['tombe <i>du ciel</i>', 'tombe <i>du ciel</i>'], ['3 < 5 > 2', '3 < 5 > 2'],
      ['a &amp; b', 'a &amp; b'],
      ['H<sub>2</sub>O, x<sup>2</sup>, <b>bold</b>, <em>e</em>, <strong>s</strong>, <u>u</u>, a<br>b<br/>', 'H<sub>2</sub>O, x<sup>2</sup>, <b>bold</b>, <em>e</em>, <strong>s</strong>, <u>u</u>, a<br>b<br/>'],
      ['a<b', 'a&lt;b'], ['<i onclick="x()">i</i>', '&lt;i onclick="x()">i</i>'], ['</script><svg/onload=x>', '&lt;/script>&lt;svg/onload=x>'],
      ['<?xml?><!DOCTYPE x>', '&lt;?xml?>&lt;!DOCTYPE x>'], ['<IFRAME src=x>', '&lt;IFRAME src=x>'],
    ]) assert.equal(texte(ecrit), modele, ecrit);
  });

  test('every tool: markup that would run ends as text in the model, the gaps\' brackets kept', () => {
    const r = (type, o) => PROMPTS[type].depuisJson(json(o));
    const quiz = r('jquiz', { questions: [q(HOSTILE, [HOSTILE, 'b'], { feedback: HOSTILE })] })[0];
    assert.deepEqual([quiz.texte, quiz.reponses[0].texte, quiz.reponses[0].feedback], [SUR, SUR, SUR]);
    assert.equal(r('jcloze', { text: `${HOSTILE} [[a<b>|c&d||<i>h</i>]]` }).texte, `${SUR} [[a<b>|c&d||<i>h</i>]]`);
    assert.deepEqual(r('jmatch', { pairs: [{ left: HOSTILE, right: HOSTILE }], distracteurs: [HOSTILE] }).paires.map((p) => [p.g, p.d]),
      [[SUR, SUR], ['', SUR]]);
    assert.deepEqual(Object.values(r('jcross', { words: [{ word: '<b>ok</b>', clue: HOSTILE, row: 1, col: 1 }] }).indices), [SUR]);
    assert.deepEqual(r('jmix', { segments: [HOSTILE, 'b'], alternatives: [HOSTILE] }), { segments: [SUR, 'b'], alternatives: [SUR] });
    const ev = r('jtl', { events: [{ date: HOSTILE, label: HOSTILE }] }).evenements[0];
    assert.deepEqual([ev.date, ev.label], [SUR, SUR]);
  });

  test('in the QQuiz student page the hostile question is text, with no element of its own', async () => {
    await chargerMagasin();
    const m = TYPES.jquiz.modeleVide();
    await PROMPTS.jquiz.appliquer(m, PROMPTS.jquiz.depuisJson(json({ questions: [q(HOSTILE, ['<b>yes</b>', 'no'])] })), false);
    const page = TYPES.jquiz.genererHtm(m);
    assert.ok(!page.includes('<img src=x'), 'no picture element from the reply');
    assert.ok(!page.includes('<script>parent.x=1'), 'no script element from the reply');
    assert.ok(!page.includes('<!-- x -->'), 'no comment from the reply');
    // (the simple formatting stays formatting)
    assert.ok(page.includes('<b>yes</b>'));
  });
});
