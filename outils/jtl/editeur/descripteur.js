// QLine as the editors know it: its catalogue entry (moteur/types-exercice.json)
// with its rules (jtl.js) and its editing view (vue.js); its worksheet
// (fiche.js) travels with the bridge's engine. The check judges the format
// of the last create request (the timeline shown in order until an
// exercise is asked for).
import { descripteurOutil } from '../../../pages/editeurs/noyau/descripteur.js';
import * as QL from './jtl.js';
import { monter } from './vue.js';

export default descripteurOutil('jtl', {
  statut: QL.statut,
  verifier: (modele, T, { demande } = {}) => QL.verifier(modele, demande || 'decouverte', T),
  monter,
});
