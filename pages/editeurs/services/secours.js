// Automatic backups in an editor page: while an exercise that has a file is
// modified, its bytes (those a save would write) go to "<file>.bak" once
// 120 s have passed without a change, and again every 120 s while it stays
// modified; a save deletes the backup; opening a file whose backup is newer
// offers to restore it. Every failure is silent but the two read errors of a
// restoration. Works through the core's API (M, chemin, modifie, charger,
// marquer, the modifications' follower and the view's avantSauvegarde).
import { texteEchec } from '../../pont/aides.js';

/** The pause without a change before a backup is written. */
export const DELAI_SECOURS = 120000;

export function creerSecours(fenetre, editeur) {
  const { T } = editeur;
  let minuteur = null;
  let enRestauration = false;
  const hp = () => editeur.hp;
  const type = () => editeur.outil.cle;
  const info = (texte) => editeur.info(texte);
  // the document the editor shows: loads (new, open, restore) change it
  const documentCourant = () => editeur.suivi.document;

  function arreter() {
    if (minuteur !== null) fenetre.clearTimeout(minuteur);
    minuteur = null;
  }

  function secoursPlanifier() {
    arreter();
    if (editeur.modifie && editeur.chemin) minuteur = fenetre.setTimeout(secoursEcrire, DELAI_SECOURS);
  }

  async function secoursEcrire() {
    minuteur = null;
    if (!editeur.modifie || !editeur.chemin) return;
    try {
      editeur.vue.avantSauvegarde?.();
    } catch { /* the backup takes the model as it is */ }
    try {
      await hp().secoursEcrire(type(), editeur.M, editeur.chemin);
    } catch { /* the next turn tries again */ }
    // a change made meanwhile has re-armed the timer already
    if (minuteur === null) secoursPlanifier();
  }

  function secoursAnnuler() {
    arreter();
    const ch = editeur.chemin;
    if (ch) Promise.resolve().then(() => hp().secoursEffacer(ch)).catch(() => {});
  }

  // The offer stands only while the editor still shows the file it was made
  // for: a file opened (or a new exercise started) before the answer makes
  // it void, so that a backup never replaces another exercise.
  async function secoursProposer(ch) {
    const doc = documentCourant();
    const toujours = () => documentCourant() === doc && editeur.chemin === ch;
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
      editeur.charger(lu.modele, ch, { restauration: true });
    } finally {
      enRestauration = false;
    }
    editeur.marquer();
  }

  return {
    secoursPlanifier,
    secoursEcrire,
    secoursAnnuler,
    secoursProposer,
    get enRestauration() { return enRestauration; },
  };
}
