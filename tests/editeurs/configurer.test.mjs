// The Configure dialog's pure rules under node: the table of each tool,
// control ids, field values in the model, minutes and seconds, the snapshot
// that "✕" puts back, the students' texts of another language, and the
// readability of the colours.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { OUTILS_CATALOGUE } from '../../moteur/catalogue.mjs';
import { specConfig, ONGLETS, PALETTES, AIDE_ONGLETS, LOOKS } from '../../pages/editeurs/configurer/config-spec.js';
import {
  idChamp, lireValeur, ecrireValeur, estCoche, versMinSec, depuisMinSec, clesModifiables, prendreParties,
  remettreParties, appliquerTextesLangue, contraste, problemesLisibilite,
} from '../../pages/editeurs/configurer/champs.js';

const T = (t, ...a) => t.replace(/\{(\d+)\}/g, (m, n) => (n < a.length ? String(a[n]) : m));

test('table : huit onglets pour chaque outil sauf QSpeak, QMap comme QMatch, des ids uniques', () => {
  assert.equal(specConfig('jspeak'), null);
  assert.deepEqual(specConfig('jmm'), specConfig('jmatch'));
  // the tools whose catalogue entry holds a Configure table
  const avecTable = OUTILS_CATALOGUE.filter((t) => t.configurer).map((t) => t.cle);
  assert.ok(avecTable.includes('jmatch') && !avecTable.includes('jspeak'));
  for (const type of avecTable) {
    const onglets = specConfig(type);
    assert.deepEqual(onglets.map((o) => o.nom), ONGLETS);
    assert.deepEqual(Object.keys(AIDE_ONGLETS), ONGLETS);
    const ids = onglets.flatMap((o) => o.lignes.filter(([s]) => s !== 'groupe')
      .flatMap(([s, c, , , opts]) => [idChamp(s, c), ...(opts?.cap ? [idChamp(...opts.cap)] : [])]));
    assert.equal(new Set(ids).size, ids.length, `${type}: ${ids.filter((x, i) => ids.indexOf(x) !== i)}`);
    const widgets = onglets.flatMap((o) => o.lignes.map((l) => l[3])).filter(Boolean);
    for (const w of widgets) assert.match(w, /^(texte|zone|case|couleur|nombre|minsec|choix(:.+)?)$/);
  }
  // a few rows as the tools have them
  const jcloze = specConfig('jcloze');
  assert.deepEqual(jcloze[5].lignes[4], ['jc', 'include-mistake-counter',
    'Chasse aux erreurs (Find-it A et B) : afficher le nombre d\'erreurs restantes sous la consigne', 'case',
    { pleine: true, cap: ['jc', 'mistake-counter-caption'] }]);
  assert.equal(specConfig('jmatch')[6].lignes[2][2], 'Chaîne 3 : surbrillance automatique des bonnes réponses (1 = oui, 0 = non)');
  assert.equal(specConfig('jquiz')[6].lignes[2][2], 'Chaîne personnelle 3');
  assert.deepEqual(specConfig('jmix')[5].lignes.map((l) => l[1]).slice(0, 2), ['process-for-rtl', 'media-a-cote']);
  assert.equal(LOOKS.length, 7);
  for (const p of Object.values(PALETTES)) assert.equal(Object.keys(p).length, 7);
});

test('ids, lecture et écriture des valeurs, cases à cocher', () => {
  assert.equal(idChamp('g', 'page-look'), 'f-g-page_look');
  assert.equal(idChamp('m', 'lecture.actif'), 'f-m-lecture_actif');
  const M = { g: { a: '1' }, minuteur: { actif: false, secondes: '90' } };
  assert.equal(lireValeur(M, 'g', 'a'), '1');
  assert.equal(lireValeur(M, 'jq', 'x'), '');
  assert.equal(lireValeur(M, 'm', 'lecture.titre'), '');
  assert.equal(lireValeur(M, 'm', 'minuteur.secondes'), '90');
  ecrireValeur(M, 'm', 'minuteur.actif', true, true);
  ecrireValeur(M, 'jq', 'shuffle-questions', true, true);
  ecrireValeur(M, 'g', 'include-back', false, true);
  ecrireValeur(M, 'm', 'lecture.titre', 'Texte');
  assert.deepEqual(M, {
    g: { a: '1', 'include-back': '0' }, minuteur: { actif: true, secondes: '90' }, jq: { 'shuffle-questions': '1' }, lecture: { titre: 'Texte' },
  });
  assert.deepEqual([true, '1', false, '0', '', 1].map(estCoche), [true, true, false, false, false, false]);
});

test('minutes et secondes : 90 s montre 1 min 30 s, 2 min 5 s donne "125"', () => {
  assert.deepEqual(versMinSec('90'), [1, 30]);
  assert.deepEqual(versMinSec(''), [0, 0]);
  assert.equal(depuisMinSec('2', '5'), '125');
  assert.equal(depuisMinSec('', 'x'), '0');
  assert.equal(depuisMinSec('-3', '7'), '7');
});

test('instantané : tout ce que le dialogue peut changer revient, une partie absente est ôtée', () => {
  const onglets = specConfig('jquiz');
  const cles = clesModifiables(onglets, 'jq');
  assert.deepEqual(cles.sort(), ['g', 'jq', 'lecture', 'minuteur'].sort());
  const M = { titre: 't', g: { a: '1' }, jq: { b: '2' }, minuteur: { actif: false } };
  const parties = prendreParties(M, cles);
  M.g.a = '9';
  M.jq = { c: '3' };
  M.lecture = { actif: true };
  M.minuteur.actif = true;
  remettreParties(M, cles, parties);
  assert.deepEqual(M, { titre: 't', g: { a: '1' }, jq: { b: '2' }, minuteur: { actif: false } });
});

test('textes d’une autre langue : consignes changées par l’enseignant gardées, celles par défaut remplacées', () => {
  const langue = { sec: { instructions: 'Match the items.', 'exercise-subtitle': 'Matching', 'guess-correct': 'Correct!' }, g: { 'check-caption': 'Check' }, defauts: ['Associez les éléments.'] };
  const defaut = { jm: { instructions: ' Associez les éléments. ', 'exercise-subtitle': '' }, g: { 'ok-caption': 'OK' } };
  appliquerTextesLangue(defaut, 'jm', langue);
  assert.deepEqual(defaut, { jm: { instructions: 'Match the items.', 'exercise-subtitle': 'Matching', 'guess-correct': 'Correct!' }, g: { 'ok-caption': 'OK', 'check-caption': 'Check' } });
  const propre = { jm: { instructions: 'Reliez les animaux à leur cri.' } };
  appliquerTextesLangue(propre, 'jm', langue);
  assert.equal(propre.jm.instructions, 'Reliez les animaux à leur cri.');
  const sans = {};
  appliquerTextesLangue(sans, 'jq', langue);
  assert.equal(sans.jq.instructions, 'Match the items.');
});

test('lisibilité : le rapport exact décide, l’arrondi n’est que dans le message', () => {
  assert.ok(Math.abs(contraste('#777777', '#FFFFFF') - 4.478) < 0.001);
  assert.equal(contraste('#000000', '#FFFFFF'), 21);
  const cas = [
    [{ 'text-color': '#777777', 'ex-bg-color': '#FFFFFF' }, 'fr', ["Texte sur le fond de l'exercice : contraste 4,5 (il faut au moins 4,5)."]],
    [{ 'text-color': '#767676', 'ex-bg-color': '#FFFFFF' }, 'fr', []],
    [{ 'text-color': ' #777777 ', 'ex-bg-color': '#FFFFFF' }, 'en', ["Texte sur le fond de l'exercice : contraste 4.5 (il faut au moins 4,5)."]],
    [{ 'title-color': '#BBBBBB', 'page-bg-color': '#FFFFFF' }, 'fr', ['Titres sur le fond de la page : contraste 1,9 (il faut au moins 3).']],
    // a colour that is not #RRGGBB takes no part
    [{ 'text-color': 'gray', 'ex-bg-color': '#FFFFFF', 'title-color': '#fff', 'page-bg-color': '#FFFFFF' }, 'fr', []],
    // the better of black and white text on the buttons: never below 4.58,
    // even on the grey where both are weakest
    [{ 'nav-bar-color': '#808080' }, 'fr', []],
    [{ 'nav-bar-color': '#767676' }, 'fr', []],
  ];
  for (const [valeurs, langue, attendu] of cas) assert.deepEqual(problemesLisibilite(valeurs, T, langue), attendu, JSON.stringify(valeurs));
});
