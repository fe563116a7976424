// The QLine editor's own rules, apart from drawing: the new event, the model
// made ready, the event moves, the status, the listening document against
// the reading text, and the check before the page is created (two of its
// findings refuse the page outright). Pure: runs under node.
import { deplacerSelection } from '../../../pages/editeurs/noyau/listes.js';
import { sonComplet } from '../../../pages/editeurs/ecoute/ecoute.js';

/** A new event: no date, no text, no picture, no sound. */
export function nouvelEvenement() {
  return { date: '', label: '', image: null, son: null };
}

const blanc = (t) => String(t ?? '').trim() === '';
const vide = (e) => blanc(e?.date) && blanc(e?.label);

/** Before the first drawing: a list of events with at least one, a listening document record. */
export function preparer(modele) {
  if (!Array.isArray(modele.evenements)) modele.evenements = [];
  if (modele.evenements.length === 0) modele.evenements.push(nouvelEvenement());
  modele.son = sonComplet(modele.son);
  return modele;
}

/** Swaps an event with its neighbour (sens -1 above, +1 below); the new index, or null. */
export const deplacerEvenement = (modele, i, sens) => deplacerSelection(modele.evenements, i, sens);

/** "{0} événement(s)", the exercise format, and the listening document when it is on. */
export function statut(modele, T) {
  const n = Array.isArray(modele?.evenements) ? modele.evenements.length : 0;
  let s = T('{0} événement(s)', n);
  if (modele?.format === 'exercice') s += ` — ${T('exercice')}`;
  if (modele?.son?.actif) s += ` · ${T('document audio')}`;
  return s;
}

/** Both the listening document and the reading text on: the state a save must not keep. */
export function deuxSupports(modele) {
  return !!(modele?.son?.actif && modele?.lecture?.actif);
}

/** Before a save: the listening document wins over the reading text. */
export function garderAudio(modele) {
  if (deuxSupports(modele)) modele.lecture.actif = false;
  return modele;
}

/**
 * The check before the page is created, for the format asked for: {refus}
 * when no page can be made (the teacher is told, nothing is created), a
 * warning to confirm, or null.
 */
export function verifier(modele, formatDemande, T) {
  const evenements = Array.isArray(modele?.evenements) ? modele.evenements : [];
  if (!evenements.length) return { refus: T('La frise est vide : ajoutez au moins un événement avant de créer la page.') };
  if (modele?.son?.actif && blanc(modele.son.fichier)) return T('Compréhension orale activée sans document audio. Créer la page quand même ?');
  const remplis = evenements.filter((e) => !vide(e)).length;
  if (formatDemande === 'exercice' && remplis < 2) return { refus: T('Il faut au moins deux événements pour un exercice.') };
  const ignores = evenements.length - remplis;
  return ignores ? T('{0} événement(s) sans date ni texte seront ignorés. Créer la page quand même ?', ignores) : null;
}
