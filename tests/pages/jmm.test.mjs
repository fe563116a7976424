// QMap picture pages (labels dragged onto zones, hotspots, typed labels),
// answered in headless Chromium as a student would.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { pageHoteScorm, appelsScorm } from '../outils/page-eleve.mjs';
import { pageDe } from '../outils/pages-jmatch.mjs';
import { environnementEleve, avecEleve, message, glisser, centre, reglages } from '../outils/eleve-jmatch.mjs';

const env = environnementEleve((srv) => {
  srv.publier('/jmm.htm', pageDe('jmm', reglages({}, { 'include-scorm-12': '1' })));
  srv.publier('/hote-jmm.htm', pageHoteScorm(srv.url('/jmm.htm')));
  srv.publier('/jmm-pratique.htm', pageDe('jmm', reglages({}, { 'user-string-3': '1' })));
  srv.publier('/jhs.htm', pageDe('jhs', reglages({ 'send-email': '1' }, { 'formmail-url': '/formmail' })));
  srv.publier('/jhs-minuteur.htm', pageDe('jhs', reglages({}, {}, { minuteur: { actif: true, secondes: '2' } })));
  srv.publier('/jct.htm', pageDe('jct', reglages({}, { 'include-scorm-12': '1' })));
  srv.publier('/hote-jct.htm', pageHoteScorm(srv.url('/jct.htm')));
  srv.publier('/jct-casse.htm', pageDe('jct', reglages({ 'case-sensitive': '1' })));
});

const pret = (page) => page.waitForFunction(() => window.Zones && Zones.length > 0 && document.getElementById('Zone_0').style.width !== '');
// A wrong card goes back to the tray a moment after it is marked.
const auPlateau = (page, carte) => page.locator(`#Tray ${carte}`).waitFor();

describe('labels dragged onto the picture (jmm)', () => {
  test('a check with a wrong card then all right: 37 then 87; a locked zone refuses a card; SCORM gets the score', async () => {
    await avecEleve(env.nav, env.srv.url('/hote-jmm.htm'), {}, async ({ page, erreurs }) => {
      const cadre = page.frame({ name: 'exercice' });
      await pret(cadre);
      assert.equal(await cadre.locator('#Tray .JMMCard').count(), 4);
      // The fourth zone is written from right to left: drawn from the smaller corner.
      const z3 = await cadre.locator('#Zone_3').evaluate((e) => [e.style.left, e.style.top, e.style.width, e.style.height].join());
      assert.equal(z3, '290px,210px,100px,80px');
      await glisser(cadre, '#Card_0', '#Zone_0');
      await glisser(cadre, '#Card_1', '#Zone_1');
      await glisser(cadre, '#Card_3', '#Zone_2');
      await cadre.click('#CheckButton1');
      assert.equal(await message(cadre), 'Score : 37%.<br>Encore un effort.');
      await auPlateau(cadre, '#Card_3');
      assert.equal(await cadre.locator('#Tray #Card_3').count(), 1, 'the wrong card went back to the tray');
      await glisser(cadre, '#Card_2', '#Zone_0');
      assert.equal(await cadre.locator('#Tray #Card_2').count(), 1, 'a locked zone sends the card back');
      await glisser(cadre, '#Card_2', '#Zone_2');
      await glisser(cadre, '#Card_3', '#Zone_3');
      await cadre.click('#CheckButton1');
      assert.equal(await message(cadre), 'Bravo !<br>Score : 87%.');
      const appels = await appelsScorm(page);
      const valeurs = appels.filter((a) => a[0] === 'LMSSetValue').map((a) => `${a[1]}=${a[2]}`);
      assert.equal(appels[0][0], 'LMSInitialize');
      for (const v of ['cmi.core.lesson_status=incomplete', 'cmi.core.score.raw=87', 'cmi.objectives.0.id=objJmm', 'cmi.core.lesson_status=completed']) {
        assert.ok(valeurs.includes(v), v);
      }
      assert.equal(appels[appels.length - 1][0], 'LMSFinish');
      assert.deepEqual(erreurs, []);
    });
  });

  test('practice mode: each card judged when dropped; the last right card waits for the check', async () => {
    await avecEleve(env.nav, env.srv.url('/jmm-pratique.htm'), {}, async ({ page, erreurs }) => {
      await pret(page);
      await glisser(page, '#Card_0', '#Zone_1');
      await auPlateau(page, '#Card_0');
      assert.equal(await page.locator('#Tray #Card_0').count(), 1);
      for (const k of [0, 1, 2, 3]) await glisser(page, `#Card_${k}`, `#Zone_${k}`);
      assert.equal(await page.locator('.JMMCard.Right').count(), 4);
      assert.equal(await page.evaluate(() => Finished), false);
      await page.click('#CheckButton1');
      assert.equal(await message(page), 'Bravo !<br>Score : 87%.');
      assert.deepEqual(erreurs, []);
    });
  });

  test('keyboard: Enter picks a label, Enter on a zone places it', async () => {
    await avecEleve(env.nav, env.srv.url('/jmm-pratique.htm'), {}, async ({ page, erreurs }) => {
      await pret(page);
      await page.focus('#Card_2');
      await page.keyboard.press('Enter');
      await page.focus('#Zone_2');
      await page.keyboard.press('Enter');
      assert.equal(await page.locator('#MapBox #Card_2.Right').count(), 1);
      assert.deepEqual(erreurs, []);
    });
  });
});

describe('hotspots (jhs)', () => {
  test('three zones and two wrong clicks: 66, the picture at its natural size, the results sent', async () => {
    await avecEleve(env.nav, env.srv.url('/jhs.htm'), {}, async ({ page, erreurs }) => {
      await pret(page);
      assert.equal(await page.locator('#MapImage').evaluate((e) => e.style.width), '400px');
      const zones = { Nord: 0, Est: 1, Ouest: 2 };
      const img = await page.locator('#MapImage').boundingBox();
      await page.mouse.click(img.x + 200, img.y + 150);
      assert.equal(await page.locator('#FB').textContent(), 'Encore un effort.');
      const premier = await page.locator('#Consigne').textContent();
      const autre = Object.values(zones).find((k) => k !== zones[premier]);
      // the wrong mark lasts 700 ms of the page's own time: noted when it is put, however slow the machine
      await page.evaluate((k) => {
        const zone = document.getElementById(`Zone_${k}`);
        new MutationObserver(() => { if (zone.classList.contains('Wrong')) window.__marqueFausse = true; })
          .observe(zone, { attributes: true, attributeFilter: ['class'] });
      }, autre);
      await page.click(`#Zone_${autre}`);
      assert.equal(await page.evaluate(() => window.__marqueFausse), true);
      assert.equal(await page.locator('#FB').getAttribute('class'), 'Ko');
      const avant = env.srv.envois.length;
      for (let i = 0; i < 3; i++) {
        const label = await page.locator('#Consigne').textContent();
        if (i === 1) {
          await page.focus(`#Zone_${zones[label]}`);
          await page.keyboard.press('Enter');
        } else {
          const c = await centre(page, `#Zone_${zones[label]}`);
          await page.mouse.click(c.x, c.y);
        }
        if (i < 2) assert.equal(await page.locator('#FB.Ok').textContent(), 'Bravo !');
      }
      assert.equal(await message(page), 'Bravo !<br>Score : 66%.');
      assert.equal(await page.locator('#MapBox .JMMCard.Right').count(), 3);
      const envois = await env.srv.attendreEnvois(avant + 1);
      assert.equal(envois[envois.length - 1].champs.Score, '66%');
      assert.deepEqual(erreurs, []);
    });
  });

  test('the timer ends the page with the times-up text and the score', async () => {
    await avecEleve(env.nav, env.srv.url('/jhs-minuteur.htm'), { horloge: true }, async ({ page, erreurs }) => {
      await page.clock.runFor(500);
      await pret(page);
      await page.clock.runFor(3100);
      assert.equal(await message(page), 'Temps écoulé !<br>Score : 0%.');
      assert.equal(await page.evaluate(() => Locked), true);
      assert.deepEqual(erreurs, []);
    });
  });
});

describe('typed labels (jct)', () => {
  test('two right and two empty: 25 and 2 / 4; typing kept; Enter moves on and checks; SCORM fill-in', async () => {
    await avecEleve(env.nav, env.srv.url('/hote-jct.htm'), {}, async ({ page, erreurs }) => {
      const cadre = page.frame({ name: 'exercice' });
      await pret(cadre);
      assert.equal(await cadre.locator('#Zone_2 .ZoneNum').textContent(), '3');
      await cadre.fill('#Jct_0', '  nord ');
      await cadre.fill('#Jct_1', 'Est');
      await cadre.click('#CheckButton1');
      assert.equal(await message(cadre), 'Score : 25%.<br>Encore un effort.<br>2 / 4');
      assert.equal(await cadre.locator('#Jct_0').count(), 0);
      assert.equal(await cadre.locator('.JctRight').first().textContent(), 'Nord');
      await cadre.fill('#Jct_2', 'Oust');
      await cadre.click('#CheckButton1');
      assert.match(await message(cadre), /^Score : 0%\./);
      assert.equal(await cadre.inputValue('#Jct_2'), 'Oust', 'typing survives the redrawing');
      await cadre.fill('#Jct_2', 'Ouest');
      await cadre.press('#Jct_2', 'Enter');
      assert.equal(await cadre.evaluate(() => document.activeElement.id), 'Jct_3');
      await cadre.fill('#Jct_3', 'SUD');
      await cadre.press('#Jct_3', 'Enter');
      assert.equal(await message(cadre), 'Bravo !<br>Score : 50%.');
      const valeurs = (await appelsScorm(page)).filter((a) => a[0] === 'LMSSetValue').map((a) => `${a[1]}=${a[2]}`);
      for (const v of ['cmi.objectives.0.id=objJct', 'cmi.interactions.0.id=intJct', 'cmi.interactions.0.type=fill-in', 'cmi.core.lesson_status=completed', 'cmi.objectives.0.status=passed',
        'cmi.interactions.0.result=correct']) {
        assert.ok(valeurs.includes(v), v);
      }
      assert.deepEqual(erreurs, []);
    });
  });

  test('case-sensitive: a label typed in another case is wrong', async () => {
    await avecEleve(env.nav, env.srv.url('/jct-casse.htm'), {}, async ({ page, erreurs }) => {
      await pret(page);
      await page.fill('#Jct_0', 'nord');
      await page.fill('#Jct_1', 'Est');
      await page.fill('#Jct_2', 'Ouest');
      await page.fill('#Jct_3', 'Sud');
      await page.click('#CheckButton1');
      assert.equal(await message(page), 'Score : 62%.<br>Encore un effort.<br>3 / 4');
      assert.deepEqual(erreurs, []);
    });
  });
});
