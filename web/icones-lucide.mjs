// The interface icons, taken at build time from the Lucide icon package of
// the version the program is drawn with (a development dependency): the
// drawing elements of each icon, as the package describes them. The pages
// get them through the module `qb:icones-lucide` (see `pluginIcones`).
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';

export const VERSION_LUCIDE = '0.460.0';

export const NOMS_ICONES = Object.freeze([
  'house', 'file-plus', 'folder-open', 'save', 'eye', 'file-output', 'volume-2', 'settings', 'book-open',
  'panel-left-close', 'panel-left-open', 'menu', 'plus', 'trash-2', 'arrow-up', 'arrow-down', 'x',
  'sliders-horizontal', 'undo-2', 'redo-2', 'image', 'sun', 'moon', 'monitor', 'columns-2', 'package',
  'headphones', 'mic', 'printer', 'sparkles', 'square', 'hourglass', 'circle-check', 'smile', 'repeat',
  'globe', 'party-popper', 'triangle-alert',
]);

const RACINE = fileURLToPath(new URL('..', import.meta.url));
export const DOSSIER_LUCIDE = join(RACINE, 'node_modules', 'lucide-static');

/**
 * { name: [[element, attributes], ...] } for the listed icons, read from the
 * package in `dossier`. Fails when the package is not the expected version
 * or lacks an icon.
 */
export function tableIcones(dossier = DOSSIER_LUCIDE, noms = NOMS_ICONES) {
  let paquet;
  let noeuds;
  try {
    paquet = JSON.parse(readFileSync(join(dossier, 'package.json'), 'utf8'));
    noeuds = JSON.parse(readFileSync(join(dossier, 'icon-nodes.json'), 'utf8'));
  } catch (e) {
    throw new Error(`paquet d'icônes illisible (${dossier}) : ${e.message}`);
  }
  if (paquet.version !== VERSION_LUCIDE) {
    throw new Error(`paquet d'icônes en version ${paquet.version}, ${VERSION_LUCIDE} attendue`);
  }
  const manquantes = noms.filter((n) => !Array.isArray(noeuds[n]));
  if (manquantes.length) throw new Error(`icônes absentes du paquet : ${manquantes.join(', ')}`);
  return Object.fromEntries(noms.map((n) => [n, noeuds[n].map(([balise, attrs]) => [balise, { ...attrs }])]));
}

/** The source of the module `qb:icones-lucide`, with the package's licence notice. */
export function moduleIcones(dossier = DOSSIER_LUCIDE) {
  const table = tableIcones(dossier);
  const licence = readFileSync(join(dossier, 'LICENSE'), 'utf8').trim().replace(/\*\//g, '* /');
  return `/*! Lucide ${VERSION_LUCIDE}\n${licence}\n*/\nexport const ICONES = ${JSON.stringify(table)};\n`;
}

/** esbuild plugin that answers the module `qb:icones-lucide`. */
export function pluginIcones(dossier = DOSSIER_LUCIDE) {
  return {
    name: 'icones-lucide',
    setup(b) {
      b.onResolve({ filter: /^qb:icones-lucide$/ }, (a) => ({ path: a.path, namespace: 'icones-lucide' }));
      b.onLoad({ filter: /.*/, namespace: 'icones-lucide' }, () => ({
        contents: moduleIcones(dossier), loader: 'js', watchFiles: [join(dossier, 'icon-nodes.json')],
      }));
    },
  };
}
