// A copy of the source tree with one tool more: the skeleton tool of
// docs/squelette-outil/ (its catalogue entry, its folder, its corpus and its
// texts) added as docs/ajouter-un-outil.md says, so that test files run on a
// catalogue of nine tools. The sources are copied (a module's address is
// its real path, and the tests find the source root from their own; the
// pages' build writes beside its sources); the npm packages are linked, and
// so is each program of the native build, but for build/qb-essai, which is
// built again over the copy's catalogue (the target qb-essai-catalogue of
// natif/essai/CMakeLists.txt, built on demand into build/catalogue-essai/).
//
//   node tests/outils/outil-neuf.mjs DIR [--sans-corpus] [--front] [--natif]
//
// lays the copy out in DIR (a new folder); --front builds its pages
// (web/genere/), --natif its qb-essai. Then, for instance:
//   cd DIR && node --test tests/pont/hp-methodes.test.mjs
import { cpSync, existsSync, mkdirSync, readFileSync, readdirSync, symlinkSync, writeFileSync } from 'node:fs';
import { execFileSync } from 'node:child_process';
import { join, relative } from 'node:path';
import { fileURLToPath } from 'node:url';

const RACINE = fileURLToPath(new URL('../..', import.meta.url));
const BUILD = join(RACINE, 'build');
export const SQUELETTE = join(RACINE, 'docs', 'squelette-outil');

// The skeleton's catalogue entry, and the key its folders are named by.
export const ENTREE_SQUELETTE = JSON.parse(readFileSync(join(SQUELETTE, 'entree.json'), 'utf8'));

const COPIES = ['moteur', 'outils', 'oral', 'pages', 'web', 'tests', 'manuel', 'natif', 'package.json'];
// what the copy of web/ leaves out: the built pages and the build's staging folder
const HORS_COPIE = [join('web', 'genere'), join('web', '.genere-travail')];
// the native harness built over another catalogue (natif/essai/CMakeLists.txt)
const CATALOGUE_ESSAI = join(BUILD, 'catalogue-essai');

const lireJson = (chemin) => JSON.parse(readFileSync(chemin, 'utf8'));
const ecrireJson = (chemin, valeur) => writeFileSync(chemin, `${JSON.stringify(valeur, null, 2)}\n`);

/** Adds the skeleton's corpus (tests/corpus/<key>/) to the source tree at `racine`. */
export function ajouterCorpusSquelette(racine) {
  const corpus = join('tests', 'corpus', ENTREE_SQUELETTE.cle);
  cpSync(join(SQUELETTE, corpus), join(racine, corpus), { recursive: true });
}

/**
 * Adds the skeleton tool to the source tree at `racine`, as the guide's
 * steps do: its entry after the catalogue's last tool, its folder
 * outils/<key>/, its corpus (unless `corpus` is false), its interface texts
 * to the dictionaries and its students' texts to moteur/textes-eleves.json.
 */
export function ajouterSquelette(racine, { corpus = true } = {}) {
  const fichierCatalogue = join(racine, 'moteur', 'types-exercice.json');
  const catalogue = lireJson(fichierCatalogue);
  catalogue.types.splice(catalogue.types.findIndex((t) => t.genre !== 'outil'), 0, ENTREE_SQUELETTE);
  ecrireJson(fichierCatalogue, catalogue);
  const dossier = join('outils', ENTREE_SQUELETTE.cle);
  cpSync(join(SQUELETTE, dossier), join(racine, dossier), { recursive: true });
  if (corpus) ajouterCorpusSquelette(racine);
  for (const [code, table] of Object.entries(lireJson(join(SQUELETTE, 'dictionnaires.json')))) {
    const fichier = join(racine, 'pages', 'interface', 'dictionnaires', `${code}.json`);
    ecrireJson(fichier, { ...lireJson(fichier), ...table });
  }
  const fichierEleves = join(racine, 'moteur', 'textes-eleves.json');
  const eleves = lireJson(fichierEleves);
  for (const [partie, parCle] of Object.entries(lireJson(join(SQUELETTE, 'textes-eleves.json')))) {
    for (const [k, v] of Object.entries(parCle)) eleves[partie][k] = partie === 'textes' ? { ...eleves[partie][k], ...v } : v;
  }
  ecrireJson(fichierEleves, eleves);
}

/**
 * build/catalogue-essai/qb-essai built over the catalogue of the source
 * tree at `racine` (make builds it again only when that catalogue changed);
 * false when there is no native build to build it from.
 */
export function construireEssaiCatalogue(racine) {
  if (!existsSync(join(BUILD, 'CMakeCache.txt'))) return false;
  mkdirSync(CATALOGUE_ESSAI, { recursive: true });
  const catalogue = readFileSync(join(racine, 'moteur', 'types-exercice.json'));
  const copie = join(CATALOGUE_ESSAI, 'types-exercice.json');
  if (!existsSync(copie) || !readFileSync(copie).equals(catalogue)) writeFileSync(copie, catalogue);
  try {
    execFileSync('cmake', ['--build', BUILD, '--target', 'qb-essai-catalogue', '--parallel', '2'], { stdio: 'pipe' });
  } catch (e) {
    throw new Error(`qb-essai sur le catalogue de ${racine} : ${e.stdout}${e.stderr}`);
  }
  return true;
}

/**
 * Lays out in `dossier` (made if need be) a copy of the source tree with the
 * skeleton tool added: `front` builds its pages; `natif` gives it the
 * native build's programs, its qb-essai built over its catalogue. Answers
 * `dossier`.
 */
export function copieAvecOutilNeuf(dossier, { corpus = true, front = false, natif = false } = {}) {
  mkdirSync(dossier, { recursive: true });
  for (const nom of COPIES) {
    cpSync(join(RACINE, nom), join(dossier, nom), {
      recursive: true,
      filter: (c) => !HORS_COPIE.includes(relative(RACINE, c)),
    });
  }
  symlinkSync(join(RACINE, 'node_modules'), join(dossier, 'node_modules'));
  ajouterSquelette(dossier, { corpus });
  if (front) execFileSync(process.execPath, [join(dossier, 'web', 'construire.mjs')], { cwd: dossier, stdio: 'pipe' });
  if (natif && existsSync(BUILD)) {
    const propre = construireEssaiCatalogue(dossier);
    mkdirSync(join(dossier, 'build'));
    for (const nom of readdirSync(BUILD)) {
      const source = propre && nom === 'qb-essai' ? join(CATALOGUE_ESSAI, 'qb-essai') : join(BUILD, nom);
      if (nom !== 'qb-essai' || propre) symlinkSync(source, join(dossier, 'build', nom));
    }
  }
  return dossier;
}

if (process.argv[1] && fileURLToPath(import.meta.url) === process.argv[1]) {
  const [dossier, ...options] = process.argv.slice(2);
  if (!dossier || (existsSync(dossier) && readdirSync(dossier).length)) {
    console.error('usage : node tests/outils/outil-neuf.mjs DOSSIER-NEUF [--sans-corpus] [--front] [--natif]');
    process.exit(2);
  }
  copieAvecOutilNeuf(dossier, {
    corpus: !options.includes('--sans-corpus'), front: options.includes('--front'), natif: options.includes('--natif'),
  });
}
