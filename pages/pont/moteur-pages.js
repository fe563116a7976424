// The whole page-side engine as the bridge sees it (see moteur-sans-kozt.js
// for its members), with the unit engine:
//   Kozt           the unit engine (modeleVide, lire, ecrire, lireJms, typeDe, ouvrir,
//                  infos, contenuQbu, dossierCommun, racineDe; creer, scorm, dossierSuggere,
//                  nomSur; masher, the generation of pages)
import { moteurSansUnite } from './moteur-sans-kozt.js';
import { Kozt } from '../../outils/kozt/moteur/index.mjs';

export const moteurPages = { ...moteurSansUnite, Kozt };
