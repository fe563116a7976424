// The check of the interface dictionaries: every French text that a page
// shows (the texts passed to T, the texts of the page markup and the
// interface texts of the catalogue: descriptions, menu formats, worksheets)
// must have a non-empty entry in every dictionary, with the same
// placeholders {0}, {1}... as the French text. `make test` runs it.
//
//   node web/verifier-dictionnaires.mjs     prints the missing or faulty entries
import { existsSync, readFileSync } from 'node:fs';
import { join, extname, sep } from 'node:path';
import { fileURLToPath } from 'node:url';
import { parse } from 'acorn';
import { simple } from 'acorn-walk';
import { fichiers, scriptsEnLigne } from './construire.mjs';
import { lireDictionnaires } from './dictionnaires.mjs';
import { FICHIER_CATALOGUE, lireCatalogue } from '../moteur/verifier-catalogue.mjs';
import { textesCatalogue } from '../moteur/catalogue.mjs';
import { textesConfig } from '../pages/editeurs/configurer/config-spec.js';
import { MESSAGES_IA, NIVEAUX } from '../moteur/ia/index.mjs';
import { DOSSIER_OUTILS, DOSSIER_MODELES } from '../moteur/modules-outils.mjs';

const RACINE = fileURLToPath(new URL('..', import.meta.url));
const FICHIER_CONFIG = join('pages', 'editeurs', 'configurer', 'config-spec.js');
const FICHIER_IA = join('moteur', 'ia', 'index.mjs');

// Where the pages' texts are written; below them, what holds none: the
// template store of the student pages (a type's own templates in its folder
// too), the speech recogniser's runtime and model.
const DOSSIERS_SOURCES = Object.freeze(['pages', 'moteur', 'outils', 'oral']);
const HORS_INTERFACE = Object.freeze([
  join('moteur', 'templates'), join('moteur', 'templates-hp7'), join('oral', 'lib'), join('oral', 'modeles'),
]);
const horsInterface = (nom) => HORS_INTERFACE.some((h) => nom.startsWith(h + sep))
  || (nom.startsWith(DOSSIER_OUTILS + sep) && nom.split(sep)[2] === DOSSIER_MODELES);

// ------------------------------------------------------------ script texts

const estT = (callee) => (callee.type === 'Identifier' && callee.name === 'T')
  || (callee.type === 'MemberExpression' && !callee.computed && callee.property.name === 'T');

function litteral(n) {
  if (n?.type === 'Literal' && typeof n.value === 'string') return n.value;
  if (n?.type === 'TemplateLiteral' && n.expressions.length === 0) return n.quasis[0].value.cooked;
  return null;
}

// A text written as a literal, or as literals joined with "+".
function texteConstant(n) {
  if (n?.type === 'BinaryExpression' && n.operator === '+') {
    const a = texteConstant(n.left);
    const b = texteConstant(n.right);
    return a === null || b === null ? null : a + b;
  }
  return litteral(n);
}

function lireArbre(source, nomFichier) {
  try {
    return parse(source, { ecmaVersion: 'latest', sourceType: 'module', allowHashBang: true });
  } catch {
    try {
      return parse(source, { ecmaVersion: 'latest', sourceType: 'script' });
    } catch (e) {
      throw new Error(`${nomFichier} : script illisible (${e.message})`);
    }
  }
}

/**
 * What a script gives T: `textes`, the literal French texts passed to T (or
 * x.T); `noms`, the names of constants passed to T; `constantes`, the texts
 * of the script's top-level constants written as literals (name → text).
 */
export function analyserScript(source, nomFichier = 'script') {
  const arbre = lireArbre(source, nomFichier);
  const textes = [];
  const noms = [];
  const constantes = new Map();
  simple(arbre, {
    CallExpression(n) {
      if (!estT(n.callee)) return;
      const a = n.arguments[0];
      const t = texteConstant(a);
      if (t !== null) textes.push(t);
      else if (a?.type === 'Identifier') noms.push(a.name);
    },
  });
  for (const d of arbre.body) {
    const decl = d.type === 'ExportNamedDeclaration' ? d.declaration : d;
    if (decl?.type !== 'VariableDeclaration' || decl.kind !== 'const') continue;
    for (const v of decl.declarations) {
      const t = v.id.type === 'Identifier' ? texteConstant(v.init) : null;
      if (t !== null) constantes.set(v.id.name, t);
    }
  }
  return { textes, noms, constantes };
}

/** The literal French texts passed to T (or x.T) in a script's source. */
export function textesDuScript(source, nomFichier = 'script') {
  return analyserScript(source, nomFichier).textes;
}

// ------------------------------------------------------------ markup texts

const ENTITES = { amp: '&', lt: '<', gt: '>', quot: '"', apos: "'", nbsp: '\u00a0' };
function decoder(texte) {
  return texte.replace(/&(#x[0-9a-f]+|#[0-9]+|[a-z]+);/gi, (m, e) => {
    if (e[0] === '#') return String.fromCodePoint(e[1] === 'x' || e[1] === 'X' ? parseInt(e.slice(2), 16) : Number(e.slice(1)));
    return ENTITES[e.toLowerCase()] ?? m;
  });
}

const ATTRIBUTS_TRADUITS = new Set(['title', 'placeholder', 'aria-label', 'alt']);
const TEXTE_BRUT = new Set(['script', 'style', 'textarea', 'xmp', 'iframe', 'noembed', 'noframes', 'noscript']);
const VIDES = new Set(['area', 'base', 'br', 'col', 'embed', 'hr', 'img', 'input', 'link', 'meta', 'source', 'track', 'wbr']);

function lireAttributs(texte) {
  const attributs = {};
  const motif = /([^\s"'>/=]+)(?:\s*=\s*(?:"([^"]*)"|'([^']*)'|([^\s"'=<>`]+)))?/g;
  for (let m = motif.exec(texte); m; m = motif.exec(texte)) {
    attributs[m[1].toLowerCase()] = decoder(m[2] ?? m[3] ?? m[4] ?? '');
  }
  return attributs;
}

/**
 * The texts of a page's markup that the page translates: text nodes (not in
 * script, style or textarea), the title, and the attributes title,
 * placeholder, aria-label and alt. Elements marked translate="no" (names
 * that stay as they are in every language) are left out with their content.
 */
export function textesDuBalisage(html) {
  const textes = [];
  const pile = []; // open elements: { nom, sans } (sans: inside translate="no")
  const sans = () => pile.length > 0 && pile[pile.length - 1].sans;
  const garder = (t) => {
    const c = decoder(t).trim();
    if (c && !sans()) textes.push(c);
  };
  let i = 0;
  while (i < html.length) {
    const p = html.indexOf('<', i);
    if (p < 0) { garder(html.slice(i)); break; }
    garder(html.slice(i, p));
    if (html.startsWith('<!--', p)) {
      const f = html.indexOf('-->', p + 4);
      i = f < 0 ? html.length : f + 3;
      continue;
    }
    const f = html.indexOf('>', p);
    const fin = f < 0 ? html.length : f;
    const balise = html.slice(p + 1, fin);
    i = fin + 1;
    if (balise[0] === '!' || balise[0] === '?') continue;
    if (balise[0] === '/') {
      const nom = balise.slice(1).trim().toLowerCase();
      const k = pile.map((e) => e.nom).lastIndexOf(nom);
      if (k >= 0) pile.length = k;
      continue;
    }
    const nom = (/^[a-z0-9-]+/i.exec(balise)?.[0] ?? '').toLowerCase();
    if (!nom) continue;
    const attributs = lireAttributs(balise.slice(nom.length));
    const sansTraduction = sans() || attributs.translate === 'no';
    if (!sansTraduction) {
      for (const [a, v] of Object.entries(attributs)) if (ATTRIBUTS_TRADUITS.has(a) && v.trim()) textes.push(v.trim());
    }
    if (TEXTE_BRUT.has(nom)) {
      const m = new RegExp(`</${nom}[\\s>]`, 'i').exec(html.slice(i));
      i = m ? i + m.index + m[0].length : html.length;
      continue;
    }
    if (!VIDES.has(nom) && !balise.endsWith('/')) pile.push({ nom, sans: sansTraduction });
  }
  // A text with no letter (a symbol, a sign) is the same in every language.
  return textes.filter((t) => /\p{L}/u.test(t));
}

// ------------------------------------------------------------ the check

/**
 * Every French text shown by the pages under `racine`: Map text → files that
 * use it. Besides the literals, a constant text passed to T by its name
 * counts (written as a literal at the top of any scanned module), and so do
 * the interface texts of the catalogue of types (the descriptions that the
 * home window and the side bar show, the page formats of the menu, the
 * worksheet dialog's texts), the texts of the Configure dialog's tables,
 * which it translates at display, and the AI checks' refusals and level
 * codes, which the bridge translates.
 */
export function textesDesPages(racine = RACINE, dossiers = DOSSIERS_SOURCES) {
  const textes = new Map();
  const noter = (t, fichier) => {
    if (!textes.has(t)) textes.set(t, new Set());
    textes.get(t).add(fichier);
  };
  const constantes = new Map();
  const parNom = []; // [name, file]
  const script = (source, nom) => {
    const a = analyserScript(source, nom);
    for (const t of a.textes) noter(t, nom);
    for (const n of a.noms) parNom.push([n, nom]);
    for (const [n, t] of a.constantes) constantes.set(n, t);
  };
  for (const d of dossiers) {
    for (const r of fichiers(join(racine, d)).sort()) {
      const nom = join(d, r);
      if (!['.js', '.mjs', '.html'].includes(extname(r)) || horsInterface(nom)) continue;
      const f = join(racine, nom);
      const source = readFileSync(f, 'utf8');
      if (f.endsWith('.html')) {
        for (const t of textesDuBalisage(source)) noter(t, nom);
        for (const s of scriptsEnLigne(source)) script(s, nom);
      } else {
        script(source, nom);
      }
    }
  }
  for (const [n, fichier] of parNom) if (constantes.has(n)) noter(constantes.get(n), fichier);
  for (const t of textesConfig()) noter(t, FICHIER_CONFIG);
  // the AI checks' refusals and the level codes, which the pages show through T
  for (const t of [...MESSAGES_IA, ...NIVEAUX]) noter(t, FICHIER_IA);
  const catalogue = join(racine, FICHIER_CATALOGUE);
  if (existsSync(catalogue)) {
    for (const t of textesCatalogue(lireCatalogue(readFileSync(catalogue, 'utf8')))) noter(t, FICHIER_CATALOGUE);
  }
  return textes;
}

const marques = (t) => [...new Set(t.match(/\{\d+\}/g) ?? [])].sort().join(' ');

/**
 * The faults of the dictionaries against the texts (a Map or a list of
 * French texts): one line per missing or empty entry and per entry whose
 * placeholders differ from the French text's.
 */
export function verifierDictionnaires(textes, dictionnaires) {
  const fautes = [];
  const liste = [...(textes instanceof Map ? textes.keys() : textes)].sort();
  for (const [code, dico] of Object.entries(dictionnaires)) {
    for (const t of liste) {
      const ou = textes instanceof Map ? ` (${[...textes.get(t)].join(', ')})` : '';
      const v = Object.prototype.hasOwnProperty.call(dico, t) ? dico[t] : undefined;
      if (typeof v !== 'string' || v.trim() === '') {
        fautes.push(`${code} : traduction manquante de « ${t} »${ou}`);
      } else if (marques(v) !== marques(t)) {
        fautes.push(`${code} : « ${t} » a les marques [${marques(t)}], sa traduction [${marques(v)}]`);
      }
    }
  }
  return fautes;
}

if (process.argv[1] && fileURLToPath(import.meta.url) === process.argv[1]) {
  const fautes = verifierDictionnaires(textesDesPages(), lireDictionnaires());
  for (const f of fautes) console.log(f);
  process.exit(fautes.length ? 1 : 0);
}
