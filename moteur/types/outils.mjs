// Small helpers shared by the tool modules: marker comments, JSON kept safe
// inside a comment, overlays that never touch an object's prototype.
import { poserCle, sectionSure, texteJson } from './socle.mjs';

// The page-format marker: "<!--", blanks, one of the given names, a colon,
// blanks, a word, blanks, "-->". Answers the word of the first such comment.
export function motMarqueur(texte, noms) {
  const re = new RegExp(`<!--\\s*(?:${noms.join('|')}):\\s*(\\w+)\\s*-->`);
  const m = re.exec(texte);
  return m ? m[1] : null;
}

// The JSON array of a marker comment "<!-- nom: [...] -->": from the "[" after
// the name up to the first "]" followed by blanks and "-->". Null when absent.
export function tableauMarqueur(texte, nom) {
  const re = new RegExp(`<!--\\s*${nom}:\\s*\\[`, 'g');
  const m = re.exec(texte);
  if (!m) return null;
  const debut = m.index + m[0].length - 1;
  const fin = /\]\s*-->/g;
  fin.lastIndex = debut;
  const f = fin.exec(texte);
  if (!f) return null;
  return texte.slice(debut, f.index + 1);
}

// JSON written inside a comment: "-", "<", ">" and every character outside
// printable ASCII become \u escapes, so the comment is pure ASCII, never holds
// "--" nor markup, and survives the ISO-8859-1 file unchanged.
export function jsonPourCommentaire(valeur) {
  return JSON.stringify(valeur).replace(/[^\x20-\x7e]|[-<>]/g,
    (c) => '\\u' + c.charCodeAt(0).toString(16).padStart(4, '0'));
}

// A word fit for a marker comment (letters, digits, underscore).
export function motSur(mot) {
  return typeof mot === 'string' && /^\w+$/.test(mot);
}

export function estObjet(v) {
  return v !== null && typeof v === 'object' && !Array.isArray(v);
}

export { poserCle };

// Lays the source's keys over the target's: known keys keep their place,
// new keys come after them.
export function poser(cible, source) {
  if (!estObjet(source)) return cible;
  for (const cle of Object.keys(source)) poserCle(cible, cle, source[cle]);
  return cible;
}

// The head every tool's model starts with: title, author, timer, reading.
export function enteteModele() {
  return {
    titre: '',
    createur: '',
    minuteur: { actif: false, secondes: '600' },
    lecture: { actif: false, titre: '', texte: '' },
  };
}

// Lays the keys of a file read from JSON over a fresh model. A value of the
// wrong kind for a known key keeps the default, so that a damaged file cannot
// leave the editor without its settings or texts.
export function poserSelonGenre(modele, fichier) {
  for (const cle of Object.keys(fichier)) {
    const valeur = fichier[cle];
    const attendu = modele[cle];
    if (estObjet(attendu) && !estObjet(valeur)) continue;
    if (typeof attendu === 'string' && typeof valeur !== 'string') continue;
    poserCle(modele, cle, valeur);
  }
  return modele;
}

export const bool01 = (v) => (v ? '1' : '0');

// A settings section of a JSON file, kept as the settings files keep it
// (sectionSure); an absent or null section stays so.
export function sectionJson(sec) {
  return sec === undefined || sec === null ? sec : sectionSure(sec);
}

// The media list read from a file: only the records a copy can use (an
// object with a text source and nom, and a text dossier or none), so that a
// damaged list can neither stop page creation nor skip the copy of the others.
export function mediasLus(v) {
  if (!Array.isArray(v)) return [];
  return v.filter((m) => estObjet(m) && typeof m.source === 'string' && typeof m.nom === 'string'
    && (m.dossier === undefined || m.dossier === null || typeof m.dossier === 'string'));
}

export { texteJson as enTexte };

// The text form of any value read from JSON ("its text form"); an object
// that refuses to become a text gives its JSON form.
export function texteDe(v) {
  try {
    return String(v);
  } catch {
    try {
      return JSON.stringify(v) ?? '';
    } catch {
      return '';
    }
  }
}

export function genererIndisponible() {
  throw new Error('génération de page non disponible');
}
