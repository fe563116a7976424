// Bytes to text and XML, and the escaping used by the Hot Potatoes XML files.
// Exercise and settings files reach the engine as bytes: every decision about
// their encoding is taken here.
import { DOMParser } from '@xmldom/xmldom';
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

let analyseur = null;
function analyseurXml() {
  if (!analyseur) {
    analyseur = new DOMParser({
      onError(niveau, message) {
        // Fatal errors are thrown by the parser itself; the others are only reported.
        if (niveau !== 'fatalError') console.warn(`[xml] ${niveau}: ${message}`);
      },
    });
  }
  return analyseur;
}

export function lireXml(octets) {
  const texte = decoderOctets(octets);
  const doc = analyseurXml().parseFromString(texte, 'text/xml');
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

export function dictXml(element) {
  const dict = {};
  for (const e of elementsEnfants(element)) dict[e.nodeName] = htmlUnescape(e.textContent || '');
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

export function esc(v) {
  return enTexte(v)
    .replace(/&/g, '&amp;#x0026;')
    .replace(/</g, '&amp;#x003C;')
    .replace(/>/g, '&amp;#x003E;')
    .replace(/"/g, '&quot;')
    .replace(/'/g, '&apos;');
}

export function xmlBrut(v) {
  return enTexte(v).replace(/&(?!#)/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;');
}

export function latin1(t) {
  return enTexte(t).replace(/[^\u0000-\u00ff]/g, (c) =>
    '&#x' + c.charCodeAt(0).toString(16).toUpperCase().padStart(4, '0') + ';');
}

// A text whose characters are all at most U+00FF, one byte per character.
export function octetsLatin1(t) {
  return Buffer.from(latin1(t), 'latin1');
}

export function champsG(g) {
  return Object.entries(g || {})
    .map(([cle, v]) => `<${cle}>${CLES_BRUTES.includes(cle) ? xmlBrut(v) : esc(v)}</${cle}>`)
    .join('\n');
}

export function champsSection(sec) {
  return Object.entries(sec || {}).map(([cle, v]) => `<${cle}>${esc(v)}</${cle}>`).join('\n');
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
