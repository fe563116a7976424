// Draws the home window's tool pictures (88 x 88, transparent: twice the
// home tile's 44 px, the largest they are shown at; a page keeps every
// picture it shows decoded, so a larger one only costs memory), as the
// catalogue of types names them (`image`, in the type's folder outils/<key>/):
// a white disc in a ring of the tool's colour (`couleur`), with its glyph of
// the icon package (`glyphe`) in that colour; and the picture of a file of
// no known type (in pages/). Run by hand when a picture changes:
//
//   node tests/outils/dessiner-modules.mjs
//
// Chromium renders the drawings, through the page tests' browser harness
// (a tool run by hand, not a step of the build); the pictures are kept in
// the sources.
import { writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { lancerNavigateur } from './navigateur.mjs';
import { tableIcones } from '../../web/icones-lucide.mjs';
import { CATALOGUE } from '../../moteur/catalogue.mjs';

const RACINE = fileURLToPath(new URL('../..', import.meta.url));
const TAILLE = 88;

// picture file (from the source root), colour, glyph
const MODULES = [
  ...CATALOGUE.types.map((t) => [join('outils', t.cle, t.image), t.couleur, t.glyphe]),
  // a file whose type the program does not know
  [join('pages', 'module-file.png'), '#8f9298', 'file'],
];

const attributs = (a) => Object.entries(a).map(([k, v]) => `${k}="${v}"`).join(' ');

function dessin(couleur, formes) {
  const glyphe = formes.map(([b, a]) => `<${b} ${attributs(a)}/>`).join('');
  return `<svg xmlns="http://www.w3.org/2000/svg" width="${TAILLE}" height="${TAILLE}" viewBox="0 0 256 256">
<circle cx="128" cy="128" r="118" fill="#fff" stroke="${couleur}" stroke-width="16"/>
<circle cx="128" cy="128" r="102" fill="${couleur}" fill-opacity=".08"/>
<g transform="translate(68 68) scale(5)" fill="none" stroke="${couleur}" stroke-width="2" stroke-linecap="round" stroke-linejoin="round">${glyphe}</g>
</svg>`;
}

async function dessiner() {
  const icones = tableIcones(undefined, MODULES.map((m) => m[2]));
  const navigateur = await lancerNavigateur();
  try {
    const page = await navigateur.newPage({ viewport: { width: TAILLE, height: TAILLE } });
    for (const [nom, couleur, glyphe] of MODULES) {
      await page.setContent(`<body style="margin:0;background:transparent">${dessin(couleur, icones[glyphe])}</body>`);
      const png = await page.locator('svg').screenshot({ omitBackground: true });
      writeFileSync(join(RACINE, nom), png);
    }
  } finally {
    await navigateur.close();
  }
}

dessiner().catch((e) => {
  console.error(`dessin des images d'outils : ${e.message}`);
  process.exit(1);
});
