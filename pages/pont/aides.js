// Pure helpers of the page bridge: paths, names, base64, picture types and
// failure texts. (File names from titles, file types, the audio player and
// the native media records are the engine registry's helpers.)
// No DOM, no native call: they run under node as well as in the pages.
import { VERSION } from '../../moteur/application.mjs';
import { EXTENSIONS_OUTILS, listeExtensions, sectionDuType, typeCatalogue } from '../../moteur/catalogue.mjs';

/** The program's full version text, from the one source the native side reads too. */
export const VERSION_PROGRAMME = VERSION;

/** Text after the last slash or backslash ('' for null). */
export function nomBase(chemin) {
  if (chemin == null) return '';
  const s = String(chemin);
  return s.slice(Math.max(s.lastIndexOf('/'), s.lastIndexOf('\\')) + 1);
}

/** Text before the last slash or backslash (the whole text when there is none). */
export function dossierDe(chemin) {
  if (chemin == null) return '';
  const s = String(chemin);
  const i = Math.max(s.lastIndexOf('/'), s.lastIndexOf('\\'));
  return i < 0 ? s : s.slice(0, i);
}

/** The path less its extension: a final dot followed by anything but dots and separators. */
export function sansExtension(chemin) {
  return String(chemin ?? '').replace(/\.[^./\\]*$/, '');
}

/** Settings-file section of a type: QMap keeps its settings with QMatch. */
export const sectionCfg = sectionDuType;

/** Whether a type key has an editor window (the tools and the unit builder). */
export function aUnEditeur(type) {
  return typeCatalogue(type) !== null;
}

/** What the home window says of a file of no known type ({0}: the tools' extensions, EXTENSIONS_ACCEPTEES). */
export const TEXTE_NON_RECONNU = "Ce fichier n'est pas reconnu (extensions acceptées : {0}).";
export const EXTENSIONS_ACCEPTEES = listeExtensions(EXTENSIONS_OUTILS);

// Base64 through the platform's atob/btoa (pages and node alike), so that
// the home window's bridge carries no byte-buffer library: bytes go to
// binary text (one character per byte) and back, a slice at a time.
const TRANCHE = 0x8000;

function octetsDe(donnees) {
  if (typeof donnees === 'string') return new TextEncoder().encode(donnees);
  if (donnees instanceof ArrayBuffer) return new Uint8Array(donnees);
  if (ArrayBuffer.isView(donnees)) return new Uint8Array(donnees.buffer, donnees.byteOffset, donnees.byteLength);
  if (Array.isArray(donnees)) return Uint8Array.from(donnees);
  throw new TypeError('données à encoder invalides');
}

/** Standard base64 (with padding) of bytes, or of the UTF-8 bytes of a text. */
export function versBase64(donnees) {
  const octets = octetsDe(donnees);
  let binaire = '';
  for (let i = 0; i < octets.length; i += TRANCHE) {
    binaire += String.fromCharCode.apply(null, octets.subarray(i, i + TRANCHE));
  }
  return btoa(binaire);
}

/**
 * A text as it may cross the bridge as text, to be written as UTF-8: a lone
 * surrogate (which has no UTF-8 form) becomes U+FFFD, as the UTF-8 encoder
 * makes it, so that the bytes written are those of `versBase64`.
 */
export function texteBienForme(v) {
  const t = enTexte(v);
  return t.isWellFormed() ? t : t.toWellFormed();
}

/** Bytes (Uint8Array) of a base64 text. */
export function depuisBase64(texte) {
  const binaire = atob(String(texte ?? ''));
  const octets = new Uint8Array(binaire.length);
  for (let i = 0; i < binaire.length; i++) octets[i] = binaire.charCodeAt(i);
  return octets;
}

/** MIME type of a picture from its file name. */
export function typeMimeImage(nom) {
  const s = nomBase(nom);
  const ext = s.slice(s.lastIndexOf('.') + 1).toLowerCase();
  switch (ext) {
    case 'jpg':
    case 'jpeg': return 'image/jpeg';
    case 'gif': return 'image/gif';
    case 'bmp': return 'image/bmp';
    case 'webp': return 'image/webp';
    case 'svg': return 'image/svg+xml';
    default: return 'image/png';
  }
}

/** A value as text, empty for null or undefined. */
export function enTexte(v) {
  return v == null ? '' : String(v);
}

/** How the bridge reads a failure: the error's message when it has one, else the value. */
export function texteEchec(e) {
  if (e && typeof e === 'object' && 'message' in e) return String(e.message);
  return String(e ?? '');
}

/**
 * Shows `texte` in the native box through `hp`; answers once it is closed,
 * and never rejects (a box that cannot be shown leaves nothing more to tell).
 */
export function informer(hp, texte) {
  return Promise.resolve().then(() => hp?.info?.(texte)).catch(() => {});
}

/** Tells a failure in the native box: its text as the bridge reads it. Never rejects. */
export function direEchec(hp, e) {
  return informer(hp, texteEchec(e));
}

/** Replaces {n} by the n-th argument (kept when that argument is absent). */
export { remplir } from '../interface/traduction.js';

/**
 * Member `nom` of an optional part of the engine (the unit builder, the AI
 * prompts: see moteur-registre.js), or an error saying that the page lacks it.
 */
export function exiger(objet, nom) {
  const v = objet?.[nom];
  if (v === undefined || v === null) throw new Error(`fonction du moteur indisponible : ${nom}`);
  return v;
}
