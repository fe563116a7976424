// Small exercises of each tool that prints, as their editors hold them,
// shared by the builders' tables and the dialog's page tests.
import { MODULES } from '../../moteur/types/index.mjs';
import { imagePng } from '../outils/pages-jmatch.mjs';

const vide = (type) => MODULES[type].modeleVide();
const reponse = (texte, correct = false) => ({ texte, feedback: '', correct, pct: correct ? '100' : '0', mc: true });

export const pngDataUrl = (w, h) => `data:image/png;base64,${imagePng(w, h).toString('base64')}`;

export function quiz() {
  const modele = vide('jquiz');
  modele.jq.instructions = 'Choisis la bonne réponse.';
  return Object.assign(modele, {
    titre: 'Quiz des capitales',
    son: { actif: true, fichier: 'sounds/consigne.mp3', ecoutes: '2' },
    questions: [
      { ...vide('jquiz').questions[0], texte: 'Capitale de la France ?', type: '1',
        reponses: [reponse('Paris', true), reponse('Lyon'), reponse('Nice'), reponse('Lille')] },
      { ...vide('jquiz').questions[0], texte: 'Question sans réponse', reponses: [reponse('  '), reponse('')] },
      { ...vide('jquiz').questions[0], texte: 'Villes au bord de la mer ?', type: '4',
        reponses: [reponse('Dijon'), reponse('Brest', true), reponse('Metz'), reponse('Nice', true)] },
      { ...vide('jquiz').questions[0], texte: 'Capitale de l’Italie ?', type: '2', reponses: [reponse('Rome', true), reponse('Roma', true)] },
    ],
  });
}

export function texteATrous() {
  return Object.assign(vide('jcloze'), { titre: '', texte: 'The [[cat|kitten]] sat on the [[mat||a rug]].' });
}

export function melange() {
  return Object.assign(vide('jmix'), {
    titre: 'Remettre en ordre',
    segments: ['The cat', 'sat', 'on the mat', '.'],
    alternatives: ['On the mat sat the cat.'],
    phrasesSuivantes: [{ segments: ['Le', 'chien', 'dort'], alternatives: [] }],
  });
}

export function grille() {
  // C A T
  // . . O
  // . . P   : CAT across, TOP down, plus a word left out of the grid.
  const g = MODULES.jcross.grilleVide(3, 3);
  ['C', 'A', 'T'].forEach((l, c) => { g[0][c] = l; });
  g[1][2] = 'O';
  g[2][2] = 'P';
  return Object.assign(vide('jcross'), {
    titre: 'Mots croisés des animaux', grille: g, indices: { CAT: 'Un animal qui miaule', TOP: '' }, horsGrille: ['DOG'],
  });
}

export function paires() {
  return Object.assign(vide('jmatch'), {
    titre: 'Pays et capitales',
    paires: [
      { g: 'France', gfixe: true, d: 'Paris', dfixe: false },
      { g: 'Italie', gfixe: true, d: 'Rome', dfixe: false },
      { g: '', gfixe: true, d: 'Madrid', dfixe: false },
      { g: '  ', gfixe: true, d: ' ', dfixe: false },
      { g: 'Pologne', gfixe: true, d: 'Varsovie', dfixe: false },
    ],
  });
}

export function carte({ w = 400, h = 300, image = true } = {}) {
  return Object.assign(vide('jmm'), {
    titre: 'Carte des régions',
    format: 'jmm',
    jmmImage: image ? { nom: 'carte.png', source: '/tmp/carte.png', dataUrl: pngDataUrl(w, h), w, h } : undefined,
    zones: [
      { x1: 10, y1: 20, x2: 110, y2: 70, label: 'Nord' },
      { x1: 300, y1: 250, x2: 200, y2: 150, label: 'Sud' },
      { x1: 150, y1: 100, x2: 250, y2: 140, label: 'Centre' },
    ],
  });
}

export function evenements() {
  return Object.assign(vide('jtl'), {
    titre: 'La Révolution',
    evenements: [
      { date: '1789', label: 'Prise de la Bastille', image: null, son: null },
      { date: '1792', label: 'Proclamation de la République', image: null, son: null },
      { date: '  ', label: '  ', image: null, son: null },
      { date: '1799', label: 'Coup d’État de Brumaire', image: null, son: null },
    ],
  });
}
