// The real program under Xvfb: the home window, page serving under the
// policy, the page bridge and its frames, navigation, browser storage.
// (Native dialogs and the teachers' build: dialogues.test.mjs.)
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync, existsSync, writeFileSync } from 'node:fs';
import { spawnSync } from 'node:child_process';
import { join } from 'node:path';
import {
  BUILD, programmesSousXvfb, dossiersUtilisateur, environnementWeb, capture, pixel,
} from './outils-hote.mjs';

const { avecProgramme, ecran } = programmesSousXvfb();

test('sans argument, seule la fenêtre « main » s\'ouvre, centrée, sur sa page servie par la table', async () => {
  await avecProgramme({}, async (p) => {
    await p.attendre((e) => e.peinte && e.peinte.fenetre === 'main');
    const creees = p.fenetresCreees();
    assert.equal(creees.length, 1);
    assert.deepEqual(
      { label: creees[0].label, page: creees[0].page, titre: creees[0].titre, scripts: creees[0].scripts },
      { label: 'main', page: 'accueil.html', titre: 'Quillamberton', scripts: [] },
    );
    const g = await p.geometrie('main');
    assert.equal(g.titre, 'Quillamberton');
    assert.deepEqual([g.largeur, g.hauteur], [560, 690]);
    assert.deepEqual([g.x, g.y], [(1280 - 560) / 2, (1024 - 690) / 2]);
    const page = await p.eval('main', `
      const r = await fetch(location.href);
      return { adresse: location.href, texte: document.body.innerText, type: r.headers.get('content-type'),
               politique: r.headers.get('content-security-policy') };`);
    assert.equal(page.adresse, 'qb://app/accueil.html');
    assert.match(page.texte, /Quillamberton/);
    assert.match(page.texte, /Version 0\.24\.0 \(bêta\)/);
    assert.match(page.type, /^text\/html/);
    assert.match(page.politique, /^default-src 'self'; /);
    assert.match(page.politique, /script-src 'self' 'unsafe-inline' 'wasm-unsafe-eval'( 'sha256-[A-Za-z0-9+/=]+')+/);

    // What the teacher sees: the window on the page's background colour (the
    // light palette's).
    mkdirSync(join(BUILD, 'captures'), { recursive: true });
    const png = capture(ecran(), join(BUILD, 'captures', 'accueil.png'));
    assert.equal(pixel(png, g.x + 10, g.y + 10), '#f3f2ef');
    assert.notEqual(pixel(png, 5, 5), '#f3f2ef');
    // Not maximizable, and nothing else opened meanwhile.
    assert.equal(g.maximisee, false);
    assert.equal(g.agrandissable, false);
    assert.equal(p.fenetresCreees().length, 1);
  });
});

test('une adresse inconnue de la table répond 500 en texte simple, sans politique', async () => {
  await avecProgramme({}, async (p) => {
    await p.attendre((e) => e.peinte && e.peinte.fenetre === 'main');
    const r = await p.eval('main', `
      const r = await fetch('qb://app/Accueil.html');
      return { statut: r.status, type: r.headers.get('content-type'), politique: r.headers.get('content-security-policy'), texte: await r.text() };`);
    assert.deepEqual(r, { statut: 500, type: 'text/plain', politique: null, texte: 'asset not found: Accueil.html' });
  });
});

test('la fenêtre ne quitte jamais les pages du programme', async () => {
  await avecProgramme({}, async (p, dossiers) => {
    await p.attendre((e) => e.peinte && e.peinte.fenetre === 'main');
    const refus = p.suivant((e) => e.navigation_refusee);
    await p.eval('main', `location.href = 'https://example.org/'; return 1;`);
    assert.equal((await refus).navigation_refusee.adresse, 'https://example.org/');
    // Local files and data addresses never load either; no new window opens.
    await p.eval('main', `location.href = 'file:///etc/passwd'; return 1;`);
    await p.eval('main', `location.href = 'data:text/html,x'; return 1;`);
    await p.eval('main', `window.open('qb://app/accueil.html'); window.open('https://example.org/'); return 1;`);
    // Nor does a download write anything.
    await p.eval('main', `for (const href of [URL.createObjectURL(new Blob(['x'])), 'application.js']) {
        const a = document.createElement('a'); a.download = 'fuite.txt'; a.href = href;
        document.body.append(a); a.click();
      } return 1;`);
    await new Promise((ok) => setTimeout(ok, 1500));
    const fuites = spawnSync('find', [dossiers.base, '-name', 'fuite*'], { encoding: 'utf8' }).stdout.trim();
    assert.equal(fuites, '');
    assert.equal(await p.eval('main', 'return location.href'), 'qb://app/accueil.html');
    assert.equal(p.fenetresCreees().length, 1);
  });
});

test('un attribut onclick ne s\'exécute pas sous la politique ; le même gestionnaire posé par script fonctionne', async () => {
  await avecProgramme({ fixtures: true }, async (p) => {
    await p.attendre((e) => e.peinte);
    await p.eval('main', `location.href = 'essai-onclick.html'; return 1;`);
    await p.attendre((e) => e.peinte && e.peinte.adresse.endsWith('essai-onclick.html'));
    const r = await p.eval('main', `
      document.getElementById('attribut').click();
      document.getElementById('script').click();
      document.getElementById('lien').click();
      await new Promise((ok) => setTimeout(ok, 200));
      return { attribut: window.parAttribut ?? null, script: window.parScript ?? null, lien: window.parLien ?? null };`);
    assert.deepEqual(r, { attribut: null, script: true, lien: null });
  });
});

test('un cadre ne peut pas appeler de commande ; le haut de la page le peut', async () => {
  await avecProgramme({ fixtures: true }, async (p) => {
    await p.attendre((e) => e.peinte);
    await p.eval('main', `location.href = 'essai-cadres.html'; return 1;`);
    await p.attendre((e) => e.peinte && e.peinte.adresse.endsWith('essai-cadres.html'));
    // The two frames report once their calls are answered. The preview's
    // script, had it run, would have posted its message while its document
    // loaded: once it has loaded, a message the page posts to itself comes
    // after any message of the preview.
    const rapports = await p.eval('main', `
      while (window.rapports.length < 2) await new Promise((ok) => setTimeout(ok, 20));
      const apercu = document.getElementById('apercu');
      while (apercu.contentDocument?.URL !== 'about:srcdoc' || apercu.contentDocument.readyState !== 'complete') {
        await new Promise((ok) => setTimeout(ok, 20));
      }
      const marque = 'fin des messages';
      await new Promise((ok) => {
        addEventListener('message', function suite(e) {
          if (e.data === marque) { removeEventListener('message', suite); ok(); }
        });
        postMessage(marque, '*');
      });
      return window.rapports.filter((r) => r !== marque).sort((a, b) => a.origine.localeCompare(b.origine));`);
    assert.equal(rapports.length, 2);
    const [isole, meme] = rapports; // "null" sorts before "qb://app"
    // (A frame of the program's own origin can call its parent's functions, as
    // any document of one origin can: only the program's files run there.)
    assert.equal(isole.origine, 'null');
    assert.equal(meme.origine, 'qb://app');
    for (const r of rapports) {
      assert.equal(r.globale, 'undefined'); // no bridge of its own
      assert.equal(r.direct, 'refuse : appel refusé'); // the raw handler refuses
      assert.equal(r.jeton, 'refuse : appel refusé'); // and a guessed token
    }
    assert.equal(isole.parent, 'refuse : SecurityError'); // a sandboxed frame cannot reach the page's
    // A preview written into a frame runs no script at all: it inherits the
    // page's policy, so it neither reported nor renamed the window.
    assert.equal(rapports.some((r) => r.origine === 'apercu'), false);
    assert.notEqual((await p.geometrie('main')).titre, 'pirate');
    // The page itself reaches the native side.
    assert.deepEqual(await p.invoquer('main', 'titre', { titre: 'Cadres' }), { valeur: null });
    assert.equal((await p.geometrie('main')).titre, 'Cadres');
    const inconnue = await p.invoquer('main', 'commande_qui_n_existe_pas', {});
    assert.deepEqual(inconnue, { erreur: 'commande introuvable : commande_qui_n_existe_pas', genre: 'string' });
  });
});

// The pages write in the desktop's interface font, which the host names
// them from the GTK settings: a generic family for fontconfig's "Sans" (the
// default without a desktop), else the family itself.
test('les pages écrivent dans la police d\'interface du bureau, nommée par l\'hôte', async () => {
  const police = "return [getComputedStyle(document.documentElement).getPropertyValue('--qb-police-bureau').trim(), " +
    "getComputedStyle(document.querySelector('.type b')).fontFamily]";
  await avecProgramme({}, async (p) => {
    await p.attendre((e) => e.peinte && e.peinte.fenetre === 'main');
    assert.deepEqual(await p.eval('main', police), ['sans-serif', 'sans-serif, sans-serif']);
  });
  const dossiers = dossiersUtilisateur();
  try {
    mkdirSync(join(dossiers.XDG_CONFIG_HOME, 'gtk-3.0'));
    writeFileSync(join(dossiers.XDG_CONFIG_HOME, 'gtk-3.0', 'settings.ini'), '[Settings]\ngtk-font-name=DejaVu Serif Bold 11\n');
    await avecProgramme({ dossiers }, async (p) => {
      await p.attendre((e) => e.peinte && e.peinte.fenetre === 'main');
      assert.deepEqual(await p.eval('main', police), ['"DejaVu Serif"', '"DejaVu Serif", sans-serif']);
    });
  } finally {
    dossiers.effacer();
  }
});

test('sans GPU, les pages sont peintes sur le processeur et sans composition ; une valeur déjà posée par l\'utilisateur reste la sienne', async () => {
  const environ = (p) => {
    const env = environnementWeb(p.enfant.pid);
    return [env.WEBKIT_SKIA_ENABLE_CPU_RENDERING, env.WEBKIT_DISABLE_COMPOSITING_MODE];
  };
  // OpenGL emulated in software stands for a machine without a GPU
  for (const [composition, attendu] of [[undefined, ['1', '1']], ['0', ['1', '0']]]) {
    await avecProgramme({ env: { LIBGL_ALWAYS_SOFTWARE: '1', WEBKIT_DISABLE_COMPOSITING_MODE: composition } }, async (p) => {
      await p.attendre((e) => e.peinte && e.peinte.fenetre === 'main');
      assert.deepEqual(environ(p), attendu, `WEBKIT_DISABLE_COMPOSITING_MODE donné : ${composition}`);
    });
  }
});

test('le stockage du navigateur est gardé d\'une exécution à l\'autre', async () => {
  const dossiers = dossiersUtilisateur();
  try {
    await avecProgramme({ dossiers }, async (p) => {
      await p.attendre((e) => e.peinte);
      await p.eval('main', `localStorage.setItem('qb-essai', 'gardé'); return 1;`);
      p.envoyer({ fermeture: 'main' });
      assert.equal((await p.fin).code, 0);
    });
    await avecProgramme({ dossiers }, async (p) => {
      await p.attendre((e) => e.peinte);
      assert.equal(await p.eval('main', `return localStorage.getItem('qb-essai')`), 'gardé');
    });
    assert.ok(existsSync(join(dossiers.XDG_DATA_HOME, 'fr.tessivandorn.quillamberton')));
  } finally {
    dossiers.effacer();
  }
});
