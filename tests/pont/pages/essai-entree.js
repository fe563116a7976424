// The bridge over the test engine, for the bridge's browser tests; the update
// check asks the address a test gives (a loopback server), as in the test
// build of the bridge.
import { demarrerPont } from '../../../pages/pont/demarrage.js';
import { creerMoteurFactice } from './moteur-factice.js';

const moteur = creerMoteurFactice();
if (typeof window.__QB_MAJ_URL === 'string') moteur.Maj.FICHIER_VERSION = window.__QB_MAJ_URL;
window.__moteurFactice = moteur;
window.__pontEssai = demarrerPont(window, moteur);
