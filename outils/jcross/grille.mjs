// The crossword grid read as words: cut down to its filled part, then
// numbered as the student page numbers it. No dependency: the engine and the
// QCross editor share it.

const pleine = (c) => c !== undefined && c !== null && String(c) !== '';

// The grid cut down to the smallest rectangle holding every filled cell.
export function recadrer(grille) {
  let h = Infinity; let b = -1; let gch = Infinity; let d = -1;
  grille.forEach((ligne, r) => (ligne ?? []).forEach((c, k) => {
    if (!pleine(c)) return;
    h = Math.min(h, r); b = Math.max(b, r); gch = Math.min(gch, k); d = Math.max(d, k);
  }));
  if (b < 0) return [];
  const largeur = d - gch + 1;
  return grille.slice(h, b + 1).map((ligne) => {
    const morceau = (ligne ?? []).slice(gch, d + 1).map((c) => (pleine(c) ? String(c) : ''));
    while (morceau.length < largeur) morceau.push('');
    return morceau;
  });
}

// Numbers the cells that start an across or a down word, row by row.
export function analyser(grille) {
  const pl = (r, c) => r >= 0 && r < grille.length && c >= 0 && pleine(grille[r]?.[c]);
  const cases = []; const horiz = []; const vert = [];
  let n = 0;
  grille.forEach((ligne, r) => (ligne ?? []).forEach((_, c) => {
    if (!pl(r, c)) return;
    const a = !pl(r, c - 1) && pl(r, c + 1);
    const v = !pl(r - 1, c) && pl(r + 1, c);
    if (!a && !v) return;
    n += 1;
    cases.push({ r, c, n });
    if (a) {
      let mot = '';
      for (let k = c; pl(r, k); k += 1) mot += String(grille[r][k]);
      horiz.push({ n, r, c, mot });
    }
    if (v) {
      let mot = '';
      for (let k = r; pl(k, c); k += 1) mot += String(grille[k][c]);
      vert.push({ n, r, c, mot });
    }
  }));
  return { cases, horiz, vert };
}
