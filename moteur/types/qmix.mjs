// QMix: sentences to rebuild from their segments, or lines to put back in
// order; the .jmx file (Hot Potatoes jumbled-sentence file with our markers).
import {
  enfant, enfants, texte, htmlUnescape, esc,
  reglagesDefaut, modeleGlobalDefaut, lireEnveloppe, ecrireEnveloppe,
} from './socle.mjs';
import {
  motMarqueur, motSur, tableauMarqueur, jsonPourCommentaire, estObjet, texteDe, enteteModele, genererIndisponible,
} from './outils.mjs';
import { dossierModeles } from '../catalogue.mjs';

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

// The order of the segments (1-based numbers) that spells the sentence, or
// null. Identical segments are always taken in their own order, and failed
// states are remembered, so the search stays small.
export function permutation(segments, texteCible, casse) {
  const norm = segments.map((s) => {
    const t = String(s ?? '');
    return (casse ? t : t.toLowerCase()).trim();
  });
  const cible = casse ? String(texteCible ?? '') : String(texteCible ?? '').toLowerCase();
  const jumeau = norm.map((s, i) => {
    for (let j = i - 1; j >= 0; j -= 1) if (norm[j] === s) return j;
    return -1;
  });
  const utilise = norm.map(() => false);
  const ordre = [];
  const echecs = new Set();
  const essayer = (reste) => {
    const r = reste.replace(/^\s+/, '');
    if (ordre.length === norm.length) return r === '';
    const cle = utilise.map((u) => (u ? '1' : '0')).join('') + '|' + r.length;
    if (echecs.has(cle)) return false;
    for (let i = 0; i < norm.length; i += 1) {
      if (utilise[i] || norm[i] === '') continue;
      if (jumeau[i] >= 0 && !utilise[jumeau[i]]) continue;
      if (!r.startsWith(norm[i])) continue;
      utilise[i] = true;
      ordre.push(i + 1);
      if (essayer(r.slice(norm[i].length))) return true;
      ordre.pop();
      utilise[i] = false;
    }
    echecs.add(cle);
    return false;
  };
  return essayer(cible) ? ordre.slice() : null;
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

export const genererHtm = genererIndisponible;
