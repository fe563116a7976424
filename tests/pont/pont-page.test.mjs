// The bridge inside a page, in Chromium: start-up steps, the missing native
// global, navigation blocking, the menu entry point and the menu dispatcher.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { preparer } from './commun.mjs';
import { ouvrirPage, etatNatif } from '../outils/navigateur.mjs';

let env;
before(async () => {
  env = await preparer({
    '/version-500.json': (req, res) => { res.writeHead(500, { 'Access-Control-Allow-Origin': '*' }); res.end('non'); },
    '/version-ok.json': (req, res) => {
      res.writeHead(200, { 'Content-Type': 'application/json', 'Access-Control-Allow-Origin': '*' });
      res.end(JSON.stringify({ version: '0.25.0', page: 'https://produit.example/p/' }));
    },
  });
});
after(() => env?.fermer());

async function avecPage(url, options, corps) {
  const o = await ouvrirPage(env.navigateur, url, options);
  try {
    return await corps(o.page, o);
  } finally {
    await o.fermer();
  }
}

test('rechargement avec f : une seule fois, les autres paramètres gardés', async () => {
  const fichier = 'C:\\Mes cours\\exo 1&2.jqz';
  const chargements = async (url, f) => {
    const o = await ouvrirPage(env.navigateur, 'about:blank', { natif: 'A', fichier: f });
    try {
      let n = 0;
      o.page.on('request', (r) => { if (r.isNavigationRequest() && r.url().includes('page-reelle.html')) n += 1; });
      await o.page.goto(url);
      await o.page.waitForFunction(() => window.__chargements !== undefined);
      await o.page.waitForTimeout(200);
      return { n, search: await o.page.evaluate(() => location.search), historique: await o.page.evaluate(() => history.length) };
    } finally {
      await o.fermer();
    }
  };
  const r = await chargements(`${env.reelle}?mode=sombre&x=a%20b`, fichier);
  assert.equal(r.search, `?mode=sombre&x=a%20b&f=${encodeURIComponent(fichier)}`);
  assert.equal(new URLSearchParams(r.search).get('f'), fichier);
  assert.equal(r.n, 2, 'la page se recharge une fois');
  assert.equal(r.historique, 2, 'le rechargement n’ajoute pas d’entrée d’historique');
  assert.deepEqual(await chargements(`${env.reelle}?f=deja`, fichier), { n: 1, search: '?f=deja', historique: 2 });
  // without a file to open, or with an empty one, nothing reloads
  for (const f of [undefined, '']) assert.deepEqual(await chargements(env.reelle, f), { n: 1, search: '', historique: 2 });
});

test('les pages sont servies sous la politique du programme', async (t) => {
  if (!env.serveur.politique) { t.skip('qb-ressources absent'); return; }
  await avecPage(env.reelle, { natif: 'A' }, async (page) => {
    const r = await page.evaluate(() => {
      window.__enLigne = 'bloqué';
      const b = document.createElement('button');
      b.setAttribute('onclick', "window.__enLigne = 'exécuté'");
      document.body.append(b);
      b.click();
      return { enLigne: window.__enLigne, hp: typeof window.hp };
    });
    assert.deepEqual(r, { enLigne: 'bloqué', hp: 'object' });
  });
});

test('le bundle réel publie hp, __qbMenu et qbMoteur avec le global natif, rien sans lui', async () => {
  await avecPage(env.reelle, { natif: 'A' }, async (page, { erreurs }) => {
    const r = await page.evaluate(async () => ({
      hp: typeof window.hp, menu: typeof window.__qbMenu, moteur: Object.keys(window.qbMoteur).sort(),
      buffer: typeof window.qbMoteur.Buffer?.from, version: await window.hp.version(),
    }));
    assert.deepEqual(r, { hp: 'object', menu: 'function', moteur: ['Buffer', 'CATALOGUE', 'Defauts', 'IA', 'Maj', 'TYPES'], buffer: 'function', version: '0.24.0-beta-1' });
    assert.deepEqual(erreurs, []);
  });
  await avecPage(env.reelle, { natif: null, fichier: '/d/a.jqz' }, async (page, { erreurs }) => {
    await page.waitForTimeout(200);
    const r = await page.evaluate(() => ({
      hp: typeof window.hp, menu: typeof window.__qbMenu, moteur: typeof window.qbMoteur, search: location.search,
    }));
    // no bridge: nothing installed, but the start-up steps still ran (the reload with f)
    assert.deepEqual(r, { hp: 'undefined', menu: 'undefined', moteur: 'undefined', search: '?f=%2Fd%2Fa.jqz' });
    assert.deepEqual(erreurs, []);
  });
});

test('le bundle réel : réglages enregistrés par le vrai modèle de réglages, puis relus', async () => {
  await avecPage(env.reelle, { natif: 'A' }, async (page) => {
    const r = await page.evaluate(async () => {
      const chemin = await hp.cfgEnregistrer('jmm', { 'finish-caption': 'Terminé' }, { 'check-caption': 'Contrôler' }, 'ignoré', true);
      const envoi = window.__qbEssai.appels.find((a) => a.nom === 'cfg_ecrire');
      const sous = window.__qbEssai.appels.find((a) => a.nom === 'enregistrer_texte');
      const { Defauts } = window.qbMoteur;
      return {
        chemin,
        memes: envoi.args.contenuB64 === sous.args.contenuB64 && sous.args.defautNom === 'virudiv8.cfg',
        ordre: window.__qbEssai.appels.map((a) => a.nom),
        xml: new TextDecoder('latin1').decode(Uint8Array.from(atob(envoi.args.contenuB64), (c) => c.charCodeAt(0))),
        relu: [Defauts.modeleGlobalDefaut()['check-caption'], Defauts.reglagesDefaut('jmatch')['finish-caption']],
        langue: (await hp.cfgLangue('jmm', 'fr')) !== null,
      };
    });
    assert.equal(r.chemin, 'virudiv8.cfg');
    assert.deepEqual(r.ordre, ['cfg_ecrire', 'enregistrer_texte']);
    assert.ok(r.memes);
    assert.match(r.xml, /<hotpot-config-file>[\s\S]*<jmatch>[\s\S]*Termin\u00e9[\s\S]*<global>[\s\S]*Contr\u00f4ler/);
    assert.deepEqual(r.relu, ['Contrôler', 'Terminé']);
    assert.equal(r.langue, true);
  });
});

test('sans global natif, invoquer rejette avec un texte finissant par le nom de la commande', async () => {
  await avecPage(env.factice, { natif: null }, async (page) => {
    const r = await page.evaluate(async () => {
      const { invoquer, pontPresent } = window.__pontEssai;
      const rejet = await invoquer('secours_info', { chemin: 'x' }).then(() => null, (e) => e);
      return { pontPresent, erreur: rejet instanceof Error, message: rejet.message, hp: typeof window.hp };
    });
    assert.equal(r.pontPresent, false);
    assert.equal(r.hp, 'undefined');
    assert.equal(r.erreur, true);
    assert.match(r.message, /^\S.* : secours_info$/);
  });
});

test('réglages de l’utilisateur semés au démarrage', async () => {
  const cfg = Buffer.from('cfg:{"global":{"a":"1"}}').toString('base64');
  const journal = (options) => avecPage(env.factice, { natif: 'A', ...options }, (page) => page.evaluate(() => window.__moteurFactice.journal));
  assert.deepEqual(await journal({ cfgB64: cfg }), [['ecrire', '/user/virudiv8.cfg'], ['definirCfgUtilisateur', '/user/virudiv8.cfg']]);
  assert.deepEqual(await journal({ cfgB64: '' }), [['definirCfgUtilisateur', '/user/virudiv8.cfg']]);
  assert.deepEqual(await journal({}), [['definirCfgUtilisateur', '/user/virudiv8.cfg']]);
  await avecPage(env.factice, { natif: 'A', cfgB64: cfg }, async (page) => {
    assert.equal(await page.evaluate(() => window.__moteurFactice.fs.readFileSync('/user/virudiv8.cfg', 'utf8')), 'cfg:{"global":{"a":"1"}}');
  });
});

test('touches et boutons de navigation bloqués, menu contextuel dans les champs seulement', async () => {
  await avecPage(env.factice, { natif: 'A' }, async (page) => {
    const r = await page.evaluate(() => {
      const touche = (init) => {
        let atteint = false;
        const ecoute = () => { atteint = true; };
        document.body.addEventListener('keydown', ecoute);
        const libre = document.body.dispatchEvent(new KeyboardEvent('keydown', { bubbles: true, cancelable: true, ...init }));
        document.body.removeEventListener('keydown', ecoute);
        return { libre, atteint };
      };
      const souris = (type, button) => document.body.dispatchEvent(new MouseEvent(type, { bubbles: true, cancelable: true, button }));
      const menu = (id) => document.getElementById(id).dispatchEvent(new MouseEvent('contextmenu', { bubbles: true, cancelable: true, button: 2 }));
      return {
        bloquees: [
          { key: 'F5' }, { key: 'BrowserRefresh' }, { key: 'BrowserBack' }, { key: 'BrowserForward' },
          { key: 'r', ctrlKey: true }, { key: 'R', ctrlKey: true, shiftKey: true }, { key: 'r', metaKey: true },
          { key: 'ArrowLeft', altKey: true }, { key: 'ArrowRight', altKey: true },
        ].map(touche),
        libres: [{ key: 'r' }, { key: 'ArrowLeft' }, { key: 'F6' }, { key: 's', ctrlKey: true }, { key: 'ArrowRight', ctrlKey: true }].map(touche),
        boutons: [3, 4, 0, 1, 2].map((b) => [souris('mousedown', b), souris('mouseup', b)]),
        menus: Object.fromEntries(['zone', 'champ', 'edit', 'edit-vide', 'edit-faux', 'neutre'].map((id) => [id, menu(id)])),
      };
    });
    for (const b of r.bloquees) assert.deepEqual(b, { libre: false, atteint: false });
    for (const l of r.libres) assert.deepEqual(l, { libre: true, atteint: true });
    assert.deepEqual(r.boutons, [[false, false], [false, false], [true, true], [true, true], [true, true]]);
    assert.deepEqual(r.menus, { zone: true, champ: true, edit: true, 'edit-vide': true, 'edit-faux': false, neutre: false });

    // real key presses: the page survives F5, Ctrl+R, Ctrl+Shift+R and Alt+Left
    await page.evaluate(() => { window.__marque = 'ici'; });
    await page.click('#neutre');
    for (const k of ['F5', 'Control+r', 'Control+Shift+R', 'Alt+ArrowLeft']) await page.keyboard.press(k);
    await page.mouse.click(10, 10, { button: 'right' });
    await page.waitForTimeout(300);
    assert.equal(await page.evaluate(() => window.__marque), 'ici');
  });
});

test('__qbMenu appelle les écouteurs dans l’ordre, sans les attendre', async () => {
  await avecPage(env.factice, { natif: 'A' }, async (page) => {
    const r = await page.evaluate(async () => {
      const vide = window.__qbMenu('enregistrer-puis-fermer');
      const vus = [];
      hp.onMenu(async (canal, ...args) => { vus.push(['premier', canal, ...args]); await new Promise((ok) => setTimeout(ok, 50)); vus.push('premier fini'); });
      hp.onMenu(() => { throw new Error('écouteur en panne'); });
      hp.onMenu((canal, ...args) => { vus.push(['second', canal, ...args]); });
      const r = window.__qbMenu('enregistrer-puis-fermer', 1, { a: 2 });
      const immediat = [...vus];
      await new Promise((ok) => setTimeout(ok, 100));
      return { vide, r, immediat, vus };
    });
    assert.equal(r.vide, undefined);
    assert.equal(r.r, undefined);
    assert.deepEqual(r.immediat, [['premier', 'enregistrer-puis-fermer', 1, { a: 2 }], ['second', 'enregistrer-puis-fermer', 1, { a: 2 }]]);
    assert.equal(r.vus.at(-1), 'premier fini');
  });
});

test('declencher : actions, canaux et rôles d’édition', async (t) => {
  const declencher = (page, entree) => page.evaluate((e) => window.__pontEssai.declencher(e), entree);

  await t.test('canal vers les écouteurs, fermer et manuel vers le natif', async () => {
    await avecPage(env.factice, { natif: 'A' }, async (page) => {
      await page.evaluate(() => { window.__vus = []; hp.onMenu((...a) => window.__vus.push(a)); });
      await declencher(page, { label: 'Enregistrer', canal: 'enregistrer', accel: 'CmdOrCtrl+S' });
      await declencher(page, { label: 'Insérer', canal: 'inserer', args: ['image', 2] });
      await declencher(page, { label: 'Récents', action: 'fichiers-recents' });
      await declencher(page, { label: 'Fermer', action: 'fermer' });
      await declencher(page, { label: 'Manuel', action: 'manuel' });
      assert.deepEqual(await page.evaluate(() => window.__vus), [['enregistrer'], ['inserer', 'image', 2], [undefined]]);
      assert.deepEqual((await etatNatif(page)).appels, [{ nom: 'fermer_fenetre' }, { nom: 'ouvrir_manuel' }]);
    });
  });

  await t.test('à propos', async () => {
    await avecPage(env.factice, { natif: 'A' }, async (page) => {
      await declencher(page, { label: 'À propos', action: 'apropos' });
      assert.deepEqual((await etatNatif(page)).infos, [
        'Quillamberton 0.24.0\n\nOutil auteur.\n\nNuméro complet : 0.24.0-beta-1\nPage de téléchargement : https://produit.example/telecharger/',
      ]);
    });
  });

  await t.test('maj : site injoignable, erreur HTTP, nouvelle version', async () => {
    const cas = [
      [undefined, /^Impossible de vérifier pour le moment\.\n\S/],
      [`${env.site.url}version-500.json`, /^Impossible de vérifier pour le moment\.\nle site a répondu 500$/],
      [`${env.site.url}version-ok.json`, /^Une nouvelle version est disponible : 0\.25\.0 \(vous avez la 0\.24\.0\)\.\nPage de téléchargement : https:\/\/produit\.example\/p\/$/],
    ];
    for (const [majUrl, attendu] of cas) {
      await avecPage(env.factice, { natif: 'A', majUrl }, async (page) => {
        await declencher(page, { label: 'Mises à jour', action: 'maj' });
        const { infos } = await etatNatif(page);
        assert.equal(infos.length, 1);
        assert.match(infos[0], attendu);
      });
    }
  });

  await t.test('verifierMaj : délai de 8 s sur l’horloge du test', async () => {
    let servi = null;
    const suspendu = new Promise((ok) => { servi = ok; });
    const { page, fermer } = await ouvrirPage(env.navigateur, env.factice, { natif: 'A', majUrl: `${env.site.url}version-lente.json`, horloge: 0 });
    try {
      await page.route('**/version-lente.json*', async (route) => { servi(); await new Promise(() => {}); void route; });
      const r = page.evaluate(() => hp.verifierMaj());
      await suspendu;
      await page.clock.runFor(8000);
      const rec = await r;
      assert.equal(rec.etat, 'injoignable');
      assert.equal(rec.installee, '0.24.0-beta-1');
      assert.equal(rec.page, 'https://produit.example/telecharger/');
      assert.ok(rec.message.length > 0);
    } finally {
      await fermer();
    }
  });

  await t.test('coller : sans champ rien, presse-papiers vide rien, sinon au curseur', async () => {
    await avecPage(env.factice, { natif: 'A', natifA: { reponses: { lire_presse_papiers: 'COLLÉ' } } }, async (page) => {
      await page.evaluate(() => document.activeElement?.blur());
      await declencher(page, { role: 'paste', label: 'Coller' });
      assert.deepEqual((await etatNatif(page)).appels, []);

      await page.evaluate(() => { const z = document.getElementById('zone'); z.focus(); z.setSelectionRange(1, 2); });
      await declencher(page, { role: 'paste', label: 'Coller' });
      assert.deepEqual(await page.evaluate(() => [document.getElementById('zone').value, document.activeElement.id]), ['aCOLLÉc', 'zone']);

      await page.evaluate(() => { window.__qbEssai.reponses.lire_presse_papiers = ''; });
      await page.evaluate(() => document.getElementById('champ').focus());
      await declencher(page, { role: 'paste', label: 'Coller' });
      assert.deepEqual(await page.evaluate(() => [document.getElementById('champ').value, document.activeElement.id]), ['', 'champ']);

      await page.evaluate(() => { window.__qbEssai.echecs.lire_presse_papiers = 'presse-papiers illisible'; });
      await declencher(page, { role: 'paste', label: 'Coller' });
      assert.equal(await page.evaluate(() => document.getElementById('champ').value), '');

      await page.evaluate(() => document.getElementById('zone').focus());
      await declencher(page, { role: 'selectAll', label: 'Tout sélectionner' });
      assert.deepEqual(await page.evaluate(() => { const z = document.getElementById('zone'); return [z.selectionStart, z.selectionEnd]; }), [0, 7]);
    });
  });
});

test('aléa semé par le test', async () => {
  const tirages = async () => avecPage(env.factice, { natif: 'A', graine: 42 }, (page) => page.evaluate(() => [Math.random(), Math.random()]));
  const a = await tirages();
  assert.deepEqual(await tirages(), a);
  assert.ok(a.every((x) => x >= 0 && x < 1));
});
