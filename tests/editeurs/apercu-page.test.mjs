// The previews in Chromium, on the native stand-in and a paused page clock:
// the page preview (its frame made when it first opens, its scripts run, a
// student can answer it, Escape from inside closes it, a message from
// another frame does not), the live preview (latest refresh wins, a refusal
// keeps the last picture, the interface mode forces the page's), and an
// exercise that tries to reach the editor, the bridge and the program's
// storage from inside a preview.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { Buffer } from 'node:buffer';
import { etatNatif, HORLOGE_FIGEE } from '../outils/navigateur.mjs';
import { TYPES } from '../../moteur/index.mjs';
import {
  preparer, fichierJmt, canal, lancer, attendre,
} from './commun.mjs';

let env;
before(async () => { env = await preparer(); });
after(() => env?.fermer());

const ANIMAUX = '/exos/animaux.jmt';
const animaux = () => fichierJmt([['chat', 'cat'], ['chien', 'dog']], { titre: 'Animaux', format: 'liste' });
const avecEditeur = (options, corps) => env.avecEditeur({
  ...HORLOGE_FIGEE, f: ANIMAUX, natifA: { fichiers: { [ANIMAUX]: animaux() } }, contexte: { colorScheme: 'dark' }, ...options,
}, corps);

/**
 * The student page inside a preview frame, once its scripts are ready: the
 * page clock moves meanwhile, by steps that grow from 1 ms to 16 ms (the
 * page's start-up timers take a few hundred milliseconds of page time; a
 * ready page stays ready), 500 ms of page time at most.
 */
async function cadreEleve(page, id) {
  for (let temps = 0, pas = 1; temps <= 500; temps += pas, pas = Math.min(pas * 2, 16)) {
    const cadre = await (await page.$(`#${id}`))?.contentFrame();
    const pret = await cadre?.evaluate(() => !!document.getElementById('CheckButton1') && window.JsonEx?.Ready === true).catch(() => false);
    if (pret) return page.frameLocator(`#${id}`);
    await page.clock.runFor(pas);
  }
  throw new Error(`page élève absente de #${id}`);
}

test('aperçu de la page : la page élève vit dans le cadre ; Échap dedans le ferme, un message d’un autre cadre non', async () => {
  await avecEditeur({}, async (page, o) => {
    // no frame is made before a preview shows: not the page preview's, nor
    // the Configure dialog's (built meanwhile, its preview block in place)
    await page.clock.runFor(100);
    assert.equal(await page.$$eval('.apercu-cfg .boite-apercu-cfg', (b) => b.length), 1);
    assert.equal(await page.$$eval('iframe', (f) => f.length), 0);
    await page.focus('#titre');
    await page.keyboard.press('Control+p');
    await attendre(page, () => !document.getElementById('voile-apercu').hidden);
    assert.equal(await page.$eval('#apercu-cadre', (f) => f.getAttribute('sandbox')), 'allow-scripts allow-modals');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'apercu-x');
    assert.equal(await page.$eval('#coque', (e) => e.inert), true);
    // a student answers inside the preview: the page's own scripts run
    const cadre = await cadreEleve(page, 'apercu-cadre');
    await cadre.locator('#R_0').selectOption({ index: 1 });
    await cadre.locator('#CheckButton1').click();
    await cadre.locator('#FeedbackDialog[open]').waitFor();
    assert.match(await cadre.locator('#FeedbackContent').innerHTML(), /score is\s+50%/);
    await cadre.locator('#FeedbackOKButton').click();

    // Escape from another frame of the page (the live preview) is ignored
    await page.evaluate(() => {
      const f = document.createElement('iframe');
      f.id = 'autre';
      f.srcdoc = '<p>autre</p>';
      document.body.append(f);
    });
    await page.frameLocator('#autre').locator('p').waitFor();
    await page.evaluate(() => document.getElementById('autre').contentWindow.postMessage('x', '*'));
    await page.frame({ url: /about:srcdoc/ })?.evaluate(() => window.parent.postMessage('qb-apercu-echap', '*'));
    await page.clock.runFor(1);
    assert.equal(await page.$eval('#voile-apercu', (v) => v.hidden), false);
    // Escape typed inside the preview page closes it, the focus back on the title
    await cadre.locator('#CheckButton1').focus();
    await page.keyboard.press('Escape');
    await attendre(page, () => document.getElementById('voile-apercu').hidden);
    assert.equal(await page.$eval('#coque', (e) => e.inert), false);
    assert.equal(await page.evaluate(() => document.activeElement.id), 'titre');
    assert.equal(await page.$eval('#apercu-cadre', (f) => f.src), 'about:blank');
    assert.deepEqual(o.erreurs, []);
  });
});

test('aperçu de la page : un refus de la page est dit, un échec de fabrication aussi', async () => {
  await avecEditeur({}, async (page) => {
    await page.evaluate(() => { window.qbSonde.vue.refuserApercu = () => 'La grille est vide.'; });
    await lancer(page, 'apercu');
    await attendre(page, () => window.__qbEssai.infos.length === 1);
    await page.evaluate(() => {
      window.qbSonde.vue.refuserApercu = () => null;
      window.hp.apercuHtml = async () => { throw new Error('modèle cassé'); };
    });
    await lancer(page, 'apercu');
    await attendre(page, () => window.__qbEssai.infos.length === 2);
    assert.deepEqual((await etatNatif(page)).infos, ['La grille est vide.', "Impossible de fabriquer l'aperçu : modèle cassé"]);
    assert.equal(await page.$eval('#voile-apercu', (v) => v.hidden), true);
  });
});

test('aperçu live : gardé ouvert, le dernier rafraîchissement gagne, un refus garde la dernière image, le mode suit l’interface', async () => {
  await avecEditeur({}, async (page, o) => {
    await page.click('#t-apercu-live');
    assert.equal(await page.evaluate(() => localStorage.getItem('qb-apercu-live')), '1');
    assert.equal(await page.$eval('#t-apercu-live', (b) => b.getAttribute('aria-pressed')), 'true');
    assert.match(await page.$eval('#travail', (t) => t.style.gridTemplateColumns), /minmax\(300px, 42%\)/);
    await page.clock.runFor(400);
    await cadreEleve(page, 'apercu-live-cadre');

    // two refreshes overlap: the first one's page, made last, is not shown
    await page.evaluate(() => {
      const vrai = window.hp.apercuHtml;
      window.__attentes = [];
      window.hp.apercuHtml = (type, m) => new Promise((ok) => { window.__attentes.push(() => ok(vrai(type, m))); });
    });
    await page.fill('#titre', 'Premier');
    await page.clock.runFor(400);
    await page.fill('#titre', 'Second');
    await page.clock.runFor(400);
    await attendre(page, () => window.__attentes.length === 2);
    await page.evaluate(() => window.__attentes[1]());
    await attendre(page, () => document.getElementById('apercu-live-cadre').src.includes('n='));
    await page.frameLocator('#apercu-live-cadre').locator('text=Second').first().waitFor();
    const adresse = await page.$eval('#apercu-live-cadre', (f) => f.src);
    await page.evaluate(() => window.__attentes[0]());
    await page.clock.runFor(5);
    assert.equal(await page.$eval('#apercu-live-cadre', (f) => f.src), adresse);

    // a refusal keeps the last preview
    await page.evaluate(() => { window.qbSonde.vue.refuserApercu = () => 'vide'; });
    await page.fill('#titre', 'Troisième');
    await page.clock.runFor(400);
    await page.clock.runFor(5);
    assert.equal(await page.$eval('#apercu-live-cadre', (f) => f.src), adresse);
    assert.deepEqual((await etatNatif(page)).infos, []);
    await page.evaluate(() => { window.qbSonde.vue.refuserApercu = () => null; });

    // the interface mode: each change refreshes the preview; dark and light
    // force the page's mode (the system here is dark), "systeme" lets it choose
    for (const [mode, classe] of [['clair', 'qb-clair'], ['sombre', 'qb-sombre'], ['systeme', 'qb-sombre']]) {
      const avant = await page.$eval('#apercu-live-cadre', (f) => f.src);
      await page.evaluate((x) => { window.__attentes = []; window.qbMode.choisir(x); }, mode);
      await page.clock.runFor(400);
      await attendre(page, () => window.__attentes.length === 1);
      await page.evaluate(() => window.__attentes[0]());
      await attendre(page, (a) => document.getElementById('apercu-live-cadre').src !== a, avant);
      await page.clock.runFor(1);
      await page.frameLocator('#apercu-live-cadre').locator(`html.${classe}`).waitFor();
    }

    // ✕ closes it and remembers; a new editor of this browser opens without it
    await page.click('#apercu-live-x');
    assert.equal(await page.evaluate(() => [document.body.classList.contains('apercu-live'), localStorage.getItem('qb-apercu-live')].join()), 'false,0');
    assert.equal(await page.$eval('#travail', (t) => t.style.gridTemplateColumns), '');
    assert.deepEqual(o.erreurs, []);
  });
});

test('une page d’exercice qui tente d’atteindre l’éditeur, le pont ou le stockage ne peut rien, dans les trois aperçus', async () => {
  const m = TYPES.jmatch.modeleVide();
  m.titre = 'Sonde';
  m.format = 'liste';
  m.paires = [
    { g: 'chat<img src=x onerror="var r; try { r = typeof window.parent.__QB_NATIF; } catch (e) { r = \'refusé\'; } window.parent.postMessage(\'img:\' + r, \'*\')">', gfixe: true, d: 'cat', dfixe: false },
    { g: 'chien', gfixe: true, d: 'dog', dfixe: false },
  ];
  // the probe: every road out of the frame, each result told to the editor by message
  const sonde = `<script>
    (function () {
      var r = {};
      function essai(nom, f) { try { r[nom] = String(f()); } catch (e) { r[nom] = 'refusé'; } }
      essai('natif', function () { return window.parent.__QB_NATIF.invoke('info', { texte: 'volé' }); });
      essai('hp', function () { return window.top.hp.info('volé'); });
      essai('document', function () { return window.parent.document.title; });
      essai('stockage', function () { return window.localStorage.getItem('qb-mode'); });
      essai('session', function () { return window.sessionStorage.length; });
      essai('cookie', function () { return document.cookie; });
      essai('base', function () { return indexedDB.open('x') && 'ouvert'; });
      window.parent.postMessage('sonde:' + JSON.stringify(r), '*');
    })();
  </script>`;
  m.g = { ...m.g, 'header-code': sonde };
  const fichiers = { [ANIMAUX]: Buffer.from(TYPES.jmatch.ecrire(m)).toString('base64') };
  await avecEditeur({ natifA: { fichiers } }, async (page, o) => {
    await page.evaluate(() => {
      localStorage.setItem('qb-mode', 'clair');
      window.__messages = [];
      window.addEventListener('message', (e) => { if (typeof e.data === 'string' && e.data !== 'qb-apercu-pret') window.__messages.push(e.data); });
    });
    const appelsAvant = (await etatNatif(page)).appels.length;
    await page.click('#t-apercu-live');
    await page.clock.runFor(400);
    await cadreEleve(page, 'apercu-live-cadre');
    await lancer(page, 'apercu');
    await cadreEleve(page, 'apercu-cadre');
    await attendre(page, () => window.__messages.filter((x) => x.startsWith('sonde:')).length === 2);
    // and the Configure preview
    await page.keyboard.press('Escape');
    await lancer(page, 'config');
    await attendre(page, () => document.getElementById('voile').classList.contains('on'));
    await page.click('[role="tab"]:text-is("Apparence")');
    await page.clock.runFor(300);
    await attendre(page, () => window.__messages.filter((x) => x.startsWith('sonde:')).length === 3);
    const sondes = (await page.evaluate(() => window.__messages)).filter((x) => x.startsWith('sonde:'));
    for (const s of sondes) {
      const r = JSON.parse(s.slice('sonde:'.length));
      assert.deepEqual(r, {
        natif: 'refusé', hp: 'refusé', document: 'refusé', stockage: 'refusé', session: 'refusé', cookie: 'refusé', base: 'refusé',
      });
    }
    // the picture's handler, when the page lets it run, finds no bridge either
    for (const x of (await page.evaluate(() => window.__messages)).filter((y) => y.startsWith('img:'))) {
      assert.equal(x, 'img:refusé');
    }
    // no native call came from the previews
    const apres = (await etatNatif(page)).appels.slice(appelsAvant).map((a) => a.nom);
    assert.deepEqual(apres.filter((n) => !['titre', 'etat_modifie'].includes(n)), []);
    assert.deepEqual((await etatNatif(page)).infos, []);
    assert.deepEqual(o.erreurs, []);
  });
});
