// Front-end build: lays out web/genere/, the directory of every file the
// program embeds, from pages/, manuel/, oral/ and the script bundles.
//
// The build runs as a list of steps into a staging folder, then web/genere/
// is brought in line with it: unchanged files keep their dates, so the
// native table is only rebuilt when a file really changed.
import { mkdirSync, rmSync, cpSync, existsSync, readdirSync, readFileSync, writeFileSync, statSync } from 'node:fs';
import { join, relative, dirname } from 'node:path';
import { fileURLToPath } from 'node:url';
import { build } from 'esbuild';

const racine = fileURLToPath(new URL('..', import.meta.url));
const sortie = join(racine, 'web', 'genere');
const travail = join(racine, 'web', '.genere-travail');

// Script bundles: entry (from the source root), file written in web/genere/.
const PAQUETS = [
  // Product name, version and identifier for the pages (globalThis.QB_APPLICATION).
  { entree: 'web/application-page.mjs', fichier: 'application.js', nomGlobal: 'QB_APPLICATION' },
];

// Plain copies: source folder, destination inside web/genere/ ('' = root).
const COPIES = [
  ['pages', ''],
  ['manuel', 'manuel'],
  ['oral', 'oral'],
];

function copier() {
  for (const [source, cible] of COPIES) {
    const chemin = join(racine, source);
    if (existsSync(chemin)) cpSync(chemin, join(travail, cible), { recursive: true });
  }
}

async function empaqueter() {
  for (const p of PAQUETS) {
    await build({
      entryPoints: [join(racine, p.entree)],
      outfile: join(travail, p.fichier),
      bundle: true,
      format: p.format ?? 'iife',
      globalName: p.nomGlobal,
      target: 'es2020',
      charset: 'utf8',
      legalComments: 'none',
      logLevel: 'warning',
    });
  }
}

// Text of every non-empty inline script of a page (comments skipped).
export function scriptsEnLigne(html) {
  const sansCommentaires = html.replace(/<!--[\s\S]*?-->/g, '');
  const scripts = [];
  for (const m of sansCommentaires.matchAll(/<script\b(?:[^>"']|"[^"]*"|'[^']*')*>([\s\S]*?)<\/script[\s/>]/gi)) {
    if (m[1] !== '') scripts.push(m[1]);
  }
  return scripts;
}

// Every application page (the .html files at the root) holds exactly one
// inline script: the page server lists its hash, and no other inline script
// would run.
function verifierPages() {
  const fautes = [];
  for (const nom of readdirSync(travail)) {
    if (!nom.endsWith('.html')) continue;
    const n = scriptsEnLigne(readFileSync(join(travail, nom), 'utf8')).length;
    if (n !== 1) fautes.push(`${nom} : ${n} scripts en ligne (il en faut exactement un)`);
  }
  if (fautes.length) throw new Error(`pages non conformes :\n  ${fautes.join('\n  ')}`);
}

function fichiers(dossier) {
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

const ETAPES = [
  ['copie des pages, du manuel et du moteur oral', copier],
  ['paquets de scripts', empaqueter],
  ['vérification des pages', verifierPages],
];

async function construire() {
  rmSync(travail, { recursive: true, force: true });
  mkdirSync(travail, { recursive: true });
  mkdirSync(sortie, { recursive: true });
  try {
    for (const [nom, etape] of ETAPES) {
      try {
        await etape();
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
