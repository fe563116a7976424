// The editor core's keyboard shortcuts: what a key press asks for, given the
// state of the page. Pure: runs under node with a plain event-like object.

/**
 * The channel a key press asks for, or null when the core leaves it alone.
 *   e:    { key, ctrlKey, metaKey, altKey, shiftKey }
 *   etat: { apercuOuvert, dialogueOuvert (Configure or an Insert dialog),
 *           barreMenu (the page's menu bar owns its own shortcuts) }
 * The menu bar owns Ctrl+N, Ctrl+O, Ctrl+S and Ctrl+Shift+S; a page without
 * it gets them from here.
 */
export function canalDeTouche(e, etat = {}) {
  if (e.key === 'Escape') return etat.apercuOuvert ? 'fermer-apercu' : null;
  if (!(e.ctrlKey || e.metaKey) || e.altKey) return null;
  // the field's own undo keeps working in a dialog or over the preview
  if (etat.apercuOuvert || etat.dialogueOuvert) return null;
  const k = typeof e.key === 'string' && e.key.length === 1 ? e.key.toLowerCase() : e.key;
  if (k === 'z') return e.shiftKey ? 'retablir' : 'annuler';
  if (k === 'y') return 'retablir';
  if (k === 'p') return 'apercu';
  if (k === 'e') return 'creer';
  if (etat.barreMenu) return null;
  if (k === 's') return e.shiftKey ? 'enregistrer-sous' : 'enregistrer';
  if (k === 'n' && !e.shiftKey) return 'nouveau';
  if (k === 'o' && !e.shiftKey) return 'ouvrir';
  return null;
}
