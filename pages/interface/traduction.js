// The interface texts in French, and a window's translation whichever
// script comes first: what every page script uses to say a text, the
// language module (langue.js) or not. No DOM, no storage: it runs under
// node as well.

/**
 * Replaces every {n} by the n-th argument as text; a placeholder whose
 * argument is absent or undefined stays. Without arguments nothing changes.
 */
export function remplir(texte, args) {
  if (!args.length) return texte;
  return String(texte).replace(/\{(\d+)\}/g, (m, n) => (args[n] === undefined ? m : String(args[n])));
}

// A key may name its context before the character U+0004
// ("édition\u0004Annuler", the Edit menu's undo, beside the "Annuler" of a
// dialog's cancel button): one French text, two meanings, two translations.
// In French, or without a translation, the text after it is shown.
export const SEPARATEUR_CONTEXTE = '\u0004';

/** A text as French shows it: the text after its context, its placeholders filled. */
export function enFrancais(texte, ...args) {
  const t = String(texte);
  return remplir(t.slice(t.indexOf(SEPARATEUR_CONTEXTE) + 1), args);
}

/**
 * The interface translation of `fenetre`: its T (installed by langue.js),
 * looked up at every call, else the French text.
 */
export function traductionDe(fenetre) {
  return (texte, ...args) => (typeof fenetre.T === 'function' ? fenetre.T(texte, ...args) : enFrancais(texte, ...args));
}
