// What the checks of every tool share: the error of a refused reply (its
// French text is the interface's translation key), what counts as a
// non-empty string, and the turning of the service's plain text into the
// model's markup.

/** Fills {0}, {1}... with the values; a {n} without a value stays. */
export function remplir(texte, valeurs) {
  return texte.replace(/\{(\d+)\}/g, (tout, n) => (Number(n) < valeurs.length ? String(valeurs[Number(n)]) : tout));
}

/**
 * A reply refused by a check: `cle` is the French text with its {n}
 * places, `valeurs` what fills them; the message is the French text filled.
 * The bridge shows it in the interface language (T(cle, ...valeurs)).
 */
export class ErreurIa extends Error {
  constructor(cle, ...valeurs) {
    super(remplir(cle, valeurs));
    this.name = 'ErreurIa';
    this.cle = cle;
    this.valeurs = valeurs;
  }
}

/** A string whose trimmed text is not empty. */
export function nonVide(v) {
  return typeof v === 'string' && v.trim() !== '';
}

/** Whether a model text (any value) is blank. */
export function blanc(v) {
  return String(v ?? '').trim() === '';
}

// The few tags of inline formatting that a reply may keep, as written and
// without attributes: they run nothing.
const BALISE_SIMPLE = /^<\/?(?:b|i|u|em|strong|sub|sup|br)\s*\/?>/i;

/**
 * Text from the service as the model's markup, that is as the teacher
 * would type it: "&", ">" and a lone "<" stay as written ("sel & poivre",
 * "3 < 5"), and so do the simple tags of inline formatting ("<i>du
 * ciel</i>"). Any other "<" that would open a tag, a comment or a
 * declaration is written "&lt;", so that a hostile service (or an
 * instruction hidden in a pasted source) cannot put markup that runs or
 * loads anything into the pages the teacher publishes.
 */
export function texteSur(v) {
  return String(v).replace(/<(?=[A-Za-z/!?])/g, (lt, i, s) => (BALISE_SIMPLE.test(s.slice(i, i + 12)) ? lt : '&lt;'));
}

export const MESSAGE_TABLEAU = 'La réponse ne contient pas de tableau "{0}" non vide.';

/** `o[cle]`, a non-empty list, or the "tableau" refusal. */
export function listeNonVide(o, cle) {
  const v = o[cle];
  if (!Array.isArray(v) || v.length === 0) throw new ErreurIa(MESSAGE_TABLEAU, cle);
  return v;
}

export const estObjet = (v) => v !== null && typeof v === 'object' && !Array.isArray(v);
