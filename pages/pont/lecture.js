// Reading a file before its window opens, for the two ways the home window
// opens one (the open dialog, the recent files): a file its tool cannot read
// opens nothing, leaves the recent files, and the teacher is told why in the
// interface language, the reader's detail after it.
import { nomBase, texteEchec } from './aides.js';

export function creerLecture({ invoquer, acces, T, info }) {
  const { entree, lecteurPret } = acces;
  // The reader of a tool's files; none for a type whose window reads its
  // own (the unit builder). (The home window's access answers once it has
  // fetched the engine.)
  const lecteur = async (type) => {
    try {
      const e = await entree(type);
      return typeof e?.lire === 'function' ? e : null;
    } catch {
      return null;
    }
  };
  return {
    /** Whether the file at `chemin` (`octets`, of type `type`) may open; false once the teacher was told. */
    async lisible(type, chemin, octets) {
      const outil = await lecteur(type);
      if (!outil) return true;
      try {
        await lecteurPret();
        outil.lire(octets);
        return true;
      } catch (e) {
        await invoquer('recents_supprimer', { chemin }).catch(() => {});
        await info(`${T("« {0} » n'est pas un exercice {1} valide.", nomBase(chemin), outil.nom)}\n${texteEchec(e)}`);
        return false;
      }
    },
  };
}
