// The QSpeak editor's own rules, apart from drawing: the settings completed
// from their defaults, the engine choice remembered for new exercises, the
// words box and the letters in it that English has not, the visibility
// rules, the status and the check before the page is created (no word at
// all refuses the page). Pure: runs under node.
import { reglagesVides, ecouteSeule } from '../reglages.mjs';

/** The settings' defaults, key by key. */
export const PAR_DEFAUT = Object.freeze(reglagesVides());
/** Browser-storage keys shared by the windows: the last engine address typed, the last engine choice. */
export const CLE_URL = 'qb-qspeak-moteur-url';
export const CLE_MODE = 'qb-qspeak-moteur-mode';

const blanc = (t) => String(t ?? '').trim() === '';

/** The words box's lines, blank ones kept (CR LF or LF). */
export function lignes(texte) {
  return String(texte ?? '').split(/\r?\n/);
}

/** The number of words or sentences that count: the non-blank ones. */
export function nombreElements(modele) {
  return (Array.isArray(modele?.items) ? modele.items : []).filter((t) => !blanc(t)).length;
}

/**
 * Before the first drawing: a list of items, every setting present, the
 * old engine value "partage" read as "adresse"; a new exercise (no path, no
 * word) takes the engine address and choice last used (`memoire`: {url, mode}).
 */
export function preparer(modele, { chemin = null, memoire = {} } = {}) {
  if (!Array.isArray(modele.items)) modele.items = [];
  const jsk = modele.jsk && typeof modele.jsk === 'object' ? modele.jsk : {};
  for (const [cle, v] of Object.entries(PAR_DEFAUT)) if (jsk[cle] === undefined || jsk[cle] === null) jsk[cle] = v;
  if (jsk.moteur === 'partage') jsk.moteur = 'adresse';
  modele.jsk = jsk;
  if (!chemin && nombreElements(modele) === 0) {
    const url = String(memoire.url ?? '');
    if (blanc(jsk.moteurUrl) && url) jsk.moteurUrl = url;
    if (memoire.mode === 'adresse' && url) jsk.moteur = 'adresse';
  }
  return modele;
}

/**
 * What is shown: the failure settings only for a text shown after
 * failures, the results address only when sending, the "local" engine only
 * where the program can copy it (otherwise "local" becomes "adresse").
 * `reconnaissance`: whether the program carries the speech recogniser;
 * without it, the notice that says so, and no copy beside the page: the
 * "local" choice is then a page for listening only, which needs no website,
 * and on which the settings of speaking (`inactifs`: strictness, tries,
 * pass mark, failures before the text, sending the score) cannot act.
 */
export function visibilite(modele, copieLocale, reconnaissance = true) {
  const jsk = modele.jsk;
  if (!copieLocale && jsk.moteur === 'local') jsk.moteur = 'adresse';
  const adresse = jsk.moteur !== 'local';
  return {
    echecs: jsk.texte === 'apres',
    envoi: String(jsk.envoi) === '1',
    optionLocale: !!copieLocale,
    adresseMoteur: adresse,
    sansReconnaissance: !reconnaissance,
    copieLocale: !adresse && !!reconnaissance,
    siteWeb: adresse || !!reconnaissance,
    inactifs: ecouteSeule(modele, reconnaissance),
  };
}

/**
 * The letters that English has not, line by line: [{ligne (from 1),
 * lettres}], each letter once, in order (the voice reads English and the
 * recogniser hears English only).
 */
export function lettresHorsAnglais(items) {
  const r = [];
  (Array.isArray(items) ? items : []).forEach((t, i) => {
    const lettres = [...new Set(String(t ?? '').normalize('NFC').match(/\p{L}/gu) ?? [])].filter((c) => !/^[A-Za-z]$/.test(c));
    if (lettres.length) r.push({ ligne: i + 1, lettres });
  });
  return r;
}

/** The lines listed at most in the warning about letters. */
export const LIGNES_CITEES = 5;

/** The warning about the letters that English has not, or '' when every line is English. */
export function avertissementLettres(modele, T) {
  const lignes = lettresHorsAnglais(modele?.items);
  if (!lignes.length) return '';
  const citees = lignes.slice(0, LIGNES_CITEES).map(({ ligne, lettres }) => T('ligne {0} ({1})', ligne, lettres.join(' ')));
  if (lignes.length > LIGNES_CITEES) citees.push('…');
  return T('Lettres qui ne sont pas de l’anglais : {0}. Les phrases sont lues et reconnues en anglais.', citees.join(', '));
}

/** "{0} élément(s)": the words or sentences that count. */
export function statut(modele, T) {
  return T('{0} élément(s)', nombreElements(modele));
}

/** The host of an address, or '' when it has none. */
export function hote(adresse) {
  try {
    return new URL(String(adresse)).hostname.toLowerCase();
  } catch {
    return '';
  }
}

/**
 * The check before the page is created: {refus} without any word, a
 * warning to confirm, or null. `hoteDefaut` is the host of the settings'
 * placeholder results address (a placeholder is as good as nothing);
 * `reconnaissance`: whether the program carries the speech recogniser.
 * The results address is checked only where sending the score can act:
 * not on a page for listening only, whose settings of speaking are greyed.
 */
export function verifier(modele, hoteDefaut, T, { reconnaissance = true } = {}) {
  if (nombreElements(modele) === 0) return { refus: T('Aucun mot ni aucune phrase : ajoutez-en au moins un avant de créer la page.') };
  const jsk = modele.jsk ?? {};
  if (jsk.moteur !== 'local' && blanc(jsk.moteurUrl)) return T('L’adresse du moteur de reconnaissance est vide. Créer la page quand même ?');
  if (String(jsk.envoi) === '1' && !ecouteSeule(modele, reconnaissance)) {
    const url = String(modele.g?.['formmail-url'] ?? '').trim();
    if (!url || (hoteDefaut && url.toLowerCase().includes(hoteDefaut.toLowerCase()))) {
      return T('L’adresse du script qui reçoit le score est vide. Créer la page quand même ?');
    }
  }
  return null;
}

/** The model a preview shows: the program's own recogniser, whatever the exercise says. */
export function modeleApercu(modele) {
  return modele?.jsk ? { ...modele, jsk: { ...modele.jsk, moteur: 'local' } } : modele;
}
