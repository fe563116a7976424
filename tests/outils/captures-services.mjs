// Screenshots of the editor's services to look at: the QMatch editor with
// the live preview open, in light and dark mode, and the Configure dialog
// on its Appearance tab.
//   node tests/outils/captures-services.mjs DIR
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { preparer, fichierJmt } from '../editeurs/commun.mjs';

const dossier = process.argv[2] || 'captures-services';
mkdirSync(dossier, { recursive: true });
const env = await preparer();
const fichier = '/exos/animaux.jmt';
const natifA = { fichiers: { [fichier]: fichierJmt([['chat', 'cat'], ['chien', 'dog'], ['vache', 'cow']], { titre: 'Les animaux', format: 'liste' }) } };
try {
  for (const mode of ['clair', 'sombre']) {
    await env.avecEditeur({ f: fichier, natifA, largeur: 1300, contexte: { viewport: { width: 1300, height: 800 }, colorScheme: mode === 'sombre' ? 'dark' : 'light' } }, async (page) => {
      await page.evaluate((m) => window.qbMode.choisir(m), mode);
      await page.click('#t-apercu-live');
      await page.frameLocator('#apercu-live-cadre').locator('#CheckButton1').waitFor();
      await page.screenshot({ path: join(dossier, `apercu-live-${mode}.png`) });
    });
  }
  await env.avecEditeur({ f: fichier, natifA, largeur: 1300, contexte: { viewport: { width: 1300, height: 800 } } }, async (page) => {
    await page.click('#t-config');
    await page.click('[role="tab"]:text-is("Apparence")');
    await page.frameLocator('.cadre-apercu-cfg').locator('#CheckButton1').waitFor();
    await page.screenshot({ path: join(dossier, 'configurer-apparence.png') });
  });
} finally {
  await env.fermer();
}
