// What the editors' side bar shows of each tool and of the unit builder, as
// the catalogue of types declares them: its letter on a dot of its colour,
// its description and its module picture. Pure: runs under node; `T` is the
// interface translation.
import { CATALOGUE } from '../../../moteur/catalogue.mjs';

/**
 * The side bar's entries, tools then the unit builder, in catalogue order:
 * { type, nom, genre, lettre, couleur, image, detail, courant } where
 * `detail` is the tooltip's detail for a window whose type is `courant`.
 */
export function entreesOutils(courant, T) {
  return CATALOGUE.types.map((t) => {
    const estCourant = t.cle === courant;
    const detail = estCourant ? T('Éditeur en cours')
      : T('{0} — s\'ouvre dans une nouvelle fenêtre ; cet exercice reste ouvert', T(t.description));
    return {
      type: t.cle, nom: t.nom, genre: t.genre, lettre: t.lettre, couleur: t.couleur, image: t.image, detail, courant: estCourant,
    };
  });
}

/** A side-bar button's tooltip: its label, then " — " and its detail when it has one. */
export function infobulle(libelle, detail) {
  return detail ? `${libelle} — ${detail}` : libelle;
}

/** The file label of the header and the save state of the status bar. */
export function etatEnregistrement(nomFichier, modifie, T) {
  const nom = nomFichier || T('sans titre');
  const fichier = modifie ? T('{0} — modifié', nom) : nom;
  let etat;
  if (modifie) etat = T('Modifications non enregistrées');
  else if (nomFichier) etat = T('Enregistré');
  else etat = T('Pas encore enregistré');
  return { fichier, etat, point: modifie || !nomFichier ? 'orange' : 'vert' };
}
