// QCross: the crossword grid with its clues, also played as a word search;
// the .jcw file (Hot Potatoes crossword file with our markers).
import {
  enfant, enfants, texte, htmlUnescape, esc,
  reglagesDefaut, modeleGlobalDefaut, lireEnveloppe, ecrireEnveloppe,
} from '../../moteur/types/socle.mjs';
import {
  motMarqueur, motSur, tableauMarqueur, jsonPourCommentaire, poserCle, texteDe, enteteModele,
} from '../../moteur/types/outils.mjs';
import { dossierModeles } from '../../moteur/catalogue.mjs';
import { genererMotsCroises, genererMotsMeles, sousTitreDe, FORMATS_MOTS_MELES } from './pages.mjs';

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

// The grid's analysis lives on its own, so that the editor takes it without the file code.
import { recadrer, analyser } from './grille.mjs';

export { recadrer, analyser };

// The words hidden in the word search: grid words, then the words outside it
// (white space around a word set aside).
export function motsDuModele(modele) {
  const { horiz, vert } = analyser(recadrer(modele.grille ?? []));
  const mots = [];
  for (const brut of [...horiz.map((w) => w.mot), ...vert.map((w) => w.mot), ...(modele.horsGrille ?? [])]) {
    const mot = String(brut ?? '').trim().toUpperCase();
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

// The subtitle the student page shows.
export function sousTitre(modele) {
  return sousTitreDe(modele, modele.format);
}

export function genererHtm(modele, dossier = DOSSIER_TEMPLATES) {
  if (FORMATS_MOTS_MELES.includes(modele.format)) return genererMotsMeles(modele, modele.format, motsDuModele(modele), dossier);
  const grille = recadrer(modele.grille ?? []);
  return genererMotsCroises(modele, grille, analyser(grille), dossier);
}

// The names the registry of tools finds them by.
export { lireJcw as lire, ecrireJcw as ecrire };
