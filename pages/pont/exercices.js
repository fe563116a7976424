// `hp`, exercise files and their student page: empty models, reading,
// opening, saving (then the media beside the file), the preview and the page
// written beside the exercise.
import { nomBase, versBase64, depuisBase64, texteEchec } from './aides.js';

export function creerExercices({ invoquer, acces, T, info, reconnaissance }) {
  const { entree, nomParDefaut, mediasNatifs, imageDe, cites, baseDe, lecteurPret, reglagesPrets } = acces;
  // every page made as the program can serve it (with or without its speech recogniser)
  const pageDe = (type, modele) => acces.pageDe(type, modele, { reconnaissance: reconnaissance() });
  const exercices = {
    async modeleVide(type) {
      await reglagesPrets();
      return entree(type).modeleVide();
    },
    async lire(type, chemin) {
      try {
        const octets = depuisBase64(await invoquer('lire_base64', { chemin }));
        await lecteurPret();
        return { modele: entree(type).lire(octets), chemin };
      } catch (e) {
        return { erreur: T("Impossible d'ouvrir « {0} » : {1}", nomBase(chemin), texteEchec(e)) };
      }
    },
    async existe(chemin) { return invoquer('exo_existe', { chemin }); },
    async ouvrir(type) {
      const chemin = await invoquer('ouvrir_dialogue', { typeExo: type });
      if (!chemin) return null;
      return exercices.lire(type, chemin);
    },
    async enregistrer(type, modele, chemin, sous) {
      const e = entree(type);
      const contenuB64 = versBase64(e.ecrire(modele));
      const defautNom = chemin ? nomBase(chemin) : `${nomParDefaut(modele?.titre)}.${e.ext}`;
      const ecrit = await invoquer('ecrire_fichier', {
        chemin: chemin || null, contenuB64, defautNom, filtre: T(e.filtre), ext: e.ext, sous: !!sous,
      });
      if (!ecrit) return null;
      try {
        await invoquer('copier_medias', {
          cheminFichier: ecrit, medias: mediasNatifs(modele), imageJmm: imageDe(type, modele),
        });
      } catch {
        // the native side has already told the user which media failed
      }
      return ecrit;
    },
    async apercuHtml(type, modele) { return pageDe(type, modele); },
    async creerPage(type, modele, chemin) {
      const html = await pageDe(type, modele);
      const page = await invoquer('ecrire_page', {
        html,
        cheminExercice: chemin || null,
        defautNom: `${baseDe(modele, chemin)}.htm`,
        medias: mediasNatifs(modele),
        imageJmm: imageDe(type, modele),
        relatifs: cites(html),
      });
      if (!page) return null;
      // the engine beside the page, when the program has one that can run there
      if (type === 'jspeak' && modele?.jsk?.moteur === 'local' && reconnaissance()) {
        try {
          await invoquer('copier_moteur_oral', { cheminPage: page });
        } catch (e) {
          await info(T('La page est créée, mais le moteur de reconnaissance n’a pas pu être copié à côté : {0}', texteEchec(e)));
        }
      }
      return page;
    },
  };
  return exercices;
}
