// Undo and redo in an editor page: a snapshot of the whole model 600 ms
// after the last change, so that one undo takes back a burst of typing as
// well as a deleted or moved element; a restore puts the caret back where it
// was. Works through the core's API (M, marquer, majStatut, the status) and
// the view's hooks (dessiner; borner, which keeps its selection within the
// model put back).
import { Historique } from './historique.js';
import { versChamp } from '../noyau/textes.js';

/** The pause after a change before its snapshot is taken. */
export const DELAI_INSTANTANE = 600;

// Where the caret is: the focused field, its key, its selection, and its row
// in a table or a list of `.rang` elements.
function posCurseur(doc) {
  const e = doc.activeElement;
  if (!e || e === doc.body) return null;
  const p = {
    id: e.id || null,
    cle: e.getAttribute('data-k') ?? e.getAttribute('data-c'),
    debut: null,
    fin: null,
    rang: -1,
    conteneur: null,
  };
  try {
    if (typeof e.selectionStart === 'number') {
      p.debut = e.selectionStart;
      p.fin = e.selectionEnd;
    }
  } catch { /* fields without a selection */ }
  const rang = e.closest('tr, .rang');
  const conteneur = rang?.parentElement?.closest('[id]');
  if (rang && conteneur) {
    p.rang = [...conteneur.querySelectorAll('tr, .rang')].indexOf(rang);
    p.conteneur = conteneur.id;
  }
  return p;
}

function remettreCurseur(doc, p) {
  if (!p) return;
  let cible = null;
  if (p.conteneur && p.rang >= 0) {
    const rang = doc.getElementById(p.conteneur)?.querySelectorAll('tr, .rang')[p.rang];
    if (rang) {
      cible = (p.cle && [...rang.querySelectorAll('[data-k], [data-c]')]
        .find((x) => (x.getAttribute('data-k') ?? x.getAttribute('data-c')) === p.cle))
        || rang.querySelector('input, select, textarea');
    }
  }
  if (!cible && p.id) cible = doc.getElementById(p.id);
  if (!cible) return;
  cible.focus({ preventScroll: true });
  if (p.debut !== null && typeof cible.setSelectionRange === 'function' && typeof cible.value === 'string') {
    const n = cible.value.length;
    try { cible.setSelectionRange(Math.min(p.debut, n), Math.min(p.fin, n)); } catch { /* not a text field */ }
  }
}

/** The undo service of an editor window: the core's hooks annuler, retablir... */
export function creerAnnulation(fenetre, editeur) {
  const { T } = editeur;
  const doc = fenetre.document;
  const hist = new Historique();
  let minuteur = null;
  let enCours = false;

  function arreter() {
    if (minuteur !== null) fenetre.clearTimeout(minuteur);
    minuteur = null;
  }
  function histFixer() {
    arreter();
    hist.fixer(editeur.M);
  }
  function histDepart() {
    arreter();
    hist.depart(editeur.M);
  }
  function histNoter() {
    if (enCours || !hist.pile.length) return;
    arreter();
    minuteur = fenetre.setTimeout(histFixer, DELAI_INSTANTANE);
  }

  function histRestaurer(modele, message) {
    const curseur = posCurseur(doc);
    enCours = true;
    try {
      editeur.M = modele;
      // the view's selection stays within the lists
      editeur.vue.borner?.();
      const titre = doc.getElementById('titre');
      if (titre) titre.value = versChamp(modele.titre);
      editeur.vue.dessiner();
      editeur.majStatut();
      // modified, title, properties, backup timer and live preview: as any change
      editeur.marquer();
    } finally {
      enCours = false;
    }
    remettreCurseur(doc, curseur);
    const etat = doc.getElementById('etat');
    if (etat) etat.textContent = `${message} — ${editeur.statut() ?? ''}`;
  }

  function dire(message) {
    const etat = doc.getElementById('etat');
    if (etat) etat.textContent = message;
  }

  function annuler() {
    if (minuteur !== null) histFixer();
    const m = hist.annuler();
    if (!m) return dire(T('Rien à annuler'));
    histRestaurer(m, T('Annulé'));
  }

  function retablir() {
    if (minuteur !== null) histFixer();
    const m = hist.retablir();
    if (!m) return dire(T('Rien à rétablir'));
    histRestaurer(m, T('Rétabli'));
  }

  return { hist, histDepart, histNoter, histFixer, annuler, retablir };
}
