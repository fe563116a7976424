// The paper dialog hosted by a bare page, as an editor hosts it: the page's
// tool key and the model being edited are handed over by the test; the
// builders are those the bridge's bundle publishes.
import { installerFichePapier } from '../../../pages/editeurs/fiche-papier.js';

window.installerFicheEssai = (type, modele) => {
  window.modeleEssai = modele;
  window.ficheEssai = installerFichePapier({
    document, type, T: window.T, hp: window.hp, constructeurs: window.qbMoteur.Fiches,
    modele: () => window.modeleEssai, stockage: window.localStorage,
  });
  return window.ficheEssai !== null;
};
