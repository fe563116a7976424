// Bytes to text and XML, and the escaping used by the Hot Potatoes XML files.
// Exercise and settings files reach the engine as bytes: every decision about
// their encoding is taken here.
import { DOMParser } from './lecteur-xml.mjs';
import { Buffer } from 'buffer';

// Windows-1252 characters of bytes 0x80-0x9F. The five bytes that code page
// leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) have no entry.
export const CP1252 = Object.freeze({
  0x80: '\u20AC', 0x82: '\u201A', 0x83: '\u0192', 0x84: '\u201E', 0x85: '\u2026',
  0x86: '\u2020', 0x87: '\u2021', 0x88: '\u02C6', 0x89: '\u2030', 0x8A: '\u0160',
  0x8B: '\u2039', 0x8C: '\u0152', 0x8E: '\u017D', 0x91: '\u2018', 0x92: '\u2019',
  0x93: '\u201C', 0x94: '\u201D', 0x95: '\u2022', 0x96: '\u2013', 0x97: '\u2014',
  0x98: '\u02DC', 0x99: '\u2122', 0x9A: '\u0161', 0x9B: '\u203A', 0x9C: '\u0153',
  0x9E: '\u017E', 0x9F: '\u0178',
});

// The named references that htmlUnescape knows.
export const ENTITES = Object.freeze({
  amp: '&', lt: '<', gt: '>', quot: '"', apos: "'", nbsp: '\u00A0',
});

// Global settings whose values are character references that must reach the
// page as references: written with xmlBrut instead of esc.
export const CLES_BRUTES = Object.freeze(['correct-indicator', 'incorrect-indicator']);

// The namespaces of the prefixes the exercise files use; a file that uses
// them without declaring them is read with these.
export const NS_RDF = 'http://www.w3.org/1999/02/22-rdf-syntax-ns#';
export const NS_DC = 'http://purl.org/dc/elements/1.1/';
const PREFIXES_USUELS = Object.freeze({ rdf: NS_RDF, dc: NS_DC });
// Any other prefix left undeclared gets a namespace of its own under this name.
const NS_NON_DECLARE = 'urn:x-prefixe-non-declare:';

function enOctets(octets) {
  if (octets instanceof Uint8Array) return octets;
  if (octets instanceof ArrayBuffer) return new Uint8Array(octets);
  if (Array.isArray(octets)) return Uint8Array.from(octets);
  throw new TypeError('contenu de fichier attendu sous forme d’octets');
}

// The bytes as text, one character per byte (U+0000 to U+00FF).
export function unOctetParCaractere(octets, debut = 0, fin = octets.length) {
  let s = '';
  for (let i = debut; i < fin; i += 8192) {
    s += String.fromCharCode.apply(null, octets.subarray(i, Math.min(fin, i + 8192)));
  }
  return s;
}

// The encoding named by the XML declaration in the first 120 bytes, lower-cased
// and reduced to a-z and 0-9 ("ISO-8859-1" gives "iso88591"); empty when none.
export function encodageDeclare(octets) {
  const debut = unOctetParCaractere(enOctets(octets), 0, Math.min(120, octets.length));
  const m = /encoding=["']([^"']*)["']/i.exec(debut);
  return m ? m[1].toLowerCase().replace(/[^a-z0-9]/g, '') : '';
}

export function decoderOctets(octetsBruts) {
  const octets = enOctets(octetsBruts);
  const declare = encodageDeclare(octets);
  if (declare === 'utf16' || declare === 'utf16le') {
    const pair = octets.length - (octets.length % 2);
    return new TextDecoder('utf-16le', { ignoreBOM: true }).decode(octets.subarray(0, pair));
  }
  if (declare === 'utf8' || (octets[0] === 0xef && octets[1] === 0xbb)) {
    const t = new TextDecoder('utf-8', { ignoreBOM: true }).decode(octets);
    return t.charCodeAt(0) === 0xfeff ? t.slice(1) : t;
  }
  // The declared ISO-8859-1 is not trusted: files saved as UTF-8 by other
  // tools while declaring ISO-8859-1 must read correctly.
  const utf8 = new TextDecoder('utf-8', { ignoreBOM: true }).decode(octets);
  if (!utf8.includes('\uFFFD')) return utf8;
  return unOctetParCaractere(octets).replace(/[\u0080-\u009f]/g, (c) => CP1252[c.charCodeAt(0)] ?? c);
}

function nouvelAnalyseur(prefixes) {
  return new DOMParser({
    xmlns: prefixes,
    onError(niveau, message) {
      // Fatal errors are thrown by the parser itself; the others are only reported.
      if (niveau !== 'fatalError') console.warn(`[xml] ${niveau}: ${message}`);
    },
  });
}

let analyseur = null;
function analyseurXml() {
  if (!analyseur) analyseur = nouvelAnalyseur(PREFIXES_USUELS);
  return analyseur;
}

// Every prefix written before a colon in a tag or attribute name.
function prefixesDuTexte(texte) {
  const prefixes = Object.assign(Object.create(null), PREFIXES_USUELS);
  for (const m of texte.matchAll(/(?:<\/?|\s)([A-Za-z_][\w.\-\u00B7\u00C0-\uFFFF]*):(?=[A-Za-z_\u00C0-\uFFFF])/g)) {
    const p = m[1];
    if (p !== 'xml' && p !== 'xmlns' && !Object.hasOwn(prefixes, p)) prefixes[p] = NS_NON_DECLARE + p;
  }
  return prefixes;
}

// The usual prefixes (rdf, dc) need no declaration; a file that uses another
// prefix without declaring it is read again with that prefix declared, rather
// than refused whole for a fault that changes nothing to its content.
export function lireXml(octets) {
  const texte = decoderOctets(octets);
  let doc;
  try {
    doc = analyseurXml().parseFromString(texte, 'text/xml');
  } catch (e) {
    if (!/NamespaceError/.test(e?.message)) throw e;
    doc = nouvelAnalyseur(prefixesDuTexte(texte)).parseFromString(texte, 'text/xml');
  }
  return { texte, doc };
}

const ELEMENT = 1;

export function enfant(noeud, nom) {
  if (!noeud) return null;
  for (let n = noeud.firstChild; n; n = n.nextSibling) {
    if (n.nodeType === ELEMENT && n.nodeName === nom) return n;
  }
  return null;
}

export function enfants(noeud, nom) {
  const liste = [];
  if (!noeud) return liste;
  for (let n = noeud.firstChild; n; n = n.nextSibling) {
    if (n.nodeType === ELEMENT && n.nodeName === nom) liste.push(n);
  }
  return liste;
}

export function elementsEnfants(noeud) {
  const liste = [];
  if (!noeud) return liste;
  for (let n = noeud.firstChild; n; n = n.nextSibling) if (n.nodeType === ELEMENT) liste.push(n);
  return liste;
}

export function texte(noeud, nom, defaut = '') {
  const e = enfant(noeud, nom);
  const t = e ? e.textContent : '';
  return t ? htmlUnescape(t) : defaut;
}

// Sets one own key, even "__proto__", as plain data.
export function poserCle(cible, cle, valeur) {
  if (cle === '__proto__') {
    Object.defineProperty(cible, cle, { value: valeur, enumerable: true, writable: true, configurable: true });
  } else {
    cible[cle] = valeur;
  }
}

export function dictXml(element) {
  const dict = {};
  for (const e of elementsEnfants(element)) poserCle(dict, e.nodeName, htmlUnescape(e.textContent || ''));
  return dict;
}

export function htmlUnescape(t) {
  return String(t).replace(/&(#x[0-9a-fA-F]+|#[0-9]+|[A-Za-z]+);/g, (tout, ref) => {
    if (ref[0] === '#') {
      const v = ref[1] === 'x' ? parseInt(ref.slice(2), 16) : parseInt(ref.slice(1), 10);
      if (!(v <= 0x10ffff)) return tout;
      return v <= 0xffff ? String.fromCharCode(v) : String.fromCodePoint(v);
    }
    return Object.hasOwn(ENTITES, ref) ? ENTITES[ref] : tout;
  });
}

function enTexte(v) {
  return v === undefined || v === null ? '' : String(v);
}

// Characters an XML document cannot hold, raw or as references: the C0
// controls other than tab, line feed and carriage return, the non-characters
// U+FFFE and U+FFFF, and surrogates that are not half of a pair.
const INTERDITS = /[\u0000-\u0008\u000B\u000C\u000E-\u001F\uFFFE\uFFFF]|[\uD800-\uDBFF](?![\uDC00-\uDFFF])|(?<![\uD800-\uDBFF])[\uDC00-\uDFFF]/g;

// The text with a space in place of each character XML forbids.
export function sansInterdits(v) {
  return enTexte(v).replace(INTERDITS, ' ');
}

function estCaractereXml(v) {
  return v === 0x9 || v === 0xa || v === 0xd || (v >= 0x20 && v <= 0xd7ff)
    || (v >= 0xe000 && v <= 0xfffd) || (v >= 0x10000 && v <= 0x10ffff);
}

const estHaute = (v) => v >= 0xd800 && v <= 0xdbff;
const estBasse = (v) => v >= 0xdc00 && v <= 0xdfff;

// The character reference that starts at i ("&#" decimal or "&#x" hexadecimal,
// then ";"): its value and the index after it, or null.
const REFERENCE = /&#(?:x([0-9a-fA-F]+)|([0-9]+));/y;
function referenceA(t, i) {
  REFERENCE.lastIndex = i;
  const m = REFERENCE.exec(t);
  if (!m) return null;
  return { valeur: m[1] !== undefined ? parseInt(m[1], 16) : parseInt(m[2], 10), fin: REFERENCE.lastIndex };
}

// A setting key that can be an element name of our files: an XML name
// without a colon (a prefix would need a declaration) whose characters all
// stand in ISO-8859-1 (a name cannot hold character references).
const NOM_XML = /^[A-Za-z_\u00C0-\u00D6\u00D8-\u00F6\u00F8-\u00FF][A-Za-z0-9_.\-\u00B7\u00C0-\u00D6\u00D8-\u00F6\u00F8-\u00FF]*$/;
export function estNomXml(cle) {
  return typeof cle === 'string' && NOM_XML.test(cle);
}

// Text form of a value read from JSON: a text as it stands, a number or a
// boolean as its text, anything else empty.
export function texteJson(v) {
  if (typeof v === 'string') return v;
  if (typeof v === 'number' || typeof v === 'boolean') return String(v);
  return '';
}

// A settings section as every writer keeps it: the keys that are element
// names, each value as its texteJson form without the characters XML
// forbids. Keys stay plain data.
export function sectionSure(sec) {
  const sure = {};
  if (sec === null || typeof sec !== 'object') return sure;
  for (const [cle, v] of Object.entries(sec)) {
    if (estNomXml(cle)) poserCle(sure, cle, sansInterdits(texteJson(v)));
  }
  return sure;
}

export function esc(v) {
  return enTexte(v)
    .replace(/&/g, '&amp;#x0026;')
    .replace(/</g, '&amp;#x003C;')
    .replace(/>/g, '&amp;#x003E;')
    .replace(/"/g, '&quot;')
    .replace(/'/g, '&apos;');
}

// Escapes for XML but keeps the character references: those that XML
// accepts, and the pair of references to the two halves of a character above
// U+FFFF that the file format writes. Any other "&" (a reference without its
// ";", "Q&#A", a reference to a forbidden character) is written "&amp;".
export function xmlBrut(v) {
  const t = enTexte(v);
  let basseAdmise = -1;
  return t.replace(/[&<>]/g, (c, i) => {
    if (c === '<') return '&lt;';
    if (c === '>') return '&gt;';
    const ref = referenceA(t, i);
    if (!ref) return '&amp;';
    if (i === basseAdmise || estCaractereXml(ref.valeur)) return '&';
    const suite = estHaute(ref.valeur) ? referenceA(t, ref.fin) : null;
    if (suite && estBasse(suite.valeur)) {
      basseAdmise = ref.fin;
      return '&';
    }
    return '&amp;';
  });
}

// Every character above U+00FF as a character reference, every character XML
// forbids as a space.
export function latin1(t) {
  return sansInterdits(t).replace(/[^\u0000-\u00ff]/g, (c) =>
    '&#x' + c.charCodeAt(0).toString(16).toUpperCase().padStart(4, '0') + ';');
}

// A text whose characters are all at most U+00FF, one byte per character.
export function octetsLatin1(t) {
  return Buffer.from(latin1(t), 'latin1');
}

// The entries of a settings section as elements, in the map's order, as
// sectionSure keeps them; with brutes, the indicators are written with xmlBrut.
export function elementsSection(sec, brutes) {
  return Object.entries(sectionSure(sec))
    .map(([cle, v]) => `<${cle}>${brutes && CLES_BRUTES.includes(cle) ? xmlBrut(v) : esc(v)}</${cle}>`);
}

export function champsG(g) {
  return elementsSection(g, true).join('\n');
}

export function champsSection(sec) {
  return elementsSection(sec, false).join('\n');
}

// Base64 helpers shared by the engine and the bridge.
export function versBase64(donnees) {
  return typeof donnees === 'string'
    ? Buffer.from(donnees, 'utf8').toString('base64')
    : Buffer.from(enOctets(donnees)).toString('base64');
}

export function depuisBase64(b64) {
  return Buffer.from(String(b64), 'base64');
}

export function decoderUtf8(octets) {
  const t = new TextDecoder('utf-8', { ignoreBOM: true }).decode(enOctets(octets));
  return t.charCodeAt(0) === 0xfeff ? t.slice(1) : t;
}
