// The interface icons: inline SVG pictures drawn in the current text colour.
// The table comes from the icon package at build time (web/icones-lucide.mjs).
//
// Installed first by the home page's script (pages/accueil/page.js) and by
// every editor (pages/editeurs/editeur.js).
import { ICONES } from 'qb:icones-lucide';

const SVG = 'http://www.w3.org/2000/svg';

/** A new SVG element for the icon `nom`, `taille` pixels square; empty for an unknown name. */
export function creerIcone(doc, nom, taille = 18, table = ICONES) {
  const svg = doc.createElementNS(SVG, 'svg');
  const attributs = {
    viewBox: '0 0 24 24', width: taille, height: taille, fill: 'none', stroke: 'currentColor',
    'stroke-width': 2, 'stroke-linecap': 'round', 'stroke-linejoin': 'round',
    'aria-hidden': 'true', focusable: 'false', class: 'ico',
  };
  for (const [a, v] of Object.entries(attributs)) svg.setAttribute(a, String(v));
  const formes = Object.prototype.hasOwnProperty.call(table, nom) ? table[nom] : [];
  for (const [balise, attrs] of formes) {
    const forme = doc.createElementNS(SVG, balise);
    for (const [a, v] of Object.entries(attrs)) forme.setAttribute(a, v);
    svg.appendChild(forme);
  }
  return svg;
}

export function installerIcones(fenetre) {
  fenetre.icone = (nom, taille) => creerIcone(fenetre.document, nom, taille);
  return fenetre.icone;
}
