// The embedded template store: path under /moteur/ -> base64 of the file.
// The front-end build replaces this module with the table of the store's
// files (see construire.mjs); under node the same files are read from the
// folders beside this module.
import { DOSSIERS_MAGASIN, lireMagasinDepuisDisque } from './magasin-disque.mjs';

export const MAGASIN_MODELES = Object.freeze(await lireMagasinDepuisDisque(DOSSIERS_MAGASIN));
