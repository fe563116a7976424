// Level B: the exports every editor gets from the core, in real editor
// pages whose calls reach the real command router (build/qb-essai, scripted
// dialogs). The paper worksheet from the QQuiz and QCloze editors, on the
// exercise as edited: versions A and B with separate keys, read back by
// LibreOffice. The SCORM package from the QMix and QMatch editors: the
// version chosen, Escape and the close buttons, a cancelled save that
// writes nothing, a failed write told to the teacher.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync, mkdirSync, mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { TYPES } from '../../moteur/index.mjs';
import { essaiDisponible } from '../outils/essai-natif.mjs';
import { RACINE } from '../outils/navigateur.mjs';
import { capturePremierePage, outilPresent, textePdf, versPdf } from '../outils/export-natif.mjs';
import { deballer, lireManifeste } from '../outils/plateforme-scorm.mjs';
import { modeleDe } from '../outils/pages-jmatch.mjs';
import { preparer, canal, saisir } from './commun.mjs';
import * as exo from '../fiches/exercices.mjs';

const absent = essaiDisponible() ? false : 'build/qb-essai absent (construire le natif)';

let env;
before(async () => { if (!absent) env = await preparer(); });
after(() => env?.fermer());

const dialogues = (essai) => essai.evenementsDe('dialogue_ouvert');
const attendreDialogue = async (essai, n) => {
  await essai.attendreEvenement('dialogue_ouvert', () => dialogues(essai).length >= n);
  return dialogues(essai)[n - 1];
};

/** The exercise written in a folder of its own and opened through the real "Ouvrir" dialog. */
async function ouvrirFichier(page, essai, type, modele, nom) {
  const dossier = join(essai.dossier, 'cours');
  mkdirSync(dossier, { recursive: true });
  const chemin = join(dossier, nom);
  writeFileSync(chemin, TYPES[type].ecrire(modele));
  essai.dialogue(chemin);
  await canal(page, 'ouvrir');
  await page.waitForFunction((c) => window.qbSonde.chemin === c, chemin);
  return chemin;
}

const etat = (page) => page.$eval('#etat', (e) => e.textContent);
const voile = (page, id) => page.$eval(id, (v) => !v.hidden);
const focus = (page) => page.evaluate(() => document.activeElement?.id);
// The body's children that stay usable while a dialog is shown (scripts aside).
// The bar buttons of the exports stand in the "⋯" menu of the floating bar.
const cliquerMenu = async (page, id) => {
  await page.click('#t-plus');
  await page.click(id);
};
const utilisables = (page) => page.evaluate(() => [...document.body.children].filter((e) => !e.inert && e.localName !== 'script').map((e) => e.id));

test('Fiche papier depuis QQuiz et QCloze : l’exercice tel qu’édité, versions A et B, corrigés séparés, lus par LibreOffice', {
  skip: absent || (!outilPresent('soffice', '--version') && 'LibreOffice absent'),
}, async () => {
  const CAS = [
    {
      type: 'jquiz', modele: exo.quiz(), fichier: 'capitales.jqz', format: 'odt', nom: 'quiz.odt',
      // typed in the editor before printing
      async editer(page) {
        await page.focus('#q-texte');
        await page.keyboard.press('End');
        await page.keyboard.insertText(' (Europe)');
      },
      feuille: ['Capitale de la France ? (Europe)', 'Villes au bord de la mer ?'],
      cle: ['Capitale de l’Italie ? → Rome / Roma'],
      tip: 'Fiche imprimable à partir de cet exercice',
    },
    {
      type: 'jcloze', modele: { ...exo.texteATrous(), titre: 'Le chat' }, fichier: 'chat.jcl', format: 'odp', nom: 'trous.odp',
      async editer(page) {
        await page.fill('#texte', 'Le [[chat|minou]] dort sur le [[tapis]] du salon.');
      },
      // each gap its number and a line to write on; its first answer in the word bank
      feuille: ['Le (1) __________ dort sur le (2) __________ du salon.', 'Banque de mots :', 'chat', 'tapis'],
      cle: ['1. → chat / minou'],
      tip: 'Fiche imprimable à partir de cet exercice',
    },
  ];
  const fichiers = [];
  const sortie = mkdtempSync(join(tmpdir(), 'qb-fiches-editeurs-'));
  try {
    for (const c of CAS) {
      await env.avecEssai(c.type, {}, async (page, essai) => {
        await ouvrirFichier(page, essai, c.type, c.modele, c.fichier);
        // the core's bar button, with its icon in place of the symbol, in every editor
        assert.deepEqual(await page.$eval('#t-papier', (b) => [b.closest('.barre') !== null, b.textContent.trim(), b.title, !!b.querySelector('svg.ico')]),
          [true, 'Fiche papier…', c.tip, true], c.type);
        await c.editer(page);

        await cliquerMenu(page, '#t-papier');
        assert.deepEqual([await voile(page, '#voile-papier'), await focus(page), await utilisables(page)], [true, 'p-format', ['voile-papier']]);
        // the editor's shortcuts wait while the dialog is shown: nothing saved, no page made
        const avant = dialogues(essai).length;
        await page.keyboard.press('Control+s');
        await page.keyboard.press('Control+e');
        await page.keyboard.press('Escape');
        assert.deepEqual(readdirSync(join(essai.dossier, 'cours')), [c.fichier]);
        assert.deepEqual([await voile(page, '#voile-papier'), await focus(page)], [false, 't-plus']);

        await cliquerMenu(page, '#t-papier');
        await page.selectOption('#p-format', c.format);
        await page.selectOption('#p-versions', '2');
        await page.selectOption('#p-corrige', 'separateFile');
        await page.click('#p-creer');
        const d = await attendreDialogue(essai, avant + 1);
        assert.equal(d.genre, 'enregistrer', 'the first dialog after the shortcuts is the worksheet\'s');
        essai.dialogue(join(sortie, c.nom));
        if (c.type === 'jquiz') await page.waitForFunction(() => document.getElementById('etat').textContent === 'Fiche créée');
        await page.waitForFunction(() => document.getElementById('voile-papier').hidden && !document.getElementById('p-creer').disabled);
        const souche = c.nom.replace(/\.\w+$/, '');
        const ecrits = readdirSync(sortie).filter((n) => n.startsWith(souche)).sort();
        assert.deepEqual(ecrits, [c.nom, `${souche}-B-corrige.${c.format}`, `${souche}-B.${c.format}`, `${souche}-corrige.${c.format}`].sort(), c.type);
        fichiers.push(...[c.nom, `${souche}-corrige.${c.format}`, `${souche}-B.${c.format}`, `${souche}-B-corrige.${c.format}`].map((n) => join(sortie, n)));
        // the edits are still to be saved (Ctrl+S waited) and nothing else was asked
        assert.equal(await page.evaluate(() => window.qbSonde.modifie), true);
        assert.equal(dialogues(essai).length, avant + 1);
      });
    }

    const pdfs = versPdf(fichiers, sortie);
    const texte = (pdf) => textePdf(pdf).replace(/\u00a0/g, ' ').replace(/[ \t]+/g, ' ');
    for (const [i, c] of CAS.entries()) {
      const [a, cleA, b, cleB] = pdfs.slice(4 * i, 4 * i + 4).map(texte);
      for (const feuille of [a, b]) {
        for (const t of c.feuille) assert.ok(feuille.includes(t), `${c.type} : « ${t} » absent :\n${feuille}`);
        assert.ok(!feuille.includes('Corrigé'), c.type);
      }
      for (const cle of [cleA, cleB]) for (const t of c.cle) assert.ok(cle.includes(t), `${c.type} : corrigé sans « ${t} » :\n${cle}`);
      const captures = join(RACINE, 'build', 'captures');
      mkdirSync(captures, { recursive: true });
      capturePremierePage(pdfs[4 * i], join(captures, `fiche-editeur-${c.type}`));
    }
  } finally {
    rmSync(sortie, { recursive: true, force: true });
  }
});

test('Paquet SCORM depuis QMix : version choisie, Échap et boutons de fermeture, annulation muette, échec montré', { skip: absent }, async () => {
  await env.avecEssai('jmix', {}, async (page, essai) => {
    const chemin = await ouvrirFichier(page, essai, 'jmix', modeleDe('jmix-standard').modele, 'phrases.jmx');
    const propre = await page.evaluate(() => qbSonde.M.g['include-scorm-12']);
    assert.deepEqual(await page.$eval('#t-scorm', (b) => [b.closest('.barre') !== null, b.textContent.trim(), b.title, !!b.querySelector('svg.ico')]),
      [true, 'SCORM (.zip)…', 'Exporter un package SCORM (.zip) pour Moodle ou tout autre LMS (1.2 ou 2004)', true]);

    // shown: the version list has the focus, the rest of the page is inert;
    // Escape, the close button and "Annuler" hide it and give the focus back
    for (const fermer of ['Escape', '#scorm-x', '#scorm-annuler']) {
      await cliquerMenu(page, '#t-scorm');
      assert.deepEqual([await voile(page, '#voile-scorm'), await focus(page), await utilisables(page)], [true, 'scorm-version', ['voile-scorm']]);
      if (fermer === 'Escape') await page.keyboard.press('Escape');
      else await page.click(fermer);
      assert.deepEqual([await voile(page, '#voile-scorm'), await focus(page)], [false, 't-plus'], fermer);
    }
    assert.deepEqual(await page.$$eval('#scorm-version option', (o) => o.map((x) => [x.value, x.textContent])),
      [['1.2', 'SCORM 1.2'], ['2004', 'SCORM 2004 (4th Edition)']]);
    assert.deepEqual(await page.$eval('#voile-scorm', (v) => [v.getAttribute('role'), v.getAttribute('aria-modal'), v.querySelector('#scorm-titre').textContent]),
      ['dialog', 'true', 'Exporter en SCORM']);

    // SCORM 2004: the save dialog proposes the exercise's name beside it
    await cliquerMenu(page, '#t-scorm');
    await page.selectOption('#scorm-version', '2004');
    await page.click('#scorm-ok');
    const d = await attendreDialogue(essai, 2);
    assert.deepEqual([d.genre, d.nom_propose, d.filtres], ['enregistrer', 'phrases.zip', [{ nom: 'Package SCORM (*.zip)', extensions: ['zip'] }]]);
    const zip = join(essai.dossier, 'paquets', 'phrases-2004.zip');
    mkdirSync(join(essai.dossier, 'paquets'));
    essai.dialogue(zip);
    await page.waitForFunction(() => document.getElementById('etat').textContent === 'Package SCORM créé : phrases-2004.zip');
    const { dossier, noms } = deballer(zip);
    assert.deepEqual(noms, ['imsmanifest.xml', 'phrases.htm']);
    const manifeste = lireManifeste(readFileSync(join(dossier, 'imsmanifest.xml'), 'utf8'));
    assert.deepEqual([manifeste.version, manifeste.lancement, manifeste.maitrise], ['2004', 'phrases.htm', null]);
    const html = readFileSync(join(dossier, 'phrases.htm'), 'utf8');
    // the package always reports to the platform; the editor's exercise keeps its own setting
    assert.ok(html.includes('API_1484_11') && html.includes('LMSInitialize'), 'bridge and SCORM calls');
    assert.equal(await page.evaluate(() => qbSonde.M.g['include-scorm-12']), propre);
    assert.equal(await page.evaluate(() => window.qbSonde.chemin), chemin);

    // the list keeps its choice; back to 1.2, the save cancelled: nothing written, nothing said
    await cliquerMenu(page, '#t-scorm');
    assert.equal(await page.$eval('#scorm-version', (s) => s.value), '2004');
    await page.selectOption('#scorm-version', '1.2');
    await page.click('#scorm-ok');
    await attendreDialogue(essai, 3);
    essai.dialogue(null);

    // (the cancelled export has answered once the next one opens its dialog)
    // a write that fails: the message box with the system's text
    await cliquerMenu(page, '#t-scorm');
    await page.click('#scorm-ok');
    await attendreDialogue(essai, 4);
    essai.dialogue(join(essai.dossier, 'pas-de-dossier', 'phrases.zip'));
    const echec = await attendreDialogue(essai, 5);
    assert.equal(echec.genre, 'message');
    assert.match(echec.texte, /^L'exportation SCORM a échoué : \S/);
    essai.dialogue(null);
    assert.equal(existsSync(join(essai.dossier, 'pas-de-dossier')), false);
    // neither the cancelled nor the failed export wrote or said anything else
    assert.deepEqual(readdirSync(join(essai.dossier, 'paquets')), ['phrases-2004.zip']);
    assert.equal(await etat(page), 'Package SCORM créé : phrases-2004.zip');
    assert.equal(dialogues(essai).length, 5);
    rmSync(dossier, { recursive: true, force: true });
  });
});

test('Paquet SCORM depuis QMatch : SCORM 1.2 par défaut, un exercice jamais enregistré nommé d’après son titre', { skip: absent }, async () => {
  await env.avecEssai('jmatch', {}, async (page, essai) => {
    await saisir(page, '#titre', 'Pays : capitales?');
    await saisir(page, '#lignes [data-c="g"]', 'France');
    await saisir(page, '#lignes [data-c="d"]', 'Paris');
    await cliquerMenu(page, '#t-scorm');
    await page.click('#scorm-ok');
    const d = await attendreDialogue(essai, 1);
    assert.equal(d.nom_propose, 'Pays _ capitales_.zip');
    const zip = join(essai.dossier, 'pays.zip');
    essai.dialogue(zip);
    await page.waitForFunction(() => document.getElementById('etat').textContent === 'Package SCORM créé : pays.zip');
    const { dossier, noms } = deballer(zip);
    assert.deepEqual(noms, ['imsmanifest.xml', 'Pays _ capitales_.htm']);
    const manifeste = lireManifeste(readFileSync(join(dossier, 'imsmanifest.xml'), 'utf8'));
    assert.deepEqual([manifeste.version, manifeste.maitrise], ['1.2', '80']);
    assert.ok(!readFileSync(join(dossier, noms[1]), 'utf8').includes('API_1484_11'));
    rmSync(dossier, { recursive: true, force: true });
  });
});

test('les éditeurs venus après le cœur ont leurs exports : QCross, QMap et QLine les deux boutons, QSpeak aucun', { skip: absent }, async () => {
  const CAS = [
    // page, paper button's tip (null: none), SCORM button
    ['editeur-jcross.html', 'Fiche imprimable à partir de cet exercice', true],
    ['editeur-jmm.html', 'Fiche imprimable à partir de cet exercice', true],
    ['editeur-jtl.html', 'Fiche imprimable à partir de cette frise', true],
    ['editeur-jspeak.html', null, false],
  ];
  for (const [page, tip, scorm] of CAS) {
    await env.avecEditeur({ page }, async (p, o) => {
      const vu = await p.evaluate(() => ({
        papier: document.getElementById('t-papier')?.title ?? null,
        scorm: !!document.getElementById('t-scorm'),
        voiles: ['voile-papier', 'voile-scorm'].filter((id) => document.getElementById(id)),
      }));
      assert.deepEqual(vu, { papier: tip, scorm, voiles: [...(tip ? ['voile-papier'] : []), ...(scorm ? ['voile-scorm'] : [])] }, page);
      assert.deepEqual(o.erreurs, [], page);
    });
  }
});
