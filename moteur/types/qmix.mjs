// QMix: sentences to rebuild from their segments, or lines to put back in
// order; the .jmx file (Hot Potatoes jumbled-sentence file with our markers).
import {
  enfant, enfants, texte, htmlUnescape, esc,
  reglagesDefaut, modeleGlobalDefaut, lireEnveloppe, ecrireEnveloppe,
} from './socle.mjs';
import {
  motMarqueur, motSur, tableauMarqueur, jsonPourCommentaire, estObjet, texteDe, enteteModele,
} from './outils.mjs';
import { dossierModeles } from '../catalogue.mjs';
import { genererPage, FORMATS_PLUSIEURS } from './qmix-pages.mjs';

export const DOSSIER_TEMPLATES = dossierModeles('jmix');

export const FORMATS = {
  standard: 'Mots à cliquer (une phrase)',
  glisser: 'Mots à glisser (une phrase)',
  plusieurs: 'Plusieurs phrases à la suite (mots à cliquer)',
  glisserplusieurs: 'Plusieurs phrases à la suite (mots à glisser)',
  lignes: "Lignes à remettre dans l'ordre (dialogue, histoire)",
};

export function modeleVide() {
  return {
    ...enteteModele(),
    segments: [],
    alternatives: [],
    phrasesSuivantes: [],
    jx: reglagesDefaut('jmix'),
    format: 'standard',
    g: modeleGlobalDefaut(),
  };
}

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

function phrasesDuMarqueur(texteFichier) {
  const json = tableauMarqueur(texteFichier, 'qmix-phrases-suivantes');
  if (json === null) return [];
  try {
    const tableau = JSON.parse(json);
    if (!Array.isArray(tableau)) return [];
    return tableau.map((p) => {
      if (!estObjet(p)) throw new Error('phrase illisible');
      const segs = p.segments ?? [];
      const alts = p.alternatives ?? [];
      if (!Array.isArray(segs) || !Array.isArray(alts)) throw new Error('phrase illisible');
      return {
        segments: segs.map(texteDe),
        alternatives: alts.map(texteDe).filter((a) => a.trim() !== ''),
      };
    });
  } catch {
    return [];
  }
}

export function lireJmx(octets) {
  const { modele, texte: lu, data } = lireEnveloppe(octets, { vide: modeleVide(), cleModele: 'jx', section: 'jmix' });
  const exercice = enfant(data, 'jumbled-order-exercise');
  modele.segments = enfants(enfant(exercice, 'main-order'), 'segment').map((s) => htmlUnescape(s.textContent ?? ''));
  modele.alternatives = enfants(exercice, 'alternate')
    .map((a) => htmlUnescape(a.textContent ?? ''))
    .filter((a) => a.trim() !== '');
  const mot = motMarqueur(lu, ['variante-affichage', 'format-affichage']);
  if (mot && Object.hasOwn(FORMATS, mot)) modele.format = mot;
  modele.phrasesSuivantes = phrasesDuMarqueur(lu);
  if (modele.phrasesSuivantes.length) {
    if (modele.format === 'standard') modele.format = 'plusieurs';
    else if (modele.format === 'glisser') modele.format = 'glisserplusieurs';
  }
  return modele;
}

export function ecrireJmx(modele) {
  const segments = (modele.segments ?? []).map((s) => `<segment>${esc(s ?? '')}</segment>`);
  const alternatives = (modele.alternatives ?? []).map((a) => `<alternate>${esc(a ?? '')}</alternate>`);
  const corps = `<jumbled-order-exercise><main-order>${segments.join('\n')}\n</main-order>`
    + `${alternatives.join('\n')}\n</jumbled-order-exercise>`;
  const marqueurs = [];
  if (modele.format && modele.format !== 'standard' && motSur(modele.format)) {
    marqueurs.push(`<!-- variante-affichage: ${modele.format} -->`);
  }
  const suivantes = modele.phrasesSuivantes ?? [];
  if (suivantes.length) marqueurs.push(`<!-- qmix-phrases-suivantes: ${jsonPourCommentaire(suivantes)} -->`);
  return ecrireEnveloppe({ genre: 'jmix', modele, section: modele.jx, corps, marqueurs });
}

// One sentence of a page: its segments that are not blank (as written) and
// its accepted orders (1-based segment numbers): the natural order, then the
// order of each alternative that the segments spell, with case first, then
// without, each order once.
export function phraseDePage(segments, alternatives) {
  const segs = (segments ?? []).map((s) => String(s ?? '')).filter((s) => s.trim() !== '');
  const ordres = [segs.map((_, i) => i + 1)];
  for (const alt of alternatives ?? []) {
    const o = permutation(segs, alt, true) ?? permutation(segs, alt, false);
    if (o && !ordres.some((x) => x.join() === o.join())) ordres.push(o);
  }
  return { segments: segs, ordres };
}

// The sentences of a page: in the several-sentences formats the main one and
// the following ones that have segments (the main one alone when none has);
// in the others the main one.
export function phrasesDePage(modele, format) {
  const principale = phraseDePage(modele.segments, modele.alternatives);
  if (!FORMATS_PLUSIEURS.includes(format)) return [principale];
  const toutes = [principale, ...(modele.phrasesSuivantes ?? []).map((p) => phraseDePage(p?.segments, p?.alternatives))]
    .filter((p) => p.segments.length > 0);
  return toutes.length ? toutes : [principale];
}

export function genererHtm(modele, dossier = DOSSIER_TEMPLATES) {
  const format = Object.hasOwn(FORMATS, modele.format) ? modele.format : 'standard';
  return genererPage(modele, format, phrasesDePage(modele, format), dossier);
}
