// The conformance corpus: for each type a folder of tests/corpus/ holding,
// for each case, the file's bytes (CAS.ext), the expected model
// (CAS.modele.json) and, for a foreign file that our writer changes, the
// expected rewritten bytes (CAS.reecrit.ext).
//
// Expected models are written by hand. A settings section (or the whole
// model) written {"$vide": true, ...} stands for the same key of the empty
// model of the type (or of the named type) with the listed keys laid over it,
// so that the fixtures do not repeat the shipped defaults. {"$erreur": TEXT}
// expects the reader to refuse with that text, {"$erreurDe": NAME} to throw
// an error of that class (the parser's own).
import { readdirSync, readFileSync, existsSync } from 'node:fs';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { TYPES } from '../../moteur/registre.mjs';
import { OUTILS_CATALOGUE } from '../../moteur/catalogue.mjs';

export const DOSSIER_CORPUS = fileURLToPath(new URL('../corpus/', import.meta.url));
// The tools whose files are XML (the Hot Potatoes formats), as their writer
// shows on an empty exercise, each with its file's root element.
const ELEMENT_RACINE = /^<\?xml[^>]*\?>(?:\s|<!--[\s\S]*?-->)*<([A-Za-z][\w.-]*)/;
export const RACINES_XML = Object.freeze(Object.fromEntries(OUTILS_CATALOGUE
  .map((t) => [t.cle, ELEMENT_RACINE.exec(Buffer.from(TYPES[t.cle].ecrire(TYPES[t.cle].modeleVide())).toString('latin1'))?.[1]])
  .filter(([, racine]) => racine)));
export const TYPES_XML = Object.freeze(Object.keys(RACINES_XML));

// The cases written from a model by our own writer (golden files).
export const NOTRES = new Set(['vide', 'special', 'quatre-types', 'trous', 'suivantes', 'accents', 'zones']);

// Every tool has its folder of cases, with at least its empty exercise.
export function cas(type) {
  const dossier = join(DOSSIER_CORPUS, type);
  const ext = TYPES[type].ext;
  if (!existsSync(join(dossier, 'vide.modele.json'))) {
    throw new Error(`corpus de l’outil « ${type} » absent : ajoutez le dossier tests/corpus/${type}/ avec au moins `
      + `vide.modele.json ({"$vide": true}) et un cas par particularité de son format (CAS.modele.json, et CAS.${ext} `
      + 'pour un fichier venu d’ailleurs), puis écrivez les fichiers des cas à nous avec node tests/outils/corpus.mjs');
  }
  return readdirSync(dossier)
    .filter((f) => f.endsWith('.modele.json'))
    .sort()
    .map((f) => {
      const nom = f.slice(0, -'.modele.json'.length);
      const fichier = join(dossier, `${nom}.${ext}`);
      const reecrit = join(dossier, `${nom}.reecrit.${ext}`);
      return {
        type,
        nom,
        fichier,
        octets: existsSync(fichier) ? readFileSync(fichier) : null,
        attendu: JSON.parse(readFileSync(join(dossier, f), 'utf8')),
        cheminReecrit: reecrit,
        reecrit: existsSync(reecrit) ? readFileSync(reecrit) : null,
      };
    });
}

export function tousLesCas() {
  return Object.keys(TYPES).flatMap(cas);
}

// valeur: the hand-written form; chemin: its keys from the model's root.
function developper(valeur, chemin, type) {
  if (Array.isArray(valeur)) return valeur.map((v, i) => developper(v, [...chemin, i], type));
  if (valeur === null || typeof valeur !== 'object') return valeur;
  let modele = {};
  if (Object.hasOwn(valeur, '$vide')) {
    const typeVide = typeof valeur.$vide === 'string' ? valeur.$vide : type;
    modele = chemin.reduce((o, k) => o[k], TYPES[typeVide].modeleVide());
  }
  for (const [cle, v] of Object.entries(valeur)) {
    if (cle !== '$vide') modele[cle] = developper(v, [...chemin, cle], type);
  }
  return modele;
}

// The expected model of a case, the "$vide" shorthands expanded.
export function modeleAttendu(c) {
  return developper(c.attendu, [], c.type);
}

// The file's bytes as the writer gives them (a text is stored as UTF-8).
export function ecrireOctets(type, modele) {
  const sortie = TYPES[type].ecrire(modele);
  return typeof sortie === 'string' ? Buffer.from(sortie, 'utf8') : Buffer.from(sortie);
}
