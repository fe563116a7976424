// The bridge over the test engine, for the bridge's browser tests.
import { demarrerPont } from '../../../pages/pont/demarrage.js';
import { creerMoteurFactice } from './moteur-factice.js';

const moteur = creerMoteurFactice();
window.__moteurFactice = moteur;
window.__pontEssai = demarrerPont(window, moteur);
