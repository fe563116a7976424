// Template lookup and page assembly: conditional blocks [inclName]...[/inclName],
// value placeholders [strName], the common values taken from the global
// settings, the navigation bar, results sending, and the text helpers that
// turn teachers' texts into page HTML and script literals.
import { fsVirtuel } from './fs-virtuel.mjs';
import { VERSION_PROGRAMME } from './version.mjs';
import { echapperAttribut, adresseSure } from './attributs.mjs';
import { canauxCouleur, valeurStyle } from './valeurs-style.mjs';
import { langueDesTextes, texteAjoute } from './langues.mjs';

export const DOSSIER_HP7 = '/moteur/templates-hp7';

// Placeholders filled at run time by the crossword page's own script: kept
// when no value is given.
export const GARDES = Object.freeze(['ClueNum', 'Clue', 'BoxId', 'EditSize', 'MaxLength', 'Params']);

export const VERSION_PAGES = VERSION_PROGRAMME ? `${VERSION_PROGRAMME} (Quillamberton)` : 'beta (Quillamberton)';

// The folders in which a page's templates are looked up, the most specific
// first: a format's own folder, the tool's folder, and always the shared
// parts of templates-hp7 last. Takes folders or lists of folders.
export function chaine(...dossiers) {
  const liste = dossiers.flat(Infinity).filter((d) => typeof d === 'string' && d !== '');
  return [...new Set([...liste, DOSSIER_HP7])];
}

const copies = (dossiers, nom) => chaine(dossiers).map((d) => `${d}/${nom}`).filter((c) => fsVirtuel.existsSync(c));

// A template file: the copy of the first folder of the chain that has one.
// A file that no folder holds fails with its path in templates-hp7.
export function lire(dossiers, nom) {
  const [premiere = `${DOSSIER_HP7}/${nom}`] = copies(dossiers, nom);
  return fsVirtuel.readFileSync(premiere, 'utf8');
}

// A file whose copies add up (a format's folder holds only what it adds to
// its tool's file): every copy along the chain, the most general first,
// joined by line feeds.
export function lireAjouts(dossiers, nom) {
  const trouvees = copies(dossiers, nom).reverse();
  if (trouvees.length === 0) return lire(dossiers, nom);
  return trouvees.map((c) => fsVirtuel.readFileSync(c, 'utf8')).join('\n');
}

// A module of the store that the pages carry as plain script: its text
// without the export words.
export function lireModule(dossiers, nom) {
  return lire(dossiers, nom).replace(/^export /gm, '');
}

const BLOC = /\[incl([A-Za-z0-9_.]+)\]([\s\S]*?)\[\/incl\1\]/g;
const VALEUR = /\[str([A-Za-z0-9_.]+)\]/g;

export function appliquerConditions(texte, drapeaux = {}) {
  let courant = String(texte);
  for (;;) {
    const suivant = courant.replace(BLOC, (tout, nom, contenu) =>
      (Object.hasOwn(drapeaux, nom) && drapeaux[nom] ? contenu : ''));
    if (suivant === courant) return courant;
    courant = suivant;
  }
}

export function substituer(texte, valeurs = {}) {
  return String(texte).replace(VALEUR, (tout, nom) => {
    if (Object.hasOwn(valeurs, nom) && valeurs[nom] !== undefined && valeurs[nom] !== null) return String(valeurs[nom]);
    return GARDES.includes(nom) ? tout : '';
  });
}

let jsFinish = null;

export function resoudre(texte, drapeaux = {}, valeurs = {}, passes = 6) {
  if (jsFinish === null) jsFinish = fsVirtuel.readFileSync(`${DOSSIER_HP7}/hp7finish.js_`, 'utf8');
  const v = { JSFinish: jsFinish, ...valeurs };
  const nonVide = (x) => typeof x === 'string' && x.trim() !== '';
  const d = {
    PageBGColor: nonVide(v.PageBGColor),
    ExBGColor: nonVide(v.ExBGColor),
    NavBarColor: nonVide(v.NavBarColor),
    GraphicURL: nonVide(v.GraphicURL),
    ...drapeaux,
  };
  let t = String(texte);
  for (let i = 0; i < passes; i++) {
    const avant = t;
    t = substituer(appliquerConditions(t, d), v);
    if (t === avant) break;
  }
  return t;
}

const SCRIPT = /<script\b[^>]*>[\s\S]*?<\/script>/gi;

export function protegerScripts(texte, valeurs = {}, noms = []) {
  return String(texte).replace(SCRIPT, (bloc) => {
    let b = bloc;
    for (const nom of noms) {
      const v = Object.hasOwn(valeurs, nom) && valeurs[nom] != null ? valeurs[nom] : '';
      b = b.split(`[str${nom}]`).join(corpsJs(v));
    }
    return b;
  });
}

// ---- Text helpers ----

export function jsString(t) {
  return "'" + String(t ?? '')
    .replace(/\\/g, '\\\\')
    .replace(/'/g, "\\'")
    .replace(/\r\n/g, '\\n')
    .replace(/\n/g, '\\n')
    // A bare carriage return would end the literal: it is kept as an escape.
    .replace(/\r/g, '\\r')
    .replace(/<\/(script)/gi, '<\\/$1')
    .replace(/<!--/g, '<\\!--') + "'";
}

// The inside of a single-quoted script string.
export function corpsJs(t) {
  return jsString(t).slice(1, -1);
}

export function unicodeJs(t) {
  let r = "'";
  const s = String(t ?? '');
  for (let i = 0; i < s.length; i++) r += '\\u' + s.charCodeAt(i).toString(16).toUpperCase().padStart(4, '0');
  return r + "'";
}

// Inside a page's script block no "<" of a text may stay as it is: "</script"
// would close the block and "<!--<script" would keep it open to the end of
// the page. JSON and script strings write it as a \u escape.
const sansChevron = (json) => json.replace(/</g, '\\u003c');

// A "[" before a letter or "/" inside a script's text: an escape, so that
// no teacher's text is read as a template placeholder while the page is
// resolved.
const crochetsInertes = (t) => t.replace(/\[(?=[A-Za-z/])/g, '\\u005b');

export function jsonCompact(v) {
  if (Array.isArray(v)) return '[' + v.map((x) => (x === undefined || typeof x === 'function' ? 'null' : jsonCompact(x))).join(', ') + ']';
  if (v && typeof v === 'object' && typeof v.toJSON !== 'function') {
    return '{' + Object.entries(v)
      .filter(([, x]) => x !== undefined && typeof x !== 'function')
      .map(([k, x]) => sansChevron(JSON.stringify(k)) + ': ' + jsonCompact(x)).join(', ') + '}';
  }
  const j = JSON.stringify(v);
  return j === undefined ? 'null' : sansChevron(j);
}

// The strings of a JSON text, each with its "[" made inert; a "[" outside
// them opens an array, before a number, a string, true, false or null, and
// must stay as it is.
const chainesInertes = (json) => json.replace(/"(?:[^"\\]|\\.)*"/g, crochetsInertes);

// Page data for a script block, as standard JSON: no "<" (above), no line
// or paragraph separator (old script engines end a line there), and no "["
// before a letter or "/" in its strings, so that no teacher's text is ever
// read as a template placeholder.
export function jsonScript(v) {
  return chainesInertes(sansChevron(JSON.stringify(v) ?? 'null')).replace(/\u2028/g, '\\u2028').replace(/\u2029/g, '\\u2029');
}

// A single-quoted script string (jsString) with the same two escapes.
export function chaineScript(t) {
  return crochetsInertes(sansChevron(jsString(t)));
}

// A "<" that starts a tag (a letter, "/" or "!" after it) runs to the next
// ">", unless another "<" comes first: then it was a stray sign ("a<b <i>c</i>").
// A comment runs to its "-->".
function finBalise(s, i) {
  if (s.startsWith('<!--', i)) {
    const fin = s.indexOf('-->', i + 4);
    return fin < 0 ? -1 : fin + 2;
  }
  const fin = s.indexOf('>', i);
  const autre = s.indexOf('<', i + 1);
  return autre >= 0 && autre < fin ? -1 : fin;
}

export function echapperIsoles(t) {
  const s = String(t ?? '');
  let r = '';
  let i = 0;
  while (i < s.length) {
    const c = s[i];
    if (c === '<') {
      const n1 = s[i + 1] || '';
      const n2 = s[i + 2] || '';
      const lettre = (x) => /[A-Za-z]/.test(x);
      const balise = lettre(n1) || n1 === '!' || (n1 === '/' && (lettre(n2) || n2 === '!'));
      const fin = balise ? finBalise(s, i) : -1;
      if (fin >= 0) {
        r += s.slice(i, fin + 1);
        i = fin + 1;
        continue;
      }
      r += '&lt;';
    } else if (c === '>') {
      r += '&gt;';
    } else {
      r += c;
    }
    i++;
  }
  return r;
}

const BALISES_BLOC = 'ol|ul|li|table|tbody|thead|tr|td|th|p|div|h[1-6]|br|hr|blockquote|pre|audio|video|map|area';
const APRES_BLOC = new RegExp(`(<\\/?(?:${BALISES_BLOC})(?:\\s[^>]*)?\\/?>)[ \\t]*(?:\\r\\n|\\r|\\n)`, 'gi');

export function nl2br(t) {
  return String(t ?? '').replace(APRES_BLOC, '$1').replace(/\r\n|\r|\n/g, '<br />');
}

export function titreHtml(t) {
  return nl2br(echapperIsoles(t));
}

// A title as plain text, for the browser tab and the results form: its
// tags left out (a line break becomes a space), a stray sign kept as an
// entity, blanks run together. Character entities stay, for the browser
// to read them.
export function titreTexte(t) {
  return echapperIsoles(t)
    .replace(/<br\s*\/?>/gi, ' ')
    .replace(/<(?:!--[\s\S]*?--|[^>]*)>/g, '')
    .replace(/\s+/g, ' ')
    .trim();
}

// Any text as the value of a double-quoted HTML attribute (shared with the editors).
export { echapperAttribut };

// A teacher's text as the plain value of a double-quoted attribute (a
// picture's alternative, a grid's name).
export function titreAttribut(t) {
  return titreTexte(t).replace(/"/g, '&quot;');
}

// An address of the settings that a page may follow or post to: a relative
// address, or an http, https or file one; any other scheme gives an empty
// text (the rule the editors' links follow too).
export { adresseSure };

// A path beside the page as an address: each of its parts URL-escaped
// ("#", "?", "%", blanks and the rest).
const cheminUrl = (nom) => String(nom ?? '').split('/').map(encodeURIComponent).join('/');

// A file name of the page's folder as an address, fit for an attribute.
export function adresseFichier(nom) {
  return echapperAttribut(cheminUrl(nom));
}

// A file the page cites by an address the teacher gave (a listening
// document), for a script string: an http, https or file address as it
// stands, a path beside the page URL-escaped part by part ("récit #1.wav"
// is not "récit "), any other scheme refused (empty).
export function adresseCitee(adresse) {
  const a = adresseSure(adresse);
  return /^[A-Za-z][A-Za-z0-9+.-]*:/.test(a) || a.startsWith('//') ? a : cheminUrl(a);
}

// An address as a quoted CSS string, for url(): nothing in it can end the
// string, the declaration or the style element.
function chaineCss(t) {
  return '"' + String(t).replace(/[\\"<>\n\r\f]/g, (c) => '\\' + c.charCodeAt(0).toString(16) + ' ') + '"';
}

export function lectureHtml(modele) {
  const l = modele && modele.lecture;
  if (!l || !l.actif) return '';
  const titre = l.titre && String(l.titre).trim() ? `<h3 class="ExerciseSubtitle">${l.titre}</h3>` : '';
  return `${titre}<div class="ReadingText">${nl2br(l.texte)}</div>`;
}

export function clavier(caracteres) {
  return Array.from(String(caracteres ?? '').replace(/\s+/g, ''))
    .map((c) => {
      // The argument is also made safe for the double-quoted attribute.
      const arg = c.replace(/[\\']/g, '\\$&').replace(/"/g, '&quot;');
      const libelle = c.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;');
      return `<button onclick="TypeChars('${arg}'); return false;">${libelle}</button>`;
    })
    .join('\n');
}

// A colour lightened (f > 0) or darkened (f < 0) by the fraction f, as
// "#rrggbb"; a colour name is read too. Anything but a colour gives an empty
// text: no other value ever reaches the style sheet.
export function teinter(couleur, f) {
  const canaux = canauxCouleur(couleur);
  if (!canaux) return '';
  return '#' + canaux
    .map((c) => Math.min(255, Math.max(0, Math.round(f >= 0 ? c + (255 - c) * f : c * (1 + f)))))
    .map((c) => c.toString(16).padStart(2, '0'))
    .join('');
}

export function texteContraste(couleur) {
  const canaux = canauxCouleur(couleur);
  if (!canaux) return '#000000';
  const [r, v, b] = canaux;
  return (0.299 * r + 0.587 * v + 0.114 * b) / 255 > 0.55 ? '#000000' : '#ffffff';
}

// ---- Common values from the global settings ----

const CHAMPS_GLOBAUX = [
  ['contents_url', 'contents-url', ''],
  ['include_back', 'include-back', '1', true],
  ['include_contents', 'include-contents', '0', true],
  ['include_next_ex', 'include-next-ex', '0', true],
  ['back_caption', 'back-caption', '<='],
  ['contents_caption', 'contents-caption', 'Index'],
  ['next_ex_caption', 'next-ex-caption', '=>'],
  ['page_bg_color', 'page-bg-color', '#FFFFFF'],
  ['title_color', 'title-color', '#000066'],
  ['ex_bg_color', 'ex-bg-color', '#F7F7F7'],
  ['text_color', 'text-color', '#000000'],
  ['link_color', 'link-color', '#008000'],
  ['vlink_color', 'vlink-color', '#ffd5d5'],
  ['nav_bar_color', 'nav-bar-color', '#008000'],
  ['font_face', 'font-face', 'Geneva,Arial,sans-serif'],
  ['font_size', 'font-size', 'medium'],
  ['graphic_url', 'graphic-url', ''],
  ['header_code', 'header-code', ''],
  ['keypad_characters', 'keypad-characters', ''],
  ['your_score_is', 'your-score-is', 'Your score is '],
  ['correct_indicator', 'correct-indicator', '&#x2714;'],
  ['incorrect_indicator', 'incorrect-indicator', '&#x2718;'],
  ['correct_first_time', 'correct-first-time', ''],
  ['completed_so_far', 'completed-so-far', ''],
  ['exercise_completed', 'exercise-completed', ''],
  ['times_up', 'times-up', 'Time is over!'],
  ['check_caption', 'check-caption', 'Check'],
  ['ok_caption', 'ok-caption', 'OK'],
  ['next_q_caption', 'next-q-caption', '=>'],
  ['last_q_caption', 'last-q-caption', '<='],
  ['hint_caption', 'hint-caption', 'Hint'],
  ['show_all_questions_caption', 'show-all-questions-caption', 'Show all questions'],
  ['show_one_by_one_caption', 'show-one-by-one-caption', 'Show questions one by one'],
  ['formmail_url', 'formmail-url', ''],
  ['email', 'email', ''],
  ['name_please', 'name-please', ''],
  ['include_scorm', 'include-scorm-12', '0'],
  ['user_string_1', 'user-string-1', ''],
  ['user_string_2', 'user-string-2', ''],
  ['user_string_3', 'user-string-3', ''],
];

// The global settings as the pages use them: a missing or empty value is
// the default, and a colour, font or size setting keeps only a safe value
// (valeurs-style.mjs), else its default too.
export function configGlobale(g) {
  const section = g || {};
  const vue = {};
  for (const [champ, cle, repli, booleen] of CHAMPS_GLOBAUX) {
    const v = Object.hasOwn(section, cle) && section[cle] !== undefined && section[cle] !== null && String(section[cle]) !== ''
      ? valeurStyle(cle, String(section[cle]), repli) : repli;
    vue[champ] = booleen ? v === '1' : v;
  }
  return vue;
}

const chevrons = (t) => String(t ?? '').replace(/</g, '&lt;').replace(/>/g, '&gt;');

export function valeursGlobales(vue) {
  // The background picture goes into the style sheet as a CSS string.
  const fond = adresseSure(vue.graphic_url);
  return {
    HeaderCode: vue.header_code,
    OKCaption: vue.ok_caption,
    NextQCaption: chevrons(vue.next_q_caption),
    LastQCaption: chevrons(vue.last_q_caption),
    ShowAllQuestionsCaption: vue.show_all_questions_caption,
    ShowOneByOneCaptionJS: corpsJs(vue.show_one_by_one_caption),
    ShowAllQuestionsCaptionJS: corpsJs(vue.show_all_questions_caption),
    Keypad: clavier(vue.keypad_characters),
    FormMailURL: corpsJs(adresseSure(vue.formmail_url)),
    EMail: corpsJs(vue.email),
    NamePlease: corpsJs(vue.name_please),
    PageBGColor: vue.page_bg_color,
    TitleColor: vue.title_color,
    ExBGColor: vue.ex_bg_color,
    TextColor: vue.text_color,
    LinkColor: vue.link_color,
    VLinkColor: vue.vlink_color,
    NavBarColor: vue.nav_bar_color,
    NavTextColor: texteContraste(vue.nav_bar_color),
    NavLightColor: teinter(vue.nav_bar_color, 0.35),
    FuncLightColor: teinter(vue.nav_bar_color, 0.35),
    NavShadeColor: teinter(vue.nav_bar_color, -0.35),
    FuncShadeColor: teinter(vue.nav_bar_color, -0.35),
    FontFace: vue.font_face,
    FontSize: vue.font_size,
    GraphicURL: fond === '' ? '' : chaineCss(fond),
    YourScoreIs: vue.your_score_is,
    CorrectIndicator: vue.correct_indicator,
    IncorrectIndicator: vue.incorrect_indicator,
    CorrectFirstTime: vue.correct_first_time,
    CompletedSoFar: vue.completed_so_far,
    ExerciseCompleted: vue.exercise_completed,
    TimesUp: vue.times_up,
    CheckCaption: vue.check_caption,
    HintCaption: vue.hint_caption,
  };
}

export function navbar(modele, vue, id = 'TopNavBar') {
  const avecBlocs = appliquerConditions(modele, {
    Back: vue.include_back,
    Contents: vue.include_contents,
    NextEx: vue.include_next_ex,
  });
  return substituer(avecBlocs, {
    NavBarID: id,
    BackCaption: chevrons(vue.back_caption),
    ContentsURL: echapperAttribut(adresseSure(vue.contents_url)),
    ContentsCaption: vue.contents_caption,
    NextExURL: echapperAttribut(adresseSure(vue.next_ex_url)),
    NextExCaption: chevrons(vue.next_ex_caption),
  });
}

export function envoi(vue, sendEmail, titre) {
  return {
    drapeaux: { SendResults: sendEmail === '1', 'Scorm1.2': vue.include_scorm === '1' },
    valeurs: { EscapedExerciseTitle: corpsJs(titreAttribut(titre)) },
  };
}

// ---- The shared page frame ----

// A setting of a section as text; empty when the section lacks it.
export const reglage = (section, nom) => (section && Object.hasOwn(section, nom) && section[nom] != null ? String(section[nom]) : '');

// The settings view of a page: the global settings, the next exercise's
// address from the tool's own section.
export function vuePage(g, section) {
  const vue = configGlobale(g);
  vue.next_ex_url = reglage(section, 'next-ex-url');
  return vue;
}

// The instructions of a tool's section as page HTML; blank ones give an
// empty text, and the page then shows no instructions bar.
export function consignes(section) {
  const t = reglage(section, 'instructions');
  return t.trim() === '' ? '' : titreHtml(t);
}

// Fills the placeholders of a script part before its page is resolved:
// [strX] by a text made safe for a single-quoted script string (those of
// html are page HTML, their stray signs shown as signs), [boolX] by true or
// false, each key of bruts by its text as it stands.
export function remplirScript(script, { textes = {}, html = {}, booleens = {}, bruts = {} } = {}) {
  let s = String(script);
  for (const [nom, v] of Object.entries(bruts)) s = s.split(nom).join(String(v));
  for (const [nom, v] of Object.entries(textes)) s = s.split(`[str${nom}]`).join(corpsJs(v));
  for (const [nom, v] of Object.entries(html)) s = s.split(`[str${nom}]`).join(corpsJs(echapperIsoles(v)));
  for (const [nom, v] of Object.entries(booleens)) s = s.split(`[bool${nom}]`).join(v ? 'true' : 'false');
  return s;
}

// The texts that screen readers say of a page's controls, in the page's
// language: placeholder of the frame's script, then its student text.
const NOMS_AIDE = Object.freeze({
  NameGap: 'gap-name',
  NamePicked: 'card-picked',
  NameZone: 'zone-name',
  NameLabels: 'labels-name',
  NameEarlier: 'move-earlier',
  NameLater: 'move-later',
  NameTurn: 'flashcard-turn',
  NameKnew: 'flashcard-knew',
  NameAgain: 'flashcard-again',
  NameRestart: 'flashcards-restart',
  NamePlay: 'sound-play',
  NamePause: 'sound-pause',
  NameSound: 'sound-card',
  NameAnswer: 'answer-name',
});

// What every page built on the shared frame (hp7page.ht_) sets: the shared
// script parts (the scores module and the frame's own script among them),
// the common values of the settings, titles, reading text, navigation
// bars, Finish, results sending and SCORM. A tool then adds what is its
// own: its script (JSExercise), its style sheet, its exercise area
// (ExerciseArea, beside the reading text), what comes between the
// instructions and them (BeforeMain, as a listening block), what follows
// the page's last bar (PageEnd), and its own values and flags.
// section: the tool's settings section; sousTitre: the subtitle shown.
export function valeursCadre(modele, section, vue, sousTitre, dossiers = DOSSIER_HP7) {
  const titre = String(modele.titre ?? '');
  const { drapeaux: dEnvoi, valeurs: vEnvoi } = envoi(vue, reglage(section, 'send-email'), titre);
  const modeleNav = lire(dossiers, 'hp7navbar.ht_');
  const secondes = String(modele.minuteur?.secondes ?? '').trim() || '60';
  const valeurs = {
    ...valeursGlobales(vue),
    ...vEnvoi,
    JSButtons: lire(dossiers, 'hp7buttons.js_'),
    JSShowMessage: lire(dossiers, 'hp7showmessage.js_'),
    JSUtilities: lire(dossiers, 'hp7utilities.js_'),
    JSNotation: lireModule(dossiers, 'notation.mjs'),
    JSPage: remplirScript(lire(dossiers, 'hp7page.js_'), {
      textes: {
        YourScoreIs: vue.your_score_is,
        GuessCorrect: reglage(section, 'guess-correct'),
        GuessIncorrect: reglage(section, 'guess-incorrect'),
        TimesUp: vue.times_up,
        ...Object.fromEntries(Object.entries(NOMS_AIDE).map(([nom, cle]) => [nom, texteAjoute(modele, 'global', cle)])),
      },
    }),
    FeedbackName: echapperAttribut(texteAjoute(modele, 'global', 'feedback-name')),
    JSSendResults: lire(dossiers, 'hp7sendresults.js_'),
    JSScorm_1_2: lire(dossiers, 'scorm_1_2.js_'),
    JSTimer: lire(dossiers, 'hp7timer.js_').split('[intSeconds]').join(/^\d+$/.test(secondes) ? secondes : '60'),
    DublinCoreMetadata: '',
    PlainTitle: titreTexte(titre),
    // The language the student texts are in, for the page's lang (screen
    // readers pick their voice by it); English, the defaults' language, when
    // the texts are the teacher's own words.
    Langue: langueDesTextes(modele.g || {}) || 'en',
    FullVersionInfo: VERSION_PAGES,
    ExerciseTitle: titreHtml(titre),
    ExerciseSubtitle: titreHtml(sousTitre),
    Instructions: consignes(section),
    ReadingText: lectureHtml(modele),
    TopNavBar: navbar(modeleNav, vue),
    BottomNavBar: navbar(modeleNav, vue, 'BottomNavBar'),
    FinishCaption: reglage(section, 'finish-caption') || 'Finish',
    FinishWarning: corpsJs(reglage(section, 'finish-warning')),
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

// The plays a listening document allows: its ecoutes as a whole number,
// 0 (no limit) for anything else or when the document is off.
export function ecoutesPermises(son) {
  if (!son?.actif || String(son.fichier ?? '') === '') return 0;
  const t = String(son.ecoutes ?? '');
  return /^\s*\d+\s*$/.test(t) ? parseInt(t, 10) : 0;
}

// The listening document of a page (QQuiz, QLine), from its model's son and
// the tool's section: on when switched on with an address the page may cite
// (a refused one turns it off). Answers whether it is on, the script to add
// to the page's and the page values (the block, BeforeMain, and its texts:
// the section's, else those of the page's language); the page sets the
// flag CO and starts it with COStart().
export function ecoute(dossiers, modele, section) {
  const son = modele?.son;
  const fichier = adresseCitee(son?.fichier);
  const actif = !!son?.actif && fichier !== '';
  const texteDe = (cle) => reglage(section, cle) || texteAjoute(modele, 'global', cle);
  const texte = (cle) => chaineScript(echapperIsoles(texteDe(cle)));
  return {
    actif,
    script: actif ? lire(dossiers, 'hp7ecoute.js_') : '',
    valeurs: {
      BeforeMain: actif ? lire(dossiers, 'hp7ecoute.ht_') : '',
      COPlays: String(actif ? ecoutesPermises(son) : 0),
      COEcouter: titreHtml(texteDe('co-ecouter')),
      COFichier: chaineScript(fichier),
      COCompteur: texte('co-compteur'),
      COTermine: texte('co-termine'),
    },
  };
}

// A page on the shared frame: the frame's skeleton resolved with the values
// and flags of valeursCadre (cadre), the tool's own (propre) laid over them.
export function pageCadre(dossiers, cadre, propre = {}) {
  return resoudre(lire(dossiers, 'hp7page.ht_'),
    { ...cadre.drapeaux, ...propre.drapeaux }, { ...cadre.valeurs, ...propre.valeurs });
}

// Puts the bodies made of the teachers' texts into a resolved page, all
// markers in one sweep: text inserted here is never read as a placeholder
// or as another marker.
export function insererCorps(page, corps) {
  const noms = Object.keys(corps);
  if (noms.length === 0) return page;
  const motif = new RegExp(noms.map((n) => n.replace(/[.*+?^${}()|[\]\\]/g, '\\$&')).join('|'), 'g');
  return String(page).replace(motif, (m) => corps[m]);
}
