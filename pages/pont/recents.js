// `hp`, recent files: the list the native side keeps, and opening one of them.
import { enTexte } from './aides.js';

export function creerRecents({ invoquer }) {
  return {
    async fichiersRecentsObtenirListe() { return invoquer('recents_lire'); },
    async fichiersRecentsSupprimer(chemin) {
      await invoquer('recents_supprimer', { chemin: enTexte(chemin) });
      return true;
    },
    async fichiersRecentsVider() { await invoquer('recents_vider'); return true; },
    async fichiersRecentsOuvrir(chemin) {
      try {
        return (await invoquer('recents_ouvrir', { chemin: enTexte(chemin) })) ? true : null;
      } catch {
        return null;
      }
    },
  };
}
