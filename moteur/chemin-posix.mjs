// Paths of the virtual file store: absolute, '/'-separated, no current folder.

function normaliser(chemin) {
  const absolu = chemin.startsWith('/');
  const segments = [];
  for (const s of chemin.split('/')) {
    if (s === '' || s === '.') continue;
    if (s === '..') {
      if (segments.length && segments[segments.length - 1] !== '..') segments.pop();
      else if (!absolu) segments.push('..');
      continue;
    }
    segments.push(s);
  }
  const corps = segments.join('/');
  if (absolu) return '/' + corps;
  return corps || '.';
}

export const cheminPosix = Object.freeze({
  sep: '/',
  join(...parties) {
    return normaliser(parties.map(String).filter((p) => p !== '').join('/'));
  },
  resolve(...parties) {
    return normaliser(parties.map(String).join('/'));
  },
  dirname(chemin) {
    const i = String(chemin).lastIndexOf('/');
    if (i < 0) return '.';
    if (i === 0) return '/';
    return chemin.slice(0, i);
  },
  basename(chemin, suffixe) {
    const s = String(chemin);
    const nom = s.slice(s.lastIndexOf('/') + 1);
    return suffixe && nom.endsWith(suffixe) ? nom.slice(0, nom.length - suffixe.length) : nom;
  },
  extname(chemin) {
    const nom = cheminPosix.basename(chemin);
    const i = nom.lastIndexOf('.');
    return i <= 0 ? '' : nom.slice(i);
  },
});
