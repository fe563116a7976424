// `hp`, AI-assisted filling: the prompts of the page-side engine, the native
// AI settings and the call to the chosen service, and the reply checked
// then merged into the model. A refused reply rejects with its text in the
// interface language.
import { exiger, texteEchec } from './aides.js';
import { enFrancais } from '../interface/traduction.js';

export const SANS_PROMPT = 'module sans prompt IA';

// Texts of the HTTP client that stand inside a call's failure: said whole.
const TEXTES_HTTP = [
  'requête HTTP impossible : nom de serveur inconnu',
  'requête HTTP impossible : connexion refusée',
  'le serveur a fermé la connexion sans répondre',
  'connexion interrompue',
  'connexion sécurisée (TLS) impossible',
  'certificat du serveur refusé : il n’est pas reconnu par ce système, ou pas établi pour ce nom',
];

// The native side's own texts, each the French text of its translation key.
const TEXTES_FIXES = [
  'Le mode « coller le prompt » n\'appelle pas l\'IA. Choisissez un service (Ollama, Albert, OpenAI, Claude, Gemini, Mistral ou Autre) dans les réglages.',
  'Indiquez le nom du modèle dans les réglages (exemple : gpt-4o-mini pour OpenAI, mistral-small-latest pour Mistral).',
  'Indiquez le nom du modèle dans les réglages (exemple pour Claude : claude-haiku-5-5).',
  'La clé API contient un retour à la ligne ou un caractère de contrôle : copiez-la de nouveau dans les réglages.',
  'réponse du service vide ou inattendue',
  'Votre clé API est gardée dans le trousseau de votre session, qui ne répond pas : l’appel n’est pas envoyé sans elle. Rouvrez votre session, ou tapez la clé de nouveau dans les réglages.',
  ...TEXTES_HTTP,
];

/**
 * A failure of the native AI commands in the interface language. The native
 * side answers them in French from a fixed set of texts, some holding the
 * HTTP client's own failure (itself French, translated the same way), a
 * status code, an address or the JSON reader's own (English) description,
 * which is kept as it is; any other text is kept.
 */
export function echecIaTraduit(texte, T = enFrancais) {
  const t = String(texte);
  const dedans = (x) => echecIaTraduit(x, T);
  let m;
  if ((m = /^appel impossible : ([\s\S]*) \(le service est-il lancé \?\)$/.exec(t))) return T('appel impossible : {0} (le service est-il lancé ?)', dedans(m[1]));
  if ((m = /^appel impossible : ([\s\S]*)$/.exec(t))) return T('appel impossible : {0}', dedans(m[1]));
  if ((m = /^le service a répondu (\d+) \(vérifiez le modèle et la clé\)$/.exec(t))) return T('le service a répondu {0} (vérifiez le modèle et la clé)', m[1]);
  if ((m = /^le service a répondu (\d+) : l’adresse appelée n’est sans doute pas celle de l’API du service, ou le modèle n’y est pas connu \(vérifiez l’adresse dans les réglages, puis le modèle\)$/.exec(t))) {
    return T('le service a répondu {0} : l’adresse appelée n’est sans doute pas celle de l’API du service, ou le modèle n’y est pas connu (vérifiez l’adresse dans les réglages, puis le modèle)', m[1]);
  }
  if ((m = /^le service a répondu par une redirection vers ([\s\S]*), qui n’est pas suivie \(votre clé n’y est pas envoyée\) : vérifiez l’adresse du service\.$/.exec(t))) {
    return T('le service a répondu par une redirection vers {0}, qui n’est pas suivie (votre clé n’y est pas envoyée) : vérifiez l’adresse du service.', m[1]);
  }
  if ((m = /^le service n’a pas répondu en JSON : l’adresse appelée est sans doute celle d’une page web, pas celle de l’API du service \(vérifiez l’adresse dans les réglages\)\. Détail : ([\s\S]*)$/.exec(t))) {
    return T('le service n’a pas répondu en JSON : l’adresse appelée est sans doute celle d’une page web, pas celle de l’API du service (vérifiez l’adresse dans les réglages). Détail : {0}', m[1]);
  }
  if ((m = /^la réponse du service n’a pas pu être lue : ce n’est pas du JSON valide\. Détail : ([\s\S]*)$/.exec(t))) {
    return T('la réponse du service n’a pas pu être lue : ce n’est pas du JSON valide. Détail : {0}', m[1]);
  }
  if ((m = /^réponse du service refusée : plus de (\d+) niveaux d’imbrication$/.exec(t))) return T('réponse du service refusée : plus de {0} niveaux d’imbrication', m[1]);
  if ((m = /^Ollama ne répond pas : ([\s\S]*)$/.exec(t))) return T('Ollama ne répond pas : {0}', dedans(m[1]));
  if ((m = /^statut HTTP (\d+)$/.exec(t))) return T('statut HTTP {0}', m[1]);
  if (TEXTES_FIXES.includes(t)) return T(t);
  if ((m = /^requête HTTP impossible : ([\s\S]*)$/.exec(t))) return T('requête HTTP impossible : {0}', m[1]);
  if ((m = /^délai de réponse dépassé \((\d+) ms\)$/.exec(t))) return T('délai de réponse dépassé ({0} ms)', m[1]);
  if ((m = /^réponse HTTP trop longue \(plus de (\d+) octets\)$/.exec(t))) return T('réponse HTTP trop longue (plus de {0} octets)', m[1]);
  if ((m = /^Adresse du service : elle doit commencer par https:\/\/ \(exemple : (\S+)\)\.$/.exec(t))) {
    return T('Adresse du service : elle doit commencer par https:// (exemple : {0}).', m[1]);
  }
  return t;
}

export function creerIa({ invoquer, moteur, T = enFrancais }) {
  const ia = () => exiger(moteur, 'IA');
  const invite = (type) => {
    const prompts = exiger(ia(), 'PROMPTS');
    return Object.hasOwn(prompts, type) ? prompts[type] : null;
  };
  // The engine's refusals carry their French text and its values: shown
  // translated.
  const traduite = (e) => (e && typeof e.cle === 'string' ? new Error(T(e.cle, ...(e.valeurs ?? []))) : e);
  return {
    async iaModules() { return Object.keys(exiger(ia(), 'PROMPTS')); },
    async iaLire() { return invoquer('ia_lire'); },
    async iaEcrire(cfg) { await invoquer('ia_ecrire', { cfg }); },
    /**
     * Changes in ia.json, read afresh, only what `modif` holds (mode,
     * endpoint, modele, cle; `demande`, put in front of the history): what
     * another window wrote meanwhile stays. Answers the settings as iaLire.
     */
    async iaModifier(modif) { return invoquer('ia_modifier', { modif }); },
    async iaOllama() {
      try {
        return { ok: true, modeles: await invoquer('ia_ollama_modeles') };
      } catch {
        return { ok: false, modeles: [] };
      }
    },
    async iaAppeler(systeme, utilisateur) {
      try {
        return await invoquer('ia_appeler', { req: { systeme, utilisateur } });
      } catch (e) {
        // (a plain text, as the native side's refusals reach the pages)
        throw echecIaTraduit(texteEchec(e), T);
      }
    },
    async iaFabriquer(type, demande) { return exiger(ia(), 'fabriquer')(type, demande); },
    async iaPlein(type, modele) {
      const p = invite(type);
      if (!p) return false;
      return !p.vide(modele);
    },
    /** Checks the reply whole without changing anything: resolves when it would be inserted, else rejects with its refusal. */
    async iaVerifier(type, reponse) {
      const p = invite(type);
      if (!p) throw new Error(T(SANS_PROMPT));
      try {
        p.depuisJson(reponse);
      } catch (e) {
        throw traduite(e);
      }
    },
    /** Checks the reply whole, then merges it into `modele` (changed in place): {m, ajoutes, remplace}. */
    async iaInserer(type, modele, reponse, remplacer) {
      const p = invite(type);
      if (!p) throw new Error(T(SANS_PROMPT));
      try {
        const resultat = p.depuisJson(reponse);
        // (merging may wait: its count and its refusal arrive with it)
        const r = await p.appliquer(modele, resultat, !!remplacer);
        return { m: modele, ajoutes: r?.ajoutes, remplace: r?.remplace };
      } catch (e) {
        throw traduite(e);
      }
    },
  };
}
