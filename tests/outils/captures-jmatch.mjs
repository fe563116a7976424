// One screenshot of each student page form of the corpus (QMatch and QMap
// forms by name, the QMix, QCross and QLine ones by corpus name: jmix-glisser,
// jtl-exercice..., the others by file name: quiz.jqz, fia.jcl...; a form
// named on the command line may be any exercise of the corpus: cartes-sons).
//   node tests/outils/captures-jmatch.mjs [output folder] [width] [forms...] [--look=KEY] [--sombre] [--difficile]
// --look: the page look (default the settings' own), --sombre: dark mode,
// --difficile: the awkward-content exercises (tests/corpus/pages/*-difficile.*).
// The images are for looking at; they are not kept in the repository.
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { lancerNavigateur, demarrerServeur, wavSinus } from './page-eleve.mjs';
import { FORMES, pageDe, imagePng, nomDifficile } from './pages-jmatch.mjs';
import { MODELES_QUESTIONS } from './corpus-questions.mjs';
import { MODELES_OUTILS, DIFFICILES_OUTILS } from './corpus-pages.mjs';
import { RESSOURCES_OUTILS } from './mise-en-page-outils.mjs';

const options = process.argv.slice(2).filter((a) => a.startsWith('--'));
const args = process.argv.slice(2).filter((a) => !a.startsWith('--'));
const sortie = args[0] || '/tmp/captures-jmatch';
const largeur = Number(args[1] || 1000);
const choisies = args.slice(2);
const habillage = (options.find((o) => o.startsWith('--look=')) || '').slice('--look='.length);
const sombre = options.includes('--sombre');
const difficile = options.includes('--difficile');
mkdirSync(sortie, { recursive: true });

const nav = await lancerNavigateur();
const srv = await demarrerServeur();
srv.publier('/carte.png', imagePng(difficile ? 120 : 400, difficile ? 90 : 300));
srv.publier('/plan#2.png', imagePng());
srv.publier('/sounds/a.wav', wavSinus(1));
srv.publier('/images/plaine.png', imagePng(200, 120));
srv.publier('/sounds/aigle.wav', wavSinus(1));
for (const [adresse, contenu] of Object.entries(RESSOURCES_OUTILS)) srv.publier(adresse, contenu);
for (const son of ['ecoute.wav', 'phrase1.wav', 'phrase2.wav']) srv.publier(`/sounds/${son}`, wavSinus(0.5));
const toutes = [...FORMES, ...Object.keys(MODELES_QUESTIONS), ...Object.keys(difficile ? DIFFICILES_OUTILS : MODELES_OUTILS)];
try {
  // forms named on the command line: any page of the corpus (cartes-sons...)
  for (const forme of choisies.length ? choisies : toutes) {
    srv.publier(`/${forme}.htm`, pageDe(difficile ? nomDifficile(forme) : forme, habillage ? { g: { 'page-look': habillage } } : {}));
    const contexte = await nav.newContext({ viewport: { width: largeur, height: 900 }, colorScheme: sombre ? 'dark' : 'light' });
    const page = await contexte.newPage();
    page.on('pageerror', (e) => console.error(forme, e.message));
    await page.goto(srv.url(`/${forme}.htm`));
    await page.waitForTimeout(800);
    // The whole page in the window, laid out again at that height.
    const hauteur = await page.evaluate(() => document.documentElement.scrollHeight);
    await page.setViewportSize({ width: largeur, height: Math.min(hauteur, 8000) });
    await page.waitForTimeout(400);
    const fichier = join(sortie, `${forme.replace(/\./g, '-')}${habillage ? '-' + habillage : ''}${sombre ? '-sombre' : ''}.png`);
    await page.screenshot({ path: fichier });
    console.log(fichier);
    await contexte.close();
  }
} finally {
  await srv.fermer();
  await nav.close();
}
