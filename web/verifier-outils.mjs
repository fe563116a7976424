// The folder of each type of the catalogue (outils/<key>/), checked by the
// front-end build before it lays anything out: a type is its catalogue
// entry, its folder and its texts, and each piece of the folder that the
// entry calls for must be there. A fault names the type and the file.
import { existsSync } from 'node:fs';
import { join } from 'node:path';
import { DOSSIER_OUTILS, modulesMoteur, modulesIa } from '../moteur/modules-outils.mjs';

/**
 * What the folder of each type of `catalogue` must hold, as [key, path from
 * the source root, what it is]: its picture and its editor (page of markup
 * and module; a tool's descriptor, and worksheet builder when it prints);
 * a tool's engine and its AI prompts when its entry names them.
 */
export function piecesOutils(catalogue) {
  const pieces = [];
  for (const t of catalogue.types) {
    const dossier = `${DOSSIER_OUTILS}/${t.cle}`;
    pieces.push([t.cle, `${dossier}/${t.image}`, 'image de la tuile']);
    pieces.push([t.cle, `${dossier}/editeur/editeur.html`, 'page de l’éditeur']);
    pieces.push([t.cle, `${dossier}/editeur/page.js`, 'module de la page de l’éditeur']);
    if (t.genre === 'outil') {
      pieces.push([t.cle, `${dossier}/editeur/descripteur.js`, 'descripteur de l’éditeur']);
      if (t.papier) pieces.push([t.cle, `${dossier}/editeur/fiche.js`, 'fiche papier']);
    }
  }
  for (const [cle, chemin] of modulesMoteur(catalogue)) pieces.push([cle, chemin, 'moteur']);
  for (const [cle, chemin] of modulesIa(catalogue)) pieces.push([cle, chemin, 'invites IA']);
  return pieces;
}

/**
 * Throws, naming each, when pieces of the types' folders under `racine` are
 * missing, or a type's template folder (`templates`) is none of the template
 * store's, whose paths are `magasin` (those of lireMagasinDepuisDisque: the
 * store's own folders and the types' modeles/).
 */
export function verifierDossiersOutils(catalogue, racine, magasin) {
  const manquants = piecesOutils(catalogue).filter(([, chemin]) => !existsSync(join(racine, chemin)));
  for (const t of catalogue.types) {
    if (t.templates && !magasin.some((f) => f.startsWith(`${t.templates}/`))) {
      manquants.push([t.cle, t.templates, 'dossier de modèles de page du magasin']);
    }
  }
  if (manquants.length) {
    throw new Error(`pièces manquantes :\n  ${manquants.map(([cle, chemin, quoi]) => `« ${cle} » : ${chemin} (${quoi})`).join('\n  ')}`);
  }
}
