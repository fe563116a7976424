// The QMatch editor's own rules, apart from drawing: its page formats with
// their help texts, the new pair, the model made ready for drawing, the
// status text and the check before the page is created. Pure: runs under
// node; `T` is the interface translation (identity under node).
import { insererApres, supprimerSelection, deplacerSelection } from '../../../pages/editeurs/noyau/listes.js';
import { typeCatalogue } from '../../../moteur/catalogue.mjs';

/** The page formats the editor offers, in order: key, label and help, translated by `T`. */
export function formats(T) {
  return [
    { cle: 'liste', libelle: T('Listes déroulantes'),
      aide: T('Chaque élément de gauche a une liste déroulante qui propose les réponses de droite.') },
    { cle: 'glisser', libelle: T('Glisser-déposer'),
      aide: T('Les élèves glissent les éléments de droite à côté de ceux de gauche. Une paire dont les deux cases « Fixe » sont cochées est déjà en place au départ.') },
    { cle: 'jmh', libelle: T('Glisser-déposer horizontal (JMH)'),
      aide: T('Comme le glisser-déposer, mais les éléments de gauche sont alignés en haut (des images, par exemple) et ceux de droite à glisser en dessous.') },
    { cle: 'jms', libelle: T('Tri par catégories (JMS)'),
      aide: T("Tri par catégories : écrivez le nom de la catégorie à gauche (répété pour chaque élément de la catégorie) et l'élément à classer à droite. Laissez la gauche vide pour un intrus.") },
    { cle: 'jmsv', libelle: T('Tri par catégories, vertical (JMSV)'),
      aide: T('Comme JMS, avec les catégories disposées en colonnes verticales. Même saisie : catégorie répétée à gauche, élément à classer à droite, gauche vide pour un intrus.') },
    { cle: 'jmem', libelle: T('Jeu de mémoire (JMem)'),
      aide: T('Jeu de mémoire : les élèves retournent les cartes deux par deux pour retrouver les paires (gauche = droite).') },
    { cle: 'cartes', libelle: T('Cartes-éclair (flash cards)'),
      aide: T("Cartes-éclair pour apprendre : chaque paire est une carte (gauche = recto, droite = verso). L'élève retourne la carte, puis clique sur ✓ s'il savait ou ✗ pour la revoir plus tard. Un son placé sur une carte est joué tout seul. Chaîne 1 de l'onglet Personnalisé : 1 = commencer par la droite ; chaîne 2 : taille du texte (ex. 2em).") },
  ];
}

const CLES = formats((t) => t).map((f) => f.cle);
// Formats in which a blank left item beside a right one is a distractor.
const AVEC_INTRUS = new Set(['liste', 'glisser', 'jmh', 'jms', 'jmsv']);
const CATEGORIES = new Set(['jms', 'jmsv']);
// QMap exercises share the file format (their display variants, in the
// catalogue); the QMatch editor leaves them to their own editor.
const FORMATS_JMM = new Set(typeCatalogue('jmm').variantes);

/** A new pair: empty texts, the left item fixed. */
export function nouvellePaire() {
  return { g: '', gfixe: true, d: '', dfixe: false };
}

/** Whether a model read from a .jmt file is a QMap exercise (its own editor edits it). */
export function estJmm(modele) {
  return FORMATS_JMM.has(modele?.format);
}

/** Before the first drawing: at least one pair, and a format the editor offers ("liste" otherwise). */
export function preparer(modele) {
  if (!Array.isArray(modele.paires)) modele.paires = [];
  if (modele.paires.length === 0) modele.paires.push(nouvellePaire());
  if (!CLES.includes(modele.format)) modele.format = 'liste';
  return modele;
}

/** The headings of the left and right columns for a format. */
export function entetes(format, T) {
  return CATEGORIES.has(format)
    ? [T('Catégorie (gauche)'), T('Élément à classer (droite)')]
    : [T('Éléments de gauche (questions)'), T('Éléments de droite (réponses)')];
}

/** The status text: the number of pairs. */
export function statut(modele, T) {
  return T('{0} paire(s)', Array.isArray(modele?.paires) ? modele.paires.length : 0);
}

const vide = (t) => String(t ?? '').trim() === '';

/** A pair the page cannot use: no right item, or no left item where a blank left is not a distractor. */
export function paireIncomplete(paire, format) {
  return vide(paire.d) || (vide(paire.g) && !AVEC_INTRUS.has(format));
}

/** The warning to confirm before the page is created, or null. */
export function verifier(modele, T) {
  const paires = Array.isArray(modele?.paires) ? modele.paires : [];
  return paires.some((p) => paireIncomplete(p, modele.format))
    ? T('Certaines paires sont incomplètes. Créer la page quand même ?')
    : null;
}

// The edits of the tool row; each answers the new selection, or null when nothing changed.
export const ajouterPaire = (modele, sel) => insererApres(modele.paires, sel, nouvellePaire());
export const supprimerPaire = (modele, sel) => supprimerSelection(modele.paires, sel);
export const deplacerPaire = (modele, sel, sens) => deplacerSelection(modele.paires, sel, sens);
