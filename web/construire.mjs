// Front-end build: lays out web/genere/, the directory of every file the
// program embeds, from pages/, manuel/, oral/ and the script bundles.
//
// The build runs as a list of steps into a staging folder, then web/genere/
// is brought in line with it: unchanged files keep their dates, so the
// native table is only rebuilt when a file really changed.
import { mkdirSync, rmSync, cpSync, existsSync, readdirSync, readFileSync, writeFileSync, statSync } from 'node:fs';
import { join, relative, dirname, basename } from 'node:path';
import { fileURLToPath } from 'node:url';
import { build } from 'esbuild';
import { pluginMagasin, pluginLecteurXml, pluginCatalogue, ecrireMagasinDiffere } from '../moteur/construire.mjs';
import { FICHIER_CATALOGUE, lireCatalogue } from '../moteur/verifier-catalogue.mjs';
import { CATALOGUE } from '../moteur/catalogue.mjs';
import { DOSSIER_OUTILS } from '../moteur/modules-outils.mjs';
import { verifierDossiersOutils } from './verifier-outils.mjs';
import { lireMagasinDepuisDisque } from '../moteur/magasin-disque.mjs';
import { pluginIcones } from './icones-lucide.mjs';
import { lireDictionnaires, scriptDictionnaire } from './dictionnaires.mjs';
import { scriptsOraux, fichiersRuntime } from '../oral/scripts.mjs';

const racine = fileURLToPath(new URL('..', import.meta.url));
const sortie = join(racine, 'web', 'genere');
const travail = join(racine, 'web', '.genere-travail');

// Each step below writes into the staging folder it is given
// (`{ racine, sortie }`); web/genere/ is only written by `synchroniser`.

// Script bundles: an entry (from the source root), or a module with the
// function that installs it in the page's window (or several, installed in
// their order); the file written in web/genere/.
export const PAQUETS = [
  // The page-side engine with the part of the template store needed from the
  // start, and the native bridge (hp, qbMoteur), as one classic script, the
  // form the test pages load (the editor pages load the same bridge as
  // modules, see EDITEURS_PONT); the rest of the store is fetched from its own file
  // (step below), and the XML reader from its own script (next bundle), when
  // first needed.
  { entree: 'pages/pont/entree.js', fichier: 'pont-api.js', plugins: () => [pluginMagasin(), pluginLecteurXml(), pluginCatalogue()] },
  { installer: ['moteur/lecteur-xml.mjs', 'installerLecteurXml'], fichier: 'lecteur-xml.js' },
  // The scripts of every page's head: interface language, mode.
  { installer: ['pages/interface/langue.js', 'installerLangue'], fichier: 'langue.js' },
  { installer: ['pages/interface/mode.js', 'installerMode'], fichier: 'mode.js' },
  // The editors' floating bar, which every editor page runs deferred.
  { installer: ['pages/editeurs/coque/flottant.js', 'installerFlottant'], fichier: 'flottant.js' },
];

// The editors: one module per type of the catalogue, its page's script
// (outils/<key>/editeur/page.js, which starts the tool's editor with its
// descriptor, or the unit window), named after its page (editeur-<key>.js,
// imported by the page's one-line module script). What they share (the
// icons, the shell, the Insert commands, the core and its services) is
// split into modules of their own, fetched once whichever editor comes
// first.
export function modulesEditeurs(outils = CATALOGUE.types) {
  return outils.map((t) => ({
    nom: t.page.replace(/\.html$/, ''),
    entree: join(DOSSIER_OUTILS, t.cle, 'editeur', 'page.js'),
  }));
}

/**
 * Builds the editor modules of `modules` (see modulesEditeurs) into
 * `sortie`; answers, for each module's name, the files its page fetches
 * before it runs: its own, then the shared modules it imports, directly or
 * not (not those it imports on demand).
 */
export async function construireEditeurs(modules, racine, sortie) {
  const { metafile } = await build({
    entryPoints: Object.fromEntries(modules.map((m) => [m.nom, join(racine, m.entree)])),
    outdir: sortie,
    bundle: true,
    splitting: true,
    format: 'esm',
    entryNames: '[name]',
    chunkNames: 'editeurs-[hash]',
    plugins: [pluginIcones(), pluginCatalogue()],
    target: 'es2020',
    charset: 'utf8',
    legalComments: 'inline',
    logLevel: 'warning',
    metafile: true,
  });
  return Object.fromEntries(modules.map((m) => [m.nom, chargementsStatiques(metafile, `${m.nom}.js`)]));
}

// The editor pages' bridge (pont-editeur.js, the module script of their
// shared head, run before the page's own module): `hp` and `qbMoteur` over
// the page-side engine; what an editor needs only on demand (the unit
// engine, the worksheet builders) goes into modules of their own
// (pont-editeur-*.js, with those it shares with the bridge), fetched the
// first time a call needs one. It is built apart from the editors' modules:
// built with them, the code both import came out split into some twenty
// small modules per page, each one more fetch before the page runs, which
// cost the editor's first paint more than the code it saved.
export const EDITEURS_PONT = Object.freeze({ nom: 'pont-editeur', entree: 'pages/pont/entree-editeur.js' });

/**
 * Builds the editors' bridge from `entree` (EDITEURS_PONT's, or one made
 * like it) into `sortie`; answers the files its page fetches before it runs
 * (see chargementsStatiques), for the editor pages' preload links.
 */
export function construirePontEditeurs(entree, racine, sortie) {
  return construireModuleDecoupe(EDITEURS_PONT.nom, `${EDITEURS_PONT.nom}-[hash]`, entree, racine, sortie);
}

// A module named `nom` (a page's module script, or a module a page fetches
// on demand), built from `entree` into `sortie` with the modules it imports
// on demand split off (named after `morceaux`); answers the files the page
// fetches before it runs.
async function construireModuleDecoupe(nom, morceaux, entree, racine, sortie) {
  const { metafile } = await build({
    entryPoints: { [nom]: join(racine, entree) },
    outdir: sortie,
    bundle: true,
    splitting: true,
    format: 'esm',
    entryNames: '[name]',
    chunkNames: morceaux,
    plugins: [pluginMagasin(), pluginLecteurXml(), pluginCatalogue()],
    target: 'es2020',
    charset: 'utf8',
    legalComments: 'none',
    logLevel: 'warning',
    metafile: true,
  });
  return chargementsStatiques(metafile, `${nom}.js`);
}

/**
 * The files a built module (`fichier`, in the output of the build that
 * wrote `metafile`) has the page fetch before it runs: itself, then the
 * modules it imports, directly or not (not those it imports on demand).
 */
function chargementsStatiques(metafile, fichier) {
  const sorties = Object.fromEntries(Object.entries(metafile.outputs).map(([f, o]) => [basename(f), o]));
  const fetches = (f, vus) => {
    if (vus.includes(f)) return vus;
    vus.push(f);
    for (const i of sorties[f]?.imports ?? []) if (i.kind === 'import-statement') fetches(basename(i.path), vus);
    return vus;
  };
  return fetches(fichier, []);
}

/**
 * The page with a module preload link for each of `fichiers` before the
 * first link, style or script of its head: the page fetches its module and what
 * that imports while the head's scripts run, rather than one after the
 * other once its body is read.
 */
export function prechargerModules(html, fichiers) {
  const fin = html.indexOf('</head>');
  if (fin < 0) throw new Error('page sans </head>');
  const premier = html.slice(0, fin).search(/<(?:script|link|style)[\s>]/);
  const i = premier < 0 ? fin : premier;
  return html.slice(0, i) + fichiers.map((f) => `<link rel="modulepreload" href="${f}">\n`).join('') + html.slice(i);
}

// The home window's script (accueil.js): its bridge (the catalogue, the
// update check and the bridge calls the window makes), then its page's
// module (pages/accueil/, with the icons), as one classic script the page
// runs deferred. The rest of the page-side engine is a module of its own
// (accueil-moteur.js, with the accueil-*.js it imports), fetched the first
// time a call needs it; it carries its own copy of the little it shares
// with the bridge (the update check's helpers, base64), which hold no
// state. As module scripts, the same bridge left the home window's web
// process 2 to 3 MB heavier at rest (the module loader's share); and each
// script file more is one more request the host serves while the window
// starts.
export const ACCUEIL = Object.freeze({
  nom: 'accueil', entree: 'pages/accueil/entree.js',
  moteur: 'accueil-moteur', entreeMoteur: 'pages/pont/moteur-accueil.js',
});

/**
 * Builds the home window's script from `entree` (ACCUEIL's, or one made like
 * it, whose engine it imports on demand from moteur-accueil.js) and the
 * engine it fetches, into `sortie`.
 */
export async function construireAccueil(entree, racine, sortie) {
  await construireModuleDecoupe(ACCUEIL.moteur, 'accueil-[hash]', ACCUEIL.entreeMoteur, racine, sortie);
  // the bridge's import of the engine names the engine's module, left to the page to fetch
  const source = basename(ACCUEIL.entreeMoteur);
  const moteurADemande = {
    name: 'moteur-accueil',
    setup(b) {
      b.onResolve({ filter: new RegExp(`(^|/)${source.replace(/\./g, '\\.')}$`) }, (args) => {
        if (args.kind !== 'dynamic-import') throw new Error(`${args.importer} : ${source} s'importe à la demande seulement`);
        return { path: `./${ACCUEIL.moteur}.js`, external: true };
      });
    },
  };
  await construirePaquet({
    entree,
    fichier: `${ACCUEIL.nom}.js`,
    // in strict mode, as its modules ran when they were module scripts
    banniere: '"use strict";',
    plugins: () => [moteurADemande, pluginIcones(), pluginMagasin(), pluginLecteurXml(), pluginCatalogue()],
    // (the icons' licence)
    legalComments: 'inline',
  }, racine, sortie);
}

// Sources that only reach the pages inside a bundle or a generated file.
const SOURCES_DE_PAQUETS = [join('pages', 'accueil'), join('pages', 'pont'), join('pages', 'interface'), join('pages', 'editeurs'), join('manuel', 'source')];

// Plain copies: source folder, destination inside web/genere/ ('' = root).
const COPIES = [
  ['pages', ''],
  ['manuel', 'manuel'],
];

// Single files copied under another name: source, name inside web/genere/.
const COPIES_FICHIERS = [
  // the program's own icon, on the home page (40 px) and the editors' side
  // bar (26 px): the smallest size that stays sharp on a screen of twice
  // the density, since a page keeps each picture it shows decoded
  ['natif/hote/icones/128x128/quillamberton.png', 'icone-bouton.png'],
  // and on the manual's cover, at its full size (sharp in print)
  ['natif/hote/icones/512x512/quillamberton.png', 'manuel/images/icone.png'],
];

// What each type of the catalogue keeps in its folder and the pages serve
// under the names the catalogue gives them: its editor's page of markup
// (editeur/editeur.html, served as its `page`) and its home tile's picture
// (`image`, under that name).
function copiesOutils(catalogue = CATALOGUE) {
  return catalogue.types.flatMap((t) => [
    [join(DOSSIER_OUTILS, t.cle, 'editeur', 'editeur.html'), t.page],
    [join(DOSSIER_OUTILS, t.cle, t.image), t.image],
  ]);
}

function copier({ racine, sortie }) {
  for (const [source, cible] of COPIES) {
    const chemin = join(racine, source);
    const filter = (c) => !SOURCES_DE_PAQUETS.some((d) => relative(racine, c) === d);
    if (existsSync(chemin)) cpSync(chemin, join(sortie, cible), { recursive: true, filter });
  }
  for (const [source, cible] of [...COPIES_FICHIERS, ...copiesOutils()]) {
    mkdirSync(dirname(join(sortie, cible)), { recursive: true });
    cpSync(join(racine, source), join(sortie, cible));
  }
}

// The manual's pages, written from manuel/source/ (one skeleton, the
// chapters of each language).
async function manuel({ sortie }) {
  const { pagesManuel } = await import('../manuel/source/gabarit.mjs');
  mkdirSync(join(sortie, 'manuel'), { recursive: true });
  for (const [nom, html] of Object.entries(await pagesManuel())) writeFileSync(join(sortie, 'manuel', nom), html);
}

// The speech engine folder oral/: its page scripts (built from the modules
// of oral/), the engine's file list and the
// recogniser's runtime from its npm packages. The model is not laid here:
// the native build adds it to the embedded table when it is given one
// (natif/ressources/CMakeLists.txt, QB_MODELE_ORAL).
export const FICHIERS_ORAUX = Object.freeze(['manifeste.json']);

async function moteurOral({ racine, sortie }) {
  const dossier = join(sortie, 'oral');
  mkdirSync(join(dossier, 'lib'), { recursive: true });
  for (const [nom, texte] of Object.entries(scriptsOraux())) writeFileSync(join(dossier, nom), texte);
  for (const nom of FICHIERS_ORAUX) cpSync(join(racine, 'oral', nom), join(dossier, nom));
  for (const [nom, octets] of Object.entries(await fichiersRuntime(join(racine, 'node_modules')))) writeFileSync(join(dossier, 'lib', nom), octets);
}

// Parts every editor page shares, written once: a page names one with a
// comment <!-- partie: nom --> on its own line, which the build replaces by
// the part's markup.
export const PARTIES = Object.freeze({
  'tete-editeur': 'pages/editeurs/coque/tete.html',
  'pied-editeur': 'pages/editeurs/coque/pied.html',
});

/** The page with each part it names written in; an unknown name is an error. */
export function assemblerPage(html, parties) {
  return html.replace(/^<!-- partie: ([^ ]*) -->\n/gm, (tout, nom) => {
    if (!Object.hasOwn(parties, nom)) throw new Error(`partie inconnue : ${nom}`);
    return parties[nom];
  });
}

// Rewrites each application page of `sortie` (its .html files, not the
// manual's) as `transformer(html)` gives it; an error names the page.
function reecrirePages(sortie, transformer) {
  for (const nom of readdirSync(sortie)) {
    if (!nom.endsWith('.html')) continue;
    const chemin = join(sortie, nom);
    const html = readFileSync(chemin, 'utf8');
    try {
      const page = transformer(html);
      if (page !== html) writeFileSync(chemin, page);
    } catch (e) {
      throw new Error(`${nom} : ${e.message}`);
    }
  }
}

function assembler({ racine, sortie }) {
  const parties = Object.fromEntries(Object.entries(PARTIES).map(([nom, f]) => [nom, readFileSync(join(racine, f), 'utf8')]));
  reecrirePages(sortie, (html) => assemblerPage(html, parties));
}

// The stylesheets a page links are written into it: the window paints once
// its page is read, instead of waiting first for each sheet from the host,
// whose main thread is busy while a window starts (the home page's first
// paint came 4 to 18 ms sooner on the test machine). The sheets stay in web/genere/ for the
// pages and frames that add them later.
const LIEN_FEUILLE = /<link rel="stylesheet" href="([^"]*)">/g;

/** The page with each stylesheet it links written in its place; `lire(nom)` gives a sheet's text. */
export function feuillesEnLigne(html, lire) {
  const page = html.replace(LIEN_FEUILLE, (tout, nom) => {
    // a sheet of the page's own folder: its relative addresses stay the same
    if (!/^[\w.-]+\.css$/.test(nom)) throw new Error(`feuille de style hors du dossier des pages : ${nom}`);
    const texte = lire(nom);
    if (/<\/style/i.test(texte)) throw new Error(`${nom} contient </style`);
    return `<style>\n${texte}</style>`;
  });
  // a sheet linked in another form would be left to load at start
  const autre = /<link\b[^>]*\brel=["']?stylesheet\b[^>]*>/i.exec(page);
  if (autre) throw new Error(`lien de feuille de style d'une autre forme : ${autre[0]}`);
  return page;
}

function feuilles({ sortie }) {
  reecrirePages(sortie, (html) => feuillesEnLigne(html, (f) => readFileSync(join(sortie, f), 'utf8')));
}

// One classic script per interface language: langue-<code>.js registers its table.
function dictionnaires({ racine, sortie }) {
  for (const [code, table] of Object.entries(lireDictionnaires(racine))) {
    writeFileSync(join(sortie, `langue-${code}.js`), scriptDictionnaire(code, table));
  }
}

/** Builds one bundle of PAQUETS (or one made like them) into `sortie`. */
export async function construirePaquet(p, racine, sortie) {
  // A script that installs modules in the page: import each and call its installer.
  const installeurs = p.installer && (Array.isArray(p.installer[0]) ? p.installer : [p.installer]);
  const entree = p.installer
    ? {
      stdin: {
        contents: installeurs.map(([m, f]) => `import { ${f} } from './${m}';\n`).join('')
          + installeurs.map(([, f]) => `${f}(window);\n`).join(''),
        resolveDir: racine,
        sourcefile: p.fichier,
      },
    }
    : { entryPoints: [join(racine, p.entree)] };
  await build({
    ...entree,
    outfile: join(sortie, p.fichier),
    bundle: true,
    format: 'iife',
    plugins: p.plugins ? p.plugins() : [],
    target: 'es2020',
    charset: 'utf8',
    legalComments: p.legalComments ?? 'none',
    ...(p.banniere ? { banner: { js: p.banniere } } : {}),
    logLevel: 'warning',
  });
}

async function empaqueter({ racine, sortie }) {
  for (const p of PAQUETS) await construirePaquet(p, racine, sortie);
  const pont = await construirePontEditeurs(EDITEURS_PONT.entree, racine, sortie);
  const editeurs = await construireEditeurs(modulesEditeurs(), racine, sortie);
  await construireAccueil(ACCUEIL.entree, racine, sortie);
  // each editor page: the bridge in its head, then its own module
  const chargees = Object.fromEntries(Object.entries(editeurs).map(([nom, fichiers]) => [nom, [...pont, ...fichiers]]));
  for (const [nom, fichiers] of Object.entries(chargees)) {
    const page = join(sortie, `${nom}.html`);
    writeFileSync(page, prechargerModules(readFileSync(page, 'utf8'), fichiers));
  }
}

// Text of every non-empty inline script of a page, in document order: the
// same reading as the native build step that hashes them (comments,
// declarations and the text of raw-text elements such as style are skipped).
const TEXTE_BRUT = new Set(['style', 'textarea', 'title', 'xmp', 'iframe', 'noembed', 'noframes', 'noscript']);

function finTexteBrut(html, i, nom) {
  const motif = new RegExp(`</${nom}(?=[\\s/>]|$)`, 'ig');
  motif.lastIndex = i;
  const m = motif.exec(html);
  return m ? m.index : html.length;
}

function finBalise(html, i) {
  let guillemet = null;
  for (; i < html.length; i++) {
    const c = html[i];
    if (guillemet) {
      if (c === guillemet) guillemet = null;
    } else if (c === '"' || c === "'") {
      let k = i;
      while (k > 0 && /[ \t\n\r]/.test(html[k - 1])) k--;
      if (k > 0 && html[k - 1] === '=') guillemet = c;
    } else if (c === '>') {
      return i + 1;
    }
  }
  return html.length;
}

export function scriptsEnLigne(html) {
  const scripts = [];
  let i = 0;
  while (i < html.length) {
    const p = html.indexOf('<', i);
    if (p < 0) break;
    if (html.startsWith('<!--', p)) {
      const f = html.indexOf('-->', p + 4);
      i = f < 0 ? html.length : f + 3;
      continue;
    }
    if ('!?/'.includes(html[p + 1] ?? 'x')) {
      const f = html.indexOf('>', p + 1);
      i = f < 0 ? html.length : f + 1;
      continue;
    }
    const nom = /^[A-Za-z0-9-]*/.exec(html.slice(p + 1, p + 65))[0].toLowerCase();
    if (!nom) {
      i = p + 1;
      continue;
    }
    const debut = finBalise(html, p + 1 + nom.length);
    if (nom === 'script') {
      const fin = finTexteBrut(html, debut, 'script');
      if (fin > debut) scripts.push(html.slice(debut, fin));
      i = fin;
    } else if (TEXTE_BRUT.has(nom)) {
      i = finTexteBrut(html, debut, nom);
    } else {
      i = debut;
    }
  }
  return scripts;
}

// Every application page (the .html files at the root) holds one inline
// script at most: the page server lists its hash, and no other inline
// script would run (the page of the preview frames lists none, see its
// policy). The home page holds none: its script is a file.
export function verifierPages(dossier = travail) {
  const fautes = [];
  for (const nom of readdirSync(dossier).sort()) {
    if (!nom.endsWith('.html')) continue;
    const n = scriptsEnLigne(readFileSync(join(dossier, nom), 'utf8')).length;
    if (n > 1) fautes.push(`${nom} : ${n} scripts en ligne (un au plus)`);
  }
  if (fautes.length) throw new Error(`pages non conformes :\n  ${fautes.join('\n  ')}`);
}

/** Every file under `dossier`, as paths relative to it (none when it does not exist). */
export function fichiers(dossier) {
  const liste = [];
  (function parcourir(d) {
    if (!existsSync(d)) return;
    for (const nom of readdirSync(d)) {
      const chemin = join(d, nom);
      if (statSync(chemin).isDirectory()) parcourir(chemin);
      else liste.push(relative(dossier, chemin));
    }
  })(dossier);
  return liste;
}

// Brings web/genere/ in line with the staging folder, touching only what changed.
function synchroniser() {
  const voulus = new Set(fichiers(travail));
  for (const f of fichiers(sortie)) if (!voulus.has(f)) rmSync(join(sortie, f));
  for (const f of voulus) {
    const octets = readFileSync(join(travail, f));
    const cible = join(sortie, f);
    if (existsSync(cible) && readFileSync(cible).equals(octets)) continue;
    mkdirSync(dirname(cible), { recursive: true });
    writeFileSync(cible, octets);
  }
  (function videsEnMoins(d) {
    for (const nom of readdirSync(d)) {
      const chemin = join(d, nom);
      if (statSync(chemin).isDirectory()) {
        videsEnMoins(chemin);
        if (readdirSync(chemin).length === 0) rmSync(chemin, { recursive: true });
      }
    }
  })(sortie);
}

// The steps, in order; the page check comes last.
const ETAPES = [
  ['catalogue des types d’exercice', ({ racine }) => lireCatalogue(readFileSync(join(racine, FICHIER_CATALOGUE), 'utf8'))],
  ['dossiers des outils', async ({ racine }) => verifierDossiersOutils(CATALOGUE, racine, Object.keys(await lireMagasinDepuisDisque()))],
  ['copie des pages et du manuel', copier],
  ['pages du manuel', manuel],
  ['moteur oral', moteurOral],
  ['parties communes des pages', assembler],
  ['feuilles de style des pages', feuilles],
  ['paquets de scripts', empaqueter],
  ['modèles de page chargés à la demande', ({ sortie }) => ecrireMagasinDiffere(sortie)],
  ['dictionnaires de l\'interface', dictionnaires],
  ['vérification des pages', ({ sortie }) => verifierPages(sortie)],
];

async function construire() {
  rmSync(travail, { recursive: true, force: true });
  mkdirSync(travail, { recursive: true });
  mkdirSync(sortie, { recursive: true });
  try {
    for (const [nom, etape] of ETAPES) {
      try {
        await etape({ racine, sortie: travail });
      } catch (e) {
        throw new Error(`${nom} : ${e.message}`);
      }
    }
    synchroniser();
  } finally {
    rmSync(travail, { recursive: true, force: true });
  }
}

if (process.argv[1] && fileURLToPath(import.meta.url) === process.argv[1]) {
  construire().catch((e) => {
    console.error(`construction du front : ${e.message}`);
    process.exit(1);
  });
}
