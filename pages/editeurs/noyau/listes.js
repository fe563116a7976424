// The list edits that every editor shares (pairs, questions, sentences...):
// each works on the list in place and answers the new selected index, or
// null when nothing changed. Pure: runs under node.

/** Inserts `element` right after the selected one, or at the end when none is selected. */
export function insererApres(liste, sel, element) {
  const i = Number.isInteger(sel) && sel >= 0 && sel < liste.length ? sel + 1 : liste.length;
  liste.splice(i, 0, element);
  return i;
}

/**
 * Removes the selected element while more than `garder` elements remain
 * (one by default); the selection stays at its index, or moves to the last
 * element when the removed one was last.
 */
export function supprimerSelection(liste, sel, garder = 1) {
  if (!Number.isInteger(sel) || sel < 0 || sel >= liste.length || liste.length <= garder) return null;
  liste.splice(sel, 1);
  return Math.min(sel, liste.length - 1);
}

/** Swaps the selected element with its neighbour (sens -1 above, +1 below); the selection follows it. */
export function deplacerSelection(liste, sel, sens) {
  const j = sel + sens;
  if (!Number.isInteger(sel) || sel < 0 || sel >= liste.length || j < 0 || j >= liste.length) return null;
  [liste[sel], liste[j]] = [liste[j], liste[sel]];
  return j;
}

/**
 * The selection kept within a list put back by an undo: the last element
 * when the selected index is past its end, else unchanged (-1, none, stays).
 */
export function selectionBornee(sel, liste) {
  return Array.isArray(liste) && liste.length <= sel ? liste.length - 1 : sel;
}
