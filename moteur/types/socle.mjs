// What the tool modules take from the engine's common layer: the XML helpers,
// the shared envelope of the Hot Potatoes files, the JSON framing of our own
// files and the settings defaults.
export {
  enfant, enfants, texte, htmlUnescape, esc, unOctetParCaractere, poserCle, sectionSure, texteJson,
} from '../communs.mjs';
export {
  lireEnveloppe, ecrireEnveloppe, lireJsonEncadre, ecrireJsonEncadre,
} from '../enveloppe.mjs';
export { reglagesDefaut, modeleGlobalDefaut } from '../defauts.mjs';
