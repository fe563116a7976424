// The registry of the exercise tools, built over the catalogue of types
// (names, extensions, filters, pages, template folders, page looks, the tool
// each borrows from) and the tools' own modules, and the helpers that go with it.
import { OUTILS } from './outils.mjs';
import { fsVirtuel } from './fs-virtuel.mjs';
import { OUTILS_CATALOGUE, varianteAffichage } from './catalogue.mjs';

export { typeDuFichier } from './catalogue.mjs';

// The page look is applied by the looks module, which hands its function
// here when it is loaded; until then pages go out without a look.
let habillage = (page) => page;
export function brancherHabillage(habiller) {
  habillage = typeof habiller === 'function' ? habiller : (page) => page;
}

function indisponible(nom, quoi) {
  return () => {
    throw new Error(`${quoi} non disponible pour ${nom}`);
  };
}

function construireEntree(type, outils) {
  const { nom, filtre, page } = type;
  const module = outils[type.cle] || null;
  // A tool may keep some functions of its own and borrow the others.
  const repli = type.repli ? outils[type.repli] || null : null;
  const fonction = (nomFonction, quoi) => {
    const f = (module && module[nomFonction]) || (repli && repli[nomFonction]);
    return typeof f === 'function' ? f : indisponible(nom, quoi);
  };
  const generer = fonction('genererHtm', 'la génération de page est');
  const entree = {
    nom,
    ext: type.extensions[0],
    filtre,
    page,
    modeleVide: fonction('modeleVide', 'le modèle vide est'),
    lire: fonction('lire', 'la lecture est'),
    ecrire: fonction('ecrire', 'l’écriture est'),
    genererHtm: type.habillage
      ? (modele, ...reste) => habillage(generer(modele, ...reste), modele ? modele.g : undefined)
      : generer,
    templates: type.templates,
  };
  // The subtitle the tool's page shows, for a tool whose page formats may
  // name themselves there (the others show their settings' subtitle).
  const sousTitre = (module && module.sousTitre) || (repli && repli.sousTitre);
  if (typeof sousTitre === 'function') entree.sousTitre = sousTitre;
  // QMap: a .jmt file is a QMap file when it declares one of its display
  // variants; the picture's name and its zones come with it.
  if (type.variantes) {
    entree.estJmm = (octets) => type.variantes.includes(varianteAffichage(octets));
    entree.imageJmm = fonction('imageJmm', 'le nom de l’image est');
    entree.zonesImage = fonction('zonesImage', 'la lecture des zones est');
  }
  return Object.freeze(entree);
}

// The registry built over tool entries; a tool not yet there answers a French
// error from each of its functions.
export function creerTypes(outils = {}) {
  return Object.freeze(Object.fromEntries(OUTILS_CATALOGUE.map((t) => [t.cle, construireEntree(t, outils)])));
}

export const TYPES = creerTypes(OUTILS);

// Whether the bytes of a .jmt file are a QMap file's.
export function estJmm(octets) {
  return TYPES.jmm.estJmm(octets);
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
  const bloc = `<script>\n${fs.readFileSync('/moteur/templates/player4.js', 'utf8')}\n</script>`;
  // The pieces found by indexOf, joined once: the page comes out as one
  // flat text, where replaceAll leaves a chain of pieces that the next
  // reader of the page (its encoding, its message) must copy again (and
  // split, on a page holding signs beyond Latin-1, is many times slower).
  const morceaux = [];
  let debut = 0;
  for (let i = html.indexOf(BALISE_LECTEUR); i >= 0; i = html.indexOf(BALISE_LECTEUR, debut)) {
    morceaux.push(html.slice(debut, i), bloc);
    debut = i + BALISE_LECTEUR.length;
  }
  morceaux.push(html.slice(debut));
  return morceaux.join('');
}
