// `hp`, AI-assisted filling: the prompts of the page-side engine, the native
// AI settings and the call to the chosen service.
import { exiger } from './aides.js';

export function creerIa({ invoquer, moteur }) {
  const ia = () => exiger(moteur, 'IA');
  const invite = (type) => exiger(ia(), 'PROMPTS')[type];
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
    async iaFabriquer(type, params) { return exiger(ia(), 'fabriquer')(type, params); },
    async iaPlein(type, modele) {
      const p = invite(type);
      if (!p) return false;
      return !p.vide(modele);
    },
    async iaInserer(type, modele, texteIa, remplacer) {
      const p = invite(type);
      if (!p) throw new Error('module sans prompt IA');
      const fragment = p.depuisJson(texteIa);
      const r = p.appliquer(modele, fragment, !!remplacer);
      return { m: modele, ajoutes: r?.ajoutes, remplace: r?.remplace };
    },
  };
}
