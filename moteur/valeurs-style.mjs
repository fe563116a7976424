// The settings that become style values in the student pages (the colours,
// the font list, the text size). An exercise file may carry anything there,
// and the pages write these values into their style sheet and their
// scripts: a value is taken only in a form that cannot end its declaration,
// its rule or the style element; anything else gives the setting's default.
// Every page generator reads them through `valeurStyle` (gabarits.mjs,
// `configGlobale`).
import NOMS_COULEURS from 'color-name';

/** The kind of each style setting: couleur, police or taille. */
export const GENRES_STYLE = Object.freeze({
  'page-bg-color': 'couleur',
  'title-color': 'couleur',
  'ex-bg-color': 'couleur',
  'text-color': 'couleur',
  'link-color': 'couleur',
  'vlink-color': 'couleur',
  'nav-bar-color': 'couleur',
  'font-face': 'police',
  'font-size': 'taille',
});

const HEX = /^#[0-9a-fA-F]{6}$/;

/** A colour as "#rrggbb" (either case) or a CSS colour name (any case), trimmed; else null. */
export function couleurSure(valeur) {
  const t = String(valeur ?? '').trim();
  if (HEX.test(t) || Object.hasOwn(NOMS_COULEURS, t.toLowerCase())) return t;
  return null;
}

/** The red, green and blue channels (0-255) of a colour `couleurSure` takes; else null. */
export function canauxCouleur(valeur) {
  const t = couleurSure(valeur);
  if (t === null) return null;
  if (t.startsWith('#')) return [1, 3, 5].map((i) => parseInt(t.slice(i, i + 2), 16));
  return [...NOMS_COULEURS[t.toLowerCase()]];
}

// One family of a font list: a quoted name, or words (letters, digits,
// marks, blanks, "-", "_", ".").
const FAMILLE = /^(?:"[^"\\<>;{}\u0000-\u001f\u007f]*"|'[^'\\<>;{}\u0000-\u001f\u007f]*'|[\p{L}\p{N}\p{M}][\p{L}\p{N}\p{M} ._-]*)$/u;

/** A font list: families separated by commas, none empty, no ";{}<>"; trimmed; else null. */
export function policeSure(valeur) {
  const t = String(valeur ?? '').trim();
  if (t === '' || /[;{}<>]/.test(t)) return null;
  return t.split(',').every((f) => FAMILLE.test(f.trim())) ? t : null;
}

const MOTS_TAILLE = new Set(['xx-small', 'x-small', 'small', 'medium', 'large', 'x-large', 'xx-large', 'xxx-large', 'smaller', 'larger']);
const TAILLE = /^(?:\d+(?:\.\d+)?|\.\d+)(?:px|pt|pc|em|rem|ex|ch|vw|vh|vmin|vmax|cm|mm|in|q|%)$/i;

/** A text size: a number with its unit ("12pt", "1.2em", "90%") or a size keyword ("medium"); trimmed; else null. */
export function tailleSure(valeur) {
  const t = String(valeur ?? '').trim();
  return TAILLE.test(t) || MOTS_TAILLE.has(t.toLowerCase()) ? t : null;
}

const VERIFICATIONS = { couleur: couleurSure, police: policeSure, taille: tailleSure };

/**
 * The value of a setting as the pages may use it: for a style setting, the
 * value in a safe form, else `repli` (the setting's default); any other
 * setting's value as it stands.
 */
export function valeurStyle(cle, valeur, repli) {
  const genre = Object.hasOwn(GENRES_STYLE, cle) ? GENRES_STYLE[cle] : null;
  if (genre === null) return valeur;
  return VERIFICATIONS[genre](valeur) ?? repli;
}
