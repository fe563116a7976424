// Makes the supplied examples (manuel/exemples/) with the engine's own
// writers: the exercise files, the unit, the QMap picture drawn with
// ImageMagick and the sounds spoken by espeak-ng and encoded to MP3 by lame.
// Run on demand; its output is committed:
//   node manuel/source/fabriquer-exemples.mjs
import { execFileSync } from 'node:child_process';
import { existsSync, mkdirSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { ENTREES } from '../../moteur/types/index.mjs';
import { grilleVide } from '../../outils/jcross/moteur.mjs';
import * as kozt from '../../outils/kozt/moteur/modele.mjs';
import { baliseSon } from '../../pages/editeurs/inserer/balises.js';
import { CONSIGNES_FORMATS } from '../../moteur/langues.mjs';

const DOSSIER = fileURLToPath(new URL('../exemples/', import.meta.url));
const IMAGE = 'pomme-de-terre.png';
const CREATEUR = 'Quillamberton';

// A new model of a tool with the fields every example shares.
function nouveau(type, titre, reste = {}) {
  const m = ENTREES[type].modeleVide();
  m.titre = titre;
  m.createur = CREATEUR;
  return Object.assign(m, reste);
}
const sousTitre = (section, texte) => { section['exercise-subtitle'] = texte; };
const paire = (g, d, gfixe = true) => ({ g, gfixe, d, dfixe: false });
// a play button, as the editors' Insert › Sound writes it
const bouton = (son) => baliseSon(`sounds/${son}.mp3`);

function jmatch() {
  const couleurs = [['red', 'rouge'], ['blue', 'bleu'], ['green', 'vert'], ['yellow', 'jaune'], ['black', 'noir']];
  const capitales = nouveau('jmatch', 'Capital cities', { format: 'jmh', paires: [['France', 'Paris'], ['Spain', 'Madrid'], ['Italy', 'Rome'], ['Germany', 'Berlin']].map(([g, d]) => paire(g, d)) });
  const categories = nouveau('jmatch', 'Food', {
    format: 'jms',
    paires: [['Fruit', 'apple'], ['Fruit', 'banana'], ['Fruit', 'orange'], ['Vegetables', 'carrot'], ['Vegetables', 'potato'], ['Vegetables', 'onion'], ['', 'bread']].map(([g, d]) => paire(g, d)),
  });
  sousTitre(categories.jm, 'Sorting exercise');
  const memoire = nouveau('jmatch', 'Animals', { format: 'jmem', paires: [['dog', 'chien'], ['cat', 'chat'], ['horse', 'cheval'], ['bird', 'oiseau']].map(([g, d]) => paire(g, d)) });
  sousTitre(memoire.jm, 'Memory game');
  const cartes = nouveau('jmatch', 'Colours', {
    format: 'cartes',
    paires: [...couleurs, ['white', 'blanc']].map(([g, d]) => paire(`${bouton(g)} ${g}`, d, false)),
  });
  cartes.jm['shuffle-questions'] = '1';
  return {
    'couleurs.jmt': nouveau('jmatch', 'Colours', { format: 'liste', paires: couleurs.map(([g, d]) => paire(g, d)) }),
    'capitales.jmt': capitales,
    'categories.jmt': categories,
    'memoire.jmt': memoire,
    'cartes.jmt': cartes,
  };
}

// The two zones of the potato picture: "steam" and "potato".
const ZONES = [['steam', [170, 65, 345, 165]], ['potato', [100, 180, 420, 430]]];
function jmm() {
  const aire = (label, c) => `<area shape="rect" coords="${c.join(',')}" alt="${label}" href="#" />`;
  const tete = `<img src="${IMAGE}" alt="${IMAGE}" width="512" height="512" usemap="#map" /><br /><map name="map">${ZONES.map(([l, c]) => aire(l, c)).join('\n')}</map>`;
  const modele = (titre, format) => {
    const m = nouveau('jmm', titre, { format });
    m.paires = [{ g: tete, gfixe: true, d: '   ', dfixe: false }, ...ZONES.map(([l, c]) => paire(aire(l, c), l))];
    return m;
  };
  return {
    'pomme-de-terre.jmt': modele('The potato', 'jmm'),
    'carte-hotspot.jmt': modele('The potato (hotspot)', 'jhs'),
    'carte-jct.jmt': modele('The potato (taper)', 'jct'),
  };
}

function jquiz() {
  const r = (texte, correct, feedback = '') => ({ texte, feedback, correct, pct: correct ? '100' : '0', mc: true });
  const q = (type, texte, reponses, indice = '') => ({ texte, indice, categorie: '', poids: '100', fixe: false, type, toutSelectionner: true, reponses });
  return {
    'animaux.jqz': nouveau('jquiz', 'Animals quiz', {
      questions: [
        q('1', 'Which animal says "meow"?', [r('a cat', true, 'Yes! Cats say meow.'), r('a dog', false, 'No, dogs say woof.'), r('a cow', false, 'No, cows say moo.')]),
        q('2', 'What is the English word for "cheval"?', [r('horse', true, 'Well done!')], 'It starts with H.'),
        q('4', 'Which of these are birds?', [r('a duck', true), r('a parrot', true), r('an eagle', true), r('a cat', false)]),
      ],
    }),
  };
}

function jcloze() {
  const m = (titre, format, texte, sous) => {
    const e = nouveau('jcloze', titre, { format, texte });
    if (sous) sousTitre(e.jc, sous);
    return e;
  };
  const listes = m('My family', 'jcdd', 'My sister [[is|are|am]] ten. She [[has|have]] a dog. We [[live|lives|living]] in a small town.');
  listes.jc['include-word-list'] = '1';
  return {
    'maison.jcl': m('At home', 'standard', 'The [[cat]] is sleeping on the [[sofa|couch]]. I drink a glass of [[milk||A white drink that comes from a cow.]] every morning.'),
    'chasse-aux-erreurs.jcl': (() => {
      const e = m('A day at school', 'fia', 'Every day I [[have|has]] lunch with my friends. Then we [[go|goes]] to the library. Tom [[doesn\'t|don\'t]] like maths. He [[likes|like]] music.', 'Find the mistakes');
      e.g['user-string-1'] = '1';
      e.g['user-string-2'] = 'Mistakes left:';
      return e;
    })(),
    'listes-deroulantes.jcl': listes,
    'choix-dans-le-texte.jcl': m('At the weekend', 'choix', 'On Saturdays we [[play|plays]] football. My brother [[doesn\'t|don\'t]] come: he [[prefers|prefer]] reading. My parents [[are|is|am]] at home.'),
    'glossaire.jcl': (() => {
      const e = m('The football match', 'jg', 'The [[referee||l\'arbitre]] blew his [[whistle||le sifflet]] and the ball hit the [[goal posts||les poteaux]].', 'Reading');
      // the glossary's own instructions: it has no button to press
      e.jc.instructions = CONSIGNES_FORMATS.jg.en;
      return e;
    })(),
    'dictee.jcl': m('My family', 'dictee', `${bouton('dictee-1')} [[My brother is twelve.]]<br />${bouton('dictee-2')} [[We have a big garden.]]<br />${bouton('dictee-3')} [[My grandmother lives in London.]]`),
  };
}

function jmix() {
  const phrase = nouveau('jmix', 'A simple sentence', { segments: ['The', 'cat', 'sleeps', 'on', 'the', 'sofa', '.'] });
  sousTitre(phrase.jx, 'Mixed-up sentence');
  const trois = nouveau('jmix', 'Three questions', {
    format: 'plusieurs',
    segments: ['do', 'you', 'like', 'playing', 'chess', '?'],
    phrasesSuivantes: [
      { segments: ['does', 'your', 'mother', 'like', 'cooking', '?'], alternatives: [] },
      { segments: ['do', 'pupils', 'join', 'clubs', '?'], alternatives: [] },
    ],
  });
  const dialogue = nouveau('jmix', 'At the shop', {
    format: 'lignes',
    segments: ['A: Good morning! Can I help you?', 'B: Yes, I would like some apples, please.', 'A: How many would you like?', 'B: Six, please. How much are they?', 'A: That is two pounds.', 'B: Here you are. Thank you!'],
  });
  return { 'phrase.jmx': phrase, 'trois-questions.jmx': trois, 'dialogue.jmx': dialogue };
}

// A grid with words written across (h) or down (v) from a cell (layouts
// where every run of letters is one of the words).
function grille(lignes, colonnes, mots) {
  const g = grilleVide(lignes, colonnes);
  for (const [mot, r, c, sens] of mots) {
    [...mot].forEach((l, i) => { g[sens === 'v' ? r + i : r][sens === 'v' ? c : c + i] = l; });
  }
  return g;
}
function jcross() {
  const animaux = nouveau('jcross', 'Animals crossword', {
    grille: grille(8, 8, [['ELEPHANT', 4, 0, 'h'], ['GIRAFFE', 1, 5, 'v'], ['ZEBRA', 3, 0, 'v'], ['LION', 1, 0, 'h'], ['TIGER', 7, 2, 'h'], ['MONKEY', 0, 2, 'v']]),
    indices: { ELEPHANT: 'A very big grey animal with a trunk.', ZEBRA: 'A horse with black and white stripes.', LION: 'The king of the jungle.', TIGER: 'A big orange cat with black stripes.', MONKEY: 'It climbs trees and eats bananas.', GIRAFFE: 'The animal with the longest neck.' },
  });
  const nourriture = { BREAD: 'le pain', CHEESE: 'le fromage', APPLE: 'la pomme', MILK: 'le lait', CHICKEN: 'le poulet', ORANGE: 'l\'orange', BUTTER: 'le beurre', EGG: 'l\'œuf', FISH: 'le poisson', CARROT: 'la carotte' };
  const motsMeles = nouveau('jcross', 'Food', {
    format: 'motsmelesdef',
    grille: grille(8, 13, [['CHICKEN', 0, 1, 'h'], ['CHEESE', 0, 4, 'v'], ['BUTTER', 2, 0, 'h'], ['ORANGE', 2, 7, 'h'], ['CARROT', 4, 6, 'h'], ['BREAD', 6, 5, 'h'], ['APPLE', 5, 0, 'h'], ['MILK', 0, 9, 'h'], ['FISH', 7, 0, 'h'], ['EGG', 7, 10, 'h']]),
    indices: nourriture,
  });
  sousTitre(motsMeles.jw, 'Word search');
  return { 'mots-croises.jcw': animaux, 'mots-meles.jcw': motsMeles };
}

function jspeak() {
  const m = nouveau('jspeak', 'Repeat after me', { items: ['Hello!', 'How are you?', 'I like potatoes.', 'thirteen', 'Nice to meet you.'] });
  Object.assign(m.jsk, { niveau: 'normale', essais: '3', seuil: '85', texte: 'apres', echecs: '2', revelation: 'indice', envoi: '0', moteur: 'local' });
  return { 'repeter.jsk': m };
}

function uniteExemple() {
  const u = kozt.modeleVide();
  u.titre = 'Animals, capitals and home';
  u.createur = CREATEUR;
  u.exercices = [{ fichier: 'animaux.jqz', titre: '' }, { fichier: 'capitales.jmt', titre: 'Capital cities' }, { fichier: 'maison.jcl', titre: '' }];
  u.options.langue = 'en';
  return kozt.ecrire(u);
}

export function exemples() {
  const fichiers = {};
  const ecrire = (type, modeles) => {
    for (const [nom, m] of Object.entries(modeles)) fichiers[nom] = ENTREES[type].ecrire(m);
  };
  ecrire('jmatch', jmatch());
  ecrire('jmm', jmm());
  ecrire('jquiz', jquiz());
  ecrire('jcloze', jcloze());
  ecrire('jmix', jmix());
  ecrire('jcross', jcross());
  ecrire('jspeak', jspeak());
  fichiers['unite-exemple.qbu'] = uniteExemple();
  return fichiers;
}

// The sounds: what each one says.
export const SONS = {
  red: 'red', blue: 'blue', green: 'green', yellow: 'yellow', black: 'black', white: 'white',
  'dictee-1': 'My brother is twelve.', 'dictee-2': 'We have a big garden.', 'dictee-3': 'My grandmother lives in London.',
};

function sons() {
  const travail = mkdtempSync(join(tmpdir(), 'qb-sons-'));
  try {
    mkdirSync(join(DOSSIER, 'sounds'), { recursive: true });
    for (const [nom, texte] of Object.entries(SONS)) {
      const wav = join(travail, `${nom}.wav`);
      execFileSync('espeak-ng', ['-v', 'en-gb', '-s', '140', '-w', wav, '--', texte]);
      execFileSync('lame', ['--quiet', '-m', 'm', '-b', '48', '--resample', '22.05', '--id3v2-only', '--tt', texte, wav, join(DOSSIER, 'sounds', `${nom}.mp3`)]);
    }
  } finally {
    rmSync(travail, { recursive: true, force: true });
  }
}

// A steaming potato on a plain background, the steam above it.
function image() {
  const convert = existsSync('/usr/bin/convert') ? '/usr/bin/convert' : 'convert';
  execFileSync(convert, [
    '-size', '512x512', 'xc:#F7F5F0',
    '-fill', '#B07A3C', '-stroke', '#6B4421', '-strokewidth', '6', '-draw', 'ellipse 260,305 150,110 0,360',
    '-fill', '#6B4421', '-stroke', 'none', '-draw', 'circle 200,280 206,286', '-draw', 'circle 300,330 306,336', '-draw', 'circle 330,260 335,265',
    '-fill', 'none', '-stroke', '#9AA3AD', '-strokewidth', '8',
    '-draw', 'bezier 210,160 190,130 230,110 210,75', '-draw', 'bezier 260,160 240,130 280,110 260,75', '-draw', 'bezier 310,160 290,130 330,110 310,75',
    '-strip', '-define', 'png:exclude-chunks=date,time', join(DOSSIER, IMAGE),
  ]);
}

if (process.argv[1] && fileURLToPath(import.meta.url) === process.argv[1]) {
  mkdirSync(DOSSIER, { recursive: true });
  for (const [nom, contenu] of Object.entries(exemples())) writeFileSync(join(DOSSIER, nom), contenu);
  image();
  sons();
}
