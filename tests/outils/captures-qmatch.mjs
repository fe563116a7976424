// One screenshot of each QMatch and QMap page form in the default look.
//   node tests/outils/captures-qmatch.mjs [output folder] [width]
// The images are for looking at; they are not kept in the repository.
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { lancerNavigateur, demarrerServeur } from './page-eleve.mjs';
import { FORMES, pageDe, imagePng } from './pages-qmatch.mjs';

const sortie = process.argv[2] || '/tmp/captures-qmatch';
const largeur = Number(process.argv[3] || 1000);
mkdirSync(sortie, { recursive: true });

const nav = await lancerNavigateur();
const srv = await demarrerServeur();
srv.publier('/carte.png', imagePng());
try {
  for (const forme of FORMES.filter((f) => process.argv.length < 5 || process.argv.slice(4).includes(f))) {
    srv.publier(`/${forme}.htm`, pageDe(forme));
    const contexte = await nav.newContext({ viewport: { width: largeur, height: 900 } });
    const page = await contexte.newPage();
    page.on('pageerror', (e) => console.error(forme, e.message));
    await page.goto(srv.url(`/${forme}.htm`));
    await page.waitForTimeout(800);
    const fichier = join(sortie, `${forme}.png`);
    await page.screenshot({ path: fichier, fullPage: true });
    console.log(fichier);
    await contexte.close();
  }
} finally {
  await srv.fermer();
  await nav.close();
}
