// A dialog of the editors drawn in the page over a veil (the paper
// worksheet, the SCORM package): shown, it makes the rest of the page inert
// (scripts aside) and puts the focus on its first control; hidden, it gives
// the page back and the focus to the element that had it, when that element
// is still in the page (or to the button of the menu it stood in). Escape hides it; the page's shortcuts (Ctrl or Cmd
// keys, F10) wait while it is shown. Both are caught before the page's own
// keys, so the module is set up before them.

/**
 * `voile`: the veil, a child of the body, hidden at first; `premier`:
 * function answering the control that gets the focus. Answers
 * { ouvrir, fermer, ouvert }.
 */
export function modale(doc, voile, premier) {
  let rendus = [];
  let focusAvant = null;
  const ouvert = () => !voile.hidden;
  function ouvrir() {
    if (ouvert()) return;
    focusAvant = doc.activeElement;
    // (an element already inert stays so when the dialog closes)
    rendus = [...doc.body.children].filter((e) => e !== voile && e.localName !== 'script' && !e.inert);
    for (const e of rendus) e.inert = true;
    voile.hidden = false;
    premier()?.focus();
  }
  function fermer() {
    if (!ouvert()) return;
    voile.hidden = true;
    for (const e of rendus) e.inert = false;
    rendus = [];
    if (focusAvant && doc.contains(focusAvant)) {
      focusAvant.focus?.();
      // a button of a menu that has closed since: the button that opens that menu
      const menu = doc.activeElement === focusAvant ? null : focusAvant.closest?.('[hidden][id]');
      if (menu) doc.querySelector(`[aria-controls="${CSS.escape(menu.id)}"]`)?.focus();
    }
    focusAvant = null;
  }
  doc.addEventListener('keydown', (e) => {
    if (!ouvert()) return;
    if (e.key === 'Escape') {
      e.preventDefault();
      e.stopImmediatePropagation();
      fermer();
    } else if (e.ctrlKey || e.metaKey || e.key === 'F10') {
      // (the key's own default, a copy in a list, still happens)
      e.stopImmediatePropagation();
    }
  }, true);
  return { ouvrir, fermer, ouvert };
}
