// QMap worksheet: one picture item whose picture carries the zone numbers,
// drawn for the version's zone order, so that the numbers on the picture and
// the key agree. Version B numbers the zones in another order.
import { zonesImage } from '../moteur.mjs';
import { contexteFiche, melanger, texteImprimable, titreOu, consignesDe, fiche, nombreVersions } from '../../../pages/editeurs/fiches/commun.js';

export const COULEUR_CADRE = '#d02b2b';
export const FOND_NUMERO = 'rgba(0,0,0,0.65)';

const I32 = [-2147483648, 2147483647];
const U32_MAX = 4294967295;

/** A corner as the worksheet record takes it: a whole number (0 when not a number). */
function entier32(v) {
  const n = Math.round(Number(v));
  return Number.isFinite(n) ? Math.min(I32[1], Math.max(I32[0], n)) : 0;
}

function taille(v) {
  const n = Math.round(Number(v));
  return Number.isFinite(n) && n > 0 ? Math.min(n, U32_MAX) : 0;
}

// The picture and the zones as the editor keeps them; a model read from a
// file and not yet through the editor has them in its pairs.
function imageEtZones(modele) {
  const lu = Array.isArray(modele?.zones) && modele?.jmmImage ? null : zonesImage(modele);
  const image = modele?.jmmImage ?? { nom: lu.image, w: lu.w, h: lu.h };
  const zones = Array.isArray(modele?.zones) ? modele.zones : lu.zones;
  return { image, zones };
}

/** The sizes of the drawing on a canvas `largeur` pixels wide. */
export function mesuresDessin(largeur) {
  return { trait: Math.max(2, Math.round(largeur / 256)), police: Math.max(14, Math.round(largeur / 24)) };
}

/**
 * Draws the picture with its zones numbered 1, 2... in the given order, and
 * answers it as a PNG data URL; null when the picture cannot be loaded.
 * `dessin`: { charger(url) → promise of a picture or null, canevas(w, h) }.
 */
export async function annoterImage(image, zones, dessin) {
  if (!dessin || !image?.dataUrl) return null;
  const img = await dessin.charger(String(image.dataUrl));
  if (!img) return null;
  const w = taille(image.w) || img.naturalWidth;
  const h = taille(image.h) || img.naturalHeight;
  const canevas = dessin.canevas(w, h);
  const g = canevas.getContext('2d');
  g.drawImage(img, 0, 0);
  const { trait, police } = mesuresDessin(w);
  zones.forEach((z, i) => {
    const n = String(i + 1);
    const x = Math.min(z.x1, z.x2);
    const y = Math.min(z.y1, z.y2);
    g.strokeStyle = COULEUR_CADRE;
    g.lineWidth = trait;
    g.strokeRect(x, y, Math.abs(z.x2 - z.x1), Math.abs(z.y2 - z.y1));
    g.font = `bold ${police}px sans-serif`;
    g.fillStyle = FOND_NUMERO;
    g.fillRect(x + 2, y + 2, g.measureText(n).width + 0.5 * police, 1.4 * police);
    g.fillStyle = '#ffffff';
    g.textBaseline = 'alphabetic';
    g.fillText(n, x + 2 + 0.25 * police, y + 2 + 1.1 * police);
  });
  return canevas.toDataURL('image/png');
}

export async function printVersions(modele, nb, ctx) {
  const { T, aleatoire, dessin } = contexteFiche(ctx);
  const { image, zones: brutes } = imageEtZones(modele);
  const zones = (Array.isArray(brutes) ? brutes : []).map((z) => ({
    x1: entier32(z?.x1), y1: entier32(z?.y1), x2: entier32(z?.x2), y2: entier32(z?.y2), label: texteImprimable(z?.label, T),
  }));
  const ordres = nombreVersions(nb) === 2 ? [zones, melanger(zones, aleatoire)] : [zones];
  const title = titreOu(modele, T('Exercice'), T);
  const versions = [];
  for (const ordre of ordres) {
    let data = null;
    try {
      data = await annoterImage(image, ordre, dessin);
    } catch {
      // a picture that cannot be drawn is printed by its name
    }
    versions.push(fiche({
      title,
      instructions: consignesDe(modele?.jm, T),
      module: 'QMap',
      items: [{
        kind: modele?.format === 'jct' ? 'jct' : 'hotspot',
        image: { fichier: String(image?.nom || '') || 'image.png', w: taille(image?.w), h: taille(image?.h), data },
        zones: ordre,
      }],
    }));
  }
  return versions;
}

/** A reason not to make a worksheet: no picture, or no zone drawn on it (null when one can be made). */
export function verifier(modele, T) {
  const image = modele?.jmmImage;
  if (!image || !(image.dataUrl || image.nom)) return T("Choisissez d'abord une image.");
  const zones = Array.isArray(modele.zones) ? modele.zones : [];
  if (zones.length === 0) return T("Aucune zone n'a été tracée.");
  return null;
}
