// Level B: the editors in Chromium with every call going to the real command
// router (build/qb-essai, scripted dialogs, private folders). QQuiz, QCloze
// and QMix: an exercise authored, saved through the real save dialog (filter
// and proposed name), read back from the disk, and its student page created
// beside it; the listening document chosen through the real sound picker.
// QCross, QMap, QLine and QSpeak: each saved through the real save dialog
// with its own filter, then reopened in a new window as the program opens a
// chosen file, the same model back, and its page written; the QMap picture chosen with the real
// picker, written beside the exercise and found there again, and its student
// page written with the picture beside it.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync, writeFileSync, readFileSync, existsSync, readdirSync } from 'node:fs';
import { join } from 'node:path';
import { EssaiNatif, essaiDisponible } from '../outils/essai-natif.mjs';
import { imagePng } from '../outils/pages-jmatch.mjs';
import { preparer, saisir } from './commun.mjs';
import { TYPES } from '../../moteur/index.mjs';

const absent = essaiDisponible() ? false : 'build/qb-essai absent (construire le natif)';

let env;
before(async () => { if (!absent) env = await preparer(); });
after(() => env?.fermer());

const dialogues = (essai) => essai.evenementsDe('dialogue_ouvert');
async function dialogue(essai, n) {
  await essai.attendreEvenement('dialogue_ouvert', () => dialogues(essai).length >= n);
  return dialogues(essai)[n - 1];
}

// Saves through the save dialog into `dossier`, then creates the page beside it.
async function enregistrerEtCreer(page, essai, dossier, nom, ext) {
  essai.dialogue(join(dossier, `${nom}.${ext}`));
  await page.keyboard.press('Control+s');
  await page.waitForFunction((c) => window.qbSonde.chemin === c, join(dossier, `${nom}.${ext}`));
  const enregistrement = dialogues(essai).at(-1);
  const n = dialogues(essai).length;
  essai.dialogue(join(dossier, `${nom}.htm`));
  await page.keyboard.press('Control+e');
  const creation = await dialogue(essai, n + 1);
  await page.waitForFunction(() => document.getElementById('etat').textContent.startsWith('Page créée'));
  return { enregistrement, creation, exercice: readFileSync(join(dossier, `${nom}.${ext}`)), page: readFileSync(join(dossier, `${nom}.htm`), 'utf8') };
}

test('QQuiz : le son choisi par le vrai sélecteur, enregistré, relu du disque, la page créée à côté', { skip: absent }, async () => {
  await env.avecEssai('jquiz', {}, async (page, essai) => {
    const d = join(essai.dossier, 'exos');
    mkdirSync(d);
    const son = join(essai.dossier, 'Écoute été.mp3');
    writeFileSync(son, 'ID3');
    await saisir(page, '#titre', 'Quiz : écoute');
    await saisir(page, '#q-texte', 'Capitale ?');
    await saisir(page, '[aria-label="Réponse 1"]', 'Paris');
    await page.click('[aria-label="Juste 1"]');
    await page.click('#o-son');
    essai.dialogue(son);
    await page.click('#son-choisir');
    await page.waitForFunction(() => document.getElementById('son-fichier').value !== '');
    assert.deepEqual(dialogues(essai).at(-1).filtres, [{ nom: 'Sons (mp3, ogg, wav)', extensions: ['mp3', 'ogg', 'wav'] }]);
    await page.click('#son-ok');
    const r = await enregistrerEtCreer(page, essai, d, 'ecoute', 'jqz');
    assert.deepEqual(r.enregistrement, { genre: 'enregistrer', titre: "Enregistrer l'exercice", filtres: [{ nom: 'Fichiers QQuiz (*.jqz)', extensions: ['jqz'] }], nom_propose: 'Quiz _ écoute.jqz' });
    assert.equal(r.creation.nom_propose, 'ecoute.htm');
    const lu = TYPES.jquiz.lire(r.exercice);
    assert.deepEqual(lu.son, { actif: true, fichier: 'sounds/Ecoute_ete.mp3', ecoutes: '0' });
    assert.deepEqual(lu.questions[0].reponses[0], { texte: 'Paris', feedback: '', correct: true, pct: '100', mc: true });
    // the sound copied beside the exercise and beside the page
    assert.equal(readFileSync(join(d, 'sounds', 'Ecoute_ete.mp3'), 'utf8'), 'ID3');
    assert.match(r.page, /Capitale \?/);
    assert.match(r.page, /Ecoute_ete\.mp3/);
  });
});

test('QCloze : un texte à trous enregistré dans le format choisi, relu du disque, sa page créée', { skip: absent }, async () => {
  await env.avecEssai('jcloze', {}, async (page, essai) => {
    const d = join(essai.dossier, 'exos');
    mkdirSync(d);
    await saisir(page, '#titre', 'Trous');
    await saisir(page, '#texte', 'Le [[chat||un animal]] dort [[|of]].');
    await page.selectOption('#format', 'glisser');
    const r = await enregistrerEtCreer(page, essai, d, 'trous', 'jcl');
    assert.deepEqual(r.enregistrement.filtres, [{ nom: 'Fichiers QCloze (*.jcl)', extensions: ['jcl'] }]);
    const lu = TYPES.jcloze.lire(r.exercice);
    assert.deepEqual([lu.titre, lu.texte, lu.format], ['Trous', 'Le [[chat||un animal]] dort [[|of]].', 'glisser']);
    assert.match(r.page, /WordBank/);
  });
});

test('QMix : des phrases enregistrées avec leurs phrases suivantes, relues du disque', { skip: absent }, async () => {
  await env.avecEssai('jmix', {}, async (page, essai) => {
    const d = join(essai.dossier, 'exos');
    mkdirSync(d);
    await saisir(page, '#titre', 'Ordre');
    await saisir(page, '#decoupe', 'the cat sleeps');
    await page.click('#b-mots');
    await page.click('#p-ajout');
    await saisir(page, '#decoupe', 'a dog runs');
    await page.click('#b-mots');
    essai.dialogue(join(d, 'ordre.jmx'));
    await page.keyboard.press('Control+s');
    await page.waitForFunction((c) => window.qbSonde.chemin === c, join(d, 'ordre.jmx'));
    assert.deepEqual(dialogues(essai).at(-1).filtres, [{ nom: 'Fichiers QMix (*.jmx)', extensions: ['jmx'] }]);
    const lu = TYPES.jmix.lire(readFileSync(join(d, 'ordre.jmx')));
    assert.deepEqual([lu.segments, lu.phrasesSuivantes], [['the', 'cat', 'sleeps'], [{ segments: ['a', 'dog', 'runs'], alternatives: [] }]]);
    assert.deepEqual(readdirSync(d).filter((n) => n.includes('.qb-tmp')), []);
  });
});

// An editor window that the program opened, its page in Chromium; `f`: the file it was opened for.
async function fenetreEditeur(essai, type, f, corps) {
  const page = TYPES[type].page;
  const creees = () => essai.evenementsDe('fenetre_creee').filter((x) => x.page === page);
  const avant = creees().length;
  await essai.appeler(f ? 'ouvrir_editeur_fichier' : 'ouvrir_editeur', f ? { typeExo: type, chemin: f } : { typeExo: type }, 'main');
  await essai.attendreEvenement('fenetre_creee', () => creees().length > avant);
  return env.avecEditeur({ page, f, natif: 'B', essai, fenetre: creees().at(-1).label }, (p) => corps(p));
}

// Per tool: what the teacher does, and what the model must hold after the round trip.
const OUTILS = [
  {
    type: 'jcross', nom: 'mots.jcw',
    async composer(page) {
      await page.fill('#mots', 'cheetah ; fast cat\ntea ; a drink');
      await page.click('#g-generer');
      await page.waitForFunction(() => window.qbSonde.modifie);
      await page.selectOption('#format', 'motsmelesdef');
    },
    cles: ['grille', 'indices', 'horsGrille', 'format'],
  },
  {
    type: 'jtl', nom: 'frise.jtl',
    async composer(page) {
      await saisir(page, '[aria-label="Date 1"]', '1969');
      await saisir(page, '[aria-label="Texte de la carte 1"]', 'Lune');
    },
    cles: ['evenements', 'son', 'format'],
    // the engine numbers the events it reads
    vue: (m) => ({ ...m, evenements: m.evenements.map(({ date, label, image, son }) => ({ date, label, image, son })) }),
  },
  {
    type: 'jspeak', nom: 'oral.jsk',
    async composer(page) {
      await saisir(page, '#items', 'Bonjour\n\nMerci');
      // an engine at an address: nothing to copy beside the page (and in a
      // program without the recogniser, the settings of speaking act then only)
      await page.selectOption('#moteur', 'adresse');
      await saisir(page, '#moteur-url', '/oral/');
      await page.selectOption('#niveau', 'stricte');
    },
    cles: ['items', 'jsk'],
  },
];

for (const outil of OUTILS) {
  test(`${TYPES[outil.type].nom} : enregistré par le vrai dialogue, rouvert dans une nouvelle fenêtre, même modèle ; sa page écrite`, { skip: absent }, async () => {
    const essai = new EssaiNatif();
    try {
      const fichier = join(essai.dossier, 'exos', outil.nom);
      mkdirSync(join(essai.dossier, 'exos'));
      let avant;
      await fenetreEditeur(essai, outil.type, null, async (page) => {
        await page.fill('#titre', 'Essai « B » & co');
        await outil.composer(page);
        essai.dialogue(fichier);
        await page.keyboard.press('Control+s');
        await page.waitForFunction((c) => window.qbSonde.chemin === c, fichier);
        assert.equal(dialogues(essai)[0].filtres[0].nom, TYPES[outil.type].filtre);
        avant = await page.evaluate(() => qbSonde.M);
      });
      const lu = TYPES[outil.type].lire(readFileSync(fichier));
      assert.equal(lu.titre, 'Essai « B » & co');
      await fenetreEditeur(essai, outil.type, fichier, async (page) => {
        const vue = outil.vue ?? ((x) => x);
        const [m, a] = [vue(await page.evaluate(() => qbSonde.M)), vue(avant)];
        for (const cle of ['titre', ...outil.cles]) assert.deepEqual(m[cle], a[cle], cle);
        assert.equal(await page.evaluate(() => window.qbSonde.modifie), false);
        // its student page, written through the real page dialog
        const cible = join(essai.dossier, 'exos', 'page.htm');
        essai.dialogue(cible);
        await page.keyboard.press('Control+e');
        await page.waitForFunction(() => document.getElementById('etat').textContent.startsWith('Page créée'));
        assert.match(readFileSync(cible, 'utf8'), /<title>Essai « B » (&amp;|&) co<\/title>/);
      });
    } finally {
      await essai.fermer();
    }
  });
}

test('QMap : l’image par le vrai sélecteur (son nom tel quel), copiée à côté de l’exercice, retrouvée à la réouverture ; la page créée avec elle', { skip: absent }, async () => {
  const essai = new EssaiNatif();
  try {
    const source = join(essai.dossier, 'Carte été & co.png');
    writeFileSync(source, imagePng(200, 100));
    mkdirSync(join(essai.dossier, 'exos'));
    const fichier = join(essai.dossier, 'exos', 'carte.jmt');
    await fenetreEditeur(essai, 'jmm', null, async (page) => {
      essai.dialogue(source);
      await page.$eval('#b-image', (b) => b.click());
      await page.waitForFunction(() => qbSonde.M.jmmImage?.w === 200 && document.getElementById('image').complete);
      assert.deepEqual(dialogues(essai)[0].filtres[0].extensions, ['png', 'jpg', 'jpeg', 'gif', 'bmp', 'webp', 'svg']);
      assert.equal(await page.evaluate(() => qbSonde.M.jmmImage.nom), 'Carte été & co.png');
      await page.selectOption('#zoom', '1');
      const r = await page.$eval('#calque', (c) => { const b = c.getBoundingClientRect(); return [b.left, b.top]; });
      await page.mouse.move(r[0] + 20, r[1] + 10);
      await page.mouse.down();
      await page.mouse.move(r[0] + 90, r[1] + 60, { steps: 3 });
      await page.mouse.up();
      await page.keyboard.insertText('Nord');
      essai.dialogue(fichier);
      await page.keyboard.press('Control+s');
      await page.waitForFunction((c) => window.qbSonde.chemin === c, fichier);
    });
    // the picture is beside the exercise under its own name
    assert.deepEqual(readFileSync(join(essai.dossier, 'exos', 'Carte été & co.png')), readFileSync(source));
    await fenetreEditeur(essai, 'jmm', fichier, async (page) => {
      await page.waitForFunction(() => qbSonde.M.jmmImage?.dataUrl && document.getElementById('image').complete);
      assert.deepEqual(await page.evaluate(() => qbSonde.M.zones), [{ x1: 20, y1: 10, x2: 90, y2: 60, label: 'Nord' }]);
      // the student page, written where the teacher says, the picture beside it
      const d = join(essai.dossier, 'site');
      mkdirSync(d);
      essai.dialogue(join(d, 'carte.htm'));
      await page.evaluate(() => window.qbSonde.creer(''));
      await page.waitForFunction(() => /^Page créée/.test(document.getElementById('etat').textContent));
      assert.ok(existsSync(join(d, 'carte.htm')));
      assert.deepEqual(readFileSync(join(d, 'Carte été & co.png')), readFileSync(source));
      assert.match(readFileSync(join(d, 'carte.htm'), 'utf8'), /Nord/);
    });
  } finally {
    await essai.fermer();
  }
});
