// The engine bundle in a real browser: it loads as a classic script, runs
// the start steps, publishes qbMoteur in the program's windows, and fetches
// its XML reader and the rest of its template store when first needed.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { lancerNavigateur, avecPage } from '../outils/navigateur.mjs';
import { servirBundle } from '../outils/bundle-moteur.mjs';
import { OUTILS_CATALOGUE } from '../../moteur/catalogue.mjs';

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
      const { TYPES, Defauts, Buffer, chargerMagasin, chargerLecteurXml } = window.qbMoteur;
      const essai = (f) => {
        try {
          f();
          return 'lu';
        } catch (e) {
          return e.message;
        }
      };
      // the shipped defaults are there from the start; the user's file, once
      // the XML reader is fetched; the other templates, once fetched too: a
      // read before fails rather than fall back on something else
      const livre = Defauts.cfgParDefaut().global['check-caption'];
      const avant = [() => Defauts.modeleGlobalDefaut(), () => Defauts.lireCfg('/moteur/cfg-langues/fr.cfg')].map(essai);
      await chargerLecteurXml();
      const g = Defauts.modeleGlobalDefaut();
      const jm = Defauts.reglagesDefaut('jmatch');
      avant.push(essai(() => TYPES.jmix.genererHtm(TYPES.jmix.modeleVide())));
      await Promise.all([chargerMagasin(), chargerMagasin()]);
      const fr = Defauts.lireCfg('/moteur/cfg-langues/fr.cfg');
      return {
        types: Object.keys(TYPES),
        livre,
        check: g['check-caption'],
        suivant: g['include-next-ex'],
        finish: jm['finish-caption'],
        b64: Buffer.from('é€', 'utf8').toString('base64'),
        stocke: localStorage.getItem('qb-fichier:/user/virudiv8.cfg') !== null,
        avant,
        frGlobal: Object.keys(fr.global).length > 0,
        hp: 'hp' in window,
        // Pages of every tool the engine carries.
        pages: Object.keys(TYPES).map((t) => {
          const m = TYPES[t].modeleVide();
          m.titre = 'Essai';
          return TYPES[t].genererHtm(m).startsWith('<!DOCTYPE html>');
        }),
      };
    });
    assert.deepEqual(erreurs, []);
    assert.deepEqual(r.types, OUTILS_CATALOGUE.map((t) => t.cle));
    assert.equal(r.livre, 'Check');
    assert.equal(r.check, 'Vérifier');
    assert.equal(r.suivant, '1', 'a user file is taken as it stands');
    assert.equal(r.finish, 'Finish');
    assert.equal(r.b64, Buffer.from('é€', 'utf8').toString('base64'));
    assert.equal(r.stocke, true);
    assert.equal(r.frGlobal, true);
    assert.equal(r.avant[0], 'lecteur XML pas encore chargé');
    assert.equal(r.avant[1], 'modèle de page pas encore chargé : /moteur/cfg-langues/fr.cfg');
    assert.match(r.avant[2], /^modèle de page pas encore chargé : \/moteur\//);
    assert.deepEqual(r.pages, r.types.map(() => true));

    // A later window without the injected file reads the copy in browser
    // storage: its new exercise waits for the reader.
    const autre = await contexte.newPage();
    await autre.addInitScript(() => { window.__QB_NATIF = {}; });
    await autre.goto(base + 'autre.html');
    assert.equal(await autre.evaluate(async () => (await window.hp.modeleVide('jmatch')).g['check-caption']), 'Vérifier');
  });
});

test('sans réglages de l’utilisateur : exercices vides sans lecteur XML ; un lecteur qui ne se charge pas est dit, puis repris', async () => {
  // the native side: the file written by the bridge is the one it reads back
  const natif = [`window.__qbFichiers = {};
    window.__QB_NATIF = { invoke: async (nom, a) => {
      if (nom === 'ecrire_fichier') { window.__qbFichiers[a.chemin] = a.contenuB64; return a.chemin; }
      if (nom === 'lire_base64') return window.__qbFichiers[a.chemin];
      return null;
    } };`];
  const LECTEUR = '/lecteur-xml.js';
  const avant = serveur.demandes[LECTEUR] ?? 0;
  serveur.refuser(LECTEUR, 1);
  await avecPage(navigateur, { url: base + 'neuf.html', scripts: natif }, async ({ page, erreurs }) => {
    const vides = await page.evaluate(async () => {
      const r = {};
      for (const t of Object.keys(window.qbMoteur.TYPES)) {
        const m = await window.hp.modeleVide(t);
        m.titre = `Essai ${t}`;
        r[t] = [m.g['check-caption'], await window.hp.enregistrer(t, m, `/d/essai.${t}`)];
      }
      return r;
    });
    assert.deepEqual(Object.values(vides).map(([check]) => check), Array(OUTILS_CATALOGUE.length).fill('Check'));
    assert.equal(serveur.demandes[LECTEUR] ?? 0, avant, 'neither a new exercise nor its saving fetches the reader');
    const lus = await page.evaluate(async () => [
      await window.hp.lire('jmatch', '/d/essai.jmatch'),
      await window.hp.lire('jmatch', '/d/essai.jmatch'),
    ]);
    assert.equal(lus[0].erreur, `Impossible d'ouvrir « essai.jmatch » : Les outils de lecture XML n'ont pas pu être chargés : ${base}lecteur-xml.js : script introuvable`);
    assert.equal(lus[1].modele.titre, 'Essai jmatch');
    assert.equal(serveur.demandes[LECTEUR] - avant, 2, 'the failed fetch is tried again');
    assert.deepEqual(erreurs.filter((e) => !/404/.test(e)), []);
  });
});

test('sans pont natif : rien n’est publié, la page ne casse pas', async () => {
  await avecPage(navigateur, { url: base + 'eleve.html' }, async ({ page, erreurs }) => {
    assert.equal(await page.evaluate(() => typeof window.qbMoteur), 'undefined');
    assert.deepEqual(erreurs, []);
  });
});
