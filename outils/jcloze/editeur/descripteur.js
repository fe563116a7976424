// QCloze as the editors know it: its catalogue entry (moteur/types-exercice.json)
// with its rules (jcloze.js) and its editing view (vue.js); its worksheet
// (fiche.js) travels with the bridge's engine.
import { descripteurOutil } from '../../../pages/editeurs/noyau/descripteur.js';
import * as QC from './jcloze.js';
import { monter } from './vue.js';

export default descripteurOutil('jcloze', {
  statut: QC.statut,
  verifier: QC.verifier,
  monter,
});
