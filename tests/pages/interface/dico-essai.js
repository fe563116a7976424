// A small English dictionary for the translation test page, in place of the
// program's own (langue.js then writes no dictionary script).
window.QB_DICTIONNAIRES = {
  en: {
    'Page d’essai': 'Test page',
    Fermer: 'Close',
    'Fermer la fenêtre': 'Close the window',
    Image: 'Picture',
    '{0} question(s)': '{0} question(s) in English',
  },
};
