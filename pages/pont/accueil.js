// The bridge of the home window: the calls its page makes (the tiles, open,
// manual, language, recent files, version and updates, messages), built
// from the same bridge modules as the editors' `hp`, with only what the
// window needs to draw: the catalogue and the update check. Reading a file
// before its window opens needs the exercise engine (the file's type, the
// tool's reader): the bridge's access to it answers once the whole
// page-side engine is fetched (moteur-accueil.js, a module of its own),
// which starts as soon as a file is to be opened, while the teacher
// chooses it.
import { NOM_GLOBAL_NATIF } from './global-natif.js';
import { creerInvoquer } from './invoquer.js';
import { traductionDe } from '../interface/traduction.js';
import { bloquerNavigation } from './navigation.js';
import { accesMoteur } from './moteur-acces.js';
import { creerFenetres } from './fenetres.js';
import { creerRecents } from './recents.js';
import { creerMaj } from './maj.js';
import { creerMessages } from './messages.js';

// The home window's calls that read a file, and so need the whole engine.
export const APPELS_AVEC_MOTEUR = Object.freeze(['ouvrirFichier', 'fichiersRecentsOuvrir']);

/**
 * The home window's `hp`: `Maj` is the update check's module; `chargerMoteur`
 * resolves with the whole page-side engine (called once, when a file is
 * first to be opened, and again after a failed load).
 */
export function creerHpAccueil({ invoquer, T, fenetre, Maj, chargerMoteur }) {
  let complet = null;
  const accesPret = () => {
    if (!complet) {
      complet = Promise.resolve().then(chargerMoteur).then(accesMoteur);
      complet.catch(() => { complet = null; });
    }
    return complet;
  };
  // what the file-reading calls use of the bridge's access to the engine
  const acces = {
    typeDuFichier: async (chemin, octets) => (await accesPret()).typeDuFichier(chemin, octets),
    entree: async (type) => (await accesPret()).entree(type),
    lecteurPret: async () => (await accesPret()).lecteurPret(),
  };
  const messages = creerMessages({ invoquer, fenetre, ecouteursMenu: [] });
  const deps = { invoquer, moteur: { Maj }, acces, T, fenetre, info: messages.info };
  const hp = { ...creerFenetres(deps), ...creerRecents(deps), ...creerMaj(deps), ...messages };
  for (const nom of APPELS_AVEC_MOTEUR) {
    const appel = hp[nom];
    hp[nom] = (...args) => {
      accesPret().catch(() => {});
      return appel(...args);
    };
  }
  return hp;
}

/**
 * Runs the home window's start-up in `fenetre`: its `hp` and the part of the
 * engine its page reads (`qbMoteur`: the catalogue's entries, the update
 * check), installed when the native side is present. Answers what it built.
 */
export function demarrerAccueil(fenetre, { CATALOGUE, Maj, chargerMoteur }) {
  const invoquer = creerInvoquer(fenetre);
  const hp = creerHpAccueil({ invoquer, T: traductionDe(fenetre), fenetre, Maj, chargerMoteur });
  const pontPresent = fenetre[NOM_GLOBAL_NATIF] != null;
  if (pontPresent) {
    bloquerNavigation(fenetre.document);
    fenetre.hp = hp;
    fenetre.qbMoteur = { CATALOGUE, Maj };
  }
  return { hp, invoquer, pontPresent };
}
