// Entry of pont-editeur.js, the editor pages' bridge (a module script run
// before the page's own): the page-side engine, the unit engine on demand,
// then the bridge.
import { moteurEditeur } from './moteur-editeur.js';
import { demarrerPont } from './demarrage.js';

demarrerPont(window, moteurEditeur);
