// The page API object `hp`: every page action that needs the native side,
// gathered from one bridge module per subsystem. Each is built from the
// command wrapper, the page-side engine and the translation function, so
// that it runs the same in the pages and in tests; the engine is checked
// against the members the bridge uses (moteur-registre.js) before anything
// is built (see moteur-pages.js for the pages' own).
import { accesMoteur } from './moteur-acces.js';
import { creerFenetres } from './fenetres.js';
import { creerRecents } from './recents.js';
import { creerExercices } from './exercices.js';
import { creerEditeurs } from './editeurs.js';
import { creerExports } from './exports.js';
import { creerIa } from './ia.js';
import { creerReglages } from './reglages.js';
import { creerMaj } from './maj.js';
import { creerMessages } from './messages.js';
import { creerKozt } from './kozt.js';

export function creerHp({ invoquer, moteur, T, fenetre, ecouteursMenu = [], champMenu = {} }) {
  const acces = accesMoteur(moteur);
  const messages = creerMessages({ invoquer, fenetre, ecouteursMenu, champMenu });
  // whether the program carries the speech recogniser, read at each page made
  const reconnaissance = () => hp.reconnaissanceVocale === true;
  const deps = {
    invoquer, moteur, acces, T, fenetre, info: messages.info, reconnaissance,
  };
  const hp = {
    ...creerFenetres(deps),
    ...creerRecents(deps),
    ...creerExercices(deps),
    ...creerEditeurs(deps),
    ...creerExports(deps),
    ...creerIa(deps),
    ...creerReglages(deps),
    ...creerMaj(deps),
    ...messages,
  };
  hp.kozt = creerKozt({ ...deps, integrer: acces.integrer, modelesPrets: acces.modelesPrets, lecteurPret: acces.lecteurPret });
  return hp;
}
