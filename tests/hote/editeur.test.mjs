// The QMatch editor in the real program under Xvfb: from the home window's
// tile to a saved exercise and its student page (opened in Chromium with its
// pairs), the window closed without losing work, the close box on an
// exercise never saved, and the sound picker's chooser (screenshots, light
// and dark, kept in build/captures/).
import { test, before } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync, writeFileSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { pathToFileURL, fileURLToPath } from 'node:url';
import {
  BUILD, programmesSousXvfb, dossiersUtilisateur, capture, pixel, gestionnaireFactice, attendreQue, ouvrirEditeur, saisirDans,
} from './outils-hote.mjs';
import { lancerNavigateur } from '../outils/navigateur.mjs';
import { TYPES } from '../../moteur/index.mjs';

const { avecProgramme, ecran } = programmesSousXvfb();
before(() => mkdirSync(join(BUILD, 'captures'), { recursive: true }));

const pause = (ms) => new Promise((ok) => setTimeout(ok, ms));
const ouvrirJmatch = (p) => ouvrirEditeur(p, 'jmatch');
const saisir = saisirDans;
const titreFenetre = async (p, label) => (await p.geometrie(label))?.titre;

test('de la tuile QMatch à la page élève : deux paires, enregistrer, créer la page, fermer sans rien perdre', async () => {
  const dossiers = dossiersUtilisateur();
  // the desktop's default handler for web pages writes down what it opens
  const ouvertures = gestionnaireFactice(dossiers, ['text/html']);
  const d = join(dossiers.base, 'exercices');
  mkdirSync(d);
  try {
    await avecProgramme({ dossiers }, async (p) => {
      const ed = await ouvrirJmatch(p);
      const g = await p.geometrie(ed);
      assert.deepEqual([g.largeur, g.hauteur, g.titre], [1200, 760, 'QMatch — sans titre — Quillamberton']);

      await saisir(p, ed, '#titre', 'Les animaux');
      await saisir(p, ed, '#lignes tr:nth-child(1) [data-c="g"]', 'chat');
      await saisir(p, ed, '#lignes tr:nth-child(1) [data-c="d"]', 'cat');
      await p.eval(ed, 'document.getElementById("o-ajout").click(); return 1');
      await saisir(p, ed, '#lignes tr:nth-child(2) [data-c="g"]', 'chien');
      await saisir(p, ed, '#lignes tr:nth-child(2) [data-c="d"]', 'dog');
      await attendreQue(() => titreFenetre(p, ed), (t) => t === 'QMatch — sans titre * — Quillamberton', 'titre modifié');
      assert.equal(await p.eval(ed, 'return document.getElementById("etat").textContent'), '2 paire(s)');

      // what the teacher sees, light then dark
      await p.eval(ed, 'document.activeElement.blur(); qbMode.choisir("clair"); return 1');
      await attendreQue(() => p.eval(ed, 'return document.documentElement.dataset.mode'), (m) => m === 'clair', 'mode clair');
      await pause(300);
      const clair = capture(ecran(), join(BUILD, 'captures', 'editeur-jmatch-clair.png'));
      assert.equal(pixel(clair, g.x + 600, g.y + 560), '#f3f2ef');
      await p.eval(ed, 'qbMode.choisir("sombre"); return 1');
      await attendreQue(() => p.eval(ed, 'return document.documentElement.dataset.mode'), (m) => m === 'sombre', 'mode sombre');
      await pause(300);
      const sombre = capture(ecran(), join(BUILD, 'captures', 'editeur-jmatch-sombre.png'));
      assert.equal(pixel(sombre, g.x + 600, g.y + 560), '#0f1012');
      await p.eval(ed, 'qbMode.choisir("clair"); return 1');

      // save: the chooser proposes the title's name
      let ouvert = p.suivant((e) => e.dialogue_ouvert);
      await p.eval(ed, 'document.getElementById("t-enreg").click(); return 1');
      let dialogue = (await ouvert).dialogue_ouvert;
      assert.equal(dialogue.genre, 'enregistrer');
      assert.equal(dialogue.nom, 'Les animaux.jmt');
      assert.deepEqual(dialogue.filtres, [{ nom: 'Fichiers QMatch (*.jmt)', extensions: ['jmt'] }]);
      p.envoyer({ enregistrer: { dossier: d, nom: 'animaux.jmt' } });
      await attendreQue(() => titreFenetre(p, ed), (t) => t === 'QMatch — animaux.jmt — Quillamberton', 'titre enregistré');
      const lu = TYPES.jmatch.lire(readFileSync(join(d, 'animaux.jmt')));
      assert.equal(lu.titre, 'Les animaux');
      assert.deepEqual(lu.paires.map((q) => [q.g, q.d]), [['chat', 'cat'], ['chien', 'dog']]);

      // the student page, chosen beside it, then opened by the desktop's handler
      ouvert = p.suivant((e) => e.dialogue_ouvert);
      await p.eval(ed, 'document.querySelector("[data-creer]").click(); return 1');
      dialogue = (await ouvert).dialogue_ouvert;
      assert.equal(dialogue.nom, 'animaux.htm');
      p.envoyer({ enregistrer: { dossier: d, nom: 'animaux.htm' } });
      const pageEleve = join(d, 'animaux.htm');
      const ouvertes = await attendreQue(ouvertures, (l) => l.length > 0, 'page ouverte par le bureau');
      // (the desktop hands a local file over as its path or as its file address)
      assert.equal(ouvertes[0].startsWith('file:') ? fileURLToPath(ouvertes[0]) : ouvertes[0], pageEleve);
      // (the handler may have run before the page has its answer)
      await attendreQue(() => p.eval(ed, 'return document.getElementById("etat").textContent'), (t) => /^Page créée : .*animaux\.htm$/.test(t), 'statut de la page créée');

      const nav = await lancerNavigateur();
      try {
        const page = await (await nav.newContext()).newPage();
        await page.goto(pathToFileURL(pageEleve).href);
        await page.waitForSelector('.LeftItem');
        const vu = await page.evaluate(() => ({
          gauche: [...document.querySelectorAll('.LeftItem')].map((c) => c.textContent.trim()),
          choix: [...document.querySelectorAll('#R_0 option')].map((o) => o.textContent.trim()),
        }));
        assert.deepEqual(vu.gauche, ['chat', 'chien']);
        assert.deepEqual(vu.choix.slice(1).sort(), ['cat', 'dog']);
      } finally {
        await nav.close();
      }

      // saved: the window closes at once
      const fermee = p.suivant((e) => e.fenetre_fermee === ed);
      p.envoyer({ fermeture: ed });
      await fermee;
      assert.equal(p.evenements.some((e) => e.dialogue_ouvert?.genre === 'boite'), false);
    });
  } finally {
    dossiers.effacer();
  }
});

test('fermer un exercice jamais enregistré : « Annuler » le garde modifié, « Enregistrer » l’écrit puis ferme', async () => {
  const dossiers = dossiersUtilisateur();
  const d = join(dossiers.base, 'exercices');
  mkdirSync(d);
  try {
    await avecProgramme({ dossiers }, async (p) => {
      const ed = await ouvrirJmatch(p);
      await saisir(p, ed, '#lignes tr:nth-child(1) [data-c="g"]', 'rouge');
      await saisir(p, ed, '#lignes tr:nth-child(1) [data-c="d"]', 'red');
      await attendreQue(() => titreFenetre(p, ed), (t) => t?.endsWith(' * — Quillamberton'), 'titre modifié');

      const boite = async () => {
        const ouverte = p.suivant((e) => e.dialogue_ouvert);
        p.envoyer({ fermeture: ed });
        const o = (await ouverte).dialogue_ouvert;
        assert.deepEqual(o.boutons, ['Enregistrer', 'Ne pas enregistrer', 'Annuler']);
      };
      await boite();
      let fermee = p.suivant((e) => e.dialogue_ferme);
      p.envoyer({ bouton: 'Annuler' });
      await fermee;
      assert.equal(await titreFenetre(p, ed), 'QMatch — sans titre * — Quillamberton');

      // "Enregistrer": the page saves through the chooser, then closes itself
      await boite();
      const choix = p.suivant((e) => e.dialogue_ouvert && e.dialogue_ouvert.genre === 'enregistrer');
      p.envoyer({ bouton: 'Enregistrer' });
      await choix;
      fermee = p.suivant((e) => e.fenetre_fermee === ed);
      p.envoyer({ enregistrer: { dossier: d, nom: 'couleurs.jmt' } });
      await fermee;
      assert.deepEqual(TYPES.jmatch.lire(readFileSync(join(d, 'couleurs.jmt'))).paires.map((q) => [q.g, q.d]), [['rouge', 'red']]);
    });
  } finally {
    dossiers.effacer();
  }
});

test('« Insérer un son » : le sélecteur « Sons » laisse passer A.MP3, le lien cite sounds/A.MP3', async () => {
  const dossiers = dossiersUtilisateur();
  const d = join(dossiers.base, 'sons');
  mkdirSync(d);
  writeFileSync(join(d, 'A.MP3'), 'ID3');
  try {
    await avecProgramme({ dossiers }, async (p) => {
      const ed = await ouvrirJmatch(p);
      await saisir(p, ed, '#lignes tr:nth-child(1) [data-c="g"]', 'écoute : ');
      const ouvert = p.suivant((e) => e.dialogue_ouvert);
      // the button leaves the caret in the field
      await p.eval(ed, 'document.getElementById("t-son").click(); return 1');
      const dialogue = (await ouvert).dialogue_ouvert;
      assert.equal(dialogue.genre, 'ouvrir');
      assert.deepEqual(dialogue.filtres, [{ nom: 'Sons (mp3, ogg, wav)', extensions: ['mp3', 'ogg', 'wav'] }]);
      for (const [nom, accepte] of [['A.MP3', true], ['b.Ogg', true], ['c.wav', true], ['d.mp4', false], ['e.mp3.txt', false]]) {
        const r = p.suivant((e) => e.filtre_accepte);
        p.envoyer({ filtre_accepte: nom });
        assert.equal((await r).filtre_accepte.accepte, accepte, nom);
      }
      p.envoyer({ fichiers: [join(d, 'A.MP3')] });
      const valeur = await attendreQue(() => p.eval(ed, 'return document.querySelector("#lignes [data-c=g]").value'),
        (v) => v.includes('play('), 'son inséré');
      assert.equal(valeur, 'écoute : <a href="javascript:void(0);" onclick="play(\'sounds/A.MP3\');">&#9658;</a>');
      assert.deepEqual(await p.eval(ed, 'return qbSonde.M.medias'), [{ dossier: 'sounds', nom: 'A.MP3', source: join(d, 'A.MP3') }]);
      assert.equal(await p.eval(ed, 'return qbSonde.M.paires[0].g'), valeur);
    });
  } finally {
    dossiers.effacer();
  }
});
