// Every tool of the catalogue in its editor page (Chromium, native stand-in):
// the page's module starts the editor with the tool's descriptor, the view
// answers the hooks of the contract, the shell, the status line and the menu
// come from the catalogue entry, and the editor's parts meet nowhere on the
// window; and a view that breaks the contract stops the editor at start
// with a message naming the tool and the hook.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { etatNatif } from '../outils/navigateur.mjs';
import { OUTILS_CATALOGUE } from '../../moteur/catalogue.mjs';
import { CROCHETS_VUE } from '../../pages/editeurs/noyau/descripteur.js';
import { preparer } from './commun.mjs';

let env;
before(async () => { env = await preparer({ essais: true }); });
after(() => env?.fermer());

// The window's members of its own (against a blank frame's) once started,
// but those the host gives before the page's scripts run (__QB_*, and the
// level-A stand-in's record).
const membresPropres = (page) => page.evaluate(() => {
  const cadre = document.createElement('iframe');
  document.body.append(cadre);
  const blanc = new Set(Object.getOwnPropertyNames(cadre.contentWindow));
  cadre.remove();
  return Object.getOwnPropertyNames(window).filter((n) => !blanc.has(n) && !/^__QB_|^__qbEssai$/.test(n)).sort();
});

// What may cross the window: the bridge's globals, the interface language's
// and the mode's (scripts of the page's head), the icons (which oral/oral.js,
// a script of its own, draws with), the speech layer of oral/oral.js where
// the page loads it, and the test tools' one handle.
const membresAdmis = (oral) => [
  'hp', 'qbMoteur', '__qbMenu', 'T', 'QB_LANGUE', 'traduirePage', 'qbMode', 'icone',
  ...(oral ? ['oralOutils', 'ouvrirOral'] : []), 'qbSonde',
].sort();

test('chaque outil démarre dans sa page : descripteur, crochets de la vue, coque, statut et menu du catalogue', async () => {
  const crochets = [...CROCHETS_VUE.exiges, ...CROCHETS_VUE.facultatifs];
  for (const t of OUTILS_CATALOGUE) {
    await env.avecEditeur({ page: t.page }, async (page, o) => {
      const r = await page.evaluate(() => ({
        cle: window.qbSonde.outil.cle,
        crochets: Object.keys(window.qbSonde.vue),
        courant: document.querySelector('#nav [aria-current="page"] .lib')?.textContent,
        etat: document.getElementById('etat')?.textContent ?? '',
        creer: [...document.querySelectorAll('#qb-menu .qb-i')].map((e) => e.textContent).filter((x) => x.startsWith('Créer la page Web')).length,
        papier: !!document.getElementById('t-papier'),
        scorm: !!document.getElementById('t-scorm'),
        config: !document.getElementById('t-config')?.hidden,
        oral: !!document.querySelector('script[src="oral/oral.js"]'),
      }));
      assert.equal(r.cle, t.cle);
      assert.ok(r.crochets.includes('dessiner'), t.cle);
      assert.deepEqual(r.crochets.filter((c) => !crochets.includes(c)), [], t.cle);
      assert.equal(r.courant, t.nom);
      assert.notEqual(r.etat.trim(), '', t.cle);
      assert.equal(r.creer, t.creer ? t.creer.length : 1, t.cle);
      assert.deepEqual([r.papier, r.scorm, r.config], [!!t.papier, t.scorm, !!t.reglages], t.cle);
      assert.deepEqual(await membresPropres(page), membresAdmis(r.oral), t.cle);
      assert.deepEqual((await etatNatif(page)).infos, [], t.cle);
      assert.deepEqual(o.erreurs, [], t.cle);
    });
  }
});

test('la fenêtre de l’unité ne garde à elle que le pont, la langue, le mode, les icônes et la poignée des essais', async () => {
  await env.avecEditeur({ page: 'editeur-kozt.html', avantPret: true }, async (page, o) => {
    await page.waitForFunction(() => window.qbSonde?.pret);
    await page.evaluate(() => window.qbSonde.pret);
    assert.deepEqual(await membresPropres(page), membresAdmis(false));
    assert.deepEqual(o.erreurs, []);
  });
});

test('une vue sans son crochet « dessiner » arrête l’éditeur au démarrage, avec un message clair', async () => {
  await env.avecEditeur({ page: 'essai/essai-sans-dessin.html' }, async (page) => {
    assert.deepEqual((await etatNatif(page)).infos, ["vue de l'outil « jcloze » : crochet « dessiner » manquant"]);
    // nothing was loaded into the page
    assert.equal(await page.evaluate(() => window.qbSonde.M), null);
  });
});
