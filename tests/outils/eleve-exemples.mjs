// The supplied examples (manuel/exemples/) as a student meets them: the
// page each file makes, written as the program writes it into a copy of the
// examples folder (so that the picture and the sounds are found beside it),
// the unit's pages made by the unit builder there, and one row per page:
//   pret(o)     the page is ready to play;
//   juste(o)    answers everything right through the page's controls (the
//               players of eleve-moteurs.mjs), the page then ends at 100 %;
//   partiel(o)  a few answers given, the rest left: what the manual's
//               pictures show;
//   fini        the page's own end flag when it has no Finish button;
//   sansScore   a page that has nothing to score (it is then only shown).
// Used by tests/manuel/exemples-eleve.test.mjs and the manual's screenshots.
import assert from 'node:assert/strict';
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { TYPES, typeDuFichier, integrerPlayer } from '../../moteur/registre.mjs';
// Loading the looks hands the page look to the registry's generators.
import '../../moteur/habillages.mjs';
import { Kozt } from '../../outils/kozt/moteur/index.mjs';
import * as unite from '../../outils/kozt/moteur/modele.mjs';
import { avecSonde } from './moteurs.mjs';
import {
  message, verifier, glisserCarte, trier, paires, retourner, juger, zones, remplir, listes, fautes, corriger,
  cliquerSegments, phrases, ranger, ecrire, tracerMots, consigne, pretObjet, pretImage, pretGlobal, pretTrous,
} from './eleve-moteurs.mjs';

export const DOSSIER_EXEMPLES = fileURLToPath(new URL('../../manuel/exemples/', import.meta.url));

// A score of 100 % in a page's words (English here).
const CENT = /\b100\s*%/;
const QUIZ_OUVERT = (o) => o.attendre(() => window.State?.length === I.length && QList.length === I.length);

// The quiz of animaux.jqz: each question answered right, one after the
// other (`jusqua` questions only).
async function quizAnimaux(o, jusqua = 3) {
  if (await o.evaluer(() => !!document.querySelector('#ShowMethodButton'))) await o.cliquer('#ShowMethodButton');
  await o.cliquer('#Q_0_0_Btn');
  await message(o);
  if (jusqua < 2) return;
  await o.saisir('#Q_1_Guess', 'horse');
  await o.cliquer('#Q_1 button[onclick^="CheckShortAnswer"]');
  await message(o);
  if (jusqua < 3) return;
  for (const k of [0, 1, 2]) await o.cliquer(`#Q_2_${k}_Chk`);
  await o.cliquer('#Q_2 button[onclick^="CheckMultiSelAnswer"]');
  await message(o);
}

const COULEURS = [0, 1, 2, 3, 4];
// (each card's word opens with its sound's play link: the card is turned by
// its button, a click in its middle could land on the link)
const RETOURNER = '#BoutonRetourner';
const PHRASES_TROIS = [['do', 'you', 'like', 'playing', 'chess', '?'], ['does', 'your', 'mother', 'like', 'cooking', '?'], ['do', 'pupils', 'join', 'clubs', '?']];
const DIALOGUE = ['A: Good morning! Can I help you?', 'B: Yes, I would like some apples, please.', 'A: How many would you like?',
  'B: Six, please. How much are they?', 'A: That is two pounds.', 'B: Here you are. Thank you!'];
// The crossword's entries by number, as the grid numbers them in reading order.
const GRILLE = [[1, 'D', 'monkey'], [2, 'A', 'lion'], [3, 'D', 'giraffe'], [4, 'D', 'zebra'], [5, 'A', 'elephant'], [6, 'A', 'tiger']];
const ERREURS = { 0: 'have', 1: 'go', 2: 'doesn\'t', 3: 'likes' };

/**
 * The rows, by page name (a file of the examples, or `fichier|format` for
 * the same file in another page format, or `unite/page` for a page of the unit).
 */
export const EXEMPLES_ELEVE = {
  'couleurs.jmt': {
    pret: pretObjet('JsonEx'),
    async juste(o) {
      for (const k of COULEURS) await o.choisir(`#R_${k}`, k);
      assert.match(await verifier(o), CENT);
    },
    async partiel(o) {
      for (const k of [0, 1]) await o.choisir(`#R_${k}`, k);
    },
  },
  'couleurs.jmt|glisser': {
    pret: pretObjet('DragEx'),
    async juste(o) {
      for (const k of COULEURS) await glisserCarte(o, `#R_${k}`, `#L_${k}`);
      assert.match(await verifier(o), CENT);
    },
    async partiel(o) {
      for (const k of [0, 1]) await glisserCarte(o, `#R_${k}`, `#L_${k}`);
    },
  },
  'capitales.jmt': {
    pret: pretObjet('DragEx'),
    async juste(o) {
      for (const k of [0, 1, 2, 3]) await glisserCarte(o, `#R_${k}`, `#L_${k}`);
      assert.match(await verifier(o), CENT);
    },
    async partiel(o) {
      for (const k of [0, 1]) await glisserCarte(o, `#R_${k}`, `#L_${k}`);
    },
  },
  ...Object.fromEntries(['categories.jmt', 'categories.jmt|jmsv'].map((nom) => [nom, {
    pret: pretObjet('DragEx'),
    async juste(o) {
      await trier(o, { Fruit: [0, 1, 2], Vegetables: [3, 4, 5] });
      assert.match(await verifier(o), CENT);
    },
    async partiel(o) {
      await trier(o, { Fruit: [0, 1], Vegetables: [3] });
    },
  }])),
  'memoire.jmt': {
    pret: (o) => o.attendre(() => window.M?.length === 8 && document.getElementById('Card_0') !== null),
    fini: 'Finished',
    async juste(o) {
      for (const [a, b] of await paires(o)) await retourner(o, a, b);
      await message(o);
    },
    async partiel(o) {
      const [[a, b]] = await paires(o);
      await retourner(o, a, b);
    },
  },
  'cartes.jmt': {
    pret: (o) => o.attendre(() => window.Paquet?.length === 6),
    fini: 'Finished',
    async juste(o) {
      for (let i = 0; i < 6; i++) await juger(o, true, RETOURNER);
    },
    async partiel(o) {
      await juger(o, true, RETOURNER);
      await o.attendre(() => document.querySelector('#BoutonSavais').disabled);
      await o.cliquer(RETOURNER);
      await o.attendre(() => !document.querySelector('#BoutonSavais').disabled);
    },
  },
  'pomme-de-terre.jmt': {
    pret: pretImage,
    fini: 'Finished',
    async juste(o) {
      for (const k of [0, 1]) await o.glisser(`#Card_${k}`, `#Zone_${k}`);
      assert.match(await verifier(o), CENT);
    },
    async partiel(o) {
      await o.glisser('#Card_0', '#Zone_0');
    },
  },
  'carte-hotspot.jmt': {
    pret: pretImage,
    fini: 'Finished',
    async juste(o) {
      assert.match(await zones(o, 0, { steam: 0, potato: 1 }), CENT);
    },
  },
  'carte-jct.jmt': {
    pret: pretImage,
    fini: 'Finished',
    async juste(o) {
      for (const [k, mot] of ['steam', 'potato'].entries()) await o.saisir(`#Jct_${k}`, mot);
      assert.match(await verifier(o), CENT);
    },
  },
  'animaux.jqz': {
    pret: QUIZ_OUVERT,
    juste: (o) => quizAnimaux(o),
    partiel: (o) => quizAnimaux(o, 1),
  },
  'maison.jcl': {
    pret: pretTrous('#Gap0'),
    async juste(o) {
      assert.match(await remplir(o, { 0: 'cat', 1: 'couch', 2: 'milk' }), CENT);
    },
    async partiel(o) {
      await o.saisir('#Gap0', 'cat');
    },
  },
  'chasse-aux-erreurs.jcl': {
    pret: pretTrous('#GapSpan0 > span[role="button"]'),
    async juste(o) {
      assert.match(await fautes(o, 4, false), CENT);
    },
    async partiel(o) {
      await fautes(o, 2, false);
    },
  },
  'chasse-aux-erreurs.jcl|fib': {
    pret: pretTrous('#GapSpan0 > span[role="button"]'),
    async juste(o) {
      assert.match(await corriger(o, ERREURS), CENT);
    },
    async partiel(o) {
      await o.cliquer('#GapSpan0 > span[role="button"]');
      await o.saisir('#Gap0', ERREURS[0]);
    },
  },
  'listes-deroulantes.jcl': {
    pret: pretTrous('select#Gap0'),
    async juste(o) {
      assert.match(await listes(o, ['is', 'has', 'live']), CENT);
    },
    async partiel(o) {
      await o.choisir('#Gap0', await o.evaluer(() => [...document.querySelectorAll('#Gap0 option')].find((x) => x.text === 'is').value));
    },
  },
  'choix-dans-le-texte.jcl': {
    pret: pretTrous('.ChoiceOption'),
    async juste(o) {
      for (const k of [0, 1, 2, 3]) await o.cliquer(`#Choice${k}_0`);
      assert.match(await consigne(o), CENT);
    },
    async partiel(o) {
      for (const k of [0, 1]) await o.cliquer(`#Choice${k}_0`);
    },
  },
  'glossaire.jcl': {
    pret: pretTrous('.GlossWord'),
    sansScore: true,
    // Nothing to answer: each word's explanation shows beside it.
    async juste(o) {
      for (const [k, explication] of ['l\'arbitre', 'le sifflet', 'les poteaux'].entries()) {
        await o.cliquer(`#Gloss${k}`);
        await o.attendre((d) => document.querySelector('#GlossBubble')?.textContent === d
          && getComputedStyle(document.querySelector('#GlossBubble')).display !== 'none', explication);
      }
    },
    async partiel(o) {
      await o.cliquer('#Gloss1');
      await o.attendre(() => getComputedStyle(document.querySelector('#GlossBubble')).display !== 'none');
    },
  },
  'dictee.jcl': {
    pret: pretTrous('#DicteeTout'),
    async juste(o) {
      assert.match(await remplir(o, { 0: 'My brother is twelve.', 1: 'We have a big garden.', 2: 'My grandmother lives in London.' }), CENT);
    },
    async partiel(o) {
      await o.saisir('#Gap0', 'My brother is twelve.');
    },
  },
  'phrase.jmx': {
    pret: pretGlobal,
    async juste(o) {
      await cliquerSegments(o, ['The', 'cat', 'sleeps', 'on', 'the', 'sofa', '.']);
      assert.match(await verifier(o), CENT);
    },
    async partiel(o) {
      await cliquerSegments(o, ['The', 'cat', 'sleeps']);
    },
  },
  'trois-questions.jmx': {
    pret: pretGlobal,
    fini: 'Finished',
    juste: (o) => phrases(o, (p) => cliquerSegments(o, p), PHRASES_TROIS),
  },
  'dialogue.jmx': {
    pret: pretGlobal,
    async juste(o) {
      await ranger(o, DIALOGUE, '.Contenu');
      assert.match(await verifier(o), CENT);
    },
    async partiel(o) {
      await ranger(o, DIALOGUE.slice(0, 2), '.Contenu');
    },
  },
  'mots-croises.jcw': {
    pret: pretGlobal,
    async juste(o) {
      for (const [n, sens, mot] of GRILLE) await ecrire(o, n, sens, mot);
      assert.match(await verifier(o), CENT);
    },
    async partiel(o) {
      for (const [n, sens, mot] of GRILLE.slice(0, 3)) await ecrire(o, n, sens, mot);
    },
  },
  'mots-meles.jcw': {
    pret: pretGlobal,
    async juste(o) {
      assert.match(await tracerMots(o), CENT);
    },
    async partiel(o) {
      const mots = await o.evaluer(() => WsWords.slice(0, 3).map((w, k) => {
        const p = WsPositions[k];
        const n = WsLetters[k].length - 1;
        return [`#Ws_${p.r}_${p.c}`, `#Ws_${p.r + n * p.dr}_${p.c + n * p.dc}`];
      }));
      for (const [de, vers] of mots) await o.glisser(de, vers);
    },
  },
  'repeter.jsk': {
    // The practice page: one sentence at a time, shown after a failure or
    // on demand; the recogniser runs on the student's device, so that
    // nothing is scored here: the page shows its first item and its list.
    pret: (o) => o.attendre(() => document.querySelector('#oral-app .prog')?.textContent === '1 / 5'),
    sansScore: true,
    async juste(o) {
      assert.equal(await o.texte('#oral-app h1'), 'Repeat after me');
    },
  },
  // The unit: its index page, then each exercise page with its Next button.
  'unite/index.htm': {
    pret: (o) => o.attendre(() => document.querySelectorAll('a[href$=".htm"]').length >= 3),
    sansScore: true,
    async juste(o) {
      assert.deepEqual(await o.evaluer(() => [...document.querySelectorAll('a[href$=".htm"]')].map((a) => a.getAttribute('href'))),
        ['animaux.htm', 'capitales.htm', 'maison.htm']);
    },
  },
  'unite/animaux.htm': { pret: QUIZ_OUVERT, juste: (o) => quizAnimaux(o) },
  'unite/capitales.htm': {
    pret: pretObjet('DragEx'),
    async juste(o) {
      for (const k of [0, 1, 2, 3]) await glisserCarte(o, `#R_${k}`, `#L_${k}`);
      assert.match(await verifier(o), CENT);
    },
  },
  'unite/maison.htm': {
    pret: pretTrous('#Gap0'),
    async juste(o) {
      assert.match(await remplir(o, { 0: 'cat', 1: 'sofa', 2: 'milk' }), CENT);
    },
  },
};

/** The file name of a row's page in the folder of pagesExemples. */
export const fichierPage = (nom) => (nom.startsWith('unite/') ? nom : `${nom.replace('|', '-')}.htm`);

/**
 * A copy of the examples folder with every row's page written beside its
 * exercise (the error listener first in each, when `sonde`), and the unit
 * built into its sub-folder `unite/`: { dossier, effacer() }.
 */
export async function pagesExemples({ sonde = true, modifier = () => {} } = {}) {
  const dossier = mkdtempSync(join(tmpdir(), 'qb-exemples-'));
  cpSync(DOSSIER_EXEMPLES, dossier, { recursive: true });
  const avec = (html) => (sonde ? avecSonde(html) : html);
  for (const nom of Object.keys(EXEMPLES_ELEVE)) {
    if (nom.startsWith('unite/')) continue;
    const [fichier, format] = nom.split('|');
    const octets = readFileSync(join(dossier, fichier));
    const type = typeDuFichier(fichier, octets);
    const m = TYPES[type].lire(octets);
    if (format) m.format = format;
    modifier(m, nom);
    writeFileSync(join(dossier, fichierPage(nom)), avec(integrerPlayer(TYPES[type].genererHtm(m))));
  }
  // the unit, in a folder of its own with its three exercises
  const dossierUnite = join(dossier, 'unite');
  cpSync(DOSSIER_EXEMPLES, dossierUnite, { recursive: true });
  const u = unite.lire(readFileSync(join(dossierUnite, 'unite-exemple.qbu')));
  const ecrits = {};
  const outils = {
    lire: async (c) => readFileSync(c),
    verifier: async (_u, liste) => Object.fromEntries(liste.map((c) => [c, Object.hasOwn(ecrits, c)])),
    ecrire: async (c, t) => { ecrits[c] = t; writeFileSync(c, t); },
    integrerPlayer: (h) => avec(integrerPlayer(h)),
  };
  const r = await Kozt.creer(u, dossierUnite, outils, {});
  assert.deepEqual(r.ecrits.map((c) => c.slice(dossierUnite.length + 1)), ['animaux.htm', 'capitales.htm', 'maison.htm', 'index.htm']);
  return { dossier, effacer: () => rmSync(dossier, { recursive: true, force: true }) };
}

/** The score and whether the page is over (its Finish state, or the row's own flag). */
export const finie = (drapeau) => ({ score: window.Score, fini: drapeau ? window[drapeau] === true : FinishDejaFini() });
