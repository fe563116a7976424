// Where each tool keeps its own modules: its folder outils/<key>/ of the
// source tree holds its engine (moteur.mjs: the model, the file's reader
// and writer, the page builder) and, when its catalogue entry names one
// (`invite`), its AI prompts. The engine's registry (types/modules.mjs) and
// the AI's (ia/outils.mjs) are made from the catalogue by this list, by key
// and in catalogue order: under node each module is imported from its path;
// in the bundles, whose classic scripts cannot wait at their top level, the
// build writes the same imports out (pluginCatalogue, construire.mjs).

export const DOSSIER_OUTILS = 'outils';
const MODULE_MOTEUR = 'moteur.mjs';
export const DOSSIER_MODELES = 'modeles';

const outils = (catalogue) => catalogue.types.filter((t) => t.genre === 'outil');

/**
 * The folder of a type's own page templates (modeles/ in its folder), for
 * each type whose entry names its folder of the template store: [key, path
 * from the source root, store folder]. The store lays the folder's files
 * there (magasin-disque.mjs), where the page writers read them.
 */
export function dossiersModeles(catalogue) {
  return catalogue.types.filter((t) => t.templates)
    .map((t) => [t.cle, `${DOSSIER_OUTILS}/${t.cle}/${DOSSIER_MODELES}`, t.templates]);
}

/** The engine module of each tool of `catalogue`: [key, path from the source root]. */
export function modulesMoteur(catalogue) {
  return outils(catalogue).map((t) => [t.cle, `${DOSSIER_OUTILS}/${t.cle}/${MODULE_MOTEUR}`]);
}

/** The AI prompt module of each tool whose entry names one: [key, path from the source root]. */
export function modulesIa(catalogue) {
  return outils(catalogue).filter((t) => t.invite).map((t) => [t.cle, `${DOSSIER_OUTILS}/${t.cle}/${t.invite}`]);
}

/** The engine registry from [key, module] pairs: the modules by key, frozen. */
export function registreMoteurs(paires) {
  return Object.freeze(Object.fromEntries(paires));
}

/**
 * The AI registry from [key, module] pairs: each module's prompts (its
 * default export), which must say they are its tool's.
 */
export function registreIa(paires) {
  return Object.freeze(paires.map(([cle, module]) => {
    if (module.default?.type !== cle) {
      throw new Error(`${DOSSIER_OUTILS}/${cle} : le module d'invites est celui de « ${module.default?.type} », pas de « ${cle} »`);
    }
    return module.default;
  }));
}
