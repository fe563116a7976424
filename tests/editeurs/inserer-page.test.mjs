// The Insert commands in the QMatch editor (Chromium, native stand-in): the
// target field, bold and the caret, characters, links, pictures, sounds and
// videos with their dialogs, and the media list they fill.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { etatNatif } from '../outils/navigateur.mjs';
import { preparer, saisir } from './commun.mjs';

let env;
before(async () => { env = await preparer(); });
after(() => env?.fermer());

const GAUCHE = '#lignes tr:nth-child(1) [data-c="g"]';
const DROITE = '#lignes tr:nth-child(1) [data-c="d"]';
const valeur = (page, s = GAUCHE) => page.$eval(s, (e) => e.value);
const curseur = (page, s = GAUCHE) => page.$eval(s, (e) => [e.selectionStart, e.selectionEnd]);
// The menu channel, as the menu bar sends it; resolves once the command has ended.
const inserer = (page, ...args) => page.evaluate((a) => window.qbSonde.inserer.inserer(...a), args);
const medias = (page) => page.evaluate(() => qbSonde.M.medias ?? null);
const dialogue = (page) => page.waitForSelector('#dlg2');
// "Insérer un son…" lies in the floating bar's "⋯" menu.
async function boutonSon(page) {
  await page.click('#t-plus');
  await page.click('#t-son');
}
// Fills the dialog's fields (check boxes take true/false), then presses
// `touche` in the last field (in the first one when none is given).
async function remplir(page, champs, touche = 'Enter') {
  let dernier = '#dlg2 input[type="text"]';
  for (const [id, v] of Object.entries(champs)) {
    const s = `#d2-${id}`;
    if (typeof v === 'boolean') await page.setChecked(s, v);
    else await page.fill(s, v);
    dernier = s;
  }
  await page.focus(dernier);
  await page.keyboard.press(touche);
}

test('sans champ visé : le message qui demande de cliquer dans le texte, rien d’inséré', async () => {
  await env.avecEditeur({}, async (page) => {
    for (const genre of ['gras', 'lien', 'image', 'video', 'br']) await inserer(page, genre);
    await boutonSon(page);
    await page.waitForFunction(() => window.__qbEssai.infos.length === 6);
    const { infos, appels } = await etatNatif(page);
    assert.deepEqual(new Set(infos.slice(0, 5)), new Set(["Cliquez d'abord dans le texte où l'élément doit apparaître (question, réponse, étiquette, définition, consignes…), puis recommencez."]));
    assert.equal(infos[5], "Cliquez d'abord dans le texte où le son doit apparaître (question, réponse, étiquette, définition…), puis cliquez sur « Insérer un son ».");
    assert.equal(appels.some((a) => a.nom === 'choisir_son'), false);
    assert.equal(await page.evaluate(() => window.qbSonde.modifie), false);
  });
});

test('« Tout sélectionner » du menu, le focus sur un bouton : le dernier champ de texte, où l’insertion irait, tout sélectionné', async () => {
  await env.avecEditeur({}, async (page) => {
    await saisir(page, GAUCHE, 'un mot');
    await page.focus('#t-enreg');
    await page.click('#qb-menu .qb-mb:text-is("Édition")');
    await page.click('#qb-menu .qb-m.ouvert .qb-i:has-text("Tout sélectionner")');
    assert.deepEqual(await page.evaluate(() => [document.activeElement.dataset.c, document.activeElement.selectionStart]), ['g', 0]);
    assert.deepEqual(await curseur(page), [0, 6]);
  });
});

test('gras, italique, souligné, saut de ligne et caractère : la sélection remplacée, le curseur placé, le modèle suivi', async () => {
  await env.avecEditeur({}, async (page) => {
    await saisir(page, GAUCHE, 'un mot ici');
    // a selection: around it, caret after the closing tag
    await page.$eval(GAUCHE, (e) => e.setSelectionRange(3, 6));
    await inserer(page, 'gras');
    assert.equal(await valeur(page), 'un <strong>mot</strong> ici');
    assert.deepEqual(await curseur(page), [23, 23]);
    // nothing selected: the caret between the tags; the focus stays in the field
    await page.$eval(GAUCHE, (e) => e.setSelectionRange(0, 0));
    await inserer(page, 'italique');
    assert.equal(await valeur(page), '<em></em>un <strong>mot</strong> ici');
    assert.deepEqual(await curseur(page), [4, 4]);
    assert.equal(await page.evaluate(() => document.activeElement.dataset.c), 'g');
    await page.keyboard.type('x');
    await inserer(page, 'souligne');
    await inserer(page, 'br');
    await inserer(page, 'car', 'é');
    assert.equal(await valeur(page), '<em>x<u><br />é</u></em>un <strong>mot</strong> ici');
    // the model follows the field, and the exercise is modified
    assert.equal(await page.evaluate(() => qbSonde.M.paires[0].g), await valeur(page));
    assert.equal(await page.evaluate(() => window.qbSonde.modifie), true);
    // the last field focused is the target: the right one now
    await page.focus(DROITE);
    await inserer(page, 'car', '«');
    assert.equal(await valeur(page, DROITE), '«');
  });
});

test('lien : adresse, texte affiché ou adresse, nouvelle fenêtre ; Entrée valide, Échap annule', async () => {
  await env.avecEditeur({}, async (page) => {
    await saisir(page, GAUCHE, 'voir ici');
    await page.$eval(GAUCHE, (e) => e.setSelectionRange(5, 8));
    let fin = inserer(page, 'lien');
    await dialogue(page);
    assert.equal(await page.$eval('#dlg2 h2', (e) => e.textContent), 'Insérer un lien');
    assert.deepEqual(await page.$$eval('#dlg2 input', (es) => es.map((e) => [e.id, e.type === 'checkbox' ? e.checked : e.value])),
      [['d2-url', 'https://'], ['d2-texte', 'ici'], ['d2-nf', false]]);
    // the first field has the focus, its text selected; the rest of the page is inert
    assert.deepEqual(await page.evaluate(() => [document.activeElement.id, document.activeElement.selectionEnd]), ['d2-url', 8]);
    assert.equal(await page.$eval('#coque', (e) => e.inert), true);
    // Enter in the text field confirms
    await remplir(page, { url: 'https://ex.org/?a=1&b=2', nf: true, texte: '' });
    await fin;
    assert.equal(await valeur(page), 'voir <a href="https://ex.org/?a=1&amp;b=2" target="_blank">https://ex.org/?a=1&b=2</a>');
    assert.equal(await page.$('#voile2'), null);
    assert.equal(await page.$eval('#coque', (e) => e.inert), false);
    assert.equal(await page.evaluate(() => document.activeElement.dataset.c), 'g');

    // Escape, or an address left at "https://": nothing
    const avant = await valeur(page);
    fin = inserer(page, 'lien');
    await dialogue(page);
    await page.keyboard.press('Escape');
    await fin;
    fin = inserer(page, 'lien');
    await dialogue(page);
    await remplir(page, { url: '  https://  ' });
    await fin;
    assert.equal(await valeur(page), avant);

    // "Parcourir…": a page (an exercise never saved: its bare name)
    await page.evaluate(() => { window.__qbEssai.dialogues.push('/exos/suite/p2.htm'); });
    fin = inserer(page, 'lien');
    await dialogue(page);
    await page.click('#dlg2 .d2-parcourir');
    await page.waitForFunction(() => document.getElementById('d2-url').value === 'p2.htm');
    await remplir(page, { texte: 'Suite' });
    await fin;
    assert.match(await valeur(page), /<a href="p2\.htm">Suite<\/a>$/);
    assert.deepEqual((await etatNatif(page)).appels.filter((a) => a.nom === 'parcourir_page').map((a) => a.args), [{ cheminExercice: null }]);
  });
});

test('image : fichier choisi (nom sûr, texte alternatif, largeur), adresse web, refus et annulations', async () => {
  await env.avecEditeur({}, async (page) => {
    await page.focus(GAUCHE);
    const chat = '/photos/Chat roux.png';
    // a file: first dialog left empty, the picker, then the second dialog
    await page.evaluate((c) => { window.__qbEssai.dialogues.push(c); }, chat);
    let fin = inserer(page, 'image');
    await dialogue(page);
    await remplir(page, {});
    await page.waitForFunction(() => document.getElementById('d2-alt'));
    assert.equal(await page.$eval('#d2-alt', (e) => e.value), 'Chat_roux');
    await remplir(page, { larg: '120' });
    await fin;
    assert.equal(await valeur(page), '<img src="images/Chat_roux.png" alt="Chat_roux" width="120" />');
    assert.deepEqual(await medias(page), [{ dossier: 'images', nom: 'Chat_roux.png', source: '/photos/Chat roux.png' }]);

    // the same picture again, the second dialog cancelled: no second record, nothing inserted
    const avant = await valeur(page);
    await page.evaluate((c) => { window.__qbEssai.dialogues.push(c); }, chat);
    fin = inserer(page, 'image');
    await dialogue(page);
    await remplir(page, {});
    await page.waitForFunction(() => document.getElementById('d2-alt'));
    await page.keyboard.press('Escape');
    await fin;
    assert.equal(await valeur(page), avant);
    // once more, confirmed: still one record
    await page.evaluate((c) => { window.__qbEssai.dialogues.push(c); }, chat);
    fin = inserer(page, 'image');
    await dialogue(page);
    await remplir(page, {});
    await page.waitForFunction(() => document.getElementById('d2-alt'));
    await remplir(page, { alt: 'un "chat" <roux>', larg: 'large' });
    await fin;
    assert.ok((await valeur(page)).endsWith('<img src="images/Chat_roux.png" alt="un &quot;chat&quot; &lt;roux&gt;" />'));
    assert.equal((await medias(page)).length, 1);

    // a web address: used as it is, no picker, no media
    fin = inserer(page, 'image');
    await dialogue(page);
    await remplir(page, { url: ' https://ex.org/a.png ' });
    await page.waitForFunction(() => document.getElementById('d2-alt'));
    assert.equal(await page.$eval('#d2-alt', (e) => e.value), '');
    await remplir(page, { alt: 'a' });
    await fin;
    assert.ok((await valeur(page)).endsWith('<img src="https://ex.org/a.png" alt="a" />'));
    // an address of another kind: the message, nothing inserted
    const apres = await valeur(page);
    fin = inserer(page, 'image');
    await dialogue(page);
    await remplir(page, { url: 'ftp://ex.org/a.png' });
    await fin;
    assert.equal(await valeur(page), apres);
    assert.deepEqual((await etatNatif(page)).infos, ["L'adresse doit commencer par http:// ou https://"]);
    assert.equal((await etatNatif(page)).appels.filter((a) => a.nom === 'choisir_image').length, 3);
    assert.equal((await medias(page)).length, 1);
  });
});

test('son : le lien du lecteur, rangé dans sounds ou à côté selon « media-a-cote » ; annulé, rien', async () => {
  for (const [aCote, adresse, dossier] of [['0', 'sounds/Eleve_ete.mp3', 'sounds'], ['1', 'Eleve_ete.mp3', '']]) {
    await env.avecEditeur({}, async (page) => {
      await page.evaluate((v) => { qbSonde.M.g['media-a-cote'] = v; }, aCote);
      await saisir(page, DROITE, 'écoute ');
      // cancelled: nothing
      await boutonSon(page);
      await page.waitForFunction(() => window.__qbEssai.appels.some((a) => a.nom === 'choisir_son'));
      assert.equal(await valeur(page, DROITE), 'écoute ');
      assert.equal(await medias(page), null);
      // chosen; the button left the caret in the field
      await page.evaluate(() => { window.__qbEssai.dialogues.push('/sons/Élève été.mp3'); });
      await boutonSon(page);
      await page.waitForFunction(() => document.querySelector('#lignes [data-c="d"]').value.includes('play('));
      assert.equal(await valeur(page, DROITE), `écoute <a href="javascript:void(0);" onclick="play('${adresse}');">&#9658;</a>`);
      assert.deepEqual(await medias(page), [{ dossier, nom: 'Eleve_ete.mp3', source: '/sons/Élève été.mp3' }]);
      assert.equal(await page.evaluate(() => document.activeElement.dataset.c), 'd');
    });
  }
});

test('vidéo : fichier par « Parcourir… », YouTube, adresse web, nom retouché, adresse inconnue', async () => {
  await env.avecEditeur({}, async (page) => {
    await page.focus(GAUCHE);
    const video = async (actions) => {
      const fin = inserer(page, 'video');
      await dialogue(page);
      assert.deepEqual(await page.$$eval('#dlg2 input', (es) => es.map((e) => e.value)), ['https://', '560']);
      await actions();
      await fin;
      const v = await valeur(page);
      await page.$eval(GAUCHE, (e) => { e.value = ''; });
      return v;
    };
    const film = '/videos/film.mp4';
    await page.evaluate((c) => { window.__qbEssai.dialogues.push(c); }, film);
    assert.equal(await video(async () => {
      await page.click('#dlg2 .d2-parcourir');
      await page.waitForFunction(() => document.getElementById('d2-url').value === 'film.mp4');
      await page.waitForFunction(() => document.querySelector('#dlg2 .d2-apercu').textContent === 'Fichier choisi : film.mp4');
      await remplir(page, {});
    }), '<video controls="controls" width="560" src="videos/film.mp4"></video>');
    assert.deepEqual(await medias(page), [{ dossier: 'videos', nom: 'film.mp4', source: '/videos/film.mp4' }]);

    assert.equal(await video(async () => {
      await page.fill('#d2-url', 'https://youtu.be/dQw4w9WgXcQ');
      await page.waitForFunction(() => document.querySelector('#dlg2 .d2-apercu').textContent === 'Vidéo YouTube reconnue');
      await remplir(page, { larg: '640' });
    }), '<iframe width="640" height="360" src="https://www.youtube-nocookie.com/embed/dQw4w9WgXcQ" title="YouTube" allow="fullscreen; picture-in-picture" allowfullscreen="allowfullscreen"></iframe>');

    assert.equal(await video(() => remplir(page, { url: 'https://ex.org/clip.webm', larg: 'abc' })),
      '<video controls="controls" width="560" src="https://ex.org/clip.webm"></video>');

    // a chosen file whose name was then edited: no media, and not an address either
    await page.evaluate(() => { window.__qbEssai.dialogues.push('/videos/autre.mp4'); });
    assert.equal(await video(async () => {
      await page.click('#dlg2 .d2-parcourir');
      await page.waitForFunction(() => document.getElementById('d2-url').value === 'autre.mp4');
      await remplir(page, { url: 'autre2.mp4' });
    }), '');
    assert.deepEqual((await etatNatif(page)).infos,
      ['Adresse non reconnue : collez une adresse YouTube ou une adresse web qui se termine par .mp4, ou utilisez Parcourir.']);
    assert.equal((await medias(page)).length, 1);
  });
});
