// One screenshot of each student-page form of the corpus, in the default
// look, and with --sombre in the dark mode as well.
//   node tests/outils/captures-qmatch.mjs [output folder] [width] [--sombre] [form...]
// The forms are the corpus page names (liste, qmix-glisser...); all by default.
// The images are for looking at; they are not kept in the repository.
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { lancerNavigateur, demarrerServeur, wavSinus } from './page-eleve.mjs';
import { FORMES, pageDe, imagePng } from './pages-qmatch.mjs';
import { MODELES_OUTILS } from './corpus-pages.mjs';

const [sortie = '/tmp/captures-pages', largeurTexte = '1000', ...reste] = process.argv.slice(2);
const largeur = Number(largeurTexte);
const sombre = reste.includes('--sombre');
const demandees = reste.filter((a) => a !== '--sombre');
const toutes = [...FORMES, ...Object.keys(MODELES_OUTILS)];
mkdirSync(sortie, { recursive: true });

const nav = await lancerNavigateur();
const srv = await demarrerServeur();
srv.publier('/carte.png', imagePng());
srv.publier('/images/plaine.png', imagePng(200, 120));
srv.publier('/sounds/aigle.wav', wavSinus(1));
try {
  for (const forme of toutes.filter((f) => demandees.length === 0 || demandees.includes(f))) {
    srv.publier(`/${forme}.htm`, pageDe(forme));
    for (const mode of sombre ? ['light', 'dark'] : ['light']) {
      const contexte = await nav.newContext({ colorScheme: mode, viewport: { width: largeur, height: 900 } });
      const page = await contexte.newPage();
      page.on('pageerror', (e) => console.error(forme, e.message));
      await page.goto(srv.url(`/${forme}.htm`));
      await page.waitForFunction(() => document.readyState === 'complete');
      await page.waitForTimeout(800);
      const fichier = join(sortie, `${forme}${mode === 'dark' ? '-sombre' : ''}.png`);
      await page.screenshot({ path: fichier, fullPage: true });
      console.log(fichier);
      await contexte.close();
    }
  }
} finally {
  await srv.fermer();
  await nav.close();
}
