// Identity of the program for the pages and the engine, from the one source
// that the native side reads too (moteur/application.json).
import application from './application.json' with { type: 'json' };

export const PRODUIT = application.produit;
export const VERSION = application.version;
export const IDENTIFIANT = application.identifiant;
export const FABRICANT = application.fabricant;
// Host of the maker's web site (update check); a placeholder until the real one is set.
export const SITE_HOTE = application.site_hote;
export const SITE_ORIGINE = `https://${application.site_hote}`;
