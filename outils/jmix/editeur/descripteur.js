// QMix as the editors know it: its catalogue entry (moteur/types-exercice.json)
// with its rules (jmix.js) and its editing view (vue.js); its worksheet
// (fiche.js) travels with the bridge's engine. Its status names the
// sentence being edited (the view's selection).
import { descripteurOutil } from '../../../pages/editeurs/noyau/descripteur.js';
import * as QX from './jmix.js';
import { monter } from './vue.js';

export default descripteurOutil('jmix', {
  statut: (modele, T, { selection = 0 } = {}) => QX.statut(modele, selection, T),
  verifier: QX.verifier,
  monter,
});
