// Build step of pont-api.js: the engine and the bridge in one classic
// script (an IIFE) that every program page loads from its head.
import { build } from 'esbuild';
import { join } from 'node:path';
import { rmSync } from 'node:fs';

export async function construirePont(racine, sortie) {
  await build({
    entryPoints: [join(racine, 'pages', 'pont', 'entree.js')],
    outfile: join(sortie, 'pont-api.js'),
    bundle: true,
    format: 'iife',
    platform: 'browser',
    target: ['es2020'],
    charset: 'utf8',
    legalComments: 'none',
    logLevel: 'warning',
  });
  // The bridge's modules live in the bundle only, not as loose files.
  rmSync(join(sortie, 'pont'), { recursive: true, force: true });
}
