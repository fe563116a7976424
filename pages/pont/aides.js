// Pure helpers of the page bridge: paths, names, base64, media records,
// the audio player inlining and the type of a file chosen on the home page.
// No DOM, no native call: they run under node as well as in the pages.
import { Buffer } from 'buffer';
import { VERSION } from '../../web/application.mjs';

/** The program's full version text, from the one source the native side reads too. */
export const VERSION_PROGRAMME = VERSION;

const BALISE_PLAYER = '<script src="player4.js"></script>';
const CHEMIN_PLAYER = '/moteur/templates/player4.js';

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

/**
 * File name made from a title, before the fallback for an empty result:
 * reserved characters and control characters become '_', a trailing run
 * of dots and spaces goes, then surrounding white space.
 */
export function nettoyerNom(titre) {
  return String(titre ?? '')
    .replace(/[<>:"/\\|?*\u0000-\u001f]/g, '_')
    .replace(/[. ]+$/, '')
    .trim();
}

/** File name proposed for an exercise titled `titre`. */
export function nomParDefaut(titre) {
  return nettoyerNom(titre) || 'exercice';
}

/** Settings-file section of a type: QMap keeps its settings with QMatch. */
export function sectionCfg(type) {
  return type === 'jmm' ? 'jmatch' : type;
}

/** Standard base64 (with padding) of bytes, or of the UTF-8 bytes of a text. */
export function versBase64(donnees) {
  if (typeof donnees === 'string') return Buffer.from(donnees, 'utf8').toString('base64');
  if (donnees instanceof ArrayBuffer) return Buffer.from(new Uint8Array(donnees)).toString('base64');
  if (ArrayBuffer.isView(donnees)) {
    return Buffer.from(donnees.buffer, donnees.byteOffset, donnees.byteLength).toString('base64');
  }
  if (Array.isArray(donnees)) return Buffer.from(donnees).toString('base64');
  throw new TypeError('données à encoder invalides');
}

/** Bytes of a base64 text. */
export function depuisBase64(texte) {
  return Buffer.from(String(texte ?? ''), 'base64');
}

/** The model's media list as native `Media` records; a missing folder means "sounds". */
export function mediasNatifs(modele) {
  const liste = Array.isArray(modele?.medias) ? modele.medias : [];
  return liste.map((m) => ({
    source: m?.source,
    nom: m?.nom,
    dossier: m?.dossier == null ? 'sounds' : m.dossier,
  }));
}

/**
 * The QMap picture to write beside a file, or null: only for jmm with a
 * picture held as a data address. `TYPES` gives the name the exercise cites.
 */
export function imageJmmDe(type, modele, TYPES) {
  if (type !== 'jmm') return null;
  const image = modele?.jmmImage;
  if (!image || typeof image.dataUrl !== 'string' || !image.dataUrl) return null;
  let nom = null;
  const cite = TYPES?.jmm?.imageJmm;
  if (typeof cite === 'function') nom = cite(modele);
  if (!nom) nom = image.nom;
  return { nom, source: image.dataUrl.slice(image.dataUrl.indexOf(',') + 1) };
}

/**
 * Inlines the audio player script into a generated page. `lireTexte(path)`
 * reads the template store; the player is read afresh at every call that
 * needs it.
 */
export function integrerPlayer(html, lireTexte) {
  const texte = String(html ?? '');
  if (!texte.includes(BALISE_PLAYER)) return texte;
  const player = lireTexte(CHEMIN_PLAYER);
  return texte.split(BALISE_PLAYER).join('<script>\n' + player + '\n</script>');
}

/**
 * Type key of a file chosen on the home page, from its path and bytes:
 * "kozt" for units, the first registry entry (QMap aside) with that
 * extension, QMap when a QMatch file carries the QMap marker; null otherwise.
 */
export function typeDuFichier(chemin, octets, TYPES) {
  const s = String(chemin ?? '');
  const ext = s.slice(s.lastIndexOf('.') + 1).toLowerCase();
  if (ext === 'qbu' || ext === 'jms') return 'kozt';
  const cle = Object.keys(TYPES || {}).find((k) => k !== 'jmm' && TYPES[k]?.ext === ext);
  if (!cle) return null;
  if (cle === 'jmatch' && typeof TYPES.jmm?.estJmm === 'function' && TYPES.jmm.estJmm(octets)) return 'jmm';
  return cle;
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

/** How the bridge reads a failure: the error's message when it has one, else the value. */
export function texteEchec(e) {
  if (e && typeof e === 'object' && 'message' in e) return String(e.message);
  return String(e ?? '');
}

/** Replaces {n} by the n-th argument (kept when that argument is absent). */
export function remplir(texte, args) {
  return String(texte).replace(/\{(\d+)\}/g, (m, n) => (n < args.length ? String(args[n]) : m));
}
