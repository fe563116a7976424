// The student pages of the test corpus (tests/corpus/pages/), generated as
// the program writes them: the tool's generator with the page look of the
// settings, then the audio player inlined. A name without extension is a
// QMatch or QMap file (.jmt), or else the one file of that name (jmix-lignes
// is jmix-lignes.jmx); the others are named with their extension (quiz.jqz).
import { readFileSync, readdirSync, existsSync } from 'node:fs';
import { deflateSync } from 'node:zlib';
import { TYPES, typeDuFichier, integrerPlayer } from '../../moteur/registre.mjs';
// Loading the looks hands the page look to the registry's generators.
import '../../moteur/habillages.mjs';
import { crc32 } from '../../moteur/zip.mjs';
import { DOSSIER_PAGES } from './corpus-pages.mjs';

export const FORMES = ['liste', 'glisser', 'jmh', 'jms', 'jmsv', 'jmem', 'cartes', 'jmm', 'jhs', 'jct'];

function fichierSansExtension(nom) {
  if (existsSync(`${DOSSIER_PAGES}${nom}.jmt`)) return `${nom}.jmt`;
  const fichier = readdirSync(DOSSIER_PAGES).find((f) => f.slice(0, f.lastIndexOf('.')) === nom);
  if (!fichier) throw new Error(`pas de page ${nom} dans le corpus`);
  return fichier;
}

// The model of a corpus file, read through the registry as the program opens it.
export function modeleDe(nom) {
  const chemin = `${DOSSIER_PAGES}${/\.\w+$/.test(nom) ? nom : fichierSansExtension(nom)}`;
  const octets = readFileSync(chemin);
  const type = typeDuFichier(chemin, octets);
  return { type, modele: TYPES[type].lire(octets) };
}

// The key of a model's own settings section.
const cleSection = (modele) => ['jm', 'jq', 'jc', 'jx', 'jw', 'jtl', 'jsk'].find((c) => modele[c]);

// The awkward-content exercise of a form of the corpus: liste gives
// liste-difficile, quiz.jqz gives quiz-difficile.jqz.
export const nomDifficile = (nom) => nom.replace(/(\.\w+)?$/, '-difficile$1');

// options: jm (or section, for any tool) and g (settings laid over the
// file's), minuteur {actif, secondes}, type (generate through another
// registry entry), modifier (function of the model), generation (what the
// program offers the page: {reconnaissance}, QSpeak's speech recogniser).
export function pageDe(nom, options = {}) {
  const lu = modeleDe(nom);
  const modele = lu.modele;
  Object.assign(modele[cleSection(modele)], options.jm || {}, options.section || {});
  Object.assign(modele.g, options.g || {});
  if (options.minuteur) modele.minuteur = { ...modele.minuteur, ...options.minuteur };
  if (options.modifier) options.modifier(modele);
  return integrerPlayer(TYPES[options.type || lu.type].genererHtm(modele, undefined, options.generation));
}

// A w x h PNG picture in four coloured quarters (no outside tool needed);
// each size drawn once per process, every caller given its own copy.
const QUARTS = [[0xcf, 0xe8, 0xff], [0xff, 0xe4, 0xc4], [0xd4, 0xf5, 0xd0], [0xf0, 0xd8, 0xf5]];
const imagesPng = new Map();
export function imagePng(w = 400, h = 300) {
  const cle = `${w}x${h}`;
  if (!imagesPng.has(cle)) imagesPng.set(cle, dessinerPng(w, h));
  return Buffer.from(imagesPng.get(cle));
}

function dessinerPng(w, h) {
  const lignes = Buffer.alloc((w * 3 + 1) * h);
  for (let y = 0; y < h; y++) {
    const o = y * (w * 3 + 1);
    for (let x = 0; x < w; x++) {
      const rgb = QUARTS[(x < w / 2 ? 0 : 1) + (y < h / 2 ? 0 : 2)];
      lignes[o + 1 + x * 3] = rgb[0]; lignes[o + 2 + x * 3] = rgb[1]; lignes[o + 3 + x * 3] = rgb[2];
    }
  }
  const bloc = (type, data) => {
    const t = Buffer.concat([Buffer.from(type, 'ascii'), data]);
    const l = Buffer.alloc(4); l.writeUInt32BE(data.length);
    const c = Buffer.alloc(4); c.writeUInt32BE(crc32(t));
    return Buffer.concat([l, t, c]);
  };
  const ihdr = Buffer.alloc(13);
  ihdr.writeUInt32BE(w, 0); ihdr.writeUInt32BE(h, 4); ihdr[8] = 8; ihdr[9] = 2;
  return Buffer.concat([Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]), bloc('IHDR', ihdr), bloc('IDAT', deflateSync(lignes)), bloc('IEND', Buffer.alloc(0))]);
}
