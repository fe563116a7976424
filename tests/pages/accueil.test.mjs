// The home window's page in headless Chromium, served under the program's
// policy: tiles, language, light/dark mode, version line, recent files;
// level A (the native stand-in) and level B (the real router in qb-essai).
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { lancerNavigateur, servirPages, avecPage, etatNatif } from '../outils/navigateur.mjs';
import { EssaiNatif, essaiDisponible } from '../outils/essai-natif.mjs';
import { TYPES } from '../../moteur/index.mjs';
import { OUTILS_CATALOGUE } from '../../moteur/catalogue.mjs';
import { SITE_HOTE } from '../../moteur/application.mjs';

let nav;
let serveur;
before(async () => {
  nav = await lancerNavigateur();
  serveur = await servirPages({ '/': 'web/genere', '/essai/': 'tests/pages/interface' });
});
after(async () => {
  await nav?.close();
  await serveur?.fermer();
});

const ACCUEIL = () => `${serveur.url}accueil.html`;
// the version line names the catalogue's tools
const NOMS_OUTILS = OUTILS_CATALOGUE.map((t) => t.nom).join(', ');
const VERSION_FR = `Version 0.24.0 (bêta) — ${NOMS_OUTILS}`;

// Resolves once the page has loaded and painted its first contents (what
// the page leaves until then has been started).
const chargee = (page) => page.evaluate(() => Promise.all([
  new Promise((ok) => (document.readyState === 'complete' ? ok() : addEventListener('load', () => ok(), { once: true }))),
  new Promise((ok) => new PerformanceObserver((l, o) => {
    if (l.getEntriesByName('first-contentful-paint').length) { o.disconnect(); ok(); }
  }).observe({ type: 'paint', buffered: true })),
]).then(() => true));

// `corps(o)` with the home page and the stand-in, once its script has drawn
// the tiles and the page has loaded; `o.console` gathers the page's console
// errors.
function avecAccueil(options, corps) {
  return avecPage(nav, { url: ACCUEIL(), natif: 'A', ...options }, async (o) => {
    o.console = [];
    // (the browser's own request for a site icon is not the page's, and the
    // browser reports the update check's site, which the tests cannot reach)
    o.page.on('console', (m) => {
      const { url } = m.location();
      if (m.type() === 'error' && !/favicon\.ico$/.test(url) && !url.startsWith(`https://${SITE_HOTE}/`)) {
        o.console.push(`${m.text()} ${url}`);
      }
    });
    await o.page.waitForSelector('#b-jspeak');
    await chargee(o.page);
    await corps(o);
  });
}

// Init script: the native calls the page had made when its document was
// read and its scripts had run (DOMContentLoaded), and when its first
// contents were painted; each request it made with the document's state at
// that moment and whether the page had painted by then.
const AVANT_CHARGEMENT = `const f = window.fetch;
const peinte = () => performance.getEntriesByName('first-contentful-paint').length > 0;
window.__requetes = [];
window.fetch = (...a) => { window.__requetes.push([String(a[0]), document.readyState, peinte()]); return f.apply(window, a); };
addEventListener('DOMContentLoaded', () => { window.__appelsAuDcl = window.__qbEssai.appels.map((a) => a.nom); });
new PerformanceObserver((l, o) => {
  if (!peinte()) return;
  o.disconnect();
  window.__appelsALaPeinture = window.__qbEssai.appels.map((a) => a.nom);
}).observe({ type: 'paint' });`;

// Calls of the stand-in, by command name.
async function appelsDe(page, nom) {
  return (await etatNatif(page)).appels.filter((a) => a.nom === nom);
}

test('les tuiles viennent du registre des types et ouvrent leur éditeur ; ouvrir et manuel', async () => {
  await avecAccueil({}, async (o) => {
    const { page } = o;
    const tuiles = await page.$$eval('#outils .type', (ts) => ts.map((t) => ({
      id: t.id, nom: t.querySelector('b').textContent, description: t.querySelector('small').textContent,
      image: t.querySelector('img').getAttribute('src'), chargee: t.querySelector('img').naturalWidth > 0,
    })));
    assert.deepEqual(tuiles.map((t) => t.id), Object.keys(TYPES).map((k) => `b-${k}`));
    assert.deepEqual(tuiles.map((t) => t.nom), Object.values(TYPES).map((t) => t.nom));
    assert.deepEqual(tuiles.map((t) => [t.image, t.description]), OUTILS_CATALOGUE.map((t) => [t.image, t.description]));
    assert.ok(tuiles.every((t) => t.chargee), JSON.stringify(tuiles));
    assert.ok(await page.$eval('#b-kozt img', (i) => i.naturalWidth > 0));
    assert.ok(await page.$eval('h1 img', (i) => i.naturalWidth > 0));

    for (const id of [...tuiles.map((t) => t.id), 'b-kozt']) {
      // a click on the description reaches the tile too
      await page.click(`#${id} small`);
    }
    await page.click('#b-ouvrir');
    await page.click('#b-manuel');
    await page.waitForFunction(() => window.__qbEssai.appels.some((a) => a.nom === 'ouvrir_manuel'));
    assert.deepEqual((await appelsDe(page, 'ouvrir_editeur')).map((a) => a.args.typeExo), [...Object.keys(TYPES), 'kozt']);
    assert.equal((await appelsDe(page, 'choisir_fichier_exercice')).length, 1);
    // the footer's symbols gave way to icons
    assert.deepEqual(await page.$$eval('.pied button', (bs) => bs.map((b) => [b.textContent, b.querySelector('svg.ico') !== null])),
      [['Ouvrir un exercice ou une unité…', true], ['Manuel', true]]);
    assert.deepEqual(o.erreurs, []);
    assert.deepEqual(o.console, []);
  });
});

test('en français la page reste telle qu\'écrite ; la ligne de version nomme la version courte', async () => {
  await avecAccueil({ scripts: [AVANT_CHARGEMENT] }, async (o) => {
    const { page } = o;
    // what the window does not show waits for the page's load and first
    // paint: before them, the recent files alone were asked for; the update
    // check asked the maker's site once the page had loaded and painted
    assert.deepEqual(await page.evaluate(() => [window.__appelsAuDcl, window.__appelsALaPeinture]),
      [['recents_lire'], ['recents_lire']]);
    await page.waitForFunction(() => window.__requetes.length > 0);
    assert.deepEqual(await page.evaluate(() => window.__requetes.map(([a, etat, peinte]) => [new URL(a).pathname, etat, peinte])),
      [['/quillamberton/version.json', 'complete', true]]);
    await page.waitForFunction((v) => document.getElementById('version').textContent === v, VERSION_FR);
    const etat = await page.evaluate(() => ({
      lang: document.documentElement.lang,
      titre: document.title,
      langue: document.getElementById('langue').value,
      options: [...document.getElementById('langue').options].map((x) => [x.value, x.textContent]),
      rubrique: document.querySelector('.rubrique').textContent,
      maj: !document.getElementById('b-maj').hidden,
      banniere: !document.getElementById('maj').hidden,
      dictionnaire: [...document.scripts].some((s) => /langue-/.test(s.src)),
    }));
    assert.deepEqual(etat, {
      lang: 'fr', titre: 'Quillamberton', langue: 'fr',
      options: [['fr', 'Français'], ['en', 'English'], ['es', 'Español'], ['de', 'Deutsch'], ['it', 'Italiano'],
        ['pt', 'Português'], ['nl', 'Nederlands']],
      rubrique: 'Assembler', maj: true, banniere: false, dictionnaire: false,
    });
    // langue.txt follows the page's language at every start
    await page.waitForFunction(() => window.__qbEssai.appels.some((a) => a.nom === 'choisir_langue'));
    assert.deepEqual((await appelsDe(page, 'choisir_langue')).map((a) => a.args), [{ code: 'fr' }]);
  });
});

test('choisir Español : stocké, envoyé au natif, la page rechargée est en espagnol', async () => {
  await avecAccueil({}, async (o) => {
    const { page } = o;
    // the calls made before the reload are kept in the session's storage
    await page.evaluate(() => {
      const pont = window.__QB_NATIF;
      const invoke = pont.invoke;
      pont.invoke = (nom, args) => {
        sessionStorage.setItem('appels', JSON.stringify([...JSON.parse(sessionStorage.getItem('appels') || '[]'), [nom, args]]));
        return invoke(nom, args);
      };
    });
    await Promise.all([page.waitForEvent('load'), page.selectOption('#langue', 'es')]);
    await page.waitForSelector('#b-jspeak');
    await chargee(page);
    const avant = await page.evaluate(() => JSON.parse(sessionStorage.getItem('appels')));
    assert.deepEqual(avant, [['choisir_langue', { code: 'es' }]]);
    await page.waitForFunction(() => /^Versión 0\.24\.0/.test(document.getElementById('version').textContent));
    const etat = await page.evaluate(() => ({
      stockee: localStorage.getItem('qb-langue'),
      lang: document.documentElement.lang,
      langue: document.getElementById('langue').value,
      rubrique: document.querySelector('.rubrique').textContent,
      description: document.querySelector('#b-jmatch small').textContent,
      kozt: document.querySelector('#b-kozt b').textContent,
      mode: document.getElementById('b-mode').title,
      manuel: document.getElementById('b-manuel').textContent,
      bulle: document.getElementById('choix-langue').title,
      version: document.getElementById('version').textContent,
    }));
    assert.deepEqual(etat, {
      stockee: 'es', lang: 'es', langue: 'es', rubrique: 'Ensamblar', description: 'Asociar, ordenar',
      kozt: 'The Kozt', mode: 'Tema claro — haga clic para cambiar', manuel: 'Manual',
      bulle: 'Idioma de la interfaz / Interface language',
      version: `Versión 0.24.0 (beta) — ${NOMS_OUTILS}`,
    });
    assert.deepEqual((await appelsDe(page, 'choisir_langue')).map((a) => a.args), [{ code: 'es' }]);
    assert.deepEqual(o.erreurs, []);
    assert.deepEqual(o.console, []);
  });
});

test('la liste des langues au clavier : les flèches ne rechargent rien, Entrée applique, le focus revient sur la liste', async () => {
  await avecAccueil({}, async (o) => {
    const { page } = o;
    // a reload drops this mark
    const marquer = () => page.evaluate(() => { window.__marque = true; });
    const marquee = () => page.evaluate(() => window.__marque === true);
    await marquer();
    await page.focus('#langue');
    // arrows through the closed list: its value moves, the page stays
    for (let i = 0; i < 3; i++) await page.keyboard.press('ArrowDown');
    const parcourue = await page.$eval('#langue', (l) => l.value);
    assert.notEqual(parcourue, 'fr');
    assert.equal(await marquee(), true, 'no reload under the arrow keys');
    assert.deepEqual((await appelsDe(page, 'choisir_langue')).map((a) => a.args), [{ code: 'fr' }]);
    // left unconfirmed, the list shows the language in use again
    await page.keyboard.press('Tab');
    assert.equal(await page.$eval('#langue', (l) => l.value), 'fr');
    assert.equal(await marquee(), true);
    // the arrows again, then Enter: the page reloads in that language,
    // the focus on the list
    await page.focus('#langue');
    await page.keyboard.press('ArrowDown');
    const choisie = await page.$eval('#langue', (l) => l.value);
    await Promise.all([page.waitForEvent('load'), page.keyboard.press('Enter')]);
    await page.waitForSelector('#b-jspeak');
    const apres = await page.evaluate(() => ({
      lang: document.documentElement.lang, langue: document.getElementById('langue').value, focus: document.activeElement.id,
    }));
    assert.deepEqual(apres, { lang: choisie, langue: choisie, focus: 'langue' });
    // the focus is given back once, not at every start
    await page.reload();
    await page.waitForSelector('#b-jspeak');
    assert.notEqual(await page.evaluate(() => document.activeElement.id), 'langue');
    assert.deepEqual(o.erreurs, []);
    assert.deepEqual(o.console, []);
  });
});

test('le bouton de mode fait le tour des trois choix ; une autre fenêtre suit, et le thème du système', async () => {
  await avecAccueil({}, async (o) => {
    const { page } = o;
    const autre = await o.contexte.newPage();
    await autre.goto(ACCUEIL());
    await autre.waitForSelector('#b-mode');
    const dessin = (p) => p.evaluate(() => {
      const b = document.getElementById('b-mode');
      const icone = (nom) => window.icone(nom, 16).innerHTML;
      const nom = ['sun', 'moon', 'monitor'].find((n) => icone(n) === b.querySelector('svg').innerHTML);
      return {
        mode: document.documentElement.dataset.mode, icone: nom, titre: b.title, aria: b.getAttribute('aria-label'),
        fond: getComputedStyle(document.body).backgroundColor,
      };
    });
    const CLAIR = { mode: 'clair', icone: 'sun', titre: 'Thème clair — cliquer pour changer', fond: 'rgb(243, 242, 239)' };
    const SOMBRE = { mode: 'sombre', icone: 'moon', titre: 'Thème sombre — cliquer pour changer', fond: 'rgb(15, 16, 18)' };
    const SYSTEME = { mode: 'clair', icone: 'monitor', titre: 'Thème comme le système — cliquer pour changer', fond: 'rgb(243, 242, 239)' };
    const attendu = (e) => ({ ...e, aria: e.titre });
    assert.deepEqual(await dessin(page), attendu(CLAIR));
    for (const e of [SOMBRE, SYSTEME, CLAIR]) {
      await page.click('#b-mode');
      assert.deepEqual(await dessin(page), attendu(e));
      // the other window follows through the storage event
      await autre.waitForFunction((m) => document.getElementById('b-mode').title.startsWith(m), e.titre.split(' —')[0]);
      assert.deepEqual(await dessin(autre), attendu(e));
    }
    // following the system: dark when the system turns dark, without a click
    await page.click('#b-mode');
    await page.click('#b-mode');
    await page.emulateMedia({ colorScheme: 'dark' });
    await page.waitForFunction(() => document.documentElement.dataset.mode === 'sombre');
    assert.deepEqual(await dessin(page), attendu({ ...SYSTEME, mode: 'sombre', fond: 'rgb(15, 16, 18)' }));
    assert.equal(await page.evaluate(() => getComputedStyle(document.documentElement).colorScheme), 'dark');
    await page.click('#b-mode'); // clair: the system's dark no longer counts
    assert.equal(await page.evaluate(() => document.documentElement.dataset.mode), 'clair');
    assert.deepEqual(o.erreurs, []);
  });
});

// A recent file is read before it opens: the quiz on the disk, a real one.
const QUIZ_SUR_DISQUE = { [`/cours/verbes.jqz`]: readFileSync(new URL('../corpus/pages/quiz.jqz', import.meta.url)).toString('base64') };

const RECENTS = [
  { chemin: '/cours/verbes.jqz', nom: 'verbes.jqz', type: 'jquiz', date: 3 },
  { chemin: '/cours/unité 1.qbu', nom: 'unité 1.qbu', type: 'kozt', date: 2 },
  { chemin: '/cours/étrange.xyz', nom: 'un nom de fichier bien trop long pour tenir dans une seule puce.xyz', type: 'xyz', date: 1 },
];

// The chips as drawn: [title, picture, its alternative text, name].
const puces = (page) => page.$$eval('#liste-fichiers-recents .fichier-recent', (ps) => ps.map((p) => [
  p.title, p.querySelector('img.icone').getAttribute('src'), p.querySelector('img.icone').alt, p.querySelector('.nom').textContent,
]));

test('fichiers récents : une puce par entrée, « × » retire sans ouvrir, un clic ouvre', async () => {
  await avecAccueil({ natifA: { recents: RECENTS, fichiers: QUIZ_SUR_DISQUE } }, async (o) => {
    const { page } = o;
    await page.waitForSelector('.fichier-recent');
    // each picture says the tool by its name, or nothing for a type the program does not know
    assert.deepEqual(await puces(page), RECENTS.map((r) => [r.chemin, ...{
      jquiz: ['module-qquiz.png', 'QQuiz'], kozt: ['module-kozt.png', 'The Kozt'], xyz: ['module-file.png', ''],
    }[r.type], r.nom]));
    assert.ok(await page.isVisible('#fichiers-recents-section'));
    assert.equal(await page.$eval('.fichier-recent .supprimer', (s) => [s.textContent, s.title].join('|')),
      `×|Supprimer « ${RECENTS[0].nom} » des fichiers récents`);
    // a long name is cut: the chip keeps its maximum width
    const largeur = await page.$eval('.fichier-recent:nth-child(3)', (p) => p.getBoundingClientRect().width);
    assert.ok(largeur <= 300, String(largeur));

    await page.click('.fichier-recent:nth-child(2) .supprimer');
    await page.waitForFunction(() => document.querySelectorAll('.fichier-recent').length === 2);
    assert.deepEqual(await appelsDe(page, 'recents_supprimer'), [{ nom: 'recents_supprimer', args: { chemin: RECENTS[1].chemin } }]);
    assert.deepEqual(await appelsDe(page, 'recents_ouvrir'), []);
    assert.deepEqual((await puces(page)).map((p) => p[0]), [RECENTS[0].chemin, RECENTS[2].chemin]);

    await page.click('.fichier-recent:nth-child(1) .nom');
    await page.waitForFunction(() => window.__qbEssai.appels.some((a) => a.nom === 'recents_ouvrir'));
    assert.deepEqual((await appelsDe(page, 'recents_ouvrir')).map((a) => a.args), [{ chemin: RECENTS[0].chemin }]);
    assert.deepEqual(o.erreurs, []);
  });
});

test('fichiers récents au clavier : Tab atteint chaque bouton, Entrée ouvre ou retire, le focus tient', async () => {
  // the files are on the disk, so that opening them keeps them in the list (a missing file leaves it)
  await avecAccueil({ natifA: { recents: RECENTS, fichiers: { ...QUIZ_SUR_DISQUE, '/cours/étrange.xyz': btoa('?') } }, horloge: new Date('2025-03-01T10:00:00Z') }, async (o) => {
    const { page } = o;
    await page.waitForSelector('.fichier-recent');
    // [role, accessible name, file] of the focused element
    const focus = () => page.evaluate(() => {
      const e = document.activeElement;
      return [e.tagName === 'BUTTON' ? e.className : e.tagName, e.getAttribute('aria-label') ?? e.textContent,
        e.closest('.fichier-recent')?.title ?? null];
    });
    await page.focus('#b-kozt');
    const vus = [];
    for (let i = 0; i < 7; i++) {
      await page.keyboard.press('Tab');
      vus.push(await focus());
    }
    assert.deepEqual(vus, [
      ['ouvrir', RECENTS[0].nom, RECENTS[0].chemin], ['supprimer', `Supprimer « ${RECENTS[0].nom} » des fichiers récents`, RECENTS[0].chemin],
      ['ouvrir', RECENTS[1].nom, RECENTS[1].chemin], ['supprimer', `Supprimer « ${RECENTS[1].nom} » des fichiers récents`, RECENTS[1].chemin],
      ['ouvrir', RECENTS[2].nom, RECENTS[2].chemin], ['supprimer', `Supprimer « ${RECENTS[2].nom} » des fichiers récents`, RECENTS[2].chemin],
      ['', 'Ouvrir un exercice ou une unité…', null],
    ]);

    // the ten-second redraw of an unchanged list leaves the focus where it is
    await page.focus('.fichier-recent:nth-child(2) .supprimer');
    await page.clock.runFor(10000);
    await page.waitForFunction(() => window.__qbEssai.appels.filter((a) => a.nom === 'recents_lire').length >= 2);
    assert.deepEqual(await focus(), ['supprimer', `Supprimer « ${RECENTS[1].nom} » des fichiers récents`, RECENTS[1].chemin]);
    // a new order from another window: the focus follows the same file's button
    await page.evaluate((l) => { window.__qbEssai.recents = l; }, [RECENTS[1], RECENTS[0], RECENTS[2]]);
    await page.clock.runFor(10000);
    await page.waitForFunction((c) => document.querySelector('.fichier-recent').title === c, RECENTS[1].chemin);
    assert.deepEqual(await focus(), ['supprimer', `Supprimer « ${RECENTS[1].nom} » des fichiers récents`, RECENTS[1].chemin]);

    // Enter on "×" takes the file off the list without opening it; the focus moves to the next chip
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => document.querySelectorAll('.fichier-recent').length === 2);
    assert.deepEqual(await appelsDe(page, 'recents_supprimer'), [{ nom: 'recents_supprimer', args: { chemin: RECENTS[1].chemin } }]);
    assert.deepEqual(await focus(), ['ouvrir', RECENTS[0].nom, RECENTS[0].chemin]);
    // Enter (or Space) on a chip opens its file (read first, then opened)
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => window.__qbEssai.appels.some((a) => a.nom === 'recents_ouvrir'));
    await page.keyboard.press('Tab');
    await page.keyboard.press('Tab');
    await page.keyboard.press(' ');
    await page.waitForFunction(() => window.__qbEssai.appels.filter((a) => a.nom === 'recents_ouvrir').length === 2);
    assert.deepEqual((await appelsDe(page, 'recents_ouvrir')).map((a) => a.args.chemin), [RECENTS[0].chemin, RECENTS[2].chemin]);
    assert.deepEqual(await appelsDe(page, 'recents_supprimer').then((l) => l.length), 1);
    // the last chip taken off: the focus goes back to the one before it, then to "Ouvrir…"
    await page.focus('.fichier-recent:nth-child(2) .supprimer');
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => document.querySelectorAll('.fichier-recent').length === 1);
    assert.deepEqual(await focus(), ['ouvrir', RECENTS[0].nom, RECENTS[0].chemin]);
    await page.keyboard.press('Tab');
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => document.querySelectorAll('.fichier-recent').length === 0);
    assert.equal(await page.evaluate(() => document.activeElement.id), 'b-ouvrir');
    assert.deepEqual(o.erreurs, []);
  });
});

test('fichiers récents : un nouvel ordre paraît en moins de dix secondes ; une liste vide cache la section', async () => {
  await avecAccueil({ natifA: { recents: RECENTS }, horloge: new Date('2025-03-01T10:00:00Z'), figee: true }, async (o) => {
    const { page } = o;
    // page time moves only here: the stand-in answers on the page's clock
    await page.clock.runFor(1000);
    await page.waitForSelector('.fichier-recent');
    // another window opened the third file: it moved to the front of the list
    await page.evaluate((l) => { window.__qbEssai.recents = l; }, [RECENTS[2], RECENTS[0], RECENTS[1]]);
    assert.equal((await puces(page))[0][0], RECENTS[0].chemin);
    await page.clock.runFor(10000);
    await page.waitForFunction((c) => document.querySelector('.fichier-recent').title === c, RECENTS[2].chemin);
    assert.deepEqual((await puces(page)).map((p) => p[0]), [RECENTS[2], RECENTS[0], RECENTS[1]].map((r) => r.chemin));

    await page.evaluate(() => { window.__qbEssai.recents = []; });
    await page.clock.runFor(10000);
    await page.waitForFunction(() => document.querySelectorAll('.fichier-recent').length === 0);
    assert.equal(await page.isVisible('#fichiers-recents-section'), false);
    assert.equal(await page.isVisible('.pied'), true);
  });
});

test('une liste vide dès le départ : pas de section ; un natif qui échoue ne casse rien', async () => {
  await avecAccueil({ natifA: { echecs: { recents_lire: 'illisible', choisir_langue: 'dossier de données introuvable', ouvrir_editeur: 'type inconnu : jquiz' } } }, async (o) => {
    const { page } = o;
    await page.waitForFunction((v) => document.getElementById('version').textContent === v, VERSION_FR);
    assert.equal(await page.isVisible('#fichiers-recents-section'), false);
    await page.click('#b-jquiz');
    await page.waitForFunction(() => window.__qbEssai.appels.some((a) => a.nom === 'ouvrir_editeur'));
    assert.deepEqual((await etatNatif(page)).infos, []); // a failed open is not shown
    assert.deepEqual(o.erreurs, []);
  });
});

test('traduirePage : textes entre blancs, attributs, titre et lang ; jamais une zone de saisie', async () => {
  const lire = (page) => page.evaluate(() => ({
    lang: document.documentElement.lang,
    titre: document.title,
    bouton: document.getElementById('b').textContent,
    bulle: document.getElementById('b').title,
    alt: document.querySelector('img').alt,
    zone: document.querySelector('textarea').value,
    ajoute: document.getElementById('ajoute').textContent,
    T: T('{0} question(s)', 3),
  }));
  const cas = [
    ['en', {
      lang: 'en', titre: 'Test page', bouton: '  Close  ', bulle: 'Close the window', alt: 'Picture',
      zone: 'Fermer', ajoute: 'Close', T: '3 question(s) in English',
    }],
    // in French the page stays as written, its lang attribute too
    ['fr', {
      lang: 'x-ecrite', titre: 'Page d’essai', bouton: '  Fermer  ', bulle: 'Fermer la fenêtre', alt: 'Image',
      zone: 'Fermer', ajoute: 'Fermer', T: '3 question(s)',
    }],
  ];
  for (const [langue, attendu] of cas) {
    await avecPage(nav, { url: `${serveur.url}essai/traduction.html`, natif: 'A' }, async ({ page }) => {
      await page.evaluate((l) => localStorage.setItem('qb-langue', l), langue);
      await page.reload();
      await page.waitForFunction(() => window.__traduite);
      assert.deepEqual(await lire(page), attendu, langue);
    });
  }
});

const absent = essaiDisponible() ? false : 'build/qb-essai absent (construire le natif)';

test('niveau B : langue.txt écrit par le vrai natif, une tuile ouvre une fenêtre, « Accueil » ramène la fenêtre', { skip: absent }, async () => {
  const essai = new EssaiNatif();
  try {
    await avecPage(nav, { url: ACCUEIL(), natif: 'B', essai }, async ({ page }) => {
      await page.waitForSelector('#b-jcloze');
      const langueTxt = join(essai.dossier, 'config', 'Quillamberton', 'langue.txt');
      await Promise.all([page.waitForEvent('load'), page.selectOption('#langue', 'de')]);
      await page.waitForSelector('#b-jcloze');
      assert.equal(readFileSync(langueTxt, 'utf8'), 'de');
      assert.equal(await page.textContent('#b-jcloze small'), 'Lückentext');

      await page.click('#b-jcloze');
      const fenetre = await essai.attendreEvenement('fenetre_creee', (f) => f.page === 'editeur-jcloze.html');
      assert.match(fenetre.label, /^qb-\d+$/);
      assert.deepEqual([fenetre.largeur, fenetre.hauteur], [1200, 760]);

      // the native side answers in German right away
      essai.dialogue(null);
      await page.evaluate(() => hp.confirmer('Weiter?', { defautOui: true }));
      assert.deepEqual(essai.evenementsDe('dialogue_ouvert').at(-1).boutons, ['Ja', 'Nein']);

      await page.evaluate(() => hp.accueil());
      assert.deepEqual(essai.evenementsDe('montre'), ['main']);
      // a code the native side does not know is refused and changes nothing
      const refus = await page.evaluate(() => hp.choisirLangue('EN').then(() => null, (e) => String(e)));
      assert.equal(refus, 'langue inconnue');
      assert.equal(readFileSync(langueTxt, 'utf8'), 'de');
      assert.ok(existsSync(langueTxt));
    });
  } finally {
    await essai.fermer();
  }
});
