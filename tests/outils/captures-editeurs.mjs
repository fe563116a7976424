// Screenshots of the eight editors to look at: each opened on an exercise of
// the corpus (the native stand-in), in light and dark mode, with its
// Configure dialog and its worksheet dialog.
//   node tests/outils/captures-editeurs.mjs DIR [type...]
// The images are for looking at (before and after a change of the editors);
// they are not kept in the repository.
import { mkdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { preparer } from '../editeurs/commun.mjs';

const racine = fileURLToPath(new URL('../..', import.meta.url));
const [dossier = '/tmp/captures-editeurs', ...choisis] = process.argv.slice(2);
mkdirSync(dossier, { recursive: true });

// The exercise each editor shows: a corpus file with content.
const EXERCICES = {
  jmatch: 'jmatch/glisser.jmt',
  jquiz: 'jquiz/quatre-types.jqz',
  jcloze: 'jcloze/trous.jcl',
  jmix: 'jmix/suivantes.jmx',
  jcross: 'jcross/accents.jcw',
  jmm: 'jmm/zones.jmt',
  jtl: 'jtl/special.jtl',
  jspeak: 'jspeak/objets.jsk',
};

const env = await preparer();
try {
  for (const [type, source] of Object.entries(EXERCICES)) {
    if (choisis.length && !choisis.includes(type)) continue;
    const f = `/exos/${source.split('/')[1]}`;
    const natifA = { fichiers: { [f]: readFileSync(join(racine, 'tests', 'corpus', source)).toString('base64') } };
    for (const mode of ['clair', 'sombre']) {
      const contexte = { viewport: { width: 1200, height: 760 }, colorScheme: mode === 'sombre' ? 'dark' : 'light' };
      await env.avecEditeur({ page: `editeur-${type}.html`, f, natifA, contexte }, async (page) => {
        await page.evaluate((m) => window.qbMode.choisir(m), mode);
        // the floating bar is arranged once the header is complete
        await page.waitForFunction(() => document.querySelector('.barre')?.dataset.flottant === '1');
        await page.screenshot({ path: join(dossier, `${type}-${mode}.png`) });
        if (mode !== 'clair') return;
        if (await page.isVisible('#t-config')) {
          await page.click('#t-config');
          await page.waitForSelector('[role="tab"]');
          await page.screenshot({ path: join(dossier, `${type}-configurer.png`) });
          await page.keyboard.press('Escape');
        }
        const papier = await page.$('#t-papier');
        if (papier) {
          await page.evaluate(() => document.getElementById('t-papier').click());
          await page.waitForSelector('#voile-papier:not([hidden])');
          await page.screenshot({ path: join(dossier, `${type}-papier.png`) });
        }
      });
    }
  }
} finally {
  await env.fermer();
}
