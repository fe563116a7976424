// The editor core's pure parts under node: window title and status line,
// the modified flag through saves that wait, the shortcuts, the shared list
// edits, what the shell shows of the tools and of the save state, and an
// exercise text as its field shows it.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { titreFenetre, ligneStatut, nomFichier, SuiviModifications, SECTIONS } from '../../pages/editeurs/noyau/document.js';
import { canalDeTouche } from '../../pages/editeurs/noyau/touches.js';
import { insererApres, supprimerSelection, deplacerSelection, selectionBornee } from '../../pages/editeurs/noyau/listes.js';
import { enumerer } from '../../pages/interface/langue.js';
import { entreesOutils, infobulle, etatEnregistrement } from '../../pages/editeurs/coque/outils.js';
import { OUTILS_CATALOGUE, typeCatalogue } from '../../moteur/catalogue.mjs';
import { versChamp, depuisChamp } from '../../pages/editeurs/noyau/textes.js';
import { texteSur } from '../../moteur/ia/commun.mjs';
import { echapperIsoles } from '../../moteur/gabarits.mjs';
import { htmlUnescape } from '../../moteur/encodages.mjs';

const T = (t, ...a) => t.replace(/\{(\d+)\}/g, (m, n) => (n < a.length ? String(a[n]) : m));

test('titre de la fenêtre : nom du fichier, « sans titre », « * » seulement si modifié', () => {
  const cas = [
    ['QMatch', null, false, 'QMatch — sans titre — Quillamberton'],
    ['QMatch', null, true, 'QMatch — sans titre * — Quillamberton'],
    ['QMatch', '/home/prof/exos/animaux.jmt', false, 'QMatch — animaux.jmt — Quillamberton'],
    ['QMatch', '/home/prof/exos/animaux.jmt', true, 'QMatch — animaux.jmt * — Quillamberton'],
    ['QQuiz', 'C:\\cours\\quiz 1.jqz', true, 'QQuiz — quiz 1.jqz * — Quillamberton'],
    // a name with a star or a dash is shown as it is
    ['QMatch', '/d/a * b — c.jmt', false, 'QMatch — a * b — c.jmt — Quillamberton'],
  ];
  for (const [nom, chemin, modifie, attendu] of cas) {
    const titre = titreFenetre(nom, chemin, modifie, 'sans titre');
    assert.equal(titre, attendu);
    // the star that marks a change sits right before the product name, and only then
    assert.equal(titre.endsWith(' * — Quillamberton'), modifie, titre);
  }
  assert.equal(ligneStatut('3 paire(s)', null), '3 paire(s)');
  assert.equal(ligneStatut('3 paire(s)', '/d/a.jmt'), '3 paire(s) — /d/a.jmt');
  assert.equal(nomFichier('/a/b\\c.jmt'), 'c.jmt');
  assert.equal(SECTIONS.jmatch, 'jm');
  assert.equal(SECTIONS.jmm, 'jm');
  assert.equal(SECTIONS.jspeak, undefined);
});

test('drapeau modifié : une modification pendant un enregistrement qui attend le garde', () => {
  // each scenario: steps, then the expected flag and whether the save's outcome applies
  const scenarios = [
    { nom: 'enregistrement simple', etapes: ['changer', 'debut', 'fin'], modifie: false, applique: true },
    { nom: 'modification pendant le dialogue', etapes: ['changer', 'debut', 'changer', 'fin'], modifie: true, applique: true },
    { nom: 'rien de modifié', etapes: ['debut', 'fin'], modifie: false, applique: true },
    { nom: 'autre exercice ouvert entre-temps', etapes: ['changer', 'debut', 'installer', 'fin'], modifie: false, applique: false },
    { nom: 'autre exercice modifié entre-temps', etapes: ['changer', 'debut', 'installer', 'changer', 'fin'], modifie: true, applique: false },
    { nom: 'sauvegarde restaurée', etapes: ['restaurer'], modifie: true, applique: null },
  ];
  for (const s of scenarios) {
    const suivi = new SuiviModifications();
    let marque = null;
    let applique = null;
    for (const e of s.etapes) {
      if (e === 'changer') suivi.changer();
      if (e === 'installer') suivi.installer();
      if (e === 'restaurer') suivi.installer(true);
      if (e === 'debut') marque = suivi.debutEnregistrement();
      if (e === 'fin') applique = suivi.finEnregistrement(marque);
    }
    assert.equal(suivi.modifie, s.modifie, s.nom);
    assert.equal(applique, s.applique, s.nom);
  }
  // two saves in a row: the second, begun after the change, clears it
  const suivi = new SuiviModifications();
  suivi.changer();
  const premiere = suivi.debutEnregistrement();
  suivi.changer();
  const seconde = suivi.debutEnregistrement();
  suivi.finEnregistrement(premiere);
  assert.equal(suivi.modifie, true);
  suivi.finEnregistrement(seconde);
  assert.equal(suivi.modifie, false);
});

test('raccourcis du noyau : Ctrl seul, rien dans un dialogue, la barre de menus garde les siens', () => {
  const t = (key, mods = {}) => ({ key, ctrlKey: false, metaKey: false, altKey: false, shiftKey: false, ...mods });
  const ctrl = { ctrlKey: true };
  const cas = [
    [t('z', ctrl), {}, 'annuler'],
    [t('Z', { ...ctrl, shiftKey: true }), {}, 'retablir'],
    [t('y', ctrl), {}, 'retablir'],
    [t('y', { metaKey: true }), {}, 'retablir'],
    [t('p', ctrl), {}, 'apercu'],
    [t('e', ctrl), {}, 'creer'],
    [t('e'), {}, null],
    [t('e', { ...ctrl, altKey: true }), {}, null],
    [t('z', ctrl), { dialogueOuvert: true }, null],
    [t('z', ctrl), { apercuOuvert: true }, null],
    [t('Escape'), { apercuOuvert: true }, 'fermer-apercu'],
    [t('Escape'), {}, null],
    // what the menu bar owns, taken only while the page has none
    [t('s', ctrl), {}, 'enregistrer'],
    [t('S', { ...ctrl, shiftKey: true }), {}, 'enregistrer-sous'],
    [t('n', ctrl), {}, 'nouveau'],
    [t('o', ctrl), {}, 'ouvrir'],
    [t('s', ctrl), { barreMenu: true }, null],
    [t('n', ctrl), { barreMenu: true }, null],
    [t('e', ctrl), { barreMenu: true }, 'creer'],
    [t('w', ctrl), {}, null],
    [t('F8'), {}, null],
  ];
  for (const [e, etat, attendu] of cas) assert.equal(canalDeTouche(e, etat), attendu, `${JSON.stringify(e)} ${JSON.stringify(etat)}`);
});

test('listes : ajouter après la sélection, supprimer, monter et descendre', () => {
  const cas = [
    // [list, sel, operation, expected list, expected selection]
    [['a', 'b', 'c'], 0, (l, s) => insererApres(l, s, 'n'), ['a', 'n', 'b', 'c'], 1],
    [['a', 'b'], -1, (l, s) => insererApres(l, s, 'n'), ['a', 'b', 'n'], 2],
    [['a', 'b'], 5, (l, s) => insererApres(l, s, 'n'), ['a', 'b', 'n'], 2],
    [['a', 'b', 'c'], 1, (l, s) => supprimerSelection(l, s), ['a', 'c'], 1],
    [['a', 'b', 'c'], 2, (l, s) => supprimerSelection(l, s), ['a', 'b'], 1],
    [['a'], 0, (l, s) => supprimerSelection(l, s), ['a'], null],
    [['a', 'b'], -1, (l, s) => supprimerSelection(l, s), ['a', 'b'], null],
    [['a', 'b', 'c'], 1, (l, s) => deplacerSelection(l, s, -1), ['b', 'a', 'c'], 0],
    [['a', 'b', 'c'], 1, (l, s) => deplacerSelection(l, s, 1), ['a', 'c', 'b'], 2],
    [['a', 'b', 'c'], 0, (l, s) => deplacerSelection(l, s, -1), ['a', 'b', 'c'], null],
    [['a', 'b', 'c'], 2, (l, s) => deplacerSelection(l, s, 1), ['a', 'b', 'c'], null],
    [['a', 'b', 'c'], -1, (l, s) => deplacerSelection(l, s, 1), ['a', 'b', 'c'], null],
  ];
  for (const [liste, sel, op, attendue, selAttendue] of cas) {
    const l = [...liste];
    assert.equal(op(l, sel), selAttendue, `${liste} ${sel} ${op}`);
    assert.deepEqual(l, attendue);
  }
});

test('barre latérale : les outils du catalogue, le courant « en cours », les autres dans une nouvelle fenêtre', () => {
  // (letter, colour, picture and description: the catalogue's, the one wording of the home window too)
  const entrees = entreesOutils('jmatch', T);
  assert.deepEqual(entrees.map((e) => e.type), [...OUTILS_CATALOGUE.map((t) => t.cle), 'kozt']);
  assert.deepEqual(entrees.map((e) => e.lettre), [...OUTILS_CATALOGUE, typeCatalogue('kozt')].map((t) => t.lettre));
  const courant = entrees.filter((e) => e.courant);
  assert.deepEqual(courant.map((e) => [e.type, e.detail]), [['jmatch', 'Éditeur en cours']]);
  const quiz = entrees.find((e) => e.type === 'jquiz');
  assert.equal(quiz.detail, "Questions, quiz — s'ouvre dans une nouvelle fenêtre ; cet exercice reste ouvert");
  assert.equal(infobulle(quiz.nom, quiz.detail), "QQuiz — Questions, quiz — s'ouvre dans une nouvelle fenêtre ; cet exercice reste ouvert");
  assert.equal(entrees.find((e) => e.type === 'kozt').detail,
    "Assembler plusieurs exercices en une unité : sommaire, boutons «\u00a0Suivant\u00a0», suivi des élèves, paquet SCORM — s'ouvre dans une nouvelle fenêtre ; cet exercice reste ouvert");
  assert.equal(infobulle('Manuel', ''), 'Manuel');
  assert.deepEqual(entrees.find((e) => e.type === 'jmm'), {
    type: 'jmm', nom: 'QMap', genre: 'outil', lettre: 'P', couleur: '#8d57c2', image: 'module-qmm.png',
    detail: "Image interactive à zones — s'ouvre dans une nouvelle fenêtre ; cet exercice reste ouvert", courant: false,
  });
});

test('état d’enregistrement de l’en-tête et de la barre d’état', () => {
  const cas = [
    ['', false, { fichier: 'sans titre', etat: 'Pas encore enregistré', point: 'orange' }],
    ['', true, { fichier: 'sans titre — modifié', etat: 'Modifications non enregistrées', point: 'orange' }],
    ['a.jmt', false, { fichier: 'a.jmt', etat: 'Enregistré', point: 'vert' }],
    ['a.jmt', true, { fichier: 'a.jmt — modifié', etat: 'Modifications non enregistrées', point: 'orange' }],
  ];
  for (const [nom, modifie, attendu] of cas) assert.deepEqual(etatEnregistrement(nom, modifie, T), attendu);
});

test('la sélection d’une vue bornée à la liste qu’une annulation remet', () => {
  const cas = [
    [3, ['a', 'b'], 1], [2, ['a', 'b'], 1], [1, ['a', 'b'], 1], [0, ['a'], 0], [-1, ['a'], -1], [0, [], -1], [4, undefined, 4],
  ];
  for (const [sel, liste, attendue] of cas) assert.equal(selectionBornee(sel, liste), attendue, `${sel} ${liste}`);
});

test('une liste de noms dans la langue de l’interface : « et », « ou » traduits', () => {
  const anglais = (t, ...a) => ({ '{0} et {1}': '{0} and {1}', '{0} ou {1}': '{0} or {1}' }[t] ?? t)
    .replace(/\{(\d+)\}/g, (m, n) => String(a[n]));
  assert.equal(enumerer(['QMatch', 'QQuiz', 'QCloze'], anglais), 'QMatch, QQuiz and QCloze');
  assert.equal(enumerer(['.jmt', '.jqz'], anglais, { ou: true }), '.jmt or .jqz');
  assert.equal(enumerer(['QSpeak'], anglais), 'QSpeak');
  assert.equal(enumerer([], anglais), '');
});

test('un texte d’exercice dans son champ : un « < » de texte s’y lit tel quel, le balisage tel qu’écrit, et la page montre ce que montre le champ', () => {
  // [exercise text, its field's value]; the field's value written back gives the text again
  const allerRetour = [
    ['A street &lt;in German>', 'A street <in German>'],
    ['Retreat from Russia &lt;winter> &lt;/winter>', 'Retreat from Russia <winter> </winter>'],
    ['&lt;Text> &lt;line>', '<Text> <line>'],
    ['sel & poivre, a &amp; b, 3 < 5 > 2, <b>gras</b>', 'sel & poivre, a &amp; b, 3 < 5 > 2, <b>gras</b>'],
    ['<a href="x.htm">lien</a><img src="i.png" alt=""><br /><!-- note --><I>x</I>', '<a href="x.htm">lien</a><img src="i.png" alt=""><br /><!-- note --><I>x</I>'],
    // a tag's sign written "&lt;" (the AI's escaped markup) stays written so
    ['&lt;img src=x onerror="f()">&lt;script>f()&lt;/script>&lt;IMG', '&lt;img src=x onerror="f()">&lt;script>f()&lt;/script>&lt;IMG'],
    ['<my-tag>a</my-tag><o:p></o:p>', '<my-tag>a</my-tag><o:p></o:p>'],
  ];
  for (const [texte, champ] of allerRetour) {
    assert.equal(versChamp(texte), champ, texte);
    assert.equal(depuisChamp(champ), texte, champ);
  }
  // an AI reply's text, made safe, is shown as the service wrote it when it is not markup
  for (const ecrit of ['A street <in German>', 'Fish & chips <winter>', 'tombe <i>du ciel</i>']) {
    assert.equal(versChamp(texteSur(ecrit)), ecrit);
  }
  // what a field shows of plain text is what the student page shows
  for (const champ of ['A street <in German>', '<in>x</in> & 3 < 5', '</winter> & x']) {
    assert.equal(htmlUnescape(echapperIsoles(depuisChamp(champ))), champ, champ);
  }
  // a sign left bare in an older file is written "&lt;" once its field is edited
  assert.equal(depuisChamp(versChamp('a <in German>')), 'a &lt;in German>');
});
