// How a spoken answer is marked: both texts are brought to one form (the
// recogniser writes numbers as digits, with thousands separators, and adds or
// drops punctuation, apostrophes, hyphens and accents), then each expected
// word is looked for among the words heard, more or less strictly. Pure: no
// state, no input or output.
import { lettresSimples } from '../moteur/lettres.mjs';

/** The comparison levels, from the strictest. */
export const NIVEAUX = Object.freeze(['stricte', 'normale', 'souple']);

const UNITES = [
  'zero', 'one', 'two', 'three', 'four', 'five', 'six', 'seven', 'eight', 'nine', 'ten',
  'eleven', 'twelve', 'thirteen', 'fourteen', 'fifteen', 'sixteen', 'seventeen', 'eighteen', 'nineteen',
];
const DIZAINES = ['', '', 'twenty', 'thirty', 'forty', 'fifty', 'sixty', 'seventy', 'eighty', 'ninety'];
const ORDINAUX = {
  one: 'first', two: 'second', three: 'third', five: 'fifth', eight: 'eighth', nine: 'ninth', twelve: 'twelfth',
};

/** HTML text escaping ("&", "<", ">"; quotes untouched). */
export function esc(t) {
  return String(t).replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;');
}

/**
 * The English words of a run of digits. Below 1,000 the number is spelt out
 * (105: "one hundred five"); from 1,000 on the digits stay as written, less
 * their leading zeros. Worked on the digits themselves, so a long run never
 * goes through a floating-point number.
 */
export function enMots(chiffres) {
  const s = String(chiffres).replace(/^0+(?=\d)/, '');
  if (s.length > 3) return s;
  const n = Number(s);
  if (n < 20) return UNITES[n];
  if (n < 100) return DIZAINES[Math.floor(n / 10)] + (n % 10 ? ` ${UNITES[n % 10]}` : '');
  return `${UNITES[Math.floor(n / 100)]} hundred${n % 100 ? ` ${enMots(String(n % 100))}` : ''}`;
}

/** The ordinal of a phrase of number words: its last word made ordinal. */
export function ordinal(mots) {
  const parts = mots.split(' ');
  const dernier = parts.pop();
  let o;
  if (Object.hasOwn(ORDINAUX, dernier)) o = ORDINAUX[dernier];
  else if (dernier.endsWith('y')) o = `${dernier.slice(0, -1)}ieth`;
  else o = `${dernier}th`;
  return [...parts, o].join(' ');
}

/** Ordinals, clock times, then every other run of digits, as words. */
export function chiffresEnMots(t) {
  return t
    .replace(/(\d+)(?:st|nd|rd|th)\b/gi, (m, n) => ordinal(enMots(n)))
    .replace(/(?<!\d)(\d{1,2}):(\d{2})(?!\d)/g, (m, h, mn) => {
      const minutes = Number(mn);
      if (minutes === 0) return `${enMots(h)} o'clock`;
      return `${enMots(h)} ${minutes < 10 ? 'oh ' : ''}${enMots(mn)}`;
    })
    .replace(/\d+/g, (n) => enMots(n));
}

/** A number written with thousands separators ("12,000", "1,234,567") as one run of digits. */
export function sansSeparateurs(t) {
  return t.replace(/(?<![\d,])\d{1,3}(?:,\d{3})+(?![\d]|,\d)/g, (n) => n.replace(/,/g, ''));
}

/**
 * The common form of a text: letters folded to plain ones ("é" to "e", "œ"
 * to "oe", "ß" to "ss"), numbers as words, lower case; letters, digits,
 * apostrophes and single spaces.
 */
export function norm(t) {
  let s = lettresSimples(String(t ?? '').replace(/[\u2018\u2019]/g, "'"));
  s = chiffresEnMots(sansSeparateurs(s)).toLowerCase();
  return s.replace(/[^a-z0-9' ]+/g, ' ').replace(/\s+/g, ' ').trim();
}

// ---- Numbers said in words ----

const VALEURS = new Map([
  ...UNITES.map((mot, n) => [mot, n]),
  ...DIZAINES.map((mot, n) => [mot, n * 10]).filter(([mot]) => mot),
]);
const ECHELLES = Object.freeze([['trillion', 1e12], ['billion', 1e9], ['million', 1e6], ['thousand', 1e3]]);
const VALEUR_ECHELLE = new Map(ECHELLES);
/** The numbers read or written out: below a thousand trillion, exact as numbers. */
export const NOMBRE_MAX = 1e15 - 1;

/** The English words of a whole number up to NOMBRE_MAX, thousands and millions spelt out (no "and"). */
export function enToutesLettres(n) {
  for (const [mot, e] of ECHELLES) {
    if (n >= e) {
      const reste = n % e;
      return `${enMots(String(Math.floor(n / e)))} ${mot}${reste ? ` ${enToutesLettres(reste)}` : ''}`;
    }
  }
  return enMots(String(n));
}

/**
 * The numbers said in words in a list of normal-form words: each run of
 * English number words read as its value ("twelve thousand" 12000, "a
 * hundred and five" 105, "fifteen hundred" 1500, "two million three
 * hundred" 2000300). A run ends where the next word cannot go on with the
 * number: "twenty twenty", "one two" and "ten thirty" are two numbers each.
 */
export function nombresDits(mots) {
  const nombres = [];
  // the run: what its scales hold, its group below the next scale, whether
  // the group has its hundreds, what its last two digits hold ('' nothing,
  // 'dizaine' a tens word, 'fini' both), the last scale used
  let r = null;
  const clore = () => {
    if (r && r.valeur + r.groupe <= NOMBRE_MAX) nombres.push(r.valeur + r.groupe);
    r = null;
  };
  const ouvrir = () => {
    r = { valeur: 0, groupe: 0, cent: false, bas: '', echelle: Infinity };
  };
  mots.forEach((mot, i) => {
    const suivant = mots[i + 1];
    if (VALEURS.has(mot)) {
      const n = VALEURS.get(mot);
      const dizaine = n >= 20;
      const suite = r && n > 0 && (dizaine ? r.bas === '' : r.bas !== 'fini' && (r.bas === '' || n < 10));
      if (!suite) {
        clore();
        ouvrir();
      }
      r.groupe += n;
      r.bas = dizaine ? 'dizaine' : 'fini';
      // "zero" is a number of its own
      if (n === 0) r.bas = 'fini';
    } else if (mot === 'a' && (suivant === 'hundred' || VALEUR_ECHELLE.has(suivant))) {
      clore();
      ouvrir();
      r.groupe = 1;
      r.bas = 'fini';
    } else if (mot === 'hundred' && r && !r.cent && r.groupe > 0 && r.groupe < 100) {
      r.groupe *= 100;
      r.cent = true;
      r.bas = '';
    } else if (VALEUR_ECHELLE.has(mot) && r && r.groupe > 0 && VALEUR_ECHELLE.get(mot) < r.echelle) {
      r.echelle = VALEUR_ECHELLE.get(mot);
      r.valeur += r.groupe * r.echelle;
      r.groupe = 0;
      r.cent = false;
      r.bas = '';
    } else if (!(mot === 'and' && r && r.bas === '' && (r.cent || r.echelle < Infinity) && VALEURS.get(suivant) > 0)) {
      clore();
    }
  });
  clore();
  return nombres;
}

/**
 * The words that a number heard may stand for: its digits from a thousand
 * on (the normal form keeps them), its words, and the "and" and "a" of its
 * British reading ("a hundred and five").
 */
function formesNombre(n) {
  if (!(n <= NOMBRE_MAX)) return [];
  const mots = enToutesLettres(n).split(' ');
  const formes = n >= 1000 ? [String(n), ...mots] : mots;
  const groupes = String(n).match(/\d{1,3}(?=(?:\d{3})*$)/g).map(Number);
  if (groupes.some((g) => g >= 100 && g % 100 !== 0) || (n >= 1000 && n % 1000 > 0 && n % 1000 < 100)) formes.push('and');
  if (mots[0] === 'one' && (mots[1] === 'hundred' || VALEUR_ECHELLE.has(mots[1]))) formes.push('a');
  return formes;
}

/** Levenshtein distance with unit costs. */
export function distance(a, b) {
  let precedente = Array.from({ length: b.length + 1 }, (_, j) => j);
  for (let i = 1; i <= a.length; i++) {
    const ligne = [i];
    for (let j = 1; j <= b.length; j++) {
      ligne[j] = Math.min(precedente[j] + 1, ligne[j - 1] + 1, precedente[j - 1] + (a[i - 1] === b[j - 1] ? 0 : 1));
    }
    precedente = ligne;
  }
  return precedente[b.length];
}

/** Whether `w`, a heard word, passes for `p`, a part of an expected word, at the level. */
export function memeMot(p, w, niveau) {
  const a = p.replace(/'/g, '');
  const b = w.replace(/'/g, '');
  if (a === b) return true;
  if (niveau === 'stricte') return false;
  const souple = niveau === 'souple';
  if (souple && [a + 's', a + 'es'].includes(b)) return true;
  if (souple && [b + 's', b + 'es'].includes(a)) return true;
  const n = Math.max(a.length, b.length);
  let permis;
  if (souple) permis = n >= 7 ? 2 : n >= 4 ? 1 : 0;
  else permis = n >= 6 ? 1 : 0;
  return permis > 0 && distance(a, b) <= permis;
}

/** The parts of a word's normal form: several for "e-mail", "U.S." or "10:30", none for "?". */
const partsDe = (mot) => norm(mot).split(' ').filter(Boolean);

/**
 * The heard words: those of the transcription's normal form; the joined
 * form of each word that splits into parts ("e-mail" heard also gives
 * "email"); each number heard in its other forms, digits and words
 * ("twelve thousand" heard also gives "12000", "12,000" also "twelve" and
 * "thousand"); and "point" where a decimal point was written.
 */
export function motsEntendus(entendu) {
  const brut = String(entendu ?? '');
  const mots = norm(brut).split(' ').filter(Boolean);
  const plus = [];
  for (const n of nombresDits(mots)) plus.push(...formesNombre(n));
  for (const m of mots) if (/^\d{4,15}$/.test(m)) plus.push(...formesNombre(Number(m)));
  for (const b of brut.split(/\s+/)) {
    const parts = partsDe(b);
    if (parts.length > 1) plus.push(parts.join(''));
  }
  if (/\d\.\d/.test(brut)) plus.push('point');
  return [...new Set([...mots, ...plus])];
}

/**
 * Compares the expected sentence with the cleaned transcription. Each
 * expected word is heard when every part of its normal form passes for some
 * heard word, or, for a word of several parts, when their joined form does
 * ("e-mail" heard as "email"); order and repetition play no part. A word of
 * punctuation alone ("?", "-") can never be heard: it is shown uncoloured
 * and not counted (`ok` null). Answers {score, html, mots}.
 */
export function comparer(attendu, entendu, niveau) {
  const n = niveau || 'normale';
  const entendus = motsEntendus(entendu);
  const passe = (p) => entendus.some((w) => memeMot(p, w, n));
  const mots = String(attendu ?? '').split(/\s+/).filter(Boolean).map((mot) => {
    const parts = partsDe(mot);
    if (parts.length === 0) return { mot, ok: null };
    return { mot, ok: parts.every(passe) || (parts.length > 1 && passe(parts.join(''))) };
  });
  const comptes = mots.filter((m) => m.ok !== null);
  const score = comptes.length ? comptes.filter((m) => m.ok).length / comptes.length : 0;
  const html = mots.map((m) => (m.ok === null ? `<span>${esc(m.mot)}</span>` : `<span class="${m.ok ? 'ok' : 'ko'}">${esc(m.mot)}</span>`)).join(' ');
  return { score, html, mots };
}

/** The transcription without the recogniser's blank markers, trimmed; '' when nothing was heard. */
export function nettoyer(texte) {
  return String(texte ?? '').replace(/\[BLANK_AUDIO\]/g, '').trim();
}
