// The engine bundle in a real browser: it loads as a classic script, runs
// the start steps, and publishes qbMoteur in the program's windows.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { lancerNavigateur, avecPage } from '../outils/navigateur.mjs';
import { servirBundle } from '../outils/bundle-moteur.mjs';

const CFG = Buffer.from('<?xml version="1.0" encoding="ISO-8859-1"?><hotpot-config-file><global><check-caption>V\xe9rifier</check-caption><include-next-ex>1</include-next-ex></global></hotpot-config-file>', 'latin1');

let serveur;
let navigateur;
let base;

before(async () => {
  serveur = await servirBundle('page');
  base = serveur.base;
  navigateur = await lancerNavigateur();
});

after(async () => {
  await navigateur?.close();
  await serveur?.fermer();
});

test('avec le pont natif : qbMoteur publié, réglages de l’utilisateur repris et gardés', async () => {
  const natif = ['window.__QB_NATIF = {};'];
  await avecPage(navigateur, { url: base + 'editeur.html', scripts: natif, cfgB64: CFG.toString('base64') }, async ({ page, contexte, erreurs }) => {
    const r = await page.evaluate(async () => {
      const { TYPES, Defauts, Buffer, chargerMagasin } = window.qbMoteur;
      // the settings defaults are there from the start; the other templates
      // only once fetched, and reading one before fails rather than miss it
      const g = Defauts.modeleGlobalDefaut();
      const jm = Defauts.reglagesDefaut('jmatch');
      const avant = [() => Defauts.lireCfg('/moteur/cfg-langues/fr.cfg'), () => TYPES.jmix.genererHtm(TYPES.jmix.modeleVide())].map((f) => {
        try {
          f();
          return 'lu';
        } catch (e) {
          return e.message;
        }
      });
      await Promise.all([chargerMagasin(), chargerMagasin()]);
      const fr = Defauts.lireCfg('/moteur/cfg-langues/fr.cfg');
      return {
        types: Object.keys(TYPES),
        check: g['check-caption'],
        suivant: g['include-next-ex'],
        finish: jm['finish-caption'],
        b64: Buffer.from('é€', 'utf8').toString('base64'),
        stocke: localStorage.getItem('qb-fichier:/user/virudiv8.cfg') !== null,
        avant,
        frGlobal: Object.keys(fr.global).length > 0,
        hp: 'hp' in window,
        // Pages of the tools whose generators the engine carries.
        pages: ['jmix', 'jcross', 'jtl', 'jspeak'].map((t) => {
          const m = TYPES[t].modeleVide();
          m.titre = 'Essai';
          return TYPES[t].genererHtm(m).startsWith('<!DOCTYPE html>');
        }),
      };
    });
    assert.deepEqual(erreurs, []);
    assert.deepEqual(r.types, ['jmatch', 'jquiz', 'jcloze', 'jmix', 'jcross', 'jmm', 'jtl', 'jspeak']);
    assert.equal(r.check, 'Vérifier');
    assert.equal(r.suivant, '1', 'a user file is taken as it stands');
    assert.equal(r.finish, 'Finish');
    assert.equal(r.b64, Buffer.from('é€', 'utf8').toString('base64'));
    assert.equal(r.stocke, true);
    assert.equal(r.frGlobal, true);
    assert.equal(r.avant[0], 'modèle de page pas encore chargé : /moteur/cfg-langues/fr.cfg');
    assert.match(r.avant[1], /^modèle de page pas encore chargé : \/moteur\//);
    assert.deepEqual(r.pages, [true, true, true, true]);

    // A later window without the injected file reads the copy in browser storage.
    const autre = await contexte.newPage();
    await autre.addInitScript(() => { window.__QB_NATIF = {}; });
    await autre.goto(base + 'autre.html');
    assert.equal(await autre.evaluate(() => window.qbMoteur.Defauts.modeleGlobalDefaut()['check-caption']), 'Vérifier');
  });
});

test('sans pont natif : rien n’est publié, la page ne casse pas', async () => {
  await avecPage(navigateur, { url: base + 'eleve.html' }, async ({ page, erreurs }) => {
    assert.equal(await page.evaluate(() => typeof window.qbMoteur), 'undefined');
    assert.deepEqual(erreurs, []);
  });
});
