// The front-end build: one source for the program's identity, the layout of
// web/genere/, the parts the editor pages share written into them, and the
// check that each application page has one inline script.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, mkdirSync, writeFileSync, readFileSync, readdirSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { execFileSync } from 'node:child_process';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { verifierPages, scriptsEnLigne, assemblerPage, feuillesEnLigne, PARTIES } from '../../web/construire.mjs';
import * as application from '../../moteur/application.mjs';
import { build } from 'esbuild';
import { pluginCatalogue, litteralGele } from '../../moteur/construire.mjs';
import { CATALOGUE } from '../../moteur/catalogue.mjs';

const racine = fileURLToPath(new URL('../..', import.meta.url));

test('l\'identité du programme vient d\'une seule source', () => {
  const json = JSON.parse(readFileSync(join(racine, 'moteur', 'application.json'), 'utf8'));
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
  // the source page with its stylesheets written in: its bridge is a classic script, with no preload links
  const source = readFileSync(join(racine, 'pages', 'accueil.html'), 'utf8');
  assert.equal(page, feuillesEnLigne(source, (f) => readFileSync(join(racine, 'pages', f), 'utf8')));
  // its own script is a file: the page holds no inline script
  assert.deepEqual(scriptsEnLigne(page), []);
});

test('les feuilles de style liées sont écrites dans les pages, à leur place', () => {
  const feuilles = { 'a.css': 'p { color: red; }\n', 'b.css': 'em { margin: 0 }' };
  const lire = (f) => {
    if (!(f in feuilles)) throw new Error(`${f} absent`);
    return feuilles[f];
  };
  assert.equal(feuillesEnLigne('<head><link rel="stylesheet" href="a.css">\n<style>x{}</style>\n<link rel="stylesheet" href="b.css"></head>', lire),
    '<head><style>\np { color: red; }\n</style>\n<style>x{}</style>\n<style>\nem { margin: 0 }</style></head>');
  assert.equal(feuillesEnLigne('<link rel="icon" href="a.png"><p>rien</p>', lire), '<link rel="icon" href="a.png"><p>rien</p>');
  for (const [html, erreur] of [
    ['<link rel="stylesheet" href="c.css">', /c\.css absent/],
    ['<link rel="stylesheet" href="sous/a.css">', /hors du dossier des pages : sous\/a\.css/],
    ['<link rel="stylesheet" href="https://exemple.org/a.css">', /hors du dossier/],
    ['<link href="a.css" rel="stylesheet">', /d'une autre forme : <link href="a\.css" rel="stylesheet">/],
    ['<link rel=stylesheet href=a.css>', /d'une autre forme/],
  ]) assert.throws(() => feuillesEnLigne(html, lire), erreur, html);
  assert.throws(() => feuillesEnLigne('<link rel="stylesheet" href="a.css">', () => 'p::after { content: "</STYLE>" }'), /a\.css contient <\/style/);
  // every page of web/genere/ carries its sheets: none is linked any more
  const genere = join(racine, 'web', 'genere');
  for (const nom of readdirSync(genere).filter((n) => n.endsWith('.html'))) {
    assert.doesNotMatch(readFileSync(join(genere, nom), 'utf8'), /<link\b[^>]*\brel=["']?stylesheet/i, nom);
  }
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

test('chaque page d\'application a un script en ligne au plus', () => {
  const d = mkdtempSync(join(tmpdir(), 'qb-pages-'));
  try {
    writeFileSync(join(d, 'apercu.html'), '<html><script src="a.js"></script><script>ok()</script></html>');
    writeFileSync(join(d, 'accueil.html'), '<html><script defer src="accueil.js"></script></html>');
    mkdirSync(join(d, 'manuel'));
    writeFileSync(join(d, 'manuel', 'fr.html'), '<html><p>le manuel n\'a pas de script</p></html>');
    assert.doesNotThrow(() => verifierPages(d));
    writeFileSync(join(d, 'editeur-jquiz.html'), '<html><script>a()</script><script>b()</script></html>');
    writeFileSync(join(d, 'editeur-jmix.html'), '<html><script type="module">import "./x.js";</script><script>c()</script></html>');
    assert.throws(() => verifierPages(d), (e) => {
      assert.match(e.message, /editeur-jmix\.html : 2 scripts en ligne/);
      assert.match(e.message, /editeur-jquiz\.html : 2 scripts en ligne/);
      assert.doesNotMatch(e.message, /accueil|apercu|manuel/);
      return true;
    });
  } finally {
    rmSync(d, { recursive: true, force: true });
  }
});

test('parties communes : chaque nom sur sa ligne est remplacé, un nom inconnu arrête la construction', () => {
  const parties = { tete: '<link href="a.css">\n', pied: '<script src="b.js"></script>\n' };
  const cas = [
    ['<head>\n<!-- partie: tete -->\n</head>\n<!-- partie: pied -->\n', '<head>\n<link href="a.css">\n</head>\n<script src="b.js"></script>\n'],
    // a name inside a line, in a script or a text, is not a part
    ['<p>x <!-- partie: tete --></p>\n', '<p>x <!-- partie: tete --></p>\n'],
    ['<p>rien</p>', '<p>rien</p>'],
  ];
  for (const [html, attendu] of cas) assert.equal(assemblerPage(html, parties), attendu, html);
  assert.throws(() => assemblerPage('<!-- partie: tetes -->\n', parties), /partie inconnue : tetes/);
});

test('les pages des éditeurs construites ont leurs parties communes, dans l’ordre', () => {
  const genere = join(racine, 'web', 'genere');
  // the head as the pages carry it, its stylesheets written in
  const tete = feuillesEnLigne(readFileSync(join(racine, PARTIES['tete-editeur']), 'utf8'), (f) => readFileSync(join(racine, 'pages', f), 'utf8'));
  const pied = readFileSync(join(racine, PARTIES['pied-editeur']), 'utf8');
  const pages = readdirSync(genere).filter((n) => /^editeur-.*\.html$/.test(n));
  assert.ok(pages.length >= 8, pages.join());
  for (const nom of pages) {
    const page = readFileSync(join(genere, nom), 'utf8');
    assert.doesNotMatch(page, /<!-- partie:/, nom);
    const [t, p] = [page.indexOf(tete), page.indexOf(pied)];
    assert.ok(t > 0 && t < page.indexOf('</head>') && p > page.indexOf('<body'), nom);
  }
});

// The files a module of web/genere/ imports before it runs (not those it
// fetches on demand), itself first, read from the built files.
function importsStatiques(fichier, vus = []) {
  if (vus.includes(fichier)) return vus;
  vus.push(fichier);
  const texte = readFileSync(join(racine, 'web', 'genere', fichier), 'utf8');
  for (const m of texte.matchAll(/^(?:import\s*(?:[^;]*?\sfrom\s*)?|export\s*[^;]*?\sfrom\s*)"\.\/([^"]+)";?$/gms)) importsStatiques(m[1], vus);
  return vus;
}

test('chaque page d\'éditeur annonce son module et ceux qu\'il importe avant ses scripts', () => {
  const pages = readdirSync(join(racine, 'web', 'genere')).filter((n) => /^editeur-.*\.html$/.test(n));
  assert.ok(pages.length >= 9, pages.join(' '));
  // an editor page runs the editors' bridge first, then its own module
  const modules = pages.map((p) => [p, ['pont-editeur.js', p.replace(/\.html$/, '.js')]]);
  for (const [nom, scripts] of modules) {
    const html = readFileSync(join(racine, 'web', 'genere', nom), 'utf8');
    const liens = [...html.matchAll(/<link rel="modulepreload" href="([^"]+)">/g)];
    const attendus = [...new Set(scripts.flatMap((module) => importsStatiques(module)))];
    assert.deepEqual(liens.map((m) => m[1]).sort(), [...attendus].sort(), nom);
    assert.ok(attendus.length >= 2, `${nom} : ${attendus}`);
    // before the head's first script, so that they are fetched while it runs
    assert.ok(liens.at(-1).index < html.indexOf('<script'), nom);
  }
});

test('l\'accueil charge son pont et sa page en un script classique sans le moteur des exercices, qui vient à la demande', () => {
  const page = readFileSync(join(racine, 'web', 'genere', 'accueil.html'), 'utf8');
  // the language and the mode in the head, before the body is drawn; then one
  // deferred script, run once the page is read: each script file is one more
  // request the host serves while the window starts
  assert.deepEqual([...page.matchAll(/<script\b[^>]*>/g)].map((m) => m[0]),
    ['<script src="mode.js">', '<script src="langue.js">', '<script defer src="accueil.js">']);
  assert.doesNotMatch(page, /pont-api\.js|modulepreload/);
  const lire = (f) => readFileSync(join(racine, 'web', 'genere', f), 'utf8');
  const texte = lire('accueil.js');
  assert.doesNotMatch(texte, /^\s*(import|export)\s/m, 'un script classique n\'importe rien');
  assert.ok(texte.startsWith('"use strict";'), 'en mode strict, comme un module');
  // the catalogue, the update check, the bridge and the page's module are there; the registry, the template store and the tools are not
  for (const present of ['// moteur/catalogue-verifie.mjs', '// moteur/maj.mjs', '// pages/pont/recents.js', '// pages/accueil/page.js']) assert.ok(texte.includes(present), present);
  for (const absent of ['// moteur/registre.mjs', '// moteur/magasin.mjs', '// moteur/types/', '// node_modules/buffer/']) assert.ok(!texte.includes(absent), absent);
  const differes = [...texte.matchAll(/import\("\.\/([^"]+)"\)/g)].map((m) => m[1]);
  assert.deepEqual(differes.length, 1);
  assert.ok(importsStatiques(differes[0]).map(lire).join('\n').includes('// moteur/registre.mjs'));
});

// The modules a built module of web/genere/ imports on demand.
const importsDifferes = (fichier) => [...readFileSync(join(racine, 'web', 'genere', fichier), 'utf8').matchAll(/import\("\.\/([^"]+)"\)/g)].map((m) => m[1]);

test('les éditeurs chargent leur pont en module, le moteur des unités et les fiches à la demande', () => {
  const genere = join(racine, 'web', 'genere');
  const lire = (f) => readFileSync(join(genere, f), 'utf8');
  for (const nom of readdirSync(genere).filter((n) => /^editeur-.*\.html$/.test(n))) {
    const page = lire(nom);
    assert.doesNotMatch(page, /pont-api\.js/, nom);
    const pont = page.indexOf('<script type="module" src="pont-editeur.js"></script>');
    assert.ok(pont > 0 && pont < page.indexOf(`import './${nom.replace(/\.html$/, '.js')}'`), nom);
  }
  const statiques = importsStatiques('pont-editeur.js');
  const texte = statiques.map(lire).join('\n');
  for (const present of ['// moteur/registre.mjs', '// moteur/magasin.mjs', '// pages/pont/hp.js', '// pages/pont/kozt.js', '// pages/editeurs/menu/barre.js']) {
    assert.ok(texte.includes(present), present);
  }
  for (const absent of ['// outils/kozt/moteur/', '// pages/editeurs/fiches/commun.js']) assert.ok(!texte.includes(absent), absent);
  assert.doesNotMatch(texte, /^\s*\/\/ pages\/editeurs\/\w+\/fiche\.js$/m);
  const differes = [...new Set(statiques.flatMap(importsDifferes))];
  const contenu = (f) => importsStatiques(f).map(lire).join('\n');
  assert.equal(differes.filter((f) => contenu(f).includes('// outils/kozt/moteur/index.mjs')).length, 1);
  assert.equal(differes.filter((f) => contenu(f).includes('// outils/jmatch/editeur/fiche.js')).length, 1);
});

test('des données écrites gelées : les valeurs de leur texte JSON, chaque objet et tableau gelé, « __proto__ » une clé comme une autre', () => {
  const gele = (v) => !v || typeof v !== 'object' || (Object.isFrozen(v) && Object.values(v).every(gele));
  for (const donnee of [
    null, 0, -1.5, true, 'a"b\\c\u2028</script>', [], {},
    { types: [{ cle: 'x', n: [1, [2, { y: null }]] }], vide: '' },
    JSON.parse('{"__proto__": {"a": 1}, "b": [{"__proto__": null}]}'),
    { sans: undefined, f: () => 1, l: [undefined, 2] },
  ]) {
    const v = new Function(`return ${litteralGele(donnee)};`)();
    // what JSON.parse would read from the data's text
    assert.deepEqual(v, JSON.parse(JSON.stringify(donnee)));
    assert.equal(JSON.stringify(v), JSON.stringify(donnee));
    assert.ok(gele(v));
    if (v && typeof v === 'object' && !Array.isArray(v)) assert.equal(Object.getPrototypeOf(v), Object.prototype);
  }
});

test('les scripts des pages portent le catalogue des types déjà vérifié, gelé, sans son vérificateur', async () => {
  const genere = join(racine, 'web', 'genere');
  for (const f of readdirSync(genere).filter((n) => n.endsWith('.js'))) {
    assert.ok(!readFileSync(join(genere, f), 'utf8').includes('// moteur/verifier-catalogue.mjs'), f);
  }
  // the plugin's module, built alone, answers the catalogue as node checks it, frozen all the way down
  const d = mkdtempSync(join(tmpdir(), 'qb-catalogue-'));
  try {
    writeFileSync(join(d, 'entree.mjs'), `export { CATALOGUE } from ${JSON.stringify(join(racine, 'moteur', 'catalogue.mjs'))};\n`);
    await build({ entryPoints: [join(d, 'entree.mjs')], outfile: join(d, 'sortie.mjs'), bundle: true, format: 'esm', plugins: [pluginCatalogue()], logLevel: 'warning' });
    const sortie = readFileSync(join(d, 'sortie.mjs'), 'utf8');
    assert.ok(!sortie.includes('verifierCatalogue'));
    const { CATALOGUE: construit } = await import(join(d, 'sortie.mjs'));
    assert.deepEqual(construit, CATALOGUE);
    const gele = (v) => !v || typeof v !== 'object' || (Object.isFrozen(v) && Object.values(v).every(gele));
    assert.ok(gele(construit));
    assert.ok(construit.types.length > 0);
  } finally {
    rmSync(d, { recursive: true, force: true });
  }
});

// The built windows' pages, sheets and scripts (web/genere, top level), as
// [name, text], read once for the checks below.
let fichiersFenetres;
function textesDesFenetres() {
  const dossier = join(racine, 'web', 'genere');
  fichiersFenetres ??= readdirSync(dossier).filter((f) => /\.(html|css|js)$/.test(f))
    .map((nom) => [nom, readFileSync(join(dossier, nom), 'utf8')]);
  return fichiersFenetres;
}

// The windows' type: generic families (the desktop's interface font first,
// as the host names it) and families the desktop has. A family it lacks
// costs each window a fontconfig search at start, and then falls through to
// the next one anyway. A quoted name is a family's, never a generic one
// ("system-ui" looks for a font of that name). system-ui itself comes only
// after the host's name for the interface font: WebKit looks it up the slow
// way when the desktop names its font by a fontconfig alias ("Sans").
test('les fenêtres du programme ne nomment aucune police absente du bureau', () => {
  const installees = new Set(execFileSync('fc-list', [':', 'family'], { encoding: 'utf8' })
    .split('\n').flatMap((l) => l.split(',')).map((f) => f.trim().toLowerCase()).filter(Boolean));
  const absentes = [];
  const interfaceSeule = [];
  for (const [nom, texte] of textesDesFenetres()) {
    // each font or font-family declaration, then the quoted names in it
    for (const [decl] of texte.matchAll(/(?:font(?:-family)?|--qb-font)\s*:[^;}{]*/g)) {
      for (const [, , famille] of decl.matchAll(/(["'])([^"']+)\1/g)) {
        if (!installees.has(famille.toLowerCase())) absentes.push(`${nom}: ${famille}`);
      }
      if (/system-ui/.test(decl.replace(/var\(--qb-police-bureau, system-ui\)/g, ''))) interfaceSeule.push(`${nom}: ${decl.trim()}`);
    }
  }
  assert.deepEqual(absentes, []);
  assert.deepEqual(interfaceSeule, []);
});

// The windows' shadows: no blur between 0 and 4 px. The views paint on the
// processor, and there a blur under 4 px takes a path several times dearer
// than a wider one, paid by every card at every paint (the home window's
// tiles cost its painting threads about 70 ms at start with a 2 px blur,
// 30 with 4 px).
test('les ombres des fenêtres du programme ne sont jamais floutées de moins de 4 px', () => {
  const textes = textesDesFenetres();
  const employees = new Set(textes.flatMap(([, t]) => [...t.matchAll(/var\(\s*(--[\w-]+)/g)].map((m) => m[1])));
  const fautives = [];
  for (const [nom, texte] of textes) {
    // each shadow declaration (the property, or a variable named for one that
    // a rule uses), then each of its layers
    for (const [, variable, valeur] of texte.matchAll(/(?:box-shadow|(--[\w-]*ombre[\w-]*))\s*:\s*([^;}{]*)/g)) {
      if (variable && !employees.has(variable)) continue;
      for (const couche of valeur.split(/,(?![^(]*\))/)) {
        // offsets, then the blur (inset or not, the lengths come in that order)
        const flou = Number([...couche.matchAll(/(-?[\d.]+)(?:px)?(?=\s|$)/g)][2]?.[1] ?? 0);
        if (flou > 0 && flou < 4) fautives.push(`${nom}: ${couche.trim()}`);
      }
    }
  }
  assert.deepEqual(fautives, []);
});
