// The awkward-content exercises (tests/corpus/pages/*-difficile.jmt) played
// in headless Chromium: what the layout matrix does not see.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { pageHoteScorm, appelsScorm, wavSinus } from '../outils/page-eleve.mjs';
import { pageDe, imagePng } from '../outils/pages-jmatch.mjs';
import { environnementEleve, avecEleve, message, glisser } from '../outils/eleve-jmatch.mjs';
import { textesEleves } from '../../moteur/langues.mjs';

const PAGES = {
  '/liste.htm': ['liste-difficile'],
  '/liste-fr.htm': ['liste-difficile', { g: textesEleves('fr', 'jmatch').g }],
  '/liste-classique.htm': ['liste-difficile', { g: { 'page-look': 'classique' } }],
  '/glisser.htm': ['glisser-difficile'],
  '/glisser-classique.htm': ['glisser-difficile', { g: { 'page-look': 'classique' } }],
  '/jmh.htm': ['jmh-difficile'],
  '/jms.htm': ['jms-difficile'],
  '/jmsv.htm': ['jmsv-difficile'],
  '/jmem.htm': ['jmem-difficile'],
  '/cartes.htm': ['cartes-difficile', { jm: { 'shuffle-questions': '0' } }],
  '/cartes-quiz.htm': ['cartes-difficile', { jm: { 'shuffle-questions': '0' }, g: { 'page-look': 'quiz-couleurs' } }],
  '/cartes-classique.htm': ['cartes-difficile', { jm: { 'shuffle-questions': '0' }, g: { 'page-look': 'classique' } }],
  '/jmm.htm': ['jmm-difficile'],
  '/jhs.htm': ['jhs-difficile'],
  '/jct.htm': ['jct-difficile'],
};

const env = environnementEleve((srv) => {
  srv.publier('/plan#2.png', imagePng());
  // long enough to be still playing when a test reads the page
  srv.publier('/sounds/a.wav', wavSinus(30));
  for (const [adresse, [nom, options]] of Object.entries(PAGES)) srv.publier(adresse, pageDe(nom, options));
  srv.publier('/hote-jmem.htm', pageHoteScorm(srv.url('/jmem.htm')));
});

const pret = (page) => page.waitForFunction(() => window.MatchEx && MatchEx.Ready === true);

describe('stray signs and script data', () => {
  test('"x<y", "I<3" and "a<b" show as themselves in cards and lists; every card stays its own element', async () => {
    await avecEleve(env.nav, env.srv.url('/jmh.htm'), {}, async ({ page, erreurs }) => {
      await pret(page);
      assert.deepEqual(await page.locator('#L_0, #L_1, #L_2').allTextContents(), ['x<y', 'I<3', 'a<b']);
      // No card inside another one, and a page of normal height.
      assert.equal(await page.locator('[id^="L_"] [id^="R_"], [id^="R_"] [id^="R_"], [id^="L_"] [id^="L_"]').count(), 0);
      assert.ok(await page.evaluate(() => document.documentElement.scrollHeight) < 3000);
      assert.deepEqual(erreurs, []);
    });
    await avecEleve(env.nav, env.srv.url('/glisser.htm'), {}, async ({ page, erreurs }) => {
      await pret(page);
      // A stray sign before real markup: the sound element still becomes a listen link.
      assert.equal(await page.locator('#L_2').textContent(), 'a<b ►');
      assert.equal(await page.locator('#L_2 a.gloss').count(), 1);
      assert.deepEqual(erreurs, []);
    });
    await avecEleve(env.nav, env.srv.url('/liste.htm'), {}, async ({ page, erreurs }) => {
      await pret(page);
      assert.equal(await page.locator('#R_0 option[value="7"]').textContent(), 'a<b se lit « a plus petit que b »');
      assert.deepEqual(erreurs, []);
    });
  });

  test('"<!--<script" in a card face or a zone label leaves the page\'s script running', async () => {
    await avecEleve(env.nav, env.srv.url('/cartes.htm'), {}, async ({ page, erreurs }) => {
      await page.waitForFunction(() => window.Paquet && Paquet.length === 5);
      assert.equal(await page.locator('#CarteRecto').textContent(), 'Le commentaire <!--<script ne casse rien');
      for (const forme of ['jmm', 'jhs']) {
        await avecEleve(env.nav, env.srv.url(`/${forme}.htm`), {}, async (p) => {
          await p.page.waitForFunction(() => window.Zones && Zones.length > 0);
          const labels = forme === 'jmm' ? await p.page.locator('#Tray .JMMCard').allTextContents()
            : [await p.page.evaluate(() => Zones[0].label)];
          assert.ok(labels.some((t) => t === 'Le <!--<script ici' || t === 'Le &lt;!--&lt;script ici'), labels.join());
          assert.deepEqual(p.erreurs, [], forme);
        });
      }
      assert.deepEqual(erreurs, []);
    });
  });

  test('a picture named "plan#2.png" is the one the page loads', async () => {
    for (const forme of ['jmm', 'jhs', 'jct']) {
      await avecEleve(env.nav, env.srv.url(`/${forme}.htm`), {}, async ({ page, erreurs }) => {
        await page.waitForFunction(() => window.Zones && Zones.length > 0);
        assert.equal(await page.locator('#MapImage').evaluate((i) => [i.naturalWidth, decodeURIComponent(i.getAttribute('src'))].join()), '400,plan#2.png', forme);
        assert.deepEqual(erreurs, []);
      });
    }
  });
});

describe('settings addresses', () => {
  test('no script runs from a contents, next-exercise or picture address, on load or on click', async () => {
    await avecEleve(env.nav, env.srv.url('/liste.htm'), {}, async ({ page, erreurs }) => {
      await pret(page);
      const [contenu, suivant] = ['#TopNavBar button:nth-of-type(1)', '#TopNavBar button:nth-of-type(2)'];
      assert.equal(await page.locator(suivant).getAttribute('onfocus'), null);
      assert.equal(await page.locator(suivant).getAttribute('data-adresse'), 'suite.htm" autofocus onfocus="window.__pirate=2');
      await page.focus(suivant);
      await page.click(contenu);
      assert.equal(page.url(), env.srv.url('/liste.htm'), 'a refused address goes nowhere');
      assert.equal(await page.evaluate(() => window.__pirate), undefined);
      assert.deepEqual(erreurs, []);
    });
  });
});

describe('the memory page', () => {
  test('reports its score and completion to a learning platform', async () => {
    await avecEleve(env.nav, env.srv.url('/hote-jmem.htm'), {}, async ({ page, erreurs }) => {
      const cadre = page.frame({ name: 'exercice' });
      await cadre.waitForFunction(() => window.M && M.length === 20);
      const paires = await cadre.evaluate(() => {
        const p = {};
        M.forEach((m, i) => { (p[m.Pair] = p[m.Pair] || []).push(i); });
        return Object.values(p);
      });
      for (const [a, b] of paires) {
        await cadre.click(`#Card_${a}`);
        await cadre.click(`#Card_${b}`);
      }
      assert.equal(await message(cadre), '<br>BRAVO !');
      const appels = await appelsScorm(page);
      const valeurs = appels.filter((a) => a[0] === 'LMSSetValue').map((a) => `${a[1]}=${a[2]}`);
      assert.equal(appels[0][0], 'LMSInitialize');
      for (const v of ['cmi.core.lesson_status=completed', 'cmi.core.score.raw=100', 'cmi.objectives.0.id=objMemory', 'cmi.objectives.0.status=passed',
        'cmi.interactions.0.result=correct']) {
        assert.ok(valeurs.includes(v), v);
      }
      assert.equal(appels[appels.length - 1][0], 'LMSFinish');
      assert.deepEqual(erreurs, []);
    });
  });
});

describe('flash cards', () => {
  test('the judge buttons look disabled until the card is turned, in every kind of look', async () => {
    for (const adresse of ['/cartes.htm', '/cartes-quiz.htm', '/cartes-classique.htm']) {
      await avecEleve(env.nav, env.srv.url(adresse), {}, async ({ page, erreurs }) => {
        await page.waitForFunction(() => window.Paquet && Paquet.length === 5);
        const aspect = () => page.locator('#BoutonSavais, #BoutonRevoir, #BoutonRetourner').evaluateAll((l) => l.map((b) => getComputedStyle(b).opacity));
        // ✗, turn, ✓
        assert.deepEqual(await aspect(), ['0.4', '1', '0.4'], adresse);
        await page.click('#BoutonRetourner');
        assert.deepEqual(await aspect(), ['1', '1', '1'], adresse);
        assert.deepEqual(erreurs, []);
      });
    }
  });

  test('a sound that cannot be played stays quiet', async () => {
    await avecEleve(env.nav, env.srv.url('/cartes.htm'), {}, async ({ page, erreurs }) => {
      await page.waitForFunction(() => window.Paquet && Paquet.length === 5);
      for (let i = 0; i < 2; i++) {
        await page.click('#BoutonRetourner');
        await page.click('#BoutonSavais');
      }
      // The third card plays its missing sound by itself, until the player
      // finds no source; clicked again (beside the card), it tries once more,
      // and its link says it can be played again.
      assert.match(await page.locator('#CarteRecto').textContent(), /^Écoutez/);
      const echec = () => page.waitForFunction(() => mediaPlayer.networkState === HTMLMediaElement.NETWORK_NO_SOURCE);
      await echec();
      await page.locator('#CarteSons a').click();
      await page.locator('#CarteSons a').click();
      await echec();
      await page.waitForFunction(() => document.querySelector('#CarteSons a').getAttribute('aria-label') === 'Play the sound');
      assert.deepEqual(erreurs, []);
    });
  });
});

// A card (or its words) that holds a sound: its words are a button, the
// sound a link beside them, never inside. A click on the sound, then Enter
// on it, plays and pauses it, and neither moves the card nor picks it; the
// button is the card's as before (Enter on a right card picks it).
async function sonACote(page, carte, mots, { choisir = false } = {}) {
  const c = page.locator(carte);
  const bouton = c.getByRole('button', { name: mots, exact: true });
  const son = c.getByRole('link');
  assert.equal(await bouton.count(), 1, `${carte}: its words are a button`);
  assert.equal(await bouton.getByRole('link').count(), 0, `${carte}: no link inside the button`);
  assert.deepEqual(await son.evaluateAll((l) => l.map((a) => a.getAttribute('aria-label'))), ['Play the sound'], carte);
  // where the card stands in the page (the page may scroll to the sound)
  const ou = () => c.evaluate((e) => { const r = e.getBoundingClientRect(); return [Math.round(r.left + scrollX), Math.round(r.top + scrollY)]; });
  const place = await ou();
  await son.click();
  await page.waitForFunction(() => window.mediaPlayer && !mediaPlayer.paused);
  assert.equal(await son.getAttribute('aria-label'), 'Pause', carte);
  await son.focus();
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => mediaPlayer.paused);
  assert.equal(await son.getAttribute('aria-label'), 'Play the sound', carte);
  assert.deepEqual(await ou(), place, `${carte}: the card stays where it was`);
  assert.notEqual(await bouton.getAttribute('aria-pressed'), 'true', `${carte}: not picked`);
  if (choisir) {
    await bouton.focus();
    await page.keyboard.press('Enter');
    assert.equal(await bouton.getAttribute('aria-pressed'), 'true', `${carte}: picked by its words`);
  }
}

describe('sounds in cards', () => {
  // [page, card, its words, picked by the keyboard, a card of the page that is only a sound]
  const CAS = [
    ['/glisser.htm', '#R_8', 'aboie', true, '#R_7'],
    ['/glisser.htm', '#L_7', 'Une cloche', false, null],
    ['/jmh.htm', '#R_9', 'une cloche', true, '#L_9'],
    ['/jms.htm', '#R_15', 'Thé', true, '#R_17'],
    ['/jmsv.htm', '#R_3', 'L’autruche', true, null],
    ['/jmm.htm', '#Card_2', 'Tom & Jerry', true, null],
  ];
  for (const [adresse, carte, mots, choisir, muette] of CAS) {
    test(`${adresse} ${carte}: the words a button, the sound a link beside them; a card that is only a sound is named so`, async () => {
      await avecEleve(env.nav, env.srv.url(adresse), {}, async ({ page, erreurs }) => {
        await page.waitForFunction(() => (window.MatchEx ? MatchEx.Ready === true : window.Zones?.length > 0 && Cards.length > 0));
        await sonACote(page, carte, mots, { choisir });
        if (muette) {
          assert.equal(await page.locator(muette).getByRole('button', { name: 'Sound 1', exact: true }).count(), 1, muette);
          assert.equal(await page.locator(`${muette} .CarteNote`).textContent(), '♪');
        }
        assert.deepEqual(erreurs, []);
      });
    });
  }

  test('hotspots: the sound of a label found plays from its card on the picture, and is not a click on the picture', async () => {
    await avecEleve(env.nav, env.srv.url('/jhs.htm'), {}, async ({ page, erreurs }) => {
      await page.waitForFunction(() => window.Zones?.length === 3 && window.Order?.length === 3);
      const k = await page.evaluate(() => Zones.findIndex((z) => /play\(/.test(z.label)));
      // that label asked first (the page ends with the last one), and found
      await page.evaluate((k) => { Order.splice(Order.indexOf(k), 1); Order.unshift(k); ShowLabel(); Judge(k); }, k);
      const son = page.locator('#MapBox .JMMCard.Placed').getByRole('link', { name: 'Play the sound', exact: true });
      await son.click();
      await page.waitForFunction(() => window.mediaPlayer && !mediaPlayer.paused);
      assert.deepEqual(await page.evaluate(() => [Penalties, document.getElementById('FB').className]), [0, 'Ok']);
      assert.deepEqual(erreurs, []);
    });
  });

  test('memory: a card face up with a sound: its words take the focus, the sound beside them plays without turning anything', async () => {
    await avecEleve(env.nav, env.srv.url('/jmem.htm'), {}, async ({ page, erreurs }) => {
      await page.waitForFunction(() => window.M && M.length === 20);
      // the pair whose left card is a word and a sound, and whose right card is only a sound
      const [mots, seul] = await page.evaluate(() => [M.findIndex((m) => /^Été /.test(m.Text)), M.findIndex((m) => /^<a /.test(m.Text))]);
      await page.click(`#Card_${mots}`);
      await sonACote(page, `#Card_${mots}`, 'Été');
      assert.deepEqual(await page.evaluate(() => [First !== null, WMatches]), [true, 0], 'the turn goes on');
      // the other card by the keyboard: face up, its focus on its button, named by its place
      await page.focus(`#Card_${seul}`);
      await page.keyboard.press('Enter');
      assert.equal(await page.evaluate(() => document.activeElement.getAttribute('aria-label')), `Sound ${seul + 1}`);
      assert.equal(await page.evaluate(() => Pairs), 1);
      await sonACote(page, `#Card_${seul}`, `Sound ${seul + 1}`);
      assert.deepEqual(erreurs, []);
    });
  });
});

describe('drag cards', () => {
  test('a wrong card reads on its colour and is marked by more than its colour', async () => {
    await avecEleve(env.nav, env.srv.url('/glisser-classique.htm'), { viewport: { width: 1000, height: 1400 } }, async ({ page, erreurs }) => {
      await pret(page);
      // A card sliding to its place holds the next drag back: one drag at a time.
      for (const [carte, cible] of [['#R_1', '#L_1'], ['#R_0', '#L_2']]) {
        await glisser(page, carte, cible);
        await page.waitForFunction(() => Moving === 0);
      }
      await page.click('#CheckButton1');
      await message(page);
      const aspect = (id) => page.locator(id).evaluate((e) => [getComputedStyle(e).backgroundColor, getComputedStyle(e).color, getComputedStyle(e).outlineStyle]);
      // The settings' visited-link colour, dark blue, takes white text; the right card keeps no mark.
      assert.deepEqual(await aspect('#R_0'), ['rgb(0, 0, 204)', 'rgb(255, 255, 255)', 'dashed']);
      assert.deepEqual(await aspect('#R_1'), ['rgb(0, 0, 255)', 'rgb(255, 255, 255)', 'none']);
      assert.deepEqual(erreurs, []);
    });
  });
});

describe('sorting into categories', () => {
  test('rows (jmsv): each box fills the row beside the titles; the free cards stand in one column without holes', async () => {
    await avecEleve(env.nav, env.srv.url('/jmsv.htm'), {}, async ({ page, erreurs }) => {
      await pret(page);
      const r = await page.evaluate(() => {
        const W = document.getElementById('DragArea').clientWidth;
        const boites = DragEx.LeftItems.map((L) => [L.Title.getBoundingClientRect(), L.Card.getBoundingClientRect()]);
        const libres = DragEx.RightItems.filter((R) => R.MatchedWith === -1).map((R) => R.Card.getBoundingClientRect()).sort((a, b) => a.top - b.top);
        return {
          // Beside its title, as wide as what the title leaves of the area.
          largeurs: boites.flatMap(([t, b]) => [Math.round(b.left - t.right), Math.round(b.width + t.width - W)]),
          ecarts: libres.slice(1).map((b, i) => Math.round(b.top - libres[i].bottom)),
          place: DragEx.RightItems.filter((R) => R.MatchedWith !== -1).length,
        };
      });
      assert.ok(r.largeurs.every((d) => Math.abs(d) <= 2), JSON.stringify(r.largeurs));
      assert.equal(r.place, 1, 'the pre-placed card is in its box');
      assert.ok(r.ecarts.every((e) => e >= 0 && e <= 12), JSON.stringify(r.ecarts));
      assert.deepEqual(erreurs, []);
    });
  });

  test('columns (jms) beside a reading text and on a phone: inside the area, no word broken', async () => {
    for (const largeur of [1000, 390]) {
      await avecEleve(env.nav, env.srv.url('/jms.htm'), { viewport: { width: largeur, height: 900 } }, async ({ page, erreurs }) => {
        await pret(page);
        const r = await page.evaluate(() => {
          const aire = document.getElementById('DragArea').getBoundingClientRect();
          const tous = [...document.querySelectorAll('[id^="T_"], [id^="L_"], [id^="R_"]')];
          const hors = tous.filter((e) => { const b = e.getBoundingClientRect(); return b.left < aire.left - 1 || b.right > aire.right + 1; }).map((e) => e.id);
          const coupes = tous.filter((e) => e.id[0] !== 'L').filter((e) => {
            const w = e.style.width;
            e.style.width = 'min-content';
            const mini = e.offsetWidth;
            e.style.width = w;
            return mini > e.offsetWidth + 1;
          }).map((e) => e.id);
          return { hors, coupes };
        });
        assert.deepEqual(r, { hors: [], coupes: [] }, `${largeur} px`);
        assert.deepEqual(erreurs, []);
      });
    }
  });
});

describe('the frame around every form', () => {
  test('the timer shows its starting time at once, and the cards laid out before it do not move', async () => {
    await avecEleve(env.nav, env.srv.url('/glisser.htm'), { horloge: true }, async ({ page, erreurs }) => {
      const bas = () => page.evaluate(() => document.getElementById('CheckButtonDiv').getBoundingClientRect().bottom);
      const avant = await bas();
      await page.clock.runFor(400);
      assert.equal(await page.evaluate(() => MatchEx.Ready), true);
      assert.equal(await page.locator('#TimerText').textContent(), '1:30');
      assert.equal(await page.locator('#TimerText').isVisible(), true);
      assert.equal(await bas(), avant);
      await page.clock.runFor(1000);
      assert.equal(await page.locator('#TimerText').textContent(), '1:30');
      await page.clock.runFor(1000);
      assert.equal(await page.locator('#TimerText').textContent(), '1:29');
      assert.deepEqual(erreurs, []);
    });
  });

  test('no instructions: no bar until the end writes into it; the tab and the results hold the plain title', async () => {
    await avecEleve(env.nav, env.srv.url('/liste-classique.htm'), {}, async ({ page, erreurs }) => {
      await pret(page);
      assert.equal(await page.locator('#InstructionsDiv').isVisible(), false);
      assert.equal(await page.title(), 'Associer les mots & « expressions » 🎉');
      const avant = env.srv.envois.length;
      await page.click('#FinishButton');
      await message(page);
      await page.click('#FinishButton');
      await message(page);
      assert.equal(await page.locator('#InstructionsDiv').isVisible(), true);
      const envois = await env.srv.attendreEnvois(avant + 1);
      assert.equal(envois[envois.length - 1].champs.subject, 'Associer les mots & « expressions » 🎉');
      assert.deepEqual(erreurs, []);
    });
  });

  test('the light/dark button is drawn, and named in the page\'s language', async () => {
    for (const [adresse, nom, infobulle] of [['/liste.htm', 'Dark / light mode', 'Dark mode'], ['/liste-fr.htm', 'Mode sombre / clair', 'Mode sombre']]) {
      await avecEleve(env.nav, env.srv.url(adresse), {}, async ({ page, erreurs }) => {
        const bouton = page.locator('#qbTheme');
        assert.deepEqual([await bouton.getAttribute('aria-label'), await bouton.getAttribute('title'), await bouton.textContent()], [nom, infobulle, '']);
        assert.ok((await bouton.locator('svg').boundingBox()).width >= 16, adresse);
        assert.deepEqual(erreurs, []);
      });
    }
  });
});
