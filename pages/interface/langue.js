// The interface language of the pages. French is written in the code and is
// its own key; the six other languages have one dictionary each (French text
// → translation), loaded as the script langue-<code>.js right after this one.
// The choice is kept in browser storage under `qb-langue`, shared by every
// window, and copied to the native side (langue.txt) through hp.choisirLangue.
//
// Bundled on its own into langue.js (installerLangue(window) at load); the
// pure parts also run under node. The French text and a window's
// translation before this module is there are in traduction.js.
import { remplir, enFrancais } from './traduction.js';

export { remplir } from './traduction.js';

/** The languages of the language menu, in order: [code, own name]. */
export const LANGUES = Object.freeze([
  ['fr', 'Français'],
  ['en', 'English'],
  ['es', 'Español'],
  ['de', 'Deutsch'],
  ['it', 'Italiano'],
  ['pt', 'Português'],
  ['nl', 'Nederlands'],
].map((p) => Object.freeze(p)));

/** The manual's file per language. */
export const MANUELS = Object.freeze(Object.fromEntries(LANGUES.map(([code]) => [
  code, code === 'fr' ? 'manuel-utilisateur.html' : `manuel-utilisateur-${code}.html`,
])));

export const CLE_STOCKAGE = 'qb-langue';
// The language of the native side's langue.txt, given to the window by an
// init script: the pages take it when their browser storage holds none.
export const NOM_LANGUE_NATIVE = '__QB_LANGUE_NATIVE';
// Where the dictionary scripts put their table: QB_DICTIONNAIRES[code].
export const NOM_DICTIONNAIRES = 'QB_DICTIONNAIRES';

export const codeValide = (code) => typeof code === 'string' && LANGUES.some(([c]) => c === code);

export function manuelDe(code) {
  return codeValide(code) ? MANUELS[code] : MANUELS.en;
}

/**
 * A list of names written out in the interface language: "a, b et c"
 * (`ou`: "a, b ou c"); `T` translates the joining word.
 */
export function enumerer(noms, T, { ou = false } = {}) {
  const liste = [...noms].map(String);
  if (liste.length < 2) return liste[0] ?? '';
  const debut = liste.slice(0, -1).join(', ');
  return ou ? T('{0} ou {1}', debut, liste.at(-1)) : T('{0} et {1}', debut, liste.at(-1));
}

const propre = (dico, cle) => dico != null && Object.prototype.hasOwnProperty.call(dico, cle)
  && typeof dico[cle] === 'string' && dico[cle] !== '';

/** A markup text through a dictionary: the trimmed core is the key, the white space around it stays. */
export function traduireTexte(dico, texte) {
  if (!texte) return texte;
  const m = /^(\s*)([\s\S]*?)(\s*)$/.exec(texte);
  return propre(dico, m[2]) ? m[1] + dico[m[2]] + m[3] : texte;
}

const ATTRIBUTS = ['title', 'placeholder', 'aria-label', 'alt'];
const SANS_TRADUCTION = new Set(['SCRIPT', 'STYLE', 'TEXTAREA']);

/**
 * The language module of one window. Reads the stored language once (else
 * the one the native side recorded, else French); the dictionaries are
 * looked up at each call, so a dictionary script that runs after this
 * module serves every later text.
 */
export function creerLangue(fenetre) {
  let courante = codeValide(fenetre[NOM_LANGUE_NATIVE]) ? fenetre[NOM_LANGUE_NATIVE] : 'fr';
  try {
    const stockee = fenetre.localStorage.getItem(CLE_STOCKAGE);
    if (codeValide(stockee)) courante = stockee;
  } catch {
    // storage refused: the recorded language, or French
  }

  const dico = (code) => {
    if (code === 'fr' || !codeValide(code)) return null;
    return fenetre[NOM_DICTIONNAIRES]?.[code] ?? null;
  };

  function T(texte, ...args) {
    const d = dico(courante);
    return propre(d, texte) ? remplir(d[texte], args) : enFrancais(texte, ...args);
  }

  function traduirePage(racine) {
    const d = dico(courante);
    const doc = fenetre.document;
    if (!d || !doc) return;
    const r = racine ?? doc.body;
    if (!r) return;
    if (r === doc.body || r === doc.documentElement) {
      doc.title = traduireTexte(d, doc.title);
      doc.documentElement.lang = courante;
    }
    const parcours = doc.createTreeWalker(r, 4 /* NodeFilter.SHOW_TEXT */);
    for (let n = parcours.nextNode(); n; n = parcours.nextNode()) {
      if (n.parentElement && SANS_TRADUCTION.has(n.parentElement.tagName)) continue;
      const t = traduireTexte(d, n.nodeValue);
      if (t !== n.nodeValue) n.nodeValue = t;
    }
    const elements = [r, ...r.querySelectorAll(ATTRIBUTS.map((a) => `[${a}]`).join(','))];
    for (const el of elements) {
      for (const a of ATTRIBUTS) {
        const v = el.getAttribute?.(a);
        if (!v) continue;
        const t = traduireTexte(d, v);
        if (t !== v) el.setAttribute(a, t);
      }
    }
  }

  function definirLangue(code) {
    if (codeValide(code)) courante = code;
  }

  async function choisirLangue(code) {
    if (!codeValide(code)) return;
    courante = code;
    try {
      fenetre.localStorage.setItem(CLE_STOCKAGE, code);
    } catch {
      // the choice holds for this page only
    }
    if (typeof fenetre.hp?.choisirLangue === 'function') {
      try {
        await fenetre.hp.choisirLangue(code);
      } catch {
        // the native side keeps its previous language
      }
    }
  }

  return {
    T, traduirePage, choisirLangue, definirLangue, langue: () => courante, LANGUES, MANUELS, manuelDe, dico,
  };
}

/** The address of a language's dictionary script, from this script's own address. */
export function adresseDictionnaire(adresse, code) {
  return String(adresse).replace(/langue\.js(\?.*)?$/, `langue-${code}.js`);
}

/**
 * Installs the module in a page: loads the dictionary of the current
 * language right after this script while the page is being parsed, then
 * publishes QB_LANGUE, T and traduirePage.
 */
export function installerLangue(fenetre) {
  const langue = creerLangue(fenetre);
  const doc = fenetre.document;
  const code = langue.langue();
  const script = doc?.currentScript;
  if (code !== 'fr' && !langue.dico(code) && doc.readyState === 'loading' && script?.src) {
    doc.write(`<script src="${adresseDictionnaire(script.src, code)}"></script>`);
  }
  fenetre.QB_LANGUE = langue;
  fenetre.T = langue.T;
  fenetre.traduirePage = langue.traduirePage;
  return langue;
}
