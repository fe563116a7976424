// Shared set-up of the bridge's browser tests: the test bundle (the bridge
// over the test engine), the server and the browser.
import { build } from 'esbuild';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pluginMagasin, pluginCatalogue } from '../../moteur/construire.mjs';
import { lancerNavigateur, servirPages, avecPage, RACINE } from '../outils/navigateur.mjs';

export async function preparer() {
  const gen = mkdtempSync(join(tmpdir(), 'qb-pont-'));
  await build({
    entryPoints: [join(RACINE, 'tests/pont/pages/essai-entree.js')],
    outfile: join(gen, 'pont-factice.js'),
    bundle: true, format: 'iife', platform: 'browser', logLevel: 'warning', plugins: [pluginMagasin(), pluginCatalogue()],
  });
  // the pages under the program's policy
  const serveur = await servirPages({ '/': 'web/genere', '/essai/': 'tests/pont/pages', '/essai-gen/': gen });
  const navigateur = await lancerNavigateur();
  return {
    serveur,
    navigateur,
    factice: `${serveur.url}essai/page-factice.html`,
    reelle: `${serveur.url}essai/page-reelle.html`,
    /** `corps(page, o)` on a page of a new context at `url` (options of avecPage), the context closed after. */
    avecPage: (url, options, corps) => avecPage(navigateur, { ...options, url }, (o) => corps(o.page, o)),
    async fermer() {
      await navigateur.close();
      await serveur.fermer();
      rmSync(gen, { recursive: true, force: true });
    },
  };
}
