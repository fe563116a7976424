// QMatch list and drag pages, answered in headless Chromium as a student would.
import { describe, test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { pageHoteScorm, appelsScorm } from '../outils/page-eleve.mjs';
import { pageDe } from '../outils/pages-qmatch.mjs';
import { demarrer, ouvrir, message, glisser, reglages } from '../outils/eleve-qmatch.mjs';

let nav;
let srv;

before(async () => {
  ({ nav, srv } = await demarrer());
  srv.publier('/liste.htm', pageDe('liste', reglages()));
  srv.publier('/liste-pratique.htm', pageDe('liste', reglages({}, { 'user-string-3': '1' })));
  srv.publier('/liste-scorm.htm', pageDe('liste', reglages({ 'send-email': '1' }, { 'include-scorm-12': '1', 'formmail-url': '/formmail', email: 'prof@ecole.example' })));
  srv.publier('/hote-liste.htm', pageHoteScorm(srv.url('/liste-scorm.htm')));
  srv.publier('/liste-minuteur.htm', pageDe('liste', reglages({}, {}, { minuteur: { actif: true, secondes: '3' } })));
  srv.publier('/glisser.htm', pageDe('glisser', reglages()));
  srv.publier('/glisser-scorm.htm', pageDe('glisser', reglages({}, { 'include-scorm-12': '1' })));
  srv.publier('/hote-glisser.htm', pageHoteScorm(srv.url('/glisser-scorm.htm')));
  srv.publier('/jmh.htm', pageDe('jmh', reglages()));
  srv.publier('/jms.htm', pageDe('jms', reglages()));
  srv.publier('/jms-haut.htm', pageDe('jms', reglages({}, { 'user-string-1': '40' })));
  srv.publier('/jms-limite.htm', pageDe('jms', reglages({ 'show-limited-questions': '1', 'questions-to-show': '2' })));
  srv.publier('/jmsv.htm', pageDe('jmsv', reglages()));
  const limite = { 'show-limited-questions': '1', 'questions-to-show': '2' };
  srv.publier('/liste-limite.htm', pageDe('liste', reglages(limite)));
  srv.publier('/glisser-limite.htm', pageDe('glisser', reglages(limite)));
  srv.publier('/jmh-limite.htm', pageDe('jmh', reglages(limite)));
});

after(async () => {
  await nav?.close();
  await srv?.fermer();
});

async function pret(page, objet = 'JsonEx') {
  await page.waitForFunction((o) => window[o] && window[o].Ready === true, objet);
}

async function choisir(page, ligne, valeur) {
  await page.selectOption(`#R_${ligne}`, String(valeur));
}

describe('drop-down lists (liste)', () => {
  test('one wrong check then all right: 50 then 75, the page locks and the rows show their marks', async () => {
    const { contexte, page, erreurs } = await ouvrir(nav, srv.url('/liste.htm'));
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
    await page.click('#CheckButton1');
    await page.waitForTimeout(100);
    assert.equal(await page.locator('#FeedbackDialog[open]').count(), 0, 'a locked page does not check again');
    assert.equal(await page.evaluate(() => [Score, Locked, Finished].join()), '75,true,true');
    assert.deepEqual(erreurs, []);
    await contexte.close();
  });

  test('practice mode marks at each choice, counts no penalty: 100 at the end', async () => {
    const { contexte, page, erreurs } = await ouvrir(nav, srv.url('/liste-pratique.htm'));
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
    await contexte.close();
  });

  test('in a learning platform: score, objective and completion reach SCORM; the results are posted', async () => {
    const { contexte, page, erreurs } = await ouvrir(nav, srv.url('/hote-liste.htm'));
    const cadre = page.frame({ name: 'exercice' });
    await cadre.waitForFunction(() => window.JsonEx && JsonEx.Ready === true);
    for (let k = 0; k < 4; k++) await cadre.selectOption(`#R_${k}`, String(k));
    const avant = srv.envois.length;
    await cadre.click('#CheckButton1');
    await message(cadre);
    const envois = await srv.attendreEnvois(avant + 1);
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
    await contexte.close();
  });

  test('timer at 0: times-up text, the score without a verdict, the page locked; Finish asks once without a number', async () => {
    const { contexte, page, erreurs } = await ouvrir(nav, srv.url('/liste-minuteur.htm'), { horloge: true });
    await page.clock.runFor(400);
    await pret(page);
    await choisir(page, 0, 0);
    await page.clock.runFor(4100);
    assert.equal(await message(page), 'Score : 25%.');
    assert.equal(await page.locator('#Timer').textContent(), 'Temps écoulé !');
    assert.equal(await page.evaluate(() => [Locked, TimeOver].join()), 'true,true');
    await contexte.close();

    const b = await ouvrir(nav, srv.url('/liste.htm'));
    await pret(b.page);
    await b.page.click('#FinishButton');
    assert.equal(await message(b.page), 'Il en manque [n]. Cliquez encore pour terminer.');
    await b.page.click('#FinishButton');
    assert.equal(await message(b.page), 'Score : 0%.');
    assert.equal(await b.page.locator('#FinishButton').isVisible(), false);
    assert.deepEqual([...erreurs, ...b.erreurs], []);
    await b.contexte.close();
  });
});

test('questions-to-show 2 reduces nothing in the list and glisser pages, and leaves two pairs in jmh', async () => {
  for (const [adresse, objet, attendu] of [['/liste-limite.htm', 'JsonEx', 4], ['/glisser-limite.htm', 'DragEx', 3], ['/jmh-limite.htm', 'DragEx', 2]]) {
    const { contexte, page, erreurs } = await ouvrir(nav, srv.url(adresse));
    await pret(page, objet);
    assert.equal(await page.evaluate((o) => window[o].LeftItems.length, objet), attendu, adresse);
    assert.equal(await page.locator('[id^="L_"]').count(), attendu, adresse);
    assert.deepEqual(erreurs, []);
    await contexte.close();
  }
});

describe('drag and drop (glisser)', () => {
  test('pointer drags onto the left cards, a wrong check, then all right; a card dropped on a taken place sends the other home', async () => {
    const { contexte, page, erreurs } = await ouvrir(nav, srv.url('/glisser.htm'));
    await pret(page, 'DragEx');
    const calme = () => page.waitForFunction(() => Moving === 0);
    await glisser(page, '#R_0', '#L_0');
    await calme();
    await glisser(page, '#R_2', '#L_1');
    await calme();
    await glisser(page, '#R_1', '#L_1');
    await calme();
    assert.equal(await page.evaluate(() => DragEx.RightItems.filter((r) => r.OrigPos === 2)[0].MatchedWith), -1, 'sent home');
    await glisser(page, '#R_2', '#L_0');
    await calme();
    // Docked beside its left card: right edge + 5.
    const l = await page.locator('#L_1').boundingBox();
    const r = await page.locator('#R_1').boundingBox();
    assert.ok(Math.abs(r.x - (l.x + l.width + 5)) <= 1, `${r.x} vs ${l.x + l.width + 5}`);
    await page.click('#CheckButton1');
    assert.equal(await message(page), 'Score : 33%.<br>Encore un effort.');
    assert.equal(await page.evaluate(() => Penalties), 1);
    await glisser(page, '#R_0', '#L_2');
    await calme();
    await glisser(page, '#R_2', '#L_2');
    await calme();
    await glisser(page, '#R_0', '#L_0');
    await calme();
    await page.click('#CheckButton1');
    assert.equal(await message(page), 'Score : 67%.<br>Bravo !');
    assert.equal(await page.evaluate(() => Locked), true);
    assert.ok(await page.locator('#BottomNavBar').count() <= 1);
    assert.deepEqual(erreurs, []);
    await contexte.close();
  });

  test('keyboard: Enter picks a card, Enter on a left card docks it; a docked distractor keeps the answer unfinished', async () => {
    const { contexte, page, erreurs } = await ouvrir(nav, srv.url('/hote-glisser.htm'));
    const cadre = page.frame({ name: 'exercice' });
    await cadre.waitForFunction(() => window.DragEx && DragEx.Ready === true);
    const docker = async (r, l) => {
      await cadre.focus(`#R_${r}`);
      await page.keyboard.press('Enter');
      await cadre.focus(`#L_${l}`);
      await page.keyboard.press('Enter');
      await cadre.waitForFunction(() => Moving === 0);
    };
    await docker(0, 0);
    await docker(1, 1);
    await docker(3, 2);
    await cadre.click('#CheckButton1');
    assert.equal(await message(cadre), 'Score : 33%.<br>Encore un effort.');
    await docker(2, 2);
    await cadre.click('#CheckButton1');
    assert.equal(await message(cadre), 'Score : 67%.<br>Bravo !');
    const valeurs = (await appelsScorm(page)).filter((a) => a[0] === 'LMSSetValue').map((a) => `${a[1]}=${a[2]}`);
    assert.ok(valeurs.includes('cmi.core.lesson_status=incomplete'));
    assert.ok(valeurs.includes('cmi.core.score.raw=67'));
    assert.ok(valeurs.includes('cmi.core.lesson_status=completed'));
    assert.deepEqual(erreurs, []);
    await contexte.close();
  });
});

describe('horizontal drag and drop (jmh)', () => {
  test('the fixed pair starts docked under its card; Finish counts the cards left; all right ends the page', async () => {
    const { contexte, page, erreurs } = await ouvrir(nav, srv.url('/jmh.htm'));
    await pret(page, 'DragEx');
    const l = await page.locator('#L_0').boundingBox();
    const r = await page.locator('#R_0').boundingBox();
    assert.ok(r.y > l.y + l.height && r.y < l.y + l.height + 30, 'docked under rouge');
    assert.equal(await page.locator('#L_1').getAttribute('class'), 'FCardStyle_JMH');
    assert.equal(await page.locator('#R_1').getAttribute('class'), 'DCardStyle');
    await page.click('#FinishButton');
    assert.equal(await message(page), 'Il en manque 2. Cliquez encore pour terminer.');
    await glisser(page, '#R_1', '#L_1');
    await page.waitForFunction(() => Moving === 0);
    await glisser(page, '#R_2', '#L_2');
    await page.waitForFunction(() => Moving === 0);
    assert.equal(await page.locator('#R_2').evaluate((e) => getComputedStyle(e).borderTopWidth), '3px');
    await page.click('#CheckButton1');
    assert.equal(await message(page), 'Score : 100%.<br>Bravo !');
    assert.deepEqual(erreurs, []);
    await contexte.close();
  });
});

describe('sorting into categories (jms, jmsv)', () => {
  // The box of a category, found by its title as a student does.
  const boite = (page, nom) => page.evaluate((n) => '#' + DragEx.LeftItems.filter((l) => l.Title.textContent === n)[0].Card.id, nom);
  const boites = (page) => page.evaluate(() => DragEx.LeftItems.map((l) => Math.round(l.Card.getBoundingClientRect().height)));

  test('two boxes of one height, a card of A dropped in B is wrong, a placed distractor takes one away', async () => {
    const { contexte, page, erreurs } = await ouvrir(nav, srv.url('/jms.htm'));
    await pret(page, 'DragEx');
    assert.equal(await page.locator('.TitleCardStyle_JMS').count(), 2);
    const [h1, h2] = await boites(page);
    assert.equal(h1, h2);
    // Poire (fixed) starts in Fruits.
    const boiteFruits = await boite(page, 'Fruits');
    const boiteLegumes = await boite(page, 'Légumes');
    assert.equal(await page.evaluate(() => DragEx.RightItems.filter((r) => r.OrigPos === 1)[0].MatchedWith), Number(boiteFruits.slice(3)));
    for (const r of [0, 2]) { await glisser(page, `#R_${r}`, boiteFruits); await page.waitForFunction(() => Moving === 0); }
    await glisser(page, '#R_3', boiteFruits);
    await page.waitForFunction(() => Moving === 0);
    await glisser(page, '#R_4', boiteLegumes);
    await page.waitForFunction(() => Moving === 0);
    await glisser(page, '#R_5', boiteLegumes);
    await page.waitForFunction(() => Moving === 0);
    await page.click('#CheckButton1');
    // 4 right of 5, minus the distractor: (3 - 0) / 5.
    assert.equal(await message(page), 'Score : 60%.<br>Encore un effort.');
    assert.equal(await page.evaluate(() => DragEx.RightItems.filter((r) => r.OrigPos === 3)[0].MarkedWrong), true);
    await glisser(page, '#R_3', boiteLegumes);
    await page.waitForFunction(() => Moving === 0);
    await glisser(page, '#R_5', { x: 20, y: 880 });
    await page.waitForFunction(() => Moving === 0);
    await page.click('#CheckButton1');
    assert.equal(await message(page), 'Score : 80%.<br>Bravo !');
    assert.deepEqual(erreurs, []);
    await contexte.close();
  });

  test('user-string-1 adds its height once to every box; questions-to-show 2 leaves two left items', async () => {
    const a = await ouvrir(nav, srv.url('/jms.htm'));
    const b = await ouvrir(nav, srv.url('/jms-haut.htm'));
    await pret(a.page, 'DragEx');
    await pret(b.page, 'DragEx');
    const [ha] = await boites(a.page);
    const hb = await boites(b.page);
    assert.deepEqual(hb, [ha + 40, ha + 40]);
    const c = await ouvrir(nav, srv.url('/jms-limite.htm'));
    await pret(c.page, 'DragEx');
    assert.equal(await c.page.evaluate(() => DragEx.LeftCopy.length), 2);
    assert.ok([1, 2].includes(await c.page.locator('.TitleCardStyle_JMS').count()));
    for (const x of [a, b, c]) { assert.deepEqual(x.erreurs, []); await x.contexte.close(); }
  });

  test('rows (jmsv): every card sorted by pointer, all right at the first check', async () => {
    const { contexte, page, erreurs } = await ouvrir(nav, srv.url('/jmsv.htm'));
    await pret(page, 'DragEx');
    assert.equal(await page.locator('.TitleCardStyle_JMSV').count(), 2);
    const boite0 = await page.evaluate(() => { const r = DragEx.LeftItems[0].Card.getBoundingClientRect(); const t = DragEx.LeftItems[0].Title.getBoundingClientRect(); return { x: r.x, y: r.y, tx: t.x + t.width, ty: t.y }; });
    assert.ok(Math.abs(boite0.x - boite0.tx) <= 1 && Math.abs(boite0.y - boite0.ty) <= 1, 'box beside its title');
    const fruits = await boite(page, 'Fruits');
    const legumes = await boite(page, 'Légumes');
    for (const r of [0, 2]) { await glisser(page, `#R_${r}`, fruits); await page.waitForFunction(() => Moving === 0); }
    for (const r of [3, 4]) { await glisser(page, `#R_${r}`, legumes); await page.waitForFunction(() => Moving === 0); }
    await page.click('#CheckButton1');
    assert.equal(await message(page), 'Score : 100%.<br>Bravo !');
    assert.deepEqual(erreurs, []);
    await contexte.close();
  });
});
