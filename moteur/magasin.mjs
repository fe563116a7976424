// The embedded template store: path under /moteur/ -> base64 of the file.
// Under node the files are read from the folders beside this module. The
// front-end build replaces this module (see construire.mjs): the pages get
// the files they need at start in their script and fetch the others when
// first needed (magasin-differe.mjs); the same three names are exported.
import { DOSSIERS_MAGASIN, lireMagasinDepuisDisque } from './magasin-disque.mjs';

export const MAGASIN_MODELES = Object.freeze(await lireMagasinDepuisDisque(DOSSIERS_MAGASIN));

/** Resolves once every file of the store can be read: at once here. */
export async function chargerMagasin() {
  return MAGASIN_MODELES;
}

/** Whether a file of the store is still to be fetched: never here. */
export const enAttente = () => false;
