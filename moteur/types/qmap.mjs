// QMap: a picture with numbered zones, stored as a QMatch file whose first
// pair carries the picture and whose other pairs are the zones.
import * as qmatch from './qmatch.mjs';
import { poser } from './outils.mjs';

export const DOSSIER_TEMPLATES = qmatch.DOSSIER_TEMPLATES;
export const FORMATS_IMAGE = ['jmm', 'jhs', 'jct'];
export const REFUS = "Ce fichier n'est pas une image interactive (JMM).";

export function modeleVide() {
  const modele = qmatch.modeleVide();
  modele.format = 'jmm';
  modele.paires = [];
  poser(modele.jm, {
    'exercise-subtitle': '',
    instructions: 'Place the labels on the correct areas.',
    'guess-correct': 'Correct!',
    'guess-incorrect': 'Try again.',
  });
  poser(modele.g, { 'user-string-1': '0.4*0.4', 'user-string-2': '1em', 'user-string-3': '0' });
  return modele;
}

export function lire(octets) {
  const modele = qmatch.lireJmt(octets);
  if (!FORMATS_IMAGE.includes(modele.format)) throw new Error(REFUS);
  return modele;
}

export const ecrire = qmatch.ecrireJmt;
export const imageJmm = qmatch.imageJmm;
export const genererHtm = qmatch.genererHtm;

// Tells a QMap file from a QMatch file of the same extension.
export function estJmm(octets) {
  let texte = '';
  const o = octets instanceof Uint8Array ? octets : new Uint8Array(octets ?? []);
  for (let i = 0; i < o.length; i += 8192) {
    texte += String.fromCharCode.apply(null, o.subarray(i, i + 8192));
  }
  return /<!--\s*(?:variante-affichage|format-affichage):\s*(?:jmm|jhs|jct)\s*-->/.test(texte);
}

// What the pages need: the picture, its size and the zones.
export function zonesImage(modele) {
  const paires = Array.isArray(modele?.paires) ? modele.paires : [];
  const tete = String(paires[0]?.g ?? '');
  const img = /<img\b[^>]*?\ssrc\s*=\s*(?:"([^"]*)"|'([^']*)')/i.exec(tete);
  const nombre = (nom) => {
    const m = new RegExp(`${nom}=\\s*["']?\\s*(\\d+)`, 'i').exec(tete);
    return m ? Number(m[1]) : 0;
  };
  const zones = [];
  for (const p of paires.slice(1)) {
    const m = /coords=\s*["']\s*(-?\d+)\s*,\s*(-?\d+)\s*,\s*(-?\d+)\s*,\s*(-?\d+)\s*["']/i.exec(String(p?.g ?? ''));
    if (!m) continue;
    zones.push({ x1: Number(m[1]), y1: Number(m[2]), x2: Number(m[3]), y2: Number(m[4]), label: p.d ?? '' });
  }
  return { image: img ? (img[1] ?? img[2]) : '', w: nombre('width'), h: nombre('height'), zones };
}
