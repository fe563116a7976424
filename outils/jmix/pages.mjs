// Student pages of QMix: sentences rebuilt by clicking or dragging their
// segments (one sentence or several in a row), and lines put back in order,
// on the shared page frame.
import {
  lire, lireModule, chaine, remplirScript, valeursCadre, pageCadre, vuePage, reglage, corpsJs, unicodeJs,
  jsonScript, titreHtml,
} from '../../moteur/gabarits.mjs';
import { sousTitreFormat } from '../../moteur/langues.mjs';

export const FORMATS_GLISSER = Object.freeze(['glisser', 'glisserplusieurs']);
export const FORMATS_PLUSIEURS = Object.freeze(['plusieurs', 'glisserplusieurs']);

export const AVERTISSEMENT_PLUSIEURS = '[n] sentence(s) not done yet: they will count 0. Click again to finish.';
export const AVERTISSEMENT_UNE = 'The sentence is not finished: only the correct part will count. Click again to finish.';

const OUVRANTS = '([{«¿¡“‘„';

// The punctuation segments of the sentences: closers (no space before
// them) and openers (no space after them), each once in order of
// appearance.
export function signesPonctuation(phrases) {
  const fermants = [];
  const ouvrants = [];
  for (const p of phrases) {
    for (const s of p.segments) {
      const t = String(s).trim();
      if ([...t].length !== 1 || !/^\p{P}$/u.test(t)) continue;
      const liste = OUVRANTS.includes(t) ? ouvrants : fermants;
      if (!liste.includes(t)) liste.push(t);
    }
  }
  return { fermants, ouvrants };
}

// The same as \u escapes for a script string.
export function ponctuation(phrases) {
  const { fermants, ouvrants } = signesPonctuation(phrases);
  const echapper = (liste) => unicodeJs(liste.join('')).slice(1, -1);
  return { fermants: echapper(fermants), ouvrants: echapper(ouvrants) };
}

const liste = (nombres) => `[${nombres.join(',')}]`;

// The data of the one-sentence scripts: the segments, each with its number
// and used mark, and the accepted orders.
export function tableauSegments(phrase) {
  return phrase.segments.map((s, i) => [
    `Segments[${i}] = new Array();`, `Segments[${i}][0] = ${unicodeJs(titreHtml(s))};`,
    `Segments[${i}][1] = ${i + 1};`, `Segments[${i}][2] = 0;`,
  ].join('\n')).join('\n');
}

// An array literal per order: new Array(n) of a one-segment sentence would
// make an empty array of length n.
export function tableauReponses(phrase) {
  return phrase.ordres.map((o, j) => `Answers[${j}] = ${liste(o)};`).join('\n');
}

export function tableauPhrases(phrases) {
  return phrases.map((p, k) => {
    const segments = p.segments.map((s, i) => `[${unicodeJs(titreHtml(s))},${i + 1},0]`).join(',');
    return `Phrases[${k}] = [[${segments}], [${p.ordres.map(liste).join(',')}]];`;
  }).join('\n');
}

// The lines page's own folder; its shared parts come from the base folder.
export const DOSSIER_LIGNES = '/moteur/templates/variantes/lignes';

// A page on the frame with the settings of the QMix section.
function pageMix(modele, dossiers, vue, sousTitre, propre) {
  return pageCadre(dossiers, valeursCadre(modele, modele.jx || {}, vue, sousTitre, dossiers), propre);
}

// Sentences by clicking or dragging. phrases: [{segments, ordres}].
function genererPhrases(modele, format, phrases, dossier) {
  const jx = modele.jx || {};
  const g = modele.g || {};
  const vue = vuePage(g, jx);
  const dossiers = chaine(dossier);
  const glisser = FORMATS_GLISSER.includes(format);
  const plusieurs = FORMATS_PLUSIEURS.includes(format);
  const { fermants, ouvrants } = ponctuation(phrases);
  const avertissementUne = reglage(jx, 'finish-warning-one') || AVERTISSEMENT_UNE;
  const scripts = ['jmix7-commun.js_', glisser ? 'djmix7.js_' : 'jmix7.js_', plusieurs ? 'jmix7-plusieurs.js_' : 'jmix7-une.js_'];
  let script = lireModule(dossiers, 'phrases.mjs') + '\n'
    + (glisser ? lire(dossiers, 'hp7card.js_') + '\n' : '')
    + scripts.map((n) => lire(dossiers, n)).join('\n');
  script = remplirScript(script, {
    bruts: {
      '[SegmentArray]': tableauSegments(phrases[0]),
      '[AnswerArray]': tableauReponses(phrases[0]),
      '[PhraseArray]': tableauPhrases(phrases),
      '[strPunctuation]': fermants,
      '[strOpenPunctuation]': ouvrants,
      '[PreloadImageList]': '',
    },
    textes: {
      NextPhrase: reglage(jx, 'next-phrase') || 'Next sentence!',
      PhraseCaption: reglage(jx, 'phrase-caption') || 'Sentence',
      PrevPhrase: reglage(g, 'last-q-caption') || '&#x003C;=',
      NextPhraseBtn: reglage(g, 'next-q-caption') || '=&#x003E;',
      Finish: reglage(jx, 'finish-caption') || 'Finish',
      FinishWarning: plusieurs ? reglage(jx, 'finish-warning') || AVERTISSEMENT_PLUSIEURS : avertissementUne,
      TheseAnswersToo: reglage(jx, 'also-correct'),
      ThisMuch: reglage(jx, 'this-much-correct'),
      NextCorrect: reglage(jx, 'next-correct-part'),
      UserDefined1: vue.user_string_1,
      UserDefined2: vue.user_string_2,
      UserDefined3: vue.user_string_3,
      ClickToAdd: reglage(jx, 'click-to-add'),
    },
    booleens: { CapitalizeFirst: reglage(jx, 'capitalize-first-letter') === '1' },
  });
  return pageMix(modele, dossiers, vue, reglage(jx, 'exercise-subtitle'), {
    valeurs: {
      JSExercise: script,
      StyleSheet: lire(dossiers, 'hp7.cs_'),
      ExerciseArea: lire(dossiers, glisser ? 'djmix7.ht_' : 'jmix7.ht_'),
      FinishWarning: corpsJs(avertissementUne),
      UndoCaption: reglage(g, 'undo-caption') || 'Undo',
      RestartCaption: reglage(g, 'restart-caption') || 'Restart',
    },
    drapeaux: {
      // The several-sentences pages draw their own Finish button.
      Finish: reglage(jx, 'include-finish') === '1' && !plusieurs,
      Hint: reglage(jx, 'include-hint') === '1',
      Undo: reglage(jx, 'include-undo') === '1',
      Restart: reglage(jx, 'include-restart') === '1',
      AlsoCorrect: true,
    },
  });
}

// The subtitle a page of the format shows: the lines name themselves in
// place of the tool's default subtitle.
export function sousTitreDe(modele, format) {
  const st = reglage(modele.jx || {}, 'exercise-subtitle');
  return format === 'lignes' ? sousTitreFormat('jmix', 'lignes', st) : st;
}

// Lines to put back in order: the main sentence's segments are the lines.
function genererLignes(modele, phrase, dossier) {
  const jx = modele.jx || {};
  const vue = vuePage(modele.g, jx);
  const dossiers = chaine(DOSSIER_LIGNES, dossier);
  const script = remplirScript(lireModule(dossiers, 'ordres.mjs') + '\n' + lire(dossiers, 'hp7card.js_') + '\n'
    + lire(dossiers, 'hp7ordre.js_') + '\n' + lire(dossiers, 'jlignes7.js_'), {
    bruts: {
      '[strLignesArray]': jsonScript(phrase.segments.map((s) => titreHtml(String(s).trim()))),
      '[strOrdresArray]': jsonScript(phrase.ordres.map((o) => o.map((k) => k - 1))),
    },
  });
  return pageMix(modele, dossiers, vue, sousTitreDe(modele, 'lignes'), {
    valeurs: {
      JSExercise: script,
      StyleSheet: lire(dossiers, 'hp7.cs_') + '\n' + lire(dossiers, 'extra.cs_'),
      ExerciseArea: lire(dossiers, 'jlignes7.ht_'),
      FinishWarning: corpsJs(reglage(jx, 'finish-warning-one') || reglage(jx, 'finish-warning')),
    },
    drapeaux: { Finish: reglage(jx, 'include-finish') === '1' },
  });
}

export function genererPage(modele, format, phrases, dossier) {
  if (format === 'lignes') return genererLignes(modele, phrases[0], dossier);
  return genererPhrases(modele, format, phrases, dossier);
}
