// The QMatch and QMap page generator: page data, placeholders, bodies and
// the command-line page of every corpus file.
import { test, describe } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import vm from 'node:vm';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { TYPES } from '../../moteur/registre.mjs';
import { donneesAssociation, donneesCategories, zonesImage } from '../../outils/jmatch/pages.mjs';
import { FORMES, modeleDe } from '../outils/pages-jmatch.mjs';
import { DOSSIER_PAGES } from '../outils/corpus-pages.mjs';
import { MODELES_QUESTIONS } from '../outils/corpus-questions.mjs';
import { RACINE } from '../outils/page-essai.mjs';
import { textesEleves } from '../../moteur/langues.mjs';

const paire = (g, d, gfixe = false, dfixe = false) => ({ g, gfixe, d, dfixe });

function modele(format, paires, jm = {}) {
  const m = TYPES.jmatch.modeleVide();
  m.format = format;
  m.paires = paires;
  Object.assign(m.jm, jm);
  return m;
}

// The page data string of a generated page, parsed.
function donneesDe(page) {
  const m = /var V7JsonEx = '([^']*)';/.exec(page);
  return JSON.parse(m[1]);
}

describe('page data', () => {
  test('pairs, distractors, fixed pairs and limits', () => {
    const paires = [paire('a', '1', true, true), paire('b', '2'), paire(' ', 'intrus'), paire('c', '3', false, true)];
    const lim = { 'shuffle-questions': '1', 'show-limited-questions': '1', 'questions-to-show': '3' };
    const assoc = donneesAssociation(modele('glisser', paires, lim), true);
    assert.deepEqual(assoc, {
      ShuffleLeftItems: true, IsSimple: true, ItemsToShow: 3,
      LeftItems: [{ OrigPos: 0, Group: 0 }, { OrigPos: 1, Group: 1 }, { OrigPos: 3, Group: 3 }],
      RightItems: [{ OrigPos: 0, Groups: [0], MatchedWith: 0 }, { OrigPos: 1, Groups: [1], MatchedWith: -1 },
        { OrigPos: 2, Groups: [2], MatchedWith: -1 }, { OrigPos: 3, Groups: [3], MatchedWith: -1 }],
    });
    // The list page ignores the fixed flags.
    assert.equal(donneesAssociation(modele('liste', paires), false).RightItems[0].MatchedWith, -1);
    assert.equal(donneesAssociation(modele('liste', paires, { 'show-limited-questions': '0', 'questions-to-show': '3' }), false).ItemsToShow, -1);
    const pageListe = TYPES.jmatch.genererHtm(modele('liste', paires, lim));
    assert.match(pageListe, /var QsToShow = 3;/);
    assert.match(TYPES.jmatch.genererHtm(modele('liste', paires)), /var QsToShow = 0;/);
    assert.deepEqual(donneesDe(pageListe).ItemsToShow, 3);
  });

  test('categories: one group per name, a distractor in a group of its own, dfixe pre-placed', () => {
    const paires = [paire('A', 'a1'), paire('B', 'b1', false, true), paire(' A ', 'a2', false, true), paire('', 'x'), paire('C', 'c1')];
    const d = donneesCategories(modele('jms', paires));
    assert.equal(d.IsSimple, false);
    assert.deepEqual(d.LeftItems, [{ OrigPos: 0, Group: 0 }, { OrigPos: 1, Group: 1 }, { OrigPos: 2, Group: 0 }, { OrigPos: 4, Group: 3 }]);
    assert.deepEqual(d.RightItems.map((r) => [r.Groups[0], r.MatchedWith]), [[0, -1], [1, 1], [0, 2], [2, -1], [3, -1]]);
  });
});

describe('page bodies', () => {
  const paires = [paire('x [strPlainTitle]', 'un\ndeux'), paire('', 'intrus')];

  test('list body: a row per real pair, every right text as an option, texts never read as placeholders', () => {
    const m = modele('liste', paires);
    m.titre = 'Titre';
    m.defautDroite = '<i>???</i>';
    const page = TYPES.jmatch.genererHtm(m);
    assert.match(page, /<td id="L_0" class="LeftItem">x \[strPlainTitle\] <\/td>/);
    assert.doesNotMatch(page, /id="L_1"/);
    assert.match(page, /<option value="-1"><i>\?\?\?<\/i><\/option><option value="1" data-origPos="R_1">intrus<\/option><option value="0" data-origPos="R_0">un<br \/>deux<\/option>/);
    assert.match(page, /onchange="JsonEx\.Align\(0\)"/);
    assert.doesNotMatch(page, /\[V7SelectEx\]|\[strJSJMatch7\]/);
  });

  test('list options: sorted as the page language sorts words, never in the rows\' order; the same order whatever the pairs\' order', () => {
    const options = (m) => [...TYPES.jmatch.genererHtm(m).matchAll(/<select id="R_(\d+)"[^>]*>(.*?)<\/select>/g)]
      .map(([, k, liste]) => [Number(k), [...liste.matchAll(/<option value="(-?\d+)"[^>]*>(.*?)<\/option>/g)].map((o) => [Number(o[1]), o[2]])]);
    const capitales = [paire('France', 'Paris'), paire('Italie', 'Rome'), paire('Espagne', 'Madrid'), paire('Suède', '<i>Ö</i>stersund'),
      paire('', 'Zagreb'), paire('Allemagne', '&Eacute;tat libre'), paire('Autriche', 'vienne 2'), paire('Suisse', 'Vienne 10')];
    const lignes = options(modele('liste', capitales));
    assert.deepEqual(lignes.map(([k]) => k), [0, 1, 2, 3, 5, 6, 7]);
    // Every row offers the same list: the empty choice, then the answers in the order of the words
    // (markup and entities read as the student reads them, numbers by their value).
    const attendu = [[-1, '???'], [5, '&Eacute;tat libre'], [2, 'Madrid'], [3, '<i>Ö</i>stersund'], [0, 'Paris'], [1, 'Rome'],
      [6, 'vienne 2'], [7, 'Vienne 10'], [4, 'Zagreb']];
    for (const [k, liste] of lignes) assert.deepEqual(liste, attendu, `ligne ${k}`);
    // The pairs written in another order: the rows follow them, the lists do not move.
    const melange = [4, 7, 1, 6, 0, 3, 5, 2].map((i) => capitales[i]);
    const textes = (m) => options(m)[0][1].map(([, t]) => t);
    assert.deepEqual(textes(modele('liste', melange)), attendu.map(([, t]) => t));
    // Swedish student texts: Ö comes after Z.
    const suedois = modele('liste', capitales);
    Object.assign(suedois.g, textesEleves('sv', 'jmatch').g);
    assert.deepEqual(textes(suedois).slice(1), ['&Eacute;tat libre', 'Madrid', 'Paris', 'Rome', 'vienne 2', 'Vienne 10', 'Zagreb', '<i>Ö</i>stersund']);
  });

  test('list options hold no control: a sound, a player, a field left out, a link\'s words kept, a text that was only a sound a note', () => {
    const SON = '<a href="javascript:void(0);" onclick="play(\'sounds/a.wav\');">&#9658;</a>';
    const CAS = [
      [`red ${SON}`, 'red '],
      [SON, '&#9834;'],
      [`<audio data-audio="1" controls><source src="sounds/b.mp3" type="audio/mpeg"></audio>bleu`, 'bleu'],
      ['voir <a href="https://ecole.example/vert" target="_blank">vert</a>', 'voir vert'],
      ['<b>gris</b> <button type="button">x</button><input type="text"> <img src="g.png" alt="g">', '<b>gris</b>  <img src="g.png" alt="g">'],
    ];
    const page = TYPES.jmatch.genererHtm(modele('liste', CAS.map(([d], i) => paire(`mot ${i}`, d))));
    const liste = /<select id="R_0"[^>]*>(.*?)<\/select>/.exec(page)[1];
    for (const [i, [, attendu]] of CAS.entries()) {
      assert.equal(new RegExp(`<option value="${i}" data-origPos="R_${i}">(.*?)</option>`).exec(liste)[1], attendu, CAS[i][0]);
    }
  });

  test('card bodies and format folders of the drag pages', () => {
    for (const format of ['glisser', 'jmh', 'jms', 'jmsv']) {
      const page = TYPES.jmatch.genererHtm(modele(format, paires));
      assert.match(page, /<div class="CardStyle" id="L_0">x \[strPlainTitle\]<\/div>\n<div class="CardStyle" id="R_0">un<br \/>deux<\/div>\n<div class="CardStyle" id="R_1">intrus<\/div>/, format);
      assert.equal(page.includes("DragFormat = 'jmh'"), format === 'jmh', format);
      assert.equal(page.includes('--strBorderWidth_IfDropped'), format !== 'glisser', format);
    }
  });

  test('the settings texts in the drag script stay script strings, whatever they hold', () => {
    const couleur = "#0a0'; alert(1); //\\";
    const m = modele('glisser', paires);
    Object.assign(m.g, { 'link-color': couleur, 'vlink-color': '</script>' });
    const html = TYPES.jmatch.genererHtm(m);
    const ligne = (nom) => new RegExp(`^var ${nom} = .*;$`, 'm').exec(html)[0];
    const contexte = vm.createContext({});
    vm.runInContext(ligne('RightColour') + ligne('WrongColour'), contexte);
    // Neither is a colour: each gives its default (moteur/valeurs-style.mjs).
    assert.deepEqual([contexte.RightColour, contexte.WrongColour], ['#008000', '#ffd5d5']);
    Object.assign(m.g, { 'link-color': 'Teal', 'vlink-color': '#A0B0C0' });
    const couleurs = TYPES.jmatch.genererHtm(m);
    const autre = vm.createContext({});
    vm.runInContext(new RegExp('^var RightColour = .*;$', 'm').exec(couleurs)[0] + new RegExp('^var WrongColour = .*;$', 'm').exec(couleurs)[0], autre);
    assert.deepEqual([autre.RightColour, autre.WrongColour], ['Teal', '#A0B0C0']);
  });

  test('an unknown format gives the list page and leaves the model alone; a missing template fails', () => {
    const m = modele('inconnu', paires);
    assert.match(TYPES.jmatch.genererHtm(m), /class="MatchTable"/);
    assert.equal(m.format, 'inconnu');
    assert.throws(() => TYPES.jmatch.genererHtm(modele('cartes', paires), '/moteur/nulle-part'), /ENOENT: \/moteur\/templates-hp7\/jcartes7\./);
  });

  test('memory page: the title in a field is escaped, script texts are script strings', () => {
    const m = modele('jmem', [paire('un', '1')], { 'guess-correct': "C'est juste" });
    m.titre = 'Le "jeu"';
    const page = TYPES.jmatch.genererHtm(m);
    assert.doesNotMatch(page, /\[str|\[incl/);
    assert.match(page, /var SolutionCaption = 'Solution';/);
    assert.match(page, /field\('Exercise', 'Le &quot;jeu&quot;'\)/);
  });

  test('flash cards: the blank pairs give no card, a subtitle in the default wording becomes the cards one', () => {
    const m = modele('cartes', [paire('a', '<b>b</b>'), paire(' ', ''), paire('', '[strPlainTitle]</script>')], { 'exercise-subtitle': 'Matching exercise' });
    const page = TYPES.jmatch.genererHtm(m);
    const cartes = JSON.parse(/var Cartes = (.*);/.exec(page)[1]);
    assert.deepEqual(cartes, [{ r: 'a', v: '<b>b</b>' }, { r: '', v: '[strPlainTitle]</script>' }]);
    assert.match(page, /<h3 class="ExerciseSubtitle">Flashcards<\/h3>/);
  });
});

describe('picture pages', () => {
  test('zonesImage: picture, size, zones with blanks and minus signs, pairs without coordinates skipped', () => {
    const m = TYPES.jmm.modeleVide();
    m.paires = [
      paire("<IMG SRC='p.png' width=\"0\" height='12'><map>", ''),
      paire('<area coords=" -1 , 2,30 ,4 ">', 'Un'),
      paire('<area>', 'Sans'),
      paire("<area coords='9,8,7,6'>", '<b>Deux</b>'),
    ];
    assert.deepEqual(zonesImage(m), { image: 'p.png', description: '', w: 0, h: 12, zones: [
      { x1: -1, y1: 2, x2: 30, y2: 4, label: 'Un' }, { x1: 9, y1: 8, x2: 7, y2: 6, label: '<b>Deux</b>' }] });
    assert.deepEqual(zonesImage({ paires: [] }), { image: '', description: '', w: 0, h: 0, zones: [] });
  });

  test('the data global, the picture and the format subtitle of each page', () => {
    const { modele: m } = modeleDe('jct');
    m.jm['case-sensitive'] = '1';
    m.jm['exercise-subtitle'] = 'Matching exercise';
    m.paires[1].d = 'A</script>';
    const page = TYPES.jmm.genererHtm(m);
    const data = JSON.parse(/var JCT = (.*);/.exec(page)[1].replace(/<\\\//g, '</'));
    assert.deepEqual([data.w, data.h, data.zones.length, data.zones[0].label], [400, 300, 4, 'A</script>']);
    assert.match(page, /var CaseSensitive = true;/);
    // the picture undescribed: the exercise's title is its alternative text
    assert.match(page, new RegExp(`<img id="MapImage" src="carte\\.png" alt="${m.titre.replace(/[.*+?^${}()|[\]\\]/g, '\\$&')}"`));
    assert.match(page, /<h3 class="ExerciseSubtitle">Type the labels<\/h3>/);
    assert.doesNotMatch(page, /\[str/);
    m.format = 'jhs';
    assert.match(TYPES.jmatch.genererHtm(m), /var JMM = .*Hotspot \(click the area\)/s);
  });
});

test('command line: a page for every corpus file', () => {
  const dossier = mkdtempSync(join(tmpdir(), 'qb-pages-'));
  try {
    const marques = {
      liste: 'MatchTable', jmem: 'MemoryArea', cartes: 'CarteRecto', jmm: 'id="Tray"', jhs: 'id="Consigne"', jct: 'id="JctCases"',
      'quiz.jqz': 'id="Q_2_Guess"', 'quiz-ecoute.jqz': 'id="COBlock"', 'trous.jcl': 'id="Gap1" class="GapBox"',
      'dictee.jcl': 'id="DicteeTout"', 'fia.jcl': "var DisplayMode", 'fib.jcl': 'var SomeWrongText', 'jcdd.jcl': 'var SharedList',
      'choix.jcl': 'function Choose', 'glisser.jcl': 'var BankOrder', 'jg.jcl': 'function ShowGloss',
    };
    const formes = [...FORMES, ...Object.keys(MODELES_QUESTIONS)];
    const sortie = (forme) => join(dossier, `${forme}.htm`);
    // one run of the command for every file (the engine loaded once)
    execFileSync(process.execPath, [join(RACINE, 'tests/outils/moteur.mjs'), 'page',
      ...formes.flatMap((forme) => [`${DOSSIER_PAGES}${forme}${/\.\w+$/.test(forme) ? '' : '.jmt'}`, sortie(forme)])]);
    for (const forme of formes) {
      const page = readFileSync(sortie(forme), 'utf8');
      assert.match(page, /^<!DOCTYPE html>/, forme);
      assert.doesNotMatch(page, /\[str[A-Za-z]/, forme);
      if (marques[forme]) assert.ok(page.includes(marques[forme]), forme);
    }
  } finally {
    rmSync(dossier, { recursive: true, force: true });
  }
});
