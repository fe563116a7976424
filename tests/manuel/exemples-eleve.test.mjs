// Each supplied example makes a page that a student can finish: the page
// written as the program writes it (the unit's pages by the unit builder),
// opened in Chromium from the loopback, answered right through its own
// controls, and ending at 100 % with no uncaught error. One browser for the
// file, one page load per example.
import { describe, test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { lancerMoteur, ONGLETS_A_LA_FOIS } from '../outils/moteurs.mjs';
import { servir } from '../outils/navigateur.mjs';
import { puisRendre } from '../outils/page-reutilisee.mjs';
import { EXEMPLES_ELEVE, pagesExemples, fichierPage, finie } from '../outils/eleve-exemples.mjs';

const env = {};
before(async () => {
  env.pages = await pagesExemples();
  env.serveur = await servir({ '/': env.pages.dossier });
  env.moteur = await lancerMoteur('chromium');
});
after(async () => {
  await env.moteur?.fermer();
  await env.serveur?.fermer();
  env.pages?.effacer();
});

describe('les exemples fournis, finis par un élève dans Chromium', { concurrency: ONGLETS_A_LA_FOIS.chromium }, () => {
  test('chaque exercice des exemples a sa ligne, et l’unité ses quatre pages', () => {
    const fichiers = new Set(Object.keys(EXEMPLES_ELEVE).filter((n) => !n.startsWith('unite/')).map((n) => n.split('|')[0]));
    assert.equal(fichiers.size, 21);
    assert.equal(Object.keys(EXEMPLES_ELEVE).filter((n) => n.startsWith('unite/')).length, 4);
  });
  for (const [nom, ligne] of Object.entries(EXEMPLES_ELEVE)) {
    test(`${nom} : ${ligne.sansScore ? 'la page se montre entière' : 'tout juste, la page finit à 100 %'}`, async () => {
      const o = await env.moteur.onglet();
      await puisRendre(async () => {
        await o.aller(`${env.serveur.url}${fichierPage(nom).split('/').map(encodeURIComponent).join('/')}`);
        await ligne.pret(o);
        await ligne.juste(o);
        if (!ligne.sansScore) assert.deepEqual(await o.evaluer(finie, ligne.fini ?? null), { score: 100, fini: true });
        const erreurs = await o.erreurs();
        assert.deepEqual(nom === 'unite/index.htm' ? erreurs.filter((e) => e !== 'pas de sonde dans la page') : erreurs, []);
      }, (reussi) => o.fermer(reussi));
    });
  }
});
