// Build step of the engine: bundles the page entry with esbuild into
// pont-api.js and embeds the template store in it as MAGASIN_MODELES.
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import * as esbuild from 'esbuild';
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

export async function construireMoteur({ sortie, entree = join(ICI, 'page.mjs'), nom = 'pont-api.js' }) {
  await esbuild.build({
    entryPoints: [entree],
    bundle: true,
    format: 'iife',
    platform: 'browser',
    target: ['es2022'],
    outfile: join(sortie, nom),
    plugins: [pluginMagasin()],
    logLevel: 'warning',
    legalComments: 'none',
  });
}
