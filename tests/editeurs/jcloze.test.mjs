// The QCloze editor's own rules under node: the gap scan, a gap rewritten
// from the table, "Créer un trou" and "Retirer le trou", the formats, the
// status and the check before the page is created; and what a saved model
// reads back as.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import * as QC from '../../outils/jcloze/editeur/jcloze.js';
import { TYPES } from '../../moteur/index.mjs';
import { FORMATS, decouper } from '../../outils/jcloze/moteur.mjs';

const T = (t, ...a) => t.replace(/\{(\d+)\}/g, (m, n) => (n < a.length ? String(a[n]) : m));
const vus = (texte) => QC.trous(texte).map((t) => [t.debut, t.fin, t.reps, t.indice]);

test('les trous du texte : réponses jusqu’au premier « || », indice tout le reste, sauts de ligne compris', () => {
  const cas = [
    ['I like [[cats|dogs||animals||pets]].', [[7, 35, 'cats|dogs', 'animals||pets']]],
    ['[[|of]] and [[is]]', [[0, 7, '|of', ''], [12, 18, 'is', '']]],
    ['a [[x\ny||une\nligne]] b', [[2, 20, 'x\ny', 'une\nligne']]],
    ['[[a]]]] [[b', [[0, 5, 'a', '']]],
    ['pas de trou [ [x] ]', []],
    ['[[]]', [[0, 4, '', '']]],
  ];
  for (const [texte, attendu] of cas) assert.deepEqual(vus(texte), attendu, texte);
  // the engine reads the same gap the same way: answers cats and dogs, its clue kept whole
  const [trou] = decouper('[[cats|dogs||animals||pets]]');
  assert.deepEqual([trou.reponses, trou.indice], [['cats', 'dogs'], 'animals||pets']);
});

test('une cellule modifiée réécrit son trou ; un indice effacé enlève le « || » ; un trou disparu ne change rien', () => {
  const t = 'A [[cats|dogs||animals]] and [[is]].';
  const cas = [
    [0, 'reps', 'cats|mice', 'A [[cats|mice||animals]] and [[is]].'],
    [0, 'indice', '', 'A [[cats|dogs]] and [[is]].'],
    [1, 'indice', 'verbe', 'A [[cats|dogs||animals]] and [[is||verbe]].'],
    [1, 'reps', '', 'A [[cats|dogs||animals]] and [[]].'],
    [2, 'reps', 'x', null],
  ];
  for (const [i, champ, valeur, attendu] of cas) assert.equal(QC.modifierTrou(t, i, champ, valeur), attendu, `${i} ${champ}`);
});

test('une cellule ne change que son champ : relu, le trou donne ce que montrent les deux cellules, le texte autour reste', () => {
  // [gap, field, value typed, [answers, clue] read back]: what the notation
  // cannot hold ("||" in the answers, a "|" before the clue's "||", "]]")
  // is left out of the text, the other field never changes
  const cas = [
    ['[[glace||dessert glacé]]', 'reps', 'glace|', ['glace', 'dessert glacé']],
    ['[[glace||dessert glacé]]', 'reps', 'glace|s', ['glace|s', 'dessert glacé']],
    ['[[glace||dessert glacé]]', 'reps', 'glace||sorbet', ['glace|sorbet', 'dessert glacé']],
    ['[[glace||dessert glacé]]', 'reps', '|', ['', 'dessert glacé']],
    ['[[glace||dessert glacé]]', 'indice', '|dessert glacé', ['glace', '|dessert glacé']],
    ['[[glace]]', 'reps', 'glace|', ['glace|', '']],
    ['[[glace]]', 'reps', '||of', ['|of', '']],
    ['[[glace]]', 'reps', 'glace]', ['glace', '']],
    ['[[glace]]', 'reps', 'a]]b', ['a]b', '']],
    ['[[glace||x]]', 'reps', 'glace]', ['glace]', 'x']],
    ['[[glace||x]]', 'indice', 'x]', ['glace', 'x']],
    ['[[glace||x]]', 'indice', ']', ['glace', '']],
    ['[[glace||x]]', 'indice', 'a]]b||c', ['glace', 'a]b||c']],
  ];
  for (const [trou, champ, valeur, attendu] of cas) {
    const texte = QC.modifierTrou(`Un ${trou} froid.`, 0, champ, valeur);
    const [lu, ...autres] = QC.trous(texte);
    assert.deepEqual([lu.reps, lu.indice], attendu, `${trou} ${champ} ${valeur}`);
    assert.deepEqual(autres, [], texte);
    assert.equal(texte.slice(0, lu.debut) + texte.slice(lu.fin), 'Un  froid.', texte);
  }
});

test('créer un trou autour de la sélection ; retirer celui qui entoure le curseur', () => {
  const t = 'The cat [[is]] here.';
  assert.deepEqual(QC.creerTrou(t, 4, 7), { texte: 'The [[cat]] [[is]] here.', debut: 6, fin: 9 });
  assert.deepEqual(QC.creerTrou(t, 4, 4), { vide: true });
  // a selection holding part of a gap is not wrapped again
  for (const [a, b] of [[4, 10], [10, 16], [8, 14]]) assert.equal(QC.creerTrou(t, a, b), null, `${a}-${b}`);
  const u = 'A [[cats|dogs||animals]] b';
  // from the first "[" to just after the last "]" counts as inside
  for (const p of [2, 10, 24]) assert.deepEqual(QC.retirerTrou(u, p), { texte: 'A cats b', curseur: 6 }, String(p));
  for (const p of [0, 1, 25]) assert.equal(QC.retirerTrou(u, p), null, String(p));
  assert.deepEqual(QC.retirerTrou('x [[|of]] y', 4), { texte: 'x  y', curseur: 2 });
});

test('statut et vérification avant de créer : aucun trou, trous sans réponse ([[|of]] en a une)', () => {
  const cas = [
    ['Rien à trouer.', '0 trou(s)', 'Le texte ne contient aucun trou. Créer la page quand même ?'],
    ['[[ ]] [[|of]] [[ | ||indice]] [[a]]', '4 trou(s)', '2 trou(s) sans réponse. Créer la page quand même ?'],
    ['[[|of]] [[cats|dogs||animals||pets]]', '2 trou(s)', null],
  ];
  for (const [texte, statut, alerte] of cas) {
    assert.equal(QC.statut({ texte }, T), statut);
    assert.equal(QC.verifier({ texte }, T), alerte, texte);
  }
});

test('formats : les huit pages du moteur dans son ordre, chacune avec son aide ; un format inconnu devient standard', () => {
  const f = QC.formats(T);
  assert.deepEqual(f.map((x) => [x.cle, x.libelle]), Object.entries(FORMATS));
  assert.ok(f.every((x) => x.aide.length > 40));
  assert.deepEqual(QC.preparer({ texte: 'a', format: 'zigzag' }), { texte: 'a', format: 'standard' });
  assert.deepEqual(QC.preparer({ format: 'fia' }), { texte: '', format: 'fia' });
});

test('enregistré puis relu : le texte, ses trous, ses indices, ses mots en trop et le format reviennent', () => {
  const m = TYPES.jcloze.modeleVide();
  m.titre = 'Trouver les erreurs';
  m.texte = 'I have [[two|2||a number]] [[cats|dogs||animals||pets]] and [[|of]] <b>one</b> fish & chips.\nLine 2 [[is]].';
  m.format = 'fia';
  const relu = TYPES.jcloze.lire(TYPES.jcloze.ecrire(m));
  assert.equal(relu.texte, m.texte);
  assert.equal(relu.format, 'fia');
  assert.deepEqual(vus(relu.texte), vus(m.texte));
});
