// Level B: the QMatch editor in Chromium with every call going to the real
// command router (build/qb-essai, scripted dialogs, private folders): save
// and save as with the real dialogs, the close box of an exercise never
// saved, the media pickers' filters and answers, a page linked by its
// address relative to the exercise, and a start file refused by the
// allow-list.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync, writeFileSync, readFileSync, readdirSync } from 'node:fs';
import { join } from 'node:path';
import { EssaiNatif, essaiDisponible } from '../outils/essai-natif.mjs';
import { preparer, saisir } from './commun.mjs';
import { TYPES } from '../../moteur/index.mjs';

const absent = essaiDisponible() ? false : 'build/qb-essai absent (construire le natif)';

let env;
before(async () => { if (!absent) env = await preparer(); });
after(() => env?.fermer());

// The page plays an editor window that the program opened.
const avecEssai = (options, corps) => env.avecEssai('jmatch', options, corps);

const dialogues = (essai) => essai.evenementsDe('dialogue_ouvert');
const attendreDialogue = async (essai, n) => {
  await essai.attendreEvenement('dialogue_ouvert', () => dialogues(essai).length >= n);
  return dialogues(essai)[n - 1];
};
const titres = (essai, fenetre) => essai.evenementsDe('titre').filter((t) => t.fenetre === fenetre).map((t) => t.titre);

test('enregistrer : le vrai dialogue propose le titre ; « enregistrer sous » annulé n’écrit rien', { skip: absent }, async () => {
  await avecEssai({}, async (page, essai, fenetre) => {
    const d = join(essai.dossier, 'exos');
    mkdirSync(d);
    await saisir(page, '#titre', 'Verbes : présent');
    await saisir(page, '#lignes [data-c="g"]', 'je suis');
    await saisir(page, '#lignes [data-c="d"]', 'I am');
    essai.dialogue(join(d, 'verbes.jmt'));
    await page.keyboard.press('Control+s');
    await page.waitForFunction((c) => window.qbSonde.chemin === c, join(d, 'verbes.jmt'));
    const [dlg] = dialogues(essai);
    assert.deepEqual(dlg, { genre: 'enregistrer', titre: "Enregistrer l'exercice", filtres: [{ nom: 'Fichiers QMatch (*.jmt)', extensions: ['jmt'] }], nom_propose: 'Verbes _ présent.jmt' });
    const lu = TYPES.jmatch.lire(readFileSync(join(d, 'verbes.jmt')));
    assert.deepEqual([lu.titre, lu.paires[0].g, lu.paires[0].d], ['Verbes : présent', 'je suis', 'I am']);
    // (the title reaches the native side without being awaited)
    await essai.attendreEvenement('titre', (t) => t.fenetre === fenetre && t.titre === 'QMatch — verbes.jmt — Quillamberton');

    // save as, cancelled: nothing written, the same file
    essai.dialogue(null);
    await page.evaluate(() => window.qbSonde.enregistrer(true));
    assert.equal((await attendreDialogue(essai, 2)).nom_propose, 'verbes.jmt');
    assert.equal(await page.evaluate(() => window.qbSonde.chemin), join(d, 'verbes.jmt'));
    assert.deepEqual(readdirSync(d).filter((n) => n.includes('.qb-tmp')), []);
  });
});

test('fermer un exercice jamais enregistré : « Annuler » garde la fenêtre modifiée, « Enregistrer » écrit puis ferme', { skip: absent }, async () => {
  await avecEssai({}, async (page, essai, fenetre) => {
    const d = join(essai.dossier, 'exos');
    mkdirSync(d);
    await saisir(page, '#lignes [data-c="g"]', 'rouge');
    await essai.attendreEvenement('titre', (t) => t.fenetre === fenetre && t.titre === 'QMatch — sans titre * — Quillamberton');
    const boite = async (n) => {
      essai.envoyer({ fermeture: fenetre });
      const b = await attendreDialogue(essai, n);
      assert.equal(b.genre, 'message');
      assert.deepEqual(b.boutons, ['Enregistrer', 'Ne pas enregistrer', 'Annuler']);
    };
    await boite(1);
    essai.dialogue('Annuler');
    await essai.attendreEvenement('fermeture_annulee', (l) => l === fenetre);
    assert.equal(essai.evenementsDe('fenetre_fermee').includes(fenetre), false);
    assert.equal(titres(essai, fenetre).at(-1), 'QMatch — sans titre * — Quillamberton');

    // "Enregistrer": the native side asks the page, which saves through the dialog and closes
    await boite(2);
    essai.dialogue('Enregistrer');
    const { script } = await essai.attendreEvenement('eval', (e) => e.fenetre === fenetre);
    assert.equal(script, "window.__qbMenu && window.__qbMenu('enregistrer-puis-fermer')");
    essai.dialogue(join(d, 'couleurs.jmt'));
    await page.evaluate(script);
    await essai.attendreEvenement('fenetre_fermee', (l) => l === fenetre);
    assert.equal(dialogues(essai)[2].genre, 'enregistrer');
    assert.deepEqual(TYPES.jmatch.lire(readFileSync(join(d, 'couleurs.jmt'))).paires.map((p) => [p.g, p.d]), [['rouge', '']]);
  });
});

test('sélecteurs : le filtre de chaque genre, le nom sûr, l’adresse relative de la page, l’annulation', { skip: absent }, async () => {
  await avecEssai({}, async (page, essai) => {
    const d = join(essai.dossier, 'a', 'b');
    mkdirSync(join(essai.dossier, 'a', 'c'), { recursive: true });
    mkdirSync(d, { recursive: true });
    const son = join(essai.dossier, 'Élève été.mp3');
    const image = join(essai.dossier, 'Plan.JPG');
    writeFileSync(son, 'ID3');
    writeFileSync(image, 'jpeg');
    // the exercise has its file, so that the page picker starts beside it
    essai.dialogue(join(d, 'x.jmt'));
    await page.evaluate(() => window.qbSonde.enregistrer(false));
    await page.focus('#lignes [data-c="g"]');

    // a sound: the link cites its safe name under sounds/
    essai.dialogue(son);
    await page.click('#t-plus');
    await page.click('#t-son');
    await page.waitForFunction(() => document.querySelector('#lignes [data-c="g"]').value.includes('play('));
    assert.deepEqual(dialogues(essai).at(-1), { genre: 'ouvrir', titre: 'Choisir un son', filtres: [{ nom: 'Sons (mp3, ogg, wav)', extensions: ['mp3', 'ogg', 'wav'] }] });
    assert.equal(await page.$eval('#lignes [data-c="g"]', (e) => e.value),
      '<a href="javascript:void(0);" onclick="play(\'sounds/Eleve_ete.mp3\');">&#9658;</a>');
    assert.deepEqual(await page.evaluate(() => qbSonde.M.medias), [{ dossier: 'sounds', nom: 'Eleve_ete.mp3', source: son }]);

    // a picture: its data comes with it, the exercise cites the safe name
    const choisie = page.evaluate(() => window.hp.imageChoisir());
    essai.dialogue(image);
    assert.deepEqual(await choisie, { nom: 'Plan.JPG', source: image, dataUrl: `data:image/jpeg;base64,${Buffer.from('jpeg').toString('base64')}` });
    assert.deepEqual(dialogues(essai).at(-1).filtres, [{ nom: 'Images', extensions: ['png', 'jpg', 'jpeg', 'gif', 'bmp', 'webp', 'svg'] }]);

    // a page to link to: relative to the exercise's folder, from a dialog that starts there
    essai.dialogue(join(essai.dossier, 'a', 'c', 'p.htm'));
    assert.equal(await page.evaluate(() => window.hp.parcourirPage(window.qbSonde.chemin)), '../c/p.htm');
    assert.deepEqual(dialogues(essai).at(-1), {
      genre: 'ouvrir', titre: 'Choisir une page', dossier: d,
      filtres: [{ nom: 'Pages Web (*.htm, *.html)', extensions: ['htm', 'html'] }, { nom: 'Tous les fichiers', extensions: ['*'] }],
    });

    // every picker cancelled: nothing comes back, nothing changes
    for (const m of ['imageChoisir', 'sonChoisir', 'videoChoisir', 'parcourirPage']) {
      essai.dialogue(null);
      assert.equal(await page.evaluate((x) => window.hp[x](window.qbSonde.chemin), m), null, m);
    }
    assert.equal(dialogues(essai).at(-2).filtres[0].nom, 'Vidéos (mp4, webm)');
    assert.equal((await page.evaluate(() => qbSonde.M.medias)).length, 1);
  });
});

test('un fichier de départ que l’utilisateur n’a pas choisi : exercice vide et message du natif', { skip: absent }, async () => {
  const essai = new EssaiNatif();
  try {
    const fichier = join(essai.dossier, 'tmp', 'pas-choisi.jmt');
    writeFileSync(fichier, Buffer.from(TYPES.jmatch.ecrire(TYPES.jmatch.modeleVide())));
    // the start shows the message and waits for it to be answered
    await env.avecEditeur({ natif: 'B', essai, f: fichier, avantPret: true }, async (page) => {
      const boite = await essai.attendreEvenement('dialogue_ouvert', (b) => b.genre === 'message');
      assert.equal(boite.texte, "Impossible d'ouvrir « pas-choisi.jmt » : fichier non choisi dans Quillamberton");
      essai.dialogue(null);
      await page.waitForFunction(() => window.qbSonde?.pret);
      await page.evaluate(() => window.qbSonde.pret);
      assert.equal(await page.evaluate(() => window.qbSonde.chemin), null);
      assert.equal(await page.$$eval('#lignes tr', (l) => l.length), 1);
    });
  } finally {
    await essai.fermer();
  }
});
