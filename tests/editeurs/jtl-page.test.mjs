// The QLine editor page in Chromium (native stand-in): the event table and
// its moves, pictures and sounds of events (always under images/ and
// sounds/), the listening box against the reading text, the checks before
// creating the page (the two refusals create nothing), a timeline authored,
// saved and reopened, and its page created in both forms and answered once.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { Buffer } from 'node:buffer';
import { etatNatif } from '../outils/navigateur.mjs';
import { TYPES } from '../../moteur/index.mjs';
import { preparer, canal, lancer, attendre, saisir, pagesCreees, surPageEleve } from './commun.mjs';

let env;
before(async () => { env = await preparer(); });
after(() => env?.fermer());

const PAGE = 'editeur-jtl.html';
const lignes = (page) => page.$$eval('#lignes tr', (trs) => trs.map((tr) => [...tr.querySelectorAll('input')].map((e) => e.value)
  .concat([...tr.querySelectorAll('td.media span')].map((s) => {
    // a medium's icon stands for its kind (its cell's button says which)
    const genre = s.parentElement.querySelector('button').dataset.action;
    return s.querySelector('svg.ico') ? `[${genre}]${s.textContent}` : s.textContent;
  }))));
const appels = async (page, nom) => (await etatNatif(page)).appels.filter((a) => a.nom === nom).map((a) => a.args);
const jtl = (modele) => Buffer.from(TYPES.jtl.ecrire({ ...TYPES.jtl.modeleVide(), ...modele })).toString('base64');
const pousser = (page, ...r) => page.evaluate((x) => { window.__qbEssai.dialogues.push(...x); }, r);

test('vérifications : un événement vide demande confirmation ; l’exercice à un seul événement est refusé sans rien créer', async () => {
  await env.avecEditeur({ page: PAGE }, async (page) => {
    assert.deepEqual(await lignes(page), [['', '', '—', '—']]);
    assert.equal(await page.$eval('#etat', (e) => e.textContent), '1 événement(s)');
    await pousser(page, false);
    await page.click('[data-creer="decouverte"]');
    await page.waitForFunction(() => window.__qbEssai.appels.some((a) => a.nom === 'confirmer'));
    assert.deepEqual((await appels(page, 'confirmer')).map((a) => a.texte), ['1 événement(s) sans date ni texte seront ignorés. Créer la page quand même ?']);
    await saisir(page, '[aria-label="Date 1"]', '1969');
    // the exercise button: refused with an information box, no question, no page
    await page.$eval('[data-creer="exercice"]', (b) => b.click());
    await page.waitForFunction(() => window.__qbEssai.infos.length === 1);
    // the same through the menu, as the menu bar sends it
    await page.evaluate(() => window.__qbMenu('creer', 'exercice'));
    await page.waitForFunction(() => window.__qbEssai.infos.length === 2);
    assert.deepEqual((await etatNatif(page)).infos, ['Il faut au moins deux événements pour un exercice.', 'Il faut au moins deux événements pour un exercice.']);
    assert.equal((await appels(page, 'confirmer')).length, 1);
    assert.deepEqual(await appels(page, 'ecrire_page'), []);
    // the format of the refused request stays as it was
    assert.equal(await page.evaluate(() => qbSonde.M.format), 'decouverte');
  });
});

test('événements : saisie, ajout, ▲ ▼, image et son rangés sous images/ et sounds/ même avec les médias à côté', async () => {
  const f = '/exos/frise.jtl';
  const modele = TYPES.jtl.modeleVide();
  modele.g = { ...modele.g, 'media-a-cote': '1' };
  const fs = { [f]: jtl(modele), '/m/a"b<i>.png': 'AA==', '/m/Élève été.mp3': 'AA==' };
  await env.avecEditeur({ page: PAGE, f, natifA: { fichiers: fs } }, async (page) => {
    await saisir(page, '[aria-label="Date 1"]', '1957');
    await saisir(page, '[aria-label="Texte de la carte 1"]', 'Spoutnik');
    await page.click('#e-ajout');
    assert.equal(await page.evaluate(() => document.activeElement.getAttribute('aria-label')), 'Date 2');
    await page.keyboard.insertText('1969');
    assert.deepEqual(await page.$$eval('#lignes button[data-action="haut"], #lignes button[data-action="bas"]', (bs) => bs.map((b) => b.disabled)),
      [true, false, false, true]);
    await pousser(page, '/m/a"b<i>.png');
    await page.click('[aria-label="Choisir une image 2"]');
    await page.waitForFunction(() => qbSonde.M.evenements[1].image);
    await pousser(page, '/m/Élève été.mp3');
    await page.click('[aria-label="Choisir un son 1"]');
    await page.waitForFunction(() => qbSonde.M.evenements[0].son);
    assert.deepEqual(await lignes(page), [['1957', 'Spoutnik', '—', '[son] Eleve_ete.mp3'], ['1969', '', '[image] a_b_i_.png', '—']]);
    assert.deepEqual(await page.evaluate(() => qbSonde.M.medias.map((m) => [m.dossier, m.nom])), [['images', 'a_b_i_.png'], ['sounds', 'Eleve_ete.mp3']]);
    await page.click('[aria-label="Monter 2"]');
    assert.deepEqual((await lignes(page)).map((l) => l[0]), ['1969', '1957']);
    await page.click('[aria-label="Descendre 1"]');
    assert.deepEqual((await lignes(page)).map((l) => l[0]), ['1957', '1969']);
    assert.equal(await page.evaluate(() => window.qbSonde.modifie), true);
  });
});

test('compréhension orale : le choix d’un son face au texte de lecture ; l’enregistrement ne garde jamais les deux', async () => {
  const f = '/exos/lecture.jtl';
  const fs = { [f]: jtl({ lecture: { actif: true, titre: 'T', texte: 'x' }, evenements: [{ date: '1', label: 'a' }] }), '/m/intro.mp3': 'AA==' };
  await env.avecEditeur({ page: PAGE, f, natifA: { fichiers: fs } }, async (page) => {
    await page.click('#o-son');
    assert.equal(await page.$eval('#dlg-son', (d) => d.open), true);
    // "Non": the document stays chosen, but off
    await pousser(page, '/m/intro.mp3', false);
    await page.click('#son-choisir');
    await page.waitForFunction(() => window.__qbEssai.appels.some((a) => a.nom === 'confirmer'));
    await page.waitForFunction(() => !document.getElementById('son-actif').checked);
    assert.deepEqual(await appels(page, 'confirmer'), [{ texte: 'Un texte de lecture est actif. Travailler avec l’audio ? (le texte de lecture sera désactivé)',
      opts: { titre: 'QLine', sansIcone: true, defautOui: true } }]);
    assert.deepEqual(await page.evaluate(() => [qbSonde.M.son, qbSonde.M.lecture.actif]), [{ actif: false, fichier: 'sounds/intro.mp3', ecoutes: '0' }, true]);
    assert.equal(await page.$eval('#son-fichier', (e) => e.value), 'sounds/intro.mp3');
    // ticked again and "OK" with "Oui": the audio wins
    await page.check('#son-actif');
    await page.selectOption('#son-ecoutes', '2');
    await pousser(page, true);
    await page.click('#son-ok');
    await page.waitForFunction(() => !document.getElementById('dlg-son').open);
    assert.deepEqual(await page.evaluate(() => [qbSonde.M.son, qbSonde.M.lecture.actif]), [{ actif: true, fichier: 'sounds/intro.mp3', ecoutes: '2' }, false]);
    assert.equal(await page.$eval('#etat', (e) => e.textContent), `1 événement(s) · document audio — ${f}`);
    // both on again (as a file edited elsewhere): the save turns the reading text off
    await page.evaluate(() => { qbSonde.M.lecture.actif = true; });
    await canal(page, 'enregistrer');
    const lu = TYPES.jtl.lire(Buffer.from((await etatNatif(page)).fichiers[f], 'base64'));
    assert.deepEqual([lu.son.actif, lu.lecture.actif], [true, false]);
    // Escape closes the box without applying
    await page.click('#o-son');
    await page.uncheck('#son-actif');
    await page.keyboard.press('Escape');
    assert.equal(await page.evaluate(() => qbSonde.M.son.actif), true);
  });
});

test('Configure : le texte de lecture coché face au document audio actif ; « Non » décoche, « Oui » éteint l’audio', async () => {
  const f = '/exos/ecoute.jtl';
  const fs = { [f]: jtl({ son: { actif: true, fichier: 'sounds/intro.mp3', ecoutes: '0' }, evenements: [{ date: '1', label: 'a' }] }) };
  await env.avecEditeur({ page: PAGE, f, natifA: { fichiers: fs } }, async (page) => {
    await lancer(page, 'config');
    await attendre(page, () => document.getElementById('voile').classList.contains('on'));
    await page.click('[role="tab"]:text-is("Autres")');
    const question = { texte: 'Un document audio est actif. Travailler avec le texte de lecture ? (l’audio sera désactivé)',
      opts: { titre: 'QLine', sansIcone: true } };
    await pousser(page, false);
    await page.click('#f-m-lecture_actif');
    await page.waitForFunction(() => !document.getElementById('f-m-lecture_actif').checked);
    assert.deepEqual(await appels(page, 'confirmer'), [question]);
    assert.deepEqual(await page.evaluate(() => [qbSonde.M.son.actif, window.qbSonde.modifie]), [true, false]);
    await pousser(page, true);
    await page.click('#f-m-lecture_actif');
    await page.waitForFunction(() => !qbSonde.M.son.actif);
    assert.deepEqual(await appels(page, 'confirmer'), [question, question]);
    assert.equal(await page.$eval('#f-m-lecture_actif', (c) => c.checked), true);
    await page.click('#c-ok');
    assert.deepEqual(await page.evaluate(() => [qbSonde.M.son.actif, qbSonde.M.lecture.actif, window.qbSonde.modifie]), [false, true, true]);
  });
});

test('aller-retour : composée, enregistrée, rouverte : même modèle', async () => {
  const f = '/exos/espace.jtl';
  let fichiers;
  await env.avecEditeur({ page: PAGE, natifA: { fichiers: { '/m/s.png': 'AA==' } } }, async (page) => {
    await page.fill('#titre', 'Espace « & »');
    await saisir(page, '[aria-label="Date 1"]', '1957');
    await saisir(page, '[aria-label="Texte de la carte 1"]', 'Spoutnik <1>');
    await page.click('#e-ajout');
    await saisir(page, '[aria-label="Texte de la carte 2"]', 'Lune');
    await pousser(page, '/m/s.png');
    await page.click('[aria-label="Choisir une image 2"]');
    await page.waitForFunction(() => qbSonde.M.evenements[1].image);
    await pousser(page, f);
    await canal(page, 'enregistrer');
    fichiers = (await etatNatif(page)).fichiers;
  });
  const ecrit = TYPES.jtl.lire(Buffer.from(fichiers[f], 'base64'));
  assert.deepEqual(ecrit.evenements.map((e) => [e.date, e.label, e.image]), [['1957', 'Spoutnik <1>', null], ['', 'Lune', 's.png']]);
  await env.avecEditeur({ page: PAGE, f, natifA: { fichiers } }, async (page) => {
    const m = await page.evaluate(() => qbSonde.M);
    for (const cle of ['titre', 'evenements', 'medias', 'son', 'format']) assert.deepEqual(m[cle], ecrit[cle], cle);
    assert.deepEqual(await lignes(page), [['1957', 'Spoutnik <1>', '—', '—'], ['', 'Lune', '[image] s.png', '—']]);
    assert.equal(await page.evaluate(() => window.qbSonde.modifie), false);
  });
});

test('la page dans ses deux formes, créée depuis l’éditeur, réussie une fois : frise, puis cartes remises dans l’ordre', async () => {
  const CARTES = [['1789', 'Révolution'], ['1804', 'Empire'], ['1815', 'Waterloo']];
  let pages;
  await env.avecEditeur({ page: PAGE }, async (page) => {
    await page.fill('#titre', 'Empire');
    for (const [i, [date, texte]] of CARTES.entries()) {
      if (i > 0) await page.click('#e-ajout');
      await saisir(page, `[aria-label="Date ${i + 1}"]`, date);
      await saisir(page, `[aria-label="Texte de la carte ${i + 1}"]`, texte);
    }
    assert.equal(await page.$eval('.principal[data-creer]', (b) => b.dataset.creer), 'decouverte');
    pages = await pagesCreees(page, ['decouverte', 'exercice'], '/exos/empire.htm');
    // the main create button follows the format the file now has
    assert.equal(await page.$eval('.principal[data-creer]', (b) => b.dataset.creer), 'exercice');
  });
  const cartes = (page) => page.locator('#OrderList .TlLabel').allTextContents();
  const ordre = CARTES.map(([, t]) => t);
  for (const [f, html] of Object.entries(pages)) {
    await surPageEleve(env.navigateur, html, async (page) => {
      await page.waitForFunction(() => window.Ready === true);
      if (f === 'decouverte') assert.deepEqual(await cartes(page), ordre);
      // each card moved after the others until it stands in its place
      for (let i = ordre.length - 1; i >= 0; i--) {
        for (let p = (await cartes(page)).indexOf(ordre[i]); p < i; p++) {
          await page.locator(`#OrderList li[data-place="${p}"]`).getByRole('button', { name: 'Move later' }).click();
        }
      }
      assert.deepEqual(await cartes(page), ordre, f);
      await page.click('#CheckButton1');
      await page.locator('#FeedbackDialog[open]').waitFor();
      assert.match(await page.locator('#FeedbackContent').innerHTML(), /100\s?%/, f);
    }, { graine: 3 });
  }
});
