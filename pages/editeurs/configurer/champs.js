// The Configure dialog's rules, as far as they are pure: control ids, the
// reading and writing of a field's value in the model, the minutes-and-
// seconds widget, the snapshot that "✕" puts back, the students' texts of
// another language, and the readability of the page's colours. Runs under
// node as well as in the pages.

/** The id of a row's control: "f-", the source, "-" and the key, where every character but a letter, a digit or "_" becomes "_". */
export function idChamp(source, cle) {
  const sur = (t) => String(t).replace(/[^A-Za-z0-9_]/g, '_');
  return `f-${sur(source)}-${sur(cle)}`;
}

/** A field's value in the model: a dotted path for "m", else the key of the section named by the source ('' when absent). */
export function lireValeur(M, source, cle) {
  let v;
  if (source === 'm') v = cle.split('.').reduce((o, k) => (o == null ? undefined : o[k]), M);
  else v = M?.[source]?.[cle];
  return v === undefined || v === null ? '' : v;
}

/**
 * Writes a field's value: for "m" the last key of the path (the objects on
 * the way created when absent), else the key of the section (created when
 * absent). A check box (`bool`) writes a boolean where the model held one,
 * otherwise "1" or "0".
 */
export function ecrireValeur(M, source, cle, valeur, bool = false) {
  let parent;
  let k;
  if (source === 'm') {
    const chemin = cle.split('.');
    k = chemin.pop();
    parent = M;
    for (const c of chemin) {
      if (parent[c] === null || typeof parent[c] !== 'object') parent[c] = {};
      parent = parent[c];
    }
  } else {
    if (M[source] === null || typeof M[source] !== 'object') M[source] = {};
    parent = M[source];
    k = cle;
  }
  if (bool) parent[k] = typeof parent[k] === 'boolean' ? !!valeur : (valeur ? '1' : '0');
  else parent[k] = valeur;
}

/** A check box's state from a model value: true for true or "1". */
export const estCoche = (v) => v === true || v === '1';

/** Minutes and seconds shown for a duration in seconds (a text). */
export function versMinSec(valeur) {
  const n = Math.max(0, Math.trunc(Number(valeur) || 0));
  return [Math.floor(n / 60), n % 60];
}

/** The duration text of the two fields (an empty or invalid field counts 0). */
export function depuisMinSec(minutes, secondes) {
  const lire = (x) => {
    const n = Math.trunc(Number(String(x).trim() || 0));
    return Number.isFinite(n) && n > 0 ? n : 0;
  };
  return String(lire(minutes) * 60 + lire(secondes));
}

/** The model keys that the dialog can change: "g", the tool's section, every "m" path's first key. */
export function clesModifiables(onglets, S) {
  const cles = new Set(['g']);
  if (S) cles.add(S);
  for (const o of onglets) {
    for (const [source, cle, , , options] of o.lignes) {
      if (source === 'groupe') continue;
      cles.add(source === 'm' ? cle.split('.')[0] : source);
      if (options?.cap) cles.add(options.cap[0] === 'm' ? options.cap[1].split('.')[0] : options.cap[0]);
    }
  }
  return [...cles];
}

/** Deep copies of those keys' values (absent stays absent). */
export function prendreParties(M, cles) {
  const parties = {};
  for (const k of cles) if (Object.hasOwn(M, k)) parties[k] = structuredClone(M[k]);
  return parties;
}

/** Puts the parts back into the model, deleting the keys that were absent. */
export function remettreParties(M, cles, parties) {
  for (const k of cles) {
    if (Object.hasOwn(parties, k)) M[k] = structuredClone(parties[k]);
    else delete M[k];
  }
}

/**
 * The students' texts of another language ({ sec, g, defauts }) applied to
 * the model: the subtitle and the instructions replaced only while the
 * teacher has not changed them (blank, or one of the default texts).
 */
export function appliquerTextesLangue(M, S, { sec = {}, g = {}, defauts = [] } = {}) {
  if (M[S] === null || typeof M[S] !== 'object') M[S] = {};
  const parDefaut = new Set((defauts ?? []).map((t) => String(t).trim()));
  for (const [k, v] of Object.entries(sec)) {
    if (k === 'instructions' || k === 'exercise-subtitle') {
      const actuel = String(M[S][k] ?? '').trim();
      if (actuel !== '' && !parDefaut.has(actuel)) continue;
    }
    M[S][k] = v;
  }
  if (M.g === null || typeof M.g !== 'object') M.g = {};
  Object.assign(M.g, g);
}

const HEX = /^#[0-9a-fA-F]{6}$/;

/** The relative luminance of "#RRGGBB". */
export function luminance(couleur) {
  const canal = (i) => {
    const c = parseInt(couleur.slice(i, i + 2), 16) / 255;
    return c <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
  };
  return 0.2126 * canal(1) + 0.7152 * canal(3) + 0.0722 * canal(5);
}

/** The contrast ratio of two "#RRGGBB" colours, from 1 to 21. */
export function contraste(a, b) {
  const [x, y] = [luminance(a), luminance(b)].sort((p, q) => q - p);
  return (x + 0.05) / (y + 0.05);
}

/**
 * The readability warnings of the Appearance tab's colours (trimmed texts by
 * key; only "#RRGGBB" values count). `T` translates; the ratio is written
 * with one decimal in the interface language `langue`.
 */
export function problemesLisibilite(valeurs, T, langue = 'fr') {
  const v = (k) => String(valeurs[k] ?? '').trim();
  const ok = (c) => HEX.test(c);
  const chiffre = (r) => new Intl.NumberFormat(langue || 'fr', { minimumFractionDigits: 1, maximumFractionDigits: 1 }).format(Math.round(r * 10) / 10);
  const pb = [];
  if (ok(v('text-color')) && ok(v('ex-bg-color'))) {
    const r = contraste(v('text-color'), v('ex-bg-color'));
    if (r < 4.5) pb.push(T("Texte sur le fond de l'exercice : contraste {0} (il faut au moins 4,5).", chiffre(r)));
  }
  if (ok(v('title-color')) && ok(v('page-bg-color'))) {
    const r = contraste(v('title-color'), v('page-bg-color'));
    if (r < 3) pb.push(T('Titres sur le fond de la page : contraste {0} (il faut au moins 3).', chiffre(r)));
  }
  if (ok(v('nav-bar-color'))) {
    const r = Math.max(contraste('#000000', v('nav-bar-color')), contraste('#FFFFFF', v('nav-bar-color')));
    if (r < 4.5) pb.push(T('Texte des boutons sur leur couleur : contraste {0} (il faut au moins 4,5) ; choisissez une couleur plus claire ou plus foncée.', chiffre(r)));
  }
  return pb;
}
