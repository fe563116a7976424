// The editor's undo history and automatic backups in Chromium, on the native
// stand-in, on a page clock that moves only when the test moves it: the
// snapshot 600 ms after the last change, the backup 120 s after it, the
// offer of a newer backup and its restore, and an offer left behind by a
// file opened before its answer.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { etatNatif, HORLOGE_FIGEE } from '../outils/navigateur.mjs';
import {
  preparer, fichierJmt, lireJmt, appelsDe, canal, lancer, attendre,
} from './commun.mjs';

let env;
before(async () => { env = await preparer(); });
after(() => env?.fermer());

const ANIMAUX = '/exos/animaux.jmt';
const COULEURS = '/exos/couleurs.jmt';
const animaux = () => fichierJmt([['chat', 'cat'], ['chien', 'dog']], { titre: 'Animaux' });

/** The QMatch editor on a paused clock, its start finished. */
const avecEditeurFige = (options, corps) => env.avecEditeur({ ...HORLOGE_FIGEE, ...options }, corps);

const lignes = (page) => page.$$eval('#lignes tr', (trs) => trs.map((tr) => [...tr.querySelectorAll('textarea')].map((t) => t.value)));
const statut = (page) => page.$eval('#etat', (e) => e.textContent);
const touche = async (page, t) => { await page.keyboard.press(t); await page.clock.runFor(0); };

test('annuler et rétablir : un mot tapé est une étape, un aller-retour n’en est pas, la sélection reste dans la liste', async () => {
  await avecEditeurFige({ f: ANIMAUX, natifA: { fichiers: { [ANIMAUX]: animaux() } } }, async (page, o) => {
    await touche(page, 'Control+z');
    assert.equal(await statut(page), 'Rien à annuler');

    // a word typed, Ctrl+Z before 600 ms: the whole word goes
    await page.focus('#lignes tr:nth-child(2) [data-c="d"]');
    await page.keyboard.press('End');
    await page.keyboard.type('gy');
    await page.clock.runFor(300);
    await touche(page, 'Control+z');
    assert.deepEqual(await lignes(page), [['chat', 'cat'], ['chien', 'dog']]);
    assert.equal(await statut(page), 'Annulé — 2 paire(s)');
    // an undo leaves the exercise modified, the caret back in its field
    assert.equal(await page.evaluate(() => window.qbSonde.modifie), true);
    assert.deepEqual(await page.evaluate(() => [document.activeElement.dataset.c, document.activeElement.closest('tr').dataset.i]), ['d', '1']);
    await touche(page, 'Control+y');
    assert.deepEqual(await lignes(page), [['chat', 'cat'], ['chien', 'doggy']]);
    assert.match(await statut(page), /^Rétabli — /);
    await touche(page, 'Control+y');
    assert.equal(await statut(page), 'Rien à rétablir');

    // a letter typed and deleted within 600 ms: no step
    await page.keyboard.type('x');
    await page.keyboard.press('Backspace');
    await page.clock.runFor(700);
    await touche(page, 'Control+z');
    assert.deepEqual(await lignes(page), [['chat', 'cat'], ['chien', 'dog']]);

    // a new change after an undo empties the redo list
    await page.keyboard.type('!');
    await page.clock.runFor(700);
    await touche(page, 'Control+Shift+z');
    assert.equal(await statut(page), 'Rien à rétablir');

    // undoing the addition of the last pair while it is selected: the selection stays on the list
    await page.click('#o-ajout');
    await page.clock.runFor(700);
    assert.equal((await lignes(page)).length, 3);
    assert.equal(await page.evaluate(() => window.qbSonde.vue.selection()), 2);
    await canal(page, 'annuler');
    assert.equal((await lignes(page)).length, 2);
    assert.equal(await page.evaluate(() => window.qbSonde.vue.selection()), 1);
    assert.equal(await page.$eval('#lignes tr.sel', (tr) => tr.dataset.i), '1');
    // the buttons of the shell do the same
    await page.click('#t-retablir');
    assert.equal((await lignes(page)).length, 3);
    await page.click('#t-annuler');
    assert.equal((await lignes(page)).length, 2);
    assert.deepEqual(o.erreurs, []);
  });
});

test('sauvegarde automatique : rien tant que les changements continuent, écrite 120 s après le dernier, effacée par l’enregistrement', async () => {
  await avecEditeurFige({ f: ANIMAUX, natifA: { fichiers: { [ANIMAUX]: animaux() } } }, async (page, o) => {
    const ecrits = async () => (await appelsDe(page, 'secours_ecrire')).length;
    assert.deepEqual(await appelsDe(page, 'secours_info'), [{ chemin: ANIMAUX }]);
    await page.focus('#titre');
    for (let i = 0; i < 3; i++) {
      await page.keyboard.type(`${i}`);
      await page.clock.runFor(100_000);
    }
    assert.equal(await ecrits(), 0, 'changes every 100 s: no backup');
    await page.clock.runFor(19_999);
    assert.equal(await ecrits(), 0);
    await page.clock.runFor(1);
    await attendre(page, (c) => !!window.__qbEssai.fichiers[`${c}.bak`], ANIMAUX);
    const [premier] = await appelsDe(page, 'secours_ecrire');
    assert.equal(premier.chemin, ANIMAUX);
    assert.equal(lireJmt(premier.contenuB64).titre, 'Animaux012');
    assert.equal(lireJmt((await etatNatif(page)).fichiers[`${ANIMAUX}.bak`]).titre, 'Animaux012');
    // and again every 120 s while the exercise stays modified
    await page.clock.runFor(120_000);
    await attendre(page, () => window.__qbEssai.appels.filter((a) => a.nom === 'secours_ecrire').length === 2);

    // a save deletes the backup and stops the timer
    await page.keyboard.press('Control+s');
    await attendre(page, (c) => !window.qbSonde.modifie && !window.__qbEssai.fichiers[`${c}.bak`], ANIMAUX);
    assert.deepEqual(await appelsDe(page, 'secours_effacer'), [{ chemin: ANIMAUX }]);
    await page.clock.runFor(600_000);
    assert.equal(await ecrits(), 2);
    assert.deepEqual(o.erreurs, []);
  });
});

test('un exercice jamais enregistré n’a pas de sauvegarde, si longtemps qu’on le modifie', async () => {
  await avecEditeurFige({}, async (page) => {
    await page.focus('#titre');
    for (let i = 0; i < 3; i++) {
      await page.keyboard.type('x');
      await page.clock.runFor(200_000);
    }
    assert.deepEqual(await appelsDe(page, 'secours_ecrire'), []);
    assert.deepEqual(await appelsDe(page, 'secours_info'), []);
  });
});

// The stand-in's files for an exercise and its newer backup.
const avecSecours = () => ({
  fichiers: {
    [ANIMAUX]: animaux(),
    [`${ANIMAUX}.bak`]: fichierJmt([['chat', 'cat'], ['chien', 'dog'], ['poule', 'hen']], { titre: 'Animaux (suite)' }),
    [COULEURS]: fichierJmt([['rouge', 'red']], { titre: 'Couleurs' }),
  },
  dates: { [`${ANIMAUX}.bak`]: 5000 },
});

test('une sauvegarde plus récente est proposée une fois ; « Oui » la restaure sur le vrai fichier, l’enregistrement l’efface', async () => {
  const natifA = { ...avecSecours(), dialogues: ['Oui'] };
  await avecEditeurFige({ f: ANIMAUX, natifA }, async (page, o) => {
    await attendre(page, () => document.querySelectorAll('#lignes tr').length === 3);
    const [question] = await appelsDe(page, 'confirmer');
    assert.equal(question.texte,
      `Une sauvegarde automatique du ${await page.evaluate(() => new Date(5000).toLocaleString('fr', { dateStyle: 'long', timeStyle: 'short' }))} est plus récente que « animaux.jmt ». Restaurer les modifications non enregistrées ?`);
    assert.equal(question.opts, null);
    assert.deepEqual(await lignes(page), [['chat', 'cat'], ['chien', 'dog'], ['poule', 'hen']]);
    assert.equal(await page.$eval('#titre', (e) => e.value), 'Animaux (suite)');
    // the real file's title, modified; one offer only
    assert.deepEqual(await page.evaluate(() => [window.qbSonde.chemin, window.qbSonde.modifie]), [ANIMAUX, true]);
    const titres = await appelsDe(page, 'titre');
    assert.equal(titres.at(-1).titre, 'QMatch — animaux.jmt * — Quillamberton');
    assert.equal((await appelsDe(page, 'secours_info')).length, 1);
    // the restore starts the history afresh: nothing to undo
    await touche(page, 'Control+z');
    assert.equal(await statut(page), 'Rien à annuler');

    await page.keyboard.press('Control+s');
    await attendre(page, (c) => !window.qbSonde.modifie && !window.__qbEssai.fichiers[`${c}.bak`], ANIMAUX);
    const { fichiers } = await etatNatif(page);
    assert.equal(lireJmt(fichiers[ANIMAUX]).titre, 'Animaux (suite)');
    assert.equal(fichiers[`${ANIMAUX}.bak`], undefined);
    assert.deepEqual(o.erreurs, []);
  });
});

test('« Non » garde l’exercice et la sauvegarde ; une sauvegarde illisible est dite', async () => {
  await avecEditeurFige({ f: ANIMAUX, natifA: { ...avecSecours(), dialogues: ['Non'] } }, async (page) => {
    await attendre(page, () => window.__qbEssai.appels.some((a) => a.nom === 'confirmer'));
    await page.clock.runFor(10);
    assert.deepEqual(await lignes(page), [['chat', 'cat'], ['chien', 'dog']]);
    assert.equal(await page.evaluate(() => window.qbSonde.modifie), false);
    assert.ok((await etatNatif(page)).fichiers[`${ANIMAUX}.bak`]);
  });
  const abime = avecSecours();
  abime.fichiers[`${ANIMAUX}.bak`] = Buffer.from('<pas du tout un exercice').toString('base64');
  await avecEditeurFige({ f: ANIMAUX, natifA: { ...abime, dialogues: ['Oui'] } }, async (page) => {
    await attendre(page, () => window.__qbEssai.infos.length === 1);
    const [texte] = (await etatNatif(page)).infos;
    assert.match(texte, /animaux\.jmt\.bak/);
    assert.deepEqual(await lignes(page), [['chat', 'cat'], ['chien', 'dog']]);
    assert.equal(await page.evaluate(() => window.qbSonde.modifie), false);
  });
});

test('une autre fiche ouverte avant la réponse : la sauvegarde de la première ne la remplace pas', async () => {
  // the confirmation box stays open until the test answers it
  await avecEditeurFige({ f: ANIMAUX, natifA: avecSecours() }, async (page, o) => {
    // the offer of the start, declined (no answer queued)
    await attendre(page, () => window.__qbEssai.appels.some((a) => a.nom === 'confirmer'));
    await page.evaluate(() => {
      const confirmer = window.hp.confirmer;
      window.hp.confirmer = (texte, opts) => {
        if (!texte.startsWith('Une sauvegarde')) return confirmer.call(window.hp, texte, opts);
        return new Promise((ok) => { window.__repondre = ok; });
      };
    });
    // the offer again, as a load of this file makes it
    await page.evaluate((c) => { window.qbSonde.services.secours.secoursProposer(c); }, ANIMAUX);
    await attendre(page, () => typeof window.__repondre === 'function');
    // another file opened meanwhile (nothing modified: no question)
    await page.evaluate((c) => { window.__qbEssai.dialogues.push(c); }, COULEURS);
    await lancer(page, 'ouvrir');
    await attendre(page, (c) => window.qbSonde.chemin === c, COULEURS);
    await page.evaluate(() => window.__repondre(true));
    await page.clock.runFor(50);
    assert.deepEqual(await lignes(page), [['rouge', 'red']]);
    assert.deepEqual(await page.evaluate(() => [window.qbSonde.chemin, window.qbSonde.modifie]), [COULEURS, false]);
    // nothing was read of the backup
    assert.ok(!(await appelsDe(page, 'lire_base64')).some((a) => a.chemin.endsWith('.bak')));
    assert.deepEqual(o.erreurs, []);
  });
});
