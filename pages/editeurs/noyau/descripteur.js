// A tool as the editors know it: its descriptor, and the contract between the
// editor core and the tool's editing view, checked when the editor starts.
//
// The descriptor (outils/<key>/editeur/descripteur.js) is the tool's entry
// of the catalogue of types (identity, presentation, menu formats,
// worksheet, Configure table, AI prompt: see moteur/catalogue.mjs) with its
// behaviour:
//   statut(modele, T, contexte)   the status text
//   verifier(modele, T, contexte) before a page is made: a warning to
//                                 confirm, { refus } when no page can be
//                                 made, or null (the model's `format` is
//                                 already the one to make)
//   monter(racine, editeur)       mounts the editing view on the page's
//                                 root element with the core's API (see
//                                 base.js) and answers its hooks
//   editeurPour(modele)           optional: the key of the tool whose
//                                 editor takes a model read from a shared
//                                 extension
//   modeleApercu(modele)          optional: the model a preview shows
// where `contexte` is what the status and the check may look at besides the
// model: `selection` (what the view's selection() answers, if it has one),
// `demande` (the format of the last create request that named one, '' before
// any), `moteur` (the page-side engine the bridge publishes, qbMoteur) and
// `hp` (the bridge, whose flags say what the program can do).
// A tool that prints has its worksheet builder in its folder (fiche.js,
// which the bridge's engine carries: see fiches/index.js).
//
// The view's hooks: dessiner() draws the whole model (required); the others
// are optional: avantDessin() (a model was loaded, before the drawing),
// majProprietes() (the properties panel follows the selection),
// avantSauvegarde() (fields written into the model before it is read),
// apresFormat() (the page format was changed from outside the view),
// ajusterFormat(format) (before a page is made: the format to make, or
// null to give up), refuserApercu() (a reason not to preview), borner()
// (an undo put another model in: the selection back within its lists),
// selection() (the index of the selected element, for the tools that
// inspect a window).
//
// Pure: runs under node.
import { typeCatalogue } from '../../../moteur/catalogue.mjs';

const COMPORTEMENT_EXIGE = ['statut', 'verifier', 'monter'];
const COMPORTEMENT_FACULTATIF = ['editeurPour', 'modeleApercu'];
export const CROCHETS_VUE = Object.freeze({
  exiges: Object.freeze(['dessiner']),
  facultatifs: Object.freeze(['avantDessin', 'majProprietes', 'avantSauvegarde', 'apresFormat', 'ajusterFormat', 'refuserApercu', 'borner', 'selection']),
});

const estFonction = (f) => typeof f === 'function';
// the descriptors made here
const FAITS = new WeakSet();

/**
 * The descriptor of the tool `cle`: its catalogue entry with `comportement`
 * (the functions above), frozen. A key the catalogue does not list as a
 * tool, a required function missing or an unknown one throws, naming the
 * tool and what is wrong.
 */
export function descripteurOutil(cle, comportement) {
  const outil = typeCatalogue(cle);
  if (!outil || outil.genre !== 'outil') throw new Error(`descripteur d'outil : « ${cle} » n'est pas un outil du catalogue`);
  const faute = (texte) => {
    throw new Error(`descripteur de l'outil « ${cle} » : ${texte}`);
  };
  for (const nom of COMPORTEMENT_EXIGE) if (!estFonction(comportement?.[nom])) faute(`fonction « ${nom} » manquante`);
  for (const [nom, f] of Object.entries(comportement)) {
    if (!COMPORTEMENT_EXIGE.includes(nom) && !COMPORTEMENT_FACULTATIF.includes(nom)) faute(`« ${nom} » n'est pas une fonction d'outil`);
    if (!estFonction(f)) faute(`« ${nom} » n'est pas une fonction`);
  }
  const descripteur = Object.freeze({ ...outil, ...comportement });
  FAITS.add(descripteur);
  return descripteur;
}
/** `d` when it is a descriptor made by descripteurOutil; otherwise an error. */
export function verifierDescripteur(d) {
  if (!FAITS.has(d)) throw new Error("l'éditeur a démarré sans descripteur d'outil (descripteurOutil)");
  return d;
}

/**
 * The hooks that the view of tool `cle` answered from `monter`, checked: the
 * required ones there, every one a function, no name the core does not
 * know (a misspelt hook would never be called).
 */
export function verifierVue(cle, vue) {
  const faute = (texte) => {
    throw new Error(`vue de l'outil « ${cle} » : ${texte}`);
  };
  if (!vue || typeof vue !== 'object') faute('« monter » n\'a pas rendu ses crochets');
  for (const nom of CROCHETS_VUE.exiges) if (!estFonction(vue[nom])) faute(`crochet « ${nom} » manquant`);
  for (const nom of Object.keys(vue)) {
    if (!CROCHETS_VUE.exiges.includes(nom) && !CROCHETS_VUE.facultatifs.includes(nom)) faute(`« ${nom} » n'est pas un crochet de vue`);
    if (!estFonction(vue[nom])) faute(`crochet « ${nom} » : pas une fonction`);
  }
  return vue;
}

/**
 * The head of a view's record, as `monter` makes it: the page's document
 * and window, the core's API, its translation, an element by its id, the
 * model (looked up at each call, as the core replaces it), and the view's
 * own state `propre` laid over them.
 */
export function vueDe(racine, editeur, propre = {}) {
  const doc = racine.ownerDocument;
  return {
    doc,
    fenetre: doc.defaultView,
    editeur,
    T: editeur.T,
    $id: (id) => doc.getElementById(id),
    M: () => editeur.M,
    ...propre,
  };
}
