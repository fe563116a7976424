// QQuiz: questions of four kinds with weighted answers and an optional
// listening document; the .jqz file (Hot Potatoes quiz file, version 7, with
// an audio block).
import {
  enfant, enfants, texte, esc,
  reglagesDefaut, modeleGlobalDefaut, lireEnveloppe, ecrireEnveloppe,
} from '../../moteur/types/socle.mjs';
import { bool01, poser, enteteModele } from '../../moteur/types/outils.mjs';
import { dossierModeles } from '../../moteur/catalogue.mjs';
import { genererPage } from './pages.mjs';

export { TYPES_QUESTION } from './pages.mjs';

export const DOSSIER_TEMPLATES = dossierModeles('jquiz');

const JQ_FIXE = [
  ['exercise-subtitle', 'Quiz'],
  ['instructions', 'Choose the correct answer for each question.'],
  ['guess-correct', 'Correct!'],
  ['guess-incorrect', 'Sorry! Try again.'],
  ['partly-incorrect', 'Your answer is partly wrong: '],
  ['enter-a-guess', 'Please enter a guess.'],
  ['next-correct-letter', 'Next correct letter in the answer: '],
  ['correct-answers', 'Correct answers: '],
  ['show-answer-caption', 'Show answer'],
  ['include-hint', '1'],
  ['include-show-answer', '1'],
  ['next-ex-url', ''],
  ['continuous-scoring', '1'],
  ['show-correct-first-time', '0'],
  ['shuffle-questions', '0'],
  ['shuffle-answers', '0'],
  ['show-limited-questions', '0'],
  ['questions-to-show', '1'],
  ['short-answer-tries-on-hybrid-q', '2'],
  ['case-sensitive', '0'],
  ['include-keypad', '0'],
];

export function reponseVide() {
  return { texte: '', feedback: '', correct: false, pct: '0', mc: true };
}

export function questionVide() {
  return {
    texte: '', indice: '', categorie: '', poids: '100', fixe: false, type: '1',
    toutSelectionner: true, reponses: [reponseVide()],
  };
}

export function modeleVide() {
  return {
    typeExo: 'jquiz',
    ...enteteModele(),
    son: { actif: false, fichier: '', ecoutes: '0' },
    questions: [questionVide()],
    jq: poser(Object.fromEntries(JQ_FIXE), reglagesDefaut('jquiz')),
    g: modeleGlobalDefaut(),
  };
}

export function lireJqz(octets) {
  const { modele, data } = lireEnveloppe(octets, { vide: modeleVide(), cleModele: 'jq', section: 'jquiz' });
  const audio = enfant(data, 'audio');
  modele.son = {
    actif: texte(audio, 'include-audio', '') === '1',
    fichier: texte(audio, 'audio-file', ''),
    ecoutes: texte(audio, 'audio-plays', '0'),
  };
  const questions = enfants(enfant(data, 'questions'), 'question-record').map((q) => ({
    texte: texte(q, 'question', ''),
    indice: texte(q, 'clue', ''),
    categorie: texte(q, 'category', ''),
    poids: texte(q, 'weighting', '100'),
    fixe: texte(q, 'fixed', '') === '1',
    type: texte(q, 'question-type', '1'),
    toutSelectionner: texte(q, 'must-select-all', '1') === '1',
    reponses: enfants(enfant(q, 'answers'), 'answer').map((r) => ({
      texte: texte(r, 'text', ''),
      feedback: texte(r, 'feedback', ''),
      correct: texte(r, 'correct', '') === '1',
      pct: texte(r, 'percent-correct', '0'),
      mc: texte(r, 'include-in-mc-options', '1') === '1',
    })),
  }));
  modele.questions = questions.length ? questions : [questionVide()];
  return modele;
}

function enregistrement(q) {
  const reponses = (q.reponses ?? []).map((r) => '<answer>'
    + `<text>${esc(r.texte ?? '')}</text>`
    + `<feedback>${esc(r.feedback ?? '')}</feedback>`
    + `<correct>${bool01(r.correct)}</correct>`
    + `<percent-correct>${esc(r.pct ?? '')}</percent-correct>`
    + `<include-in-mc-options>${bool01(r.mc)}</include-in-mc-options>`
    + '</answer>').join('');
  // The kind is escaped like every other value, so that a kind read from a
  // foreign file with markup characters still gives a file that reopens.
  return '<question-record>'
    + `<question>${esc(q.texte ?? '')}</question>`
    + `<clue>${esc(q.indice ?? '')}</clue>`
    + `<category>${esc(q.categorie ?? '')}</category>`
    + `<weighting>${esc(q.poids ?? '')}</weighting>`
    + `<fixed>${bool01(q.fixe)}</fixed>`
    + `<question-type>${esc(q.type ?? '')}</question-type>`
    + `<answers>${reponses}</answers>`
    + (String(q.type) === '4' ? `<must-select-all>${bool01(q.toutSelectionner)}</must-select-all>` : '')
    + '</question-record>';
}

export function ecrireJqz(modele) {
  const son = modele.son ?? {};
  const ecoutes = son.ecoutes === undefined || son.ecoutes === null || son.ecoutes === '' ? '0' : son.ecoutes;
  const corps = [
    '<audio>',
    `<include-audio>${bool01(son.actif)}</include-audio>`,
    `<audio-file>${esc(son.fichier ?? '')}</audio-file>`,
    `<audio-plays>${esc(ecoutes)}</audio-plays>`,
    '',
    '</audio>',
    '',
    `<questions>${(modele.questions ?? []).map(enregistrement).join('')}</questions>`,
  ].join('\n');
  return ecrireEnveloppe({ genre: 'jquiz', modele, section: modele.jq, corps, marqueurs: [] });
}

// The student page (on the shared page frame) of a quiz.
export function genererHtm(modele, dossier = DOSSIER_TEMPLATES) {
  return genererPage(modele, dossier);
}

// The names the registry of tools finds them by.
export { lireJqz as lire, ecrireJqz as ecrire };
