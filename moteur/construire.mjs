// Build steps of the engine for the bundle that carries it (pont-api.js,
// web/construire.mjs): the esbuild plugins that put the template store into
// it and leave its XML reader out, and the file of the store that the pages
// fetch when first needed.
import { existsSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { DOSSIERS_MAGASIN, MAGASIN_DEMARRAGE, lireMagasinDepuisDisque } from './magasin-disque.mjs';
import { FICHIER_MAGASIN } from './magasin-differe.mjs';
import { creerDefauts, CFG_DEFAUT } from './defauts.mjs';
import { modulesMoteur, modulesIa } from './modules-outils.mjs';

const ICI = fileURLToPath(new URL('.', import.meta.url));
const RACINE = fileURLToPath(new URL('..', import.meta.url));

// The store split in two: the files the pages need from their start, and the others.
async function magasinEnDeux() {
  const debut = MAGASIN_DEMARRAGE.map((f) => '/moteur/' + f);
  const tout = await lireMagasinDepuisDisque(DOSSIERS_MAGASIN);
  const demarrage = {};
  const reste = {};
  for (const [chemin, b64] of Object.entries(tout)) {
    if (debut.some((d) => chemin === d || chemin.startsWith(d + '/'))) demarrage[chemin] = b64;
    else reste[chemin] = b64;
  }
  return { demarrage, reste };
}

// esbuild plugin: the store module becomes the files needed at start plus the
// list of the others, fetched from FICHIER_MAGASIN beside the bundle's script.
export function pluginMagasin() {
  return {
    name: 'qb-magasin',
    setup(build) {
      build.onLoad({ filter: /[\\/]moteur[\\/]magasin\.mjs$/ }, async () => {
        const { demarrage, reste } = await magasinEnDeux();
        return {
          contents: [
            "import { creerMagasinDiffere, FICHIER_MAGASIN } from './magasin-differe.mjs';",
            // the bundle's own address, while it runs
            'const script = globalThis.document?.currentScript?.src;',
            'export const { MAGASIN_MODELES, chargerMagasin, enAttente } = creerMagasinDiffere(',
            `  ${JSON.stringify(demarrage)},`,
            `  ${JSON.stringify(Object.keys(reste))},`,
            '  () => new URL(FICHIER_MAGASIN, script || globalThis.location.href).href,',
            ');',
            '',
          ].join('\n'),
          loader: 'js',
          resolveDir: ICI,
        };
      });
    },
  };
}

// esbuild plugin: the XML reader becomes the one fetched from its own script
// (lecteur-xml-differe.mjs, the script built from lecteur-xml.mjs), and the
// shipped settings defaults come already read, so that a page makes a new
// exercise without that script.
export function pluginLecteurXml() {
  return {
    name: 'qb-lecteur-xml',
    setup(build) {
      build.onLoad({ filter: /[\\/]moteur[\\/]lecteur-xml\.mjs$/ }, () => ({
        contents: [
          "import { creerLecteurXmlDiffere, FICHIER_LECTEUR_XML, LecteurXmlAbsent } from './lecteur-xml-differe.mjs';",
          'const script = globalThis.document?.currentScript?.src;',
          'export const { DOMParser, chargerLecteurXml, lecteurXmlPret } = creerLecteurXmlDiffere(',
          '  () => new URL(FICHIER_LECTEUR_XML, script || globalThis.location.href).href,',
          ');',
          'export { LecteurXmlAbsent };',
          '',
        ].join('\n'),
        loader: 'js',
        resolveDir: ICI,
      }));
      build.onLoad({ filter: /[\\/]moteur[\\/]cfg-livree\.mjs$/ }, () => ({
        contents: `export const CFG_LIVREE = ${JSON.stringify(JSON.stringify(creerDefauts().lireCfg(CFG_DEFAUT)))};\n`,
        loader: 'js',
      }));
    },
  };
}

/**
 * `v` as its JSON text reads (members without a JSON value left out), as a
 * JavaScript expression whose objects and arrays are frozen as they are made.
 */
export function litteralGele(v) {
  // "__proto__" written as a plain key would set the prototype, not a member
  const cle = (k) => (k === '__proto__' ? `[${JSON.stringify(k)}]` : JSON.stringify(k));
  const ecrire = (x) => {
    if (!x || typeof x !== 'object') return JSON.stringify(x);
    const corps = Array.isArray(x)
      ? `[${x.map(ecrire).join(',')}]`
      : `{${Object.entries(x).map(([k, y]) => `${cle(k)}:${ecrire(y)}`).join(',')}}`;
    return `Object.freeze(${corps})`;
  };
  return ecrire(JSON.parse(JSON.stringify(v)));
}

/** Writes the file of the store the pages fetch into `dossier`. */
export async function ecrireMagasinDiffere(dossier) {
  const { reste } = await magasinEnDeux();
  writeFileSync(join(dossier, FICHIER_MAGASIN), JSON.stringify(reste));
}

// esbuild plugin: the catalogue of types comes checked by the build (which
// stops on a fault, with the checker's message), as frozen data written
// out, instead of the file and its checker run at each page start. Each
// object and array is frozen where it is written: a function called once
// per value (some 850) had the JavaScript engine compile it in its
// optimising tier at the home window's start, whose compiler then took
// 2.5 MB more of that window's web process. The registries of the tools'
// modules that the catalogue makes (the engine's and the AI's, see
// modules-outils.mjs) come with their imports written out, each module by
// its tool's key; a module the catalogue calls for and the tool's folder
// lacks stops the build with its name.
export function pluginCatalogue() {
  return {
    name: 'qb-catalogue',
    setup(build) {
      build.onLoad({ filter: /[\\/]moteur[\\/]catalogue-verifie\.mjs$/ }, async () => ({
        contents: `export const CATALOGUE = ${litteralGele((await import('./catalogue-verifie.mjs')).CATALOGUE)};\n`,
        loader: 'js',
      }));
      const registre = (nom, fonction, modules) => async () => ({
        contents: registreEcrit(nom, fonction, modules((await import('./catalogue-verifie.mjs')).CATALOGUE)),
        loader: 'js',
        resolveDir: RACINE,
      });
      build.onLoad({ filter: /[\\/]moteur[\\/]types[\\/]modules\.mjs$/ }, registre('MODULES', 'registreMoteurs', modulesMoteur));
      build.onLoad({ filter: /[\\/]moteur[\\/]ia[\\/]outils\.mjs$/ }, registre('OUTILS_IA', 'registreIa', modulesIa));
    },
  };
}

/**
 * The text of a registry module of the bundles: `nom`, made by `fonction`
 * of modules-outils.mjs from the [key, module] pairs of `modules` ([key,
 * path from the source root]), each module imported by its path; a missing
 * module is an error that names it and its tool.
 */
export function registreEcrit(nom, fonction, modules, racine = RACINE) {
  const manquants = modules.filter(([, chemin]) => !existsSync(join(racine, chemin)));
  if (manquants.length) {
    throw new Error(manquants.map(([cle, chemin]) => `outil « ${cle} » : module ${chemin} manquant`).join(' ; '));
  }
  return [
    `import { ${fonction} } from './moteur/modules-outils.mjs';`,
    ...modules.map(([, chemin], i) => `import * as m${i} from ${JSON.stringify(`./${chemin}`)};`),
    `export const ${nom} = ${fonction}([${modules.map(([cle], i) => `[${JSON.stringify(cle)}, m${i}]`).join(', ')}]);`,
    '',
  ].join('\n');
}
