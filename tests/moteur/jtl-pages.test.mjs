// Cards put back in order (the lines page and the timeline) in node: the
// shuffled start, the right places, the moves past fixed places and the
// scrolling near the ends; then the timeline page's data, cards, listening
// block and default texts.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import vm from 'node:vm';
import { TYPES } from '../../moteur/registre.mjs';
import { AJOUTS_DEFAUT, SECTIONS_NEUVES } from '../../moteur/defauts.mjs';
import { TEXTES_JTL, textesEleves } from '../../moteur/langues.mjs';
import { carteEvenement } from '../../outils/jtl/moteur.mjs';
import { ecoutesPermises } from '../../moteur/gabarits.mjs';
import {
  ordreAccepte, ordreDeDepart, placesJustes, placeLibre, deplacer, pasDefilement,
} from '../../moteur/templates-hp7/ordres.mjs';
import { modeleDe } from '../outils/pages-jmatch.mjs';

const SECTION_JTL = SECTIONS_NEUVES.jtl;

const table = (f, cas) => {
  for (const [args, attendu] of cas) assert.deepEqual(f(...args), attendu, `${f.name}(${JSON.stringify(args)})`);
};

describe('orders', () => {
  test('the start: shuffled until no accepted order matches, at most 20 times', () => {
    const ordres = [[0, 1, 2], [2, 1, 0]];
    const sequence = [[0, 1, 2], [2, 1, 0], [1, 0, 2]];
    let n = 0;
    const melanger = (a) => { a.splice(0, a.length, ...sequence[n++]); };
    assert.deepEqual(ordreDeDepart(3, ordres, melanger), [1, 0, 2]);
    assert.equal(n, 3);
    n = 0;
    const toujours = (a) => { n++; a.splice(0, a.length, 0, 1, 2); };
    assert.deepEqual(ordreDeDepart(3, ordres, toujours), [0, 1, 2]);
    assert.equal(n, 20);
    // One card: no order counts as matched, one shuffle.
    n = 0;
    assert.deepEqual(ordreDeDepart(1, [[0]], toujours), [0, 1, 2]);
    assert.equal(n, 1);
    table(ordreAccepte, [[[[0], [[0]]], false], [[[1, 0], [[0, 1], [1, 0]]], true], [[[1, 0], [[0, 1]]], false]]);
  });

  test('right places: the order that agrees most, cards of the same HTML interchangeable', () => {
    const cartes = ['a', 'b', 'c', 'd'];
    table(placesJustes, [
      [[[0, 1, 3, 2], [[0, 1, 2, 3]], cartes], [true, true, false, false]],
      [[[3, 2, 1, 0], [[0, 1, 2, 3], [3, 2, 0, 1]], cartes], [true, true, false, false]],
      [[[1, 0, 2], [[0, 1, 2]], ['x', 'x', 'y']], [true, true, true]],
      [[[], [[]], []], []],
    ]);
  });

  test('moves skip the fixed places; a fixed card does not move', () => {
    const fixes = [false, true, false, true];
    table(placeLibre, [[[fixes, 2, -1], 0], [[fixes, 0, 1], 2], [[fixes, 2, 1], -1], [[fixes, 0, -1], -1]]);
    table(deplacer, [
      [[['a', 'b', 'c', 'd'], fixes, 2, -1], ['c', 'b', 'a', 'd']],
      [[['a', 'b', 'c', 'd'], fixes, 1, 1], null],
      [[['a', 'b', 'c', 'd'], fixes, 2, 1], null],
      [[['a', 'b'], [false, false], 0, 1], ['b', 'a']],
    ]);
  });

  test('scrolling near the ends of the box: a third of the depth in the 48-pixel margin, between 4 and 24', () => {
    table(pasDefilement, [
      [[100, 0, 500], 0], [[48, 0, 500], 0], [[45, 0, 500], -4], [[0, 0, 500], -16], [[-100, 0, 500], -24],
      [[476, 0, 500], 8], [[452, 0, 500], 0], [[453, 0, 500], 4], [[600, 0, 500], 24], [[230, 200, 700], -6],
    ]);
  });
});

describe('timeline page', () => {
  const donnees = (page) => {
    const contexte = vm.createContext({});
    vm.runInContext(['Cards', 'Dates', 'Orders', 'ShuffleAtStart', 'COFile', 'COLimit', 'COCounterText', 'CODoneText']
      .map((n) => (new RegExp(`^var ${n} = .*;$`, 'm').exec(page) || [''])[0]).join('\n'), contexte);
    return contexte;
  };

  test('events without date and label are left out; cards escape their file names, the label is HTML', () => {
    const m = TYPES.jtl.modeleVide();
    m.evenements = [
      { date: '1789', label: 'Prise de la <b>Bastille</b>\nParis', image: 'a "b"&c.png', son: "l'été #1.mp3" },
      { date: '  ', label: '', image: null, son: null },
      { date: '', label: '[strPlainTitle]', image: null, son: null },
      { date: '1 < 2', label: '', image: 'x.png', son: null },
    ];
    const d = donnees(TYPES.jtl.genererHtm(m));
    assert.equal(d.Cards.length, 3);
    assert.equal(d.Cards[0], '<img src="images/a%20%22b%22%26c.png" alt="Prise de la Bastille Paris">'
      + '<span class="TlLabel">Prise de la <b>Bastille</b><br />Paris</span>'
      + ` <a href="javascript:void(0);" onclick="play('sounds/l%27%C3%A9t%C3%A9%20%231.mp3');">&#9658;</a>`);
    assert.equal(d.Cards[1], '<span class="TlLabel">[strPlainTitle]</span>');
    assert.equal(d.Cards[2], '<img src="images/x.png" alt="1 &lt; 2"><span class="TlLabel"></span>');
    assert.deepEqual([...d.Dates], ['1789', '', '1 &lt; 2']);
    assert.deepEqual(JSON.parse(JSON.stringify(d.Orders)), [[0, 1, 2]]);
    assert.equal(d.ShuffleAtStart, false);
    m.format = 'exercice';
    assert.equal(donnees(TYPES.jtl.genererHtm(m)).ShuffleAtStart, true);
  });

  test('the listening block: on with a document, its plays, its texts; it wins over the reading text', () => {
    table(ecoutesPermises, [
      [[{ actif: true, fichier: 'sounds/a.mp3', ecoutes: '2' }], 2],
      [[{ actif: true, fichier: 'sounds/a.mp3', ecoutes: 'abc' }], 0],
      [[{ actif: true, fichier: 'sounds/a.mp3', ecoutes: '-3' }], 0],
      [[{ actif: true, fichier: 'sounds/a.mp3', ecoutes: '2; alert(1)' }], 0],
      [[{ actif: true, fichier: 'sounds/a.mp3', ecoutes: ' 3 ' }], 3],
      [[{ actif: false, fichier: 'sounds/a.mp3', ecoutes: '2' }], 0],
      [[{ actif: true, fichier: '', ecoutes: '2' }], 0],
    ]);
    const { modele: m } = modeleDe('jtl-exercice');
    m.jtl['co-compteur'] = "Plays: {0}/{1} d'abord";
    m.son.fichier = "sounds/l'histoire [strPlainTitle].wav";
    const page = TYPES.jtl.genererHtm(m);
    const d = donnees(page);
    assert.deepEqual([d.COFile, d.COLimit, d.COCounterText, d.CODoneText],
      ["sounds/l'histoire%20%5BstrPlainTitle%5D.wav", 2, "Plays: {0}/{1} d'abord", 'No more listening']);
    // a text the section lacks is the page's language's (never French on an English page)
    Object.assign(m.g, textesEleves('fr', 'jtl').g);
    assert.equal(donnees(TYPES.jtl.genererHtm(m)).CODoneText, 'Écoutes terminées');
    // The document's address: a file beside the page URL-escaped, a web
    // address as it stands, a scheme that runs code turns the block off.
    for (const [fichier, attendu] of [['sounds/récit #1.wav', 'sounds/r%C3%A9cit%20%231.wav'],
      ['https://ecole.example/récit.mp3?v=2', 'https://ecole.example/récit.mp3?v=2'], [' javascript:alert(1)', undefined]]) {
      m.son.fichier = fichier;
      assert.equal(donnees(TYPES.jtl.genererHtm(m)).COFile, attendu, fichier);
    }
    assert.match(page, /<button type="button" class="FuncButton" id="COButton"[^>]*>&#9658;&#160;Listen to the document<\/button>/);
    assert.doesNotMatch(page, /class="ReadingText"/);
    m.son.actif = false;
    const sans = TYPES.jtl.genererHtm(m);
    assert.doesNotMatch(sans, /id="COButton"|function COListen/);
    assert.match(sans, /<div class="ReadingText">Cachée par le document à écouter\.<\/div>/);
  });

  test('one set of default texts: a section lacking a key takes the new timeline\'s text, and the settings agree', () => {
    const m = TYPES.jtl.modeleVide();
    m.evenements = [{ date: '1', label: 'a', image: null, son: null }];
    m.jtl = { 'exercise-subtitle': '', 'include-finish': '1' };
    const page = TYPES.jtl.genererHtm(m);
    assert.ok(page.includes(`var GuessIncorrect = '${SECTION_JTL['guess-incorrect']}';`));
    assert.ok(page.includes(`var Warning = '${SECTION_JTL['finish-warning']}';`));
    assert.ok(page.includes(SECTION_JTL.instructions));
    for (const cle of ['guess-correct', 'guess-incorrect', 'finish-warning', 'include-finish']) {
      assert.equal(AJOUTS_DEFAUT.jtl[cle], SECTION_JTL[cle], cle);
    }
    for (const cle of ['instructions', 'guess-correct', 'guess-incorrect', 'finish-warning']) {
      assert.equal(TEXTES_JTL.en[cle], SECTION_JTL[cle], cle);
    }
    assert.deepEqual(TYPES.jtl.modeleVide().jtl, { ...SECTION_JTL });
  });

  test('a card of an event with a sound and a picture, as written', () => {
    assert.equal(carteEvenement({ date: 'an 1', label: '', image: 'p.png', son: 's.ogg' }),
      `<img src="images/p.png" alt="an 1"><span class="TlLabel"></span> <a href="javascript:void(0);" onclick="play('sounds/s.ogg');">&#9658;</a>`);
  });
});
