// Entry of accueil.js, the home window's one script (run deferred, once its
// page is read): its bridge, then its page.
import * as Maj from '../../moteur/maj.mjs';
import { demarrerFenetreAccueil } from './demarrage.js';

demarrerFenetreAccueil(window, { Maj });
