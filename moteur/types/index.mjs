// The tools as their engine modules publish them to the registry frame
// (registre.mjs), which adds what the catalogue of types says of them; the
// modules are the catalogue's (types/modules.mjs), each found by its key.
import { MODULES } from './modules.mjs';

// What the frame takes of a tool's module: the model, the file's reader and
// writer, the page builder; the subtitle its page shows, when a page format
// may name itself there; for a tool of pictures with zones, the picture's
// name and its zones.
const FONCTIONS = ['modeleVide', 'lire', 'ecrire', 'genererHtm', 'sousTitre', 'imageJmm', 'zonesImage'];

function entree(module) {
  return Object.freeze(Object.fromEntries(FONCTIONS.filter((f) => module[f]).map((f) => [f, module[f]])));
}

export const ENTREES = Object.freeze(Object.fromEntries(Object.entries(MODULES).map(([cle, module]) => [cle, entree(module)])));

export { MODULES };
