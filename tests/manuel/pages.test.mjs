// The manual's seven pages as the program embeds them (web/genere/manuel/):
// the same structure in every language, pictures that resolve, no script and
// no link out of the page, and the menu labels and shortcuts it names equal
// to the program's own menus, key handlers and dictionaries.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { LANGUES_MANUEL, fichierManuel, traducteur, pagesManuel } from '../../manuel/source/gabarit.mjs';
import { menusDe, texteRaccourci } from '../../pages/editeurs/menu/menus.js';
import { canalDeTouche } from '../../pages/editeurs/noyau/touches.js';
import { toucheGrille } from '../../pages/editeurs/jcross/jcross.js';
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
      assert.match(balise, /alt="/, `${code} : ${src}`);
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
  const qmap = readFileSync(join(racine, 'pages/editeurs/jmm/vue.js'), 'utf8');
  if (qmap.includes("e.key !== 'Delete'")) r.add('Delete');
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
