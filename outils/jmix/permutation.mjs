// The order of a sentence's segments that spells it, searched with a bound:
// no dependency, so that the QMix editor's checks use the engine's own rule.

// How many states the search of one sentence may visit. Spelling a sentence
// with segments in any order is a puzzle whose hard cases grow
// exponentially (many segments sharing beginnings); past this bound the
// sentence counts as one that no order spells, so a hostile file cannot
// stall page generation.
export const PERMUTATION_ETATS_MAX = 200000;

// White space as the sentences' trimming knows it.
const BLANCS = new Set([...' \t\n\v\f\r\u00a0\u1680\u2028\u2029\u202f\u205f\u3000\ufeff', ...Array.from({ length: 11 }, (_, i) => String.fromCharCode(0x2000 + i))]);
const blanc = (c) => BLANCS.has(c);

// The characters of the texts, white space aside, counted.
function compteCaracteres(textes) {
  const compte = new Map();
  for (const t of textes) for (const c of t) if (!blanc(c)) compte.set(c, (compte.get(c) ?? 0) + 1);
  return compte;
}

function memesCaracteres(segments, phrase) {
  const a = compteCaracteres(segments);
  const b = compteCaracteres([phrase]);
  return a.size === b.size && [...a].every(([c, n]) => b.get(c) === n);
}

// The order of the segments (1-based numbers) that spells the sentence, or
// null: every segment used once, in any order, with any white space (or
// none) between them. Identical segments are always taken in their own
// order, and failed states (the segments used, the place reached) are
// remembered, so no state is searched twice. compteur, when given, receives
// the number of states visited (etats).
export function permutation(segments, texteCible, casse, compteur = null) {
  if (compteur) compteur.etats = 0;
  const norm = segments.map((s) => {
    const t = String(s ?? '');
    return (casse ? t : t.toLowerCase()).trim();
  });
  const cible = casse ? String(texteCible ?? '') : String(texteCible ?? '').toLowerCase();
  // A segment that is empty once trimmed can never be used.
  if (norm.some((s) => s === '')) return null;
  if (!memesCaracteres(norm, cible)) return null;
  const n = norm.length;
  const jumeau = norm.map((s, i) => {
    for (let j = i - 1; j >= 0; j -= 1) if (norm[j] === s) return j;
    return -1;
  });
  // The first place at or after each place that is not white space.
  const suite = new Array(cible.length + 1);
  suite[cible.length] = cible.length;
  for (let p = cible.length - 1; p >= 0; p -= 1) suite[p] = blanc(cible[p]) ? suite[p + 1] : p;
  const tient = (i, p) => cible.startsWith(norm[i], p);
  const utilise = new Array(n).fill(false);
  const ordre = [];
  const echecs = new Set();
  // A state: the segments used (bits, or marks past 30 segments) and the place reached.
  let masque = 0;
  const cle = n <= 30 ? (p) => masque * (cible.length + 1) + p : (p) => utilise.map((u) => (u ? '1' : '0')).join('') + '|' + p;
  let etats = 0;
  const essayer = (pos) => {
    if (ordre.length === n) return pos === cible.length;
    const k = cle(pos);
    if (echecs.has(k)) return false;
    etats += 1;
    if (etats > PERMUTATION_ETATS_MAX) throw PERMUTATION_ETATS_MAX;
    for (let i = 0; i < n; i += 1) {
      if (utilise[i] || (jumeau[i] >= 0 && !utilise[jumeau[i]]) || !tient(i, pos)) continue;
      utilise[i] = true;
      masque += 2 ** i;
      ordre.push(i + 1);
      if (essayer(suite[pos + norm[i].length])) return true;
      ordre.pop();
      utilise[i] = false;
      masque -= 2 ** i;
    }
    echecs.add(k);
    return false;
  };
  try {
    return essayer(suite[0]) ? ordre.slice() : null;
  } catch (e) {
    if (e === PERMUTATION_ETATS_MAX) return null;
    throw e;
  } finally {
    if (compteur) compteur.etats = etats;
  }
}
