// QQuiz filled by an AI service: multiple-choice questions, the first
// answer the right one.
import { questionVide } from './moteur.mjs';
import { ErreurIa, nonVide, blanc, texteSur, listeNonVide, estObjet } from '../../moteur/ia/commun.mjs';

const INCOMPLETE = 'Une question est incomplète (il faut "question" et au moins 2 "answers" non vides).';

// No question with a text or an answer text.
const vide = (m) => !(m.questions ?? []).some((q) => !blanc(q?.texte) || (q?.reponses ?? []).some((r) => !blanc(r?.texte)));

export default Object.freeze({
  type: 'jquiz',
  messages: [INCOMPLETE],
  // Per language: the rules, the count label and the type's description.
  textes: {
    fr: {
      r: [
        'Chaque question a exactement 4 propositions, dont une seule correcte (la première du tableau "answers").',
        "Les distracteurs doivent être plausibles (erreurs typiques d'élèves francophones : faux amis, -ing/-ed, auxiliaires, prépositions) mais sans ambiguïté.",
        'Questions et propositions en anglais ; le feedback est une courte phrase en français.',
      ],
      n: 'Nombre de questions : ',
      t: 'QCM, 4 propositions par question.',
    },
    en: {
      r: [
        'Each question has exactly 4 options, only one of them correct (the first of the "answers" array).',
        'Distractors must be plausible (typical learner errors: false friends, -ing/-ed, auxiliaries, prepositions) but unambiguous.',
        'Questions and options in English; the feedback is a short sentence in English.',
      ],
      n: 'Number of questions: ',
      t: 'multiple choice, 4 options per question.',
    },
    es: {
      r: [
        'Cada pregunta tiene exactamente 4 opciones, de las que solo una es correcta (la primera del array "answers").',
        'Los distractores deben ser plausibles (errores típicos de alumnos hispanohablantes: falsos amigos, -ing/-ed, auxiliares, preposiciones) pero sin ambigüedad.',
        'Preguntas y opciones en inglés; el feedback es una frase corta en español.',
      ],
      n: 'Número de preguntas: ',
      t: 'opción múltiple, 4 opciones por pregunta.',
    },
    de: {
      r: [
        'Jede Frage hat genau 4 Antwortmöglichkeiten, von denen nur eine richtig ist (die erste im Array "answers").',
        'Die Distraktoren müssen plausibel sein (typische Fehler deutschsprachiger Lernender: falsche Freunde, -ing/-ed, Hilfsverben, Präpositionen), aber eindeutig.',
        'Fragen und Antwortmöglichkeiten auf Englisch; das Feedback ist ein kurzer Satz auf Deutsch.',
      ],
      n: 'Anzahl der Fragen: ',
      t: 'Multiple Choice, 4 Antwortmöglichkeiten pro Frage.',
    },
    it: {
      r: [
        'Ogni domanda ha esattamente 4 opzioni, di cui una sola corretta (la prima dell\'array "answers").',
        'I distrattori devono essere plausibili (errori tipici di alunni italofoni: falsi amici, -ing/-ed, ausiliari, preposizioni) ma senza ambiguità.',
        'Domande e opzioni in inglese; il feedback è una breve frase in italiano.',
      ],
      n: 'Numero di domande: ',
      t: 'scelta multipla, 4 opzioni per domanda.',
    },
    pt: {
      r: [
        'Cada pergunta tem exatamente 4 opções, das quais só uma é correta (a primeira do array "answers").',
        'Os distratores devem ser plausíveis (erros típicos de alunos lusófonos: falsos amigos, -ing/-ed, auxiliares, preposições) mas sem ambiguidade.',
        'Perguntas e opções em inglês; o feedback é uma frase curta em português.',
      ],
      n: 'Número de perguntas: ',
      t: 'escolha múltipla, 4 opções por pergunta.',
    },
    nl: {
      r: [
        'Elke vraag heeft precies 4 antwoordmogelijkheden, waarvan er maar één juist is (de eerste van de array "answers").',
        'De afleiders moeten aannemelijk zijn (typische fouten van Nederlandstalige leerlingen: valse vrienden, -ing/-ed, hulpwerkwoorden, voorzetsels) maar eenduidig.',
        'Vragen en antwoordmogelijkheden in het Engels; de feedback is een korte zin in het Nederlands.',
      ],
      n: 'Aantal vragen: ',
      t: 'meerkeuze, 4 antwoordmogelijkheden per vraag.',
    },
  },
  // The schema's placeholders, per language.
  ph: {
    fr: { bonne: 'bonne réponse', distr: 'distracteur', feedback: 'courte explication en français de la règle (1 phrase)' },
    en: { bonne: 'correct answer', distr: 'distractor', feedback: 'short explanation of the rule in English (1 sentence)' },
    es: { bonne: 'respuesta correcta', distr: 'distractor', feedback: 'breve explicación de la regla en español (1 frase)' },
    de: { bonne: 'richtige Antwort', distr: 'Distraktor', feedback: 'kurze Erklärung der Regel auf Deutsch (1 Satz)' },
    it: { bonne: 'risposta corretta', distr: 'distrattore', feedback: 'breve spiegazione della regola in italiano (1 frase)' },
    pt: { bonne: 'resposta certa', distr: 'distrator', feedback: 'explicação curta da regra em português (1 frase)' },
    nl: { bonne: 'juist antwoord', distr: 'afleider', feedback: 'korte uitleg van de regel in het Nederlands (1 zin)' },
  },
  schema: (ph) => [
    '{',
    '  "questions": [',
    '    {',
    '      "question": "string",',
    `      "answers": ["${ph.bonne}", "${ph.distr} 1", "${ph.distr} 2", "${ph.distr} 3"],`,
    `      "feedback": "${ph.feedback}"`,
    '    }',
    '  ]',
    '}',
  ].join('\n'),

  depuisObjet(o) {
    const questions = listeNonVide(o, 'questions');
    for (const q of questions) {
      if (!estObjet(q) || !nonVide(q.question) || !Array.isArray(q.answers) || q.answers.filter(nonVide).length < 2) {
        throw new ErreurIa(INCOMPLETE);
      }
    }
    return questions.map((q) => {
      const question = questionVide();
      question.texte = texteSur(q.question.trim());
      question.reponses = q.answers.slice(0, 4).map((a, i) => ({
        texte: texteSur(String(a || '').trim()),
        feedback: i === 0 ? texteSur(String(q.feedback ?? '')) : '',
        correct: i === 0,
        pct: '0',
        mc: true,
      }));
      return question;
    });
  },

  vide,

  async appliquer(m, questions, remplacer) {
    if (remplacer || vide(m)) m.questions = questions;
    else m.questions = [...(m.questions ?? []), ...questions];
    return { ajoutes: questions.length, remplace: remplacer };
  },
});
