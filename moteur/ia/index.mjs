// The AI-assisted filling in the engine: the table of the tools that have
// a prompt (`PROMPTS`), the levels, the prompts of one request, and the
// reading of a reply. Each `PROMPTS` entry carries its tool's hooks:
//   utilisateur(demande)   the user prompt
//   depuisJson(texte)      the reply checked whole and turned into the
//                          model's form; throws an ErreurIa on the first
//                          failed check
//   vide(modele)           whether the model has no content of the tool
//   appliquer(modele, resultat, remplacer)  (asynchronous) appends the
//                          result, or replaces the content; answers
//                          {ajoutes, remplace}; QCross and QMix refuse to
//                          append to a model that has content
// Nothing here touches the network or the page.
import { OUTILS_IA } from './outils.mjs';
import { LANGUES, systeme, utilisateur } from './langues.mjs';
import { ErreurIa, estObjet, MESSAGE_TABLEAU } from './commun.mjs';

export { LANGUES, ErreurIa };

export const NIVEAUX = Object.freeze(['6e', '5e', '4e', '3e', 'SEGPA']);

export const MESSAGE_SANS_PROMPT = 'module sans prompt IA';

const PAS_JSON = 'La réponse n\'est pas du JSON valide.';
const PAS_OBJET = 'La réponse n\'est pas un objet JSON.';
const TROP_PROFONDE = 'La réponse est imbriquée sur plus de {0} niveaux : ce n’est pas une réponse d’exercice.';

// No answer schema nests deeper than 4 levels: a reply nested beyond this
// is refused before it is parsed (a few megabytes of brackets would take
// seconds and hundreds of megabytes to read).
export const PROFONDEUR_MAX = 32;

/** Whether the brackets of a JSON text, outside its strings, nest deeper than `max`. */
export function tropProfond(texte, max = PROFONDEUR_MAX) {
  let profondeur = 0;
  let chaine = false;
  for (let i = 0; i < texte.length; i++) {
    const c = texte.charCodeAt(i);
    if (chaine) {
      if (c === 0x5c) i++;
      else if (c === 0x22) chaine = false;
    } else if (c === 0x22) {
      chaine = true;
    } else if (c === 0x5b || c === 0x7b) {
      if (++profondeur > max) return true;
    } else if (c === 0x5d || c === 0x7d) {
      profondeur--;
    }
  }
  return false;
}

/** Every refusal text of the checks (French, the interface's translation keys). */
export const MESSAGES_IA = Object.freeze([PAS_JSON, PAS_OBJET, TROP_PROFONDE, MESSAGE_TABLEAU, ...OUTILS_IA.flatMap((o) => o.messages)]);

/**
 * The JSON part of a reply: the text between the first fence of three
 * backquotes (with or without "json" right after it) and the next fence,
 * else the whole reply; trimmed.
 */
export function sansBalises(texte) {
  const s = String(texte ?? '');
  const m = /```(?:json)?\s*([\s\S]*?)```/.exec(s);
  return (m ? m[1] : s).trim();
}

/** The reply read as one JSON object. */
export function parseJson(texte) {
  const json = sansBalises(texte);
  if (tropProfond(json)) throw new ErreurIa(TROP_PROFONDE, PROFONDEUR_MAX);
  let v;
  try {
    v = JSON.parse(json);
  } catch {
    throw new ErreurIa(PAS_JSON);
  }
  if (!estObjet(v)) throw new ErreurIa(PAS_OBJET);
  return v;
}

function entree(outil) {
  return Object.freeze({
    utilisateur: (demande) => utilisateur(outil.type, demande),
    depuisJson: (texte) => outil.depuisObjet(parseJson(texte)),
    vide: (modele) => outil.vide(modele),
    appliquer: (modele, resultat, remplacer) => outil.appliquer(modele, resultat, !!remplacer),
  });
}

export const PROMPTS = Object.freeze(Object.fromEntries(OUTILS_IA.map((o) => [o.type, entree(o)])));

/** Both prompts of a request {niveau, theme, texte, nombre, langue, serie?}. */
export function fabriquer(type, demande) {
  if (!Object.hasOwn(PROMPTS, type)) throw new Error(MESSAGE_SANS_PROMPT);
  return { systeme: systeme(type, demande?.langue), utilisateur: PROMPTS[type].utilisateur(demande ?? {}) };
}
