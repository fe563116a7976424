// The Configure dialog in Chromium, on the native stand-in and a paused page
// clock: "✕" puts back everything the dialog did (a settings file loaded, a
// students' language), "OK" marks the exercise modified, minutes and
// seconds, a value foreign to a list, the palettes of the looks, the
// readability warnings, and the preview's dark-mode box.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { etatNatif, HORLOGE_FIGEE } from '../outils/navigateur.mjs';
import {
  preparer, fichierJmt, drapeaux, lancer, attendre,
} from './commun.mjs';

let env;
before(async () => { env = await preparer(); });
after(() => env?.fermer());

const ANIMAUX = '/exos/animaux.jmt';
const avecConfig = (corps) => env.avecEditeur({
  ...HORLOGE_FIGEE, f: ANIMAUX,
  natifA: { fichiers: { [ANIMAUX]: fichierJmt([['chat', 'cat']], { titre: 'Animaux', minuteur: { actif: false, secondes: '90' } }) } },
}, async (page, o) => {
  await ouvrir(page);
  return corps(page, o);
});
// ouvrirConfig asks the native side for the settings file's label at the first opening
async function ouvrir(page) {
  await lancer(page, 'config');
  await attendre(page, () => document.getElementById('voile').classList.contains('on'));
}
const onglet = (page, nom) => page.click(`[role="tab"]:text-is("${nom}")`);
const modele = (page) => page.evaluate(() => JSON.parse(JSON.stringify(window.qbSonde.M)));

test('« ✕ » après « Charger » et une langue : le modèle, le drapeau et l’étiquette du fichier reviennent', async () => {
  await avecConfig(async (page, o) => {
    const avant = await modele(page);
    assert.equal(await page.$eval('#cfg-titre', (e) => e.textContent), 'Fichier de configuration : Votre ordinateur (virudiv8.cfg)');
    await page.evaluate(() => {
      window.hp.cfgCharger = async () => ({ chemin: '/cfg/ecole.cfg', sec: { instructions: 'Reliez.' }, g: { 'page-bg-color': '#123456' } });
    });
    await page.click('#c-load');
    await page.clock.runFor(1);
    await page.waitForFunction(() => window.qbSonde.cfgChemin === '/cfg/ecole.cfg');
    assert.equal(await page.$eval('#f-jm-instructions', (e) => e.value), 'Reliez.');
    assert.equal(await page.$eval('#cfg-titre', (e) => e.textContent), 'Fichier de configuration : /cfg/ecole.cfg');
    assert.equal(await page.evaluate(() => window.qbSonde.modifie), true);
    // a students' language, chosen in the dialog
    await page.selectOption('#c-langue', 'en');
    // the first language fetches the templates: the clock moves until the box is shown
    await attendre(page, () => window.__qbEssai.infos.length === 1);
    assert.match((await etatNatif(page)).infos[0], /^Les textes des élèves sont maintenant en /);
    assert.notDeepEqual(await modele(page), avant);

    await page.click('#c-x');
    assert.deepEqual(await modele(page), avant);
    assert.deepEqual(await page.evaluate(() => [window.qbSonde.modifie, window.qbSonde.cfgChemin]), [false, 'Votre ordinateur (virudiv8.cfg)']);
    assert.equal((await drapeaux(page)).titre, 'QMatch — animaux.jmt — Quillamberton');
    assert.equal(await page.$eval('#voile', (v) => v.classList.contains('on')), false);
    assert.equal(await page.evaluate(() => document.activeElement.id), 't-config');
    assert.deepEqual(o.erreurs, []);
  });
});

test('« OK » sans rien changer marque modifié ; 90 s montre 1 min 30 s, 2 min 5 s donne "125" ; une taille inconnue survit', async () => {
  await avecConfig(async (page) => {
    await page.click('#c-x');
    await page.evaluate(() => { window.qbSonde.M.g['font-size'] = 'xx-small'; });
    await ouvrir(page);
    await onglet(page, 'Minuteur');
    assert.deepEqual(await page.$$eval('#pg-4 input[type="number"]', (l) => l.map((e) => e.value)), ['1', '30']);
    await onglet(page, 'Apparence');
    assert.equal(await page.$eval('#f-g-font_size', (s) => s.value), 'xx-small');
    await page.click('#c-ok');
    assert.equal(await page.evaluate(() => window.qbSonde.modifie), true);
    assert.equal((await modele(page)).g['font-size'], 'xx-small');

    await ouvrir(page);
    await onglet(page, 'Minuteur');
    const [mn, sc] = await page.$$('#pg-4 input[type="number"]');
    await mn.fill('2');
    await sc.fill('5');
    await page.check('#f-m-minuteur_actif');
    await page.keyboard.press('Escape');
    assert.equal((await modele(page)).minuteur.secondes, '90');
    await ouvrir(page);
    assert.deepEqual(await page.$$eval('#pg-4 input[type="number"]', (l) => l.map((e) => e.value)), ['1', '30']);
    await mn.fill('2');
    await sc.fill('5');
    await page.check('#f-m-minuteur_actif');
    await page.click('#c-ok');
    assert.deepEqual((await modele(page)).minuteur, { actif: true, secondes: '125' });
  });
});

// Labels the teacher reads in the interface language: the text sizes (their
// values stay the CSS words the pages and the files hold), and the example
// line of QCross's word box.
test('en allemand : les tailles du texte traduites, leurs valeurs gardées ; l’exemple de la boîte de mots de QCross', async () => {
  const tailles = (page) => page.$$eval('#f-g-font_size option', (os) => os.map((o) => [o.value, o.textContent]));
  await avecConfig(async (page) => {
    assert.deepEqual(await tailles(page), [['small', 'Petite'], ['medium', 'Moyenne'], ['large', 'Grande'], ['x-large', 'Très grande']]);
  });
  const allemand = { scripts: ["localStorage.setItem('qb-langue', 'de');"] };
  await env.avecEditeur({ ...allemand }, async (page) => {
    await lancer(page, 'config');
    await page.waitForFunction(() => document.getElementById('voile').classList.contains('on'));
    assert.deepEqual(await tailles(page), [['small', 'Klein'], ['medium', 'Mittel'], ['large', 'Groß'], ['x-large', 'Sehr groß']]);
    await page.click('#ong-3');
    await page.selectOption('#f-g-font_size', 'x-large');
    await page.click('#c-ok');
    assert.equal((await modele(page)).g['font-size'], 'x-large');
  });
  await env.avecEditeur({ ...allemand, page: 'editeur-jcross.html' }, async (page) => {
    assert.equal(await page.$eval('#mots', (t) => t.placeholder), 'WORT ; Definition\nKATZE ; Kleines Haustier, das miaut.');
  });
});

test('apparence : palette « sobre » et « Remettre mes couleurs », avertissements de contraste, mode sombre caché pour « classique »', async () => {
  await avecConfig(async (page) => {
    await onglet(page, 'Apparence');
    const couleurs = () => page.$$eval('#pg-3 .texte-couleur', (l) => l.map((e) => e.value));
    const avant = await couleurs();
    await page.selectOption('#f-g-page_look', 'sobre');
    assert.deepEqual((await couleurs()).slice(0, 7), ['#FFFFFF', '#FFFFFF', '#111827', '#111827', '#1D4ED8', '#5B21B6', '#1F2937']);
    assert.equal(await page.$eval('.note-look', (n) => n.hidden), false);
    assert.match(await page.$eval('.note-look', (n) => n.textContent), /^Couleurs du style « Sobre » appliquées/);
    await page.click('.remettre-couleurs');
    assert.deepEqual(await couleurs(), avant);
    assert.equal(await page.$eval('.note-look', (n) => n.hidden), true);
    assert.equal(await page.evaluate(() => document.activeElement.id), 'f-g-page_look');

    // text #777777 on #FFFFFF: 4.478, below 4.5, written 4,5
    const texte = page.locator('#pg-3 .rang-cfg', { hasText: /^Texte$/ }).locator('.texte-couleur');
    const fond = page.locator('#pg-3 .rang-cfg', { hasText: "Fond de l'exercice" }).locator('.texte-couleur');
    await fond.fill('#FFFFFF');
    await texte.fill('#777777');
    assert.equal(await page.$eval('.alerte-cfg', (a) => a.hidden), false);
    assert.deepEqual(await page.$$eval('.alerte-cfg li', (l) => l.map((e) => e.textContent)),
      ["Texte sur le fond de l'exercice : contraste 4,5 (il faut au moins 4,5)."]);
    await texte.fill('#767676');
    assert.equal(await page.$eval('.alerte-cfg', (a) => a.hidden), true);

    // the preview's dark-mode box, hidden and unchecked for a look without a dark mode
    await page.check('.apercu-sombre');
    await page.selectOption('#f-g-page_look', 'classique');
    await page.clock.runFor(300);
    await page.waitForFunction(() => document.querySelector('.choix-sombre').hidden);
    assert.equal(await page.$eval('.apercu-sombre', (c) => c.checked), false);
    // the preview shows the values not yet applied, and the model is untouched
    await page.frameLocator('.cadre-apercu-cfg').locator('body').waitFor();
    assert.notEqual((await modele(page)).g['page-look'], 'classique');
  });
});
