// The QCross editor's own rules, apart from drawing: its page formats, the
// grid read as numbered words, the words box, the grid size, the automatic
// grid builder, the status and the checks. Pure: runs under node; `T` is
// the interface translation (identity under node).
import { recadrer, analyser } from '../grille.mjs';

/** The page formats the editor offers, in order: key, label and help, translated by `T`. */
export function formats(T) {
  return [
    { cle: 'standard', libelle: T('Mots croisés'),
      aide: T("Mots croisés classiques : l'élève remplit la grille à l'aide des définitions.") },
    { cle: 'motsmeles', libelle: T('Mots mêlés : liste des mots à trouver'),
      aide: T("Mots mêlés : les mots de la grille sont cachés dans un carré de lettres (tiré au hasard à chaque ouverture). L'élève voit la liste des mots et glisse de la première à la dernière lettre de chaque mot. Chaîne 1 de l'onglet Personnalisé : 1 = mots aussi à l'envers (plus difficile).") },
    { cle: 'motsmelesdef', libelle: T('Mots mêlés : définitions seulement'),
      aide: T("Mots mêlés plus difficiles : l'élève ne voit que les définitions (ou la traduction) et doit trouver lui-même les mots cachés. Le mot apparaît à côté de sa définition quand il est trouvé.") },
  ];
}

const CLES = formats((t) => t).map((f) => f.cle);
export const TAILLE_MIN = 3;
export const TAILLE_MAX = 40;
// The size a blank or zero field stands for.
const TAILLE_DEFAUT = 15;
// Random orders tried after the sorted build.
export const ESSAIS = 150;

const lettres = (mot) => [...String(mot)];
const blanc = (t) => String(t ?? '').trim() === '';

/** The grid's words, numbered from the corner of its filled part: {horiz, vert}, each [{n, mot}]. */
export function analyserGrille(grille) {
  const { horiz, vert } = analyser(recadrer(Array.isArray(grille) ? grille : []));
  const mot = ({ n, mot: m }) => ({ n, mot: m });
  return { horiz: horiz.map(mot), vert: vert.map(mot) };
}

/** Before the first drawing: a known format, a list of words set aside, a grid of at least one cell. */
export function preparer(modele) {
  if (!CLES.includes(modele.format)) modele.format = 'standard';
  if (!Array.isArray(modele.horsGrille)) modele.horsGrille = [];
  if (!modele.indices || typeof modele.indices !== 'object') modele.indices = {};
  if (!Array.isArray(modele.grille) || modele.grille.length === 0) modele.grille = grilleVide(TAILLE_DEFAUT, TAILLE_DEFAUT);
  const largeur = Math.max(1, ...modele.grille.map((l) => (Array.isArray(l) ? l.length : 0)));
  modele.grille = modele.grille.map((l) => Array.from({ length: largeur }, (_, c) => String((Array.isArray(l) ? l[c] : '') ?? '')));
  modele.reperes = !!modele.reperes;
  return modele;
}

export function grilleVide(lignes, colonnes) {
  return Array.from({ length: lignes }, () => Array.from({ length: colonnes }, () => ''));
}

/** A size field's value: 3 to 40, 15 when blank, zero or not a number. */
export function taille(valeur) {
  const n = Math.trunc(Number(String(valeur ?? '').trim()));
  if (!Number.isFinite(n) || n === 0) return TAILLE_DEFAUT;
  return Math.min(TAILLE_MAX, Math.max(TAILLE_MIN, n));
}

/** The grid at another size, each letter kept at its row and column. */
export function redimensionner(grille, lignes, colonnes) {
  return Array.from({ length: lignes }, (_, r) => Array.from({ length: colonnes }, (__, c) => grille[r]?.[c] ?? ''));
}

/** What a typed cell keeps: its last character once white space is gone, in capitals ('' for none). */
export function lettreSaisie(valeur) {
  const l = lettres(String(valeur ?? '').replace(/\s+/gu, ''));
  return l.length ? l[l.length - 1].toLocaleUpperCase() : '';
}

/**
 * The lines of the words box: words (white space removed, in capitals, at
 * least two letters) in their order, and the definitions given with them
 * (a later line for the same word wins).
 */
export function lireMots(texte) {
  const mots = [];
  const definitions = {};
  for (const brute of String(texte ?? '').split(/\r\n|\r|\n/)) {
    const ligne = brute.trim();
    if (!ligne) continue;
    const i = ligne.indexOf(';');
    const mot = (i < 0 ? ligne : ligne.slice(0, i)).replace(/\s+/gu, '').toUpperCase();
    if (lettres(mot).length < 2) continue;
    mots.push(mot);
    const def = i < 0 ? '' : ligne.slice(i + 1).trim();
    if (def) definitions[mot] = def;
  }
  return { mots, definitions };
}

/** The words box of a loaded exercise: across words, down words, then the words set aside, each once. */
export function texteMots(modele) {
  const { horiz, vert } = analyserGrille(modele.grille);
  const vus = new Set();
  const lignes = [];
  for (const brut of [...horiz.map((w) => w.mot), ...vert.map((w) => w.mot), ...(modele.horsGrille ?? [])]) {
    const mot = String(brut ?? '').toUpperCase();
    if (!mot || vus.has(mot)) continue;
    vus.add(mot);
    const def = String(modele.indices?.[mot] ?? '').trim();
    lignes.push(def ? `${mot} ; ${def}` : mot);
  }
  return lignes.join('\n');
}

// ------------------------------------------------------------------ the builder

// A working grid: a sparse map of cells, each with its letter and the
// directions of the words through it, and the cells in the order they were filled.
class Chantier {
  constructor() {
    this.cases = new Map();
    this.ordre = [];
    this.haut = Infinity; this.bas = -Infinity; this.gauche = Infinity; this.droite = -Infinity;
  }

  static cle(r, c) { return `${r},${c}`; }

  lire(r, c) { return this.cases.get(Chantier.cle(r, c)); }

  poser(mot, r, c, horizontal) {
    lettres(mot).forEach((l, i) => {
      const rr = horizontal ? r : r + i;
      const cc = horizontal ? c + i : c;
      const cle = Chantier.cle(rr, cc);
      let cas = this.cases.get(cle);
      if (!cas) {
        cas = { r: rr, c: cc, l, h: false, v: false };
        this.cases.set(cle, cas);
        this.ordre.push(cas);
        this.haut = Math.min(this.haut, rr); this.bas = Math.max(this.bas, rr);
        this.gauche = Math.min(this.gauche, cc); this.droite = Math.max(this.droite, cc);
      }
      cas[horizontal ? 'h' : 'v'] = true;
    });
  }

  // The score of the word at (r, c) in a direction, or null when it may not go there.
  evaluer(l, r, c, horizontal) {
    const [dr, dc] = horizontal ? [0, 1] : [1, 0];
    const n = l.length;
    if (this.lire(r - dr, c - dc) || this.lire(r + dr * n, c + dc * n)) return null;
    let croisements = 0;
    for (let i = 0; i < n; i++) {
      const rr = r + dr * i;
      const cc = c + dc * i;
      const cas = this.lire(rr, cc);
      if (cas) {
        if (cas.l !== l[i] || cas[horizontal ? 'h' : 'v']) return null;
        croisements += 1;
      } else if (this.lire(rr - dc, cc - dr) || this.lire(rr + dc, cc + dr)) {
        return null;
      }
    }
    if (croisements === 0) return null;
    const haut = Math.min(this.haut, r);
    const bas = Math.max(this.bas, r + dr * (n - 1));
    const gauche = Math.min(this.gauche, c);
    const droite = Math.max(this.droite, c + dc * (n - 1));
    const lr = bas - haut;
    const lc = droite - gauche;
    return 1000 * croisements - ((lr + 1) * (lc + 1) + 2 * Math.abs(lr - lc));
  }

  // The best place of a word (the first one of the highest score), or null.
  meilleurePlace(mot) {
    const l = lettres(mot);
    let meilleure = null;
    for (const cas of this.ordre) {
      l.forEach((x, i) => {
        if (x !== cas.l) return;
        for (const horizontal of [true, false]) {
          const r = horizontal ? cas.r : cas.r - i;
          const c = horizontal ? cas.c - i : cas.c;
          const score = this.evaluer(l, r, c, horizontal);
          if (score !== null && (meilleure === null || score > meilleure.score)) meilleure = { r, c, horizontal, score };
        }
      });
    }
    return meilleure;
  }

  rangees() {
    if (!this.ordre.length) return [];
    const rangs = grilleVide(this.bas - this.haut + 1, this.droite - this.gauche + 1);
    for (const cas of this.ordre) rangs[cas.r - this.haut][cas.c - this.gauche] = cas.l;
    return rangs;
  }
}

const distincts = (mots) => [...new Set(mots)];

/**
 * One build: the words (distinct; sorted longest first when `trier`, equal
 * lengths keeping their order) crossed one by one, each at its best place,
 * then up to three more passes over the words set aside.
 * Answers {grille (rows of the filled rectangle), places, horsGrille}.
 */
export function genererGrille(mots, trier = true) {
  let ordre = distincts(mots);
  if (trier) ordre = ordre.map((m, i) => [m, i]).sort((a, b) => lettres(b[0]).length - lettres(a[0]).length || a[1] - b[1]).map(([m]) => m);
  const chantier = new Chantier();
  const places = [];
  // places a word at its best place; false when it has none
  const placer = (mot) => {
    const p = places.length ? chantier.meilleurePlace(mot) : { r: 0, c: 0, horizontal: true };
    if (!p) return false;
    chantier.poser(mot, p.r, p.c, p.horizontal);
    places.push(mot);
    return true;
  };
  let deCote = ordre.filter((mot) => !placer(mot));
  for (let passe = 0; passe < 3 && deCote.length; passe++) deCote = deCote.filter((mot) => !placer(mot));
  return { grille: chantier.rangees(), places, horsGrille: deCote };
}

const aire = (g) => g.length * (g[0]?.length ?? 0);

/** A copy of the list in a random order (Fisher-Yates over `hasard`, a generator of [0, 1)). */
export function melanger(liste, hasard = Math.random) {
  const copie = [...liste];
  for (let i = copie.length - 1; i > 0; i--) {
    const j = Math.floor(hasard() * (i + 1));
    [copie[i], copie[j]] = [copie[j], copie[i]];
  }
  return copie;
}

/**
 * The best of a sorted build and `ESSAIS` builds in random orders: fewer
 * words set aside, then a strictly smaller area. `hasard` draws the orders
 * (a seeded generator gives the same grid in every engine).
 */
export function meilleureGrille(mots, hasard = Math.random) {
  let meilleure = genererGrille(mots, true);
  for (let k = 0; k < ESSAIS; k++) {
    const essai = genererGrille(melanger(mots, hasard), false);
    if (essai.horsGrille.length < meilleure.horsGrille.length
      || (essai.horsGrille.length === meilleure.horsGrille.length && aire(essai.grille) < aire(meilleure.grille))) {
      meilleure = essai;
    }
  }
  return meilleure;
}

/**
 * Puts a build into the model: the grid at least 3 × 3 with the result in
 * its top-left corner, the definitions merged into the clues, the words set
 * deCote. Answers the message to show about those words, or null.
 */
export function appliquerConstruction(modele, resultat, definitions, T) {
  const lignes = Math.max(resultat.grille.length, TAILLE_MIN);
  const colonnes = Math.max(resultat.grille[0]?.length ?? 0, TAILLE_MIN);
  modele.grille = redimensionner(resultat.grille, lignes, colonnes);
  modele.indices = { ...(modele.indices ?? {}), ...definitions };
  modele.horsGrille = [...resultat.horsGrille];
  if (!resultat.horsGrille.length) return null;
  return `${T("Ces mots n'ont pas pu être croisés avec les autres :\n{0}\n\nVous pouvez les placer à la main dans la grille.", resultat.horsGrille.join(', '))}\n${T('Dans les mots mêlés, ils seront quand même cachés dans la grille.')}`;
}

// ------------------------------------------------------------------ status and checks

const nombreMots = (modele) => {
  const { horiz, vert } = analyserGrille(modele.grille);
  return horiz.length + vert.length;
};

/** "{rows} × {columns} cases, {n} mot(s)", and the words set aside when there are some. */
export function statut(modele, T) {
  const g = Array.isArray(modele?.grille) ? modele.grille : [];
  let s = T('{0} × {1} cases, {2} mot(s)', g.length, g[0]?.length ?? 0, nombreMots(modele));
  const hors = Array.isArray(modele?.horsGrille) ? modele.horsGrille.length : 0;
  if (hors) s += ` ${T('(+ {0} hors grille)', hors)}`;
  return s;
}

/** The preview has nothing to show without a word in the grid. */
export function refuserApercu(modele, T) {
  return nombreMots(modele) === 0
    ? T("La grille est vide : l'aperçu n'aurait rien à montrer. Écrivez des mots dans « Mots à placer », puis cliquez sur « Générer la grille automatiquement » (ou écrivez les lettres à la main dans la grille).")
    : null;
}

/** The warning to confirm before the page is created, or null. */
export function verifier(modele, T) {
  const { horiz, vert } = analyserGrille(modele.grille);
  if (!horiz.length && !vert.length) return T('La grille ne contient aucun mot. Créer la page quand même ?');
  if (modele.format === 'motsmeles') return null;
  const sans = [...horiz, ...vert].filter((w) => blanc(modele.indices?.[w.mot])).length;
  return sans ? T('{0} mot(s) sans définition. Créer la page quand même ?', sans) : null;
}

/** The cell after a typed letter: the next one in the typing direction ('h' to the right, 'v' down). */
export function caseSuivante(r, c, sens) {
  return sens === 'v' ? [r + 1, c] : [r, c + 1];
}

const FLECHES = Object.freeze({ ArrowUp: [-1, 0], ArrowDown: [1, 0], ArrowLeft: [0, -1], ArrowRight: [0, 1] });

/**
 * What a key does in the grid's cell (r, c), typing in direction `sens`, the
 * cell empty or not (`vide`): null for a key the grid leaves to the page,
 * else { effacer (the cell emptied), aller ([row, column] the focus goes
 * to, or null), basculer (the typing direction turned) }. The arrows move;
 * Enter turns the direction; Space empties the cell and moves on, Delete
 * empties it; Backspace empties it, and moves back when it was empty.
 */
export function toucheGrille(touche, r, c, sens, vide) {
  const [dr, dc] = sens === 'v' ? [1, 0] : [0, 1];
  if (FLECHES[touche]) return { effacer: false, aller: [r + FLECHES[touche][0], c + FLECHES[touche][1]], basculer: false };
  if (touche === 'Enter') return { effacer: false, aller: null, basculer: true };
  if (touche === ' ') return { effacer: true, aller: [r + dr, c + dc], basculer: false };
  if (touche === 'Delete') return { effacer: true, aller: null, basculer: false };
  if (touche === 'Backspace') return { effacer: true, aller: vide ? [r - dr, c - dc] : null, basculer: false };
  return null;
}
