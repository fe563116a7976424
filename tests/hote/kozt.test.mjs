// The unit window in the real program under Xvfb: from the home window's
// tile, three exercises added through the real chooser, the unit saved,
// its pages created into its folder and opened by the desktop (the index
// page then read in Chromium), a SCORM 2004 package through the version
// dialog and the real chooser, the overwrite question of a second run
// answered with a new folder, screenshots light and dark (kept in
// build/captures/), the close box asked once for a modified unit, the unit
// reopened from the recent files; the saved unit closed and reopened from
// the recent files beside two editors; and a Masher unit named on the
// command line.
import { test, before } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdirSync, writeFileSync, readFileSync, existsSync, readdirSync } from 'node:fs';
import { join } from 'node:path';
import { pathToFileURL, fileURLToPath } from 'node:url';
import {
  BUILD, programmesSousXvfb, dossiersUtilisateur, capture, pixel, gestionnaireFactice, attendreQue, peinte, saisirDans,
} from './outils-hote.mjs';
import { lancerNavigateur } from '../outils/navigateur.mjs';
import { TYPES } from '../../moteur/index.mjs';
import { Kozt } from '../../outils/kozt/moteur/index.mjs';
import { EXTENSIONS_UNITE } from '../../moteur/catalogue.mjs';

const { avecProgramme, ecran } = programmesSousXvfb();
before(() => mkdirSync(join(BUILD, 'captures'), { recursive: true }));

const pause = (ms) => new Promise((ok) => setTimeout(ok, ms));
const exercice = (type, champs) => TYPES[type].ecrire({ ...TYPES[type].modeleVide(), ...champs });

test('de la tuile The Kozt aux pages de l’unité : trois exercices, enregistrer, créer, recréer dans un nouveau dossier, fermer', async () => {
  const dossiers = dossiersUtilisateur();
  // (the desktop reads the unit's pages, XHTML markup, as application/xhtml+xml)
  const ouvertures = gestionnaireFactice(dossiers, ['text/html', 'application/xhtml+xml']);
  const d = join(dossiers.base, 'cours');
  mkdirSync(join(d, 'textes'), { recursive: true });
  const fichiers = [join(d, 'verbes.jqz'), join(d, 'textes', 'lecture.jcl'), join(d, 'animaux.jmt')];
  writeFileSync(fichiers[0], exercice('jquiz', { titre: 'Les verbes' }));
  writeFileSync(fichiers[1], exercice('jcloze', { titre: 'Lecture', texte: 'The cat [[sat]] on the mat.' }));
  writeFileSync(fichiers[2], exercice('jmatch', { titre: 'Animaux', paires: [{ g: 'chat', gfixe: true, d: 'cat', dfixe: false }] }));
  try {
    await avecProgramme({ dossiers }, async (p) => {
      await p.attendre(peinte('main'));
      await attendreQue(() => p.eval('main', 'return !!document.getElementById("b-kozt")'), Boolean, 'tuile The Kozt');
      const creee = p.suivant((e) => e.fenetre_creee);
      await p.eval('main', 'document.getElementById("b-kozt").click(); return 1');
      const { fenetre_creee: f } = await creee;
      assert.equal(f.page, 'editeur-kozt.html');
      const k = f.label;
      await p.attendre(peinte(k));
      await p.eval(k, 'return window.qbSonde.pret.then(() => 1)');
      const g = await p.geometrie(k);
      assert.deepEqual([g.largeur, g.hauteur, g.titre], [1200, 760, 'The Kozt']);
      const eval_ = (corps) => p.eval(k, corps);
      const etat = () => eval_('return document.getElementById("etat").textContent');
      const titre = async () => (await p.geometrie(k))?.titre;
      const message = () => eval_('return document.querySelector("#messages .message")?.textContent ?? ""');

      // three exercises through the real chooser (one of them in a sub-folder), one at a time
      const badges = () => eval_('return [...document.querySelectorAll("#kzCorps .pastille-type")].map((b) => b.textContent).join()');
      let ouvert;
      for (const [i, c] of fichiers.entries()) {
        ouvert = p.suivant((e) => e.dialogue_ouvert);
        await eval_('document.getElementById("b-ajouter").click(); return 1');
        const choix = (await ouvert).dialogue_ouvert;
        assert.deepEqual([choix.genre, choix.filtres[0].extensions], ['plusieurs', EXTENSIONS_UNITE]);
        p.envoyer({ fichiers: [c] });
        await attendreQue(badges, (v) => v.split(',').length === i + 1 && !v.includes('…'), `badge de l’exercice ${i + 1}`);
      }
      assert.equal(await badges(), 'QQuiz,QCloze,QMatch');
      assert.equal(await etat(), '3 exercice(s)');
      await attendreQue(titre, (t) => t === 'The Kozt *', 'titre modifié');
      await saisirDans(p, k, '#titre', 'Unité 1');

      // what the teacher sees, light then dark
      await eval_('document.activeElement.blur(); qbMode.choisir("clair"); return 1');
      await attendreQue(() => eval_('return document.documentElement.dataset.mode'), (m) => m === 'clair', 'mode clair');
      await pause(300);
      const clair = capture(ecran(), join(BUILD, 'captures', 'kozt-clair.png'));
      const clarte = (hex) => [1, 3, 5].reduce((t, i) => t + parseInt(hex.slice(i, i + 2), 16), 0) / 3;
      // the work area's background, beside the list
      assert.ok(clarte(pixel(clair, g.x + 1180, g.y + 300)) > 230, pixel(clair, g.x + 1180, g.y + 300));
      await eval_('qbMode.choisir("sombre"); return 1');
      await attendreQue(() => eval_('return document.documentElement.dataset.mode'), (m) => m === 'sombre', 'mode sombre');
      await pause(300);
      const sombre = capture(ecran(), join(BUILD, 'captures', 'kozt-sombre.png'));
      assert.ok(clarte(pixel(sombre, g.x + 1180, g.y + 300)) < 40, pixel(sombre, g.x + 1180, g.y + 300));
      await eval_('qbMode.choisir("clair"); return 1');

      // saved: the chooser proposes the title's name in the exercises' folder
      ouvert = p.suivant((e) => e.dialogue_ouvert);
      await eval_('document.getElementById("t-enreg").click(); return 1');
      const enreg = (await ouvert).dialogue_ouvert;
      assert.deepEqual([enreg.genre, enreg.titre], ['enregistrer', 'Enregistrer l\'unité']);
      assert.equal(enreg.nom, 'Unité 1.qbu');
      p.envoyer({ enregistrer: { dossier: d, nom: 'unite.qbu' } });
      await attendreQue(titre, (t) => t === 'The Kozt - unite.qbu', 'titre enregistré');
      const qbu = readFileSync(join(d, 'unite.qbu'), 'utf8');
      assert.deepEqual(JSON.parse(qbu.slice(qbu.indexOf('{'))).exercices.map((e) => e.fichier), ['verbes.jqz', 'textes/lecture.jcl', 'animaux.jmt']);

      // created in the unit's folder; the desktop opens the index page
      await eval_('document.getElementById("b-creer").click(); return 1');
      await attendreQue(message, (m) => m.startsWith('Unité créée'), 'unité créée');
      assert.equal(await message(), 'Unité créée : 4 fichier(s) écrit(s).');
      const index = join(d, 'index.htm');
      for (const page of [join(d, 'verbes.htm'), join(d, 'textes', 'lecture.htm'), join(d, 'animaux.htm'), index]) assert.ok(existsSync(page), page);
      const ouvertes = await attendreQue(ouvertures, (l) => l.length > 0, 'sommaire ouvert par le bureau');
      assert.equal(ouvertes[0].startsWith('file:') ? fileURLToPath(ouvertes[0]) : ouvertes[0], index);

      // a SCORM 2004 package: the version asked in the editors' dialog, the package saved through the real chooser
      await eval_('document.getElementById("t-scorm").click(); return 1');
      await attendreQue(() => eval_('return !document.getElementById("voile-scorm").hidden'), Boolean, 'dialogue SCORM');
      assert.equal(await eval_('return document.activeElement.id'), 'scorm-version');
      await pause(200);
      capture(ecran(), join(BUILD, 'captures', 'kozt-scorm.png'));
      ouvert = p.suivant((e) => e.dialogue_ouvert);
      await eval_('document.getElementById("scorm-version").value = "2004"; document.getElementById("scorm-ok").click(); return 1');
      const paquet = (await ouvert).dialogue_ouvert;
      assert.deepEqual([paquet.genre, paquet.nom], ['enregistrer', 'Unité 1.zip']);
      p.envoyer({ enregistrer: { dossier: d, nom: 'unite.zip' } });
      await attendreQue(message, (m) => m.startsWith('Paquet SCORM créé'), 'paquet créé');
      const manifeste = spawnSync('unzip', ['-p', join(d, 'unite.zip'), 'imsmanifest.xml'], { encoding: 'utf8' });
      assert.match(manifeste.stdout, /<schemaversion>2004 4th Edition<\/schemaversion>/);

      // the index page in a browser: the three exercises, linked to their pages
      const nav = await lancerNavigateur();
      try {
        const page = await (await nav.newContext()).newPage();
        await page.goto(pathToFileURL(index).href);
        const liens = await page.$$eval('a[href$=".htm"]', (as) => as.map((a) => [a.textContent.trim(), a.getAttribute('href')]));
        for (const [t, h] of [['Les verbes', 'verbes.htm'], ['Lecture', 'textes/lecture.htm'], ['Animaux', 'animaux.htm']]) {
          assert.ok(liens.some(([x, y]) => x.includes(t) && y === h), JSON.stringify(liens));
        }
      } finally {
        await nav.close();
      }

      // a second run: the pages exist; the question, then a new folder beside the unit's
      await eval_('document.getElementById("b-creer").click(); return 1');
      await attendreQue(() => eval_('return !document.getElementById("voile-kozt").hidden'), Boolean, 'question des pages existantes');
      assert.equal(await eval_('return document.getElementById("ec-texte").textContent'), '4 page(s) existent déjà et seraient remplacées par de nouvelles :');
      const suggere = await eval_('return document.getElementById("ec-dossier").value');
      assert.equal(suggere, join(dossiers.base, 'Unité 1 (pages)'));
      await pause(200);
      capture(ecran(), join(BUILD, 'captures', 'kozt-question.png'));
      ouvert = p.suivant((e) => e.dialogue_ouvert);
      await eval_('document.getElementById("ec-nouveau").click(); return 1');
      const dossierChoisi = (await ouvert).dialogue_ouvert;
      assert.equal(dossierChoisi.genre, 'dossier');
      p.envoyer({ fichiers: [dossiers.base] });
      // written there, then its index page opened by the desktop
      const deux = await attendreQue(ouvertures, (l) => l.length >= 2, 'sommaire du nouveau dossier ouvert');
      assert.equal(deux[1].startsWith('file:') ? fileURLToPath(deux[1]) : deux[1], join(suggere, 'index.htm'));
      assert.equal(await message(), 'Unité créée : 4 fichier(s) écrit(s).');
      assert.deepEqual(readdirSync(suggere).sort(), ['animaux.htm', 'index.htm', 'textes', 'verbes.htm']);
      assert.deepEqual(readdirSync(join(suggere, 'textes')), ['lecture.htm']);

      // a modified unit: the close box asks once; "Ne pas enregistrer" closes the window, nothing else is asked
      await saisirDans(p, k, '#titre', ' bis');
      await attendreQue(titre, (t) => t === 'The Kozt - unite.qbu *', 'titre modifié');
      const avant = p.evenements.length;
      const boite = p.suivant((e) => e.dialogue_ouvert);
      p.envoyer({ fermeture: k });
      const question = (await boite).dialogue_ouvert;
      assert.deepEqual([question.texte, question.boutons], ['L\'unité a été modifiée.\nVoulez-vous enregistrer les modifications avant de fermer ?',
        ['Enregistrer', 'Ne pas enregistrer', 'Annuler']]);
      const fermee = p.suivant((e) => e.fenetre_fermee === k);
      p.envoyer({ bouton: 'Ne pas enregistrer' });
      await fermee;
      await pause(300);
      assert.equal(p.evenements.slice(avant).filter((e) => e.dialogue_ouvert).length, 1);
      assert.equal(JSON.parse(readFileSync(join(d, 'unite.qbu'), 'utf8').replace(/^[^{]*/, '')).titre, 'Unité 1');

      // the unit among the home window's recent files: it opens in a new unit window
      await attendreQue(() => p.eval('main', 'return [...document.querySelectorAll(".fichier-recent")].map((c) => c.title)'),
        (l) => l.includes(join(d, 'unite.qbu')), 'unité parmi les fichiers récents');
      const recree = p.suivant((e) => e.fenetre_creee);
      await p.eval('main', `[...document.querySelectorAll(".fichier-recent")].find((c) => c.title === ${JSON.stringify(join(d, 'unite.qbu'))}).querySelector(".ouvrir").click(); return 1`);
      const { fenetre_creee: f2 } = await recree;
      assert.equal(f2.page, 'editeur-kozt.html');
      await attendreQue(async () => (await p.geometrie(f2.label))?.titre, (t) => t === 'The Kozt - unite.qbu', 'unité rouverte');
      await attendreQue(() => p.eval(f2.label, 'return [...document.querySelectorAll("#kzCorps .pastille-type")].map((b) => b.textContent).join()'),
        (v) => v === 'QQuiz,QCloze,QMatch', 'exercices de l’unité rouverte');
      assert.equal(await p.eval(f2.label, 'return document.getElementById("titre").value'), 'Unité 1');
    });
  } finally {
    dossiers.effacer();
  }
});

// Seen once: the saved unit window closed, then the unit clicked among the
// recent files, and the whole program ended (SIGTRAP), two saved editors
// with it. The same sequence, twice, with two editors open.
test('l’unité enregistrée fermée puis rouverte par les fichiers récents, deux fois : elle revient, les éditeurs restent, rien au journal', async () => {
  const dossiers = dossiersUtilisateur();
  const d = join(dossiers.base, 'cours');
  mkdirSync(d, { recursive: true });
  writeFileSync(join(d, 'a.jqz'), exercice('jquiz', { titre: 'A' }));
  writeFileSync(join(d, 'b.jcl'), exercice('jcloze', { titre: 'B', texte: 'The [[cat]] sleeps.' }));
  const u = Kozt.modeleVide();
  u.titre = 'U';
  u.exercices = [{ fichier: 'a.jqz', titre: '' }, { fichier: 'b.jcl', titre: '' }];
  writeFileSync(join(d, 'u.qbu'), Kozt.ecrire(u));
  mkdirSync(join(dossiers.XDG_CONFIG_HOME, 'Quillamberton'), { recursive: true });
  writeFileSync(join(dossiers.XDG_CONFIG_HOME, 'Quillamberton', 'fichiers-recents.json'), JSON.stringify(
    [['u.qbu', 'kozt'], ['a.jqz', 'jquiz'], ['b.jcl', 'jcloze']].map(([nom, type], i) => ({ chemin: join(d, nom), nom, type, date: 3 - i })),
  ));
  const journal = join(dossiers.TMPDIR, `quillamberton-${process.getuid()}`, 'Quillamberton-logs', 'quillamberton-errors.log');
  try {
    await avecProgramme({ dossiers }, async (p) => {
      await p.attendre(peinte('main'));
      await attendreQue(() => p.eval('main', 'return document.querySelectorAll(".fichier-recent").length'), (n) => n === 3, 'fichiers récents');
      const ouvrir = async (nom) => {
        const creee = p.suivant((e) => e.fenetre_creee);
        await p.eval('main', `[...document.querySelectorAll(".fichier-recent")].find((c) => c.title === ${JSON.stringify(join(d, nom))}).querySelector(".ouvrir").click(); return 1`);
        const { fenetre_creee: f } = await creee;
        await p.attendre(peinte(f.label));
        return f;
      };
      const editeurs = [];
      for (const nom of ['a.jqz', 'b.jcl']) {
        const f = await ouvrir(nom);
        await attendreQue(() => p.eval(f.label, 'return window.qbSonde ? window.qbSonde.pret.then(() => qbSonde.M.titre) : ""').catch(() => ''), Boolean, `éditeur de ${nom}`);
        editeurs.push(f.label);
      }
      for (let tour = 0; tour < 2; tour++) {
        const k = await ouvrir('u.qbu');
        assert.equal(k.page, 'editeur-kozt.html');
        await attendreQue(async () => (await p.geometrie(k.label))?.titre, (t) => t === 'The Kozt - u.qbu', 'unité ouverte');
        await attendreQue(() => p.eval(k.label, 'return [...document.querySelectorAll("#kzCorps .pastille-type")].map((b) => b.textContent).join()'),
          (v) => v === 'QQuiz,QCloze', 'exercices de l’unité');
        // saved: it closes at once, without a question
        const fermee = p.suivant((e) => e.fenetre_fermee === k.label);
        p.envoyer({ fermeture: k.label });
        await fermee;
      }
      for (const [i, e] of editeurs.entries()) assert.equal(await p.eval(e, 'return qbSonde.M.titre'), ['A', 'B'][i]);
      assert.equal(p.sortie, null);
    });
    assert.ok(!existsSync(journal) || !/arrêt du programme|-(ERROR|CRITICAL):/.test(readFileSync(journal, 'utf8')), existsSync(journal) && readFileSync(journal, 'utf8'));
  } finally {
    dossiers.effacer();
  }
});

test('un .jms nommé sur la ligne de commande ouvre la fenêtre de l’unité, modifiée et sans nom de fichier', async () => {
  const dossiers = dossiersUtilisateur();
  const d = join(dossiers.base, 'masher');
  mkdirSync(d);
  writeFileSync(join(d, 'a.jqz'), exercice('jquiz', { titre: 'A' }));
  writeFileSync(join(d, 'vieux.jms'), '<?xml version="1.0"?><hotpot-masher-file><unit-title>Vieille unité</unit-title><hotpot-file-list>'
    + `<hotpot-file><data-file-name>${join(d, 'a.jqz')}</data-file-name></hotpot-file></hotpot-file-list></hotpot-masher-file>`);
  try {
    await avecProgramme({ dossiers, args: [join(d, 'vieux.jms')] }, async (p) => {
      const { fenetre_creee: f } = await p.attendre((e) => e.fenetre_creee && e.fenetre_creee.page === 'editeur-kozt.html');
      await attendreQue(async () => (await p.geometrie(f.label))?.titre, (t) => t === 'The Kozt *', 'unité du Masher ouverte');
      await attendreQue(() => p.eval(f.label, 'return document.getElementById("titre").value'), (v) => v === 'Vieille unité', 'titre lu');
      // (the exercise's information is read after the unit is shown)
      await attendreQue(() => p.eval(f.label, 'return document.querySelector("#kzCorps .pastille-type")?.textContent'), (v) => v === 'QQuiz', 'badge de l’exercice');
    });
  } finally {
    dossiers.effacer();
  }
});
