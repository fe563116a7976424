// The registry of the exercise tools and the helpers that go with it.
import { OUTILS } from './outils.mjs';
import { fsVirtuel } from './fs-virtuel.mjs';
import { estJmm } from './types/qmap.mjs';

const DESCRIPTIONS = [
  ['jmatch', 'QMatch', 'jmt', 'Fichiers QMatch (*.jmt)', 'editeur-jmatch.html', '/moteur/templates'],
  ['jquiz', 'QQuiz', 'jqz', 'Fichiers QQuiz (*.jqz)', 'editeur-jquiz.html', '/moteur/templates-hp7'],
  ['jcloze', 'QCloze', 'jcl', 'Fichiers QCloze (*.jcl)', 'editeur-jcloze.html', '/moteur/templates-hp7'],
  ['jmix', 'QMix', 'jmx', 'Fichiers QMix (*.jmx)', 'editeur-jmix.html', '/moteur/templates-hp7'],
  ['jcross', 'QCross', 'jcw', 'Fichiers QCross (*.jcw)', 'editeur-jcross.html', '/moteur/templates-hp7'],
  ['jmm', 'QMap', 'jmt', 'Images interactives (*.jmt)', 'editeur-jmm.html', '/moteur/templates'],
  ['jtl', 'QLine', 'jtl', 'Fichiers QLine (*.jtl)', 'editeur-jtl.html', '/moteur/templates/timeline'],
  ['jspeak', 'QSpeak', 'jsk', 'Fichiers QSpeak (*.jsk)', 'editeur-jspeak.html', '/moteur/templates/speak'],
];

// The page look is applied by the looks module, which hands its function
// here when it is loaded; until then pages go out without a look.
let habillage = (page) => page;
export function brancherHabillage(habiller) {
  habillage = typeof habiller === 'function' ? habiller : (page) => page;
}

// A .jmt file is a QMap file when it holds one of the QMap marker comments.
export { estJmm };

function indisponible(nom, quoi) {
  return () => {
    throw new Error(`${quoi} non disponible pour ${nom}`);
  };
}

function construireEntree([cle, nom, ext, filtre, page, templates], outils) {
  const module = outils[cle] || null;
  // QMap keeps its own empty model and reader and borrows what it lacks from QMatch.
  const repli = cle === 'jmm' ? outils.jmatch || null : null;
  const fonction = (nomFonction, quoi) => {
    const f = (module && module[nomFonction]) || (repli && repli[nomFonction]);
    return typeof f === 'function' ? f : indisponible(nom, quoi);
  };
  const generer = fonction('genererHtm', 'la génération de page est');
  const entree = {
    nom,
    ext,
    filtre,
    page,
    modeleVide: fonction('modeleVide', 'le modèle vide est'),
    lire: fonction('lire', 'la lecture est'),
    ecrire: fonction('ecrire', 'l’écriture est'),
    genererHtm: cle === 'jspeak'
      ? generer
      : (modele, ...reste) => habillage(generer(modele, ...reste), modele ? modele.g : undefined),
    templates: (module && (module.templates || module.DOSSIER_TEMPLATES)) || templates,
  };
  if (cle === 'jmm') {
    entree.estJmm = (module && typeof module.estJmm === 'function') ? module.estJmm : estJmm;
    entree.imageJmm = fonction('imageJmm', 'le nom de l’image est');
  }
  return Object.freeze(entree);
}

// The registry built over tool entries; a tool not yet there answers a French
// error from each of its functions.
export function creerTypes(outils = {}) {
  return Object.freeze(Object.fromEntries(DESCRIPTIONS.map((d) => [d[0], construireEntree(d, outils)])));
}

export const TYPES = creerTypes(OUTILS);

// The type of a file chosen on the home page, from its path and bytes; null
// when none.
export function typeDuFichier(chemin, octets) {
  const p = String(chemin ?? '');
  const ext = p.slice(p.lastIndexOf('.') + 1).toLowerCase();
  if (ext === 'qbu' || ext === 'jms') return 'kozt';
  const cle = Object.keys(TYPES).find((k) => k !== 'jmm' && TYPES[k].ext === ext);
  if (!cle) return null;
  if (cle === 'jmatch' && TYPES.jmm.estJmm(octets || new Uint8Array(0))) return 'jmm';
  return cle;
}

// A file name made from an exercise title.
export function nomParDefaut(titre) {
  const n = String(titre ?? '')
    .replace(/[<>:"/\\|?*\u0000-\u001f]/g, '_')
    .replace(/[. ]+$/, '')
    .trim();
  return n || 'exercice';
}

// The media of a model as the native side's records.
export function mediasPourNatif(modele) {
  return ((modele && modele.medias) || []).map((m) => ({
    source: m.source,
    nom: m.nom,
    dossier: m.dossier === undefined || m.dossier === null ? 'sounds' : m.dossier,
  }));
}

// The QMap picture to write beside the file or page, or null.
export function imageJmmPourNatif(type, modele) {
  const image = modele && modele.jmmImage;
  if (type !== 'jmm' || !image || !image.dataUrl) return null;
  let nom = '';
  try {
    nom = TYPES.jmm.imageJmm(modele) || '';
  } catch {
    nom = '';
  }
  const url = String(image.dataUrl);
  return { nom: nom || image.nom, source: url.slice(url.indexOf(',') + 1) };
}

const BALISE_LECTEUR = '<script src="player4.js"></script>';

// Inlines the audio player script in place of its script tag.
export function integrerPlayer(page, fs = fsVirtuel) {
  const html = String(page);
  if (!html.includes(BALISE_LECTEUR)) return html;
  const lecteur = fs.readFileSync('/moteur/templates/player4.js', 'utf8');
  return html.split(BALISE_LECTEUR).join('<script>\n' + lecteur + '\n</script>');
}
