// With the real speech model (opt-in: a build configured with
// -DQB_MODELE_ORAL=FOLDER, or QB_MODELE_ORAL set for the test): the sentence
// spoken by espeak-ng into Chromium's fake microphone is recorded, recognised
// by the real recogniser from the program's engine folder, and heard whole at
// level "normale". Skipped without a model, as in CI.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { rmSync } from 'node:fs';
import { servir, avecPage } from '../outils/navigateur.mjs';
import { outilsSon, fichiersSon, navigateurMicro, modeleDuBuild } from './outils-oral.mjs';

const MODELE_ID = 'Xenova/whisper-tiny.en';

// The model folder given to the test, else to the build; null when none.
const MODELE = process.env.QB_MODELE_ORAL || modeleDuBuild();
const raison = !MODELE ? 'aucun modèle de reconnaissance donné à la construction (QB_MODELE_ORAL)'
  : !outilsSon() ? 'espeak-ng ou sox absent' : false;

const PAGE = `<!DOCTYPE html><html><head><meta charset="utf-8"><title>essai</title></head><body>
<script>window.ORAL_BASE = '/oral/';</script>
<script src="/oral/oral.js"></script></body></html>`;

test('the real recogniser hears the spoken sentence whole at level "normale"', { skip: raison, timeout: 300000 }, async () => {
  const sons = fichiersSon({ phrase: 'I get up at seven' });
  const serveur = await servir({ '/oral/': 'web/genere/oral', [`/oral/modeles/${MODELE_ID}/`]: MODELE }, {
    '/essai.html': (req, res) => { res.writeHead(200, { 'content-type': 'text/html; charset=utf-8' }); res.end(PAGE); },
  });
  const nav = await navigateurMicro(sons.parole);
  try {
    await avecPage(nav, { url: `${serveur.url}essai.html` }, async ({ page, erreurs }) => {
      await page.waitForFunction(() => window.oralOutils);
      const r = await page.evaluate(async () => {
        const reconnaitre = await oralOutils.moteur();
        const echantillons = await oralOutils.enregistrer({ demande: false });
        const brut = (await reconnaitre(echantillons)).text;
        const texte = brut.replace(/\[BLANK_AUDIO\]/g, '').trim();
        return { brut, texte, c: oralOutils.comparer('I get up at seven.', texte, 'normale') };
      });
      assert.equal(r.c.score, 1, JSON.stringify(r));
      assert.deepEqual(erreurs.map(String), []);
    });
  } finally {
    await nav.close();
    await serveur.fermer();
    rmSync(sons.dossier, { recursive: true, force: true });
  }
});
