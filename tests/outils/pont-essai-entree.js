// Entry of the test build of the bridge (tests only, never embedded): the
// program's pont-api.js, except that the update check fetches version.json
// from the address a test puts in window.__QB_MAJ_URL (a loopback server)
// before the page's scripts run.
import { moteurPages } from '../../pages/pont/moteur-pages.js';
import { demarrerPont } from '../../pages/pont/demarrage.js';

const adresse = window.__QB_MAJ_URL;
const Maj = typeof adresse === 'string' ? { ...moteurPages.Maj, FICHIER_VERSION: adresse } : moteurPages.Maj;
demarrerPont(window, { ...moteurPages, Maj });
