// The build of the speech scripts: each page script is one classic script
// made from the modules of this folder. oral.js and exercice.js are laid in
// the program's oral/ folder and, the very same text, in the template store
// under speak/, from which every QSpeak page gets them inline. Node only.
import { buildSync } from 'esbuild';
import { fileURLToPath } from 'node:url';

const ICI = fileURLToPath(new URL('.', import.meta.url));

/** Script name -> [module, installing function]. */
export const SCRIPTS_ORAUX = Object.freeze({
  'oral.js': ['./outils.mjs', 'installerOral'],
  'exercice.js': ['./exercice.mjs', 'demarrerPage'],
});

/** The scripts copied into every QSpeak page, from the template store's speak/ folder. */
export const SCRIPTS_PAGE = Object.freeze(['oral.js', 'exercice.js']);

let memoire = null;

function construireScript(nom) {
  const [module, fonction] = SCRIPTS_ORAUX[nom];
  const r = buildSync({
    stdin: {
      contents: `import { ${fonction} } from '${module}';\n${fonction}(window);\n`,
      resolveDir: ICI,
      sourcefile: nom,
    },
    bundle: true,
    write: false,
    format: 'iife',
    target: 'es2020',
    charset: 'utf8',
    legalComments: 'none',
    logLevel: 'warning',
  });
  return r.outputFiles[0].text;
}

/** Every speech script's text, by name (built once per process, when first asked for). */
export function scriptsOraux() {
  if (!memoire) {
    memoire = {};
    for (const nom of Object.keys(SCRIPTS_ORAUX)) memoire[nom] = construireScript(nom);
  }
  return memoire;
}

// The recogniser's runtime, from its npm packages (versions pinned in
// package.json): the model-pipeline library's web build, whose two imports
// of the inference runtime are pointed at the runtime file laid beside it,
// and the three runtime files it loads.
const RUNTIME = Object.freeze([
  ['onnxruntime-web/dist/ort-wasm-simd-threaded.jsep.mjs', 'ort-wasm-simd-threaded.jsep.mjs'],
  ['onnxruntime-web/dist/ort-wasm-simd-threaded.jsep.wasm', 'ort-wasm-simd-threaded.jsep.wasm'],
  ['onnxruntime-web/dist/ort.bundle.min.mjs', 'ort.bundle.min.mjs'],
]);
const BIBLIOTHEQUE = '@huggingface/transformers/dist/transformers.web.min.js';
const IMPORTS_RUNTIME = Object.freeze(['onnxruntime-common', 'onnxruntime-web']);

/**
 * The library's text with every import of the runtime's packages pointed at
 * "./ort.bundle.min.mjs". Throws when an expected import is missing or
 * another bare module name is imported (a new version to look at).
 */
export function pointerImports(texte) {
  let r = String(texte);
  for (const paquet of IMPORTS_RUNTIME) {
    const motif = `from"${paquet}"`;
    if (!r.includes(motif)) throw new Error(`import de « ${paquet} » introuvable dans la bibliothèque de reconnaissance`);
    r = r.split(motif).join('from"./ort.bundle.min.mjs"');
  }
  const autres = [...r.matchAll(/(?:\bfrom|\bimport)\s*\(?\s*"([^"./$][^"]*)"/g)].map((m) => m[1]);
  if (autres.length) throw new Error(`imports inattendus dans la bibliothèque de reconnaissance : ${[...new Set(autres)].join(', ')}`);
  return r;
}

/** The runtime files under lib/ of the engine folder: name -> bytes. */
export async function fichiersRuntime(nodeModules) {
  const { readFileSync } = await import('node:fs');
  const { join } = await import('node:path');
  const fichiers = {};
  for (const [source, nom] of RUNTIME) fichiers[nom] = readFileSync(join(nodeModules, source));
  fichiers['transformers.web.min.js'] = Buffer.from(pointerImports(readFileSync(join(nodeModules, BIBLIOTHEQUE), 'utf8')));
  return fichiers;
}
