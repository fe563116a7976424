// Level B: the QQuiz, QCloze and QMix editors in Chromium with every call
// going to the real command router (build/qb-essai, scripted dialogs): an
// exercise authored, saved through the real save dialog (filter and proposed
// name), read back from the disk, and its student page created beside it;
// the listening document chosen through the real sound picker.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync, writeFileSync, readFileSync, existsSync } from 'node:fs';
import { join } from 'node:path';
import { essaiDisponible } from '../outils/essai-natif.mjs';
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
  await page.waitForFunction((c) => window.chemin === c, join(dossier, `${nom}.${ext}`));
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
    assert.deepEqual(r.enregistrement, { genre: 'enregistrer', filtres: [{ nom: 'Fichiers QQuiz (*.jqz)', extensions: ['jqz'] }], nom_propose: 'Quiz _ écoute.jqz' });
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
    await page.waitForFunction((c) => window.chemin === c, join(d, 'ordre.jmx'));
    assert.deepEqual(dialogues(essai).at(-1).filtres, [{ nom: 'Fichiers QMix (*.jmx)', extensions: ['jmx'] }]);
    const lu = TYPES.jmix.lire(readFileSync(join(d, 'ordre.jmx')));
    assert.deepEqual([lu.segments, lu.phrasesSuivantes], [['the', 'cat', 'sleeps'], [{ segments: ['a', 'dog', 'runs'], alternatives: [] }]]);
    assert.equal(existsSync(join(d, 'ordre.jmx.qb-tmp')), false);
  });
});
