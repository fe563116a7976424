// QSpeak: words or sentences the student repeats aloud; our own JSON file (.jsk).
import { modeleGlobalDefaut, lireJsonEncadre, ecrireJsonEncadre } from './socle.mjs';
import {
  estObjet, poser, poserSelonGenre, texteDe, enteteModele, sectionJson, mediasLus, genererIndisponible,
} from './outils.mjs';
import { dossierModeles } from '../catalogue.mjs';

export const DOSSIER_TEMPLATES = dossierModeles('jspeak');
export const MARQUEUR = '<!-- variante: jsk -->';
export const REFUS = "Ce fichier n'est pas un exercice QSpeak (.jsk).";

// The settings' defaults live on their own, so that the editor takes them without the file code.
import { reglagesVides } from './qspeak-reglages.mjs';

export { reglagesVides };

export function modeleVide() {
  return {
    ...enteteModele(),
    items: [],
    jsk: reglagesVides(),
    g: modeleGlobalDefaut(),
  };
}

export function lire(octets) {
  const fichier = lireJsonEncadre(octets, MARQUEUR, REFUS);
  const modele = poserSelonGenre(modeleVide(), fichier);
  modele.jsk = sectionJson(poser(reglagesVides(), fichier.jsk));
  modele.g = sectionJson(modele.g);
  // Not stored by our writer, but kept in memory when a file carries it: page
  // creation sends it to the media copy.
  if (Object.hasOwn(modele, 'medias')) modele.medias = mediasLus(modele.medias);
  const items = Array.isArray(fichier.items) ? fichier.items : [];
  modele.items = items.map((it) => texteDe(estObjet(it) && Object.hasOwn(it, 'texte') ? it.texte : it));
  return modele;
}

export function ecrire(modele) {
  const { titre, createur, minuteur, lecture, items, jsk, g } = modele;
  return ecrireJsonEncadre(MARQUEUR, {
    titre, createur, minuteur, lecture, items, jsk: sectionJson(jsk), g: sectionJson(g),
  });
}

export const genererHtm = genererIndisponible;
