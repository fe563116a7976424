// The editors' shell in Chromium (QMatch page, native stand-in): the side bar
// and its buttons, the header and the floating bar, the narrow side bar kept
// for every editor, and the drawer of narrow windows at 1200, 1000 and 800 px.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { Buffer } from 'node:buffer';
import { spawnSync } from 'node:child_process';
import { etatNatif, avecPage } from '../outils/navigateur.mjs';
import { preparer, appelsDe, saisir } from './commun.mjs';
import { EXTENSIONS_OUTILS, OUTILS_CATALOGUE, typeCatalogue } from '../../moteur/catalogue.mjs';

let env;
before(async () => { env = await preparer({ essais: true }); });
after(() => env?.fermer());

const boite = (page, s) => page.$eval(s, (e) => {
  const r = e.getBoundingClientRect();
  return { x: Math.round(r.x), y: Math.round(r.y), l: Math.round(r.width), h: Math.round(r.height), visible: getComputedStyle(e).visibility === 'visible' && getComputedStyle(e).display !== 'none' };
});

test('la barre latérale : marque, accueil, outils du catalogue, l’éditeur courant inerte, les autres dans une nouvelle fenêtre', async () => {
  await env.avecEditeur({}, async (page, o) => {
    // [name, tooltip, current]: a button is named by its label, the symbol hidden
    const boutons = await page.$$eval('#nav button', (bs) => bs.map((b) => [
      b.getAttribute('aria-label') ?? b.querySelector('.lib').textContent, b.title, b.getAttribute('aria-current'),
      b.querySelector('.sym')?.getAttribute('aria-hidden') ?? 'true']));
    assert.deepEqual(boutons.filter((b) => b[3] !== 'true'), []);
    // the catalogue's tools in its order, then its unit builder
    assert.deepEqual(boutons.map((b) => b[0]), ['Accueil', ...OUTILS_CATALOGUE.map((t) => t.nom), typeCatalogue('kozt').nom,
      'Manuel', 'Ouvrir un exercice…', 'Thème clair', 'Réduire le menu']);
    assert.deepEqual(boutons[0], ['Accueil', "Accueil — Revenir à la page d'accueil de Quillamberton", null, 'true']);
    assert.deepEqual(boutons[1], ['QMatch', 'QMatch — Éditeur en cours', 'page', 'true']);
    assert.deepEqual(boutons[2], ['QQuiz', "QQuiz — Questions, quiz — s'ouvre dans une nouvelle fenêtre ; cet exercice reste ouvert", null, 'true']);
    const extensions = EXTENSIONS_OUTILS.map((e) => `.${e}`);
    assert.equal(boutons.find((b) => b[0] === 'Ouvrir un exercice…')[1],
      `Ouvrir un exercice… — Ouvrir un fichier ${extensions.slice(0, -1).join(', ')} ou ${extensions.at(-1)}`);
    assert.deepEqual(await page.$$eval('#nav .nav-rubrique', (rs) => rs.map((r) => r.textContent)), ['Exercices', 'Assembler', 'Ressources']);
    assert.deepEqual(await page.$$eval('#nav .pastille', (ps) => ps.map((p) => [p.textContent, getComputedStyle(p).backgroundColor])).then((l) => l.slice(0, 2)),
      [['M', 'rgb(67, 176, 79)'], ['Q', 'rgb(240, 192, 48)']]);
    assert.equal(await page.evaluate(() => getComputedStyle(document.body).getPropertyValue('--type').trim()), '#43b04f');

    // a page with an unsaved exercise: another tool opens beside it
    await saisir(page, '#titre', 'en cours');
    await page.locator('#nav').getByRole('button', { name: 'QMatch', exact: true }).click();
    await page.locator('#nav').getByRole('button', { name: 'QQuiz', exact: true }).click();
    await page.locator('#nav').getByRole('button', { name: 'The Kozt', exact: true }).click();
    await page.locator('#nav').getByRole('button', { name: 'Accueil', exact: true }).click();
    await page.locator('#nav').getByRole('button', { name: 'Manuel', exact: true }).click();
    await page.waitForFunction(() => window.__qbEssai.appels.some((a) => a.nom === 'ouvrir_manuel'));
    assert.deepEqual(await appelsDe(page, 'ouvrir_editeur'), [{ typeExo: 'jquiz' }, { typeExo: 'kozt' }]);
    assert.equal((await appelsDe(page, 'montrer_accueil')).length, 1);
    assert.equal(await page.$eval('#titre', (e) => e.value), 'en cours');
    // "Ouvrir un exercice…" is the toolbar's open: it asks before losing the changes
    await page.locator('#nav').getByRole('button', { name: 'Ouvrir un exercice…', exact: true }).click();
    await page.waitForFunction(() => window.__qbEssai.appels.some((a) => a.nom === 'confirmer'));
    assert.deepEqual(o.erreurs, []);
  });
});

test('l’en-tête et la barre flottante : groupes, menu « ⋯ », bouton caché, rien ne bouge pendant la frappe', async () => {
  await env.avecEditeur({}, async (page) => {
    assert.deepEqual(await page.$eval('.barre.flottante', (b) => [...b.children].map((c) => c.id || c.className)),
      ['t-annuler', 't-retablir', 'sep', 't-enreg', 't-ouvrir', 'sep', 't-config', 'sep', 'plus']);
    assert.equal(await page.$eval('#t-config', (b) => b.hidden), false);
    // the previews and the students' language sit in the header's action group
    assert.deepEqual(await page.$eval('#entete .ent-actions', (a) => [...a.children].map((c) => c.id || c.className)),
      ['bloc-format', 'langue-eleves', 't-apercu-live', 't-apercu', 'principal']);
    assert.deepEqual(await page.$$eval('#menu-plus button', (bs) => bs.map((b) => [b.id, b.textContent.trim(), b.getAttribute('role')])),
      [['t-nouveau', 'Nouveau', 'menuitem'], ['t-enreg-sous', 'Enregistrer sous', 'menuitem'], ['t-papier', 'Fiche papier…', 'menuitem'],
        ['t-son', 'Insérer un son…', 'menuitem'], ['t-scorm', 'SCORM (.zip)…', 'menuitem'], ['t-ia', 'Remplir avec l’IA…', 'menuitem']]);
    assert.equal(await page.$eval('[data-creer]', (b) => [b.title, b.textContent.trim()].join('|')), 'Créer la page Web (Ctrl+E)|Créer la page');
    assert.equal(await page.$eval('#t-enreg', (b) => b.title), 'Enregistrer (Ctrl+S)');
    // icons in place of the symbols
    assert.equal(await page.$eval('#o-haut', (b) => [!!b.querySelector('svg.ico'), b.textContent.trim()].join('|')), 'true|Monter');
    assert.equal(await page.$eval('#o-ajout', (b) => b.textContent.trim()), 'Ajouter une paire');
    // tool row under the title
    assert.equal(await page.$eval('.outils', (e) => e.classList.contains('outils-haut') && e.nextElementSibling.id), 'travail');
    assert.equal(await page.$eval('#statut', (e) => e.contains(document.getElementById('etat'))), true);

    // the "⋯" menu: opens, Escape closes it and gives the focus back
    await page.click('#t-plus');
    assert.equal(await page.$eval('#menu-plus', (m) => m.hidden), false);
    assert.equal(await page.evaluate(() => document.activeElement.id), 't-nouveau');
    await page.keyboard.press('ArrowDown');
    assert.equal(await page.evaluate(() => document.activeElement.id), 't-enreg-sous');
    await page.keyboard.press('Escape');
    assert.equal(await page.$eval('#menu-plus', (m) => m.hidden), true);
    assert.equal(await page.evaluate(() => document.activeElement.id), 't-plus');
    // a click outside closes it too
    await page.click('#t-plus');
    await page.mouse.click(600, 400);
    assert.equal(await page.$eval('#menu-plus', (m) => m.hidden), true);

    // typing moves nothing around: header, floating bar, table
    const places = () => Promise.all(['.ent-actions', '#t-plus', '#lignes', '#statut .enreg', '#etat'].map((s) => boite(page, s)));
    const avant = await places();
    await saisir(page, '#titre', 'Un titre assez long pour voir si quelque chose bouge dans la page');
    await saisir(page, '#lignes [data-c="g"]', 'gauche');
    assert.deepEqual((await places()).map((b) => [b.x, b.y]), avant.map((b) => [b.x, b.y]));
    // the floating bar hides no pair: the work keeps room below the table
    const barre = await boite(page, '.barre.flottante');
    const travail = await page.$eval('#travail', (t) => [t.scrollHeight, parseFloat(getComputedStyle(t).paddingBottom)]);
    assert.ok(travail[1] >= 76 && barre.h < travail[1], JSON.stringify({ barre, travail }));
  });
});

test('barre latérale réduite : gardée pour les éditeurs suivants', async () => {
  await env.avecEditeur({}, async (page, o) => {
    assert.equal((await boite(page, '#nav')).l, 184);
    await page.click('#b-reduire');
    assert.equal((await boite(page, '#nav')).l, 56);
    assert.deepEqual(await page.$eval('#b-reduire', (b) => [b.title, b.getAttribute('aria-expanded')]), ['Agrandir le menu', 'false']);
    assert.equal(await page.evaluate(() => localStorage.getItem('qb-nav-reduite')), '1');
    // the next editor of the program (same browser storage)
    const suivant = await o.contexte.newPage();
    await suivant.setViewportSize({ width: 1200, height: 760 });
    await suivant.goto(page.url());
    await suivant.waitForFunction(() => window.qbSonde?.pret);
    assert.equal((await boite(suivant, '#nav')).l, 56);
    // the labels are not shown, yet still name their buttons
    assert.equal(await suivant.$eval('#nav .nav-outil .lib', (e) => e.getBoundingClientRect().width <= 1), true);
    assert.equal(await suivant.locator('#nav').getByRole('button', { name: 'QQuiz', exact: true }).count(), 1);
    await suivant.click('#b-reduire');
    assert.equal((await boite(suivant, '#nav')).l, 184);
    assert.equal(await suivant.evaluate(() => localStorage.getItem('qb-nav-reduite')), '0');
  });
});

test('l’en-tête de chaque éditeur tient dans la fenêtre à 1200, 1000 et 800 px : les actions passent à la ligne', async () => {
  const editeurs = OUTILS_CATALOGUE.map((t) => t.cle);
  const largeurs = [1200, 1000, 800];
  const mesurer = (page) => page.evaluate(() => {
    const entete = document.getElementById('entete');
    const r = entete.getBoundingClientRect();
    const dehors = [...entete.querySelectorAll('button, select, input, label')]
      .filter((x) => x.offsetParent && (x.getBoundingClientRect().right > r.right + 1 || x.getBoundingClientRect().left < r.left - 1))
      .map((x) => x.id || x.className || x.tagName);
    return { deborde: entete.scrollWidth - entete.clientWidth, dehors, page: document.documentElement.scrollWidth };
  });
  // Each editor opens once, at the first width, and the window is then made
  // narrower, as a teacher does; the page has laid itself out again once its
  // resize event has been handled and a frame drawn.
  for (const e of editeurs) {
    await env.avecEditeur({ largeur: largeurs[0], page: `editeur-${e}.html` }, async (page) => {
      for (const largeur of largeurs) {
        if (largeur !== largeurs[0]) {
          await page.setViewportSize({ width: largeur, height: 760 });
          await page.waitForFunction((l) => window.innerWidth === l, largeur);
          await page.evaluate(() => new Promise((ok) => requestAnimationFrame(() => requestAnimationFrame(ok))));
        }
        assert.deepEqual(await mesurer(page), { deborde: 0, dehors: [], page: largeur }, `${e} à ${largeur} px`);
      }
    });
  }
  // One sample opened at the narrowest width measures as the narrowed window does.
  await env.avecEditeur({ largeur: largeurs.at(-1), page: 'editeur-jquiz.html' }, async (page) => {
    assert.deepEqual(await mesurer(page), { deborde: 0, dehors: [], page: largeurs.at(-1) }, `jquiz ouvert à ${largeurs.at(-1)} px`);
  });
});

// At the editors' own width the header keeps one line whatever its file
// label says, " — modifié" and long names included ("Créer la page" never
// jumps to a second line as the teacher types); a tool's other create
// buttons wait in the "⋯" menu there, and come back beside the main one in
// a wider window. (QCross's grid landmarks keep its header on two lines at
// that width, whatever the label.)
test('à 1200 px l’en-tête garde une ligne, « — modifié » et nom long compris ; les autres boutons de création dans « ⋯ », revenus plus large', async () => {
  // (and the tightest in another language: QCloze in Spanish)
  const editeurs = [...OUTILS_CATALOGUE.map((t) => t.cle).filter((e) => e !== 'jcross').map((e) => [e, 'fr']), ['jcloze', 'es']];
  const etats = [['', false], ['', true], ['animaux.jmt', true], ['les verbes irréguliers du troisième groupe, révision.jmt', true]];
  const mesurer = (page, [nom, modifie]) => page.evaluate(([n, m]) => {
    window.qbSonde.coque.etat(n, m);
    const milieu = (e) => { const r = e.getBoundingClientRect(); return Math.round(r.top + r.height / 2); };
    const visibles = [...document.querySelector('.ent-actions').children].filter((c) => c.getClientRects().length);
    const milieux = [document.querySelector('#entete .qui'), ...visibles].map(milieu);
    // a cut label cuts the name: what follows it (" — modifié") stays in sight
    const f = document.getElementById('coque-fichier');
    const apres = document.createRange();
    apres.selectNodeContents(f);
    apres.setStartAfter(f.querySelector('.nom'));
    const suite = apres.toString() === '' || apres.getBoundingClientRect().right <= f.getBoundingClientRect().right + 0.5;
    return { ligne: Math.max(...milieux) - Math.min(...milieux) <= 2, suite, hauteur: Math.round(document.getElementById('entete').getBoundingClientRect().height) };
  }, [nom, modifie]);
  for (const [e, langue] of editeurs) {
    await env.avecEditeur({ page: `editeur-${e}.html`, scripts: [`localStorage.setItem('qb-langue', '${langue}');`] }, async (page) => {
      const mesures = [];
      for (const etat of etats) mesures.push(await mesurer(page, etat));
      assert.deepEqual(mesures, etats.map(() => ({ ligne: true, suite: true, hauteur: mesures[0].hauteur })), `${e} ${langue}`);
    });
  }
  await env.avecEditeur({ page: 'editeur-jmix.html' }, async (page) => {
    const places = () => page.$$eval('[data-creer]', (bs) => bs.map((b) => [b.dataset.creer, b.parentElement.id || b.parentElement.className]));
    assert.deepEqual(await places(), [['glisser', 'menu-plus'], ['lignes', 'menu-plus'], ['standard', 'ent-actions']]);
    await page.setViewportSize({ width: 1400, height: 760 });
    await page.waitForFunction(() => document.querySelectorAll('.ent-actions [data-creer]').length === 3);
    assert.deepEqual(await places(), [['glisser', 'ent-actions'], ['lignes', 'ent-actions'], ['standard', 'ent-actions']]);
  });
});

test('largeurs 1200, 1000 et 800 px : barre pleine, barre étroite sans « Réduire », tiroir ouvert par ☰', async () => {
  const cas = [
    { largeur: 1200, nav: 184, menu: false, reduire: true },
    { largeur: 1000, nav: 56, menu: false, reduire: false },
    { largeur: 800, nav: null, menu: true, reduire: false },
  ];
  for (const c of cas) {
    await env.avecEditeur({ largeur: c.largeur }, async (page) => {
      const nav = await boite(page, '#nav');
      const espace = await boite(page, '#espace');
      if (c.nav === null) {
        assert.equal(nav.visible, false, `${c.largeur}`);
        assert.equal(espace.x, 0);
      } else {
        assert.deepEqual([nav.l, nav.visible, espace.x], [c.nav, true, c.nav], `${c.largeur}`);
      }
      assert.equal((await boite(page, '#b-nav')).visible, c.menu, `${c.largeur}`);
      assert.equal((await boite(page, '#b-reduire')).visible, c.reduire, `${c.largeur}`);
      // the work fills the rest of the window, nothing scrolls sideways
      assert.equal(espace.x + espace.l, c.largeur);
      assert.equal(await page.evaluate(() => document.documentElement.scrollWidth), c.largeur);
      if (!c.menu) return;

      // the drawer: ☰ opens it over the work, the focus on the current tool
      await page.click('#b-nav');
      await page.waitForFunction(() => getComputedStyle(document.getElementById('nav')).transform === 'none');
      const tiroir = await boite(page, '#nav');
      assert.deepEqual([tiroir.x, tiroir.l, tiroir.visible], [0, 220, true]);
      assert.equal(await page.evaluate(() => document.activeElement.getAttribute('aria-current')), 'page');
      assert.equal(await page.$eval('#b-nav', (b) => b.getAttribute('aria-expanded')), 'true');
      // Escape closes it, the focus back on ☰
      await page.keyboard.press('Escape');
      assert.equal(await page.evaluate(() => [document.body.classList.contains('nav-ouverte'), document.activeElement.id].join()), 'false,b-nav');
      // a click outside closes it too
      await page.click('#b-nav');
      await page.mouse.click(600, 300);
      assert.equal(await page.evaluate(() => document.body.classList.contains('nav-ouverte')), false);
    });
  }
});

test('mode sombre : le bouton de la barre latérale passe au mode suivant et les couleurs suivent', async () => {
  await env.avecEditeur({}, async (page) => {
    const fond = () => page.$eval('#espace', (e) => getComputedStyle(e).backgroundColor);
    assert.equal(await fond(), 'rgb(243, 242, 239)');
    await page.click('#b-mode');
    assert.equal(await page.evaluate(() => document.documentElement.dataset.mode), 'sombre');
    assert.equal(await page.$eval('#b-mode', (b) => b.title), 'Thème sombre — cliquer pour changer');
    assert.equal(await fond(), 'rgb(15, 16, 18)');
    assert.equal(await page.$eval('.barre.flottante', (b) => getComputedStyle(b).backgroundColor), 'rgb(64, 68, 75)');
    assert.deepEqual((await etatNatif(page)).appels.filter((a) => a.nom === 'log_erreur'), []);
  });
});

// An editor's window, German and dark, while its scripts are still on their
// way (the page parsed, the editor's modules held back): only the mode's
// background shows, never the page's French markup; once the shell has
// laid it out and translated it, the page shows.
test('avant la coque (allemand, sombre) : seulement le fond du mode, jamais le balisage brut ; puis la page traduite', async () => {
  const url = `${env.serveur.url}editeur-jmatch.html`;
  await avecPage(env.navigateur, {
    natif: 'A', neuve: true, contexte: { viewport: { width: 1200, height: 760 } },
    scripts: ["localStorage.setItem('qb-mode', 'sombre'); localStorage.setItem('qb-langue', 'de');"],
  }, async ({ page, erreurs }) => {
    let lacher;
    const retenu = new Promise((ok) => { lacher = ok; });
    await page.route('**/pont-editeur.js', async (r) => { await retenu; await r.continue(); });
    const chargee = page.goto(url);
    await page.waitForFunction(() => document.readyState !== 'loading');
    const avant = await page.evaluate(() => ({
      fond: getComputedStyle(document.documentElement).backgroundColor,
      corps: getComputedStyle(document.body).visibility,
      coque: document.body.classList.contains('coque'),
    }));
    assert.deepEqual(avant, { fond: 'rgb(15, 16, 18)', corps: 'hidden', coque: false });
    // what the window shows: the background alone, one colour (taken without
    // waiting for the page's fonts, which are on their way too)
    const cdp = await page.context().newCDPSession(page);
    const image = Buffer.from((await cdp.send('Page.captureScreenshot', { format: 'png' })).data, 'base64');
    await cdp.detach();
    assert.equal(spawnSync('convert', ['png:-', '-format', '%k', 'info:'], { input: image, encoding: 'utf8' }).stdout.trim(), '1');
    lacher();
    await chargee;
    await page.waitForFunction(() => window.qbSonde?.pret);
    assert.deepEqual(await page.evaluate(() => [getComputedStyle(document.body).visibility, document.documentElement.lang,
      document.querySelector('#nav [aria-current="page"]').title]), ['visible', 'de', 'QMatch — Aktueller Editor']);
    assert.deepEqual(erreurs, []);
  });
});

test('panneau des propriétés : colonne de liste, badge des problèmes, panneau glissant à 1000 px', async () => {
  for (const largeur of [1200, 1000]) {
    await env.avecEditeur({ page: 'essai/essai-proprietes.html', largeur }, async (page) => {
      // the list and its tool row in one column; the status line in the status bar
      assert.deepEqual(await page.$eval('.col-liste', (c) => [...c.children].map((e) => e.className || e.id)), ['liste', 'outils']);
      assert.equal(await page.$eval('#statut', (e) => e.contains(document.getElementById('etat'))), true);
      const bouton = () => page.$eval('#b-props', (b) => [b.querySelector('.badge').hidden, b.querySelector('.badge').textContent, b.getAttribute('aria-label')]);
      assert.deepEqual(await bouton(), [true, '', 'Propriétés']);
      // three problems: counted even with the panel closed
      await page.evaluate(() => { document.getElementById('props').dataset.pb = '3'; window.qbSonde.majStatut(); });
      await page.waitForFunction(() => !document.querySelector('#b-props .badge').hidden);
      assert.deepEqual(await bouton(), [false, '⚠ 3', 'Propriétés — 3 problème(s)']);
      const props = await boite(page, '#props');
      if (largeur === 1200) {
        assert.deepEqual([props.l, props.visible], [220, true]);
        return;
      }
      // narrow: the panel slides in over the work, the focus on its first field
      assert.equal(props.visible, false);
      await page.click('#b-props');
      await page.waitForFunction(() => getComputedStyle(document.getElementById('props')).transform === 'none');
      const ouvert = await boite(page, '#props');
      assert.deepEqual([ouvert.x + ouvert.l, ouvert.l, ouvert.visible], [1000, 300, true]);
      assert.equal(await page.evaluate(() => document.activeElement.id), 'p-points');
      await page.keyboard.press('Escape');
      assert.equal(await page.evaluate(() => [document.body.classList.contains('props-ouvert'), document.activeElement.id].join()), 'false,b-props');
    });
  }
});

test('en anglais : la page, la coque et les textes du noyau traduits', async () => {
  await env.avecEditeur({ scripts: ["localStorage.setItem('qb-langue', 'en');"] }, async (page) => {
    assert.equal(await page.$eval('#o-ajout', (b) => b.textContent.trim()), 'Add a pair');
    assert.equal(await page.$eval('label[for="format"]', (l) => l.textContent), 'Page format:');
    assert.equal(await page.$eval('#format option', (o) => o.textContent), 'Drop-down lists');
    assert.equal(await page.$eval('#etat', (e) => e.textContent), '1 pair(s)');
    assert.equal(await page.$eval('#coque-fichier', (e) => e.textContent), 'untitled');
    assert.equal(await page.$eval('#nav [aria-current="page"]', (b) => b.title), 'QMatch — Current editor');
    assert.equal(await page.$eval('#lignes [data-c="g"]', (t) => t.getAttribute('aria-label')), 'Left item 1');
    assert.equal((await etatNatif(page)).appels.find((a) => a.nom === 'titre').args.titre, 'QMatch — untitled — Quillamberton');
  });
});
