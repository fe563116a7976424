// QMatch drop-down list pages (liste), and the number of items shown by the list and drag pages, answered in headless Chromium as a student would.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { pageHoteScorm, appelsScorm, layoutsDuChargement } from '../outils/page-eleve.mjs';
import { pageDe, imagePng } from '../outils/pages-jmatch.mjs';
import { environnementEleve, avecEleve, pret, message, reglages } from '../outils/eleve-jmatch.mjs';

const env = environnementEleve((srv) => {
  srv.publier('/liste.htm', pageDe('liste', reglages()));
  // a picture in the instructions, which the test holds back
  srv.publier('/liste-image.htm', pageDe('liste', reglages()).replace('<div id="Instructions">', '<div id="Instructions"><img src="lente.png" alt="">'));
  srv.publier('/liste-pratique.htm', pageDe('liste', reglages({}, { 'user-string-3': '1' })));
  srv.publier('/liste-scorm.htm', pageDe('liste', reglages({ 'send-email': '1' }, { 'include-scorm-12': '1', 'formmail-url': '/formmail', email: 'prof@ecole.example' })));
  srv.publier('/hote-liste.htm', pageHoteScorm(srv.url('/liste-scorm.htm')));
  srv.publier('/liste-minuteur.htm', pageDe('liste', reglages({}, {}, { minuteur: { actif: true, secondes: '3' } })));
  const limite = { 'show-limited-questions': '1', 'questions-to-show': '2' };
  srv.publier('/liste-limite.htm', pageDe('liste', reglages(limite)));
  srv.publier('/glisser-limite.htm', pageDe('glisser', reglages(limite)));
  srv.publier('/jmh-limite.htm', pageDe('jmh', reglages(limite)));
});

async function choisir(page, ligne, valeur) {
  await page.selectOption(`#R_${ligne}`, String(valeur));
}

describe('drop-down lists (liste)', () => {
  test('one wrong check then all right: 50 then 75, the page locks and the rows show their marks', async () => {
    await avecEleve(env.nav, env.srv.url('/liste.htm'), {}, async ({ page, erreurs }) => {
      await pret(page);
      await choisir(page, 0, 0);
      await choisir(page, 1, 1);
      await choisir(page, 2, 3);
      await choisir(page, 3, 2);
      // Paris chosen for France: no other list offers it any more.
      assert.equal(await page.locator('#R_1 option[value="0"]').isDisabled(), true);
      await page.click('#CheckButton1');
      assert.equal(await message(page), 'Score : 50%.<br>Encore un effort.');
      assert.equal(await page.locator('#L_0 ~ td').nth(1).textContent(), 'OUI');
      assert.equal(await page.locator('#L_2 ~ td').nth(1).textContent(), 'NON');
      // The right rows lost their lists; changing a wrong row frees its old choice elsewhere.
      assert.equal(await page.locator('#R_0').count(), 0);
      await choisir(page, 2, -1);
      await choisir(page, 3, 3);
      await choisir(page, 2, 2);
      await page.click('#CheckButton2');
      assert.equal(await message(page), 'Score : 75%.<br>Bravo !');
      assert.match(await page.locator('#InstructionsDiv').textContent(), /Score : 75%\./);
      // (the button's handler runs during the click: the box would be open once it returns)
      await page.click('#CheckButton1');
      assert.equal(await page.locator('#FeedbackDialog[open]').count(), 0, 'a locked page does not check again');
      assert.equal(await page.evaluate(() => [Score, Locked, Finished].join()), '75,true,true');
      assert.deepEqual(erreurs, []);
    });
  });

  test('practice mode marks at each choice, counts no penalty: 100 at the end', async () => {
    await avecEleve(env.nav, env.srv.url('/liste-pratique.htm'), {}, async ({ page, erreurs }) => {
      await pret(page);
      await choisir(page, 0, 0);
      await choisir(page, 2, 3);
      assert.equal(await page.locator('#L_0 ~ td').nth(1).textContent(), 'OUI');
      assert.equal(await page.locator('#L_2 ~ td').nth(1).textContent(), 'NON');
      assert.equal(await page.locator('#FeedbackDialog[open]').count(), 0);
      await page.click('#CheckButton1');
      assert.match(await message(page), /^Score : 25%\./);
      await choisir(page, 1, 1);
      await choisir(page, 2, -1);
      await choisir(page, 3, 3);
      await choisir(page, 2, 2);
      await page.click('#CheckButton1');
      assert.equal(await message(page), 'Score : 100%.<br>Bravo !');
      assert.deepEqual(erreurs, []);
    });
  });

  test('in a learning platform: score, objective and completion reach SCORM; the results are posted', async () => {
    await avecEleve(env.nav, env.srv.url('/hote-liste.htm'), {}, async ({ page, erreurs }) => {
      const cadre = page.frame({ name: 'exercice' });
      await cadre.waitForFunction(() => window.JsonEx && JsonEx.Ready === true);
      for (let k = 0; k < 4; k++) await cadre.selectOption(`#R_${k}`, String(k));
      const avant = env.srv.envois.length;
      await cadre.click('#CheckButton1');
      await message(cadre);
      const envois = await env.srv.attendreEnvois(avant + 1);
      const envoi = envois[envois.length - 1];
      assert.equal(envoi.champs.Score, '100%');
      assert.equal(envoi.champs.recipient, 'prof@ecole.example');
      const appels = await appelsScorm(page);
      const valeurs = appels.filter((a) => a[0] === 'LMSSetValue').map((a) => `${a[1]}=${a[2]}`);
      assert.equal(appels[0][0], 'LMSInitialize');
      for (const v of ['cmi.core.score.raw=100', 'cmi.objectives.0.id=objMatching', 'cmi.interactions.0.id=intMatching',
        'cmi.interactions.0.type=performance', 'cmi.core.lesson_status=completed']) assert.ok(valeurs.includes(v), v);
      assert.equal(appels[appels.length - 1][0], 'LMSFinish');
      assert.deepEqual(erreurs, []);
    });
  });

  // On a phone, the page is laid out once, at the first frame after its load
  // event: a drop-down list in the page when its parse ends made Chromium
  // lay the whole page out there, inside the load (its first layout, the
  // fonts' first use: a tenth of a second on a phone), and a frame drawn
  // while the page was being parsed laid out what had come of it.
  test('on a phone, the page is laid out after its load event only; the lists are there once it has started', async () => {
    await avecEleve(env.nav, 'about:blank', {}, async ({ page, erreurs }) => {
      // (whether the lists are shown at the first frame after the load: the page is set up 300 ms later)
      await page.addInitScript(() => addEventListener('load', () => requestAnimationFrame(() => {
        window.listesALaPremiereImage = !document.getElementById('MatchDiv').hidden;
      })));
      const layouts = await layoutsDuChargement(page, env.srv.url('/liste.htm'), pret, 4);
      assert.equal(await page.evaluate(() => window.listesALaPremiereImage), true, 'lists hidden at the first frame');
      assert.deepEqual(layouts.filter((l) => l.finAnalyse), [], 'layout forced as the parse ends');
      assert.deepEqual(layouts.filter((l) => l.avantChargement), [], 'layout before the load event');
      assert.equal(await page.locator('#R_3').isVisible(), true);
      assert.deepEqual(erreurs, []);
    });
  });

  test('a picture still coming holds the load event, not the lists', async () => {
    await avecEleve(env.nav, 'about:blank', {}, async ({ page, erreurs }) => {
      let rendre;
      const retenue = new Promise((ok) => { rendre = ok; });
      await page.route('**/lente.png', async (route) => {
        await retenue;
        await route.fulfill({ contentType: 'image/png', body: imagePng() });
      });
      await page.goto(env.srv.url('/liste-image.htm'), { waitUntil: 'domcontentloaded' });
      await page.waitForFunction(() => !document.getElementById('MatchDiv').hidden);
      assert.equal(await page.evaluate(() => document.readyState), 'interactive');
      assert.equal(await page.locator('#R_3').isVisible(), true);
      rendre();
      await pret(page);
      assert.deepEqual(erreurs, []);
    });
  });

  test('timer at 0: times-up text, the score without a verdict, the page locked; Finish asks once without a number', async () => {
    await avecEleve(env.nav, env.srv.url('/liste-minuteur.htm'), { horloge: true }, async ({ page, erreurs }) => {
      await page.clock.runFor(400);
      await pret(page);
      await choisir(page, 0, 0);
      await page.clock.runFor(4100);
      assert.equal(await message(page), 'Score : 25%.');
      assert.equal(await page.locator('#Timer').textContent(), 'Temps écoulé !');
      assert.equal(await page.evaluate(() => [Locked, TimeOver].join()), 'true,true');
      assert.deepEqual(erreurs, []);
    });

    await avecEleve(env.nav, env.srv.url('/liste.htm'), {}, async ({ page, erreurs }) => {
      await pret(page);
      await page.click('#FinishButton');
      assert.equal(await message(page), 'Il en manque [n]. Cliquez encore pour terminer.');
      await page.click('#FinishButton');
      assert.equal(await message(page), 'Score : 0%.');
      assert.equal(await page.locator('#FinishButton').isVisible(), false);
      assert.deepEqual(erreurs, []);
    });
  });
});

test('questions-to-show 2 reduces nothing in the list and glisser pages, and leaves two pairs in jmh', async () => {
  for (const [adresse, objet, attendu] of [['/liste-limite.htm', 'JsonEx', 4], ['/glisser-limite.htm', 'DragEx', 3], ['/jmh-limite.htm', 'DragEx', 2]]) {
    await avecEleve(env.nav, env.srv.url(adresse), {}, async ({ page, erreurs }) => {
      await pret(page, objet);
      assert.equal(await page.evaluate((o) => window[o].LeftItems.length, objet), attendu, adresse);
      assert.equal(await page.locator('[id^="L_"]').count(), attendu, adresse);
      assert.deepEqual(erreurs, []);
    });
  }
});
