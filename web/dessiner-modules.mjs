// Draws the home window's tool pictures pages/module-<name>.png (256 x 256,
// transparent): a white disc in a ring of the tool's colour, with a glyph of
// the icon package in that colour. Run by hand when a picture changes:
//
//   node web/dessiner-modules.mjs
//
// Chromium renders the drawings; the pictures are kept in the sources.
import { writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { lancerNavigateur } from '../tests/outils/navigateur.mjs';
import { tableIcones } from './icones-lucide.mjs';

const RACINE = fileURLToPath(new URL('..', import.meta.url));

// picture name, colour, glyph
const MODULES = [
  ['qmatch', '#43b04f', 'arrow-left-right'],
  ['qquiz', '#f0c030', 'circle-help'],
  ['qcloze', '#3a63c8', 'text-cursor-input'],
  ['qmix', '#38bdd0', 'shuffle'],
  ['qcross', '#d3452f', 'grid-3x3'],
  ['qmm', '#8d57c2', 'map-pin'],
  ['timeline', '#7a4a12', 'milestone'],
  ['qspeak', '#e30b61', 'mic'],
  ['kozt', '#7a3b12', 'layers'],
  // a file whose type the program does not know
  ['file', '#8f9298', 'file'],
];

const attributs = (a) => Object.entries(a).map(([k, v]) => `${k}="${v}"`).join(' ');

function dessin(couleur, formes) {
  const glyphe = formes.map(([b, a]) => `<${b} ${attributs(a)}/>`).join('');
  return `<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">
<circle cx="128" cy="128" r="118" fill="#fff" stroke="${couleur}" stroke-width="16"/>
<circle cx="128" cy="128" r="102" fill="${couleur}" fill-opacity=".08"/>
<g transform="translate(68 68) scale(5)" fill="none" stroke="${couleur}" stroke-width="2" stroke-linecap="round" stroke-linejoin="round">${glyphe}</g>
</svg>`;
}

async function dessiner() {
  const icones = tableIcones(undefined, MODULES.map((m) => m[2]));
  const navigateur = await lancerNavigateur();
  try {
    const page = await navigateur.newPage({ viewport: { width: 256, height: 256 } });
    for (const [nom, couleur, glyphe] of MODULES) {
      await page.setContent(`<body style="margin:0;background:transparent">${dessin(couleur, icones[glyphe])}</body>`);
      const png = await page.locator('svg').screenshot({ omitBackground: true });
      writeFileSync(join(RACINE, 'pages', `module-${nom}.png`), png);
    }
  } finally {
    await navigateur.close();
  }
}

dessiner().catch((e) => {
  console.error(`dessin des images d'outils : ${e.message}`);
  process.exit(1);
});
