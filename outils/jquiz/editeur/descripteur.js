// QQuiz as the editors know it: its catalogue entry (moteur/types-exercice.json)
// with its rules (jquiz.js) and its editing view (vue.js); its worksheet
// (fiche.js) travels with the bridge's engine.
import { descripteurOutil } from '../../../pages/editeurs/noyau/descripteur.js';
import * as QQ from './jquiz.js';
import { monter } from './vue.js';

export default descripteurOutil('jquiz', {
  statut: QQ.statut,
  verifier: QQ.verifier,
  monter,
});
