// The QCloze student pages on the shared page frame: the text with its
// gaps, the item array and the word list made from the model, the gap-fill
// script of the format filled with the settings.
import {
  lire, chaine, remplirScript, valeursCadre, pageCadre, vuePage, reglage, insererCorps, unicodeJs, titreHtml, echapperIsoles,
  titreTexte,
} from '../../moteur/gabarits.mjs';
import { fsVirtuel } from '../../moteur/fs-virtuel.mjs';
import { sousTitreFormat, consigneFormat } from '../../moteur/langues.mjs';

export const DOSSIER_VARIANTES = '/moteur/templates/variantes';

// The formats that share a script (and a style sheet, when there is one)
// with others, after the typed gaps' own.
const FAMILLES = {
  fia: 'jcloze7-fautes', fib: 'jcloze7-fautes', jcdd: 'jcloze7-choix', choix: 'jcloze7-choix', glisser: 'jcloze7-choix',
};
// The formats whose students type their answers (the keypad has a use there).
const SAISIE = ['standard', 'dictee', 'fib'];

const entier = (texte) => (/^\s*\d+\s*$/.test(String(texte ?? '')) ? parseInt(texte, 10) : NaN);

// The page format: a key of formats other than the typed gaps, or 'standard'.
export function formatPage(format, formats) {
  return format !== 'standard' && Object.hasOwn(formats, String(format)) ? String(format) : 'standard';
}

// The gaps' accepted answers as the page takes them, as page HTML (a stray
// sign is itself; the page compares what is typed with their plain text):
// in the formats that find mistakes, a word too many is right when struck
// (an empty answer first).
export function reponsesPage(trou, format) {
  const reponses = trou.reponses.map(echapperIsoles);
  return (format === 'fia' || format === 'fib') && trou.enTrop ? ['', ...reponses] : reponses;
}

export function tableauTrous(trous, format) {
  return trous.map((t, n) => {
    const lignes = [`I[${n}] = new Array();`, `I[${n}][1] = new Array();`];
    reponsesPage(t, format).forEach((r, k) => {
      lignes.push(`I[${n}][1][${k}] = new Array();`);
      lignes.push(k === 0 ? `I[${n}][1][${k}][0] = ${unicodeJs(r)};` : `I[${n}][1][${k}][0]=${unicodeJs(r)};`);
    });
    lignes.push(`I[${n}][2]=${t.indice.trim() === '' ? "''" : unicodeJs(echapperIsoles(t.indice))};`, '');
    return lignes.join('\n');
  }).join('\n');
}

// The first answers of the gaps, each once, in alphabetical order.
export function motsListe(trous) {
  const vus = new Set();
  for (const t of trous) if (t.reponses[0]) vus.add(t.reponses[0]);
  return [...vus].sort((a, b) => a.toLowerCase().localeCompare(b.toLowerCase()));
}

export function listeMots(trous) {
  const mots = motsListe(trous);
  return mots.length ? `&#160;&#160;${mots.map(echapperIsoles).join(' &#160;&#160;&#160;&#160; ')}&#160;&#160;` : '';
}

// The text with its gaps: each gap a field (a text box, a drop-down list or,
// for a dictation, a text area) in its container, with its clue button; the
// page names each gap by its place at start (GapName).
export function corpsTrous(pieces, format, jc, g) {
  const listes = format === 'standard' && reglage(jc, 'use-drop-down-list') === '1';
  const minimum = entier(reglage(jc, 'minimum-gap-size'));
  const taille = Number.isNaN(minimum) ? 6 : minimum;
  const legende = reglage(g, 'clue-caption') || '[?]';
  const indices = reglage(jc, 'include-clues') !== '0';
  const options = listes ? motsListe(pieces.filter((p) => p.type === 'trou'))
    // The value is what a student would type: the page compares it so.
    .map((m) => `<option value="${titreTexte(m).replace(/"/g, '&quot;')}">${echapperIsoles(m)}</option>`).join('') : '';
  let n = -1;
  return pieces.map((p) => {
    if (p.type === 'texte') return titreHtml(p.contenu);
    n += 1;
    const premiere = p.reponses[0] ?? '';
    const indice = indices && p.indice.trim() !== ''
      ? `<button type="button" style="line-height: 1.0" class="FuncButton" onclick="ShowClue(${n}); return false;">${legende}</button>` : '';
    if (format === 'glisser' && p.enTrop) return `<span class="GapSpan GapEnTrop" id="GapSpan${n}" style="display: none;"></span>`;
    if (format === 'dictee') {
      return `<span class="GapSpan DicteeSpan" id="GapSpan${n}"><textarea id="Gap${n}" class="GapBox DicteeBox" rows="${Math.max(1, Math.ceil(premiere.length / 70))}"`
        + ` autocomplete="off" autocorrect="off" spellcheck="false" autocapitalize="none" onfocus="TrackFocus(${n})" onblur="LeaveGap()"`
        + `></textarea>${indice}<span class="DicteeCorr" id="Corr${n}" aria-live="polite"></span></span>`;
    }
    if (listes) {
      return `<span class="GapSpan" id="GapSpan${n}"><select id="Gap${n}" onfocus="TrackFocus(${n})" onblur="LeaveGap()">`
        + `<option value="">&#160;</option>${options}</select>${indice}</span>`;
    }
    return `<span class="GapSpan" id="GapSpan${n}"><input type="text" id="Gap${n}" class="GapBox" autocomplete="off" autocorrect="off"`
      + ` spellcheck="false" autocapitalize="none" onfocus="TrackFocus(${n})" onblur="LeaveGap()"`
      + ` size="${Math.max(taille, premiere.length, 1)}" />${indice}</span>`;
  }).join('');
}

// The subtitle a page of the format shows: the dictation names itself in
// place of the tool's default subtitle.
export function sousTitreDe(modele, format) {
  const st = reglage(modele.jc ?? {}, 'exercise-subtitle');
  return format === 'dictee' ? sousTitreFormat('jcloze', 'dictee', st) : st;
}

export function genererPage(modeleExo, dossierBase, formats, decouper) {
  const format = formatPage(modeleExo.format, formats);
  const g = modeleExo.g ?? {};
  // The glossary checks nothing: the program's instructions, which name the
  // buttons of a gap-fill, become the glossary's own; a teacher's stay.
  const jc = format === 'jg'
    ? { ...(modeleExo.jc ?? {}), instructions: consigneFormat('jcloze', 'jg', modeleExo.jc?.instructions, g) }
    : (modeleExo.jc ?? {});
  const modele = { ...modeleExo, jc };
  const base = chaine(dossierBase);
  const dossierFormat = `${DOSSIER_VARIANTES}/${format}`;
  const dossiers = format === 'standard' ? base : chaine(dossierFormat, dossierBase);
  const vue = vuePage(g, jc);
  const pieces = decouper(modele.texte);
  const trous = pieces.filter((p) => p.type === 'trou');
  const oui = (cle) => reglage(jc, cle) === '1';
  const listes = format === 'standard' && oui('use-drop-down-list');
  const sousTitre = sousTitreDe(modele, format);

  // The typed gaps' script, the script a format shares with others, its own.
  const parties = [lire(base, 'jcloze7.js_')];
  if (FAMILLES[format]) parties.push(lire(dossiers, `${FAMILLES[format]}.js_`));
  if (format !== 'standard') parties.push(lire(dossiers, format === 'dictee' ? 'dictee7.js_' : 'jcloze7.js_'));
  const script = remplirScript(parties.join('\n'), {
    bruts: { '[strItemArray]': tableauTrous(trous, format), '[PreloadImageList]': '' },
    booleens: { CaseSensitive: oui('case-sensitive') },
    html: {
      Correct: reglage(jc, 'guesses-correct'),
      Incorrect: reglage(jc, 'guesses-incorrect'),
      GiveHint: reglage(jc, 'next-correct-letter'),
      UserDefined1: vue.user_string_1,
      UserDefined2: vue.user_string_2,
      UserDefined3: vue.user_string_3,
      MistakeCounter: reglage(jc, 'mistake-counter-caption') || 'Mistakes left:',
      ClueCaption: reglage(g, 'clue-caption') || '[?]',
      DicteeAvert: reglage(jc, 'finish-warning'),
    },
  });
  // The sheets: the shared one, the tool's, the family's and the format's own.
  const feuilles = [lire(base, 'hp7.cs_'), lire(base, 'jcloze7.cs_')];
  const famille = FAMILLES[format] ? `${FAMILLES[format]}.cs_` : null;
  if (famille && base.some((d) => fsVirtuel.existsSync(`${d}/${famille}`))) feuilles.push(lire(base, famille));
  if (format !== 'standard' && fsVirtuel.existsSync(`${dossierFormat}/extra.cs_`)) feuilles.push(lire([dossierFormat], 'extra.cs_'));
  let zone = lire(base, 'jcloze7.ht_');
  if (format === 'dictee') zone = zone.replace('<div id="ClozeDiv">', `${lire(dossiers, 'dictee-barre.ht_')}\n<div id="ClozeDiv">`);
  // The shipped placeholder of the second user string names no caption.
  const tout = vue.user_string_2.trim();
  const page = pageCadre(dossiers, valeursCadre(modele, jc, vue, sousTitre, dossiers), {
    valeurs: {
      JSExercise: script,
      StyleSheet: feuilles.join('\n'),
      ExerciseArea: zone,
      DicteeTout: tout === '' || tout === 'two' ? '🔊 ▶ 1 → 2 → 3' : tout,
    },
    drapeaux: {
      Finish: oui('include-finish') && format !== 'jg',
      Check: format !== 'fia' && format !== 'jg',
      Hint: oui('include-hint') && !['dictee', 'jg'].includes(format) && !listes,
      WordList: oui('include-word-list') && format !== 'dictee',
      Keypad: oui('include-keypad') && SAISIE.includes(format) && !listes,
      MistakeCounter: reglage(jc, 'include-mistake-counter') !== '0',
    },
  });
  // The teachers' texts go in last, never read as placeholders.
  return insererCorps(page, { '[ClozeBody]': corpsTrous(pieces, format, jc, g), '[ClozeWordList]': listeMots(trous) });
}
