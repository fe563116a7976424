// The bridge inside a page, in Chromium: the reload on the file to open, the
// program's policy, what the real bundle publishes, the harness's seeded
// randomness. (Keys and editing roles: pont-saisie.test.mjs; the start-up
// steps and the menu under node: demarrage.test.mjs.)
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { preparer } from './commun.mjs';

let env;
before(async () => { env = await preparer(); });
after(() => env?.fermer());
const avecPage = (...a) => env.avecPage(...a);

test('rechargement avec f : une seule fois, les autres paramètres gardés', async () => {
  const fichier = 'C:\\Mes cours\\exo 1&2.jqz';
  const chargements = (url, f) => avecPage('about:blank', { natif: 'A', fichier: f }, async (page) => {
    let n = 0;
    page.on('request', (r) => { if (r.isNavigationRequest() && r.url().includes('page-reelle.html')) n += 1; });
    await page.goto(url);
    await page.waitForFunction(() => window.__chargements !== undefined);
    await page.waitForTimeout(200);
    return { n, search: await page.evaluate(() => location.search), historique: await page.evaluate(() => history.length) };
  });
  const r = await chargements(`${env.reelle}?mode=sombre&x=a%20b`, fichier);
  assert.equal(r.search, `?mode=sombre&x=a%20b&f=${encodeURIComponent(fichier)}`);
  assert.equal(new URLSearchParams(r.search).get('f'), fichier);
  assert.equal(r.n, 2, 'la page se recharge une fois');
  assert.equal(r.historique, 2, 'le rechargement n’ajoute pas d’entrée d’historique');
  assert.deepEqual(await chargements(`${env.reelle}?f=deja`, fichier), { n: 1, search: '?f=deja', historique: 2 });
  // without a file to open, or with an empty one, nothing reloads
  for (const f of [undefined, '']) assert.deepEqual(await chargements(env.reelle, f), { n: 1, search: '', historique: 2 });
});

test('les pages sont servies sous la politique du programme', async (t) => {
  if (!env.serveur.politique) { t.skip('qb-ressources absent'); return; }
  await avecPage(env.reelle, { natif: 'A' }, async (page) => {
    const r = await page.evaluate(() => {
      window.__enLigne = 'bloqué';
      const b = document.createElement('button');
      b.setAttribute('onclick', "window.__enLigne = 'exécuté'");
      document.body.append(b);
      b.click();
      return { enLigne: window.__enLigne, hp: typeof window.hp };
    });
    assert.deepEqual(r, { enLigne: 'bloqué', hp: 'object' });
  });
});

test('le bundle réel publie hp, __qbMenu et qbMoteur avec le global natif, rien sans lui', async () => {
  await avecPage(env.reelle, { natif: 'A' }, async (page, { erreurs }) => {
    const r = await page.evaluate(async () => ({
      hp: typeof window.hp, menu: typeof window.__qbMenu, moteur: Object.keys(window.qbMoteur).sort(),
      buffer: typeof window.qbMoteur.Buffer?.from, version: await window.hp.version(),
    }));
    assert.deepEqual(r, { hp: 'object', menu: 'function', moteur: ['Buffer', 'CATALOGUE', 'Defauts', 'Fiches', 'IA', 'Maj', 'TYPES', 'chargerLecteurXml', 'chargerMagasin'], buffer: 'function', version: '0.24.0-beta-1' });
    assert.deepEqual(erreurs, []);
  });
  await avecPage(env.reelle, { natif: null, fichier: '/d/a.jqz' }, async (page, { erreurs }) => {
    // the page reloaded with f, its scripts run to the end
    await page.waitForFunction(() => location.search !== '' && window.__chargements !== undefined);
    const r = await page.evaluate(() => ({
      hp: typeof window.hp, menu: typeof window.__qbMenu, moteur: typeof window.qbMoteur, search: location.search,
    }));
    // no bridge: nothing installed, but the start-up steps still ran (the reload with f)
    assert.deepEqual(r, { hp: 'undefined', menu: 'undefined', moteur: 'undefined', search: '?f=%2Fd%2Fa.jqz' });
    assert.deepEqual(erreurs, []);
  });
});

test('le bundle réel : réglages enregistrés par le vrai modèle de réglages, puis relus', async () => {
  await avecPage(env.reelle, { natif: 'A' }, async (page) => {
    const r = await page.evaluate(async () => {
      const chemin = await hp.cfgEnregistrer('jmm', { 'finish-caption': 'Terminé' }, { 'check-caption': 'Contrôler' }, 'ignoré', true);
      const envoi = window.__qbEssai.appels.find((a) => a.nom === 'cfg_ecrire');
      const sous = window.__qbEssai.appels.find((a) => a.nom === 'enregistrer_texte');
      const { Defauts } = window.qbMoteur;
      return {
        chemin,
        memes: envoi.args.contenuB64 === sous.args.contenuB64 && sous.args.defautNom === 'virudiv8.cfg',
        ordre: window.__qbEssai.appels.map((a) => a.nom),
        xml: new TextDecoder('latin1').decode(Uint8Array.from(atob(envoi.args.contenuB64), (c) => c.charCodeAt(0))),
        relu: [Defauts.modeleGlobalDefaut()['check-caption'], Defauts.reglagesDefaut('jmatch')['finish-caption']],
        langue: (await hp.cfgLangue('jmm', 'fr')) !== null,
      };
    });
    assert.equal(r.chemin, 'virudiv8.cfg');
    assert.deepEqual(r.ordre, ['cfg_ecrire', 'enregistrer_texte']);
    assert.ok(r.memes);
    assert.match(r.xml, /<hotpot-config-file>[\s\S]*<jmatch>[\s\S]*Termin\u00e9[\s\S]*<global>[\s\S]*Contr\u00f4ler/);
    assert.deepEqual(r.relu, ['Contrôler', 'Terminé']);
    assert.equal(r.langue, true);
  });
});

test('aléa semé par le test', async () => {
  const tirages = async () => avecPage(env.factice, { natif: 'A', graine: 42 }, (page) => page.evaluate(() => [Math.random(), Math.random()]));
  const a = await tirages();
  assert.deepEqual(await tirages(), a);
  assert.ok(a.every((x) => x >= 0 && x < 1));
});
