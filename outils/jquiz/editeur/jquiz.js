// The QQuiz editor's own rules, apart from drawing: the question kinds, the
// new question and answer, the model made ready for drawing, the list
// summary, the checks of the properties panel and before the page is
// created, the "Juste" box and its percentage, and the sentences of the oral
// practice. Pure: runs under node; `T` is the interface translation.
import { insererApres, supprimerSelection, deplacerSelection } from '../../../pages/editeurs/noyau/listes.js';
import { sonComplet } from '../../../pages/editeurs/ecoute/ecoute.js';
import { versChamp } from '../../../pages/editeurs/noyau/textes.js';

/** The question kinds, in order: key, label and short label of the list. */
export function typesQuestion(T) {
  return [
    { cle: '1', libelle: T('Choix multiple'), court: T('QCM') },
    { cle: '2', libelle: T('Réponse courte'), court: T('court') },
    { cle: '3', libelle: T('Hybride (courte puis choix multiple)'), court: T('hybr.') },
    { cle: '4', libelle: T('Sélection multiple'), court: T('multi') },
  ];
}

const CLES_TYPES = typesQuestion((t) => t).map((x) => x.cle);

export function nouvelleReponse() {
  return { texte: '', feedback: '', correct: false, pct: '0', mc: true };
}

export function nouvelleQuestion() {
  return {
    texte: '', indice: '', categorie: '', poids: '100', fixe: false, type: '1',
    toutSelectionner: true, reponses: Array.from({ length: 4 }, nouvelleReponse),
  };
}

const vide = (t) => String(t ?? '').trim() === '';

// A question nothing was written in yet (the engine's new exercise holds one,
// with one answer).
const vierge = (q) => vide(q?.texte) && vide(q?.indice) && Array.isArray(q.reponses)
  && q.reponses.every((r) => vide(r?.texte) && vide(r?.feedback) && !r?.correct);

/**
 * Before the first drawing: at least one question, and a listening document
 * record. A lone question nothing was written in gets the answer rows of a
 * new question.
 */
export function preparer(modele) {
  if (!Array.isArray(modele.questions)) modele.questions = [];
  if (modele.questions.length === 0) modele.questions.push(nouvelleQuestion());
  const [seule] = modele.questions;
  if (modele.questions.length === 1 && vierge(seule)) {
    while (seule.reponses.length < nouvelleQuestion().reponses.length) seule.reponses.push(nouvelleReponse());
  }
  modele.son = sonComplet(modele.son);
  return modele;
}

const unEspace = (t) => String(t ?? '').replace(/\s+/g, ' ');

/** The question's summary in the list: white space made one, at most 60 characters. */
export function resume(question, T) {
  const t = unEspace(versChamp(question?.texte)).trim();
  return t === '' ? T('(question vide)') : t.slice(0, 60);
}

/** The short label of a question's kind in the list. */
export function typeCourt(type, T) {
  return (typesQuestion(T).find((x) => x.cle === String(type)) ?? typesQuestion(T)[0]).court;
}

/** The status text: the number of questions, and the headphones when the listening document is on. */
export function statut(modele, T) {
  const n = Array.isArray(modele?.questions) ? modele.questions.length : 0;
  return T('{0} question(s)', n) + (modele?.son?.actif ? ` · ${T('document audio')}` : '');
}

/** The help line above the answers, by kind. */
export function aideReponses(type, T) {
  const t = String(type);
  if (t === '4') return T('Cochez toutes les bonnes réponses ; l\'élève doit cocher exactement celles-ci.');
  if (t === '2' || t === '3') return T('Saisissez toutes les réponses acceptées. Le pourcentage permet une réponse « presque » juste. La colonne « QCM » choisit les propositions du choix multiple.');
  return T('Cochez la ou les bonnes réponses. Le texte « retour » s\'affiche quand l\'élève choisit cette réponse.');
}

/** The optional columns of the answer table for a kind: the percentage, the multiple-choice offer. */
export function colonnes(type) {
  const t = String(type);
  return { pct: t === '2' || t === '3', mc: t === '3' };
}

const saisies = (q) => (q.reponses ?? []).filter((r) => !vide(r.texte));
const justes = (q) => saisies(q).filter((r) => r.correct);

/** The check list of the properties panel: [{ ok, texte }] for a question. */
export function verifications(q, T) {
  const n = saisies(q).length;
  const c = justes(q).length;
  const court = String(q.type) === '2';
  return [
    vide(q.texte)
      ? { ok: false, texte: T('La question n\'a pas de texte') }
      : { ok: true, texte: T('Texte de la question saisi') },
    n >= (court ? 1 : 2)
      ? { ok: true, texte: T('{0} réponse(s) saisie(s)', n) }
      : { ok: false, texte: court ? T('Aucune réponse saisie') : T('Il faut au moins 2 réponses') },
    c > 0
      ? { ok: true, texte: T('{0} bonne(s) réponse(s) cochée(s)', c) }
      : { ok: false, texte: T('Aucune bonne réponse cochée (colonne « Juste »)') },
  ];
}

/** The warning to confirm before the page is created, or null (first match wins). */
export function verifier(modele, T) {
  if (modele?.son?.actif && vide(modele.son.fichier)) {
    return T('Compréhension orale activée sans document audio. Créer la page quand même ?');
  }
  const questions = Array.isArray(modele?.questions) ? modele.questions : [];
  const sansTexte = questions.filter((q) => vide(q.texte)).length;
  if (sansTexte) return T('{0} question(s) sans texte. Créer la page quand même ?', sansTexte);
  const sansJuste = questions.filter((q) => justes(q).length === 0).length;
  if (sansJuste) return T('{0} question(s) sans réponse correcte. Créer la page quand même ?', sansJuste);
  return null;
}

/**
 * Ticks or unticks "Juste". The percentage follows the box while it holds
 * the value the box gives (0 or nothing when unticked, 100 when ticked): a
 * right answer then counts in full on the page, and a percentage the teacher
 * typed (a nearly right answer) is kept.
 */
export function cocherJuste(reponse, coche) {
  reponse.correct = !!coche;
  const pct = String(reponse.pct ?? '').trim();
  if (coche && (pct === '' || pct === '0')) reponse.pct = '100';
  else if (!coche && pct === '100') reponse.pct = '0';
  return reponse;
}

/** The weight as stored: "100" when left empty. */
export function poidsSaisi(valeur) {
  return String(valeur ?? '').trim() === '' ? '100' : String(valeur);
}

// A gap in a question: two or more underscores, three full stops, or the ellipsis.
const TROU = /_{2,}|\.{3}|…/;
const mots = (t) => t.split(' ').filter((m) => m !== '').length;

/** The sentences of the oral practice, from the questions in order, each once whatever its case. */
export function phrasesOral(modele) {
  const phrases = [];
  for (const q of Array.isArray(modele?.questions) ? modele.questions : []) {
    const bonnes = (q.reponses ?? []).filter((r) => r.correct && !vide(r.texte)).map((r) => String(r.texte).trim());
    const texte = unEspace(q.texte).trim();
    let phrase = null;
    if (bonnes.length && TROU.test(texte)) phrase = texte.replace(TROU, () => bonnes[0]);
    else if (bonnes.length && mots(unEspace(bonnes[0])) >= 2) phrase = bonnes[0];
    else if (mots(texte) >= 3 && !texte.endsWith('?')) phrase = texte;
    if (phrase && !phrases.some((p) => p.toLowerCase() === phrase.toLowerCase())) phrases.push(phrase);
  }
  return phrases;
}

// The edits of the tool row; each answers the new selection, or null when nothing changed.
export const ajouterQuestion = (modele, sel) => insererApres(modele.questions, sel, nouvelleQuestion());
export const supprimerQuestion = (modele, sel) => supprimerSelection(modele.questions, sel);
export const deplacerQuestion = (modele, sel, sens) => deplacerSelection(modele.questions, sel, sens);

/** "+ Réponse": a new answer at the end. */
export function ajouterReponse(question) {
  question.reponses = Array.isArray(question.reponses) ? question.reponses : [];
  question.reponses.push(nouvelleReponse());
  return question.reponses.length - 1;
}

/** "Supprimer la dernière": the last answer goes while more than one is left; false when none went. */
export function supprimerDerniere(question) {
  if (!Array.isArray(question.reponses) || question.reponses.length <= 1) return false;
  question.reponses.pop();
  return true;
}

/** A kind the list offers ("1" for an unknown one). */
export function typeConnu(type) {
  return CLES_TYPES.includes(String(type)) ? String(type) : '1';
}
