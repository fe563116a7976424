// The catalogue of exercise types as read and checked (see catalogue.mjs).
// The pages' bundles carry it already checked by their build, as frozen
// data (pluginCatalogue, moteur/construire.mjs), so that a window does not
// check it again at each start.
import brut from '../moteur/types-exercice.json' with { type: 'json' };
import { verifierCatalogue } from './verifier-catalogue.mjs';

export const CATALOGUE = verifierCatalogue(brut);
