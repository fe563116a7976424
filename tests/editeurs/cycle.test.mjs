// The editor core's document life cycle in Chromium, on the native stand-in:
// start (empty, with a file, with a damaged file), new, open, save and save
// as (with cancel), the window title and the native modified flag, a change
// made while a save waits, saving before closing, and creating the page.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { etatNatif } from '../outils/navigateur.mjs';
import {
  preparer, fichierJmt, lireJmt, appelsDe, drapeaux, canal, saisir,
} from './commun.mjs';

let env;
before(async () => { env = await preparer(); });
after(() => env?.fermer());

const ANIMAUX = '/exos/animaux.jmt';
const fichiers = () => ({ [ANIMAUX]: fichierJmt([['chat', 'cat'], ['chien', 'dog']], { titre: 'Animaux' }) });
const lignes = (page) => page.$$eval('#lignes tr', (trs) => trs.map((tr) => [...tr.querySelectorAll('textarea')].map((t) => t.value)));
const statut = (page) => page.$eval('#etat', (e) => e.textContent);
const modifie = (page) => page.evaluate(() => window.qbSonde.modifie);

// The title ends with " *" exactly while modified, and the native flag says the same.
async function coherent(page, attendu) {
  const d = await drapeaux(page);
  assert.equal(await modifie(page), attendu);
  assert.equal(d.modifie, attendu);
  assert.equal(d.titre.endsWith(' * — Quillamberton'), attendu, d.titre);
  assert.equal(await page.$eval('#coque-fichier', (e) => e.textContent.endsWith(' — modifié')), attendu);
  return d.titre;
}

test('départ vide, puis frappe, puis enregistrement : le titre et le drapeau natif suivent', async () => {
  await env.avecEditeur({}, async (page, o) => {
    assert.equal(await coherent(page, false), 'QMatch — sans titre — Quillamberton');
    assert.deepEqual(await lignes(page), [['', '']]);
    assert.equal(await statut(page), '1 paire(s)');
    assert.equal(await page.$eval('#statut .enreg', (e) => e.textContent), 'Pas encore enregistré');

    await saisir(page, '#titre', 'Couleurs');
    assert.equal(await coherent(page, true), 'QMatch — sans titre * — Quillamberton');
    assert.equal(await page.$eval('#statut .enreg', (e) => e.textContent), 'Modifications non enregistrées');
    // the native side hears the flag once, not at every keystroke
    await saisir(page, '#titre', ' vives');
    assert.deepEqual(await appelsDe(page, 'etat_modifie'), [{ modifie: false }, { modifie: true }]);

    // never saved: the save dialog, which proposes the title
    await page.evaluate(() => { window.__qbEssai.dialogues.push('/exos/couleurs.jmt'); });
    await page.keyboard.press('Control+s');
    await page.waitForFunction(() => window.qbSonde.chemin === '/exos/couleurs.jmt');
    const [e] = await appelsDe(page, 'ecrire_fichier');
    assert.equal(e.defautNom, 'Couleurs vives.jmt');
    assert.equal(e.chemin, null);
    assert.equal(await coherent(page, false), 'QMatch — couleurs.jmt — Quillamberton');
    assert.equal(lireJmt((await etatNatif(page)).fichiers['/exos/couleurs.jmt']).titre, 'Couleurs vives');
    assert.equal(await statut(page), '1 paire(s) — /exos/couleurs.jmt');
    assert.equal(await page.$eval('#statut .enreg', (x) => x.textContent), 'Enregistré');

    // saved again in place: no dialog
    await saisir(page, '#lignes [data-c="g"]', 'rouge');
    await coherent(page, true);
    await page.click('#t-enreg');
    await page.waitForFunction(() => !window.qbSonde.modifie);
    assert.deepEqual((await appelsDe(page, 'ecrire_fichier')).map((a) => a.chemin), [null, '/exos/couleurs.jmt']);
    await coherent(page, false);
    assert.deepEqual(o.erreurs, []);
  });
});

test('ouvrir, nouveau et enregistrer sous : la question avant de perdre, les annulations ne changent rien', async () => {
  await env.avecEditeur({ f: ANIMAUX, natifA: { fichiers: fichiers() } }, async (page) => {
    assert.deepEqual(await lignes(page), [['chat', 'cat'], ['chien', 'dog']]);
    assert.equal(await coherent(page, false), 'QMatch — animaux.jmt — Quillamberton');
    assert.equal(await page.$eval('#titre', (e) => e.value), 'Animaux');

    // nothing modified: new asks nothing
    await canal(page, 'nouveau');
    assert.deepEqual(await appelsDe(page, 'confirmer'), []);
    assert.deepEqual(await lignes(page), [['', '']]);
    assert.equal(await coherent(page, false), 'QMatch — sans titre — Quillamberton');

    // modified: open asks once; "Non" keeps the exercise
    await saisir(page, '#titre', 'Brouillon');
    await page.evaluate(() => { window.__qbEssai.dialogues.push(false); });
    await canal(page, 'ouvrir');
    assert.deepEqual(await appelsDe(page, 'confirmer'), [{ texte: 'Les modifications non enregistrées seront perdues. Continuer ?', opts: null }]);
    assert.deepEqual(await appelsDe(page, 'ouvrir_dialogue'), []);
    await coherent(page, true);

    // accepted, then the open dialog cancelled: still the same exercise
    await page.evaluate(() => { window.__qbEssai.dialogues.push(true, null); });
    await page.click('#t-ouvrir');
    await page.waitForFunction(() => window.__qbEssai.appels.some((a) => a.nom === 'ouvrir_dialogue'));
    await page.evaluate(() => new Promise((ok) => setTimeout(ok, 50)));
    assert.equal(await page.$eval('#titre', (e) => e.value), 'Brouillon');
    await coherent(page, true);

    // a file that cannot be read: the box, and the exercise stays
    await page.evaluate(() => {
      window.__qbEssai.fichiers['/exos/abime.jmt'] = btoa('<pas du xml');
      window.__qbEssai.dialogues.push(true, '/exos/abime.jmt');
    });
    await canal(page, 'ouvrir');
    const [message] = (await etatNatif(page)).infos;
    assert.match(message, /^Impossible d'ouvrir « abime\.jmt » : /);
    assert.equal(await page.$eval('#titre', (e) => e.value), 'Brouillon');

    // accepted and chosen: the file, not modified
    await page.evaluate((c) => { window.__qbEssai.dialogues.push(true, c); }, ANIMAUX);
    await canal(page, 'ouvrir');
    assert.deepEqual(await lignes(page), [['chat', 'cat'], ['chien', 'dog']]);
    assert.equal(await coherent(page, false), 'QMatch — animaux.jmt — Quillamberton');

    // save as, cancelled: nothing written, nothing changes
    await page.evaluate(() => { window.__qbEssai.dialogues.push(null); });
    assert.equal(await canal(page, 'enregistrer-sous'), false);
    assert.equal(await page.evaluate(() => window.qbSonde.chemin), ANIMAUX);
    // save as, chosen: a copy, which becomes the exercise's file
    await page.evaluate(() => { window.__qbEssai.dialogues.push('/exos/copie.jmt'); });
    await page.keyboard.press('Control+Shift+S');
    await page.waitForFunction(() => window.qbSonde.chemin === '/exos/copie.jmt');
    assert.deepEqual((await appelsDe(page, 'ecrire_fichier')).map((a) => [a.chemin, a.sous]), [[ANIMAUX, true], [ANIMAUX, true]]);
    assert.equal(await coherent(page, false), 'QMatch — copie.jmt — Quillamberton');
  });
});

test('une modification faite pendant que l’enregistrement attend son dialogue garde l’exercice modifié', async () => {
  await env.avecEditeur({}, async (page) => {
    await saisir(page, '#lignes [data-c="g"]', 'avant');
    // the save dialog stays open until the test answers it
    await page.evaluate(() => {
      const natif = window.__QB_NATIF;
      const invoke = natif.invoke;
      window.__lacher = null;
      const retenue = new Promise((ok) => { window.__lacher = ok; });
      natif.invoke = (nom, args) => {
        if (nom !== 'ecrire_fichier') return invoke(nom, args);
        window.__enAttente = true;
        return retenue.then(() => invoke(nom, args));
      };
      window.__qbEssai.dialogues.push('/exos/a.jmt');
    });
    const enregistre = page.evaluate(() => window.qbSonde.enregistrer(false));
    await page.waitForFunction(() => window.__enAttente === true);
    await saisir(page, '#lignes [data-c="d"]', 'pendant');
    await page.evaluate(() => window.__lacher());
    assert.equal(await enregistre, true);
    // written: the bytes of the start of the save; the later change is not lost
    assert.deepEqual(lireJmt((await etatNatif(page)).fichiers['/exos/a.jmt']).paires.map((p) => [p.g, p.d]), [['avant', '']]);
    assert.equal(await page.evaluate(() => window.qbSonde.chemin), '/exos/a.jmt');
    assert.equal(await coherent(page, true), 'QMatch — a.jmt * — Quillamberton');
    // the next save writes the change and clears the flag
    await canal(page, 'enregistrer');
    assert.deepEqual(lireJmt((await etatNatif(page)).fichiers['/exos/a.jmt']).paires.map((p) => [p.g, p.d]), [['avant', 'pendant']]);
    await coherent(page, false);
  });
});

test('enregistrer puis fermer : annulé ou raté, la fenêtre reste ; écrit, elle se ferme', async () => {
  await env.avecEditeur({ natifA: { echecs: {} } }, async (page) => {
    await saisir(page, '#titre', 'Jamais enregistré');
    const fermer = async () => {
      await page.evaluate(() => window.__qbMenu('enregistrer-puis-fermer'));
      await page.waitForFunction(() => window.__qbEssai.appels.filter((a) => a.nom === 'ecrire_fichier').length > window.__vus);
      await page.evaluate(() => new Promise((ok) => setTimeout(ok, 50)));
    };
    // the save dialog cancelled
    await page.evaluate(() => { window.__vus = 0; window.__qbEssai.dialogues.push(null); });
    await fermer();
    assert.deepEqual(await appelsDe(page, 'fermer_fenetre'), []);
    await coherent(page, true);
    // the write fails
    await page.evaluate(() => {
      window.__vus = 1;
      window.__qbEssai.echecs.ecrire_fichier = 'brouillon.jmt : Permission denied';
    });
    await fermer();
    assert.deepEqual(await appelsDe(page, 'fermer_fenetre'), []);
    assert.deepEqual((await etatNatif(page)).infos, ["L'exercice n'a pas pu être enregistré : brouillon.jmt : Permission denied"]);
    await coherent(page, true);
    // written: then the window closes itself
    await page.evaluate(() => {
      window.__vus = 2;
      delete window.__qbEssai.echecs.ecrire_fichier;
      window.__qbEssai.dialogues.push('/exos/brouillon.jmt');
    });
    await fermer();
    await page.waitForFunction(() => window.__qbEssai.appels.some((a) => a.nom === 'fermer_fenetre'));
    const noms = (await etatNatif(page)).appels.map((a) => a.nom);
    assert.ok(noms.lastIndexOf('ecrire_fichier') < noms.indexOf('fermer_fenetre'));
    assert.equal(lireJmt((await etatNatif(page)).fichiers['/exos/brouillon.jmt']).titre, 'Jamais enregistré');
    await coherent(page, false);
  });
});

test('un fichier de départ abîmé ou illisible : un exercice vide, puis le message', async () => {
  // (each file was chosen by the user: the window was opened for it)
  const cas = [
    ['/exos/abime.jmt', { '/exos/abime.jmt': Buffer.from('<hotpot-jmatch-file><data>').toString('base64') }, /^Impossible d'ouvrir « abime\.jmt » : ./],
    ['/exos/parti.jmt', {}, /^Impossible d'ouvrir « parti\.jmt » : .*No such file/],
  ];
  for (const [f, fs, message] of cas) {
    await env.avecEditeur({ f, natifA: { fichiers: fs, autorises: [f] } }, async (page) => {
      await page.waitForFunction(() => window.__qbEssai.infos.length > 0);
      const { infos, appels } = await etatNatif(page);
      assert.match(infos[0], message);
      // the empty exercise was drawn before the box
      const noms = appels.map((a) => a.nom);
      assert.ok(noms.indexOf('titre') < noms.indexOf('info'), noms.join());
      assert.deepEqual(await lignes(page), [['', '']]);
      assert.equal(await page.evaluate(() => window.qbSonde.chemin), null);
      assert.equal(await coherent(page, false), 'QMatch — sans titre — Quillamberton');
    });
  }
});

test('créer la page : format demandé par le menu, avertissement refusé, format gardé sans marquer modifié', async () => {
  // a blank left item: a distractor in the lists, incomplete in the memory game
  const fs = { [ANIMAUX]: fichierJmt([['chat', 'cat'], ['', 'dog']]) };
  await env.avecEditeur({ f: ANIMAUX, natifA: { fichiers: fs } }, async (page) => {
    // the lists format: no warning; the page dialog cancelled does nothing
    await page.evaluate(() => { window.__qbEssai.dialogues.push(null); });
    await page.keyboard.press('Control+e');
    await page.waitForFunction(() => window.__qbEssai.appels.some((a) => a.nom === 'ecrire_page'));
    assert.deepEqual(await appelsDe(page, 'confirmer'), []);
    assert.equal(await statut(page), `2 paire(s) — ${ANIMAUX}`);

    // the memory game asked for, the warning declined: the format comes back
    await page.evaluate(() => { window.__qbEssai.dialogues.push(false); });
    await canal(page, 'creer', 'jmem');
    assert.deepEqual(await appelsDe(page, 'confirmer'), [{ texte: 'Certaines paires sont incomplètes. Créer la page quand même ?', opts: null }]);
    assert.equal((await appelsDe(page, 'ecrire_page')).length, 1);
    assert.equal(await page.evaluate(() => qbSonde.M.format), 'liste');
    assert.equal(await page.$eval('#format', (e) => e.value), 'liste');

    // accepted: the memory page is written, the format stays, not modified
    await page.evaluate(() => { window.__qbEssai.dialogues.push(true, '/exos/animaux.htm'); });
    await canal(page, 'creer', 'jmem');
    const pages = await appelsDe(page, 'ecrire_page');
    assert.equal(pages.length, 2);
    assert.equal(pages[1].defautNom, 'animaux.htm');
    assert.equal(pages[1].cheminExercice, ANIMAUX);
    assert.match(pages[1].html, /<html/i);
    assert.notEqual(pages[1].html, pages[0].html);
    assert.equal(await page.evaluate(() => qbSonde.M.format), 'jmem');
    assert.equal(await page.$eval('#format', (e) => e.value), 'jmem');
    assert.match(await page.$eval('#aide-format', (e) => e.textContent), /^Jeu de mémoire/);
    assert.equal(await statut(page), 'Page créée : /exos/animaux.htm');
    await coherent(page, false);

    // a failed write: its box, nothing else
    await page.evaluate(() => {
      window.__qbEssai.echecs.ecrire_page = 'animaux.htm : Disk full';
      window.__qbEssai.dialogues.push(true);
    });
    await page.click('[data-creer]');
    await page.waitForFunction(() => window.__qbEssai.infos.length > 0);
    assert.deepEqual((await etatNatif(page)).infos, ["La page n'a pas pu être créée : animaux.htm : Disk full"]);
  });
});
