// The speech layer of a page (oral/oral.js, and inline in every QSpeak
// page): the toolbox `oralOutils` (recogniser, recording, system voice and
// whether there is one, comparison) and the practice dialog `ouvrirOral`.
import { comparer, norm, esc, NIVEAUX } from './comparaison.mjs';
import { dossierMoteur, creerMoteur } from './moteur.mjs';
import { creerEnregistreur } from './enregistrement.mjs';
import { creerVoix } from './voix.mjs';
import { creerDialogue } from './dialogue.mjs';

export function installerOral(fenetre) {
  let moteur;
  try {
    const base = dossierMoteur(fenetre.ORAL_BASE, fenetre.document.baseURI);
    moteur = creerMoteur(base, (adresse) => import(adresse), fenetre.location.href);
  } catch (e) {
    // a page with no address of its own (written into a blank document)
    moteur = () => Promise.reject(e);
  }
  const voix = creerVoix(fenetre);
  const outils = {
    moteur,
    enregistrer: creerEnregistreur(fenetre),
    lire: voix.lire,
    arreterLecture: voix.arreterLecture,
    veillerVoix: voix.veillerVoix,
    comparer,
    norm,
    esc,
    niveaux: NIVEAUX,
  };
  fenetre.oralOutils = outils;
  fenetre.ouvrirOral = creerDialogue(fenetre, outils);
  return outils;
}
