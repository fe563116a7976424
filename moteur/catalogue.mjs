// The catalogue of exercise types (moteur/types-exercice.json), the one place
// where a tool or the unit builder is declared: its key, display name, the
// picture, short description, letter and colour that the home window, the
// editors' side bar and the update texts show of it (the description in
// French, shown translated), extensions, save-dialog filter, editor page and
// window, settings section, template folder, page look, the tool it borrows
// from, and the display variants that tell it from another type of the same
// extension. A tool's editor finds there what is data about it: the model's
// settings part (`reglages`), the page formats its menu creates (`creer`),
// its paper worksheet (`papier`), whether it makes SCORM packages, its
// preview, its Configure table (`configurer`, under its settings section),
// its AI prompts (`invite`: the name of their module in the tool's folder
// outils/<key>/, or none) and whether its exercises may join a unit
// (`unite`: they may unless it says false). The native side builds its tables from the same file at build
// time.
//
// Also here, because they need nothing but the catalogue: the type of a file
// from its path and bytes, and the display variant a file declares.
import { CATALOGUE } from './catalogue-verifie.mjs';

export { CATALOGUE };

// The entry of a type key (any key of the catalogue), or null.
export function typeCatalogue(cle) {
  return CATALOGUE.types.find((t) => t.cle === cle) ?? null;
}

// The tools, in catalogue order (the unit builder is not one).
export const OUTILS_CATALOGUE = Object.freeze(CATALOGUE.types.filter((t) => t.genre === 'outil'));

// The tools' extensions, each once, in catalogue order.
export const EXTENSIONS_OUTILS = Object.freeze([...new Set(OUTILS_CATALOGUE.flatMap((t) => t.extensions))]);

// The extensions of the exercises a unit may hold (those of the tools whose
// entry does not say "unite": false), each where the last tool that has it
// stands: the order of the unit's dialog, which the native side takes from
// the same rule.
export const EXTENSIONS_UNITE = Object.freeze(OUTILS_CATALOGUE.filter((t) => t.unite)
  .flatMap((t) => t.extensions).filter((e, i, toutes) => toutes.lastIndexOf(e) === i));

/** Extensions as the interface's texts list them: ".jqz, .jcl". */
export const listeExtensions = (extensions) => extensions.map((e) => `.${e}`).join(', ');

/**
 * The interface texts of the catalogue that the pages show translated,
 * besides the Configure tables (listed with the dialog's own texts): the
 * descriptions, the names of the page formats in the menu, the worksheet
 * dialog's texts of each tool.
 */
export function textesCatalogue(catalogue = CATALOGUE) {
  const textes = [];
  for (const t of catalogue.types) {
    textes.push(t.description, t.filtre);
    for (const e of t.creer ?? []) textes.push(e.nom);
    for (const cle of ['deux', 'conseil', 'vide']) if (t.papier?.[cle]) textes.push(t.papier[cle]);
    for (const [, texte] of t.papier?.cases ?? []) textes.push(texte);
  }
  return [...new Set(textes)];
}

// The template folder of a tool.
export function dossierModeles(cle) {
  const t = typeCatalogue(cle);
  if (!t || t.genre !== 'outil') throw new Error(`type d'exercice inconnu : ${cle}`);
  return t.templates;
}

// The settings-file section of a type key (QMap keeps its settings with
// QMatch); a key without a section of its own stands for itself.
export function sectionDuType(cle) {
  return typeCatalogue(cle)?.section ?? cle;
}

const ESPACE = '[\\t\\n\\v\\f\\r \\u00a0]*';
// (The marker names hold only letters, digits and hyphens: nothing to escape.)
const MARQUEUR_AFFICHAGE = new RegExp(`<!--${ESPACE}(?:${CATALOGUE.marqueursAffichage.join('|')}):${ESPACE}([A-Za-z0-9_]+)${ESPACE}-->`);

// The display variant that a file declares: the value of its first marker
// comment "<!-- variante-affichage: X -->" (or "format-affichage"), as the
// tools' readers take it; white space is any of tab, line feed, vertical
// tab, form feed, carriage return, space and the byte 0xA0 (no-break space
// in ISO-8859-1). Null when the file has none.
export function varianteAffichage(octets) {
  const o = octets instanceof Uint8Array ? octets : new Uint8Array(octets ?? []);
  let texte = '';
  for (let i = 0; i < o.length; i += 8192) texte += String.fromCharCode(...o.subarray(i, i + 8192));
  const m = MARQUEUR_AFFICHAGE.exec(texte);
  return m ? m[1] : null;
}

// The type key of a file from its path and bytes (no bytes: a file that
// declares no display variant), or null. The extension is the text after the
// last dot of the path, lower-cased: a file named only ".jqz" is a QQuiz
// file. Of the types of that extension, the one whose variants hold the
// file's display variant, else the one without variants.
export function typeDuFichier(chemin, octets) {
  const p = String(chemin ?? '');
  const point = p.lastIndexOf('.');
  if (point < 0) return null;
  const ext = p.slice(point + 1).toLowerCase();
  const candidats = CATALOGUE.types.filter((t) => t.extensions.includes(ext));
  if (candidats.length === 0) return null;
  if (candidats.some((t) => t.variantes)) {
    const v = varianteAffichage(octets);
    const parVariante = candidats.find((t) => t.variantes && t.variantes.includes(v));
    if (parVariante) return parVariante.cle;
  }
  return candidats.find((t) => !t.variantes)?.cle ?? null;
}
