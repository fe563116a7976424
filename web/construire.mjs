// Front-end build: lays out web/genere/, the directory of every file the
// program embeds, from pages/, moteur/, oral/ and manuel/.
import { mkdirSync, rmSync, cpSync, existsSync } from 'node:fs';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { construirePont } from '../pages/pont/construire.mjs';

const racine = fileURLToPath(new URL('..', import.meta.url));
const sortie = join(racine, 'web', 'genere');

rmSync(sortie, { recursive: true, force: true });
mkdirSync(sortie, { recursive: true });
for (const dossier of ['pages', 'manuel', 'oral']) {
  const source = join(racine, dossier);
  if (existsSync(source)) cpSync(source, dossier === 'pages' ? sortie : join(sortie, dossier), { recursive: true });
}

// The engine and bridge bundle, pont-api.js.
await construirePont(racine, sortie);
