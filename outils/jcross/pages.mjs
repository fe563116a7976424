// Student pages of QCross: the crossword and the word search (with its word
// list, or with the definitions only), on the shared page frame.
import {
  lire, lireModule, chaine, remplirScript, valeursCadre, pageCadre, vuePage, reglage, corpsJs, chaineScript, titreHtml,
  titreAttribut,
} from '../../moteur/gabarits.mjs';
import { sousTitreFormat, consigneFormat, ordreSelonLangue } from '../../moteur/langues.mjs';
import { lettresColonne } from '../../moteur/templates-hp7/grilles.mjs';

// The word search's own folder; its shared parts come from the base folder.
export const DOSSIER_MOTS_MELES = '/moteur/templates/variantes/motsmeles';
export const FORMATS_MOTS_MELES = Object.freeze(['motsmeles', 'motsmelesdef']);

// The rows of the grid table: landmarks first when asked, then one row per
// grid row; a numbered cell opens its clues.
export function corpsGrille(grille, cases, reperes) {
  const numeros = new Map(cases.map((k) => [`${k.r}_${k.c}`, k.n]));
  const largeur = grille.reduce((m, l) => Math.max(m, l.length), 0);
  const lignes = [];
  if (reperes && largeur > 0) {
    const tete = Array.from({ length: largeur }, (_, c) => `<td class="RepereCell RepereLettre">${lettresColonne(c + 1)}</td>`);
    lignes.push(`<tr id="Repere_Haut"><td class="RepereCell"></td>${tete.join('')}</tr>`);
  }
  grille.forEach((ligne, r) => {
    const cellules = ligne.map((lettre, c) => {
      if (String(lettre ?? '') === '') return '<td class="BlankCell">&nbsp;</td>';
      const id = `L_${r}_${c}`;
      const n = numeros.get(`${r}_${c}`);
      if (n === undefined) return `<td class="LetterOnlyCell"><span id="${id}">&nbsp;</span></td>`;
      const action = `ShowClue(${n},${r},${c}); return false;`;
      return `<td class="NumLetterCell"><a href="#" class="GridNum" onclick="${action}">${n}</a>`
        + `<span class="NumLetterCellText" id="${id}" onclick="${action}">&nbsp;&nbsp;&nbsp;</span></td>`;
    });
    const repere = reperes ? `<td class="RepereCell RepereChiffre">${r + 1}</td>` : '';
    lignes.push(`<tr id="Row_${r}">${repere}${cellules.join('')}</tr>`);
  });
  return lignes.join('\n');
}

// A word as the clues are looked up by: without white space, composed
// the one way, in capitals.
const cleMot = (mot) => String(mot ?? '').replace(/\s+/gu, '').normalize('NFC').toUpperCase();

// The clue of a word (a function of the word): the clue written under its
// exact spelling, else the first one whose word is the same once white
// space, composition and case are set aside (" chat ", "pomme de terre"
// for POMMEDETERRE); empty when none.
export function indicesDesMots(indices) {
  const table = indices && typeof indices === 'object' ? indices : {};
  const proches = new Map();
  for (const [mot, indice] of Object.entries(table)) if (!proches.has(cleMot(mot))) proches.set(cleMot(mot), indice);
  return (mot) => {
    const exact = String(mot ?? '').toUpperCase();
    if (Object.hasOwn(table, exact)) return table[exact];
    return proches.get(cleMot(mot)) ?? '';
  };
}

// One row per word: its number and its clue (the teacher's markup kept, a
// stray "<" shown as itself).
export function listeIndices(mots, indices, sens) {
  const indice = indicesDesMots(indices);
  return mots.map((m) => `<tr><td class="ClueNum">${m.n}. </td><td id="Clue_${sens}_${m.n}" class="Clue">${titreHtml(indice(m.mot))}</td></tr>`).join('\n');
}

const ligneScript = (lettre, r, cellules) => `${lettre}[${r}] = new Array(${cellules.join(',')});`;

// Placed after the page is resolved, so that no text of the grid or of the
// clues is read as a placeholder.
const INSERTS = ['GridBody', 'CluesAcross', 'CluesDown'];
const inserer = (page, valeurs) => INSERTS.reduce((p, nom) => p.split(`[V7${nom}]`).join(valeurs[nom]), page);

function pageCroix(modele, dossiers, vue, sousTitre, propre) {
  return pageCadre(dossiers, valeursCadre(modele, modele.jw || {}, vue, sousTitre, dossiers), propre);
}

export function genererMotsCroises(modele, grille, analyse, dossier) {
  const jw = modele.jw || {};
  const vue = vuePage(modele.g, jw);
  const dossiers = chaine(dossier);
  const script = remplirScript(lireModule(dossiers, 'grilles.mjs') + '\n' + lire(dossiers, 'jcross7.js_'), {
    bruts: {
      '[strLetterArray]': grille.map((l, r) => ligneScript('L', r, l.map((x) => chaineScript(x)))).join('\n'),
      '[strClueNumArray]': grille.map((l, r) => ligneScript('CL', r, l.map((_, c) => String(analyse.cases.find((k) => k.r === r && k.c === c)?.n ?? 0)))).join('\n'),
      '[strGuessArray]': grille.map((l, r) => ligneScript('G', r, l.map(() => "''"))).join('\n'),
      '[PreloadImageList]': '',
    },
    textes: {
      Correct: reglage(jw, 'guess-correct'),
      Incorrect: reglage(jw, 'guess-incorrect'),
      GiveHint: reglage(jw, 'next-correct-letter'),
      UserDefined3: vue.user_string_3,
      EnterCaption: reglage(jw, 'enter-caption'),
      HintCaption: vue.hint_caption,
    },
    booleens: { CaseSensitive: reglage(jw, 'case-sensitive') === '1' },
  });
  const reperes = modele.reperes
    ? '\ntable.CrosswordGrid tbody tr td.RepereCell { background: #ffffff; font-size: 115%; font-weight: bold; color: #2f3437; border-color: #ffffff; }'
    : '';
  const page = pageCroix(modele, dossiers, vue, reglage(jw, 'exercise-subtitle'), {
    valeurs: {
      JSExercise: script,
      StyleSheet: lire(dossiers, 'hp7.cs_') + reperes,
      ExerciseArea: lire(dossiers, 'jcross7.ht_'),
      FinishWarning: corpsJs(reglage(jw, 'finish-warning')),
      GridBody: '[V7GridBody]',
      CluesAcross: '[V7CluesAcross]',
      CluesDown: '[V7CluesDown]',
      CluesAcrossLabel: reglage(jw, 'clues-across'),
      CluesDownLabel: reglage(jw, 'clues-down'),
      EnterCaption: reglage(jw, 'enter-caption'),
    },
    drapeaux: {
      Finish: reglage(jw, 'include-finish') === '1',
      Hint: reglage(jw, 'include-hint') === '1',
      Keypad: reglage(jw, 'include-keypad') === '1',
    },
  });
  return inserer(page, {
    GridBody: corpsGrille(grille, analyse.cases, !!modele.reperes),
    CluesAcross: listeIndices(analyse.horiz, modele.indices ?? {}, 'A'),
    CluesDown: listeIndices(analyse.vert, modele.indices ?? {}, 'D'),
  }).split('[ShowHideClueList]').join(reglage(jw, 'include-clue-list') === '1' ? '' : ' style="display: none;"');
}

// The subtitle a page of the format shows: the word search names itself in
// place of the tool's default subtitle.
export function sousTitreDe(modele, format) {
  const st = reglage(modele.jw || {}, 'exercise-subtitle');
  return FORMATS_MOTS_MELES.includes(format) ? sousTitreFormat('jcross', 'motsmeles', st) : st;
}

// The order of the words in the list beside the grid: the word list sorted
// as the page's language sorts words (equal ones keep their order), sorted
// here rather than in the page, whose first comparison of words would load
// the browser's collation tables as it starts (a tenth of a second on a
// phone); the definitions keep the words' order.
function ordreListe(mots, liste, g) {
  return liste ? ordreSelonLangue(mots, g) : mots.map((_, i) => i);
}

// mots: the words of the word search (upper case).
export function genererMotsMeles(modeleCroix, format, mots, dossier) {
  // the crossword's instructions, when the program wrote them, become the word search's
  const jw = { ...(modeleCroix.jw || {}) };
  jw.instructions = consigneFormat('jcross', format, jw.instructions, modeleCroix.g);
  const modele = { ...modeleCroix, jw };
  const vue = vuePage(modele.g, jw);
  const dossiers = chaine(DOSSIER_MOTS_MELES, dossier);
  const liste = format === 'motsmeles';
  const indice = indicesDesMots(modele.indices);
  const donnees = mots.map((m) => `{m:${chaineScript(m)},d:${chaineScript(liste ? '' : titreHtml(indice(m)))}}`);
  const script = remplirScript(lireModule(dossiers, 'grilles.mjs') + '\n' + lire(dossiers, 'jcross7.js_'), {
    bruts: { '[strWsWordArray]': `[${donnees.join(',')}]`, '[strWsListOrder]': `[${ordreListe(mots, liste, modele.g).join(',')}]` },
    textes: { UserDefined1: vue.user_string_1, UserDefined3: vue.user_string_3 },
    booleens: { WsReperes: !!modele.reperes, WsListeMots: liste },
  });
  return pageCroix(modele, dossiers, vue, sousTitreDe(modele, format), {
    valeurs: {
      JSExercise: script,
      StyleSheet: lire(dossiers, 'hp7.cs_') + '\n' + lire(dossiers, 'extra.cs_'),
      ExerciseArea: lire(dossiers, 'jcross7.ht_'),
      FinishWarning: corpsJs(reglage(jw, 'finish-warning')),
      WsGridLabel: titreAttribut(modele.titre) || 'Word search',
      WsListClass: liste ? ' WsMots' : '',
    },
    drapeaux: { Finish: reglage(jw, 'include-finish') === '1', Hint: false, Keypad: false },
  });
}
