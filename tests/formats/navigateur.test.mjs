// The tools inside the engine bundle, in Chromium: every file of the corpus
// read and written back by the page gives the same models and bytes as under
// node.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { lancerNavigateur, avecPage } from '../outils/navigateur.mjs';
import { servirBundle } from '../outils/bundle-moteur.mjs';
import { TYPES } from '../../moteur/registre.mjs';
import { tousLesCas, ecrireOctets } from './corpus.mjs';

let serveur;
let navigateur;
let base;

before(async () => {
  serveur = await servirBundle('');
  base = serveur.base;
  navigateur = await lancerNavigateur();
});

after(async () => {
  await navigateur?.close();
  await serveur?.fermer();
});

test('le corpus lu et réécrit dans la page', async () => {
  const corpus = tousLesCas().filter((c) => c.octets).map((c) => ({
    type: c.type, nom: c.nom, b64: c.octets.toString('base64'),
  }));
  const natif = ['window.__QB_NATIF = {};'];
  const { resultats, erreurs } = await avecPage(navigateur, { url: base + 'editeur.html', scripts: natif }, async ({ page, erreurs: e }) => ({
    resultats: await page.evaluate(async (liste) => {
      const { TYPES: T, Buffer: B, chargerLecteurXml } = window.qbMoteur;
      await chargerLecteurXml();
      return liste.map(({ type, nom, b64 }) => {
        try {
          const modele = T[type].lire(B.from(b64, 'base64'));
          const sortie = T[type].ecrire(modele);
          const octets = typeof sortie === 'string' ? B.from(sortie, 'utf8') : B.from(sortie);
          return { type, nom, modele: JSON.stringify(modele), b64: octets.toString('base64') };
        } catch (e) {
          return { type, nom, erreur: e.message, classe: e.name };
        }
      });
    }, corpus),
    erreurs: e.map((x) => x.message),
  }));
  assert.deepEqual(erreurs, []);
  for (const r of resultats) {
    const c = tousLesCas().find((k) => k.type === r.type && k.nom === r.nom);
    if (r.erreur !== undefined) {
      // The JSON parser's own wording differs between engines; its class does not.
      assert.throws(() => TYPES[r.type].lire(c.octets),
        (e) => e.name === r.classe && (e.name === 'SyntaxError' || e.message === r.erreur), `${r.type}/${r.nom}`);
      continue;
    }
    const modele = TYPES[r.type].lire(c.octets);
    assert.equal(r.modele, JSON.stringify(modele), `${r.type}/${r.nom}`);
    assert.equal(r.b64, ecrireOctets(r.type, modele).toString('base64'), `${r.type}/${r.nom}`);
  }
  assert.equal(resultats.length, corpus.length);
});
