// The shared runtime of the student pages, answered in headless Chromium:
// sounds, light and dark, and the text and array helpers.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { environnementRuntime } from './runtime-commun.mjs';

const env = environnementRuntime();

describe('sounds', () => {
  test('two sounds pause each other; the same link pauses its own sound', async () => {
    await env.dansContexte({}, async ({ page, erreurs }) => {
      await page.goto(env.srv.url('/simple.htm'));
      const liens = page.locator('a[onclick^="play("]');
      await liens.nth(0).click();
      await page.waitForFunction(() => mediaPlayer && !mediaPlayer.paused && mediaPlayer.currentTime > 0);
      const etat = () => page.evaluate(() => ({
        fichier: HPfilename,
        source: mediaPlayer.querySelector('source').getAttribute('src'),
        type: mediaPlayer.querySelector('source').type,
        joue: !mediaPlayer.paused,
        controles: mediaPlayer.controls,
        lecteurs: document.querySelectorAll('#hiddenPlayer audio#audioHP').length,
      }));
      assert.deepEqual(await etat(), { fichier: 'sounds/a.wav', source: 'sounds/a.wav', type: 'audio/wav', joue: true, controles: false, lecteurs: 1 });
      await page.evaluate(() => { window.premier = mediaPlayer; });
      await liens.nth(1).click();
      await page.waitForFunction(() => mediaPlayer !== window.premier && !mediaPlayer.paused);
      assert.equal(await page.evaluate(() => window.premier.paused), true);
      assert.deepEqual(await etat(), { fichier: 'sounds/b.wav', source: 'sounds/b.wav', type: 'audio/wav', joue: true, controles: false, lecteurs: 1 });
      await liens.nth(1).click();
      assert.equal((await etat()).joue, false);
      // Each link shows and says what a press does: the one whose sound plays
      // pauses it (read with the player's state, in one go).
      const liensEtJeu = () => page.evaluate(() => ({
        joue: !mediaPlayer.paused && !mediaPlayer.ended,
        liens: [...document.querySelectorAll('a[onclick^="play("]')].map((a) => [a.textContent, a.getAttribute('aria-label'), a.title]),
      }));
      const JOUER = ['►', 'Play the sound', 'Play the sound'];
      const PAUSE = ['▮▮', 'Pause', 'Pause'];
      assert.deepEqual(await liensEtJeu(), { joue: false, liens: [JOUER, JOUER] });
      await liens.nth(1).click();
      await page.waitForFunction(() => !mediaPlayer.paused);
      assert.deepEqual(await liensEtJeu(), { joue: true, liens: [JOUER, PAUSE] });
      // A link the page adds later is named as it comes; a sound that cannot
      // play gives its link back its play sign.
      await page.evaluate(() => document.querySelector('.QuestionText').insertAdjacentHTML('beforeend',
        '<a href="javascript:void(0);" onclick="play(\'sounds/absent.wav\');">&#9658;</a>'));
      const absent = page.locator('a[onclick*="absent"]');
      assert.equal(await absent.getAttribute('aria-label'), 'Play the sound');
      await absent.click();
      await page.waitForFunction(() => mediaPlayer.paused && document.querySelector('a[onclick*="absent"]').textContent === '►');
      assert.deepEqual(await liensEtJeu(), { joue: false, liens: [JOUER, JOUER, JOUER] });
      // An unknown extension gets no source and plays nothing, silently.
      await page.evaluate(() => play('sounds/c.xyz'));
      assert.equal(await page.evaluate(() => mediaPlayer.querySelectorAll('source').length), 0);
      assert.deepEqual(erreurs, []);
    });
  });
});

describe('light and dark', () => {
  // The button draws its sign (no emoji font needed) and speaks the page's language (French here).
  const etat = (p) => p.evaluate(() => [document.documentElement.className, document.querySelector('#qbTheme svg').getAttribute('class'), document.getElementById('qbTheme').title]);

  test('a stored "clair" beats a dark device, also when the device changes', async () => {
    await env.dansContexte({ colorScheme: 'dark' }, async ({ page, erreurs }) => {
      await page.goto(env.srv.url('/simple.htm'));
      await page.evaluate(() => localStorage.setItem('qb-theme', 'clair'));
      await page.reload();
      assert.deepEqual(await etat(page), ['qb-clair', 'qbLune', 'Mode sombre']);
      assert.equal(await page.evaluate(() => getComputedStyle(document.body).backgroundColor), 'rgb(255, 255, 255)');
      await page.emulateMedia({ colorScheme: 'light' });
      await page.emulateMedia({ colorScheme: 'dark' });
      assert.deepEqual(await etat(page), ['qb-clair', 'qbLune', 'Mode sombre']);
      assert.deepEqual(erreurs, []);
    });
  });

  test('without a choice the page follows the device live; the button switches and remembers', async () => {
    await env.dansContexte({ colorScheme: 'dark' }, async ({ page, erreurs }) => {
      await page.goto(env.srv.url('/simple.htm'));
      assert.deepEqual(await etat(page), ['qb-sombre', 'qbSoleil', 'Mode clair']);
      assert.equal(await page.evaluate(() => getComputedStyle(document.body).backgroundColor), 'rgb(17, 24, 39)');
      assert.equal(await page.getAttribute('#qbTheme', 'aria-label'), 'Mode sombre / clair');
      await page.emulateMedia({ colorScheme: 'light' });
      await page.waitForFunction(() => document.documentElement.className === 'qb-clair');
      await page.click('#qbTheme');
      assert.equal((await etat(page))[0], 'qb-sombre');
      assert.equal(await page.evaluate(() => localStorage.getItem('qb-theme')), 'sombre');
      await page.emulateMedia({ colorScheme: 'light' });
      await page.reload();
      assert.equal((await etat(page))[0], 'qb-sombre');
      assert.deepEqual(erreurs, []);
    });
  });

  test('in a sandboxed frame without storage the button still switches', async () => {
    await env.dansContexte({ colorScheme: 'light' }, async ({ page, erreurs }) => {
      await page.goto(env.srv.url('/bac-a-sable.htm'));
      const cadre = page.frameLocator('#cadre');
      await cadre.locator('#qbTheme').click();
      assert.equal(await cadre.locator('html').getAttribute('class'), 'qb-sombre');
      await cadre.locator('#qbTheme').click();
      assert.equal(await cadre.locator('html').getAttribute('class'), 'qb-clair');
      assert.deepEqual(erreurs, []);
    });
  });
});

describe('utilities', () => {
  test('text and array helpers', async () => {
    await env.dansContexte({}, async ({ page, erreurs }) => {
      await page.goto(env.srv.url('/scorm.htm'));
      const r = await page.evaluate(() => {
        const melange = Shuffle([1, 2, 3, 4, 5, 6]);
        const reduit = [1, 2, 3, 4, 5, 6];
        ReduceItems(reduit, 2);
        return {
          trim: [TrimString('  deux   mots \n'), TrimString(''), TrimString('\r\n a  b \r\n')],
          longest: [FindLongest([]), FindLongest(['a', 'bcd', 'efg', 'h'])],
          temps: [MillisecondsToTime(187400), MillisecondsToTime(0), MillisecondsToTime(360000000)],
          melange: melange.slice().sort().join(), reduit: reduit.length,
          diacritiques: [0x2FF, 0x300, 0x370, 0x371, 0x20D0, 0x20FF, 0x3099, 0x309A, 0xFE20, 0xFE23, 0xFE24].map(IsCombiningDiacritic),
          cjk: [0x2FFF, 0x3000, 0xD7FF, 0xD800].map(IsCJK),
          guillemets: EscapeDoubleQuotes('a "b"'),
          vides: document.getElementById('Q_1_Guess').value,
          focus: (FocusAButton(), document.activeElement.id),
        };
      });
      assert.deepEqual(r, {
        trim: ['deux mots', '', 'a b'],
        longest: [-1, 1],
        temps: ['00:03:07', '00:00:00', '100:00:00'],
        melange: '1,2,3,4,5,6', reduit: 2,
        diacritiques: [false, true, true, false, true, true, true, true, true, true, false],
        cjk: [false, true, true, false],
        guillemets: 'a &quot;b&quot;',
        vides: '',
        focus: 'CheckButton1',
      });
      // Backspace outside a text box does not take the browser back; inside one it deletes.
      await page.goto(env.srv.url('/index.htm'));
      await page.goto(env.srv.url('/simple.htm'));
      await page.click('.Titles');
      assert.equal(await page.evaluate(() => {
        const e = new KeyboardEvent('keydown', { keyCode: 8, key: 'Backspace', cancelable: true, bubbles: true });
        document.body.dispatchEvent(e);
        return e.defaultPrevented;
      }), true);
      await page.keyboard.press('Backspace');
      await page.waitForTimeout(100);
      assert.equal(page.url(), env.srv.url('/simple.htm'));
      await page.fill('#Gap0', 'rosee');
      await page.press('#Gap0', 'Backspace');
      assert.equal(await page.inputValue('#Gap0'), 'rose');
      assert.deepEqual(erreurs, []);
    });
  });
});
