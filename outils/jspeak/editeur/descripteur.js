// QSpeak as the editors know it: its catalogue entry (moteur/types-exercice.json)
// with its rules (jspeak.js) and its editing view (vue.js). The check
// compares the score's address with the shipped default's host, and knows
// whether the program carries the speech recogniser; the preview runs the
// program's own recogniser.
import { descripteurOutil } from '../../../pages/editeurs/noyau/descripteur.js';
import * as QS from './jspeak.js';
import { monter } from './vue.js';

export default descripteurOutil('jspeak', {
  statut: QS.statut,
  verifier: (modele, T, { moteur, hp } = {}) => QS.verifier(modele, QS.hote(moteur?.Defauts?.cfgParDefaut().global?.['formmail-url']), T,
    { reconnaissance: !!hp?.reconnaissanceVocale }),
  monter,
  modeleApercu: QS.modeleApercu,
});
