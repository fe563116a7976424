// Entry of pont-accueil.js, the home window's bridge: the catalogue and the
// update check now, the rest of the engine when a call first needs it.
import { CATALOGUE } from '../../moteur/catalogue.mjs';
import * as Maj from '../../moteur/maj.mjs';
import { demarrerAccueil } from './accueil.js';

demarrerAccueil(window, {
  CATALOGUE: CATALOGUE.types,
  Maj,
  chargerMoteur: async () => (await import('./moteur-accueil.js')).moteurAccueil(window),
});
