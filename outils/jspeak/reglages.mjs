// The QSpeak settings (`jsk`) of a new exercise, every key with its
// default, and where a page finds its speech engine: shared by the engine
// and the QSpeak editor (no dependency but the address check).
import { adresseSure } from '../../moteur/attributs.mjs';

export function reglagesVides() {
  return {
    instructions: 'Listen to each word or sentence, then repeat it.',
    niveau: 'normale',
    essais: '3',
    seuil: '85',
    texte: 'visible',
    echecs: '2',
    revelation: 'auto',
    envoi: '0',
    moteur: 'local',
    moteurUrl: '',
  };
}

// The folder of the speech engine: the teacher's address when the engine is
// not the local copy and the address is an https one or a path on the page's
// own site (relative, or from the site's root), else the copy beside the
// page. The page imports its engine from nowhere else: an http, file or
// other address, or one to another host without its scheme ("//host"),
// would run code that no one checked.
function adresseMoteurPermise(adresse) {
  const a = adresseSure(adresse);
  if (a === '' || /\\/.test(a) || /^\/\//.test(a)) return '';
  const schema = /^([A-Za-z][A-Za-z0-9+.-]*):/.exec(a);
  return !schema || schema[1].toLowerCase() === 'https' ? a : '';
}

// The engine folder copied beside the page.
const BASE_LOCALE = 'oral/';

/** The engine's folder as the page carries it (ORAL_BASE). */
export function baseOrale(modele) {
  const jsk = modele.jsk && typeof modele.jsk === 'object' ? modele.jsk : {};
  const url = adresseMoteurPermise(jsk.moteurUrl);
  return (jsk.moteur ?? 'local') !== 'local' && url !== '' ? url : BASE_LOCALE;
}

/**
 * Whether the page of the model is listening practice only: made by a
 * program without the speech recogniser (`reconnaissance` false), its
 * engine the copy beside it, which such a program does not write.
 */
export function ecouteSeule(modele, reconnaissance) {
  return !reconnaissance && baseOrale(modele) === BASE_LOCALE;
}
