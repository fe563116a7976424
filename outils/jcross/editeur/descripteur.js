// QCross as the editors know it: its catalogue entry (moteur/types-exercice.json)
// with its rules (jcross.js) and its editing view (vue.js); its worksheet
// (fiche.js) travels with the bridge's engine.
import { descripteurOutil } from '../../../pages/editeurs/noyau/descripteur.js';
import * as QC from './jcross.js';
import { monter } from './vue.js';

export default descripteurOutil('jcross', {
  statut: QC.statut,
  verifier: QC.verifier,
  monter,
});
