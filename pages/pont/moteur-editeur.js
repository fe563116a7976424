// The page-side engine of the editor pages (pont-editeur.js): every member
// of moteur-pages.js but the unit engine, which only the unit window uses:
// `chargerKozt` fetches it (a module of its own) the first time a unit call
// needs it, and resolves with it. The worksheet builders come by tool in the
// same way (Fiches.charger).
import { moteurSansUnite } from './moteur-sans-kozt.js';

export const moteurEditeur = {
  ...moteurSansUnite,
  async chargerKozt() {
    if (!moteurEditeur.Kozt) moteurEditeur.Kozt = (await import('../../outils/kozt/moteur/index.mjs')).Kozt;
    return moteurEditeur.Kozt;
  },
};
