// Writes the exercise files of the student-page tests (tests/corpus/pages/)
// from the models below, with our own writer. Run after a deliberate change
// of the models or of the writer, then review the difference.
//   node tests/outils/corpus-pages.mjs
import { writeFileSync, mkdirSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { TYPES } from '../../moteur/registre.mjs';
import { typeCatalogue } from '../../moteur/catalogue.mjs';

export const DOSSIER_PAGES = fileURLToPath(new URL('../corpus/pages/', import.meta.url));

const paire = (g, d, gfixe = false, dfixe = false) => ({ g, gfixe, d, dfixe });

function qmatch(format, titre, paires, jm = {}, g = {}) {
  const m = TYPES.jmatch.modeleVide();
  m.titre = titre;
  m.format = format;
  m.paires = paires;
  Object.assign(m.jm, { 'include-finish': '1', ...jm });
  Object.assign(m.g, g);
  return m;
}

// A picture of w x h pixels and its rectangular zones [x1, y1, x2, y2, label].
function qmap(format, titre, image, w, h, zones, jm = {}, g = {}) {
  const m = TYPES.jmm.modeleVide();
  m.titre = titre;
  m.format = format;
  const aires = zones.map(([x1, y1, x2, y2, label]) =>
    `<area shape="rect" coords="${x1},${y1},${x2},${y2}" alt="${label.replace(/&/g, '&amp;').replace(/"/g, '&quot;').replace(/</g, '&lt;').replace(/>/g, '&gt;')}" href="#" />`);
  m.paires = [
    paire(`<img src="${image}" alt="${image}" width="${w}" height="${h}" usemap="#map" /><br /><map name="map">${aires.join('\n')}</map>`, '\u00a0\u00a0\u00a0', true, false),
    ...zones.map((z, i) => paire(aires[i], z[4], true, false)),
  ];
  Object.assign(m.jm, jm);
  Object.assign(m.g, g);
  return m;
}

const capitales = [
  paire('France', 'Paris'), paire('Italie', 'Rome'), paire('Espagne', 'Madrid'), paire('Portugal', 'Lisbonne'),
];
const tri = [
  paire('Fruits', 'Pomme'), paire('Fruits', 'Poire', true, true), paire('Fruits', 'Cerise'),
  paire('Légumes', 'Carotte'), paire('Légumes', 'Poireau'), paire('', 'Caillou'),
];

export const MODELES = {
  liste: qmatch('liste', 'Capitales', capitales),
  glisser: qmatch('glisser', 'Capitales à glisser', [paire('Chien', 'aboie'), paire('Chat', 'miaule'), paire('Vache', 'meugle'), paire('', 'chante')]),
  jmh: qmatch('jmh', 'Couleurs', [paire('rouge', 'red', true, true), paire('vert', 'green'), paire('bleu', 'blue'), paire('', 'pink')]),
  jms: qmatch('jms', 'Fruits et légumes', tri),
  jmsv: qmatch('jmsv', 'Fruits et légumes en lignes', tri),
  jmem: qmatch('jmem', 'Mémoire des nombres', [paire('un', '1'), paire('deux', '2'), paire('trois', '3')],
    { 'solution-caption': 'Solution' }),
  cartes: qmatch('cartes', 'Cartes des mots', [paire('chat', 'cat'), paire('chien', 'dog'), paire('oiseau', 'bird'), paire('poisson', 'fish'), paire('cheval', 'horse'), paire(' ', '')]),
  jmm: qmap('jmm', 'Carte des régions', 'carte.png', 400, 300,
    [[10, 10, 110, 80, 'Nord'], [290, 10, 390, 80, 'Est'], [10, 210, 110, 290, 'Ouest'], [390, 290, 290, 210, 'Sud']]),
  jhs: qmap('jhs', 'Trouvez les zones', 'carte.png', 0, 0,
    [[10, 10, 110, 80, 'Nord'], [290, 10, 390, 80, 'Est'], [10, 210, 110, 290, 'Ouest']]),
  jct: qmap('jct', 'Nommez les zones', 'carte.png', 400, 300,
    [[10, 10, 110, 80, 'Nord'], [290, 10, 390, 80, 'Est'], [10, 210, 110, 290, 'Ouest'], [290, 210, 390, 290, 'Sud']]),
};

if (process.argv[1] && fileURLToPath(import.meta.url) === process.argv[1]) {
  mkdirSync(DOSSIER_PAGES, { recursive: true });
  for (const [nom, modele] of Object.entries(MODELES)) {
    const type = typeCatalogue('jmm').variantes.includes(modele.format) ? 'jmm' : 'jmatch';
    writeFileSync(`${DOSSIER_PAGES}${nom}.jmt`, TYPES[type].ecrire(modele));
  }
}
