// The unit window's commands: new, open, add exercises, save and save as,
// create the pages (with the overwrite question), the SCORM package (its
// version asked as the editors ask it) and save before closing. They work on the window's unit through `u` (its
// unit `M`, `infos`, `modifie`, and installer, marquer, enregistre,
// rafraichir) and reach the program through `hp`.
import { texteEchec } from '../../../pages/pont/aides.js';
import {
  nomNu, ajouterExercices, messageOuverture, messageRefusEnregistrement, problemeAvantCreation, messageHorsDossier,
  messageCreation, messageScorm,
} from './regles.js';

/** The commands by channel, over the window's unit `u`, its view and `hp()`. */
export function creerCommandes({ u, vue, hp, T }) {
  const kozt = () => hp().kozt;
  const info = async (texte) => {
    try {
      await hp().info(texte);
    } catch {
      // the box itself failed: nothing more to show
    }
  };
  const echec = (e) => info(texteEchec(e));

  /** True when nothing is modified, or when the teacher accepts to lose the changes. */
  async function verifierPerte() {
    if (!u.modifie) return true;
    return (await hp().confirmer(T('Les modifications non enregistrées seront perdues. Continuer ?'))) === true;
  }

  async function nouveau() {
    if (!(await verifierPerte())) return;
    const unite = await kozt().nouveau();
    vue.message(null);
    u.installer(unite, null, false);
    vue.dossier('');
  }

  /** An opened unit shown, with what its opening found. */
  async function montrer(r) {
    const jms = r.source === 'jms';
    u.installer(r.unite, jms ? null : (r.unite.chemin ?? null), jms);
    vue.message(messageOuverture(r, T));
    await u.rafraichir();
  }

  async function ouvrir() {
    if (!(await verifierPerte())) return;
    const r = await kozt().ouvrir();
    if (r) await montrer(r);
  }

  async function ajouter() {
    let choisis;
    try {
      choisis = await kozt().choisirExercices();
    } catch (e) {
      await echec(e);
      return;
    }
    if (!choisis?.length) return;
    if (ajouterExercices(u.M, choisis)) u.marquer();
    await u.rafraichir();
  }

  async function enregistrer(sous) {
    if (!u.M.exercices.length) {
      await info(T('L’unité est vide : ajoutez au moins un exercice avant de l’enregistrer.'));
      return false;
    }
    const unite = u.M;
    let r;
    try {
      r = await kozt().enregistrer(unite, !!sous);
    } catch (e) {
      await echec(e);
      return false;
    }
    if (!r || unite !== u.M) return false;
    if (r.refuses) {
      vue.message(messageRefusEnregistrement(r.refuses, T));
      return false;
    }
    u.enregistre(r.chemin);
    vue.message({ genre: 'bien', titre: T('Unité enregistrée : {0}', nomNu(r.chemin)) });
    await u.rafraichir();
    return true;
  }

  async function probleme() {
    const p = problemeAvantCreation(u.M, u.infos, T);
    if (p) await info(p);
    return !!p;
  }

  async function creer() {
    // (what an earlier run said does not stay beside this one's question)
    vue.message(null);
    if (await probleme()) return;
    let essai;
    try {
      essai = await kozt().creer(u.M, { simulation: true });
    } catch (e) {
      await echec(e);
      return;
    }
    const hors = messageHorsDossier(essai?.avertissements, T);
    if (hors) {
      vue.message(hors);
      return;
    }
    const options = {};
    if (essai?.ecraseront?.length) {
      const choix = await vue.demanderEcrasement(essai.ecraseront, essai.dossierSuggere);
      if (choix === 'annuler') return;
      if (choix === 'nouveau') {
        let dossier;
        try {
          dossier = await kozt().choisirDossier(essai.dossierSuggere);
        } catch (e) {
          await echec(e);
          return;
        }
        if (!dossier) return;
        options.dossierSortie = dossier;
      }
    }
    let r;
    try {
      r = await kozt().creer(u.M, options);
    } catch (e) {
      await echec(e);
      return;
    }
    vue.message(messageCreation(r ?? {}, T));
  }

  async function scorm() {
    vue.message(null);
    if (await probleme()) return;
    const version = await vue.demanderVersionScorm();
    if (!version) return;
    let r;
    try {
      r = await kozt().scorm(u.M, version);
    } catch (e) {
      await echec(e);
      return;
    }
    if (r) vue.message(messageScorm(r, T));
  }

  async function enregistrerPuisFermer() {
    await enregistrer(false);
    if (!u.modifie) await hp().fermer();
  }

  return {
    nouveau, ouvrir, montrer, ajouter, enregistrer: () => enregistrer(false), 'enregistrer-sous': () => enregistrer(true),
    creer, scorm, 'enregistrer-puis-fermer': enregistrerPuisFermer,
  };
}
