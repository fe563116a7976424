// The user's settings file, as the native side read it for a window
// (window.__QB_CFG_B64), put in the page-side engine's file store before
// anything reads settings.
import { CFG_UTILISATEUR } from '../../moteur/defauts.mjs';
import { depuisBase64 } from './aides.js';

export function installerCfgFenetre(fenetre, moteur) {
  try {
    const b64 = fenetre.__QB_CFG_B64;
    if (typeof b64 === 'string' && b64 !== '') moteur.fs.writeFileSync(CFG_UTILISATEUR, depuisBase64(b64));
  } catch {
    // the copy left in browser storage, or the defaults, will serve
  }
  try {
    moteur.Defauts?.definirCfgUtilisateur?.(CFG_UTILISATEUR);
  } catch {
    // the defaults of the template store serve
  }
}
