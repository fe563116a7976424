// The eight tools as the modules publish them to the registry frame
// (registre.mjs), which adds what the catalogue of types says of them.
import * as qmatch from './qmatch.mjs';
import * as qmap from './qmap.mjs';
import * as qquiz from './qquiz.mjs';
import * as qcloze from './qcloze.mjs';
import * as qmix from './qmix.mjs';
import * as qcross from './qcross.mjs';
import * as qline from './qline.mjs';
import * as qspeak from './qspeak.mjs';

function entree(module, lire, ecrire, plus = {}) {
  return Object.freeze({
    modeleVide: module.modeleVide,
    lire,
    ecrire,
    genererHtm: module.genererHtm,
    // the subtitle its page shows, when a page format may name itself there
    ...(module.sousTitre ? { sousTitre: module.sousTitre } : {}),
    ...plus,
  });
}

export const ENTREES = Object.freeze({
  jmatch: entree(qmatch, qmatch.lireJmt, qmatch.ecrireJmt),
  jquiz: entree(qquiz, qquiz.lireJqz, qquiz.ecrireJqz),
  jcloze: entree(qcloze, qcloze.lireJcl, qcloze.ecrireJcl),
  jmix: entree(qmix, qmix.lireJmx, qmix.ecrireJmx),
  jcross: entree(qcross, qcross.lireJcw, qcross.ecrireJcw),
  jmm: entree(qmap, qmap.lire, qmap.ecrire, { imageJmm: qmap.imageJmm, zonesImage: qmap.zonesImage }),
  jtl: entree(qline, qline.lire, qline.ecrire),
  jspeak: entree(qspeak, qspeak.lire, qspeak.ecrire),
});

export const MODULES = { qmatch, qmap, qquiz, qcloze, qmix, qcross, qline, qspeak };
