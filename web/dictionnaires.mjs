// The interface dictionaries: one JSON table per language (French text →
// translation) in pages/interface/dictionnaires/, turned by the build into
// the classic scripts langue-<code>.js that the pages load (see
// verifier-dictionnaires.mjs for their check).
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { LANGUES, NOM_DICTIONNAIRES } from '../pages/interface/langue.js';

const RACINE = fileURLToPath(new URL('..', import.meta.url));

export const DOSSIER_DICTIONNAIRES = join('pages', 'interface', 'dictionnaires');
export const CODES_DICTIONNAIRES = Object.freeze(LANGUES.map(([code]) => code).filter((c) => c !== 'fr'));

/** The classic script that registers a dictionary in the page. */
export function scriptDictionnaire(code, table) {
  const n = NOM_DICTIONNAIRES;
  return `(window.${n} = window.${n} || {})[${JSON.stringify(code)}] = ${JSON.stringify(table)};\n`;
}

/** The dictionaries of the source tree: { code: table }. */
export function lireDictionnaires(racine = RACINE) {
  return Object.fromEntries(CODES_DICTIONNAIRES.map((code) => [
    code, JSON.parse(readFileSync(join(racine, DOSSIER_DICTIONNAIRES, `${code}.json`), 'utf8')),
  ]));
}
