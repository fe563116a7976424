// QCross: the crossword grid with its clues, also played as a word search;
// the .jcw file (Hot Potatoes crossword file with our markers).
import {
  enfant, enfants, texte, htmlUnescape, esc,
  reglagesDefaut, modeleGlobalDefaut, lireEnveloppe, ecrireEnveloppe,
} from './socle.mjs';
import {
  motMarqueur, motSur, tableauMarqueur, jsonPourCommentaire, poserCle, texteDe, enteteModele,
} from './outils.mjs';
import { dossierModeles } from '../catalogue.mjs';
import { genererMotsCroises, genererMotsMeles, FORMATS_MOTS_MELES } from './qcross-pages.mjs';

export const DOSSIER_TEMPLATES = dossierModeles('jcross');

// Far beyond any real grid; a file asking for more is refused.
export const CASES_MAX = 1000000;

export const FORMATS = {
  standard: 'Mots croisés',
  motsmeles: 'Mots mêlés : liste des mots à trouver',
  motsmelesdef: 'Mots mêlés : définitions seulement',
};

export function grilleVide(lignes, colonnes) {
  return Array.from({ length: lignes }, () => Array.from({ length: colonnes }, () => ''));
}

export function modeleVide() {
  return {
    ...enteteModele(),
    grille: grilleVide(15, 15),
    indices: {},
    horsGrille: [],
    format: 'standard',
    reperes: false,
    jw: reglagesDefaut('jcross'),
    g: modeleGlobalDefaut(),
  };
}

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

// The words hidden in the word search: grid words, then the words outside it.
export function motsDuModele(modele) {
  const { horiz, vert } = analyser(recadrer(modele.grille ?? []));
  const mots = [];
  for (const brut of [...horiz.map((w) => w.mot), ...vert.map((w) => w.mot), ...(modele.horsGrille ?? [])]) {
    const mot = String(brut ?? '').toUpperCase();
    if ([...mot].length >= 2 && !/\s/.test(mot) && !mots.includes(mot)) mots.push(mot);
  }
  return mots;
}

function horsGrilleDuMarqueur(texteFichier) {
  const json = tableauMarqueur(texteFichier, 'qcross-mots-hors-grille');
  if (json === null) return [];
  try {
    const tableau = JSON.parse(json);
    if (!Array.isArray(tableau)) return [];
    return tableau.map((m) => texteDe(m).trim().toUpperCase()).filter((m) => m !== '');
  } catch {
    return [];
  }
}

export function lireJcw(octets) {
  const { modele, texte: lu, data } = lireEnveloppe(octets, { vide: modeleVide(), cleModele: 'jw', section: 'jcross' });
  const mot = motMarqueur(lu, ['format-affichage']);
  if (mot && Object.hasOwn(FORMATS, mot)) modele.format = mot;
  modele.reperes = /<!--\s*qcross-reperes:\s*1\s*-->/.test(lu);
  modele.horsGrille = horsGrilleDuMarqueur(lu);

  const mots = enfant(data, 'crossword');
  const lignes = enfants(enfant(mots, 'grid'), 'row')
    .map((row) => enfants(row, 'cell').map((c) => htmlUnescape(c.textContent ?? '').trim()));
  if (lignes.length) {
    const largeur = lignes.reduce((m, l) => Math.max(m, l.length), 0);
    // Padding every row to the longest one must not blow up on a hostile file.
    if (lignes.length * largeur > CASES_MAX) {
      throw new Error(`Grille de mots croisés trop grande : ${lignes.length} lignes sur ${largeur} colonnes.`);
    }
    for (const l of lignes) while (l.length < largeur) l.push('');
    modele.grille = lignes;
  }
  const indices = {};
  for (const item of enfants(enfant(mots, 'clues'), 'item')) {
    const cle = texte(item, 'word', '').trim().toUpperCase();
    if (cle !== '') poserCle(indices, cle, texte(item, 'def', ''));
  }
  modele.indices = indices;
  return modele;
}

export function ecrireJcw(modele) {
  const grille = (modele.grille ?? []).map((ligne) => '<row>'
    + (ligne ?? []).map((c) => `<cell>${esc(c ?? '')}</cell>`).join('')
    + '</row>').join('');
  const indices = Object.entries(modele.indices ?? {})
    .map(([mot, def]) => `<item><word>${esc(mot)}</word><def>${esc(def ?? '')}</def></item>`).join('');
  const corps = ['<crossword>', `<grid>${grille}</grid>`, '', `<clues>${indices}</clues>`, '</crossword>'].join('\n');
  const marqueurs = [];
  if (modele.format && modele.format !== 'standard' && motSur(modele.format)) {
    marqueurs.push(`<!-- format-affichage: ${modele.format} -->`);
  }
  if (modele.reperes) marqueurs.push('<!-- qcross-reperes: 1 -->');
  const hors = (modele.horsGrille ?? []).map((m) => String(m ?? '').trim()).filter((m) => m !== '');
  if (hors.length) marqueurs.push(`<!-- qcross-mots-hors-grille: ${jsonPourCommentaire(hors)} -->`);
  return ecrireEnveloppe({ genre: 'jcross', modele, section: modele.jw, corps, marqueurs });
}

export function genererHtm(modele, dossier = DOSSIER_TEMPLATES) {
  if (FORMATS_MOTS_MELES.includes(modele.format)) return genererMotsMeles(modele, modele.format, motsDuModele(modele), dossier);
  const grille = recadrer(modele.grille ?? []);
  return genererMotsCroises(modele, grille, analyser(grille), dossier);
}
