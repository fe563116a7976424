// QMatch memory game and flash cards, played in headless Chromium.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { pageHoteScorm, appelsScorm } from '../outils/page-eleve.mjs';
import { pageDe } from '../outils/pages-jmatch.mjs';
import { environnementEleve, avecEleve, message, reglages } from '../outils/eleve-jmatch.mjs';
import { avecPage } from '../outils/navigateur.mjs';
import { LOOKS } from '../../moteur/habillages.mjs';

const env = environnementEleve((srv) => {
  srv.publier('/jmem.htm', pageDe('jmem', reglages()));
  srv.publier('/jmem-envoi.htm', pageDe('jmem', reglages({ 'send-email': '1' }, { 'formmail-url': '/formmail', email: 'prof@ecole.example', 'name-please': 'Votre nom ?' })));
  srv.publier('/cartes.htm', pageDe('cartes', reglages({ 'shuffle-questions': '0', 'send-email': '1' }, { 'formmail-url': '/formmail', 'include-scorm-12': '1' })));
  srv.publier('/hote-cartes.htm', pageHoteScorm(srv.url('/cartes.htm')));
  srv.publier('/cartes-verso.htm', pageDe('cartes', reglages({ 'shuffle-questions': '0' }, { 'user-string-1': '1', 'user-string-2': '30px' })));
  for (const habillage of Object.keys(LOOKS)) srv.publier(`/cartes-${habillage}.htm`, pageDe('cartes', reglages({ 'shuffle-questions': '0' }, { 'page-look': habillage })));
});

// The cells of each pair, as the student remembers them once seen.
async function plan(page) {
  return page.evaluate(() => {
    const paires = {};
    M.forEach((m, i) => { (paires[m.Pair] = paires[m.Pair] || []).push(i); });
    return Object.values(paires);
  });
}

describe('memory game (jmem)', () => {
  test('three pairs found with two wrong matches: 20; clicking the same card twice costs nothing', async () => {
    await avecEleve(env.nav, env.srv.url('/jmem.htm'), { horloge: true }, async ({ page, erreurs }) => {
      await page.waitForFunction(() => window.M && M.length === 6);
      assert.equal(await page.locator('#MemoryGrid tr').count(), 2, 'six cards: rows of three');
      assert.equal(await page.locator('.CardStyle').count(), 0);
      const p = await plan(page);
      const clic = async (i) => { await page.click(`#Card_${i}`); };
      await clic(p[0][0]);
      assert.equal(await page.locator(`#Card_${p[0][0]}`).textContent(), await page.evaluate((i) => M[i].Text, p[0][0]));
      // Face up while the page turns dark, then light again: its text still
      // stands out on the background the card then has.
      const contraste = () => page.locator(`#Card_${p[0][0]}`).evaluate((c) => {
        const rgb = (t) => t.match(/\d+(\.\d+)?/g).slice(0, 3).map(Number);
        const lum = (t) => rgb(t).map((v) => { const x = v / 255; return x <= 0.03928 ? x / 12.92 : ((x + 0.055) / 1.055) ** 2.4; })
          .reduce((s, v, k) => s + v * [0.2126, 0.7152, 0.0722][k], 0);
        const s = getComputedStyle(c);
        const [h, b] = [lum(s.color), lum(s.backgroundColor)].sort((x, y) => y - x);
        return Math.round(((h + 0.05) / (b + 0.05)) * 100) / 100;
      });
      for (const schema of ['dark', 'light']) {
        await page.emulateMedia({ colorScheme: schema });
        await page.waitForFunction((sombre) => document.documentElement.classList.contains('qb-sombre') === sombre, schema === 'dark');
        const r = await contraste();
        assert.ok(r >= 4.5, `${schema}: contrast ${r}`);
      }
      await clic(p[0][0]);
      await page.clock.runFor(1100);
      assert.equal(await page.locator(`#Card_${p[0][0]}`).textContent(), '');
      await clic(p[0][0]); await clic(p[1][0]);
      await page.clock.runFor(1100);
      await clic(p[1][1]); await clic(p[2][0]);
      await page.clock.runFor(1100);
      assert.equal(await page.evaluate(() => WMatches), 2);
      for (const [a, b] of p) { await clic(a); await clic(b); }
      assert.equal(await message(page), '<br>BRAVO !');
      assert.equal(await page.evaluate(() => Score), 20);
      const fond = await page.locator(`#Card_${p[0][0]}`).evaluate((e) => e.style.backgroundColor);
      assert.equal(fond, await page.locator(`#Card_${p[0][1]}`).evaluate((e) => e.style.backgroundColor));
      assert.deepEqual(erreurs, []);
    });
  });

  test('with results sending: the name is asked, the solution shows the pairs and sends score 0', async () => {
    await avecPage(env.nav, {}, async ({ page, erreurs }) => {
      const questions = [];
      page.on('dialog', (d) => { questions.push(d.message()); d.accept(questions.length === 1 ? '' : 'Alice'); });
      await page.goto(env.srv.url('/jmem-envoi.htm'));
      await page.waitForFunction(() => window.M && M.length === 6);
      assert.deepEqual(questions, ['Votre nom ?', 'Votre nom ?']);
      const avant = env.srv.envois.length;
      await page.click('#SolutionButton');
      assert.equal(await page.locator('#SolutionTable tr').count(), 3);
      assert.equal(await page.locator('#SolutionTable tr').first().textContent(), 'un1');
      const envois = await env.srv.attendreEnvois(avant + 1);
      const e = envois[envois.length - 1];
      assert.equal(e.champs.realname, 'Alice');
      assert.equal(e.champs.Score, '0%');
      assert.equal(e.champs.sort, 'order:realname,Exercise,Score,Start_Time,End_Time');
      assert.equal(e.champs.Exercise, 'Mémoire des nombres');
      assert.deepEqual(erreurs, []);
    });
  });
});

describe('flash cards (cartes)', () => {
  test('five cards, two sent to review once: 60, two reviews, sent once, SCORM completed', async () => {
    await avecEleve(env.nav, env.srv.url('/hote-cartes.htm'), {}, async ({ page, erreurs }) => {
      const cadre = page.frame({ name: 'exercice' });
      await cadre.waitForFunction(() => window.Paquet && Paquet.length === 5);
      assert.equal(await cadre.locator('#CartesCompteur').textContent(), '✓ 0 / 5');
      assert.equal(await cadre.locator('#CarteRecto').textContent(), 'chat');
      assert.equal(await cadre.locator('#BoutonSavais').isDisabled(), true);
      const avant = env.srv.envois.length;
      // The blank sixth pair gives no card. Keyboard for the first ones, buttons after.
      const juger = async (savait, clavier) => {
        if (clavier) {
          await cadre.focus('#Carte');
          await page.keyboard.press('Space');
          await page.keyboard.press(savait ? 'ArrowRight' : 'ArrowLeft');
        } else {
          await cadre.click('#Carte');
          await cadre.click(savait ? '#BoutonSavais' : '#BoutonRevoir');
        }
      };
      await juger(false, true);
      await juger(true, true);
      await juger(false, false);
      await juger(true, false);
      await juger(true, false);
      assert.match(await cadre.locator('#CartesCompteur').innerHTML(), /&#8635;|↻ 2/);
      await juger(true, false);
      await juger(true, false);
      assert.equal(await cadre.locator('#CartesFin').isVisible(), true);
      assert.equal(await cadre.locator('#CartesBilan').innerHTML(), '✓ 3 / 5<br>↻ 2');
      assert.match(await cadre.locator('#InstructionsDiv').textContent(), /Score : 60%\./);
      const envois = await env.srv.attendreEnvois(avant + 1);
      assert.equal(envois[envois.length - 1].champs.Score, '60%');
      const valeurs = (await appelsScorm(page)).filter((a) => a[0] === 'LMSSetValue').map((a) => `${a[1]}=${a[2]}`);
      for (const v of ['cmi.core.score.raw=60', 'cmi.objectives.0.id=objFlashcards', 'cmi.interactions.0.type=performance', 'cmi.core.lesson_status=completed']) {
        assert.ok(valeurs.includes(v), v);
      }
      await cadre.click('#BoutonRecommencer');
      for (let i = 0; i < 5; i++) await juger(true, false);
      assert.equal(await cadre.locator('#CartesBilan').innerHTML(), '✓ 5 / 5');
      await page.waitForTimeout(300);
      assert.equal(env.srv.envois.length, avant + 1, 'a second end sends nothing');
      assert.deepEqual(erreurs, []);
    });
  });

  test('user-string-1 "1": the right text first, the left one on the back, in the size of user-string-2', async () => {
    await avecEleve(env.nav, env.srv.url('/cartes-verso.htm'), {}, async ({ page, erreurs }) => {
      await page.waitForFunction(() => window.Paquet && Paquet.length === 5);
      assert.equal(await page.locator('#CarteRecto').textContent(), 'cat');
      assert.equal(await page.locator('#CarteVerso').getAttribute('aria-hidden'), 'true');
      await page.click('#BoutonRetourner');
      assert.equal(await page.locator('#CarteVerso').textContent(), 'chat');
      assert.equal(await page.locator('#CarteVerso').evaluate((e) => getComputedStyle(e).fontSize), '30px');
      assert.equal(await page.locator('#CarteRecto').getAttribute('aria-hidden'), 'true');
      assert.deepEqual(erreurs, []);
    });
  });
});

// The contrast of a face's text with the face (WCAG's relative luminance;
// a face is opaque, its text colour too).
function contrasteFace(id) {
  const face = document.getElementById(id);
  const s = getComputedStyle(face);
  const rgb = (t) => /rgba?\(([^)]+)\)/.exec(t)[1].split(/[,\s/]+/).filter(Boolean).slice(0, 3).map(Number);
  const lum = (c) => {
    const [r, g, b] = c.map((v) => { const x = v / 255; return x <= 0.03928 ? x / 12.92 : ((x + 0.055) / 1.055) ** 2.4; });
    return 0.2126 * r + 0.7152 * g + 0.0722 * b;
  };
  const [h, b] = [lum(rgb(s.color)), lum(rgb(s.backgroundColor))].sort((x, y) => y - x);
  return Math.round(((h + 0.05) / (b + 0.05)) * 100) / 100;
}

test('flash cards: both faces read at 4.5 : 1 at least in every look, light and dark', async () => {
  const faibles = [];
  for (const habillage of Object.keys(LOOKS)) {
    for (const colorScheme of ['light', 'dark']) {
      await avecPage(env.nav, { url: env.srv.url(`/cartes-${habillage}.htm`), contexte: { viewport: { width: 1000, height: 900 }, colorScheme } }, async ({ page, erreurs }) => {
        await page.waitForFunction(() => window.Paquet && Paquet.length === 5);
        const recto = await page.evaluate(contrasteFace, 'CarteRecto');
        await page.click('#BoutonRetourner');
        const verso = await page.evaluate(contrasteFace, 'CarteVerso');
        for (const [face, ratio] of [['recto', recto], ['verso', verso]]) if (ratio < 4.5) faibles.push(`${habillage} ${colorScheme} ${face} ${ratio}`);
        assert.deepEqual(erreurs, []);
      });
    }
  }
  assert.deepEqual(faibles, []);
});
