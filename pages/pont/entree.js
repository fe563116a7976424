// Entry of pont-api.js: the page-side engine, then the bridge.
import { moteurPages } from './moteur-pages.js';
import { demarrerPont } from './demarrage.js';

demarrerPont(window, moteurPages);
