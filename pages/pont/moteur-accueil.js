// The whole page-side engine as the home window fetches it on demand (see
// accueil.js), with the window's settings file in its store, as the editors
// have it.
import { moteurPages } from './moteur-pages.js';
import { installerCfgFenetre } from './cfg-fenetre.js';

export function moteurAccueil(fenetre) {
  installerCfgFenetre(fenetre, moteurPages);
  return moteurPages;
}
