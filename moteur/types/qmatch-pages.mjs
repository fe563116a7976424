// Student pages of QMatch and QMap: fills the template store's skeletons and
// scripts with the exercise and its settings.
import {
  lire, resoudre, configGlobale, valeursGlobales, navbar, envoi, corpsJs, jsString, jsonCompact,
  nl2br, titreHtml, lectureHtml, protegerScripts, VERSION_PAGES,
} from '../gabarits.mjs';
import { sousTitreFormat } from '../langues.mjs';

const HP7 = '/moteur/templates-hp7';
const FORMATS_DRAG = ['glisser', 'jmh', 'jms', 'jmsv'];
const FORMATS_VARIANTES = ['jmh', 'jms', 'jmsv'];
const FORMATS_IMAGE = ['jmm', 'jhs', 'jct'];

const vide = (t) => String(t ?? '').trim() === '';
const cle = (section, nom) => (section && Object.hasOwn(section, nom) && section[nom] != null ? String(section[nom]) : '');
const chevrons = (t) => String(t ?? '').replace(/</g, '&lt;').replace(/>/g, '&gt;');

// Replaces the script placeholders of a script part: [strX] by a text made
// safe for a single-quoted string, [boolX] by true or false, other keys as given.
function remplirScript(script, { textes = {}, booleens = {}, bruts = {} }) {
  let s = String(script);
  for (const [nom, v] of Object.entries(bruts)) s = s.split(nom).join(String(v));
  for (const [nom, v] of Object.entries(textes)) s = s.split(`[str${nom}]`).join(corpsJs(v));
  for (const [nom, v] of Object.entries(booleens)) s = s.split(`[bool${nom}]`).join(v ? 'true' : 'false');
  return s;
}

// JSON for a script, never closing the script element; a "[" before a letter
// (only ever inside a text) is escaped so that no teacher's text is read as a
// template placeholder.
const jsonScript = (v) => JSON.stringify(v).replace(/<\//g, '<\\/').replace(/\[(?=[A-Za-z/])/g, '\\u005b');

function vueDe(modele) {
  const cfg = configGlobale(modele.g);
  cfg.next_ex_url = cle(modele.jm, 'next-ex-url');
  return cfg;
}

// What every template-driven page of these tools sets: shared script parts,
// common values, titles, reading text, navigation bars, sending and SCORM.
export function communs(modele, dossier, cfg, sousTitre) {
  const jm = modele.jm || {};
  const titre = String(modele.titre ?? '');
  const { drapeaux: dEnvoi, valeurs: vEnvoi } = envoi(cfg, cle(jm, 'send-email'), titre);
  const modeleNav = lire(dossier, 'hp7navbar.ht_');
  const secondes = String(modele.minuteur?.secondes ?? '').trim() || '60';
  const valeurs = {
    ...valeursGlobales(cfg),
    ...vEnvoi,
    JSButtons: lire(dossier, 'hp7buttons.js_'),
    JSShowMessage: lire(dossier, 'hp7showmessage.js_'),
    JSUtilities: lire(dossier, 'hp7utilities.js_'),
    JSSendResults: lire(dossier, 'hp7sendresults.js_'),
    JSScorm_1_2: lire(dossier, 'scorm_1_2.js_'),
    JSTimer: lire(dossier, 'hp7timer.js_').split('[intSeconds]').join(/^\d+$/.test(secondes) ? secondes : '60'),
    DublinCoreMetadata: '',
    PlainTitle: titre,
    FullVersionInfo: VERSION_PAGES,
    ExerciseTitle: titreHtml(titre),
    ExerciseSubtitle: titreHtml(sousTitre),
    Instructions: titreHtml(cle(jm, 'instructions')),
    ReadingText: lectureHtml(modele),
    TopNavBar: navbar(modeleNav, cfg),
    BottomNavBar: navbar(modeleNav, cfg, 'BottomNavBar'),
    FinishCaption: cle(jm, 'finish-caption') || 'Finish',
    FinishWarning: corpsJs(cle(jm, 'finish-warning')),
  };
  const drapeaux = {
    Timer: !!modele.minuteur?.actif,
    Reading: !!modele.lecture?.actif,
    NavButtons: true,
    PreloadImages: false,
    ExerciseSubtitle: String(sousTitre ?? '') !== '',
    ...dEnvoi,
  };
  return { valeurs, drapeaux };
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

function corpsListe(modele) {
  const paires = modele.paires || [];
  const options = [`<option value="-1">${modele.defautDroite ?? '???'}</option>`]
    .concat(paires.map((p, j) => `<option value="${j}" data-origPos="R_${j}">${nl2br(p.d ?? '')}</option>`))
    .join('');
  const lignes = paires.flatMap((p, k) => (estIntrus(p) ? [] : [
    `<tr><td id="L_${k}" class="LeftItem">${nl2br(p.g ?? '')} </td>`
    + `<td class="RightItem"><select id="R_${k}" aria-labelledby="L_${k}" onchange="JsonEx.Align(${k})">${options}</select></td>`
    + '<td>&nbsp;</td></tr>',
  ]));
  return `<table class="MatchTable"><tbody id="MatchItems">\n${lignes.join('\n')}\n</tbody></table>`;
}

function cartesDrag(modele, categories) {
  const paires = modele.paires || [];
  const gauches = paires.flatMap((p, i) => ((categories ? vide(p.g) : estIntrus(p)) ? []
    : [`<div class="CardStyle" id="L_${i}">${nl2br(p.g ?? '')}</div>`]));
  const droites = paires.map((p, i) => `<div class="CardStyle" id="R_${i}">${nl2br(p.d ?? '')}</div>`);
  return gauches.concat(droites).join('\n');
}

function textesScript(cfg, jm) {
  return {
    CorrectIndicator: cfg.correct_indicator,
    IncorrectIndicator: cfg.incorrect_indicator,
    YourScoreIs: cfg.your_score_is,
    GuessCorrect: cle(jm, 'guess-correct'),
    GuessIncorrect: cle(jm, 'guess-incorrect'),
    TimesUp: cfg.times_up,
    UserDefined1: cfg.user_string_1,
    UserDefined2: cfg.user_string_2,
    UserDefined3: cfg.user_string_3,
  };
}

function genererListeDrag(modele, format, dossierBase) {
  const jm = modele.jm || {};
  const cfg = vueDe(modele);
  const dossier = FORMATS_VARIANTES.includes(format) ? `${dossierBase}/variantes/${format}` : dossierBase;
  const drag = format !== 'liste';
  const categories = format === 'jms' || format === 'jmsv';
  const squelette = lire(dossier, drag ? 'djmatch7.ht_' : 'jmatch7.ht_');
  // The drag engine is shared; a format folder adds its own layout to it.
  let script = drag ? lire(dossierBase, 'djmatch7.js_') : lire(dossier, 'jmatch7.js_');
  if (drag && dossier !== dossierBase) script += '\n' + lire(dossier, 'djmatch7.js_');
  // The format sheet extends the base one.
  const feuille = dossier !== dossierBase ? lire(HP7, 'hp7.cs_') + '\n' + lire(dossier, 'hp7.cs_') : lire(dossierBase, 'hp7.cs_');
  const aMontrer = elementsAMontrer(jm);
  const donnees = categories ? donneesCategories(modele) : donneesAssociation(modele, drag);
  script = remplirScript(script, {
    bruts: {
      '[V7JsonEx]': 'var V7JsonEx = ' + jsString(jsonCompact(donnees)) + ';',
      '[QsToShow]': String(aMontrer > 0 ? aMontrer : 0),
      '[PreloadImageList]': '',
    },
    textes: textesScript(cfg, jm),
    booleens: { ShuffleQs: cle(jm, 'shuffle-questions') === '1' },
  });
  const sousTitre = cle(jm, 'exercise-subtitle');
  const { valeurs, drapeaux } = communs(modele, dossier, cfg, sousTitre);
  valeurs[drag ? 'JSDJMatch7' : 'JSJMatch7'] = script;
  valeurs.StyleSheet = feuille;
  drapeaux.Finish = cle(jm, 'include-finish') === '1';
  const page = resoudre(squelette, drapeaux, valeurs);
  const corps = drag ? cartesDrag(modele, categories) : corpsListe(modele);
  return page.split(drag ? '[V7Cards]' : '[V7SelectEx]').join(corps);
}

function genererMemoire(modele, dossierBase) {
  const jm = modele.jm || {};
  const cfg = vueDe(modele);
  const dossier = `${dossierBase}/variantes/jmem`;
  const titre = String(modele.titre ?? '');
  const { drapeaux: dEnvoi, valeurs: vEnvoi } = envoi(cfg, cle(jm, 'send-email'), titre);
  const valeurs = {
    ...valeursGlobales(cfg),
    ...vEnvoi,
    JSShowMessage: lire(dossier, 'hp7showmessage.js_'),
    BackCaption: chevrons(cfg.back_caption),
    NextExCaption: chevrons(cfg.next_ex_caption),
    ContentsURL: cfg.contents_url,
    ContentsCaption: cfg.contents_caption,
    NextExURL: cfg.next_ex_url,
    DublinCoreMetadata: '',
    PlainTitle: titre,
    FullVersionInfo: VERSION_PAGES,
    ExerciseTitle: titreHtml(titre),
    ExerciseSubtitle: titreHtml(cle(jm, 'exercise-subtitle')),
    Instructions: titreHtml(cle(jm, 'instructions')),
    CheckCaption: cle(jm, 'solution-caption') || 'Solution',
    GuessCorrect: cle(jm, 'guess-correct'),
    GuessIncorrect: cle(jm, 'guess-incorrect'),
  };
  const nonVide = (t) => !vide(t);
  const drapeaux = {
    NavButtons: true,
    Back: cfg.include_back,
    Contents: cfg.include_contents,
    NextEx: cfg.include_next_ex,
    ...dEnvoi,
    PreloadImages: false,
    ExerciseSubtitle: cle(jm, 'exercise-subtitle') !== '',
    GraphicURL: nonVide(cfg.graphic_url),
    PageBGColor: nonVide(cfg.page_bg_color),
    ExBGColor: nonVide(cfg.ex_bg_color),
    NavBarColor: nonVide(cfg.nav_bar_color),
  };
  let squelette = lire(dossier, 'djmatch7.ht_').split('value="[strExerciseTitle]"').join('value="[strEscapedExerciseTitle]"');
  squelette = protegerScripts(squelette, valeurs,
    ['ExerciseTitle', 'ExerciseSubtitle', 'Instructions', 'GuessCorrect', 'GuessIncorrect', 'YourScoreIs', 'CheckCaption']);
  const page = resoudre(squelette, drapeaux, valeurs);
  return page.split('[V7Cards]').join(cartesDrag(modele, false));
}

function genererCartes(modele, dossierBase) {
  const jm = modele.jm || {};
  const cfg = vueDe(modele);
  const dossier = `${dossierBase}/variantes/cartes`;
  const cartes = (modele.paires || []).filter((p) => !vide(p.g) || !vide(p.d))
    .map((p) => ({ r: nl2br(p.g ?? ''), v: nl2br(p.d ?? '') }));
  const script = remplirScript(lire(dossier, 'jcartes7.js_'), {
    bruts: { '[strCartesArray]': jsonScript(cartes) },
    textes: textesScript(cfg, jm),
    booleens: { CartesMelanger: cle(jm, 'shuffle-questions') === '1' },
  });
  const sousTitre = sousTitreFormat('jmatch', 'cartes', cle(jm, 'exercise-subtitle'));
  const { valeurs, drapeaux } = communs(modele, dossier, cfg, sousTitre);
  valeurs.JSCartes = script;
  valeurs.JSTimer = '';
  valeurs.StyleSheet = lire(dossier, 'hp7.cs_') + '\n' + lire(dossier, 'extra.cs_');
  drapeaux.Timer = false;
  return resoudre(lire(dossier, 'jcartes7.ht_'), drapeaux, valeurs);
}

function genererImage(modele, format, dossier) {
  const jm = modele.jm || {};
  const cfg = vueDe(modele);
  const data = zonesImage(modele);
  const nomDonnees = format === 'jct' ? 'JCT' : 'JMM';
  const declaration = `var ${nomDonnees} = ${jsonScript({ w: data.w, h: data.h, zones: data.zones })};`;
  const script = remplirScript(lire(dossier, `${format}7.js_`), {
    bruts: { [`[str${nomDonnees}Data]`]: declaration },
    textes: {
      GuessCorrect: cle(jm, 'guess-correct'),
      GuessIncorrect: cle(jm, 'guess-incorrect'),
      YourScoreIs: cfg.your_score_is,
      UserDefined2: cfg.user_string_2 || '1em',
      UserDefined3: cfg.user_string_3,
      TimesUp: cfg.times_up,
    },
    booleens: { Casse: cle(jm, 'case-sensitive') === '1' },
  });
  const sousTitre = format === 'jhs' ? sousTitreFormat('jmatch', 'hotspot', cle(jm, 'exercise-subtitle'))
    : format === 'jct' ? sousTitreFormat('jmatch', 'jct', cle(jm, 'exercise-subtitle'))
      : cle(jm, 'exercise-subtitle');
  const { valeurs, drapeaux } = communs(modele, dossier, cfg, sousTitre);
  valeurs[format === 'jct' ? 'JSJCT7' : 'JSJMM7'] = script;
  valeurs.StyleSheet = lire(dossier, 'hp7.cs_');
  valeurs.RestartCaption = cle(modele.g, 'restart-caption') || 'Restart';
  valeurs.ImageName = String(data.image).replace(/"/g, '&quot;');
  valeurs.ImageAlt = valeurs.ImageName;
  return resoudre(lire(dossier, `${format}7.ht_`), drapeaux, valeurs);
}

export function genererPage(modele, format, dossier) {
  if (format === 'cartes') return genererCartes(modele, dossier);
  if (format === 'jmem') return genererMemoire(modele, dossier);
  if (FORMATS_IMAGE.includes(format)) return genererImage(modele, format, dossier);
  return genererListeDrag(modele, FORMATS_DRAG.includes(format) ? format : 'liste', dossier);
}

// What the pages need: the picture, its size and the zones.
export function zonesImage(modele) {
  const paires = Array.isArray(modele?.paires) ? modele.paires : [];
  const tete = String(paires[0]?.g ?? '');
  const img = /<img\b[^>]*?\ssrc\s*=\s*(?:"([^"]*)"|'([^']*)')/i.exec(tete);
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
  return { image: img ? (img[1] ?? img[2]) : '', w: nombre('width'), h: nombre('height'), zones };
}
