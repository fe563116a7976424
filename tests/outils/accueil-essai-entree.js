// Entry of the test build of the home window's script (tests only, never
// embedded): the program's accueil.js, except that the update check
// fetches version.json from the address a test puts in
// window.__QB_MAJ_URL (a loopback server) before the page's scripts run.
import * as MajProgramme from '../../moteur/maj.mjs';
import { demarrerFenetreAccueil } from '../../pages/accueil/demarrage.js';

const adresse = window.__QB_MAJ_URL;
const Maj = typeof adresse === 'string' ? { ...MajProgramme, FICHIER_VERSION: adresse } : MajProgramme;
demarrerFenetreAccueil(window, { Maj });
