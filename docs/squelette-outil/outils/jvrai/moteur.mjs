// QVrai: sentences the student marks true or false; our own JSON file
// (.jvf). The smallest tool the engine takes: the model, the file's reader
// and writer, the student page on the shared frame.
import { modeleGlobalDefaut, lireJsonEncadre, ecrireJsonEncadre } from '../../moteur/types/socle.mjs';
import { SECTIONS_NEUVES } from '../../moteur/defauts.mjs';
import { estObjet, poserSelonGenre, enTexte, enteteModele, sectionJson } from '../../moteur/types/outils.mjs';
import { dossierModeles } from '../../moteur/catalogue.mjs';
import {
  lire as lireGabarit, chaine, remplirScript, valeursCadre, pageCadre, vuePage, reglage, jsonScript, chaineScript,
  titreHtml,
} from '../../moteur/gabarits.mjs';

export const DOSSIER_TEMPLATES = dossierModeles('jvrai');
export const MARQUEUR = '<!-- variante: jvf -->';
export const REFUS = "Ce fichier n'est pas un exercice QVrai (.jvf).";

// A new exercise's settings section: the catalogue entry's defaults.
export function sectionVide() {
  return { ...SECTIONS_NEUVES.jvrai };
}

export function modeleVide() {
  return {
    ...enteteModele(),
    affirmations: [],
    jvrai: sectionVide(),
    g: modeleGlobalDefaut(),
  };
}

// One sentence as the model keeps it, whatever the file held.
const affirmation = (a) => ({ texte: enTexte(estObjet(a) ? a.texte : ''), vrai: estObjet(a) && a.vrai === true });

export function lire(octets) {
  const fichier = lireJsonEncadre(octets, MARQUEUR, REFUS);
  const modele = poserSelonGenre(modeleVide(), fichier);
  modele.affirmations = Array.isArray(fichier.affirmations) ? fichier.affirmations.map(affirmation) : [];
  modele.jvrai = estObjet(fichier.jvrai) ? sectionJson(fichier.jvrai) : sectionVide();
  modele.g = sectionJson(modele.g);
  return modele;
}

export function ecrire(modele) {
  return ecrireJsonEncadre(MARQUEUR, {
    titre: modele.titre,
    createur: modele.createur,
    minuteur: modele.minuteur,
    lecture: modele.lecture,
    affirmations: (modele.affirmations ?? []).map(affirmation),
    jvrai: sectionJson(modele.jvrai),
    g: sectionJson(modele.g),
  });
}

// The student page: the shared frame, this tool's area and script.
export function genererHtm(modele, dossier = DOSSIER_TEMPLATES) {
  const section = { ...sectionVide(), ...(estObjet(modele.jvrai) ? modele.jvrai : {}) };
  const vue = vuePage(modele.g, section);
  const dossiers = chaine(dossier);
  const phrases = (modele.affirmations ?? []).map(affirmation).filter((a) => a.texte.trim() !== '');
  const script = remplirScript(lireGabarit(dossiers, 'vrai.js_'), {
    bruts: {
      '[strTextes]': jsonScript(phrases.map((a) => titreHtml(a.texte))),
      // (1 true, 0 false)
      '[strReponses]': jsonScript(phrases.map((a) => (a.vrai ? 1 : 0))),
      '[strVrai]': chaineScript(reglage(section, 'true-caption')),
      '[strFaux]': chaineScript(reglage(section, 'false-caption')),
      '[strMarqueJuste]': chaineScript(vue.correct_indicator),
      '[strMarqueFaux]': chaineScript(vue.incorrect_indicator),
    },
  });
  const cadre = valeursCadre(modele, section, vue, reglage(section, 'exercise-subtitle'), dossiers);
  return pageCadre(dossiers, cadre, {
    valeurs: {
      JSExercise: script,
      StyleSheet: lireGabarit(dossiers, 'hp7.cs_') + '\n' + lireGabarit(dossiers, 'vrai.cs_'),
      ExerciseArea: lireGabarit(dossiers, 'vrai.ht_'),
    },
  });
}
