// The engine module of each tool of the catalogue, by key (see
// modules-outils.mjs). The bundles carry this module with its imports
// written out by their build (pluginCatalogue, construire.mjs).
import { CATALOGUE } from '../catalogue.mjs';
import { modulesMoteur, registreMoteurs } from '../modules-outils.mjs';

const racine = new URL('../../', import.meta.url);
export const MODULES = registreMoteurs(await Promise.all(modulesMoteur(CATALOGUE)
  .map(async ([cle, chemin]) => [cle, await import(new URL(chemin, racine).href)])));
