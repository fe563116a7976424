// The menu bar as data: the menus of each page, the page-creation entries
// against the engine's page formats, and which entry a key press reaches.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  menusDe, entreeDeTouche, texteRaccourci, raccourciAffiche, formatsMenu, CARS,
} from '../../pages/editeurs/menu/menus.js';
import { RACCOURCIS } from '../../pages/pont/demarrage.js';
import { OUTILS_CATALOGUE, typeCatalogue } from '../../moteur/catalogue.mjs';
import { MODULES } from '../../moteur/types/index.mjs';

const OUTILS = OUTILS_CATALOGUE.map((t) => t.cle);
const feuilles = (entrees) => entrees.flatMap((n) => (n.submenu ? feuilles(n.submenu) : [n]));
const menu = (type, nom) => menusDe(type).find((m) => m.label === nom)?.submenu ?? null;

test('les menus de chaque page, dans l’ordre de la barre', () => {
  for (const type of OUTILS) {
    assert.deepEqual(menusDe(type).map((m) => m.label), ['Fichier', 'Édition', 'Insérer', 'Options', 'Aide'], type);
  }
  assert.deepEqual(menusDe('kozt').map((m) => m.label), ['Fichier', 'Édition', 'Aide']);
  assert.deepEqual(menu('kozt', 'Fichier').map((n) => n.canal ?? n.action ?? n.type), [
    'nouveau', 'ouvrir', 'enregistrer', 'enregistrer-sous', 'separator', 'creer', 'scorm', 'separator', 'fermer',
  ]);
  assert.deepEqual(menu('kozt', 'Édition').map((n) => n.role), ['cut', 'copy', 'paste', 'selectAll']);
  assert.deepEqual(menu('jquiz', 'Aide').map((n) => n.action), ['manuel', 'maj', 'apropos']);
  // every label goes through T, submenus included; the characters stay themselves
  const T = (t, ...a) => `«${t}${a.length ? `|${a.join('|')}` : ''}»`;
  const labels = (entrees) => entrees.flatMap((n) => (n.label === undefined ? [] : [n.label, ...(n.submenu ? labels(n.submenu) : [])]));
  for (const type of [...OUTILS, 'kozt']) {
    for (const l of labels(menusDe(type, T))) assert.ok(/^«.*»$/s.test(l) || [...l].length === 1, `${type} ${l}`);
  }
  assert.ok(labels(menusDe('jmix', T)).includes('«Créer la page Web ({0})|«glisser-déposer»»'));
});

test('les entrées « Créer la page Web » suivent les formats de page du moteur', () => {
  const formatsMoteur = {
    jmatch: Object.keys(MODULES.jmatch.FORMATS).filter((f) => !typeCatalogue('jmm').variantes.includes(f)),
    jcloze: Object.keys(MODULES.jcloze.FORMATS),
    // (several sentences dragged: the drag page of an exercise that has following sentences)
    jmix: Object.keys(MODULES.jmix.FORMATS).filter((f) => f !== 'glisserplusieurs'),
    jcross: Object.keys(MODULES.jcross.FORMATS),
    jtl: ['decouverte', 'exercice'],
  };
  for (const type of OUTILS) {
    const creer = menu(type, 'Fichier').filter((n) => n.canal === 'creer');
    const attendus = formatsMoteur[type] ?? [''];
    assert.deepEqual(creer.map((n) => n.args[0]), attendus, type);
    assert.deepEqual(formatsMenu(type), formatsMoteur[type] ?? [], type);
    // Ctrl+W on the first; Ctrl+D on the drag-and-drop page of QMatch and QMix
    assert.equal(creer[0].accel, 'CmdOrCtrl+W', type);
    assert.deepEqual(creer.slice(1).filter((n) => n.accel).map((n) => [n.args[0], n.accel]),
      ['jmatch', 'jmix'].includes(type) ? [['glisser', 'CmdOrCtrl+D']] : [], type);
  }
  assert.equal(menu('jquiz', 'Fichier').find((n) => n.canal === 'creer').label, 'Créer la page Web');
});

test('grilles de caractères : quatre jeux, chaque caractère inséré tel quel', () => {
  const speciaux = menu('jcloze', 'Insérer').find((n) => n.submenu).submenu;
  assert.deepEqual(speciaux.map((n) => [n.label, n.submenu.length]), CARS.map(([nom, c]) => [nom, c.length]));
  assert.deepEqual(speciaux.map((n) => n.submenu.length), [30, 17, 7, 15]);
  const francais = speciaux[0].submenu;
  assert.deepEqual([francais[0], francais[6]], [
    { label: 'à', canal: 'inserer', args: ['car', 'à'] }, { label: 'ë', canal: 'inserer', args: ['car', 'ë'] },
  ]);
  assert.ok(feuilles(speciaux).every((n) => [...n.label].length === 1 && n.args[1] === n.label));
});

// A key press as the page sees it.
const touche = (key, mods = {}) => ({ key, ctrlKey: false, metaKey: false, altKey: false, shiftKey: false, ...mods });
const CTRL = { ctrlKey: true };

test('raccourcis : l’entrée qu’atteint une touche, par page', () => {
  // [page, key press, channel or action reached with its arguments (null: none)]
  const CAS = [
    ['jmatch', touche('s', CTRL), 'enregistrer'],
    ['jmatch', touche('s'), null], // a plain S types an S
    ['jmatch', touche('S', { shiftKey: true }), null],
    ['jmatch', touche('S', { ctrlKey: true, shiftKey: true }), 'enregistrer-sous'],
    ['jmatch', touche('s', { metaKey: true }), 'enregistrer'], // the command key counts as Ctrl
    ['jmatch', touche('s', { ctrlKey: true, altKey: true }), 'enregistrer'], // Alt is not looked at
    ['jmatch', touche('n', CTRL), 'nouveau'],
    ['jmatch', touche('o', CTRL), 'ouvrir'],
    ['jmatch', touche('F8'), 'config'],
    ['jmatch', touche('F8', CTRL), null],
    ['jmatch', touche('F8', { shiftKey: true }), null],
    ['jmatch', touche('w', CTRL), 'creer liste'],
    ['jmatch', touche('d', CTRL), 'creer glisser'],
    ['jmix', touche('d', CTRL), 'creer glisser'],
    ['jmix', touche('w', CTRL), 'creer standard'],
    ['jquiz', touche('d', CTRL), null],
    ['jquiz', touche('w', CTRL), 'creer '],
    ['jtl', touche('w', CTRL), 'creer decouverte'],
    ['jmatch', touche('q', CTRL), 'fermer'],
    ['jmatch', touche('k', CTRL), 'inserer lien'],
    ['jmatch', touche('b', CTRL), 'inserer gras'],
    ['jmatch', touche('i', CTRL), 'inserer italique'],
    ['jmatch', touche('u', CTRL), 'inserer souligne'],
    // the page's own keys are only shown in the menu
    ['jmatch', touche('p', CTRL), null],
    ['jmatch', touche('z', CTRL), null],
    ['jmatch', touche('y', CTRL), null],
    // the unit window: no Insert menu, no Options
    ['kozt', touche('w', CTRL), 'creer'],
    ['kozt', touche('k', CTRL), null],
    ['kozt', touche('F8'), null],
    ['kozt', touche('q', CTRL), 'fermer'],
  ];
  for (const [type, e, attendu] of CAS) {
    const n = entreeDeTouche(menusDe(type), e, RACCOURCIS);
    const vu = n ? [n.canal ?? n.action, ...(n.args ?? [])].join(' ') : null;
    assert.equal(vu, attendu, `${type} ${JSON.stringify(e)}`);
  }
  // a shortcut left out of the handled list is not taken
  assert.equal(entreeDeTouche(menusDe('jmatch'), touche('d', CTRL), RACCOURCIS.filter((r) => r !== 'D')), null);
});

test('texte des raccourcis dans les menus', () => {
  assert.equal(texteRaccourci('CmdOrCtrl+Shift+S'), 'Ctrl+Shift+S');
  assert.equal(texteRaccourci('F8'), 'F8');
  const fichier = menu('jmatch', 'Fichier');
  const affiches = fichier.filter((n) => raccourciAffiche(n, RACCOURCIS)).map((n) => texteRaccourci(n.accel));
  assert.deepEqual(affiches, ['Ctrl+N', 'Ctrl+O', 'Ctrl+S', 'Ctrl+Shift+S', 'Ctrl+P', 'Ctrl+W', 'Ctrl+D', 'Ctrl+Q']);
});
