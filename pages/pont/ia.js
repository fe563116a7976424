// `hp`, AI-assisted filling: the prompts of the page-side engine, the native
// AI settings and the call to the chosen service, and the reply checked
// then merged into the model. A refused reply rejects with its text in the
// interface language.
import { exiger } from './aides.js';

export const SANS_PROMPT = 'module sans prompt IA';

export function creerIa({ invoquer, moteur, T = (t) => t }) {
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
    async iaAppeler(systeme, utilisateur) { return invoquer('ia_appeler', { req: { systeme, utilisateur } }); },
    async iaFabriquer(type, demande) { return exiger(ia(), 'fabriquer')(type, demande); },
    async iaPlein(type, modele) {
      const p = invite(type);
      if (!p) return false;
      return !p.vide(modele);
    },
    /** Checks the reply whole, then merges it into `modele` (changed in place): {m, ajoutes, remplace}. */
    async iaInserer(type, modele, reponse, remplacer) {
      const p = invite(type);
      if (!p) throw new Error(SANS_PROMPT);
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
