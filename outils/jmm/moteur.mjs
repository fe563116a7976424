// QMap: a picture with numbered zones, stored as a QMatch file whose first
// pair carries the picture and whose other pairs are the zones.
import * as jmatch from '../jmatch/moteur.mjs';
import { poser } from '../../moteur/types/outils.mjs';
import { dossierModeles, typeCatalogue } from '../../moteur/catalogue.mjs';

export const DOSSIER_TEMPLATES = dossierModeles('jmm');
// The display variants of a QMap file: the same that make a .jmt file open
// in the QMap editor.
export const FORMATS_IMAGE = typeCatalogue('jmm').variantes;
export const REFUS = "Ce fichier n'est pas une image interactive (JMM).";

export function modeleVide() {
  const modele = jmatch.modeleVide();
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
  const modele = jmatch.lireJmt(octets);
  if (!FORMATS_IMAGE.includes(modele.format)) throw new Error(REFUS);
  return modele;
}

export const ecrire = jmatch.ecrireJmt;
export const imageJmm = jmatch.imageJmm;
export const genererHtm = jmatch.genererHtm;
export const sousTitre = jmatch.sousTitre;

// What the pages need (picture, size, zones) lives with the page generator.
export { zonesImage } from '../jmatch/pages.mjs';
