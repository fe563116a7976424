// What the worksheet builders share: the shuffles, the plain text of an
// exercise text, the numbering and the worksheet record itself.
//
// A builder is a function of the exercise model and of a context
// { T, aleatoire, dessin, options }: T translates the few texts a builder adds,
// aleatoire draws a number in [0, 1) (Math.random in the pages, a seeded
// generator in the tests), dessin draws the QMap picture (outils/jmm/editeur/fiche.js), options
// holds the tool's own boxes of the dialog (its catalogue entry's `cases`).
// It never changes the model.
import { enFrancais } from '../../interface/traduction.js';
import { htmlUnescape } from '../../../moteur/encodages.mjs';

/** The context with its defaults filled in. */
export function contexteFiche(ctx = {}) {
  return {
    T: typeof ctx.T === 'function' ? ctx.T : enFrancais,
    aleatoire: typeof ctx.aleatoire === 'function' ? ctx.aleatoire : Math.random,
    dessin: ctx.dessin ?? null,
    options: ctx.options !== null && typeof ctx.options === 'object' ? ctx.options : {},
  };
}

/** A whole number in 0..max drawn from `aleatoire`. */
export function entierJusqua(max, aleatoire) {
  return Math.min(max, Math.floor(aleatoire() * (max + 1)));
}

/** A shuffled copy of the list (Fisher–Yates: from the last place down to 1). */
export function melanger(liste, aleatoire) {
  const copie = [...liste];
  for (let i = copie.length - 1; i >= 1; i -= 1) {
    const j = entierJusqua(i, aleatoire);
    [copie[i], copie[j]] = [copie[j], copie[i]];
  }
  return copie;
}

const identite = (ordre) => ordre.every((v, i) => v === i);

/**
 * An order of 0..n-1 that is not 0, 1, 2...: a shuffle, drawn again until
 * at least one place changed (for one element, the only order).
 */
export function ordreDeplace(n, aleatoire) {
  const base = Array.from({ length: n }, (_, i) => i);
  if (n < 2) return base;
  for (;;) {
    const ordre = melanger(base, aleatoire);
    if (!identite(ordre)) return ordre;
  }
}

/**
 * The list shuffled so that what it shows (`vue` of each entry) is not the
 * sequence given as `rangee`: when the shuffle happens to show it (equal
 * entries can), the result turns by one place, which always changes a
 * sequence that is not made of one value repeated.
 */
export function melangerSans(liste, aleatoire, vue, rangee) {
  const m = melanger(liste, aleatoire);
  const montre = (l) => l.map(vue);
  const memes = (a, b) => a.length === b.length && a.every((v, i) => v === b[i]);
  if (liste.length >= 2 && memes(montre(m), rangee)) m.unshift(m.pop());
  return m;
}

export const estVide = (v) => String(v ?? '').trim() === '';

/** A picture of an exercise text, on paper: its alternative text or its file name. */
function imageEnTexte(balise, T) {
  const attribut = (nom) => {
    const m = new RegExp(`\\s${nom}\\s*=\\s*(?:"([^"]*)"|'([^']*)'|([^\\s>]+))`, 'i').exec(balise);
    return m ? htmlUnescape(m[1] ?? m[2] ?? m[3]).trim() : '';
  };
  const src = attribut('src');
  const nom = attribut('alt') || src.slice(Math.max(src.lastIndexOf('/'), src.lastIndexOf('\\')) + 1);
  return nom ? T('[image : {0}]', nom) : T('[image]');
}

/**
 * The printable text of an exercise text. Exercise texts may hold the HTML
 * that the Insert commands put there (bold, links, pictures, sound links,
 * line breaks) and character references; a sheet prints text, so the
 * markup goes: a line break becomes a line end, a picture its name in
 * brackets, a sound link for the player (a play sign that means nothing on
 * paper) disappears, any other tag leaves its content. A text without
 * markup is given back as it is.
 */
export function texteImprimable(valeur, T) {
  let s = String(valeur ?? '');
  if (!/[<&]/.test(s)) return s;
  s = s.replace(/<(script|style)\b[\s\S]*?<\/\1\s*>/gi, '')
    .replace(/<a\b[^>]*\bonclick\s*=\s*["']?\s*play\s*\([\s\S]*?<\/a\s*>/gi, '')
    .replace(/<br\s*\/?>/gi, '\n')
    .replace(/<img\b[^>]*>/gi, (balise) => imageEnTexte(balise, T))
    .replace(/<\/?[a-z][^>]*>/gi, '');
  return htmlUnescape(s);
}

/** Numbers the items 1, 2, 3... in their order (copies). */
export function numeroter(items) {
  return items.map((item, i) => ({ ...item, number: i + 1 }));
}

/** The title of the exercise, or the tool's title when it is blank. */
export function titreOu(modele, parDefaut, T) {
  const titre = texteImprimable(modele?.titre, T);
  return estVide(titre) ? parDefaut : titre;
}

/** The title of version B where it carries the version's letter. */
export const titreB = (titre) => `${titre} — B`;

/** Instructions from a settings section: null when blank. */
export function consignesDe(section, T) {
  const texte = texteImprimable(section?.instructions, T);
  return estVide(texte) ? null : texte;
}

/** One version's worksheet record. */
export function fiche({ title, instructions = null, items, module, audio = null }) {
  return { title, instructions, items, metadata: { module }, audio };
}

/** The number of versions asked: two for 2, one for anything else. */
export const nombreVersions = (nb) => (Number(nb) === 2 ? 2 : 1);
