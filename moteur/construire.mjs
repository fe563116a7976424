// Build step of the engine: the esbuild plugin that embeds the template store
// in the bundle that carries the engine (pont-api.js, web/construire.mjs) as
// MAGASIN_MODELES.
import { fileURLToPath } from 'node:url';
import { DOSSIERS_MAGASIN, lireMagasinDepuisDisque } from './magasin-disque.mjs';

const ICI = fileURLToPath(new URL('.', import.meta.url));

// esbuild plugin: the store module becomes the table of the store's files.
export function pluginMagasin() {
  return {
    name: 'qb-magasin',
    setup(build) {
      build.onLoad({ filter: /[\\/]moteur[\\/]magasin\.mjs$/ }, async () => {
        const magasin = await lireMagasinDepuisDisque(DOSSIERS_MAGASIN);
        return {
          contents: `export const MAGASIN_MODELES = Object.freeze(${JSON.stringify(magasin)});\n`,
          loader: 'js',
          resolveDir: ICI,
        };
      });
    },
  };
}
