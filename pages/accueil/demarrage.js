// The home window's start: its bridge (`hp`, and the part of the engine the
// page reads, when the native side is there), then its page, handed both.
// The whole page-side engine is fetched only when a call first needs it
// (opening a file), from its own module.
import { CATALOGUE } from '../../moteur/catalogue.mjs';
import { demarrerAccueil } from '../pont/accueil.js';
import { demarrerPageAccueil } from './page.js';

/** Starts the home window in `fenetre`, with `Maj` the update check's module. */
export function demarrerFenetreAccueil(fenetre, { Maj }) {
  const { hp, pontPresent } = demarrerAccueil(fenetre, {
    CATALOGUE: CATALOGUE.types,
    Maj,
    chargerMoteur: async () => (await import('../pont/moteur-accueil.js')).moteurAccueil(fenetre),
  });
  demarrerPageAccueil(fenetre, { hp: pontPresent ? hp : null, CATALOGUE: CATALOGUE.types, Maj });
}
