// Screenshots of every tool's editor to look at: each opened on an exercise of
// the corpus (the native stand-in), in light and dark mode, with its
// Configure dialog, its worksheet dialog, its AI filling dialog, the Insert
// commands' link form and its SCORM dialog; and the unit window with its
// SCORM dialog, in both modes. QB_LANGUE=de: in that interface language
// (French by default).
//   node tests/outils/captures-editeurs.mjs DIR [type... | kozt]
// The images are for looking at (before and after a change of the editors);
// they are not kept in the repository.
import { mkdirSync } from 'node:fs';
import { join, basename } from 'node:path';
import { preparer } from '../editeurs/commun.mjs';
import { OUTILS_CATALOGUE } from '../../moteur/catalogue.mjs';
import { cas, NOTRES } from '../formats/corpus.mjs';

const [dossier = '/tmp/captures-editeurs', ...choisis] = process.argv.slice(2);
mkdirSync(dossier, { recursive: true });

// The exercise each editor shows: its tool's case of the conformance corpus
// written by our own writer (quatre-types.jqz, trous.jcl...), or else its
// case of special characters.
function exercice(type) {
  const propres = cas(type).filter((c) => NOTRES.has(c.nom) && c.nom !== 'vide' && c.octets);
  const choisi = propres.find((c) => c.nom !== 'special') ?? propres[0];
  if (!choisi) throw new Error(`tests/corpus/${type}/ : aucun exercice de notre écriture à montrer`);
  return choisi;
}

// The interface language of every window, as the home window's list sets it.
const langue = process.env.QB_LANGUE;
const initiaux = langue ? [`localStorage.setItem('qb-langue', ${JSON.stringify(langue)})`] : [];
const suffixe = langue ? `-${langue}` : '';

// A picture once the page's transitions are over (the change of mode fades
// the fields' colours), so that two runs over the same code give the same one.
async function photo(page, path) {
  await page.evaluate(() => Promise.all(document.getAnimations()
    .filter((a) => a.effect?.getComputedTiming().endTime !== Infinity)
    .map((a) => a.finished.catch(() => {}))));
  await page.screenshot({ path });
}

const env = await preparer();
try {
  for (const type of OUTILS_CATALOGUE.map((t) => t.cle)) {
    if (choisis.length && !choisis.includes(type)) continue;
    const { fichier, octets } = exercice(type);
    const f = `/exos/${basename(fichier)}`;
    const natifA = { fichiers: { [f]: octets.toString('base64') } };
    for (const mode of ['clair', 'sombre']) {
      const contexte = { viewport: { width: 1200, height: 760 }, colorScheme: mode === 'sombre' ? 'dark' : 'light' };
      await env.avecEditeur({ page: `editeur-${type}.html`, f, natifA, contexte, initiaux }, async (page) => {
        await page.evaluate((m) => window.qbMode.choisir(m), mode);
        // the floating bar is arranged once the header is complete
        await page.waitForFunction(() => document.querySelector('.barre')?.dataset.flottant === '1');
        await photo(page, join(dossier, `${type}-${mode}${suffixe}.png`));
        if (mode !== 'clair') return;
        if (await page.isVisible('#t-config')) {
          await page.click('#t-config');
          await page.waitForSelector('[role="tab"]');
          await photo(page, join(dossier, `${type}-configurer${suffixe}.png`));
          await page.keyboard.press('Escape');
        }
        const papier = await page.$('#t-papier');
        if (papier) {
          await page.evaluate(() => document.getElementById('t-papier').click());
          await page.waitForSelector('#voile-papier:not([hidden])');
          await photo(page, join(dossier, `${type}-papier${suffixe}.png`));
          await page.keyboard.press('Escape');
        }
        if (await page.$('#t-ia')) {
          await page.evaluate(() => document.getElementById('t-ia').click());
          await page.waitForSelector('#voile-ia:not([hidden])');
          await photo(page, join(dossier, `${type}-ia${suffixe}.png`));
          await page.keyboard.press('Escape');
          await page.waitForSelector('#voile-ia', { state: 'hidden' });
        }
        // the link form, over the title field
        await page.focus('#titre');
        await page.keyboard.press('Control+k');
        await page.waitForSelector('#dlg2');
        await photo(page, join(dossier, `${type}-lien${suffixe}.png`));
        await page.keyboard.press('Escape');
        await page.waitForSelector('#dlg2', { state: 'detached' });
        if (await page.$('#t-scorm')) {
          await page.evaluate(() => document.getElementById('t-scorm').click());
          await page.waitForSelector('#voile-scorm:not([hidden])');
          await photo(page, join(dossier, `${type}-scorm${suffixe}.png`));
        }
      });
    }
  }
  // The unit window, its SCORM dialog open.
  if (!choisis.length || choisis.includes('kozt')) {
    for (const mode of ['clair', 'sombre']) {
      const contexte = { viewport: { width: 1200, height: 760 }, colorScheme: mode === 'sombre' ? 'dark' : 'light' };
      await env.avecEditeur({ page: 'editeur-kozt.html', contexte, initiaux, avantPret: true }, async (page) => {
        await page.waitForFunction(() => window.qbSonde?.pret);
        await page.evaluate(() => window.qbSonde.pret);
        await page.evaluate((m) => window.qbMode.choisir(m), mode);
        await page.waitForFunction(() => document.querySelector('.barre')?.dataset.flottant === '1');
        // (the window asks the version once it has exercises)
        await page.evaluate(() => { window.qbSonde.etat().M.exercices.push({ fichier: '/u/verbes.jqz', titre: 'Les verbes' }); });
        page.evaluate(() => window.qbSonde.executer('scorm')).catch(() => {});
        await page.waitForSelector('#voile-scorm:not([hidden])');
        await photo(page, join(dossier, `kozt-scorm-${mode}${suffixe}.png`));
        await page.keyboard.press('Escape');
      });
    }
  }
} finally {
  await env.fermer();
}
