// Entry of the test build of the home window's bridge (tests only, never
// embedded): the program's pont-accueil.js, except that the update check
// fetches version.json from the address a test puts in
// window.__QB_MAJ_URL (a loopback server) before the page's scripts run.
import { CATALOGUE } from '../../moteur/catalogue.mjs';
import * as MajProgramme from '../../moteur/maj.mjs';
import { demarrerAccueil } from '../../pages/pont/accueil.js';

const adresse = window.__QB_MAJ_URL;
const Maj = typeof adresse === 'string' ? { ...MajProgramme, FICHIER_VERSION: adresse } : MajProgramme;
demarrerAccueil(window, {
  CATALOGUE: CATALOGUE.types,
  Maj,
  chargerMoteur: async () => (await import('../../pages/pont/moteur-accueil.js')).moteurAccueil(window),
});
