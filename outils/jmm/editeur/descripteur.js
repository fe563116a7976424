// QMap as the editors know it: its catalogue entry (moteur/types-exercice.json)
// with its rules (jmm.js) and its editing view (vue.js); its worksheet
// (fiche.js, which needs the picture and its zones) travels with the
// bridge's engine.
import { descripteurOutil } from '../../../pages/editeurs/noyau/descripteur.js';
import * as QP from './jmm.js';
import { monter } from './vue.js';

export default descripteurOutil('jmm', {
  statut: QP.statut,
  verifier: QP.verifier,
  monter,
});
