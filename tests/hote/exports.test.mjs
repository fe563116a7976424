// The exports every editor gets from its core, in the real program under
// Xvfb: the paper worksheet dialog from the QQuiz and QCloze editors, a
// worksheet created through the real chooser and opened by the desktop's
// handler, then printed to PDF by LibreOffice; the SCORM dialog over the
// QCloze editor, closed by Escape pressed on the X server. Screenshots are
// kept in build/captures/.
import { test, before } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { existsSync, mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import {
  BUILD, programmesSousXvfb, dossiersUtilisateur, capture, gestionnaireFactice, attendreQue, ouvrirEditeur, saisirDans,
} from './outils-hote.mjs';
import { capturePremierePage, outilPresent, textePdf, versPdf } from '../outils/export-natif.mjs';

const { avecProgramme, ecran } = programmesSousXvfb();
const CAPTURES = join(BUILD, 'captures');
before(() => mkdirSync(CAPTURES, { recursive: true }));

const saisir = saisirDans;
const dessinee = (p, fenetre) => p.eval(fenetre, 'return new Promise((ok) => requestAnimationFrame(() => requestAnimationFrame(() => ok(1))))');
// A button of the "⋯" menu, as the teacher reaches it.
const cliquerMenu = (p, fenetre, id) => p.eval(fenetre, `document.getElementById("t-plus").click(); document.getElementById(${JSON.stringify(id)}).click(); return 1`);
const montre = (p, fenetre, id) => p.eval(fenetre, `return !document.getElementById(${JSON.stringify(id)}).hidden`);
const texteEtat = (p, fenetre) => p.eval(fenetre, 'return document.getElementById("etat").textContent');

function xdotool(...args) {
  const r = spawnSync('xdotool', args, { env: { ...process.env, DISPLAY: ecran() }, encoding: 'utf8' });
  if (r.status !== 0) throw new Error(`xdotool ${args.join(' ')} : ${r.stderr}`);
  return r.stdout.trim();
}

test('Fiche papier et SCORM depuis QQuiz et QCloze : les dialogues à l’écran, une fiche créée, ouverte, imprimée en PDF', {
  skip: !outilPresent('soffice', '--version') && 'LibreOffice absent',
}, async () => {
  const dossiers = dossiersUtilisateur();
  const ODT = 'application/vnd.oasis.opendocument.text';
  const ouvertures = gestionnaireFactice(dossiers, [ODT]);
  const d = join(dossiers.base, 'fiches');
  mkdirSync(d);
  try {
    await avecProgramme({ dossiers }, async (p) => {
      // QQuiz: a question typed, the dialog shown, a worksheet created
      const quiz = await ouvrirEditeur(p, 'jquiz');
      await saisir(p, quiz, '#titre', 'Capitales');
      await saisir(p, quiz, '#q-texte', 'Capitale de la France ?');
      await saisir(p, quiz, '[aria-label="Réponse 1"]', 'Paris');
      await cliquerMenu(p, quiz, 't-papier');
      await attendreQue(() => montre(p, quiz, 'voile-papier'), Boolean, 'dialogue papier');
      assert.equal(await p.eval(quiz, 'return document.activeElement.id'), 'p-format');
      await dessinee(p, quiz);
      capture(ecran(), join(CAPTURES, 'hote-fiche-papier-jquiz.png'));

      await p.eval(quiz, 'document.getElementById("p-format").value = "odt"; return 1');
      const ouvert = p.suivant((e) => e.dialogue_ouvert);
      await p.eval(quiz, 'document.getElementById("p-creer").click(); return 1');
      const dialogue = (await ouvert).dialogue_ouvert;
      assert.deepEqual([dialogue.genre, dialogue.nom], ['enregistrer', 'Capitales-papier.odt']);
      p.envoyer({ enregistrer: { dossier: d, nom: 'capitales.odt' } });
      await attendreQue(() => texteEtat(p, quiz), (t) => t === 'Fiche créée', 'Fiche créée');
      const fiche = join(d, 'capitales.odt');
      assert.ok(existsSync(fiche));
      // (the desktop hands a local file over as its path or as its file address)
      const ouvertes = await attendreQue(ouvertures, (l) => l.length > 0, 'fiche ouverte par le bureau');
      assert.equal(ouvertes[0].startsWith('file:') ? fileURLToPath(ouvertes[0]) : ouvertes[0], fiche);

      // QCloze: the paper dialog, then the SCORM dialog, closed by Escape on the X server
      const trous = await ouvrirEditeur(p, 'jcloze');
      await saisir(p, trous, '#titre', 'Le chat');
      await saisir(p, trous, '#texte', 'Le [[chat||un animal]] dort [[sur|sous]] le lit.');
      await cliquerMenu(p, trous, 't-papier');
      await attendreQue(() => montre(p, trous, 'voile-papier'), Boolean, 'dialogue papier');
      await dessinee(p, trous);
      capture(ecran(), join(CAPTURES, 'hote-fiche-papier-jcloze.png'));
      xdotool('windowfocus', '--sync', xdotool('search', '--onlyvisible', '--name', '^QCloze — sans titre \\* — Quillamberton$'));
      xdotool('key', '--clearmodifiers', 'Escape');
      await attendreQue(() => montre(p, trous, 'voile-papier'), (v) => v === false, 'dialogue papier fermé');

      await cliquerMenu(p, trous, 't-scorm');
      await attendreQue(() => montre(p, trous, 'voile-scorm'), Boolean, 'dialogue SCORM');
      assert.equal(await p.eval(trous, 'return document.activeElement.id'), 'scorm-version');
      await dessinee(p, trous);
      capture(ecran(), join(CAPTURES, 'hote-scorm-jcloze.png'));
      // the editor's shortcuts wait while it is shown: Ctrl+S opens no chooser
      xdotool('key', '--clearmodifiers', 'ctrl+s');
      xdotool('key', '--clearmodifiers', 'Escape');
      await attendreQue(() => montre(p, trous, 'voile-scorm'), (v) => v === false, 'dialogue SCORM fermé');
      assert.equal(p.evenements.filter((e) => e.dialogue_ouvert).length, 1);
    });

    // the worksheet printed to PDF: its first page kept for looking at
    const [pdf] = versPdf([join(d, 'capitales.odt')], d);
    const texte = textePdf(pdf);
    for (const t of ['Capitales', 'Capitale de la France ?', 'Paris']) assert.ok(texte.includes(t), `« ${t} » absent :\n${texte}`);
    capturePremierePage(pdf, join(CAPTURES, 'hote-fiche-jquiz-pdf'));
  } finally {
    dossiers.effacer();
  }
});
