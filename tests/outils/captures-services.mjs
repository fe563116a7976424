// Screenshots of the editor's services to look at: the QMatch editor with
// the live preview open, in light and dark mode, the Configure dialog on
// its Appearance tab, and the AI filling dialog of the QQuiz editor (its
// settings open, with a key kept in a keyring that does not answer, then
// the QQuiz filled) in French and German, light and dark.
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
  const ia = { mode: 'openai', endpoint: '', modele: 'gpt-4o-mini', cle: '', historique: [
    { module: 'jquiz', niveau: '4e', theme: 'present perfect', nombre: 10, date: '2025-03-02' }], cleStockage: 'trousseau-injoignable' };
  for (const langue of ['fr', 'de']) {
    for (const mode of ['clair', 'sombre']) {
      await env.avecEditeur({
        page: 'editeur-jquiz.html', natifA: { reponses: { ia_lire: ia } }, scripts: [`localStorage.setItem('qb-langue', '${langue}');`],
        contexte: { viewport: { width: 1200, height: 760 }, colorScheme: mode === 'sombre' ? 'dark' : 'light' },
      }, async (page) => {
        await page.evaluate((m) => window.qbMode.choisir(m), mode);
        await page.click('#t-plus');
        await page.click('#t-ia');
        await page.waitForFunction(() => !document.getElementById('voile-ia').hidden);
        await page.fill('#ia-theme', 'present perfect');
        await page.fill('#ia-reponse', JSON.stringify({ questions: [{ question: 'sel & poivre, tombe <i>du ciel</i>', answers: ['a', 'b'] }] }));
        await page.screenshot({ path: join(dossier, `ia-${langue}-${mode}.png`) });
        await page.click('#ia-reglages');
        await page.$eval('#ia-cle-etat', (e) => e.scrollIntoView({ block: 'center' }));
        await page.screenshot({ path: join(dossier, `ia-reglages-${langue}-${mode}.png`) });
        // inserted: the characters as written, the question's field readable above its four answers
        await page.fill('#ia-reponse', JSON.stringify({ questions: [{ question: 'Salt & pepper: which one is <i>not</i> a spice?', answers: ['salt', 'pepper', 'paprika', 'cumin'], feedback: '3 < 4' }] }));
        await page.click('#ia-inserer');
        await page.waitForFunction(() => document.getElementById('voile-ia').hidden);
        await page.screenshot({ path: join(dossier, `ia-insere-${langue}-${mode}.png`) });
      });
    }
  }
} finally {
  await env.fermer();
}
