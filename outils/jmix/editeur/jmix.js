// The QMix editor's own rules, apart from drawing: the sentences (the first
// one and the following ones), the lines of a text box, cutting a sentence
// into words or letters, the sentence list's labels, the check of the other
// accepted orders, the check before the page is created, the page format
// that a create button asks for, and the capital letters kept or lowered.
// Pure: runs under node; `T` is the interface translation.
import { permutation } from '../permutation.mjs';

/** The lines of a text box: split at line ends, blank lines dropped, the others kept as typed. */
export function lignes(texte) {
  return String(texte ?? '').split(/\r?\n/).filter((l) => l.trim() !== '');
}

/** Cutting in words: runs of letters, digits, apostrophes and hyphens; any other visible sign alone. */
export function decouperMots(phrase) {
  return String(phrase ?? '').match(/[\p{L}\p{M}\p{N}'’-]+|\S/gu) ?? [];
}

/** Cutting in letters: every character once the white space is removed. */
export function decouperLettres(phrase) {
  return [...String(phrase ?? '').replace(/\s+/g, '')];
}

const listeDe = (v) => (Array.isArray(v) ? v.map((x) => String(x ?? '')) : []);

/** Before the first drawing: the lists of the model present. */
export function preparer(modele) {
  modele.segments = listeDe(modele.segments);
  modele.alternatives = listeDe(modele.alternatives);
  if (!Array.isArray(modele.phrasesSuivantes)) modele.phrasesSuivantes = [];
  for (const p of modele.phrasesSuivantes) {
    p.segments = listeDe(p.segments);
    p.alternatives = listeDe(p.alternatives);
  }
  return modele;
}

/** The number of sentences: the first one and the following ones. */
export function nombrePhrases(modele) {
  return 1 + (Array.isArray(modele?.phrasesSuivantes) ? modele.phrasesSuivantes.length : 0);
}

/** Sentence i (0: the model itself, which holds the first one's segments and alternatives). */
export function phrase(modele, i) {
  return i === 0 ? modele : modele.phrasesSuivantes[i - 1];
}

/** All sentences in order, as { segments, alternatives }. */
export function phrases(modele) {
  return Array.from({ length: nombrePhrases(modele) }, (_, i) => phrase(modele, i));
}

/** The entry of sentence i in the sentence list: "n / N", then " — " and the start of its parts. */
export function libellePhrase(modele, i) {
  const n = nombrePhrases(modele);
  const texte = phrase(modele, i).segments.join(' ');
  if (texte === '') return `${i + 1} / ${n}`;
  return `${i + 1} / ${n} — ${[...texte].length > 40 ? `${[...texte].slice(0, 40).join('')}…` : texte}`;
}

/** The status text of sentence `courante`. */
export function statut(modele, courante, T) {
  const n = nombrePhrases(modele);
  const p = phrase(modele, Math.min(courante, n - 1));
  let s = n > 1 ? `${T('{0} phrases — phrase {1} :', n, courante + 1)} ` : '';
  s += T('{0} partie(s)', p.segments.length);
  if (p.alternatives.length) s += `, ${T('{0} autre(s) phrase(s) acceptée(s)', p.alternatives.length)}`;
  return s;
}

/** "+ Ajouter une phrase": an empty sentence at the end; answers its index. */
export function ajouterPhrase(modele) {
  modele.phrasesSuivantes.push({ segments: [], alternatives: [] });
  return nombrePhrases(modele) - 1;
}

/**
 * "Supprimer cette phrase" (two sentences or more): sentence 1 takes the
 * first following one's place; any other goes. Answers the new current
 * index, or null when there is one sentence.
 */
export function supprimerPhrase(modele, courante) {
  const n = nombrePhrases(modele);
  if (n < 2) return null;
  if (courante === 0) {
    const suivante = modele.phrasesSuivantes.shift();
    modele.segments = suivante.segments;
    modele.alternatives = suivante.alternatives;
    return 0;
  }
  modele.phrasesSuivantes.splice(courante - 1, 1);
  return Math.min(courante, n - 2);
}

/**
 * Whether an other accepted sentence is made of the parts, each used once in
 * any order, letter case aside: the student page's own rule (a blank part
 * never matches; the search is bounded, so hostile parts cannot stall the
 * editor).
 */
export function permutationOk(alternative, parties) {
  return permutation(parties, alternative, false) !== null;
}

/** The warning to confirm before the page is created, or null. */
export function verifier(modele, T) {
  const toutes = phrases(modele);
  const courtes = toutes.map((p, i) => (p.segments.length < 2 ? i + 1 : 0)).filter(Boolean);
  if (courtes.length) {
    return toutes.length > 1
      ? T('Phrase(s) {0} : il faut au moins deux parties pour créer un exercice. Créer la page quand même ?', courtes.join(', '))
      : T('Il faut au moins deux parties pour créer un exercice. Créer la page quand même ?');
  }
  const fausses = toutes.reduce((n, p) => n + p.alternatives.filter((a) => !permutationOk(a, p.segments)).length, 0);
  return fausses ? T('{0} phrase(s) alternative(s) ne correspondent pas aux parties et seront ignorées. Créer la page quand même ?', fausses) : null;
}

/**
 * The page format to create for a request, given the number of sentences:
 * { format } (the request mapped to the one- or several-sentence form), or
 * { refus } for lines with several sentences. `lignes` asks no capital question.
 */
export function formatPour(demande, nombre) {
  const plusieurs = nombre > 1;
  if (demande === 'lignes') return plusieurs ? { refus: true } : { format: 'lignes' };
  const CORRESPONDANCES = {
    glisser: plusieurs ? 'glisserplusieurs' : 'glisser',
    glisserplusieurs: plusieurs ? 'glisserplusieurs' : 'glisser',
    standard: plusieurs ? 'plusieurs' : 'standard',
    plusieurs: plusieurs ? 'plusieurs' : 'standard',
  };
  return { format: Object.hasOwn(CORRESPONDANCES, demande) ? CORRESPONDANCES[demande] : demande };
}

/**
 * The words to ask about, in order of the sentences and their parts: a
 * trimmed part with an upper-case first letter and the rest in lower case,
 * not the single letter "I", not among the words already kept, each once.
 */
export function motsMajuscules(modele, gardes = new Set()) {
  const vus = new Set();
  for (const p of phrases(modele)) {
    for (const brut of p.segments) {
      const mot = brut.trim();
      const premier = [...mot][0];
      if (!premier || mot === 'I' || gardes.has(mot) || vus.has(mot)) continue;
      const reste = mot.slice(premier.length);
      if (premier !== premier.toUpperCase() || premier === premier.toLowerCase() || reste !== reste.toLowerCase()) continue;
      vus.add(mot);
    }
  }
  return [...vus];
}

/**
 * The answer "Non" for `mot`: in every sentence that has it as a part, all
 * parts are trimmed and those equal to it start in lower case.
 */
export function baisserMajuscule(modele, mot) {
  for (const p of phrases(modele)) {
    if (!p.segments.some((s) => s.trim() === mot)) continue;
    p.segments = p.segments.map((s) => {
      const t = s.trim();
      if (t !== mot) return t;
      const premier = [...t][0];
      return premier.toLowerCase() + t.slice(premier.length);
    });
  }
  return modele;
}

/** The index of the sentence being edited, kept within a model put back by an undo (its last sentence at most). */
export function phraseBornee(modele, courante) {
  return Array.isArray(modele?.phrasesSuivantes) ? Math.min(courante, modele.phrasesSuivantes.length) : courante;
}
