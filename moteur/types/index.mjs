// The eight tools as the registry publishes them, in registry order.
import * as qmatch from './qmatch.mjs';
import * as qmap from './qmap.mjs';
import * as qquiz from './qquiz.mjs';
import * as qcloze from './qcloze.mjs';
import * as qmix from './qmix.mjs';
import * as qcross from './qcross.mjs';
import * as qline from './qline.mjs';
import * as qspeak from './qspeak.mjs';

function entree(nom, ext, filtre, cle, module, lire, ecrire, plus = {}) {
  return {
    nom,
    ext,
    filtre,
    page: `editeur-${cle}.html`,
    modeleVide: module.modeleVide,
    lire,
    ecrire,
    genererHtm: module.genererHtm,
    templates: module.DOSSIER_TEMPLATES,
    ...plus,
  };
}

export const ENTREES = {
  jmatch: entree('QMatch', 'jmt', 'Fichiers QMatch (*.jmt)', 'jmatch', qmatch, qmatch.lireJmt, qmatch.ecrireJmt),
  jquiz: entree('QQuiz', 'jqz', 'Fichiers QQuiz (*.jqz)', 'jquiz', qquiz, qquiz.lireJqz, qquiz.ecrireJqz),
  jcloze: entree('QCloze', 'jcl', 'Fichiers QCloze (*.jcl)', 'jcloze', qcloze, qcloze.lireJcl, qcloze.ecrireJcl),
  jmix: entree('QMix', 'jmx', 'Fichiers QMix (*.jmx)', 'jmix', qmix, qmix.lireJmx, qmix.ecrireJmx),
  jcross: entree('QCross', 'jcw', 'Fichiers QCross (*.jcw)', 'jcross', qcross, qcross.lireJcw, qcross.ecrireJcw),
  jmm: entree('QMap', 'jmt', 'Images interactives (*.jmt)', 'jmm', qmap, qmap.lire, qmap.ecrire,
    { estJmm: qmap.estJmm, imageJmm: qmap.imageJmm }),
  jtl: entree('QLine', 'jtl', 'Fichiers QLine (*.jtl)', 'jtl', qline, qline.lire, qline.ecrire),
  jspeak: entree('QSpeak', 'jsk', 'Fichiers QSpeak (*.jsk)', 'jspeak', qspeak, qspeak.lire, qspeak.ecrire),
};

export const MODULES = { qmatch, qmap, qquiz, qcloze, qmix, qcross, qline, qspeak };

// The type of a file chosen from the home window: by its extension, a .jmt
// whose marker names a picture format being a QMap file. Null when unknown.
export function typeDuFichier(chemin, octets, entrees = ENTREES) {
  const nom = String(chemin ?? '');
  const point = nom.lastIndexOf('.');
  if (point < 0) return null;
  const ext = nom.slice(point + 1).toLowerCase();
  if (ext === 'qbu' || ext === 'jms') return 'kozt';
  const cle = Object.keys(entrees).find((k) => k !== 'jmm' && entrees[k].ext === ext);
  if (!cle) return null;
  if (cle === 'jmatch' && entrees.jmm.estJmm(octets ?? new Uint8Array(0))) return 'jmm';
  return cle;
}

// The file name proposed for a title: reserved and control characters become
// underscores, trailing dots and blanks go; "exercice" when nothing is left.
export function nomParDefaut(titre) {
  const nom = String(titre ?? '')
    .replace(/[<>:"/\\|?*\u0000-\u001f]/g, '_')
    .replace(/[. ]+$/, '')
    .trim();
  return nom === '' ? 'exercice' : nom;
}
