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
import { demarrerIaFactice } from '../outils/ia-factice.mjs';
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
    assert.deepEqual((await page.evaluate(() => window.M)).paires.map((p) => [p.g, p.d]), [['bread', 'pain'], ['', 'lait']]);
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
    assert.deepEqual((await page.evaluate(() => window.M)).paires.map((p) => [p.g, p.d]), [['bread', 'pain'], ['', 'lait'], ['cheese', 'fromage']]);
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
    await page.waitForFunction((c) => window.chemin === c, chemin);
    const avant = await page.evaluate(() => JSON.stringify(window.M));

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
    assert.equal(await page.evaluate(() => JSON.stringify(window.M)), avant);
    assert.equal(await page.evaluate(() => window.modifie), false);
    assert.equal(TYPES.jquiz.lire(readFileSync(chemin)).questions[0].texte, 'Ma question ?');
  });
});
