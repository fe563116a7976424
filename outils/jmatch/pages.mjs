// Student pages of QMatch and QMap: the shared page frame around each
// format's own script, exercise area and style sheet, filled with the
// exercise and its settings.
import {
  lire, lireAjouts, chaine, resoudre, remplirScript, valeursCadre, pageCadre, configGlobale, jsString, jsonCompact,
  jsonScript, echapperIsoles, titreHtml, titreTexte, protegerScripts, texteContraste, echapperAttribut, adresseFichier,
} from '../../moteur/gabarits.mjs';
import { sousTitreFormat, ordreSelonLangue, consigneFormat, texteAjoute } from '../../moteur/langues.mjs';
import { htmlUnescape } from '../../moteur/encodages.mjs';
import { typeCatalogue } from '../../moteur/catalogue.mjs';

const FORMATS_DRAG = ['glisser', 'jmh', 'jms', 'jmsv'];
// The drag formats whose cards take the format classes of their own sheet.
const FORMATS_VARIANTES = ['jmh', 'jms', 'jmsv'];
// The picture pages: the display variants of QMap.
const FORMATS_IMAGE = typeCatalogue('jmm').variantes;

const vide = (t) => String(t ?? '').trim() === '';
const cle = (section, nom) => (section && Object.hasOwn(section, nom) && section[nom] != null ? String(section[nom]) : '');

// Where a format's templates are looked up: its own folder (for the
// formats that have one), the tool's template folder, the shared parts.
const chaineFormat = (dossier, format) => chaine(format ? `${dossier}/variantes/${format}` : [], dossier);

// An item's text (card, option, card face) as page HTML: the teacher's
// markup kept, a stray "<" or ">" shown as itself, line breaks kept.
const texteItem = titreHtml;

// An item's text as a list's option shows it: an option is a control and
// holds no other, so the controls a teacher wrote in the item are left out
// (its sound links and players, which a list cannot play, buttons and
// fields) and its links keep their words only; a text that was only a
// sound shows a note.
const CONTROLES_OPTION = [
  /<a\b[^>]*?\sonclick\s*=\s*["']\s*play\s*\([^>]*>[\s\S]*?<\/a\s*>/gi,
  /<(audio|video|button|select|textarea)\b[\s\S]*?<\/\1\s*>/gi,
  /<\/?(?:a|input|audio|video|source|track)\b[^>]*>/gi,
];
function texteOption(t) {
  const texte = CONTROLES_OPTION.reduce((r, motif) => r.replace(motif, ''), String(t ?? ''));
  return vide(texte) && !vide(t) ? '&#9834;' : texteItem(texte);
}

function vueDe(modele) {
  const cfg = configGlobale(modele.g);
  cfg.next_ex_url = cle(modele.jm, 'next-ex-url');
  return cfg;
}

const estIntrus = (p) => vide(p.g) && !vide(p.d);

function elementsAMontrer(jm) {
  if (cle(jm, 'show-limited-questions') !== '1' || cle(jm, 'questions-to-show') === '') return -1;
  const n = parseInt(cle(jm, 'questions-to-show'), 10);
  return Number.isFinite(n) ? n : -1;
}

export function donneesAssociation(modele, drag) {
  const paires = modele.paires || [];
  const jm = modele.jm || {};
  return {
    ShuffleLeftItems: cle(jm, 'shuffle-questions') === '1',
    IsSimple: true,
    ItemsToShow: elementsAMontrer(jm),
    LeftItems: paires.flatMap((p, i) => (estIntrus(p) ? [] : [{ OrigPos: i, Group: i }])),
    RightItems: paires.map((p, i) => ({ OrigPos: i, Groups: [i], MatchedWith: drag && p.gfixe && p.dfixe ? i : -1 })),
  };
}

export function donneesCategories(modele) {
  const paires = modele.paires || [];
  const jm = modele.jm || {};
  const groupes = new Map();
  let compteur = 0;
  const LeftItems = [];
  const RightItems = [];
  paires.forEach((p, i) => {
    const nom = String(p.g ?? '').trim();
    let groupe;
    if (nom !== '') {
      if (!groupes.has(nom)) groupes.set(nom, compteur++);
      groupe = groupes.get(nom);
      LeftItems.push({ OrigPos: i, Group: groupe });
    } else {
      groupe = compteur++;
    }
    RightItems.push({ OrigPos: i, Groups: [groupe], MatchedWith: p.dfixe ? i : -1 });
  });
  return { ShuffleLeftItems: cle(jm, 'shuffle-questions') === '1', IsSimple: false, ItemsToShow: elementsAMontrer(jm), LeftItems, RightItems };
}

// The right texts in the order the lists offer them: sorted as the page's
// language sorts words (their visible text, case and accents counting last),
// so that an option's place says nothing of the row it belongs to. Equal
// texts keep their pair order.
export function ordreOptions(modele) {
  const cles = (modele.paires || []).map((p) => htmlUnescape(titreTexte(texteOption(p.d))));
  return ordreSelonLangue(cles, modele.g, { numeric: true });
}

function corpsListe(modele) {
  const paires = modele.paires || [];
  const options = [`<option value="-1">${echapperIsoles(modele.defautDroite ?? '???')}</option>`]
    .concat(ordreOptions(modele).map((j) => `<option value="${j}" data-origPos="R_${j}">${texteOption(paires[j].d)}</option>`))
    .join('');
  const lignes = paires.flatMap((p, k) => (estIntrus(p) ? [] : [
    `<tr><td id="L_${k}" class="LeftItem">${texteItem(p.g)} </td>`
    + `<td class="RightItem"><select id="R_${k}" aria-labelledby="L_${k}" onchange="JsonEx.Align(${k})">${options}</select></td>`
    + '<td>&nbsp;</td></tr>',
  ]));
  return `<table class="MatchTable"><tbody id="MatchItems">\n${lignes.join('\n')}\n</tbody></table>`;
}

function cartesDrag(modele, categories) {
  const paires = modele.paires || [];
  const gauches = paires.flatMap((p, i) => ((categories ? vide(p.g) : estIntrus(p)) ? []
    : [`<div class="CardStyle" id="L_${i}">${texteItem(p.g)}</div>`]));
  const droites = paires.map((p, i) => `<div class="CardStyle" id="R_${i}">${texteItem(p.d)}</div>`);
  return gauches.concat(droites).join('\n');
}

// The settings texts of the formats' own scripts (the frame's script takes
// the score, feedback and time-out texts).
function textesScript(cfg) {
  return {
    CorrectIndicator: cfg.correct_indicator,
    IncorrectIndicator: cfg.incorrect_indicator,
    LinkColor: cfg.link_color,
    VLinkColor: cfg.vlink_color,
    // Right and wrong cards take these colours as backgrounds.
    LinkTextColor: texteContraste(cfg.link_color),
    VLinkTextColor: texteContraste(cfg.vlink_color),
    UserDefined1: cfg.user_string_1,
    UserDefined2: cfg.user_string_2,
    UserDefined3: cfg.user_string_3,
  };
}

// The page of one format on the shared frame, with the format's script,
// exercise area, style sheet and its own values and flags (propre).
function pageFormat(modele, dossiers, cfg, sousTitre, propre) {
  return pageCadre(dossiers, valeursCadre(modele, modele.jm || {}, cfg, sousTitre, dossiers), propre);
}

function genererListeDrag(modele, format, dossier) {
  const jm = modele.jm || {};
  const cfg = vueDe(modele);
  const variante = FORMATS_VARIANTES.includes(format);
  const dossiers = chaineFormat(dossier, variante ? format : null);
  const drag = format !== 'liste';
  const categories = format === 'jms' || format === 'jmsv';
  // The drag engine with what the format adds to it; the category formats
  // share their engine, the format classes share their sheet.
  let script = lire(dossiers, 'jmatch7-commun.js_') + '\n'
    + (drag ? lireAjouts(dossiers, 'djmatch7.js_') : lire(dossiers, 'jmatch7.js_'));
  if (categories) script += '\n' + lire(dossiers, 'djmatch7-categories.js_');
  const feuille = lire(dossiers, 'hp7.cs_') + (variante ? '\n' + lire(dossiers, 'djmatch7-formats.cs_') : '');
  const aMontrer = elementsAMontrer(jm);
  const donnees = categories ? donneesCategories(modele) : donneesAssociation(modele, drag);
  script = remplirScript(script, {
    bruts: {
      '[V7JsonEx]': 'var V7JsonEx = ' + jsString(jsonCompact(donnees)) + ';',
      '[QsToShow]': String(aMontrer > 0 ? aMontrer : 0),
      '[PreloadImageList]': '',
    },
    textes: textesScript(cfg),
    booleens: { ShuffleQs: cle(jm, 'shuffle-questions') === '1' },
  });
  const page = pageFormat(modele, dossiers, cfg, cle(jm, 'exercise-subtitle'), {
    valeurs: {
      JSExercise: script,
      StyleSheet: feuille,
      ExerciseArea: lire(dossiers, drag ? 'djmatch7.ht_' : 'jmatch7.ht_'),
      // The cards come at the end of the body, placed by the script.
      PageEnd: drag ? '[V7Cards]' : '',
    },
    drapeaux: { Finish: cle(jm, 'include-finish') === '1' },
  });
  const corps = drag ? cartesDrag(modele, categories) : corpsListe(modele);
  return page.split(drag ? '[V7Cards]' : '[V7SelectEx]').join(corps);
}

function genererMemoire(modele, dossier) {
  const jm = modele.jm || {};
  const cfg = vueDe(modele);
  const dossiers = chaineFormat(dossier, 'jmem');
  const cadre = valeursCadre(modele, jm, cfg, cle(jm, 'exercise-subtitle'), dossiers);
  const valeurs = {
    ...cadre.valeurs,
    CheckCaption: cle(jm, 'solution-caption') || 'Solution',
    CardFaceDown: cle(jm, 'memory-card-face-down') || texteAjoute(modele, 'jmatch', 'memory-card-face-down'),
    GuessCorrect: cle(jm, 'guess-correct'),
    GuessIncorrect: cle(jm, 'guess-incorrect'),
    NamePlay: texteAjoute(modele, 'global', 'sound-play'),
    NamePause: texteAjoute(modele, 'global', 'sound-pause'),
    NameSound: texteAjoute(modele, 'global', 'sound-card'),
  };
  let squelette = lire(dossiers, 'djmatch7.ht_').split('value="[strExerciseTitle]"').join('value="[strEscapedExerciseTitle]"');
  squelette = protegerScripts(squelette, valeurs,
    ['ExerciseTitle', 'ExerciseSubtitle', 'Instructions', 'GuessCorrect', 'GuessIncorrect', 'YourScoreIs', 'CheckCaption', 'CardFaceDown',
      'NamePlay', 'NamePause', 'NameSound']);
  const page = resoudre(squelette, cadre.drapeaux, valeurs);
  return page.split('[V7Cards]').join(cartesDrag(modele, false));
}

// The subtitle a page of the format shows: the flash cards and two of the
// picture formats name themselves in place of the tool's default subtitle.
const NOMS_FORMATS = Object.freeze({ cartes: 'cartes', jhs: 'hotspot', jct: 'jct' });
export function sousTitreDe(modele, format) {
  const st = cle(modele.jm || {}, 'exercise-subtitle');
  return Object.hasOwn(NOMS_FORMATS, format) ? sousTitreFormat('jmatch', NOMS_FORMATS[format], st) : st;
}

function genererCartes(modele, dossier) {
  const jm = modele.jm || {};
  const cfg = vueDe(modele);
  const dossiers = chaineFormat(dossier, 'cartes');
  const cartes = (modele.paires || []).filter((p) => !vide(p.g) || !vide(p.d))
    .map((p) => ({ r: texteItem(p.g), v: texteItem(p.d) }));
  const script = remplirScript(lire(dossiers, 'jcartes7.js_'), {
    bruts: { '[strCartesArray]': jsonScript(cartes) },
    textes: textesScript(cfg),
    booleens: { CartesMelanger: cle(jm, 'shuffle-questions') === '1' },
  });
  return pageFormat(modele, dossiers, cfg, sousTitreDe(modele, 'cartes'), {
    valeurs: {
      JSExercise: script,
      JSTimer: '',
      StyleSheet: lire(dossiers, 'hp7.cs_') + '\n' + lire(dossiers, 'extra.cs_'),
      ExerciseArea: lire(dossiers, 'jcartes7.ht_'),
    },
    drapeaux: { Timer: false },
  });
}

// The picture formats share their engine, exercise area and sheet; each
// adds its own play and what lies under the picture.
function genererImage(modele, format, dossier) {
  const jm = modele.jm || {};
  const cfg = vueDe(modele);
  const dossiers = chaineFormat(dossier, null);
  const data = zonesImage(modele);
  const nomDonnees = format === 'jct' ? 'JCT' : 'JMM';
  const zones = data.zones.map((z) => ({ ...z, label: echapperIsoles(z.label) }));
  const declaration = `var ${nomDonnees} = ${jsonScript({ w: data.w, h: data.h, zones })};`;
  const script = remplirScript(lire(dossiers, 'qmap7.js_') + '\n' + lire(dossiers, `${format}7.js_`), {
    bruts: { [`[str${nomDonnees}Data]`]: declaration },
    textes: {
      UserDefined2: cfg.user_string_2 || '1em',
      UserDefined3: cfg.user_string_3,
    },
    booleens: { Casse: cle(jm, 'case-sensitive') === '1' },
  });
  return pageFormat(modele, dossiers, cfg, sousTitreDe(modele, format), {
    valeurs: {
      JSExercise: script,
      StyleSheet: lire(dossiers, 'hp7.cs_') + '\n' + lire(dossiers, 'qmap7.cs_'),
      ExerciseArea: lire(dossiers, 'qmap7.ht_'),
      MapBoard: lire(dossiers, `${format}7.ht_`),
      RestartCaption: cle(modele.g, 'restart-caption') || 'Restart',
      // The picture's file name as an address ("plan#2.png" is not "plan").
      ImageName: adresseFichier(data.image),
      // What it shows, as the teacher described it, else the exercise's title.
      ImageAlt: echapperAttribut(data.description || htmlUnescape(titreTexte(modele.titre))),
    },
  });
}

// The model with the instructions of a format whose play is not matching
// (the program's instructions become the format's; a teacher's stay).
function avecConsigneFormat(modele, format) {
  const jm = modele.jm || {};
  return { ...modele, jm: { ...jm, instructions: consigneFormat('jmatch', format, jm.instructions, modele.g) } };
}

export function genererPage(modele, format, dossier) {
  if (format === 'cartes') return genererCartes(avecConsigneFormat(modele, format), dossier);
  if (format === 'jmem') return genererMemoire(avecConsigneFormat(modele, format), dossier);
  if (FORMATS_IMAGE.includes(format)) return genererImage(avecConsigneFormat(modele, format), format, dossier);
  return genererListeDrag(modele, FORMATS_DRAG.includes(format) ? format : 'liste', dossier);
}

// What the pages need: the picture, its description, its size and the zones.
export function zonesImage(modele) {
  const paires = Array.isArray(modele?.paires) ? modele.paires : [];
  const tete = String(paires[0]?.g ?? '');
  const img = /<img\b[^>]*?\ssrc\s*=\s*(?:"([^"]*)"|'([^']*)')/i.exec(tete);
  const alt = /<img\b[^>]*?\salt\s*=\s*(?:"([^"]*)"|'([^']*)')/i.exec(tete);
  const nombre = (nom) => {
    const m = new RegExp(`${nom}=\\s*["']?\\s*(\\d+)`, 'i').exec(tete);
    return m ? Number(m[1]) : 0;
  };
  const zones = [];
  for (const p of paires.slice(1)) {
    const m = /coords=\s*["']\s*(-?\d+)\s*,\s*(-?\d+)\s*,\s*(-?\d+)\s*,\s*(-?\d+)\s*["']/i.exec(String(p?.g ?? ''));
    if (!m) continue;
    zones.push({ x1: Number(m[1]), y1: Number(m[2]), x2: Number(m[3]), y2: Number(m[4]), label: p.d ?? '' });
  }
  const image = img ? htmlUnescape(img[1] ?? img[2]) : '';
  // The picture's description is its alternative text, unless that is only
  // its file name (as files written before descriptions have it).
  const description = alt ? htmlUnescape(alt[1] ?? alt[2]).trim() : '';
  return { image, description: description === image ? '' : description, w: nombre('width'), h: nombre('height'), zones };
}
