// The test build of the bridge: pont-api.js and the home window's
// accueil.js (with the engine it fetches) made exactly as the front-end build
// makes them, from entries that let a test point the update check at a
// loopback server (window.__QB_MAJ_URL; see pont-essai-entree.js and
// accueil-essai-entree.js). The program's own bundles read no such address.
// Laid over web/genere by the page and host tests that need it:
//
//   const dossier = await dossierPontEssai();   // holds pont-api.js, accueil.js
//   servirPages({ '/': ['web/genere', dossier] })
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { PAQUETS, construirePaquet, construireAccueil } from '../../web/construire.mjs';

const RACINE = fileURLToPath(new URL('../..', import.meta.url));

let dossier = null;

/** The folder holding the test build of pont-api.js and accueil.js (built once per process). */
export async function dossierPontEssai() {
  if (!dossier) {
    dossier = (async () => {
      const d = mkdtempSync(join(tmpdir(), 'qb-pont-essai-'));
      process.once('exit', () => rmSync(d, { recursive: true, force: true }));
      const pont = PAQUETS.find((p) => p.fichier === 'pont-api.js');
      await construirePaquet({ ...pont, entree: 'tests/outils/pont-essai-entree.js' }, RACINE, d);
      await construireAccueil('tests/outils/accueil-essai-entree.js', RACINE, d);
      return d;
    })();
  }
  return dossier;
}
