// One screenshot per page look, light and dark, of the runtime test page.
//   node tests/outils/captures-habillages.mjs [output folder] [width]
// The images are for looking at; they are not kept in the repository.
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { LOOKS } from '../../moteur/habillages.mjs';
import { pageEssai } from './page-essai.mjs';
import { lancerNavigateur, demarrerServeur, wavSinus } from './page-eleve.mjs';

const sortie = process.argv[2] || '/tmp/captures-habillages';
const largeur = Number(process.argv[3] || 1000);
mkdirSync(sortie, { recursive: true });

const nav = await lancerNavigateur();
const srv = await demarrerServeur();
srv.publier('/sounds/a.wav', wavSinus(1));
try {
  for (const cle of Object.keys(LOOKS)) {
    srv.publier(`/${cle}.htm`, pageEssai({ habillage: cle, secondes: 90, g: { 'contents-url': 'index.htm', 'include-contents': '1', 'include-next-ex': '1' }, suivant: 'suite.htm' }));
    for (const mode of ['light', 'dark']) {
      const contexte = await nav.newContext({ colorScheme: mode, viewport: { width: largeur, height: 900 } });
      const page = await contexte.newPage();
      await page.goto(srv.url(`/${cle}.htm`));
      await page.waitForTimeout(1100);
      const fichier = join(sortie, `${cle}-${mode === 'light' ? 'clair' : 'sombre'}.png`);
      await page.screenshot({ path: fichier, fullPage: true });
      if (process.argv.includes('--retour')) {
        await page.click('#CheckButton1');
        await page.screenshot({ path: fichier.replace('.png', '-retour.png') });
      }
      console.log(fichier);
      await contexte.close();
    }
  }
} finally {
  await srv.fermer();
  await nav.close();
}
