// Level B: the AI filling dialog of real editor pages whose calls reach the
// real command router (build/qb-essai): the settings written to ia.json,
// the paste flow, the service flow against a fake service on the loopback
// address (mode "autre", the address the teacher would type), and a series
// of three saved as three files beside the open exercise, which stays as
// it was.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync, readdirSync, readFileSync, statSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { TYPES, chargerMagasin } from '../../moteur/index.mjs';
import { essaiDisponible } from '../outils/essai-natif.mjs';
import { demarrerIaFactice, reponseChat } from '../outils/ia-factice.mjs';
import { preparer, canal } from './commun.mjs';
import { DELAI_MS } from '../outils/delais.mjs';

const absent = essaiDisponible() ? false : 'build/qb-essai absent (construire le natif)';

let env;
let f;
before(async () => {
  if (absent) return;
  env = await preparer();
  f = await demarrerIaFactice();
});
after(async () => {
  await env?.fermer();
  await f?.arreter();
});

const reponseQuiz = (texte) => JSON.stringify({ questions: [{ question: texte, answers: ['right', 'wrong'], feedback: 'Parce que.' }] });
const ouvrirIa = async (page) => {
  await page.click('#t-plus');
  await page.click('#t-ia');
  await page.waitForFunction(() => !document.getElementById('voile-ia').hidden);
};
const iaJson = (essai) => JSON.parse(readFileSync(join(essai.dossier, 'config', 'Quillamberton', 'ia.json'), 'utf8'));
// The page writes its settings without waiting for the write: ia.json once
// it holds what `voulu` asks for (as it is when the harnesses' limit runs out).
async function iaJsonQuand(essai, voulu) {
  const fin = Date.now() + DELAI_MS;
  for (;;) {
    let lu = null;
    try { lu = iaJson(essai); } catch { /* not written yet, or being replaced */ }
    if ((lu && voulu(lu)) || Date.now() > fin) return lu ?? iaJson(essai);
    await new Promise((ok) => setTimeout(ok, 25));
  }
}

test('paste flow, then the service flow against the fake; the settings in ia.json', { skip: absent }, async () => {
  await env.avecEssai('jmatch', {}, async (page, essai) => {
    await ouvrirIa(page);
    // the paste flow never reaches the network
    await page.fill('#ia-theme', 'food');
    await page.click('#ia-fabriquer');
    await page.waitForFunction(() => document.getElementById('ia-prompt').value.includes('Nombre de paires : 10'));
    await page.fill('#ia-reponse', JSON.stringify({ pairs: [{ left: 'bread', right: 'pain' }], distracteurs: ['lait'] }));
    await page.click('#ia-inserer');
    await page.waitForFunction(() => document.getElementById('voile-ia').hidden);
    assert.deepEqual((await page.evaluate(() => window.qbSonde.M)).paires.map((p) => [p.g, p.d]), [['bread', 'pain'], ['', 'lait']]);
    assert.equal(f.requetes.length, 0);
    const apresCollage = await iaJsonQuand(essai, (c) => c.historique?.length > 0);
    assert.deepEqual(apresCollage.historique.map((h) => [h.module, h.theme, h.nombre]), [['jmatch', 'food', 10]]);

    // the settings: mode "autre" at the fake's address, typed with spaces around
    await ouvrirIa(page);
    await page.click('#ia-reglages');
    await page.selectOption('#ia-mode', 'autre');
    assert.equal(await page.$eval('#ia-endpoint', (e) => !e.closest('[hidden]')), true);
    await page.fill('#ia-endpoint', `  ${f.url('/v1/chat/completions')} `);
    await page.press('#ia-endpoint', 'Enter');
    await page.fill('#ia-modele', 'mon-modele');
    await page.press('#ia-modele', 'Enter');
    await page.fill('#ia-cle', 'sk-niveau-b');
    await page.press('#ia-cle', 'Enter');
    await page.waitForFunction(() => document.getElementById('ia-cle').value === 'sk-niveau-b');
    assert.deepEqual({ ...(await iaJsonQuand(essai, (c) => c.cle === 'sk-niveau-b')), historique: undefined }, {
      mode: 'autre', endpoint: f.url('/v1/chat/completions'), modele: 'mon-modele', cle: 'sk-niveau-b', historique: undefined,
    });
    assert.equal(statSync(join(essai.dossier, 'config', 'Quillamberton', 'ia.json')).mode & 0o777, 0o600);

    f.suivantes.push(JSON.stringify({ pairs: [{ left: 'cheese', right: 'fromage' }] }));
    await page.click('#ia-appeler');
    await page.waitForFunction(() => document.getElementById('ia-reponse').value !== '', null, { timeout: 30000 });
    const r = f.requetes.at(-1);
    assert.equal(r.entete('Authorization'), 'Bearer sk-niveau-b');
    const corps = JSON.parse(r.corps.toString('utf8'));
    assert.equal(corps.model, 'mon-modele');
    assert.match(corps.messages[1].content, /^Niveau : 4e \(collège France\)\nThème : food\nNombre de paires : 10/);
    // "Non": appended after the pairs already there
    essai.dialogue('Non');
    await page.click('#ia-inserer');
    await page.waitForFunction(() => document.getElementById('voile-ia').hidden, null, { timeout: 20000 });
    assert.deepEqual((await page.evaluate(() => window.qbSonde.M)).paires.map((p) => [p.g, p.d]), [['bread', 'pain'], ['', 'lait'], ['cheese', 'fromage']]);
    assert.equal(await page.$eval('#etat', (e) => e.textContent), '1 élément(s) inséré(s)');
  });
});

test('a series of three saved as three files beside the open exercise, which stays as it was', { skip: absent }, async () => {
  await env.avecEssai('jquiz', {}, async (page, essai) => {
    const dossier = join(essai.dossier, 'cours');
    mkdirSync(dossier, { recursive: true });
    const chemin = join(dossier, 'verbes.jqz');
    const m = TYPES.jquiz.modeleVide();
    m.titre = 'Verbes';
    m.questions[0].texte = 'Ma question ?';
    writeFileSync(chemin, TYPES.jquiz.ecrire(m));
    essai.dialogue(chemin);
    await canal(page, 'ouvrir');
    await page.waitForFunction((c) => window.qbSonde.chemin === c, chemin);
    const avant = await page.evaluate(() => JSON.stringify(window.qbSonde.M));

    await essai.appeler('ia_ecrire', { cfg: { mode: 'autre', endpoint: f.url('/v1/chat/completions'), modele: 'm' } });
    f.suivantes.push(reponseQuiz('One?'), reponseQuiz('Two?'), reponseQuiz('Three?'));
    const n = f.requetes.length;
    await ouvrirIa(page);
    await page.fill('#ia-theme', 'Élève & école');
    await page.fill('#ia-serie', '3');
    essai.dialogue('Oui');
    await page.click('#ia-appeler');
    await essai.attendreEvenement('dialogue_ouvert', (d) => d.genre === 'message' && /exercice\(s\) enregistré\(s\)/.test(d.texte), 60000);
    const fin = essai.evenementsDe('dialogue_ouvert').find((d) => /exercice\(s\) enregistré\(s\)/.test(d.texte));
    assert.equal(fin.texte, `3 exercice(s) enregistré(s) dans ${dossier}. L’exercice ouvert n’a pas été modifié.`);
    essai.dialogue(null);
    assert.deepEqual(readdirSync(dossier).sort(), ['Eleve-ecole-1-3.jqz', 'Eleve-ecole-2-3.jqz', 'Eleve-ecole-3-3.jqz', 'verbes.jqz']);
    assert.equal(f.requetes.length, n + 3);
    await chargerMagasin();
    for (const [i, q] of ['One?', 'Two?', 'Three?'].entries()) {
      const lu = TYPES.jquiz.lire(readFileSync(join(dossier, `Eleve-ecole-${i + 1}-3.jqz`)));
      assert.equal(lu.titre, `Élève & école (${i + 1}/3)`);
      assert.deepEqual(lu.questions.map((x) => x.texte), [q]);
    }
    // the open exercise, in the editor and on disk
    assert.equal(await page.evaluate(() => JSON.stringify(window.qbSonde.M)), avant);
    assert.equal(await page.evaluate(() => window.qbSonde.modifie), false);
    assert.equal(TYPES.jquiz.lire(readFileSync(chemin)).questions[0].texte, 'Ma question ?');
  });
});

test('two editors with the dialog open: each writes only what it changed, over what the other wrote', { skip: absent }, async () => {
  await env.avecEssai('jquiz', {}, async (quiz, essai) => {
    await essai.appeler('ouvrir_editeur', { typeExo: 'jcloze' }, 'main');
    const { label, page } = await essai.attendreEvenement('fenetre_creee', (x) => x.page === 'editeur-jcloze.html');
    await env.avecEditeur({ page, natif: 'B', essai, fenetre: label }, async (cloze) => {
      // both dialogs open on the same settings
      await ouvrirIa(quiz);
      await ouvrirIa(cloze);
      // the QQuiz window chooses a service
      await quiz.click('#ia-reglages');
      await quiz.selectOption('#ia-mode', 'mistral');
      await quiz.fill('#ia-modele', 'mistral-small-latest');
      await quiz.press('#ia-modele', 'Enter');
      await iaJsonQuand(essai, (c) => c.modele === 'mistral-small-latest');
      // the QCloze window, opened before that, inserts a pasted reply
      await cloze.fill('#ia-theme', 'weather');
      await cloze.fill('#ia-reponse', JSON.stringify({ text: 'It [[rains]].' }));
      await cloze.click('#ia-inserer');
      await cloze.waitForFunction(() => document.getElementById('voile-ia').hidden);
      // then the QQuiz window inserts its own
      await quiz.fill('#ia-theme', 'verbs');
      await quiz.fill('#ia-reponse', reponseQuiz('Done?'));
      await quiz.click('#ia-inserer');
      await quiz.waitForFunction(() => document.getElementById('voile-ia').hidden);
      const ia = await iaJsonQuand(essai, (c) => c.historique?.length === 2);
      assert.deepEqual({ ...ia, historique: ia.historique.map((h) => [h.module, h.theme]) }, {
        mode: 'mistral', endpoint: '', modele: 'mistral-small-latest', cle: '', historique: [['jquiz', 'verbs'], ['jcloze', 'weather']],
      });
      // and the QCloze window, opened again, shows the other's choice and both entries
      await ouvrirIa(cloze);
      assert.equal(await cloze.$eval('#ia-mode', (e) => e.value), 'mistral');
      assert.equal(await cloze.$$eval('#ia-histo option', (l) => l.length), 3);
    });
  });
});

test('during a call nothing stale can be inserted; a web page in place of the service is told in the interface language', { skip: absent }, async () => {
  await env.avecEssai('jquiz', { scripts: ["localStorage.setItem('qb-langue', 'en');"] }, async (page, essai) => {
    await essai.appeler('ia_ecrire', { cfg: { mode: 'autre', endpoint: f.url('/v1/chat/completions'), modele: 'm' } });
    await ouvrirIa(page);
    await page.fill('#ia-theme', 'verbs');
    await page.fill('#ia-reponse', reponseQuiz('Stale?'));
    // the service takes its time
    let liberer;
    f.repondre = () => new Promise((ok) => { liberer = ok; });
    const n = f.requetes.length;
    await page.click('#ia-appeler');
    await f.attendreRequete(n + 1);
    assert.deepEqual(await page.evaluate(() => ['ia-reponse', 'ia-inserer', 'ia-appeler'].map((id) => {
      const e = document.getElementById(id);
      return id === 'ia-reponse' ? e.value : e.disabled;
    })), ['', true, true]);
    f.repondre = null;
    liberer({ statut: 200, corps: reponseChat(reponseQuiz('Fresh?')) });
    await page.waitForFunction(() => document.getElementById('ia-reponse').value !== '');
    assert.equal(JSON.parse(await page.$eval('#ia-reponse', (e) => e.value)).questions[0].question, 'Fresh?');
    assert.deepEqual(await page.evaluate(() => [document.getElementById('ia-inserer').disabled, document.activeElement.id]), [false, 'ia-inserer']);

    // a web page answered at the address: one sentence in English naming the address, the reader's words after it
    f.repondre = () => ({ statut: 200, corps: '<!doctype html><title>Welcome</title>', entetes: { 'Content-Type': 'text/html' } });
    try {
      await page.click('#ia-appeler');
      const boite = await essai.attendreEvenement('dialogue_ouvert', (d) => d.genre === 'message' && d.texte.startsWith('The call failed'));
      assert.match(boite.texte, /^The call failed: the service did not answer in JSON: the address called is most likely that of a web page, not the service’s API \(check the address in the settings\)\. Detail: Failed to read JSON: \[json\.exception\.parse_error\.101\]/);
      essai.dialogue(null);
    } finally {
      f.repondre = null;
    }
  });
});
