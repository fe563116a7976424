// Keeps a program window on its page: no reload, no history navigation,
// no browser context menu outside text fields.
const TOUCHES = new Set(['F5', 'BrowserRefresh', 'BrowserBack', 'BrowserForward']);

export function toucheBloquee(e) {
  if (TOUCHES.has(e.key)) return true;
  if ((e.key === 'r' || e.key === 'R') && (e.ctrlKey || e.metaKey)) return true;
  if ((e.key === 'ArrowLeft' || e.key === 'ArrowRight') && e.altKey) return true;
  return false;
}

function dansChampTexte(cible) {
  const el = cible && cible.nodeType === 1 ? cible : cible?.parentElement;
  return !!el?.closest?.('textarea, input, [contenteditable=""], [contenteditable="true" i]');
}

export function bloquerNavigation(doc) {
  doc.addEventListener('keydown', (e) => {
    if (toucheBloquee(e)) {
      e.preventDefault();
      e.stopPropagation();
    }
  }, true);
  const bouton = (e) => {
    if (e.button === 3 || e.button === 4) e.preventDefault();
  };
  doc.addEventListener('mousedown', bouton, true);
  doc.addEventListener('mouseup', bouton, true);
  doc.addEventListener('contextmenu', (e) => {
    if (!dansChampTexte(e.target)) e.preventDefault();
  }, true);
}
