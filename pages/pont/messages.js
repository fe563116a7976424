// `hp`, messages, log and menu: the native boxes, the error log (fire and
// forget), the listeners of the menu channels and the page's text field for
// the menu's editing entries.
import { enTexte, texteEchec } from './aides.js';

export function creerMessages({ invoquer, fenetre, ecouteursMenu, champMenu = {} }) {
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
    // `champ()` answers the field that cut, copy, paste and select all work
    // on when no text field has the focus (an editor's last one)
    champMenu(champ) { champMenu.champ = typeof champ === 'function' ? champ : null; },
  };
}
