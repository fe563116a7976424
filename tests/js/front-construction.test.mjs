// The front-end build: one source for the program's identity, the layout of
// web/genere/, and the check that each application page has one inline script.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, mkdirSync, writeFileSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { verifierPages, scriptsEnLigne } from '../../web/construire.mjs';
import * as application from '../../web/application.mjs';

const racine = fileURLToPath(new URL('../..', import.meta.url));

test('l\'identité du programme vient d\'une seule source', () => {
  const json = JSON.parse(readFileSync(join(racine, 'web', 'application.json'), 'utf8'));
  assert.equal(application.PRODUIT, 'Quillamberton');
  assert.equal(application.VERSION, '0.24.0-beta-1');
  assert.equal(application.VERSION, json.version);
  assert.equal(JSON.parse(readFileSync(join(racine, 'package.json'), 'utf8')).version, json.version);
  assert.match(application.IDENTIFIANT, /^[a-z]{2}\.[a-z0-9-]+\.quillamberton$/);
  assert.match(application.SITE_ORIGINE, /^https:\/\/[a-z0-9.-]+\.example$/);
  // The pages' bundle carries the same values.
  const paquet = readFileSync(join(racine, 'web', 'genere', 'pont-api.js'), 'utf8');
  assert.ok(paquet.includes(`"${json.version}"`));
});

test('la page d\'accueil est dans le dossier généré', () => {
  const page = readFileSync(join(racine, 'web', 'genere', 'accueil.html'), 'utf8');
  assert.equal(page, readFileSync(join(racine, 'pages', 'accueil.html'), 'utf8'));
  assert.equal(scriptsEnLigne(page).length, 1);
});

test('scripts en ligne d\'une page', () => {
  // The same cases as the native reading that hashes them.
  const cas = [
    ['<script src="a.js"></script><script>un()</script>', ['un()']],
    ['<SCRIPT type="module">deux()</SCRIPT >', ['deux()']],
    ['<!-- <script>commentaire()</script> --><script>vrai()</script>', ['vrai()']],
    ["<style>p::before{content:'<script>x()</script>'}</style>", []],
    ['<textarea><script>pas()</script></textarea><script>oui()</script>', ['oui()']],
    ['<script data-x="a>b">if (a > b && c < d) f(\'</scrip\');</script>', ["if (a > b && c < d) f('</scrip');"]],
    ['<script>a()</script><p>texte</p><script>\n b()\n</script>', ['a()', '\n b()\n']],
    ['<scripts>rien</scripts><p>sans script</p>', []],
    ['<script></script>', []],
    ['<script>var s = "<!-- pas un commentaire -->";</script>', ['var s = "<!-- pas un commentaire -->";']],
  ];
  for (const [html, attendus] of cas) assert.deepEqual(scriptsEnLigne(html), attendus, html);
});

test('chaque page d\'application a exactement un script en ligne', () => {
  const d = mkdtempSync(join(tmpdir(), 'qb-pages-'));
  try {
    writeFileSync(join(d, 'accueil.html'), '<html><script src="a.js"></script><script>ok()</script></html>');
    mkdirSync(join(d, 'manuel'));
    writeFileSync(join(d, 'manuel', 'fr.html'), '<html><p>le manuel n\'a pas de script</p></html>');
    assert.doesNotThrow(() => verifierPages(d));
    writeFileSync(join(d, 'editeur-jquiz.html'), '<html><script>a()</script><script>b()</script></html>');
    writeFileSync(join(d, 'editeur-jmix.html'), '<html><script src="x.js"></script></html>');
    assert.throws(() => verifierPages(d), (e) => {
      assert.match(e.message, /editeur-jmix\.html : 0 scripts en ligne/);
      assert.match(e.message, /editeur-jquiz\.html : 2 scripts en ligne/);
      assert.doesNotMatch(e.message, /accueil|manuel/);
      return true;
    });
  } finally {
    rmSync(d, { recursive: true, force: true });
  }
});
