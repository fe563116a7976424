// The tools that an AI service can fill, in catalogue order: those whose
// entry names their module of prompts (`invite`, in the tool's folder; see
// modules-outils.mjs). Each module holds its prompt texts in the seven
// languages, its answer schema, its check and its merge. The bundles carry
// this module with its imports written out by their build (pluginCatalogue,
// construire.mjs).
import { CATALOGUE } from '../catalogue.mjs';
import { modulesIa, registreIa } from '../modules-outils.mjs';

const racine = new URL('../../', import.meta.url);
export const OUTILS_IA = registreIa(await Promise.all(modulesIa(CATALOGUE)
  .map(async ([cle, chemin]) => [cle, await import(new URL(chemin, racine).href)])));
