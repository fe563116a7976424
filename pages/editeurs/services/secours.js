// Automatic backups in an editor page: while an exercise that has a file is
// modified, its bytes (those a save would write) go to "<file>.bak" once
// 120 s have passed without a change, and again every 120 s while it stays
// modified; a save deletes the backup; opening a file whose backup is newer
// offers to restore it. Every failure is silent but the two read errors of a
// restoration. Uses the core's globals (M, chemin, modifie, charger, marquer)
// and the editor's state (qbEditeur.suivi).

/** The pause without a change before a backup is written. */
export const DELAI_SECOURS = 120000;

import { contrat } from '../noyau/fenetre.js';

export function creerSecours(fenetre, T) {
  let minuteur = null;
  let enRestauration = false;
  const hp = () => fenetre.hp;
  const { type: TYPE_PAGE } = contrat(fenetre);
  const type = () => TYPE_PAGE;
  const texteEchec = (e) => String(e && typeof e === 'object' && 'message' in e ? e.message : e);
  const info = (texte) => Promise.resolve(hp()?.info?.(texte)).catch(() => {});
  // the document the editor shows: loads (new, open, restore) change it
  const documentCourant = () => fenetre.qbEditeur?.suivi?.document;

  function arreter() {
    if (minuteur !== null) fenetre.clearTimeout(minuteur);
    minuteur = null;
  }

  function secoursPlanifier() {
    arreter();
    if (fenetre.modifie && fenetre.chemin) minuteur = fenetre.setTimeout(secoursEcrire, DELAI_SECOURS);
  }

  async function secoursEcrire() {
    minuteur = null;
    if (!fenetre.modifie || !fenetre.chemin) return;
    try {
      fenetre.avantSauvegarde?.();
    } catch { /* the backup takes the model as it is */ }
    try {
      await hp().secoursEcrire(type(), fenetre.M, fenetre.chemin);
    } catch { /* the next turn tries again */ }
    // a change made meanwhile has re-armed the timer already
    if (minuteur === null) secoursPlanifier();
  }

  function secoursAnnuler() {
    arreter();
    const ch = fenetre.chemin;
    if (ch) Promise.resolve().then(() => hp().secoursEffacer(ch)).catch(() => {});
  }

  // The offer stands only while the editor still shows the file it was made
  // for: a file opened (or a new exercise started) before the answer makes
  // it void, so that a backup never replaces another exercise.
  async function secoursProposer(ch) {
    const doc = documentCourant();
    const toujours = () => documentCourant() === doc && fenetre.chemin === ch;
    let trouve;
    try {
      trouve = await hp().secoursInfo(ch);
    } catch {
      return;
    }
    if (!trouve || !toujours()) return;
    const nom = String(ch).slice(Math.max(String(ch).lastIndexOf('/'), String(ch).lastIndexOf('\\')) + 1);
    const question = T('Une sauvegarde automatique du {0} est plus récente que « {1} ». Restaurer les modifications non enregistrées ?', trouve.date, nom);
    let oui;
    try {
      oui = (await hp().confirmer(question)) === true;
    } catch {
      return;
    }
    if (!oui || !toujours()) return;
    let lu;
    try {
      lu = await hp().lire(type(), trouve.chemin);
    } catch (e) {
      if (toujours()) await info(T("Impossible d'ouvrir la sauvegarde : {0}", texteEchec(e)));
      return;
    }
    if (!toujours()) return;
    if (lu?.erreur) {
      await info(lu.erreur);
      return;
    }
    // the editor keeps working on the real file, not on its backup
    enRestauration = true;
    try {
      fenetre.charger(lu.modele, ch, { restauration: true });
    } finally {
      enRestauration = false;
    }
    fenetre.marquer();
  }

  return {
    secoursPlanifier,
    secoursEcrire,
    secoursAnnuler,
    secoursProposer,
    get enRestauration() { return enRestauration; },
  };
}
