// The user's paths as the native side hands them over (Windows paths with a
// drive letter or a server share, or POSIX paths), and the relative media
// files that a generated page cites.
import { htmlUnescape } from './encodages.mjs';

export function estWindows(chemin) {
  const p = chemin == null ? '' : String(chemin);
  return /^[A-Za-z]:([\\/]|$)/.test(p) || p.startsWith('\\\\') || (p.includes('\\') && !p.includes('/'));
}

export function estAbsolu(chemin) {
  const p = chemin == null ? '' : String(chemin);
  return /^[A-Za-z]:[\\/]/.test(p) || /^\\\\[^\\/]/.test(p) || p.startsWith('/');
}

// { windows, racine ('' when none), segments }
function decomposer(chemin) {
  const p = chemin == null ? '' : String(chemin);
  const windows = estWindows(p);
  let racine = '';
  let reste = p;
  if (windows) {
    const partage = /^\\\\([^\\/]+)[\\/]+([^\\/]+)/.exec(p);
    const lecteur = /^([A-Za-z]):([\\/]|$)/.exec(p);
    if (partage) {
      racine = '\\\\' + partage[1] + '\\' + partage[2];
      reste = p.slice(partage[0].length);
    } else if (lecteur) {
      racine = lecteur[1] + ':';
      reste = p.slice(2);
    }
  } else if (p.startsWith('/')) {
    racine = '/';
    reste = p.slice(1);
  }
  const segments = [];
  for (const s of reste.split(windows ? /[\\/]+/ : /\/+/)) {
    if (s === '' || s === '.') continue;
    if (s === '..') {
      if (segments.length && segments[segments.length - 1] !== '..') segments.pop();
      else if (!racine) segments.push('..');
      continue;
    }
    segments.push(s);
  }
  return { windows, racine, segments };
}

function ecrire({ windows, racine, segments }) {
  if (racine === '/') return '/' + segments.join('/');
  if (racine) return racine + '\\' + segments.join('\\');
  return segments.length ? segments.join(windows ? '\\' : '/') : '.';
}

export function normaliser(chemin) {
  return ecrire(decomposer(chemin));
}

export function dossier(chemin) {
  const d = decomposer(chemin);
  if (!d.racine && (d.segments.length === 0 || d.segments[d.segments.length - 1] === '..')) {
    return d.segments.length ? [...d.segments, '..'].join(d.windows ? '\\' : '/') : '.';
  }
  return ecrire({ ...d, segments: d.segments.slice(0, -1) });
}

export function nom(chemin) {
  const d = decomposer(chemin);
  return d.segments.length ? d.segments[d.segments.length - 1] : '';
}

export function joindre(...parties) {
  const textes = parties.filter((p) => p !== null && p !== undefined && p !== '').map(String);
  if (textes.length === 0) return '.';
  const windows = estWindows(textes[0]);
  const sep = windows ? '\\' : '/';
  let r = textes[0];
  for (const p of textes.slice(1)) r = r.replace(/[\\/]+$/, '') + sep + p.replace(/^[\\/]+/, '');
  if (windows) r = r.replace(/\//g, '\\');
  return normaliser(r);
}

function racinesDifferent(a, b) {
  if (a.windows && b.windows) return a.racine.toLowerCase() !== b.racine.toLowerCase();
  return a.racine !== b.racine;
}

export function relatif(depuis, vers) {
  const a = decomposer(depuis);
  const b = decomposer(vers);
  if (Boolean(a.racine) !== Boolean(b.racine)) return null;
  if (a.racine && b.racine && racinesDifferent(a, b)) return null;
  const casse = a.windows || b.windows;
  const egal = (x, y) => (casse ? x.toLowerCase() === y.toLowerCase() : x === y);
  let i = 0;
  while (i < a.segments.length && i < b.segments.length && egal(a.segments[i], b.segments[i])) i++;
  const restants = a.segments.slice(i);
  if (restants.includes('..')) return null;
  return [...restants.map(() => '..'), ...b.segments.slice(i)].join('/');
}

export function memes(x, y) {
  const a = decomposer(x);
  const b = decomposer(y);
  if (a.windows !== b.windows) return false;
  if (Boolean(a.racine) !== Boolean(b.racine)) return false;
  if (a.racine && racinesDifferent(a, b)) return false;
  if (a.segments.length !== b.segments.length) return false;
  const egal = (s, t) => (a.windows ? s.toLowerCase() === t.toLowerCase() : s === t);
  return a.segments.every((s, i) => egal(s, b.segments[i]));
}

export const chemins = Object.freeze({ estWindows, estAbsolu, normaliser, dossier, nom, joindre, relatif, memes });

const EXTENSIONS_MEDIAS = 'mp3|ogg|wav|m4a|mp4|webm|jpg|jpeg|png|gif|webp|svg';

// Relative media paths cited by a page (play('...'), src="...", href="...",
// the QQuiz listening document's COFile = '...'; an attribute's quote may be
// escaped, as in the markup a page keeps in its script data: src=\"...\"),
// without repeats, in order of first appearance, each as the file it names.
// Addresses with a scheme, a query or a fragment are never cited ("&#"
// opens a character reference, not a fragment).
export function mediasCites(html) {
  const motif = new RegExp(
    `(?:play\\(\\s*|src=\\\\?|href=\\\\?|COFile\\s*=\\s*)(["'])((?:(?!\\1)(?:&#|[^):?#]))*?\\.(?:${EXTENSIONS_MEDIAS}))`, 'gi');
  const vus = new Set();
  for (const m of String(html ?? '').matchAll(motif)) vus.add(fichierCite(m[2]));
  return [...vus];
}

// The file a cited address names, as the browser reads it: its character
// references ("&amp;") and its percent escapes ("%20", "%C3%A9") decoded;
// an escape that decodes to no text is left as written.
function fichierCite(adresse) {
  const texte = htmlUnescape(adresse);
  return texte.replace(/(?:%[\da-f]{2})+/gi, (suite) => {
    try {
      return decodeURIComponent(suite);
    } catch {
      return suite;
    }
  });
}
