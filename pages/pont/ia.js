// `hp`, AI-assisted filling: the prompts of the page-side engine, the native
// AI settings and the call to the chosen service, and the reply checked
// then merged into the model. A refused reply rejects with its text in the
// interface language.
import { exiger, remplir, texteEchec } from './aides.js';

export const SANS_PROMPT = 'module sans prompt IA';

/**
 * A failure of the native AI commands in the interface language. The native
 * side answers them in French from a fixed set of texts, some holding the
 * HTTP client's own failure (itself French, translated the same way) or a
 * status code; any other text (the JSON reader's, in English) is kept.
 */
export function echecIaTraduit(texte, T = (t, ...v) => remplir(t, v)) {
  const t = String(texte);
  const dedans = (x) => echecIaTraduit(x, T);
  let m;
  if ((m = /^appel impossible : ([\s\S]*) \(le service est-il lancé \?\)$/.exec(t))) return T('appel impossible : {0} (le service est-il lancé ?)', dedans(m[1]));
  if ((m = /^appel impossible : ([\s\S]*)$/.exec(t))) return T('appel impossible : {0}', dedans(m[1]));
  if ((m = /^le service a répondu (\d+) \(vérifiez le modèle et la clé\)$/.exec(t))) return T('le service a répondu {0} (vérifiez le modèle et la clé)', m[1]);
  if ((m = /^Ollama ne répond pas : ([\s\S]*)$/.exec(t))) return T('Ollama ne répond pas : {0}', dedans(m[1]));
  if ((m = /^statut HTTP (\d+)$/.exec(t))) return T('statut HTTP {0}', m[1]);
  if ((m = /^requête HTTP impossible : ([\s\S]*)$/.exec(t))) return T('requête HTTP impossible : {0}', m[1]);
  if ((m = /^délai de réponse dépassé \((\d+) ms\)$/.exec(t))) return T('délai de réponse dépassé ({0} ms)', m[1]);
  if ((m = /^réponse HTTP trop longue \(plus de (\d+) octets\)$/.exec(t))) return T('réponse HTTP trop longue (plus de {0} octets)', m[1]);
  if ((m = /^Adresse du service : elle doit commencer par https:\/\/ \(exemple : (\S+)\)\.$/.exec(t))) {
    return T('Adresse du service : elle doit commencer par https:// (exemple : {0}).', m[1]);
  }
  switch (t) {
    case 'Le mode « coller le prompt » n\'appelle pas l\'IA. Choisissez un service (Ollama, Albert, OpenAI, Claude, Gemini, Mistral ou Autre) dans les réglages.':
      return T('Le mode « coller le prompt » n\'appelle pas l\'IA. Choisissez un service (Ollama, Albert, OpenAI, Claude, Gemini, Mistral ou Autre) dans les réglages.');
    case 'Indiquez le nom du modèle dans les réglages (exemple : gpt-4o-mini pour OpenAI, mistral-small-latest pour Mistral).':
      return T('Indiquez le nom du modèle dans les réglages (exemple : gpt-4o-mini pour OpenAI, mistral-small-latest pour Mistral).');
    case 'Indiquez le nom du modèle dans les réglages (exemple pour Claude : claude-haiku-5-5).':
      return T('Indiquez le nom du modèle dans les réglages (exemple pour Claude : claude-haiku-5-5).');
    case 'La clé API contient un retour à la ligne ou un caractère de contrôle : copiez-la de nouveau dans les réglages.':
      return T('La clé API contient un retour à la ligne ou un caractère de contrôle : copiez-la de nouveau dans les réglages.');
    case 'réponse du service vide ou inattendue':
      return T('réponse du service vide ou inattendue');
    default:
      return t;
  }
}

export function creerIa({ invoquer, moteur, T = (t, ...v) => remplir(t, v) }) {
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
