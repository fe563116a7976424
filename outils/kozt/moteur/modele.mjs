// The unit model: an ordered list of exercise files with the unit's options
// and settings; its own file (.qbu: a marker line, then the unit as JSON),
// the units of the Hot Potatoes Masher (.jms, read only), and the type of an
// exercise file that may join a unit.
//
// Exercise paths are kept in "model form" wherever this module stores or
// compares them: every "\" as "/", one leading "./" removed.
import { modeleGlobalDefaut } from '../../../moteur/defauts.mjs';
import { lireXml, enfant, enfants, texte as texteEnfant } from '../../../moteur/encodages.mjs';
import { OUTILS_CATALOGUE } from '../../../moteur/catalogue.mjs';
import { TYPES } from '../../../moteur/registre.mjs';
import { chemins } from '../../../moteur/chemins.mjs';

export const MARQUEUR_QBU = '<!-- variante: qbu -->';
export const REFUS_QBU = "Ce fichier n'est pas une unité Quillamberton (.qbu).";
export const REFUS_JMS = "Ce fichier n'est pas une unité du Masher de Hot Potatoes (.jms).";
export const REFUS_DTD = 'Ce fichier contient une déclaration de type de document (DOCTYPE) : il n’est pas lu.';
export const REFUS_PROFONDEUR = 'Ce fichier contient des valeurs imbriquées trop profondément : il n’est pas lu.';

// How deep an option's value may nest (records and lists within each
// other): the known options are plain values or one record of texts; a
// value nested far deeper could be read, but neither copied nor saved.
export const PROFONDEUR_OPTION = 32;

// The English student messages: the default `textes` of a unit, and what a
// message the unit lacks falls back to.
export const TEXTES = Object.freeze({
  dejaFait: 'You have already done this exercise.',
  dejaCommence: 'You have already started this exercise. Only one attempt is allowed.',
  unSeulEssai: 'Only one attempt: if you leave this page before the end, you will not be able to start again.',
  nonTermine: 'not finished',
  retour: 'Index',
  code: 'Teacher code:',
  raz: 'Reset (teacher)',
  envoyer: 'Send my results',
  envoye: 'Results sent',
  nonEnvoye: 'Results not sent (no Internet connection?)',
  nomSVP: 'Please enter your name:',
});

/** The default options of a unit, in their order (a fresh copy). */
export function optionsDefaut() {
  return {
    sommaire: true,
    suivant: true,
    memesReglages: true,
    suivi: 'notes',
    essais: 'illimites',
    codeEnseignant: '',
    envoiNotes: false,
    nomSommaire: 'index.htm',
    commencer: 'Start',
    textes: { ...TEXTES },
    langue: '',
  };
}

/** A new unit. */
export function modeleVide() {
  return {
    titre: '',
    createur: '',
    sousTitre: '',
    consignes: '',
    exercices: [],
    options: optionsDefaut(),
    g: modeleGlobalDefaut(),
  };
}

// ------------------------------------------------------------ paths

/** A path in model form. */
export function formeModele(chemin) {
  return String(chemin ?? '').replace(/\\/g, '/').replace(/^\.\//, '');
}

/** The lower-cased extension of a path's final name ('' when none). */
export function extensionDe(chemin) {
  const p = formeModele(chemin);
  const point = p.lastIndexOf('.');
  if (point < 0 || p.indexOf('/', point) >= 0) return '';
  return p.slice(point + 1).toLowerCase();
}

/** The bare file name of a path. */
export function nomNu(chemin) {
  const p = formeModele(chemin);
  return p.slice(p.lastIndexOf('/') + 1);
}

/** The bare file name less its last extension. */
export function souche(chemin) {
  const n = nomNu(chemin);
  const point = n.lastIndexOf('.');
  return point < 0 ? n : n.slice(0, point);
}

// ------------------------------------------------------------ types

// Extension -> type key of the exercises a unit can hold: the tools whose
// catalogue entry lets them join a unit (a speaking exercise, for one, needs
// its recogniser beside its own page); QMap files share QMatch's extension
// and are told apart by their bytes.
const TYPE_PAR_EXTENSION = Object.freeze(Object.fromEntries(OUTILS_CATALOGUE
  .filter((t) => !t.variantes && t.unite)
  .flatMap((t) => t.extensions.map((e) => [e, t.cle]))));

/**
 * Type key -> key of the type's settings section in its exercise model, for
 * the tools that may join a unit (the catalogue's `reglages`).
 */
export const SECTION = Object.freeze(Object.fromEntries(OUTILS_CATALOGUE
  .filter((t) => t.unite && t.reglages).map((t) => [t.cle, t.reglages])));

/** The unit type of an exercise path (its bytes tell QMap from QMatch), or null. */
export function typeDe(chemin, octets, types = TYPES) {
  const ext = extensionDe(chemin);
  const type = Object.hasOwn(TYPE_PAR_EXTENSION, ext) ? TYPE_PAR_EXTENSION[ext] : null;
  if (type === 'jmatch' && octets != null && typeof types?.jmm?.estJmm === 'function' && types.jmm.estJmm(octets)) {
    return 'jmm';
  }
  return type;
}

// ------------------------------------------------------------ .qbu

const estRecord = (v) => v !== null && typeof v === 'object' && !Array.isArray(v);
const texteOuVide = (v) => (typeof v === 'string' ? v : '');
// Keys a file must never set on an object of ours: they would reach its
// prototype rather than its data.
const CLES_INTERDITES = new Set(['__proto__', 'constructor', 'prototype']);

/** The own keys of a record read from a file, those that are plain data. */
function clesSures(record) {
  return Object.keys(record).filter((k) => !CLES_INTERDITES.has(k));
}

/** Whether a value nests records or lists more than `limite` deep (counted without recursion). */
function tropProfond(valeur, limite) {
  const pile = [[valeur, 0]];
  while (pile.length) {
    const [v, n] = pile.pop();
    if (v === null || typeof v !== 'object') continue;
    if (n >= limite) return true;
    for (const x of Object.values(v)) pile.push([x, n + 1]);
  }
  return false;
}

/** A setting's value as text (a number or a boolean written as text; anything else empty). */
function texteReglage(v) {
  if (typeof v === 'string') return v;
  if (typeof v === 'number' || typeof v === 'boolean') return String(v);
  return '';
}

/** The bytes of a .qbu file. */
export function ecrire(unite) {
  const u = unite || {};
  const exercices = (Array.isArray(u.exercices) ? u.exercices : []).map((e) => {
    const entree = { fichier: formeModele(e?.fichier), titre: texteOuVide(e?.titre) };
    if (e?.page) entree.page = nomNu(e.page);
    return entree;
  });
  const record = {
    titre: texteOuVide(u.titre),
    createur: texteOuVide(u.createur),
    sousTitre: texteOuVide(u.sousTitre),
    consignes: texteOuVide(u.consignes),
    exercices,
    options: u.options,
    g: u.g,
  };
  return new TextEncoder().encode(`${MARQUEUR_QBU}\n${JSON.stringify(record, null, 2)}\n`);
}

const sansBlancs = (t) => t.replace(/\s+/g, '');

/** The unit of a .qbu file's bytes; throws the refusal or the JSON reader's message. */
export function lire(octets) {
  let t = new TextDecoder('utf-8').decode(octets instanceof Uint8Array ? octets : new Uint8Array(octets ?? []));
  if (t.charCodeAt(0) === 0xfeff) t = t.slice(1);
  const accolade = t.indexOf('{');
  if (accolade < 0 || !sansBlancs(t.slice(0, accolade)).includes(sansBlancs(MARQUEUR_QBU))) {
    throw new Error(REFUS_QBU);
  }
  const stocke = JSON.parse(t.slice(accolade));
  const unite = modeleVide();
  for (const k of ['titre', 'createur', 'sousTitre', 'consignes']) {
    if (typeof stocke[k] === 'string') unite[k] = stocke[k];
  }
  if (Array.isArray(stocke.exercices)) {
    for (const e of stocke.exercices) {
      if (!estRecord(e) || typeof e.fichier !== 'string' || e.fichier.trim() === '') continue;
      const entree = { fichier: formeModele(e.fichier), titre: texteOuVide(e.titre) };
      if (typeof e.page === 'string' && e.page.trim() !== '') entree.page = nomNu(e.page);
      unite.exercices.push(entree);
    }
  }
  if (estRecord(stocke.options)) {
    // (options the program does not know are kept as they are, and written
    // back: none may nest deeper than a unit can be saved with)
    if (tropProfond(stocke.options, PROFONDEUR_OPTION + 1)) throw new Error(REFUS_PROFONDEUR);
    for (const k of clesSures(stocke.options)) {
      const v = stocke.options[k];
      if (k === 'textes') {
        // A stored record replaces the messages whole; the ones it lacks
        // fall back to the English texts when pages are made.
        if (estRecord(v)) unite.options.textes = Object.fromEntries(clesSures(v).map((c) => [c, texteReglage(v[c])]));
      } else {
        unite.options[k] = v;
      }
    }
  }
  if (estRecord(stocke.g)) {
    for (const k of clesSures(stocke.g)) unite.g[k] = texteReglage(stocke.g[k]);
  }
  return unite;
}

// ------------------------------------------------------------ .jms

const COULEURS_MASHER = Object.freeze([
  'font-face', 'font-size', 'page-bg-color', 'title-color', 'ex-bg-color', 'text-color', 'link-color',
  'vlink-color', 'nav-bar-color',
]);

/** The deepest folder that holds the folders of all the paths ('' for none). */
export function dossierCommun(liste) {
  const dossiers = (Array.isArray(liste) ? liste : []).map((c) => chemins.dossier(c));
  if (dossiers.length === 0) return '';
  let courant = dossiers[0];
  for (const f of dossiers.slice(1)) {
    for (;;) {
      const rel = chemins.relatif(courant, f);
      if (rel === null || !(rel === '..' || rel.startsWith('../'))) break;
      const parent = chemins.dossier(courant);
      if (parent === courant) break;
      courant = parent;
    }
  }
  return courant;
}

/**
 * A Masher unit file: { unite, racine, avertissements }. `racine`, when
 * given, imposes the unit folder the exercise paths are made relative to.
 */
export function lireJms(octets, { racine: imposee } = {}) {
  const { doc } = lireXml(octets);
  // (The reader expands no entity; a file that declares any is refused all
  // the same, rather than read half-way.)
  for (let n = doc.firstChild; n; n = n.nextSibling) {
    if (n.nodeType === 10) throw new Error(REFUS_DTD);
  }
  const racineXml = doc.documentElement;
  if (!racineXml || racineXml.nodeName !== 'hotpot-masher-file') throw new Error(REFUS_JMS);
  const de = (noeud, nom) => texteEnfant(noeud, nom).trim();

  const fichiers = enfants(enfant(racineXml, 'hotpot-file-list'), 'hotpot-file')
    .map((f) => ({ source: de(f, 'data-file-name'), sortie: de(f, 'output-file-name') }))
    .filter((f) => f.source !== '');
  let racine = typeof imposee === 'string' ? imposee : de(racineXml, 'output-folder');
  if (!racine && fichiers.length) racine = dossierCommun(fichiers.map((f) => f.source));

  const unite = modeleVide();
  const avertissements = [];
  unite.titre = de(racineXml, 'unit-title');
  unite.options.nomSommaire = nomNu(de(racineXml, 'index-file-name')) || 'index.htm';
  for (const { source, sortie } of fichiers) {
    const rel = chemins.relatif(racine, source);
    const fichier = rel === null ? formeModele(source) : formeModele(rel);
    if (fichier.startsWith('../') || /^[A-Za-z]:/.test(fichier)) avertissements.push({ fichier, raison: 'hors-dossier' });
    const entree = { fichier, titre: '' };
    const page = nomNu(sortie);
    if (page && page.toLowerCase() !== `${souche(fichier)}.htm`.toLowerCase()) entree.page = page;
    unite.exercices.push(entree);
  }

  const nav = enfant(racineXml, 'nav-buttons');
  if (nav) {
    unite.options.suivant = de(nav, 'include-next-ex') !== '0';
    for (const cle of ['next-ex-caption', 'back-caption', 'contents-caption']) {
      const v = de(nav, cle);
      if (v) unite.g[cle] = v;
    }
    unite.g['include-back'] = de(nav, 'include-back') === '1' ? '1' : '0';
  }
  const apparence = enfant(racineXml, 'appearance');
  unite.options.memesReglages = !(apparence && de(apparence, 'use-masher-settings') === '0');
  if (apparence) {
    for (const cle of COULEURS_MASHER) {
      const v = de(apparence, cle);
      if (v) unite.g[cle] = v;
    }
    unite.g['graphic-url'] = de(apparence, 'graphic-url');
  }
  const chaines = enfant(racineXml, 'user-strings');
  if (chaines && de(chaines, 'use-masher-settings') !== '0') {
    const entete = texteEnfant(chaines, 'header-code');
    if (entete.trim()) unite.g['header-code'] = entete;
  }
  return { unite, racine, avertissements };
}
