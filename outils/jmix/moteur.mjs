// QMix: sentences to rebuild from their segments, or lines to put back in
// order; the .jmx file (Hot Potatoes jumbled-sentence file with our markers).
import {
  enfant, enfants, texte, htmlUnescape, esc,
  reglagesDefaut, modeleGlobalDefaut, lireEnveloppe, ecrireEnveloppe,
} from '../../moteur/types/socle.mjs';
import {
  motMarqueur, motSur, tableauMarqueur, jsonPourCommentaire, estObjet, texteDe, enteteModele,
} from '../../moteur/types/outils.mjs';
import { dossierModeles } from '../../moteur/catalogue.mjs';
import { genererPage, sousTitreDe, FORMATS_PLUSIEURS } from './pages.mjs';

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

import { permutation } from './permutation.mjs';

export { PERMUTATION_ETATS_MAX, permutation } from './permutation.mjs';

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

const formatDe = (modele) => (Object.hasOwn(FORMATS, modele.format) ? modele.format : 'standard');

// The subtitle the student page shows.
export function sousTitre(modele) {
  return sousTitreDe(modele, formatDe(modele));
}

export function genererHtm(modele, dossier = DOSSIER_TEMPLATES) {
  const format = formatDe(modele);
  return genererPage(modele, format, phrasesDePage(modele, format), dossier);
}

// The names the registry of tools finds them by.
export { lireJmx as lire, ecrireJmx as ecrire };
