// The unit builder's engine as the pages take it: the unit model and its
// files, and the unit service over the guarded file access.
import {
  modeleVide, lire, ecrire, lireJms, typeDe, SECTION, TEXTES, optionsDefaut,
} from './modele.mjs';
import { ouvrir, contenuQbu, infos, dossierCommun, racineDe } from './service.mjs';

export const Kozt = Object.freeze({
  modeleVide, lire, ecrire, lireJms, typeDe, SECTION, TEXTES, optionsDefaut,
  ouvrir, contenuQbu, infos, dossierCommun, racineDe,
});
