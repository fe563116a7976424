// `hp`, recent files: the list the native side keeps, and opening one of them.
import { enTexte, depuisBase64, nomBase, texteEchec } from './aides.js';
import { creerLecture } from './lecture.js';

export function creerRecents({ invoquer, acces, T, info }) {
  const { lisible } = creerLecture({ invoquer, acces, T, info });
  return {
    async fichiersRecentsObtenirListe() { return invoquer('recents_lire'); },
    async fichiersRecentsSupprimer(chemin) {
      await invoquer('recents_supprimer', { chemin: enTexte(chemin) });
      return true;
    },
    async fichiersRecentsVider() { await invoquer('recents_vider'); return true; },
    // read before any window opens, as a file chosen in the open dialog is
    async fichiersRecentsOuvrir(chemin) {
      const c = enTexte(chemin);
      let b64;
      try {
        b64 = await invoquer('recents_contenu', { chemin: c });
      } catch (e) {
        // a file that cannot be read (a pipe, a refused read): said, and left on the list
        await Promise.resolve().then(() => info(`${T('Impossible de lire « {0} ».', nomBase(c))}\n${texteEchec(e)}`)).catch(() => {});
        return null;
      }
      if (typeof b64 !== 'string') return null;
      try {
        const octets = depuisBase64(b64);
        const type = await acces.typeDuFichier(c, octets);
        if (type && !(await lisible(type, c, octets))) return null;
        return (await invoquer('recents_ouvrir', { chemin: c })) ? true : null;
      } catch {
        return null;
      }
    },
  };
}
