// The awkward-content exercises of QMix, QCross and QLine
// (tests/corpus/pages/<form>-difficile.*) played in headless Chromium: what
// the layout matrix does not see.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { pageDe } from '../outils/pages-jmatch.mjs';
import { environnementEleve, avecEleve, message } from '../outils/eleve-jmatch.mjs';
import { wavSinus } from '../outils/page-eleve.mjs';
import { RESSOURCES_OUTILS, LIGNES_OUTILS } from '../outils/mise-en-page-outils.mjs';

const env = environnementEleve((srv) => {
  for (const [adresse, contenu] of Object.entries(RESSOURCES_OUTILS)) srv.publier(adresse, contenu);
  for (const forme of Object.keys(LIGNES_OUTILS)) srv.publier(`/${forme}.htm`, pageDe(`${forme}-difficile`));
  // long enough to be still playing when a test reads the page
  srv.publier('/sounds/a.wav', wavSinus(30));
});

const pret = (page) => page.waitForFunction(() => window.Ready === true);

// A phone's window.
const TELEPHONE = { width: 390, height: 800 };

describe('stray signs', () => {
  // What each form shows of its texts once set up: segments, lines, clues, definitions, dates and labels.
  const CAS = [
    ['jmix-standard', '#SegmentDiv', ['x<y', 'I<3', '&']],
    ['jmix-glisser', '#DragArea', ['x<y', 'I<3', 'l’élève « appliqué »']],
    ['jmix-lignes', '#OrderList', ['x<y se lit « x plus petit que y »', 'Tom & Jerry']],
    ['jcross-standard', '#Clues', ['Elle pose « les » fils & les prises, x<y', 'Il dit miaou et I<3 les souris']],
    ['jcross-motsmelesdef', '#WsList', ['Elle pose « les » fils & les prises, x<y', 'Un mot très long, a<b']],
    ['jtl-exercice', '#OrderList', ['x<y', 'Fête de la Fédération & a<b', 'Il a dit "un petit pas"']],
  ];
  for (const [forme, zone, textes] of CAS) {
    test(`${forme}: "x<y", "I<3" and "a<b" show as themselves`, async () => {
      await avecEleve(env.nav, env.srv.url(`/${forme}.htm`), {}, async ({ page, erreurs }) => {
        await pret(page);
        const texte = await page.locator(zone).innerText();
        for (const t of textes) assert.ok(texte.includes(t), `${t} in ${texte}`);
        assert.deepEqual(erreurs, []);
      });
    });
  }

  test('a word found beside its definition is text, whatever the definition holds', async () => {
    await avecEleve(env.nav, env.srv.url('/jcross-motsmelesdef.htm'), {}, async ({ page, erreurs }) => {
      await pret(page);
      await page.click('#FinishButton');
      await message(page);
      await page.click('#FinishButton');
      await message(page);
      const ligne = await page.locator('#WsList li', { hasText: 'x<y' }).innerText();
      assert.equal(ligne, 'Elle pose « les » fils & les prises, x<y → ÉLECTRICIENNE');
      assert.deepEqual(erreurs, []);
    });
  });
});

describe('a segment with a sound', () => {
  // [form, the segment, the role of its words]: its words are the control
  // (a link to click, a card to drag), the sound a link beside them. A click
  // on the sound, then Enter on it, plays and pauses it and puts nothing in
  // the sentence; Enter on the words does.
  const CAS = [
    ['jmix-standard', '#SegmentDiv .ExSegmentSons', 'link'],
    ['jmix-glisser', '#Card_0_8', 'button'],
  ];
  for (const [forme, segment, role] of CAS) {
    test(`${forme}: the sound beside the words plays, and adds nothing to the sentence`, async () => {
      await avecEleve(env.nav, env.srv.url(`/${forme}.htm`), {}, async ({ page, erreurs }) => {
        await pret(page);
        const s = page.locator(segment);
        const mots = s.getByRole(role, { name: 'à', exact: true });
        // (the sound by what it plays: its name changes as it plays)
        const son = s.locator('a[onclick^="play("]');
        assert.equal(await mots.count(), 1);
        assert.deepEqual(await son.evaluateAll((l) => l.map((a) => a.getAttribute('aria-label'))), ['Play the sound']);
        assert.equal(await mots.getByRole('link').count(), 0, 'no link inside the words');
        const placees = () => page.evaluate(() => ReadGuess().length);
        await son.click();
        await page.waitForFunction(() => window.mediaPlayer && !mediaPlayer.paused);
        await son.focus();
        await page.keyboard.press('Enter');
        await page.waitForFunction(() => mediaPlayer.paused);
        assert.equal(await placees(), 0);
        await mots.focus();
        await page.keyboard.press('Enter');
        assert.equal(await placees(), 1);
        assert.deepEqual(erreurs, []);
      });
    });
  }
});

describe('files with awkward names', () => {
  test('a timeline\'s picture "plan#2.png", its event sound "l’aigle #1.wav" and its listening document "récit #1.wav" are the files the page loads', async () => {
    await avecEleve(env.nav, env.srv.url('/jtl-exercice.htm'), {}, async ({ page, erreurs }) => {
      await pret(page);
      // both events with a picture, in whatever order the cards were dealt
      await page.waitForFunction(() => [...document.querySelectorAll('#OrderList img')].every((i) => i.complete));
      const images = await page.locator('#OrderList img').evaluateAll((l) => l.map((i) => [i.naturalWidth, i.alt]));
      assert.deepEqual(images.sort(), [[200, 'Alésia « la bataille »'], [200, 'Exposition universelle']]);
      const charge = (fin) => page.waitForFunction((f) => window.mediaPlayer && mediaPlayer.readyState >= 1
        && decodeURIComponent(mediaPlayer.currentSrc).endsWith(f), fin);
      await page.click('#COButton');
      await charge('/sounds/récit #1.wav');
      await page.locator('#OrderList a[onclick^="play("]').click();
      await charge('/sounds/l’aigle #1.wav');
      assert.deepEqual(erreurs, []);
    });
  });
});

describe('on a phone', () => {
  test('the crossword\'s clue lists stand one above the other, each number on one line', async () => {
    await avecEleve(env.nav, env.srv.url('/jcross-standard.htm'), { viewport: TELEPHONE }, async ({ page, erreurs }) => {
      await pret(page);
      const r = await page.evaluate(() => {
        const boite = (id) => document.getElementById(id).getBoundingClientRect();
        const [a, d, zone] = [boite('CluesAcrossLabel'), boite('CluesDownLabel'), boite('CrossArea')];
        // The lines a clue number's text takes.
        const lignes = [...document.querySelectorAll('td.ClueNum')].map((t) => {
          const r = document.createRange();
          r.selectNodeContents(t);
          return new Set([...r.getClientRects()].map((b) => Math.round(b.top))).size;
        });
        return { dessous: d.top >= a.bottom, large: d.width > zone.width / 2, numeros: lignes.every((n) => n === 1) };
      });
      assert.deepEqual(r, { dessous: true, large: true, numeros: true });
      assert.deepEqual(erreurs, []);
    });
  });

  test('a word search of 25 letters a side fits the screen, every letter in view', async () => {
    await avecEleve(env.nav, env.srv.url('/jcross-motsmeles.htm'), { viewport: TELEPHONE }, async ({ page, erreurs }) => {
      await pret(page);
      const r = await page.evaluate(() => {
        const boite = document.getElementById('WsGridBox');
        const cote = document.getElementById('Ws_0_0').getBoundingClientRect().width;
        return { cote: WsSize, deborde: boite.scrollWidth > boite.clientWidth, lisible: cote >= 12 };
      });
      assert.deepEqual(r, { cote: 25, deborde: false, lisible: true });
      // Back on a wide screen, the cells take their full size again.
      await page.setViewportSize({ width: 1400, height: 900 });
      await page.waitForFunction(() => document.getElementById('Ws_0_0').getBoundingClientRect().width >= 30);
      assert.deepEqual(erreurs, []);
    });
  });
});
