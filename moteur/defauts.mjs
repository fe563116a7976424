// The settings model: reading and writing settings files (.cfg), the shipped
// defaults (english7.cfg plus the program's additions), the user's own
// defaults (virudiv8.cfg) and the settings of new exercises.
import { fsVirtuel as fsParDefaut } from './fs-virtuel.mjs';
import { lireXml, enfant, dictXml, elementsSection, octetsLatin1 } from './encodages.mjs';
import { sectionDuType, OUTILS_CATALOGUE } from './catalogue.mjs';
import { LecteurXmlAbsent, lecteurXmlPret } from './lecteur-xml.mjs';
import { CFG_LIVREE } from './cfg-livree.mjs';
import { SANS_VOIX_EN } from '../oral/textes.mjs';

// The tools' sections of a settings file: in the order of the shipped
// defaults' file, then the settings sections of the catalogue's other tools.
const ORDRE_FICHIER = ['jcloze', 'jmatch', 'jcross', 'jmix', 'jquiz', 'jtl'];
export const SECTIONS_OUTILS = Object.freeze([...new Set([
  ...ORDRE_FICHIER, ...OUTILS_CATALOGUE.filter((t) => t.reglages).map((t) => t.section),
])]);
export const SECTIONS = Object.freeze([...SECTIONS_OUTILS, 'global']);
export const RACINE_CFG = 'hotpot-config-file';
export const CFG_DEFAUT = '/moteur/english7.cfg';
export const CFG_UTILISATEUR = '/user/virudiv8.cfg';
export const TAILLE_MAX_CFG = 1024 * 1024;

// A tool's defaults that no shipped settings file holds, from its catalogue
// entry (`defauts`), by its settings section: the whole section of a new
// exercise when the shipped defaults have none for its tool (their texts are
// the program's English ones too); the program's additions to the shipped
// defaults, which a section read from a file overrides key by key; the
// student texts the pages use that no settings file holds (an exercise saved
// with the defaults keeps its bytes), which a page takes in its texts'
// language when its section has none.
const parSection = (table) => Object.freeze(Object.fromEntries(OUTILS_CATALOGUE
  .filter((t) => t.defauts?.[table]).map((t) => [t.section, t.defauts[table]])));
export const SECTIONS_NEUVES = parSection('section');
export const AJOUTS_DEFAUT = parSection('ajouts');
export const TEXTES_PAGES = Object.freeze({
  ...parSection('textesPages'),
  // Every page's: what screen readers say of its controls (the feedback
  // box, a gap, a card picked, a zone, the labels' tray, the move buttons,
  // the flash cards' buttons, a sound link playing or not, a card that is
  // only a sound, a short answer's box), the listening document's button
  // and counter where the tool's section has none, and the QSpeak page's
  // Listen button, card counter and sentence for a browser with no voice.
  global: Object.freeze({
    'feedback-name': 'Message',
    'gap-name': 'Gap [n] of [m]',
    'card-picked': '[card] picked; choose a place',
    'zone-name': 'Zone [n]',
    'labels-name': 'Labels',
    'move-earlier': 'Move earlier',
    'move-later': 'Move later',
    'flashcard-turn': 'Turn the card',
    'flashcard-knew': 'I knew it',
    'flashcard-again': 'See it again later',
    'flashcards-restart': 'Start again',
    'co-ecouter': 'Listen to the document',
    'co-compteur': 'Listening {0} of {1}',
    'co-termine': 'No more listening',
    'jspeak-listen': 'Listen',
    'jspeak-card': 'Card [n] of [m]',
    'jspeak-no-voice': SANS_VOIX_EN,
    'sound-play': 'Play the sound',
    'sound-pause': 'Pause',
    'sound-card': 'Sound [n]',
    'answer-name': 'Answer to question [n]',
  }),
});

// The settings section of a type key (QMap uses the QMatch section).
export { sectionDuType };

export function creerDefauts(fs = fsParDefaut) {
  let cheminUtilisateur = null;
  let cache = null;

  function definirCfgUtilisateur(chemin) {
    cheminUtilisateur = chemin;
    cache = null;
  }

  function cheminCfgUtilisateur() {
    return cheminUtilisateur || CFG_DEFAUT;
  }

  function lireCfg(chemin) {
    const octets = fs.readFileSync(chemin);
    if (octets.length > TAILLE_MAX_CFG) throw new Error('Fichier de configuration trop volumineux (max: 1Mo)');
    const { doc } = lireXml(octets);
    const racine = doc.documentElement;
    const nom = racine ? racine.nodeName : '';
    if (nom !== RACINE_CFG) {
      throw new Error(`Fichier invalide: racine attendue '${RACINE_CFG}', trouve '${nom}'`);
    }
    const sections = {};
    for (const s of SECTIONS) sections[s] = dictXml(enfant(racine, s));
    return sections;
  }

  // A file that cannot be read gives its error; a reader not loaded yet is
  // no fault of the file, and is thrown again.
  function lireCfgSur(chemin) {
    try {
      return lireCfg(chemin);
    } catch (e) {
      if (e instanceof LecteurXmlAbsent) throw e;
      return { erreur: e && e.message ? e.message : String(e) };
    }
  }

  function cfgParDefaut() {
    const cfg = CFG_LIVREE && fs === fsParDefaut ? JSON.parse(CFG_LIVREE) : lireCfg(CFG_DEFAUT);
    cfg.global['include-next-ex'] = '0';
    cfg.global['include-contents'] = '0';
    cfg.global['include-back'] = '0';
    for (const s of SECTIONS_OUTILS) cfg[s]['next-ex-url'] = '';
    return cfg;
  }

  const aUnFichierUtilisateur = () => !!cheminUtilisateur && cheminUtilisateur !== CFG_DEFAUT && fs.existsSync(cheminUtilisateur);

  /** Whether reading the settings in force waits for the XML reader (a user's file not read yet). */
  function cfgAttendLecteur() {
    return !cache && !lecteurXmlPret() && aUnFichierUtilisateur();
  }

  function cfgCourante() {
    if (cache) return cache;
    let cfg = null;
    if (aUnFichierUtilisateur()) {
      const lu = lireCfgSur(cheminUtilisateur);
      if (!lu.erreur) cfg = lu;
    }
    cache = cfg || cfgParDefaut();
    return cache;
  }

  function modeleGlobalDefaut() {
    const g = { ...cfgCourante().global };
    for (const cle of ['user-string-1', 'user-string-2', 'user-string-3', 'header-code']) {
      const v = g[cle];
      if (v === undefined || v === 'one' || v === 'two' || v === 'three') g[cle] = '';
    }
    if (!g['page-look']) g['page-look'] = 'tuiles';
    return g;
  }

  function reglagesDefaut(section) {
    return { ...(AJOUTS_DEFAUT[section] || {}), ...(cfgCourante()[section] || {}) };
  }

  function texteCfg(cfg) {
    let t = '<?xml version="1.0" encoding="ISO-8859-1"?>\n\n<hotpot-config-file>';
    for (const s of SECTIONS) t += `<${s}>${elementsSection(cfg[s], true).join('')}</${s}>`;
    return t + '<version>6</version></hotpot-config-file>\n';
  }

  // `completer` (optional) may change the whole settings before they are
  // written (the user's defaults follow a student language saved with them).
  function ecrireCfg(chemin, section, sec, g, completer) {
    let base = null;
    if (fs.existsSync(chemin)) {
      const lu = lireCfgSur(chemin);
      if (!lu.erreur) base = lu;
    }
    if (!base) base = cfgParDefaut();
    base[section] = { ...(sec || {}) };
    base.global = { ...(g || {}) };
    if (typeof completer === 'function') completer(base);
    fs.writeFileSync(chemin, octetsLatin1(texteCfg(base)));
    cache = null;
  }

  return {
    definirCfgUtilisateur,
    cheminCfgUtilisateur,
    lireCfg,
    lireCfgSur,
    ecrireCfg,
    modeleGlobalDefaut,
    reglagesDefaut,
    cfgParDefaut,
    cfgCourante,
    cfgAttendLecteur,
    texteCfg,
    AJOUTS_DEFAUT,
    SECTIONS,
    sectionDuType,
  };
}

// The settings module of the page (one per page, over the page's file store).
export const Defauts = creerDefauts();
export const {
  definirCfgUtilisateur, cheminCfgUtilisateur, lireCfg, lireCfgSur, ecrireCfg,
  modeleGlobalDefaut, reglagesDefaut, cfgParDefaut, cfgCourante,
} = Defauts;
