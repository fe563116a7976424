// The AI filling in the real program under Xvfb: a QQuiz filled from a fake
// service on the loopback address (the settings as a teacher leaves them in
// ia.json: another service at the address typed), the reply inserted, the
// exercise saved and its page created through the real choosers. A
// screenshot of the dialog is kept in build/captures/.
import { test, before } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync, mkdirSync, readFileSync, statSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import {
  BUILD, programmesSousXvfb, dossiersUtilisateur, capture, gestionnaireFactice, attendreQue, ouvrirEditeur, saisirDans,
} from './outils-hote.mjs';
import { demarrerIaFactice } from '../outils/ia-factice.mjs';
import { TYPES, chargerMagasin } from '../../moteur/index.mjs';

const { avecProgramme, ecran } = programmesSousXvfb();
const CAPTURES = join(BUILD, 'captures');
before(() => mkdirSync(CAPTURES, { recursive: true }));

const dessinee = (p, fenetre) => p.eval(fenetre, 'return new Promise((ok) => requestAnimationFrame(() => requestAnimationFrame(() => ok(1))))');
const cliquer = (p, fenetre, id) => p.eval(fenetre, `document.getElementById(${JSON.stringify(id)}).click(); return 1`);
const valeur = (p, fenetre, id) => p.eval(fenetre, `return document.getElementById(${JSON.stringify(id)}).value`);

test('Une QQuiz remplie par le service (faux, en local), insérée, enregistrée, sa page créée', async () => {
  const f = await demarrerIaFactice();
  const dossiers = dossiersUtilisateur();
  const ouvertures = gestionnaireFactice(dossiers, ['text/html']);
  const sortie = join(dossiers.base, 'cours');
  mkdirSync(sortie);
  // the settings a teacher left: a service at the address typed, a key
  const donnees = join(dossiers.XDG_CONFIG_HOME, 'Quillamberton');
  mkdirSync(donnees, { recursive: true });
  writeFileSync(join(donnees, 'ia.json'), JSON.stringify({
    mode: 'autre', endpoint: f.url('/v1/chat/completions'), modele: 'modele-local', cle: 'sk-hote', historique: [],
  }));
  f.suivantes.push(JSON.stringify({ questions: [
    { question: 'She ___ to London twice.', answers: ['has been', 'have been', 'was', 'is'], feedback: 'Present perfect.' },
    { question: 'I ___ my keys!', answers: ['have lost', 'lost', 'lose', 'am losing'] },
  ] }));
  try {
    await avecProgramme({ dossiers }, async (p) => {
      const quiz = await ouvrirEditeur(p, 'jquiz');
      await saisirDans(p, quiz, '#titre', 'Present perfect');
      await p.eval(quiz, 'document.getElementById("t-plus").click(); document.getElementById("t-ia").click(); return 1');
      await attendreQue(() => p.eval(quiz, 'return !document.getElementById("voile-ia").hidden'), Boolean, 'dialogue IA');
      await saisirDans(p, quiz, '#ia-theme', 'present perfect');
      await cliquer(p, quiz, 'ia-appeler');
      await attendreQue(() => valeur(p, quiz, 'ia-reponse'), (v) => v !== '', 'réponse du service');
      // what the service received
      const r = f.requetes.at(-1);
      assert.equal(r.entete('Authorization'), 'Bearer sk-hote');
      assert.equal(JSON.parse(r.corps.toString('utf8')).model, 'modele-local');
      await dessinee(p, quiz);
      capture(ecran(), join(CAPTURES, 'hote-ia-jquiz.png'));
      // the settings as ia.json left them, the key's label saying where it is kept
      await cliquer(p, quiz, 'ia-reglages');
      assert.deepEqual(await p.eval(quiz, 'return ["ia-mode", "ia-endpoint", "ia-modele"].map((id) => document.getElementById(id).value)'),
        ['autre', f.url('/v1/chat/completions'), 'modele-local']);
      assert.match(await p.eval(quiz, 'return document.getElementById("ia-cle-libelle").textContent'), /ia\.json/);
      await dessinee(p, quiz);
      capture(ecran(), join(CAPTURES, 'hote-ia-reglages.png'));
      await cliquer(p, quiz, 'ia-reglages');

      await cliquer(p, quiz, 'ia-inserer');
      await attendreQue(() => p.eval(quiz, 'return document.getElementById("etat").textContent'), (t) => t === '2 élément(s) inséré(s)', 'insertion');
      assert.equal(await p.eval(quiz, 'return document.getElementById("voile-ia").hidden'), true);
      assert.equal(await valeur(p, quiz, 'q-texte'), 'She ___ to London twice.');

      // saved through the real chooser
      const enregistrer = p.suivant((e) => e.dialogue_ouvert);
      await cliquer(p, quiz, 't-enreg');
      assert.equal((await enregistrer).dialogue_ouvert.genre, 'enregistrer');
      p.envoyer({ enregistrer: { dossier: sortie, nom: 'present-perfect.jqz' } });
      const exo = join(sortie, 'present-perfect.jqz');
      await attendreQue(() => (existsSync(exo) ? p.eval(quiz, 'return window.qbSonde.modifie') : 'pas encore'), (v) => v === false, 'exercice enregistré');
      await chargerMagasin();
      const lu = TYPES.jquiz.lire(readFileSync(exo));
      assert.deepEqual(lu.questions.map((q) => q.texte), ['She ___ to London twice.', 'I ___ my keys!']);
      assert.equal(lu.questions[0].reponses[0].feedback, 'Present perfect.');

      // the student page
      const creer = p.suivant((e) => e.dialogue_ouvert);
      await p.eval(quiz, 'document.querySelector("[data-creer]").click(); return 1');
      assert.equal((await creer).dialogue_ouvert.genre, 'enregistrer');
      p.envoyer({ enregistrer: { dossier: sortie, nom: 'present-perfect.htm' } });
      const page = join(sortie, 'present-perfect.htm');
      await attendreQue(() => existsSync(page), Boolean, 'page créée');
      await attendreQue(ouvertures, (l) => l.length > 0, 'page ouverte par le bureau');
      const html = readFileSync(page, 'utf8');
      assert.ok(html.includes('She ___ to London twice.') && html.includes('have lost'));

      // the settings stay as they were, the key with them (no keyring on this bus-less desktop), for their owner only
      const ia = JSON.parse(readFileSync(join(donnees, 'ia.json'), 'utf8'));
      assert.equal(ia.cle, 'sk-hote');
      assert.deepEqual(ia.historique.map((h) => [h.module, h.theme, h.nombre]), [['jquiz', 'present perfect', 10]]);
      assert.equal(statSync(join(donnees, 'ia.json')).mode & 0o777, 0o600);
    });
  } finally {
    await f.arreter();
    dossiers.effacer();
  }
});
