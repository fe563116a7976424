// Pages under the real content-security policy, in headless Chromium, served
// by the loopback test server (build/qb-ressources), which answers through
// the same lookup and page server as the program's windows.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { spawn, execFileSync } from 'node:child_process';
import { createInterface } from 'node:readline';
import { mkdtempSync, mkdirSync, readFileSync, writeFileSync, rmSync, existsSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import http from 'node:http';
import https from 'node:https';
import { lancerNavigateur, avecPage, NOM_GLOBAL_NATIF } from '../outils/navigateur.mjs';
import { OUTILS_CATALOGUE } from '../../moteur/catalogue.mjs';

const racine = fileURLToPath(new URL('../..', import.meta.url));
const serveurRessources = join(racine, 'build', 'qb-ressources');
const application = JSON.parse(readFileSync(join(racine, 'moteur', 'application.json'), 'utf8'));

// A 1 x 1 PNG picture.
const PNG = Buffer.from(
  'iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAQAAAC1HAwCAAAAC0lEQVR42mNk+A8AAQUBAScY42YAAAAASUVORK5CYII=',
  'base64',
);

const processus = [];
const serveurs = [];
let navigateur;
let temp;

// Starts `qb-ressources servir` and answers its origin.
async function demarrerServeurRessources(args = []) {
  const p = spawn(serveurRessources, ['servir', '--port', '0', ...args], { stdio: ['ignore', 'pipe', 'inherit'] });
  processus.push(p);
  const lignes = createInterface({ input: p.stdout });
  const origine = await new Promise((resoudre, rejeter) => {
    lignes.once('line', resoudre);
    p.once('exit', (code) => rejeter(new Error(`qb-ressources s'est arrêté (${code})`)));
  });
  return origine.trim();
}

// Fake outside hosts on the loopback: every request is recorded.
function ecouter(serveur) {
  serveurs.push(serveur);
  return new Promise((r) => serveur.listen(0, '127.0.0.1', () => r(serveur.address().port)));
}
const recues = [];
function repondre(req, res) {
  recues.push({ hote: req.headers.host, chemin: req.url });
  res.writeHead(200, {
    'Content-Type': req.url.endsWith('.png') ? 'image/png' : 'application/json',
    'Access-Control-Allow-Origin': '*',
  });
  res.end(req.url.endsWith('.png') ? PNG : '{"version":"0.0.0"}');
}

let portHttps;
let portHttp;

before(async () => {
  assert.ok(existsSync(serveurRessources), `${serveurRessources} manque : construire d'abord (make)`);
  temp = mkdtempSync(join(tmpdir(), 'qb-politique-'));
  execFileSync('openssl', ['req', '-x509', '-newkey', 'rsa:2048', '-nodes', '-days', '1', '-subj', '/CN=images.example',
    '-keyout', join(temp, 'cle.pem'), '-out', join(temp, 'cert.pem')], { stdio: 'ignore' });
  portHttps = await ecouter(https.createServer(
    { key: readFileSync(join(temp, 'cle.pem')), cert: readFileSync(join(temp, 'cert.pem')) }, repondre));
  portHttp = await ecouter(http.createServer(repondre));
  navigateur = await lancerNavigateur([
    // Outside hosts are the fake ones above; the maker's site (https, port 443) too.
    `--host-resolver-rules=MAP ${application.site_hote}:443 127.0.0.1:${portHttps}, MAP *.example 127.0.0.1`,
  ]);
});

after(async () => {
  await navigateur?.close();
  for (const p of processus) p.kill();
  for (const s of serveurs) s.close();
  if (temp) rmSync(temp, { recursive: true, force: true });
});

// `corps({ page, reponse })` on the address, in a context closed afterwards
// (`scripts`: init scripts of the top frame).
function ouvrir(origine, chemin, corps, scripts = []) {
  return avecPage(navigateur, { contexte: { ignoreHTTPSErrors: true }, scripts },
    async ({ page }) => corps({ page, reponse: await page.goto(origine + chemin) }));
}

test('une page d\'essai sous la politique réelle', async (t) => {
  const origine = await demarrerServeurRessources(['--dossier', join(racine, 'tests', 'fixtures', 'politique')]);
  await ouvrir(origine, '/page', async ({ page, reponse }) => {
    assert.equal(reponse.status(), 200);
    const politique = reponse.headers()['content-security-policy'];
    assert.match(politique, /script-src 'self' 'unsafe-inline' 'wasm-unsafe-eval' 'sha256-/);
    await page.waitForFunction(() => window.enLigne === true);

    await t.test('le fichier de script et le script en ligne listé s\'exécutent', async () => {
      assert.equal(await page.evaluate(() => window.fichierCharge), true);
    });

    await t.test('un attribut onclick et une adresse javascript: ne font rien, le même gestionnaire posé par script agit', async () => {
      await page.click('#attribut');
      await page.click('#lien');
      await page.click('#script');
      // An attribute handler would run during the click itself; a "javascript:"
      // address runs as a navigation task, soon after, or is refused and
      // reported as a violation of the policy.
      await page.waitForFunction(() => window.violations.some((v) => v.directive === 'script-src-elem' && v.adresse === 'inline'));
      assert.deepEqual(await page.evaluate(() => window.clics), ['script']);
    });

    await t.test('l\'attribut style s\'applique', async () => {
      assert.equal(await page.evaluate(() => getComputedStyle(document.getElementById('style')).color), 'rgb(1, 2, 3)');
    });

    await t.test('une image https se charge, la même en http est bloquée', async () => {
      const charger = (adresse) => page.evaluate((a) => new Promise((r) => {
        const img = new Image();
        img.onload = () => r(img.naturalWidth);
        img.onerror = () => r('erreur');
        img.src = a;
        document.body.append(img);
      }), adresse);
      assert.equal(await charger(`https://images.example:${portHttps}/image.png`), 1);
      assert.equal(await charger(`http://images.example:${portHttp}/image.png`), 'erreur');
      const violations = await page.evaluate(() => window.violations);
      assert.ok(violations.some((v) => v.directive === 'img-src' && v.adresse.startsWith('http://images.example')));
      assert.ok(!recues.some((r) => r.hote === `images.example:${portHttp}`), 'la requête http est partie');
    });

    await t.test('fetch vers le site du fabricant passe, vers un autre hôte https est bloqué', async () => {
      const charger = (adresse) => page.evaluate((a) => fetch(a).then((r) => r.status, (e) => `refus : ${e.name}`), adresse);
      assert.equal(await charger(`https://${application.site_hote}/version.json`), 200);
      assert.ok(recues.some((r) => r.hote === application.site_hote && r.chemin === '/version.json'));
      assert.equal(await charger(`https://autre.example:${portHttps}/version.json`), 'refus : TypeError');
      assert.ok(!recues.some((r) => r.hote.startsWith('autre.example')), 'la requête vers autre.example est partie');
      const violations = await page.evaluate(() => window.violations);
      assert.ok(violations.some((v) => v.directive === 'connect-src' && v.adresse.startsWith('https://autre.example')));
    });
  });
});

test('un script écrit dans un cadre srcdoc ne s\'exécute pas', async () => {
  const origine = await demarrerServeurRessources(['--dossier', join(racine, 'tests', 'fixtures', 'politique')]);
  await ouvrir(origine, '/cadre.html', async ({ page }) => {
    // The frame's script, had it run, would have posted its message while
    // its document loaded: once it has loaded, a message the page posts to
    // itself comes after any message of the frame.
    await page.waitForFunction(() => {
      const d = document.getElementById('cadre').contentDocument;
      return d?.URL === 'about:srcdoc' && d.readyState === 'complete';
    });
    await page.evaluate(() => new Promise((ok) => {
      addEventListener('message', function suite(e) {
        if (e.data === 'fin des messages') { removeEventListener('message', suite); ok(); }
      });
      postMessage('fin des messages', '*');
    }));
    assert.deepEqual(await page.evaluate(() => window.depuisCadre.filter((m) => m !== 'fin des messages')), []);
  });
});

test('le script en ligne d\'une page aux fins de ligne CR LF et CR garde son empreinte', async () => {
  const dossier = join(temp, 'crlf');
  mkdirSync(dossier);
  writeFileSync(join(dossier, 'page.html'),
    '<!DOCTYPE html>\r\n<html><body>\r\n<script>\r\n  window.ok = 1;\r  window.ok += 1;\r\n</script>\r\n</body></html>\r\n');
  const origine = await demarrerServeurRessources(['--dossier', dossier]);
  await ouvrir(origine, '/page.html', async ({ page }) => {
    await page.waitForFunction(() => window.ok === 2, null, { timeout: 5000 });
  });
});

test('la page d\'accueil de la table embarquée affiche le produit et sa version', async () => {
  const origine = await demarrerServeurRessources();
  // a native side that answers nothing: the page's scripts all run under the policy
  const natifMuet = `window.${NOM_GLOBAL_NATIF} = { invoke: async () => null };`;
  await ouvrir(origine, '/accueil.html', async ({ page, reponse }) => {
    assert.ok(reponse.headers()['content-security-policy']);
    await page.waitForFunction(() => /^Version \d/.test(document.getElementById('version').textContent));
    assert.equal(await page.textContent('h1'), application.produit);
    assert.equal(await page.textContent('#version'),
      `Version ${application.version.replace(/-.*$/, '')} (bêta) — ${OUTILS_CATALOGUE.map((t) => t.nom).join(', ')}`);
    // the tools, the mode button with its icon, the languages
    assert.equal(await page.locator('#outils .type').count(), OUTILS_CATALOGUE.length);
    assert.equal(await page.locator('#b-mode svg.ico').count(), 1);
    assert.equal(await page.locator('#langue option').count(), 7);
    const absente = await page.goto(`${origine}/`);
    assert.equal(absente.status(), 500);
    assert.equal(await absente.text(), 'asset not found: index.html');
  }, [natifMuet]);
});
