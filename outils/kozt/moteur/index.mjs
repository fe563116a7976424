// The unit builder's engine as the pages take it: the unit model and its
// files, the unit service over the guarded file access, the generation of
// a unit's pages (engine `masher`) and their creation or packing.
import {
  modeleVide, lire, ecrire, lireJms, typeDe, SECTION, TEXTES, optionsDefaut,
} from './modele.mjs';
import { ouvrir, contenuQbu, infos, dossierCommun, racineDe } from './service.mjs';
import {
  construire, nomPage, relatif, pageSommaire, scriptSuivi, empreinte,
} from './generation.mjs';
import { creer, scorm, dossierSuggere, nomSur } from './creation.mjs';

/** The unit engine proper: pages, index page, tracking block, teacher-code hash. */
export const masher = Object.freeze({ construire, nomPage, relatif, pageSommaire, scriptSuivi, empreinte });

export const Kozt = Object.freeze({
  modeleVide, lire, ecrire, lireJms, typeDe, SECTION, TEXTES, optionsDefaut,
  ouvrir, contenuQbu, infos, dossierCommun, racineDe,
  creer, scorm, dossierSuggere, nomSur, masher,
});
