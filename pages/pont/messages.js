// `hp`, messages, log and menu: the native boxes, the error log (fire and
// forget) and the listeners of the menu channels.
import { enTexte, texteEchec } from './aides.js';

export function creerMessages({ invoquer, fenetre, ecouteursMenu }) {
  return {
    async info(t) { await invoquer('info', { texte: t }); return true; },
    async confirmer(t, opts) { return invoquer('confirmer', { texte: t, opts: opts ?? null }); },
    log(module, message, erreur) {
      const mod = enTexte(module) || 'page';
      const msg = enTexte(message);
      const err = texteEchec(erreur);
      try {
        const p = invoquer('log_erreur', { module: mod, message: msg, erreur: err });
        if (p && typeof p.catch === 'function') p.catch(() => {});
      } catch {
        fenetre.console?.warn(`[qb:${mod}]`, message, erreur);
      }
    },
    onMenu(ecouteur) { ecouteursMenu.push(ecouteur); },
  };
}
