// The manual's seven pages as the program embeds them (web/genere/manuel/):
// the same structure in every language, pictures that resolve, no script and
// no link out of the page, and the menu labels and shortcuts it names equal
// to the program's own menus, key handlers and dictionaries.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync, readFileSync, readdirSync } from 'node:fs';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { LANGUES_MANUEL, fichierManuel, traducteur, pagesManuel } from '../../manuel/source/gabarit.mjs';
import { menusDe, texteRaccourci } from '../../pages/editeurs/menu/menus.js';
import { canalDeTouche } from '../../pages/editeurs/noyau/touches.js';
import { toucheGrille } from '../../outils/jcross/editeur/jcross.js';
import { OUTILS_CATALOGUE } from '../../moteur/catalogue.mjs';
import { MANUELS, remplir } from '../../pages/interface/langue.js';

const racine = fileURLToPath(new URL('../..', import.meta.url));
const dossier = join(racine, 'web', 'genere', 'manuel');
const lirePage = (code) => readFileSync(join(dossier, fichierManuel(code)), 'utf8');
const PAGES = Object.fromEntries(LANGUES_MANUEL.map((code) => [code, lirePage(code)]));

const decoder = (t) => t.replace(/<[^>]*>/g, '').replace(/&lt;/g, '<').replace(/&gt;/g, '>').replace(/&quot;/g, '"').replace(/&amp;/g, '&');
const tous = (html, re) => [...html.matchAll(re)];

// What must be the same in every language: headings with their anchors,
// tables with their row counts, figures and their pictures (the language's
// screenshot folder read as the French page's images/), boxes, links.
function structure(html) {
  const corps = html.slice(html.indexOf('<body'));
  return {
    titres: tous(corps, /<h([1-4])(?: id="([^"]*)")?>/g).map((m) => `h${m[1]}#${m[2] ?? ''}`),
    tableaux: tous(corps, /<table[^>]*>([\s\S]*?)<\/table>/g).map((m) => tous(m[1], /<tr/g).length),
    figures: tous(corps, /<figure[^>]*>/g).map((m) => m[0]),
    images: tous(corps, /<img src="([^"]*)"/g).map((m) => m[1].replace(/^images-[a-z]{2}\//, 'images/')),
    galeries: tous(corps, /class="galerie"/g).length,
    astuces: tous(corps, /class="astuce"/g).length,
    avertissements: tous(corps, /class="attention"/g).length,
    liens: tous(corps, /<a href="([^"]*)"/g).map((m) => m[1]),
  };
}

test('les pages construites sont celles des sources, une par langue, aux noms que cherche le programme', async () => {
  assert.deepEqual(Object.keys(await pagesManuel()).sort(), Object.values(MANUELS).sort());
  for (const [nom, html] of Object.entries(await pagesManuel())) assert.equal(readFileSync(join(dossier, nom), 'utf8'), html, nom);
});

// The reference page's fixed frame: the anchors of its chapters, sections
// and sheets in order, its tables, figures and pictures, its boxes.
const ANCRES = [
  'presentation', 'installation', 'premiers-pas', 'fenetre', 'outils', 'qmatch', 'fiche-jmh', 'fiche-jms', 'fiche-jmem', 'fiche-cartes',
  'qquiz', 'qcloze', 'fiche-fia', 'fiche-fib', 'fiche-jcdd', 'fiche-choix', 'fiche-jgloss', 'fiche-dictee', 'qmix', 'fiche-lignes',
  'qcross', 'fiche-motsmeles', 'qmm', 'timeline', 'qspeak', 'kozt', 'inserer', 'medias-a-cote', 'configurer', 'apparence', 'eleves',
  'styles', 'langue-eleves', 'papier', 'ia', 'en-ligne', 'version-en-ligne', 'hp7', 'problemes', 'raccourcis', 'glossaire',
];
// the pictures in page order; * marks a screenshot taken in each language
const IMAGES = [
  'accueil*', 'qmatch-editeur*', 'page-qmatch-glisser', 'qquiz-editeur*',
  'page-qmatch-liste', 'page-jmh', 'page-jms', 'page-jmsv', 'page-jmem', 'page-cartes', 'qquiz-editeur*',
  'qcloze-editeur*', 'page-qcloze', 'page-fia', 'page-fib', 'page-jcdd', 'page-choix', 'page-jgloss', 'page-dictee',
  'qmix-editeur*', 'page-qmix', 'page-lignes', 'qcross-editeur*', 'page-qcross', 'page-motsmeles', 'qmm-editeur*', 'page-qmm',
  'qspeak-editeur*', 'qspeak-reglages*', 'kozt-ecran*', 'kozt-reglages*', 'kozt-sommaire', 'kozt-exercice', 'kozt-pages-existantes*',
  'menu-inserer*', 'inserer-lien*', 'config-titresconsignes*', 'config-apparence*', 'config-boutons*', 'page-qquiz',
  'style-tuiles', 'style-quillamberton', 'style-ludique', 'style-sobre', 'style-cartes', 'style-quiz-couleurs', 'style-classique', 'style-ludique-sombre',
];

test('la page de référence a le cadre fixe du manuel : titres, ancres, tableaux, figures, encadrés, liens', () => {
  const s = structure(PAGES.fr);
  const compte = (n) => s.titres.filter((t) => t.startsWith(`h${n}`)).length;
  assert.deepEqual([s.titres.length, compte(1), compte(2), compte(3), compte(4)], [66, 1, 16, 31, 18]);
  assert.deepEqual(s.titres.map((t) => t.split('#')[1]).filter(Boolean), ANCRES);
  assert.equal(s.tableaux.length, 23);
  assert.equal(s.figures.length, 48);
  assert.deepEqual(s.images, ['images/icone.png', ...IMAGES.map((n) => `images/${n.replace('*', '')}.png`)]);
  assert.deepEqual([s.galeries, s.astuces, s.avertissements], [2, 7, 12]);
  // the contents, under each chapter title the way back to them, and one
  // more link: to the online version, from chapter 2
  assert.deepEqual(s.liens.slice(16).filter((l) => l !== '#sommaire'), ['#version-en-ligne']);
  assert.equal(s.liens.filter((l) => l === '#sommaire').length, 16);
  const chapitre2 = PAGES.fr.slice(PAGES.fr.indexOf('<h2 id="installation"'), PAGES.fr.indexOf('<h2 id="premiers-pas"'));
  assert.match(chapitre2, /<a href="#version-en-ligne">/);
  // the screenshots of the program's windows are the language's own; the rest is shared
  for (const code of LANGUES_MANUEL.filter((c) => c !== 'fr')) {
    const src = tous(PAGES[code], /<img src="([^"]*)"/g).map((m) => m[1]).slice(1);
    assert.deepEqual(src, IMAGES.map((n) => (n.endsWith('*') ? `images-${code}/${n.slice(0, -1)}.png` : `images/${n}.png`)), code);
  }
});

test('même structure dans les sept langues, une seule feuille de style identique', () => {
  const reference = structure(PAGES.fr);
  assert.equal(reference.titres.filter((t) => t.startsWith('h1')).length, 1);
  assert.equal(reference.titres.filter((t) => t.startsWith('h2')).length, 16);
  const style = (html) => tous(html, /<style>([\s\S]*?)<\/style>/g).map((m) => m[1]);
  for (const code of LANGUES_MANUEL) {
    const html = PAGES[code];
    assert.match(html, new RegExp(`^<!DOCTYPE html>\\n<html lang="${code}">`), code);
    assert.match(html, /<meta charset="utf-8">/);
    assert.match(html, /<meta name="viewport" content="width=device-width, initial-scale=1">/);
    assert.deepEqual(structure(html), reference, code);
    assert.deepEqual(style(html), style(PAGES.fr), code);
    assert.equal(style(html).length, 1);
    // a translated page names its own language's screenshots
    if (code !== 'fr') for (const m of tous(html, /src="images-([a-z]{2})\//g)) assert.equal(m[1], code);
  }
});

test('chaque image est un fichier embarqué, avec un texte de remplacement ; chaque figure a sa légende', () => {
  for (const code of LANGUES_MANUEL) {
    for (const [balise, src] of tous(PAGES[code], /<img src="([^"]*)"[^>]*>/g)) {
      assert.ok(existsSync(join(dossier, src)), `${code} : ${src}`);
      assert.match(balise, /alt="[^"]*\S[^"]*"/, `${code} : ${src}`);
    }
    for (const [f] of tous(PAGES[code], /<figure[\s\S]*?<\/figure>/g)) assert.match(f, /<figcaption>[^<]+/, code);
  }
});

test('ni script, ni formulaire, ni lien hors de la page', () => {
  for (const code of LANGUES_MANUEL) {
    const html = PAGES[code];
    assert.doesNotMatch(html, /<script|<form|<iframe|<object|<embed|\son[a-z]+=|javascript:/i, code);
    const ancres = new Set(tous(html, /\sid="([^"]+)"/g).map((m) => m[1]));
    const cibles = tous(html, /\s(?:href|src|action)="([^"]*)"/g).map((m) => m[1]);
    for (const c of cibles) {
      if (c.startsWith('#')) assert.ok(ancres.has(c.slice(1)), `${code} : ancre ${c}`);
      else assert.match(c, /^images(-[a-z]{2})?\/[a-z0-9-]+\.png$/, `${code} : ${c}`);
    }
    // the contents lead to the sixteen chapters, in order
    const sommaire = tous(html.slice(html.indexOf('<nav'), html.indexOf('</nav>')), /href="#([^"]+)"/g).map((m) => m[1]);
    assert.deepEqual(sommaire, tous(html, /<h2 id="([^"]+)"/g).map((m) => m[1]), code);
  }
});

// The shortcuts the program has: its menus' (every tool and the unit
// window), its editor core's, the crossword grid's Enter, and the keys the
// menu bar and the QMap editor take (F10, Delete) and Escape for the preview.
function raccourcisDuProgramme() {
  const r = new Set();
  const parcourir = (entrees) => entrees.forEach((e) => (e.submenu ? parcourir(e.submenu) : e.accel && r.add(texteRaccourci(e.accel))));
  for (const { cle } of OUTILS_CATALOGUE) parcourir(menusDe(cle));
  parcourir(menusDe('kozt'));
  // (with Shift, a key that asks for something else than without it)
  for (const k of 'ABCDEFGHIJKLMNOPQRSTUVWXYZ') {
    const seul = canalDeTouche({ key: k.toLowerCase(), ctrlKey: true });
    const maj = canalDeTouche({ key: k, ctrlKey: true, shiftKey: true });
    if (seul) r.add(`Ctrl+${k}`);
    if (maj && maj !== seul) r.add(`Ctrl+Shift+${k}`);
  }
  if (canalDeTouche({ key: 'Escape' }, { apercuOuvert: true })) r.add('Escape');
  if (toucheGrille('Enter', 0, 0, 'h', true)?.basculer) r.add('Enter');
  const barre = readFileSync(join(racine, 'pages/editeurs/menu/barre.js'), 'utf8');
  if (barre.includes("e.key === 'F10'")) r.add('F10');
  const jmm = readFileSync(join(racine, 'outils/jmm/editeur/vue.js'), 'utf8');
  if (jmm.includes("e.key !== 'Delete'")) r.add('Delete');
  return r;
}

test('le tableau des raccourcis est celui du programme, dans chaque langue', () => {
  const attendus = [...raccourcisDuProgramme()].sort();
  for (const code of LANGUES_MANUEL) {
    const lignes = tous(PAGES[code], /<tr data-touche="([^"]+)"><td><kbd>([^<]+)<\/kbd>/g);
    assert.deepEqual(lignes.map((m) => m[1]).sort(), attendus, code);
    // a Ctrl shortcut is written as the menus write it
    for (const [, cle, texte] of lignes) if (cle.startsWith('Ctrl+') || /^F\d+$/.test(cle)) assert.equal(decoder(texte), cle, code);
  }
});

test('chaque libellé de menu cité est un chemin des menus du programme dans la langue de la page', () => {
  for (const code of LANGUES_MANUEL) {
    const traduire = traducteur(code);
    const T = (texte, ...args) => remplir(traduire(texte), args);
    const chemins = new Set();
    const parcourir = (entrees, avant) => entrees.forEach((e) => {
      if (!e.label) return;
      const chemin = [...avant, e.label];
      chemins.add(chemin.join(' › '));
      if (e.submenu) parcourir(e.submenu, chemin);
    });
    for (const { cle } of OUTILS_CATALOGUE) parcourir(menusDe(cle, T), []);
    parcourir(menusDe('kozt', T), []);
    const cites = tous(PAGES[code], /<span class="menu">([\s\S]*?)<\/span>/g).map((m) => decoder(m[1]));
    assert.ok(cites.length > 10, code);
    for (const c of cites) assert.ok(chemins.has(c), `${code} : « ${c} » n'est pas un menu du programme`);
  }
});

// What each language's page says where a teacher met a fault: the cover, the
// way back to the contents, the recent files of chapter 14, the examples of
// chapter 16.
const PAR_LANGUE = [
  // code, cover text, way back, chapter 14 on the recent files
  ['fr', 'Icône de Quillamberton', '↑ Sommaire', 'affiche la fenêtre d\'accueil'],
  ['de', 'Symbol von Quillamberton', '↑ Inhalt', 'holt das Startfenster nach vorn'],
  ['en', 'Quillamberton icon', '↑ Contents', 'brings the home window forward'],
  ['es', 'Icono de Quillamberton', '↑ Índice', 'muestra la ventana de inicio'],
  ['it', 'Icona di Quillamberton', '↑ Indice', 'porta in primo piano la finestra iniziale'],
  ['nl', 'Pictogram van Quillamberton', '↑ Inhoud', 'brengt het startvenster naar voren'],
  ['pt', 'Ícone do Quillamberton', '↑ Índice', 'traz a janela inicial para a frente'],
];

test('dans chaque langue : l’icône de 512 px en couverture, le retour au sommaire sous chaque chapitre, les fichiers récents, les 22 exemples', () => {
  // the program's 512 px icon, as a PNG says its size
  const icone = readFileSync(join(dossier, 'images', 'icone.png'));
  assert.deepEqual([icone.readUInt32BE(16), icone.readUInt32BE(20)], [512, 512]);
  assert.deepEqual(PAR_LANGUE.map(([code]) => code).sort(), [...LANGUES_MANUEL].sort());
  const exemples = readdirSync(join(racine, 'manuel', 'exemples')).filter((f) => /\.(j..|qbu)$/.test(f)).sort();
  for (const [code, couverture, retour, recents] of PAR_LANGUE) {
    const html = PAGES[code];
    assert.match(html, new RegExp(`<img src="images/icone.png" alt="${couverture}" width="120">`), code);
    const chapitres = tous(html, /<h2 id="[^"]+">[^<]*<\/h2>\n(<p class="retour">.*<\/p>)?/g);
    assert.equal(chapitres.length, 16, code);
    for (const [, lien] of chapitres) assert.equal(lien, `<p class="retour"><a href="#sommaire">${retour}</a></p>`, code);
    const problemes = decoder(html.slice(html.indexOf('<h2 id="problemes"'), html.indexOf('<h2 id="raccourcis"')));
    assert.ok(problemes.includes(recents), `${code} : ${recents}`);
    // the table of chapter 16 names every example once, the speaking exercise and the unit included
    const table = html.slice(html.lastIndexOf('<table>'), html.lastIndexOf('</table>'));
    const noms = tous(table, /<tr><td><code>([^<]+)<\/code>/g).map((m) => m[1]);
    assert.deepEqual([...noms].sort(), exemples, code);
    assert.deepEqual(noms.slice(-2), ['repeter.jsk', 'unite-exemple.qbu'], code);
  }
});
