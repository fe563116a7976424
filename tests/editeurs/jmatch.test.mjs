// The QMatch editor's own rules under node: the formats it offers, the model
// made ready for drawing, the check before creating the page, the status,
// the headings and the pair edits; and what a saved model reads back as.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import * as QM from '../../outils/jmatch/editeur/jmatch.js';
import { TYPES } from '../../moteur/index.mjs';

const T = (t, ...a) => t.replace(/\{(\d+)\}/g, (m, n) => (n < a.length ? String(a[n]) : m));
const paire = (g, d, gfixe = true, dfixe = false) => ({ g, gfixe, d, dfixe });

test('formats de l’éditeur : les sept pages de QMatch, chacune avec son aide, toutes connues du moteur', () => {
  const f = QM.formats(T);
  assert.deepEqual(f.map((x) => x.cle), ['liste', 'glisser', 'jmh', 'jms', 'jmsv', 'jmem', 'cartes']);
  assert.ok(f.every((x) => x.libelle && x.aide));
  const moteur = TYPES.jmatch.modeleVide();
  for (const x of f) {
    // the engine generates each (a page look wraps it): no format falls back to the lists by mistake
    const page = TYPES.jmatch.genererHtm({ ...moteur, format: x.cle, paires: [paire('a', 'b')] });
    assert.match(page, /<html/i, x.cle);
  }
});

test('avant le dessin : une paire vide (gauche fixe) et un format connu', () => {
  const cas = [
    [{ paires: [], format: 'glisser' }, { paires: [paire('', '')], format: 'glisser' }],
    [{ format: 'inconnu' }, { paires: [paire('', '')], format: 'liste' }],
    [{ paires: [paire('a', 'b', false, true)], format: 'jmm' }, { paires: [paire('a', 'b', false, true)], format: 'liste' }],
    [{ paires: [paire('a', 'b')], format: 'cartes' }, { paires: [paire('a', 'b')], format: 'cartes' }],
  ];
  for (const [modele, attendu] of cas) assert.deepEqual(QM.preparer(modele), attendu);
  assert.deepEqual(QM.nouvellePaire(), { g: '', gfixe: true, d: '', dfixe: false });
  // the new pair is the engine's empty pair
  assert.deepEqual(QM.nouvellePaire(), TYPES.jmatch.modeleVide().paires[0]);
});

test('vérification avant de créer : droite vide toujours, gauche vide sauf là où c’est un intrus', () => {
  const intrus = [paire('chat', 'cat'), paire('', 'dog')];
  const sansDroite = [paire('chat', 'cat'), paire('chien', '  ')];
  const vide = [paire('', '')];
  const cas = [
    ['liste', intrus, false], ['glisser', intrus, false], ['jmh', intrus, false], ['jms', intrus, false], ['jmsv', intrus, false],
    ['jmem', intrus, true], ['cartes', intrus, true],
    ['liste', sansDroite, true], ['jmem', sansDroite, true],
    ['liste', vide, true],
    ['cartes', [paire('a', 'b')], false],
  ];
  for (const [format, paires, alerte] of cas) {
    assert.equal(QM.verifier({ format, paires }, T), alerte ? 'Certaines paires sont incomplètes. Créer la page quand même ?' : null, `${format} ${JSON.stringify(paires)}`);
  }
});

test('statut, en-têtes de colonnes et QMap', () => {
  assert.equal(QM.statut({ paires: [1, 2, 3] }, T), '3 paire(s)');
  assert.deepEqual(QM.entetes('jms', T), ['Catégorie (gauche)', 'Élément à classer (droite)']);
  assert.deepEqual(QM.entetes('jmsv', T), ['Catégorie (gauche)', 'Élément à classer (droite)']);
  assert.deepEqual(QM.entetes('liste', T), ['Éléments de gauche (questions)', 'Éléments de droite (réponses)']);
  for (const f of ['jmm', 'jhs', 'jct']) assert.equal(QM.estJmm({ format: f }), true);
  for (const f of ['liste', 'cartes', undefined]) assert.equal(QM.estJmm({ format: f }), false);
});

test('édition des paires : ajout après la sélection, suppression gardant une paire, déplacements', () => {
  const m = { paires: [paire('a', '1'), paire('b', '2')] };
  assert.equal(QM.ajouterPaire(m, 0), 1);
  assert.deepEqual(m.paires.map((p) => p.g), ['a', '', 'b']);
  assert.equal(QM.ajouterPaire(m, -1), 3);
  assert.equal(QM.supprimerPaire(m, 3), 2);
  assert.equal(QM.deplacerPaire(m, 2, -1), 1);
  assert.deepEqual(m.paires.map((p) => p.g), ['a', 'b', '']);
  assert.equal(QM.deplacerPaire(m, 2, 1), null);
  const seule = { paires: [paire('a', '1')] };
  assert.equal(QM.supprimerPaire(seule, 0), null);
  assert.equal(seule.paires.length, 1);
});

test('enregistré puis relu : les paires, les cases fixes et le format choisi reviennent', () => {
  const m = TYPES.jmatch.modeleVide();
  m.titre = 'Animaux & "cris"';
  m.paires = [paire('chat', 'miaou', true, true), paire('', 'intrus <b>gras</b>', false, false), paire('chien', 'ouaf', true, false)];
  m.format = 'jmsv';
  const relu = TYPES.jmatch.lire(TYPES.jmatch.ecrire(m));
  assert.deepEqual(relu.paires, m.paires);
  assert.equal(relu.format, 'jmsv');
  assert.equal(relu.titre, m.titre);
});
