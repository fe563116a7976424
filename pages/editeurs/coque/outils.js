// What the editors' side bar shows of each tool: its letter on a dot of its
// colour, its short description and its module picture; the names come from
// the catalogue of types. Pure: runs under node; `T` is the interface
// translation.
import { CATALOGUE } from '../../../moteur/catalogue.mjs';

const PROPRES = {
  jmatch: { lettre: 'M', couleur: '#43b04f', image: 'module-qmatch.png' },
  jquiz: { lettre: 'Q', couleur: '#f0c030', image: 'module-qquiz.png' },
  jcloze: { lettre: 'C', couleur: '#3a63c8', image: 'module-qcloze.png' },
  jmix: { lettre: 'X', couleur: '#38bdd0', image: 'module-qmix.png' },
  jcross: { lettre: 'W', couleur: '#d3452f', image: 'module-qcross.png' },
  jmm: { lettre: 'P', couleur: '#8d57c2', image: 'module-qmm.png' },
  jtl: { lettre: 'T', couleur: '#7a4a12', image: 'module-timeline.png' },
  jspeak: { lettre: 'S', couleur: '#e30b61', image: 'module-qspeak.png' },
  kozt: { lettre: 'K', couleur: '#7a3b12', image: 'module-kozt.png' },
};

function descriptions(T) {
  return {
    jmatch: T('Associer, ordonner'),
    jquiz: T('Questions, quiz'),
    jcloze: T('Texte à trous'),
    jmix: T('Phrases en ordre'),
    jcross: T('Mots croisés'),
    jmm: T('Image à zones'),
    jtl: T('Frise chronologique'),
    jspeak: T('Répéter à voix haute'),
  };
}

/**
 * The side bar's entries, tools then the unit builder, in catalogue order:
 * { type, nom, lettre, couleur, image, detail, courant } where `detail` is
 * the tooltip's detail for a window whose type is `courant`.
 */
export function entreesOutils(courant, T) {
  const d = descriptions(T);
  return CATALOGUE.types.filter((t) => Object.hasOwn(PROPRES, t.cle)).map((t) => {
    const estCourant = t.cle === courant;
    let detail;
    if (estCourant) detail = T('Éditeur en cours');
    else if (t.genre === 'unite') detail = T('Assembler plusieurs exercices en une unité — s\'ouvre dans une nouvelle fenêtre ; cet exercice reste ouvert');
    else detail = T('{0} — s\'ouvre dans une nouvelle fenêtre ; cet exercice reste ouvert', d[t.cle]);
    return { type: t.cle, nom: t.nom, genre: t.genre, ...PROPRES[t.cle], detail, courant: estCourant };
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
