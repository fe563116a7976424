// `hp`, home, windows and language: editor windows (empty, or on a chosen
// file), the manual, the home window, the interface language, the file
// opened from the home window, the calling window's title, modified flag and
// close.
import { depuisBase64, enTexte, aUnEditeur, TEXTE_NON_RECONNU, EXTENSIONS_ACCEPTEES } from './aides.js';
import { creerLecture } from './lecture.js';

export function creerFenetres({ invoquer, acces, T, info }) {
  const { typeDuFichier } = acces;
  const { lisible } = creerLecture({ invoquer, acces, T, info });
  return {
    async ouvrirEditeur(type) {
      if (!aUnEditeur(type)) return;
      await invoquer('ouvrir_editeur', { typeExo: type });
    },
    async manuel() { await invoquer('ouvrir_manuel'); },
    async accueil() { await invoquer('montrer_accueil'); },
    async choisirLangue(code) { await invoquer('choisir_langue', { code: enTexte(code) }); },
    async ouvrirFichier() {
      const chemin = await invoquer('choisir_fichier_exercice');
      if (!chemin) return;
      const octets = depuisBase64(await invoquer('lire_base64', { chemin }));
      const type = await typeDuFichier(chemin, octets);
      if (!type) {
        await info(T(TEXTE_NON_RECONNU, EXTENSIONS_ACCEPTEES));
        return;
      }
      // read before any window opens
      if (!(await lisible(type, chemin, octets))) return;
      await invoquer('ouvrir_editeur_fichier', { typeExo: type, chemin });
    },
    // A chosen file in the editor of its type (a QMap file opened from QMatch).
    async ouvrirEditeurFichier(type, chemin) {
      if (!aUnEditeur(type)) return;
      await invoquer('ouvrir_editeur_fichier', { typeExo: type, chemin: enTexte(chemin) });
    },
    async titre(t) { await invoquer('titre', { titre: t }); },
    // the document's file, when it has one, goes with the flag: closing
    // without saving deletes that file's automatic backup
    async etatModifie(v, chemin) {
      const fichier = chemin ? enTexte(chemin) : '';
      await invoquer('etat_modifie', fichier ? { modifie: !!v, chemin: fichier } : { modifie: !!v });
    },
    async fermer() { await invoquer('fermer_fenetre'); },
  };
}
