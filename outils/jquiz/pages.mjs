// The QQuiz student page on the shared page frame: the question table and
// the question list made from the model, the quiz and short-answer scripts
// filled with the settings, and the listening document.
import {
  lire, chaine, remplirScript, valeursCadre, pageCadre, vuePage, reglage, insererCorps, jsString, titreHtml, echapperIsoles, ecoute,
  echapperAttribut,
} from '../../moteur/gabarits.mjs';
import { texteAjoute } from '../../moteur/langues.mjs';

// Question kinds and the code the student page uses for each; any other
// kind is shown as multiple choice.
export const TYPES_QUESTION = { 1: '0', 2: '1', 3: '2', 4: '3' };
export const codeQuestion = (q) => TYPES_QUESTION[String(q?.type ?? '')] ?? '0';

// A number as the page reads it: a plain decimal text, else the fallback.
function nombre(texte, repli) {
  const t = String(texte ?? '').trim();
  if (!/^[+-]?(\d+\.?\d*|\.\d+)(e[+-]?\d+)?$/i.test(t)) return repli;
  const n = Number(t);
  return Number.isFinite(n) ? n : repli;
}

const entier = (texte) => (/^\s*\d+\s*$/.test(String(texte ?? '')) ? parseInt(texte, 10) : NaN);

// The answers that reach the page: those whose text is not blank.
const reponsesPage = (q) => (q.reponses ?? []).filter((r) => String(r?.texte ?? '').trim() !== '');

// A right answer's percent: its own, or 100 when it reads 0 or nothing (as
// in files made elsewhere, where a right first answer would else score 0).
export function pourcentPage(r) {
  const p = nombre(r.pct, 0);
  return r.correct && !(p > 0) ? 100 : p;
}

export function poidsPage(q) {
  return nombre(q.poids, 100);
}

// The number of questions the page shows.
export function questionsMontrees(modele) {
  const n = (modele.questions ?? []).length;
  const jq = modele.jq ?? {};
  const limite = entier(reglage(jq, 'questions-to-show'));
  return reglage(jq, 'show-limited-questions') === '1' && limite >= 1 ? Math.min(n, limite) : n;
}

// The script that declares the question table I.
export function tableauQuestions(modele) {
  const lignes = ['var I = new Array();'];
  (modele.questions ?? []).forEach((q, i) => {
    const reponses = reponsesPage(q).map((r) => `[${jsString(echapperIsoles(r.texte))}, ${jsString(echapperIsoles(r.feedback))}, ${r.correct ? 1 : 0}, `
      + `${String(pourcentPage(r))}, ${r.mc ? 1 : 0}]`);
    lignes.push(`I[${i}] = [${String(poidsPage(q))}, ${jsString(titreHtml(q.indice))}, '${codeQuestion(q)}', [${reponses.join(', ')}]];`);
  });
  return lignes.join('\n');
}

// An answer's text as an accessible name: no markup, made safe for an
// attribute; the character references a teacher wrote stay references, a
// stray sign is itself.
export function libelleAttribut(html) {
  return echapperIsoles(html).replace(/<(?:!--[\s\S]*?--|[^>]*)>/g, '').replace(/\s+/g, ' ').trim()
    .replace(/&(?!(#\d+|#x[0-9a-fA-F]+|[a-zA-Z][a-zA-Z0-9]*);)/g, '&amp;')
    .replace(/"/g, '&quot;').replace(/</g, '&lt;').replace(/>/g, '&gt;');
}

// Teachers' markup that is, or becomes, a control (a sound becomes a play link).
const CONTROLE = /<(?:a|button|audio|video|input|select|textarea)\b/i;

// The list of questions, each with its text and its way of answering.
export function sortieQuestions(modele, vue) {
  const jq = modele.jq ?? {};
  const verifier = vue.check_caption;
  // A short answer's box is named by its question ("Answer to question 3",
  // in the page's language): here by its place in the file, by its place
  // on the page once the page has chosen and ordered its questions.
  const nomReponse = texteAjoute(modele, 'global', 'answer-name');
  const items = (modele.questions ?? []).map((q, i) => {
    const code = codeQuestion(q);
    const id = `Q_${i}`;
    const reponses = reponsesPage(q);
    const parts = [`<div class="QuestionText">${titreHtml(q.texte)}</div>`];
    if (code === '1' || code === '2') {
      const boutons = [`<button type="button" class="FuncButton" onclick="CheckShortAnswer(${i}); return false;">${verifier}</button>`];
      if (reglage(jq, 'include-hint') === '1') {
        boutons.push(`<button type="button" class="FuncButton" onclick="ShowHint(${i}); return false;">${vue.hint_caption}</button>`);
      }
      if (reglage(jq, 'include-show-answer') === '1') {
        boutons.push(`<button type="button" class="FuncButton" onclick="ShowAnswers(${i}); return false;">${reglage(jq, 'show-answer-caption')}</button>`);
      }
      parts.push(`<div class="ShortAnswer" id="${id}_SA"><form method="post" action="" onsubmit="CheckShortAnswer(${i}); return false;">`
        + `<input type="text" class="ShortAnswerBox" id="${id}_Guess" size="9" autocomplete="off" autocorrect="off" autocapitalize="off" spellcheck="false"`
        + ` aria-label="${echapperAttribut(nomReponse.split('[n]').join(String(i + 1)))}" onfocus="TrackFocus(this)" onblur="LeaveFocus()" />`
        + `<br /><br />${boutons.join('\n')}</form></div>`);
    }
    if (code === '0' || code === '2') {
      const lignes = reponses.flatMap((r, a) => (code === '2' && !r.mc ? [] : [
        // The button shows "?" and is named by its answer, which screen
        // readers then say once, as the button (unless the answer holds a
        // control of its own, a sound, which they must reach).
        `<li id="${id}_${a}"><button type="button" class="FuncButton" id="${id}_${a}_Btn" aria-labelledby="${id}_${a}_Text" onclick="CheckMCAnswer(${i}, ${a}, this); return false;">?</button>`
        + `<span id="${id}_${a}_Text"${CONTROLE.test(r.texte) ? '' : ' aria-hidden="true"'}>&#160;&#160;${echapperIsoles(r.texte)}</span></li>`,
      ]));
      const attributs = code === '2' ? ` id="${id}_Hybrid_MC" style="display: none;"` : '';
      parts.push(`<ol class="MCAnswers"${attributs}>\n${lignes.join('\n')}\n</ol>`);
    }
    if (code === '3') {
      const lignes = reponses.map((r, a) => `<li id="${id}_${a}"><input type="checkbox" class="MSelCheckbox" id="${id}_${a}_Chk"`
        + ` aria-label="${libelleAttribut(r.texte)}" /><label for="${id}_${a}_Chk">${echapperIsoles(r.texte)}</label></li>`);
      parts.push(`<ol class="MSelAnswers">\n${lignes.join('\n')}\n</ol>`);
      parts.push(`<button type="button" class="FuncButton" onclick="CheckMultiSelAnswer(${i}); return false;">${verifier}</button>`);
    }
    return `<li class="QuizQuestion" id="${id}" style="display: none;">${parts.join('\n')}</li>`;
  });
  return `<ol class="QuizQuestions" id="Questions">\n${items.join('\n')}\n</ol>`;
}

export function genererPage(modele, dossier) {
  const jq = modele.jq ?? {};
  const g = modele.g ?? {};
  const dossiers = chaine(dossier);
  const vue = vuePage(g, jq);
  const codes = (modele.questions ?? []).map(codeQuestion);
  const co = ecoute(dossiers, modele, jq);
  const oui = (cle) => reglage(jq, cle) === '1';
  const essaisHybride = entier(reglage(jq, 'short-answer-tries-on-hybrid-q'));

  let script = remplirScript(lire(dossiers, 'jquiz7.js_') + '\n' + co.script, {
    bruts: { '[QsToShow]': String(questionsMontrees(modele)), '[PreloadImageList]': '' },
    booleens: {
      ContinuousScoring: oui('continuous-scoring'),
      ShowCorrectFirstTime: oui('show-correct-first-time'),
      ShuffleQs: oui('shuffle-questions'),
      ShuffleAs: oui('shuffle-answers'),
    },
    html: {
      CorrectIndicator: vue.correct_indicator,
      IncorrectIndicator: vue.incorrect_indicator,
      CompletedSoFar: vue.completed_so_far,
      ExerciseCompleted: vue.exercise_completed,
      CorrectFirstTime: vue.correct_first_time,
      DefaultRight: reglage(jq, 'guess-correct'),
      DefaultWrong: reglage(jq, 'guess-incorrect'),
    },
  });
  const reponseCourte = codes.includes('1') || codes.includes('2');
  if (reponseCourte) {
    script += '\n' + remplirScript(lire(dossiers, 'hp7checkshortanswer.js_'), {
      // The tries of a hybrid question: a whole number, else 2.
      bruts: { '[intHybridTries]': String(essaisHybride >= 0 ? essaisHybride : 2) },
      booleens: {
        CaseSensitive: oui('case-sensitive'),
        IgnorePunctuation: oui('ignore-punctuation'),
        ShowAlsoCorrect: reglage(g, 'show-also-correct') !== '0',
      },
      html: {
        PleaseEnter: reglage(jq, 'enter-a-guess'),
        PartlyIncorrect: reglage(jq, 'partly-incorrect'),
        CorrectList: reglage(jq, 'correct-answers'),
        NextCorrect: reglage(jq, 'next-correct-letter'),
      },
    });
  }
  const cadre = valeursCadre(modele, jq, vue, reglage(jq, 'exercise-subtitle'), dossiers);
  const page = pageCadre(dossiers, cadre, {
    valeurs: {
      JSExercise: script,
      StyleSheet: lire(dossiers, 'hp7.cs_') + '\n' + lire(dossiers, 'jquiz7.cs_'),
      ExerciseArea: lire(dossiers, 'jquiz7.ht_'),
      ...co.valeurs,
    },
    drapeaux: {
      ShortAnswer: reponseCourte,
      MultiChoice: codes.includes('0') || codes.includes('2'),
      MultiSelect: codes.includes('3'),
      Hint: oui('include-hint'),
      ShowAnswer: oui('include-show-answer'),
      Finish: oui('include-finish'),
      Keypad: oui('include-keypad'),
      CO: co.actif,
    },
  });
  // The teachers' texts go in last, never read as placeholders.
  return insererCorps(page, { '[QuizItems]': tableauQuestions(modele), '[QuizQuestions]': sortieQuestions(modele, vue) });
}
