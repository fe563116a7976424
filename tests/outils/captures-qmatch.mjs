// One screenshot of each student page form of the corpus, in the default
// look, light and (with --sombre) dark.
//   node tests/outils/captures-qmatch.mjs [output folder] [width] [--sombre] [form...]
// The images are for looking at; they are not kept in the repository.
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { lancerNavigateur, demarrerServeur, wavSinus } from './page-eleve.mjs';
import { FORMES, pageDe, imagePng } from './pages-qmatch.mjs';
import { MODELES_QUESTIONS } from './corpus-questions.mjs';

const [sortie = '/tmp/captures-qmatch', largeur = '1000', ...reste] = process.argv.slice(2);
const modes = reste.includes('--sombre') ? ['light', 'dark'] : ['light'];
const choisies = reste.filter((a) => a !== '--sombre');
mkdirSync(sortie, { recursive: true });

const nav = await lancerNavigateur();
const srv = await demarrerServeur();
srv.publier('/carte.png', imagePng());
for (const son of ['ecoute.wav', 'phrase1.wav', 'phrase2.wav']) srv.publier(`/sounds/${son}`, wavSinus(0.5));
try {
  for (const forme of [...FORMES, ...Object.keys(MODELES_QUESTIONS)].filter((f) => choisies.length === 0 || choisies.includes(f))) {
    srv.publier(`/${forme}.htm`, pageDe(forme));
    for (const mode of modes) {
      const contexte = await nav.newContext({ viewport: { width: Number(largeur), height: 900 }, colorScheme: mode });
      const page = await contexte.newPage();
      page.on('pageerror', (e) => console.error(forme, e.message));
      await page.goto(srv.url(`/${forme}.htm`));
      await page.waitForTimeout(800);
      const fichier = join(sortie, `${forme.replace(/\./g, '-')}${mode === 'dark' ? '-sombre' : ''}.png`);
      await page.screenshot({ path: fichier, fullPage: true });
      console.log(fichier);
      await contexte.close();
    }
  }
} finally {
  await srv.fermer();
  await nav.close();
}
