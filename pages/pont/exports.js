// `hp`, exports: the single-exercise SCORM package, the paper worksheet, and
// what the program offers QSpeak: whether its editor may offer the speech
// engine beside its page, and whether the program carries the speech
// recogniser at all (the native side tells each window it opens, in
// window.__QB_RECONNAISSANCE, from the files it embeds).
import { enTexte } from './aides.js';

export function creerExports({ invoquer, acces, fenetre }) {
  const { mediasNatifs, imageDe, pageDe, cites, baseDe } = acces;
  return {
    async exporterScorm(type, modele, chemin, version) {
      const html = await pageDe(type, modele);
      return invoquer('exporter_scorm', {
        titre: enTexte(modele?.titre),
        html,
        cheminExercice: chemin || null,
        defautNom: `${baseDe(modele, chemin)}.zip`,
        medias: mediasNatifs(modele),
        imageJmm: imageDe(type, modele),
        version: version == null || version === '' ? '1.2' : String(version),
        relatifs: cites(html),
      });
    },
    // the chooser of a sheet starts in the exercise's folder and proposes its name, as the page's does
    async exportPapier(modeles, options, { chemin = null, titre } = {}) {
      if (options?.apercu) return invoquer('export_papier', { modeles, options });
      return invoquer('export_papier', {
        modeles, options, cheminExercice: chemin || null, defautNom: baseDe({ titre }, chemin),
      });
    },
    copierMoteurOral: true,
    reconnaissanceVocale: fenetre?.__QB_RECONNAISSANCE === true,
  };
}
