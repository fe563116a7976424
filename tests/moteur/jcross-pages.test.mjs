// QCross pages in node: the letter grids the pages carry (typed characters,
// landmarks, the word search's size, hidden words and lines, with a seeded
// random), and what the generator puts into the crossword and word-search pages.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import vm from 'node:vm';
import { TYPES } from '../../moteur/registre.mjs';
import { lireModule } from '../../moteur/gabarits.mjs';
import {
  marqueSaisie, marqueMotsMeles, caracteres, lettresColonne, tailleMotsMeles, directionsMotsMeles, cacherMots, remplirGrille,
  ligneDroite, motDeLigne,
} from '../../moteur/templates-hp7/grilles.mjs';
import { corpsGrille } from '../../outils/jcross/pages.mjs';
import { analyser } from '../../outils/jcross/moteur.mjs';
import { modeleDe } from '../outils/pages-jmatch.mjs';
import { generateur as graine } from '../formats/alea.mjs';

const table = (f, cas) => {
  for (const [args, attendu] of cas) assert.deepEqual(f(...args), attendu, `${f.name}(${JSON.stringify(args)})`);
};

const lettres = (mots) => mots.map((m) => caracteres(m, marqueMotsMeles));

describe('letters', () => {
  test('perceived characters: a letter with its combining marks, a pair of surrogates as one', () => {
    table(caracteres, [
      [['e\u0301te\u0301', marqueSaisie], ['e\u0301', 't', 'e\u0301']],
      [['a\u20d7b\u309a', marqueSaisie], ['a\u20d7', 'b\u309a']],
      // The word search keeps only the marks U+0300 to U+036F with their letter.
      [['a\u20d7b\u0370', marqueMotsMeles], ['a', '\u20d7', 'b', '\u0370']],
      [['😀a', marqueSaisie], ['😀', 'a']],
      [['\u0301a', marqueSaisie], ['\u0301', 'a']],
      [['', marqueSaisie], []],
    ]);
  });

  test('column landmarks', () => {
    table(lettresColonne, [[[1], 'A'], [[26], 'Z'], [[27], 'AA'], [[52], 'AZ'], [[53], 'BA'], [[702], 'ZZ'], [[703], 'AAA']]);
  });
});

describe('word search', () => {
  test('size: 8 at least, the longest word, the square root of 2.2 times the letters', () => {
    table((mots) => tailleMotsMeles(lettres(mots)), [
      [[['CAT', 'DOG', 'ELEPHANT']], 8],
      [[['HIPPOPOTAMUS']], 12],
      // 55 letters: 121 exactly, so 11 and not 12.
      [[Array.from({ length: 11 }, () => 'ABCDE')], 11],
      [[Array.from({ length: 12 }, () => 'ABCDE')], 12],
      [[[]], 8],
    ]);
  });

  test('hidden words are on straight lines in the allowed directions; every cell gets a letter of the pool', () => {
    const mots = lettres(['ELEPHANT', 'CAT', 'DOG', 'LION', 'BEE']);
    for (const toutes of [false, true]) {
      const directions = directionsMotsMeles(toutes);
      for (let s = 1; s <= 20; s++) {
        const { n, grille, positions } = cacherMots(mots, tailleMotsMeles(mots), directions, graine(s));
        assert.equal(n, 8);
        positions.forEach((p, w) => {
          assert.ok(directions.some(([dr, dc]) => dr === p.dr && dc === p.dc));
          mots[w].forEach((l, k) => assert.equal(grille[p.r + k * p.dr][p.c + k * p.dc], l));
        });
        remplirGrille(grille, mots, graine(s + 100));
        const reserve = new Set([...'ABCDEFGHIJKLMNOPRSTUVWY', ...mots.flat()]);
        assert.ok(grille.flat().every((l) => reserve.has(l)));
      }
    }
    // The same seed gives the same grid.
    const a = cacherMots(mots, 8, directionsMotsMeles(true), graine(7));
    const b = cacherMots(mots, 8, directionsMotsMeles(true), graine(7));
    assert.deepEqual(a, b);
  });

  test('a grid too small grows before attempts 12, 24, 36 and 48; failing all, the last attempt keeps what it placed', () => {
    const long = lettres(['ABCDEFGHIJ']);
    assert.equal(cacherMots(long, 8, directionsMotsMeles(false), graine(1)).n, 10);
    const r = cacherMots(lettres(['ABCDEFGHIJKLMNOPQRST', 'XY']), 8, directionsMotsMeles(false), graine(2));
    assert.equal(r.n, 12);
    assert.equal(r.positions[0], null);
    assert.notEqual(r.positions[1], null);
  });

  test('a selected line: straight or not, the word it spells either way, the first not found', () => {
    table(ligneDroite, [
      [[{ r: 0, c: 0 }, { r: 0, c: 2 }], [{ r: 0, c: 0 }, { r: 0, c: 1 }, { r: 0, c: 2 }]],
      [[{ r: 2, c: 2 }, { r: 0, c: 0 }], [{ r: 2, c: 2 }, { r: 1, c: 1 }, { r: 0, c: 0 }]],
      [[{ r: 3, c: 1 }, { r: 1, c: 1 }], [{ r: 3, c: 1 }, { r: 2, c: 1 }, { r: 1, c: 1 }]],
      [[{ r: 0, c: 0 }, { r: 1, c: 2 }], null],
      [[{ r: 4, c: 4 }, { r: 4, c: 4 }], [{ r: 4, c: 4 }]],
    ]);
    const mots = lettres(['CAT', 'DOG', 'TAC']);
    table(motDeLigne, [
      [[['T', 'A', 'C'], mots, [false, false, false]], 0],
      [[['T', 'A', 'C'], mots, [true, false, false]], 2],
      [[['G', 'O', 'D'], mots, [false, false, false]], 1],
      [[['C', 'A'], mots, [false, false, false]], -1],
      [[['C'], lettres(['C']), [false]], -1],
    ]);
  });
});

describe('crossword page', () => {
  const { modele } = modeleDe('jcross-standard');

  test('grid rows: landmarks, blank cells, numbered and plain letter cells', () => {
    const grille = [['A', 'B'], ['', 'C']];
    const corps = corpsGrille(grille, analyser(grille).cases, true);
    assert.equal(corps, [
      '<tr id="Repere_Haut"><td class="RepereCell"></td><td class="RepereCell RepereLettre">A</td><td class="RepereCell RepereLettre">B</td></tr>',
      '<tr id="Row_0"><td class="RepereCell RepereChiffre">1</td><td class="NumLetterCell"><a href="#" class="GridNum" onclick="ShowClue(1,0,0); return false;">1</a>'
        + '<span class="NumLetterCellText" id="L_0_0" onclick="ShowClue(1,0,0); return false;">&nbsp;&nbsp;&nbsp;</span></td>'
        + '<td class="NumLetterCell"><a href="#" class="GridNum" onclick="ShowClue(2,0,1); return false;">2</a>'
        + '<span class="NumLetterCellText" id="L_0_1" onclick="ShowClue(2,0,1); return false;">&nbsp;&nbsp;&nbsp;</span></td></tr>',
      '<tr id="Row_1"><td class="RepereCell RepereChiffre">2</td><td class="BlankCell">&nbsp;</td><td class="LetterOnlyCell"><span id="L_1_1">&nbsp;</span></td></tr>',
    ].join('\n'));
  });

  test('letters, numbers and clues in the page; a clue that looks like a placeholder stays as written', () => {
    const m = structuredClone(modele);
    m.indices.DOG = 'Woof [strPlainTitle] </b>';
    m.jw['case-sensitive'] = '1';
    const page = TYPES.jcross.genererHtm(m);
    const contexte = vm.createContext({});
    vm.runInContext(['L', 'CL', 'G'].map((x) => `var ${x} = [];\n` + page.match(new RegExp(`^${x}\\[\\d+\\] = new Array\\(.*\\);$`, 'gm')).join('\n')).join('\n'), contexte);
    assert.deepEqual(contexte.L[0].join(''), 'MOUSE');
    assert.deepEqual(contexte.L[6].join(''), 'ZÈBRE');
    assert.deepEqual([...contexte.CL[0]], [1, 0, 0, 0, 2]);
    assert.ok(contexte.G.every((l) => l.every((x) => x === '')));
    assert.match(page, /<td id="Clue_A_3" class="Clue">Woof \[strPlainTitle\] <\/b><\/td>/);
    assert.match(page, /<td id="Clue_D_2" class="Clue">A bird of prey<\/td>/);
    assert.match(page, /var CaseSensitive = true;/);
    // The entry form's placeholders are the page's own.
    assert.match(page, /id="\[strBoxId\]" aria-labelledby="\[strBoxId\]_N \[strBoxId\]_C" size="\[strEditSize\]" maxlength="\[strMaxLength\]"/);
    assert.doesNotMatch(page.replace('Woof [strPlainTitle]', '').replace(/\[str(ClueNum|Clue|BoxId|EditSize|MaxLength|Params)\]/g, ''), /\[(?:str|incl|bool)[A-Za-z]|\[V7|\[ShowHideClueList\]/);
    assert.match(page, /<table id="Clues"><tr>/);
    m.jw['include-clue-list'] = '0';
    assert.match(TYPES.jcross.genererHtm(m), /<table id="Clues" style="display: none;"><tr>/);
  });

  test('landmarks in the page and their style only when asked', () => {
    const m = structuredClone(modele);
    m.reperes = true;
    assert.match(TYPES.jcross.genererHtm(m), /td\.RepereCell \{[^}]*font-size: 115%/);
    m.reperes = false;
    const page = TYPES.jcross.genererHtm(m);
    assert.doesNotMatch(page, /RepereCell/);
  });
});

describe('clues of words written otherwise than the grid spells them', () => {
  // A file whose clues name their words with white space around and inside
  // them, in lower case and in decomposed letters; a word set aside written
  // with spaces around it (as a model may hold it).
  const JCW = `<?xml version="1.0" encoding="UTF-8"?>
<hotpot-jcross-file><version>6</version><data><title>Mots</title>
<crossword>
<grid><row><cell>C</cell><cell>H</cell><cell>A</cell><cell>T</cell></row><row><cell>A</cell><cell></cell><cell></cell><cell></cell></row><row><cell>F</cell><cell></cell><cell></cell><cell></cell></row><row><cell>É</cell><cell></cell><cell></cell><cell></cell></row></grid>
<clues><item><word>  chat </word><def>Il ronronne</def></item><item><word>café</word><def>Une boisson</def></item><item><word>pomme de terre</word><def>Un légume</def></item></clues>
</crossword></data></hotpot-jcross-file>`;
  const lu = () => TYPES.jcross.lire(Buffer.from(JCW));

  test('the crossword shows each clue beside its number', () => {
    const page = TYPES.jcross.genererHtm(lu());
    assert.match(page, /<td id="Clue_A_1" class="Clue">Il ronronne<\/td>/);
    assert.match(page, /<td id="Clue_D_1" class="Clue">Une boisson<\/td>/);
  });

  test('the word search with definitions: every word its definition, the word set aside included', () => {
    const m = lu();
    m.horsGrille = [' POMMEDETERRE '];
    m.format = 'motsmelesdef';
    const contexte = vm.createContext({});
    vm.runInContext(/^var WsWords = (.*);$/m.exec(TYPES.jcross.genererHtm(m))[0], contexte);
    assert.deepEqual(JSON.parse(JSON.stringify(contexte.WsWords)), [
      { m: 'CHAT', d: 'Il ronronne' }, { m: 'CAFÉ', d: 'Une boisson' }, { m: 'POMMEDETERRE', d: 'Un légume' },
    ]);
  });
});

describe('word-search page', () => {
  const mots = (page) => {
    const contexte = vm.createContext({});
    vm.runInContext(/^var WsWords = (.*);$/m.exec(page)[0], contexte);
    return JSON.parse(JSON.stringify(contexte.WsWords));
  };

  test('the words with their list, or with the definitions only; the format subtitle and the grid label', () => {
    const { modele: m } = modeleDe('jcross-motsmelesdef');
    m.indices.CAT = "It's a </script>[strPlainTitle]";
    m.titre = 'Les "animaux"';
    m.jw['exercise-subtitle'] = 'Crossword';
    const def = TYPES.jcross.genererHtm(m);
    assert.deepEqual(mots(def), [
      { m: 'CAT', d: "It's a </script>[strPlainTitle]" }, { m: 'DOG', d: 'It barks' }, { m: 'ELEPHANT', d: 'It has a trunk' },
      { m: 'LION', d: '' }, { m: 'BEE', d: '' },
    ]);
    assert.match(def, /var WsListeMots = false;/);
    assert.match(def, /<h3 class="ExerciseSubtitle">Word search<\/h3>/);
    assert.match(def, /aria-label="Les &quot;animaux&quot;"/);
    assert.match(def, /class="WsList"/);
    m.format = 'motsmeles';
    const liste = TYPES.jcross.genererHtm(m);
    assert.ok(mots(liste).every((w) => w.d === ''));
    assert.match(liste, /class="WsList WsMots"/);
    assert.doesNotMatch(liste, /\[(?:str|incl|bool)[A-Za-z]/);
  });

  test('the grid module runs in the page as it stands', () => {
    const contexte = vm.createContext({});
    vm.runInContext(lireModule('/moteur/templates-hp7', 'grilles.mjs'), contexte);
    assert.equal(vm.runInContext("tailleMotsMeles([['C','A','T'],['D','O','G'],'ELEPHANT'.split('')]) + lettresColonne(27)", contexte), '8AA');
  });
});
