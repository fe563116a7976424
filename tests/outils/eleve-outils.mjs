// Settings of the QMix, QCross and QLine page tests: texts that make the
// messages easy to read, laid over a corpus file's settings (pageDe options).
export const TEXTES_MIX = {
  'guess-correct': 'Bravo !', 'guess-incorrect': 'Pas encore.', 'also-correct': 'Aussi juste :',
  'this-much-correct': 'Juste jusque-là :', 'next-correct-part': 'Ensuite : ', 'include-undo': '1', 'include-hint': '1',
};
export const TEXTES_GLOBAUX = { 'your-score-is': 'Score :', 'times-up': 'Temps écoulé !' };

// options: the tool's section and the global section over the test texts,
// and what else pageDe takes (minuteur, modifier).
export function reglagesTextes(textes, section = {}, g = {}, extra = {}) {
  return { section: { ...textes, ...section }, g: { ...TEXTES_GLOBAUX, ...g }, ...extra };
}
