// QVrai as the editors know it: its catalogue entry (moteur/types-exercice.json)
// with its rules (regles.js) and its editing view (vue.js).
import { descripteurOutil } from '../../../pages/editeurs/noyau/descripteur.js';
import * as QV from './regles.js';
import { monter } from './vue.js';

export default descripteurOutil('jvrai', {
  statut: QV.statut,
  verifier: (modele, T) => QV.verifier(modele, T),
  monter,
});
