// QMatch as the editors know it: its catalogue entry (moteur/types-exercice.json)
// with its rules (jmatch.js) and its editing view (vue.js); its worksheet
// (fiche.js) travels with the bridge's engine. A QMap exercise shares its
// file format: the QMatch editor leaves it to the QMap editor.
import { descripteurOutil } from '../../../pages/editeurs/noyau/descripteur.js';
import * as QM from './jmatch.js';
import { monter } from './vue.js';

export default descripteurOutil('jmatch', {
  statut: QM.statut,
  verifier: QM.verifier,
  monter,
  editeurPour: (modele) => (QM.estJmm(modele) ? 'jmm' : null),
});
