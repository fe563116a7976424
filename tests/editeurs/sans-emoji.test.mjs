// The program's own windows draw their symbols from their icon set, never
// from an emoji font a desktop may lack (its glyphs then show as empty
// boxes): the home window and every editor, with their dialogs as the page
// holds them (hidden ones included), show no character that is drawn as an
// emoji by default, asks for the emoji form, or lies among the pictographs. The student pages in
// the previews are left aside: they keep their own symbols.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { OUTILS_CATALOGUE } from '../../moteur/catalogue.mjs';
import { preparer } from './commun.mjs';

let env;
before(async () => { env = await preparer(); });
after(() => env?.fermer());

// Every shown text of the document: text nodes (not scripts, styles or the
// preview frames' documents), the texts of attributes a reader or a tip
// shows, and what style rules write before and after elements.
const textesAffiches = () => {
  // drawn as an emoji by default, asking for the emoji form, or a pictograph
  // of the planes that text fonts leave to emoji fonts (🖨, 🖼...)
  const emoji = /\p{Emoji_Presentation}|\uFE0F|[\u{1F000}-\u{1FAFF}]/u;
  const trouves = [];
  const ou = (e) => (e.id ? `#${e.id}` : e.className && typeof e.className === 'string' ? `${e.tagName}.${e.className.split(' ')[0]}` : e.tagName);
  const parcours = document.createTreeWalker(document.documentElement, NodeFilter.SHOW_TEXT);
  for (let n = parcours.nextNode(); n; n = parcours.nextNode()) {
    const parent = n.parentElement;
    if (!parent || ['SCRIPT', 'STYLE', 'NOSCRIPT'].includes(parent.tagName)) continue;
    if (emoji.test(n.nodeValue)) trouves.push(`${ou(parent)} : ${n.nodeValue.trim()}`);
  }
  for (const e of document.querySelectorAll('*')) {
    for (const a of ['title', 'aria-label', 'placeholder', 'alt', 'value']) {
      const v = e.getAttribute(a);
      if (v && emoji.test(v)) trouves.push(`${ou(e)}[${a}] : ${v}`);
    }
    for (const pseudo of ['::before', '::after']) {
      const c = getComputedStyle(e, pseudo).content;
      if (c && c !== 'none' && emoji.test(c)) trouves.push(`${ou(e)}${pseudo} : ${c}`);
    }
  }
  return trouves;
};

test('ni la fenêtre d’accueil ni aucun éditeur n’affiche d’émoji', async () => {
  const pages = ['accueil.html', ...OUTILS_CATALOGUE.map((t) => t.page)];
  const fautes = [];
  for (const page of pages) {
    await env.avecEditeur({ page, avantPret: page === 'accueil.html' }, async (p) => {
      if (page === 'accueil.html') await p.waitForSelector('#b-jspeak');
      // Configure's dialog is built once the page has drawn
      else await p.waitForFunction(() => document.getElementById('t-config').hidden || document.getElementById('dlg') !== null);
      for (const t of await p.evaluate(textesAffiches)) fautes.push(`${page} ${t}`);
      // with what an exercise adds: a listening document, a timeline's event with its picture and sound
      if (page === 'accueil.html') return;
      await p.evaluate(() => {
        window.qbSonde.M.son = { actif: true, fichier: 'texte.mp3', ecoutes: '1' };
        if (Array.isArray(window.qbSonde.M.evenements)) window.qbSonde.M.evenements.push({ date: '1789', texte: 'Bastille', image: 'prise.png', son: 'cloche.mp3' });
        window.qbSonde.vue.dessiner();
        window.qbSonde.majStatut();
      });
      for (const t of await p.evaluate(textesAffiches)) fautes.push(`${page} (rempli) ${t}`);
    });
  }
  assert.deepEqual(fautes, []);
});
