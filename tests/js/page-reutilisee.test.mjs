// The page harness's kept tabs (tests/outils/page-reutilisee.mjs): a case
// that gets a tab another case used finds it as a new page would be.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { lancerNavigateur, avecPage, servir, HORLOGE_FIGEE } from '../outils/navigateur.mjs';

let nav;
let srv;
let autre;

const PAGE = '<!doctype html><meta charset="utf-8"><title>p</title><p>page</p>';

before(async () => {
  nav = await lancerNavigateur();
  const routes = {
    '/p.html': (req, res) => { res.writeHead(200, { 'content-type': 'text/html; charset=utf-8' }); res.end(PAGE); },
  };
  srv = await servir({}, routes);
  autre = await servir({}, routes);
});
after(async () => {
  await nav?.close();
  await srv?.fermer();
  await autre?.fermer();
});

const options = (plus = {}) => ({ contexte: { viewport: { width: 700, height: 500 } }, ...plus });

test('a kept tab comes back as new: storage, scripts, functions, routes, view, media, listeners, keys, other pages', async () => {
  let premiere;
  await avecPage(nav, options({ url: `${srv.url}p.html`, graine: 7 }), async ({ page, contexte }) => {
    premiere = page;
    await page.evaluate(() => {
      localStorage.setItem('a', '1');
      sessionStorage.setItem('b', '2');
      // and what a page stores as it goes
      addEventListener('pagehide', () => {
        localStorage.setItem('e', '5');
        sessionStorage.setItem('f', '6');
        document.cookie = 'g=7';
      });
    });
    // a frame of another origin leaves its storage too
    await page.evaluate((u) => new Promise((ok) => {
      const f = document.createElement('iframe');
      f.onload = ok;
      f.src = u;
      document.body.append(f);
    }), `${autre.url}p.html`);
    await page.frames()[1].evaluate(() => {
      localStorage.setItem('c', '3');
      sessionStorage.setItem('d', '4');
    });
    await contexte.addInitScript(() => { window.__ajoute = true; });
    await page.exposeFunction('__rappel', () => 1);
    await page.route('**/p.html', (r) => r.fulfill({ contentType: 'text/html', body: '<title>détourné</title>' }));
    await page.setViewportSize({ width: 400, height: 300 });
    await page.emulateMedia({ colorScheme: 'dark', reducedMotion: 'reduce' });
    page.on('dialog', () => assert.fail('a listener of the first case'));
    await page.keyboard.down('Shift');
    await page.mouse.down();
    await contexte.newPage();
    await contexte.addCookies([{ name: 'k', value: 'v', url: srv.url }]);
  });
  await avecPage(nav, options({ url: `${srv.url}p.html` }), async ({ page, contexte }) => {
    assert.equal(page, premiere, 'the tab was kept');
    assert.equal(contexte.pages().length, 1);
    assert.equal(await page.title(), 'p', 'no route left');
    const etat = await page.evaluate(() => ({
      local: localStorage.length,
      session: sessionStorage.length,
      ajoute: window.__ajoute ?? null,
      rappel: typeof window.__rappel,
      taille: `${innerWidth}x${innerHeight}`,
      sombre: matchMedia('(prefers-color-scheme: dark)').matches,
      reduit: matchMedia('(prefers-reduced-motion: reduce)').matches,
      cookie: document.cookie,
      aleatoire: Math.random() === Math.random(),
      historique: history.length,
    }));
    assert.deepEqual(etat, {
      local: 0, session: 0, ajoute: null, rappel: 'undefined', taille: '700x500',
      sombre: false, reduit: false, cookie: '', aleatoire: false, historique: 2,
    });
    await page.goto(`${autre.url}p.html`);
    assert.deepEqual(await page.evaluate(() => [localStorage.length, sessionStorage.length]), [0, 0], 'the frame\'s origin too');
    // the same function may be exposed again, and Shift is up: a key types lower case
    await page.exposeFunction('__rappel', () => 2);
    await page.setContent('<input>');
    await page.click('input');
    await page.keyboard.press('a');
    assert.equal(await page.inputValue('input'), 'a');
    page.on('dialog', (d) => d.dismiss());
    await page.evaluate(() => alert('x'));
  });
});

test('without an address, a kept tab starts blank, before the case\'s own scripts, with a new tab\'s history', async () => {
  const parcours = async ({ page }) => {
    const blanc = [page.url(), await page.evaluate(() => window.__vu ?? null)];
    await page.goto(`${srv.url}p.html`);
    await page.goto(`${srv.url}p.html?2`);
    return [...blanc, await page.evaluate(() => [window.__vu, history.length])];
  };
  const neuve = await avecPage(nav, options({ scripts: ['window.__vu = true;'], neuve: true }), parcours);
  assert.deepEqual(neuve, ['about:blank', null, [true, 3]]);
  await avecPage(nav, options({ url: `${srv.url}p.html` }), async () => {});
  assert.deepEqual(await avecPage(nav, options({ scripts: ['window.__vu = true;'] }), parcours), neuve);
});

test('a case that names its address gets a tab of that site: a file page\'s tab is left to the next file page, not given to the loopback', async () => {
  const dossier = mkdtempSync(join(tmpdir(), 'qb-reutilisee-'));
  try {
    writeFileSync(join(dossier, 'p.html'), PAGE);
    const fichier = pathToFileURL(join(dossier, 'p.html')).href;
    // context options of this case's own, so that only its tabs are kept for them
    const propres = (plus = {}) => ({ contexte: { viewport: { width: 701, height: 500 } }, ...plus });
    const onglet = (url) => avecPage(nav, propres({ url }), async ({ page }) => page);
    const deFichier = await onglet(fichier);
    const deBoucle = await onglet(`${srv.url}p.html`);
    assert.notEqual(deBoucle, deFichier);
    assert.equal(await onglet(fichier), deFichier);
    // another port of the loopback is the same site
    assert.equal(await onglet(`${autre.url}p.html`), deBoucle);
    // a case that names no address takes a kept tab whatever its site (the oldest)
    assert.equal(await avecPage(nav, propres(), async ({ page }) => page), deFichier);
  } finally {
    rmSync(dossier, { recursive: true, force: true });
  }
});

test('a failed case, a case that closed its tab or changed what cannot be put back: the next case has a new tab', async () => {
  const cas = [
    ['a failure', async () => { throw new Error('échec voulu'); }],
    ['its tab closed', async ({ page }) => { await page.close(); }],
    ['offline', async ({ contexte }) => { await contexte.setOffline(true); }],
    ['a clock of its own', async ({ page }) => { await page.clock.install({ time: 0 }); }],
  ];
  for (const [nom, corps] of cas) {
    let vue;
    await avecPage(nav, options({ url: `${srv.url}p.html` }), async ({ page }) => { await page.evaluate(() => 0); }).catch(() => {});
    await avecPage(nav, options({ url: `${srv.url}p.html` }), async (o) => { vue = o.page; await corps(o); }).catch(() => {});
    await avecPage(nav, options({ url: `${srv.url}p.html` }), async ({ page }) => {
      assert.notEqual(page, vue, nom);
      assert.equal(await page.evaluate(() => navigator.onLine && Date.now() > 1e12), true, nom);
    });
  }
});

test('frozen clocks: each case finds its own time; other context options, other tabs; neuve asks for a new one', async () => {
  let premiere;
  await avecPage(nav, options({ url: `${srv.url}p.html`, ...HORLOGE_FIGEE }), async ({ page }) => {
    premiere = page;
    const t0 = await page.evaluate(() => Date.now());
    assert.ok(t0 >= HORLOGE_FIGEE.horloge && t0 <= HORLOGE_FIGEE.horloge + 60_000, `${t0}`);
    await page.clock.runFor(5_000);
    assert.equal(await page.evaluate(() => Date.now()), t0 + 5_000);
  });
  await avecPage(nav, options({ url: `${srv.url}p.html`, figee: true, horloge: 1_000_000_000_000 }), async ({ page }) => {
    assert.equal(page, premiere);
    const t0 = await page.evaluate(() => Date.now());
    assert.ok(t0 >= 1_000_000_000_000 && t0 <= 1_000_000_060_000, `${t0}`);
    await page.clock.runFor(1_000);
    assert.equal(await page.evaluate(() => Date.now()), t0 + 1_000);
  });
  // a running clock that the last case paused runs again
  let courante;
  await avecPage(nav, options({ url: `${srv.url}p.html`, horloge: 1_000_000_000_000 }), async ({ page }) => {
    courante = page;
    await page.clock.pauseAt(1_000_000_100_000);
  });
  await avecPage(nav, options({ url: `${srv.url}p.html`, horloge: 1_500_000_000_000 }), async ({ page }) => {
    assert.equal(page, courante);
    const t0 = await page.evaluate(() => Date.now());
    assert.ok(t0 >= 1_500_000_000_000 && t0 < 1_500_000_060_000, `${t0}`);
    await page.waitForFunction((t) => Date.now() > t, t0);
  });
  await avecPage(nav, options({ url: `${srv.url}p.html` }), async ({ page }) => {
    assert.notEqual(page, premiere, 'no clock asked: not the clocked tab');
    assert.ok(Math.abs(await page.evaluate(() => Date.now()) - Date.now()) < 60_000);
  });
  await avecPage(nav, { contexte: { viewport: { width: 320, height: 500 } }, url: `${srv.url}p.html` }, async ({ page }) => {
    assert.equal(await page.evaluate(() => innerWidth), 320);
  });
  await avecPage(nav, options({ url: `${srv.url}p.html`, ...HORLOGE_FIGEE, neuve: true }), async ({ page }) => {
    assert.notEqual(page, premiere);
  });
});

test('a tab\'s own init scripts run before the clock\'s, on a kept tab as on a new one', async () => {
  const vu = () => { window.__avantHorloge = Date.now(); };
  const options2 = options({ url: `${srv.url}p.html`, ...HORLOGE_FIGEE, initiaux: [vu] });
  const pages = [];
  for (let i = 0; i < 2; i++) {
    await avecPage(nav, options2, async ({ page }) => {
      pages.push(page);
      const [avant, horloge] = await page.evaluate(() => [window.__avantHorloge, Date.now()]);
      assert.ok(Math.abs(avant - Date.now()) < 600_000, `${avant}: the real time`);
      assert.ok(horloge >= HORLOGE_FIGEE.horloge, `${horloge}: the page's clock`);
    });
  }
  assert.equal(pages[0], pages[1]);
});
