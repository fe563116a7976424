// The update check's pure part: the program's addresses on the maker's web
// site, the comparison of version texts, and the result of a check built
// from the parsed version.json. No page object, no network: the bridge
// fetches the file and hands its content here.
import { SITE_ORIGINE } from '../moteur/application.mjs';

/** The program's page on the maker's site, also the default download page. */
export const PAGE = `${SITE_ORIGINE}/quillamberton/`;
/** The file the maker publishes for each release. */
export const FICHIER_VERSION = `${PAGE}version.json`;
/** The folder the installers are published in. */
export const DOSSIER_INSTALLATEURS = `${PAGE}telecharger/`;

/**
 * The About text, in French (shown translated): what the program is, the
 * beta with its tools ({0}: their names, as the catalogue lists them), a
 * legal notice and the credits, an empty line after the second line.
 */
export const A_PROPOS = 'Quillamberton crée des exercices interactifs pour vos élèves : pages Web, paquets SCORM, fiches papier.\n'
  + 'Version bêta : {0}.\n'
  + '\n'
  + 'Ce logiciel est fourni tel quel, sans aucune garantie.\n'
  + 'Fichiers compatibles avec les formats de Hot Potatoes 6 ; modèles de pages et traductions écrits pour Quillamberton.';

// A version text read as its release numbers and its pre-release label:
// "0.24.0-beta-1" gives [0, 24, 0] and "beta-1"; "1.0-rc2" gives [1, 0] and
// "rc2"; build metadata after "+" does not count. A text that does not start
// with a number has no release numbers and is all label.
function lireVersion(texte) {
  const s = String(texte ?? '').trim().replace(/^[vV](?=\d)/, '');
  const m = /^(\d+(?:\.\d+)*)(.*)$/s.exec(s);
  const numeros = m ? m[1].split('.').map(Number) : [];
  const reste = (m ? m[2] : s).replace(/\+.*$/s, '');
  return { numeros, etiquette: reste.replace(/^[-.]/, '') };
}

// The parts of a pre-release label, numbers as numbers: "beta-10" gives
// ["beta", 10], "rc.2" gives ["rc", 2].
const morceaux = (etiquette) => (etiquette.match(/\d+|[^\d.\-_\s]+/g) ?? [])
  .map((p) => (/^\d+$/.test(p) ? Number(p) : p.toLowerCase()));

function comparerEtiquettes(a, b) {
  if (a === b) return 0;
  // a release is newer than any of its pre-releases
  if (a === '') return 1;
  if (b === '') return -1;
  const x = morceaux(a);
  const y = morceaux(b);
  for (let i = 0; i < Math.min(x.length, y.length); i++) {
    if (x[i] === y[i]) continue;
    const nx = typeof x[i] === 'number';
    const ny = typeof y[i] === 'number';
    if (nx && ny) return x[i] - y[i];
    // a number comes before a word ("1" before "beta")
    if (nx !== ny) return nx ? -1 : 1;
    return x[i] < y[i] ? -1 : 1;
  }
  if (x.length !== y.length) return x.length - y.length;
  // same parts, spelt differently ("rc-2" and "rc.2"): the same pre-release
  return 0;
}

/**
 * Positive when the first version is newer, negative when older, 0 when they
 * are the same version. The release numbers decide first (a missing number
 * counts as 0: "1.0" is "1.0.0"); at equal numbers a pre-release is older
 * than its release, and two pre-releases compare part by part.
 */
export function comparer(a, b) {
  const x = lireVersion(a);
  const y = lireVersion(b);
  for (let i = 0; i < Math.max(x.numeros.length, y.numeros.length); i++) {
    const d = (x.numeros[i] ?? 0) - (y.numeros[i] ?? 0);
    if (d !== 0) return d;
  }
  return comparerEtiquettes(x.etiquette, y.etiquette);
}

/** The short version: its leading three dot-separated numbers, else the whole text. */
export function court(version) {
  const s = String(version ?? '');
  return (/^\d+\.\d+\.\d+/.exec(s) ?? [s])[0];
}

/**
 * The published and the installed version as a message names them: both
 * short, unless that makes them look the same (the release of the beta one
 * runs: "0.24.0 (vous avez la 0.24.0-beta-1)").
 */
export function versionsAffichees(publiee, installee) {
  const a = court(publiee);
  const b = court(installee);
  return a === b ? [String(publiee ?? ''), String(installee ?? '')] : [a, b];
}

/**
 * True for an installer published directly in the installers' folder:
 * "https://" and the site's host, the folder, then a file name ending ".exe"
 * (letter case as written) without "/", "\", "?", "#", "%" or "..".
 */
export function estAdresseInstallateur(url) {
  if (typeof url !== 'string' || !url.startsWith(DOSSIER_INSTALLATEURS)) return false;
  const nom = url.slice(DOSSIER_INSTALLATEURS.length);
  return /^[^/\\?#%]+\.exe$/.test(nom) && !nom.includes('..') && nom !== '.exe';
}

// A download page is opened only on the maker's site: another address in the
// file would be refused when the teacher clicks, so the program's page stands in.
const estPageDuSite = (page) => typeof page === 'string' && page.startsWith(`${SITE_ORIGINE}/`);

// The installer's size in bytes: a whole number, or its decimal text; 0 (not
// known) for anything else.
function taille(v) {
  const n = typeof v === 'string' && /^\s*\d+\s*$/.test(v) ? Number(v) : v;
  return typeof n === 'number' && Number.isSafeInteger(n) && n > 0 ? n : 0;
}

/**
 * The result of a check for the installed version and the parsed version.json:
 * { etat: "nouvelle" | "a-jour", installee, publiee, page, date, nouveautes, installeur }.
 * Throws "fichier de version incomplet" when the file names no version.
 */
export function resultat(installee, json) {
  const brute = json && typeof json === 'object' && !Array.isArray(json) ? json.version : undefined;
  const publiee = typeof brute === 'number' && Number.isFinite(brute) ? String(brute) : brute;
  if (typeof publiee !== 'string' || publiee.trim() === '') throw new Error('fichier de version incomplet');
  const inst = json.installeur;
  const url = inst && typeof inst === 'object' ? inst.url : undefined;
  return {
    etat: comparer(publiee, installee) > 0 ? 'nouvelle' : 'a-jour',
    installee,
    publiee,
    page: estPageDuSite(json.page) ? json.page : PAGE,
    date: typeof json.date === 'string' ? json.date : '',
    nouveautes: Array.isArray(json.nouveautes) ? json.nouveautes.map((n) => String(n)) : [],
    installeur: estAdresseInstallateur(url) ? { url, taille: taille(inst.taille) } : null,
  };
}
