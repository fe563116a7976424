// Writes the QQuiz and QCloze exercise files of the student-page tests
// (tests/corpus/pages/) from the models below, with our own writers. Run
// after a deliberate change of the models or of the writers, then review
// the difference.
//   node tests/outils/corpus-questions.mjs
import { writeFileSync, mkdirSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { TYPES } from '../../moteur/registre.mjs';
import {
  DOSSIER_PAGES, avec, LONG, TRES_LONG, PIEGES, SUIVANT_PIEGE, LECTURE, SON as AUDIO, IMAGE,
} from './corpus-pages.mjs';

const reponse = (texte, correct = false, feedback = '', pct = correct ? '100' : '0', mc = true) =>
  ({ texte, feedback, correct, pct, mc });

const question = (type, texte, reponses, poids = '100') => ({
  texte, indice: '', categorie: '', poids, fixe: false, type, toutSelectionner: true, reponses,
});

// A tool's model: the empty one with its own fields, its settings section
// (Finish on) and the global one laid over.
function exercice(type, cle, champs, section = {}, g = {}) {
  const m = Object.assign(TYPES[type].modeleVide(), champs);
  Object.assign(m[cle], { 'include-finish': '1', ...section });
  Object.assign(m.g, g);
  return m;
}

const quiz = (titre, questions, jq = {}, g = {}) =>
  exercice('jquiz', 'jq', { titre, questions }, { 'show-correct-first-time': '0', ...jq }, g);
const cloze = (format, titre, texte, jc = {}, g = {}) => exercice('jcloze', 'jc', { titre, format, texte }, jc, g);

const SON = (f) => `<a href="javascript:void(0);" onclick="play('sounds/${f}');">&#9658;</a>`;

export const MODELES_QUESTIONS = {
  'quiz.jqz': quiz('Questions « variées »', [
    question('1', 'Quelle est la capitale de la France ?', [
      reponse('Paris', true, 'Oui, Paris.'), reponse('Lyon', false, 'Non, pas Lyon.'), reponse('Marseille'),
    ]),
    question('4', 'Quels nombres sont pairs ?', [
      reponse('2', true), reponse('<b>quatre</b> & « 4 »', true), reponse('5', false, 'Cinq est impair.'), reponse('7'),
    ]),
    question('2', 'Quel animal hennit ?', [
      reponse('horse', true, 'Yes, a horse!'), reponse('cheval', true), reponse('donkey', false, 'Not a donkey.'),
    ]),
    question('3', 'De quelle couleur est le ciel ?', [
      reponse('bleu', true), reponse('vert'), reponse('rouge'), reponse('gris', false, '', '0', false),
    ]),
    // As files made elsewhere often have it: the right answer's percent left at 0.
    question('1', 'Deux et deux font-ils quatre ?', [reponse('oui', true, '', '0'), reponse('non', false, '', '')], '50'),
  ], { instructions: 'Répondez à chaque question.', 'guess-correct': 'Juste !', 'guess-incorrect': 'Faux.', 'enter-a-guess': 'Écrivez une réponse.',
    'partly-incorrect': 'En partie faux :', 'next-correct-letter': 'Lettre suivante :', 'correct-answers': 'Réponses justes :',
    'show-answer-caption': 'Voir la réponse', 'finish-warning': 'Il reste [n] question(s). Cliquez encore pour finir.' },
  { 'your-score-is': 'Score :', 'correct-indicator': 'OUI', 'incorrect-indicator': 'NON', 'completed-so-far': 'Fait :',
    'exercise-completed': 'Terminé !', 'times-up': 'Temps écoulé !', 'check-caption': 'Vérifier', 'hint-caption': 'Indice' }),

  'quiz-ecoute.jqz': Object.assign(quiz('Écouter puis répondre', [
    question('1', 'Qu’avez-vous entendu ?', [reponse('Un son aigu', true), reponse('Un son grave')]),
  ], { 'co-ecouter': 'Écouter', 'co-compteur': 'Écoute {0} sur {1}', 'co-termine': 'Plus d’écoute' }),
  { son: { actif: true, fichier: 'sounds/ecoute.wav', ecoutes: '2' } }),

  'trous.jcl': cloze('standard', 'Le chien et le sofa',
    'Le [[chien||Il aboie]] dort sur le [[sofa|couch]].',
    { instructions: 'Complétez les trous puis vérifiez.', 'guesses-correct': 'Tout est juste !', 'guesses-incorrect': 'Certains trous sont faux.',
      'next-correct-letter': 'Une lettre de plus.', 'include-hint': '1', 'finish-warning': 'Encore [n] trou(s). Cliquez encore.' },
    { 'your-score-is': 'Score :', 'times-up': 'Temps écoulé !', 'clue-caption': '[?]' }),

  'dictee.jcl': cloze('dictee', 'Dictée du frère',
    `${SON('phrase1.wav')} [[My brother is twelve years old.]]\n${SON('phrase2.wav')} [[The cat sleeps.]]`,
    { instructions: 'Écoutez chaque phrase et écrivez-la.', 'guesses-correct': 'Parfait !', 'finish-warning': 'Il reste [n] phrase(s) vide(s). Vérifiez encore pour corriger.' },
    { 'your-score-is': 'Score :', 'user-string-1': '0,5' }),

  'fia.jcl': cloze('fia', 'Trouvez les fautes',
    '<p>Les [[chats|chiens]] dorment. Le [[soleil|solail]] brille.</p><p>Il fait [[|très]] beau et [[chaud|froid]].</p>',
    { instructions: 'Cliquez sur les mots faux.', 'guesses-correct': 'Bien vu !', 'guesses-incorrect': 'Ce mot est juste.',
      'next-correct-letter': 'Toutes trouvées !' },
    { 'your-score-is': 'Score :', 'user-string-1': '1' }),

  'fib.jcl': cloze('fib', 'Corrigez les fautes',
    'Les [[cats|dogs|mice]] run. I [[am|is]] happy today.',
    { instructions: 'Cliquez sur les mots faux et corrigez-les.', 'guesses-correct': 'Il reste des fautes.##Bien corrigé !', 'guesses-incorrect': 'Pas de faute ici.',
      'next-correct-letter': 'Fautes à trouver :', 'include-hint': '1' },
    { 'your-score-is': 'Score :' }),

  'jcdd.jcl': cloze('jcdd', 'Listes dans le texte',
    'He [[is]] tall. She [[has]] a cat. They [[live|lives|living]] here. It [[is]] late.',
    { instructions: 'Choisissez dans chaque liste.', 'guesses-correct': 'Tout est juste !', 'guesses-incorrect': 'Il y a des erreurs.',
      'include-hint': '1', 'use-drop-down-list': '1' },
    { 'your-score-is': 'Score :' }),

  'choix.jcl': cloze('choix', 'Choisir le bon mot',
    'Le [[chat|chien|rat||Il miaule]] miaule. La [[vache|poule]] meugle.',
    { instructions: 'Choisissez le bon mot dans chaque trou.', 'guesses-correct': 'Bravo !', 'guesses-incorrect': 'Pas encore.',
      'include-hint': '1' },
    { 'your-score-is': 'Score :' }),

  'glisser.jcl': cloze('glisser', 'Glisser les verbes',
    'You [[are]] here. He [[is]] there. I [[|am]]',
    { instructions: 'Glissez chaque mot dans son trou.', 'guesses-correct': 'Bravo !', 'guesses-incorrect': 'Pas encore.',
      'include-hint': '1', 'finish-warning': 'Encore [n] trou(s). Cliquez encore.' },
    { 'your-score-is': 'Score :' }),

  'jg.jcl': cloze('jg', 'Glossaire',
    'Le [[chat||Petit félin <b>domestique</b>.]] dort près de la [[cheminée||Foyer où l’on fait du feu.]] chaque soir.',
    { instructions: 'Pointez les mots soulignés pour lire leur définition.' }, {}),
};

// Awkward content for the layout matrix, one exercise per form: stray
// "<", "&", « », emoji and CJK in every kind of text, long answers and
// unbroken words, pictures and sounds, a reading text, a timer, SCORM,
// results sending and settings addresses that try to run script.
const TEXTES_DIFFICILES = {
  'your-score-is': 'Score :', 'check-caption': 'Vérifier « tout »', 'hint-caption': 'Indice', 'include-scorm-12': '1',
  'formmail-url': '/formmail', ...PIEGES,
};
const CLOZE_DIFFICILE = `<p>Le [[chat|chien|rat||Un petit félin « domestique » ${AUDIO}]] de Tom & Jerry dort 🐈. `
  + 'x<y se lit « x [[plus petit|plus grand]] que y ».</p>\n'
  + `<p>東京 [[est|sont||Le verbe <i>être</i>]] la capitale ${IMAGE}. I<3 les [[mathématiques|maths|math]] !</p>\n`
  + '<p>Anticonstitutionnellement s’écrit [[anticonstitutionnellement|anticonstitutionellement]] ; '
  + `${LONG[3]} : [[${TRES_LONG}|une réponse courte]]. Il fait [[|très]] beau et [[a<b|a>b]].</p>`;
const clozeDifficile = (format, titre, jc = {}) => avec(cloze(format, titre, CLOZE_DIFFICILE, {
  instructions: 'Complétez le texte « piégé », puis vérifiez.', 'send-email': '1', 'include-hint': '1',
  'include-keypad': '1', 'guesses-correct': 'Bravo « x<y » !##Fini !', 'guesses-incorrect': 'Pas encore & pas tout.', ...SUIVANT_PIEGE, ...jc,
}, { ...TEXTES_DIFFICILES, 'keypad-characters': 'é à < & »' }), { secondes: 120, lecture: LECTURE });

export const DIFFICILES_QUESTIONS = {
  'quiz-difficile.jqz': Object.assign(avec(quiz('Questions <i>« piégées »</i> & x<y 🎉', [
    question('1', `Quelle ville est 東京 ? ${IMAGE}`, [
      reponse('Tokyo 🗼', true, 'Oui : 東京 & « Tokyo ».'), reponse('x<y', false, 'Non : a<b.'), reponse(TRES_LONG), reponse(LONG[1]),
    ]),
    question('4', `Cochez les nombres pairs ${AUDIO}`, [
      reponse('<b>quatre</b> & « 4 »', true), reponse('I<3', false, 'Trois < quatre.'), reponse('Anticonstitutionnellement'),
      reponse(LONG[2], true),
    ]),
    question('2', 'Écrivez « a<b » tel quel :', [reponse('a<b', true), reponse('a>b', false, 'L’autre sens.')]),
    question('3', `${LONG[0]} ${TRES_LONG}`, [reponse('Anticonstitutionnellement', true), reponse('Tom & Jerry'), reponse('x<y')], '50'),
  ], {
    instructions: '', 'send-email': '1', 'include-keypad': '1', 'guess-correct': 'Juste « x<y » !', 'guess-incorrect': 'Faux & archi-faux.',
    'partly-incorrect': 'En partie faux :', 'co-ecouter': 'Écouter « le » document', ...SUIVANT_PIEGE,
  }, { ...TEXTES_DIFFICILES, 'keypad-characters': 'é à < & »' }), { secondes: 120, lecture: LECTURE }),
  { son: { actif: true, fichier: 'sounds/a.wav', ecoutes: '2' } }),
  'trous-difficile.jcl': clozeDifficile('standard', 'Trous « piégés » & x<y 🎉'),
  'dictee-difficile.jcl': avec(cloze('dictee', 'Dictée « piégée »',
    `${AUDIO} [[${TRES_LONG}]]\n${AUDIO} [[L’élève écrit « x<y » & 東京.]]\n<p>Anticonstitutionnellement [[Il fait très beau aujourd’hui.]]</p>`,
    { instructions: 'Écoutez « chaque » phrase.', 'send-email': '1', 'include-keypad': '1', ...SUIVANT_PIEGE },
    { ...TEXTES_DIFFICILES, 'keypad-characters': 'é à < & »' }), { secondes: 120, lecture: LECTURE }),
  'fia-difficile.jcl': clozeDifficile('fia', 'Fautes « piégées » à trouver'),
  'fib-difficile.jcl': clozeDifficile('fib', 'Fautes « piégées » à corriger'),
  'jcdd-difficile.jcl': clozeDifficile('jcdd', 'Listes « piégées »'),
  'choix-difficile.jcl': clozeDifficile('choix', 'Choix « piégés »'),
  'glisser-difficile.jcl': clozeDifficile('glisser', 'Mots « piégés » à glisser'),
  'jg-difficile.jcl': clozeDifficile('jg', 'Glossaire « piégé »'),
};

if (process.argv[1] && fileURLToPath(import.meta.url) === process.argv[1]) {
  mkdirSync(DOSSIER_PAGES, { recursive: true });
  for (const [nom, modele] of Object.entries({ ...MODELES_QUESTIONS, ...DIFFICILES_QUESTIONS })) {
    writeFileSync(`${DOSSIER_PAGES}${nom}`, TYPES[nom.endsWith('.jqz') ? 'jquiz' : 'jcloze'].ecrire(modele));
  }
}
