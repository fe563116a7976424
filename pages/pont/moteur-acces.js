// The bridge's access to the page-side engine: the registry entry of a type,
// the student page of a model and the records the native side takes for the
// media. Shared by the subsystems of `hp` and by the command-line tools, so
// that a page is made the same way everywhere.
import { nomBase, sansExtension } from './aides.js';
import { verifierMoteur } from './moteur-registre.js';

/** The bridge's access to `moteur`, checked first against the members the bridge uses. */
export function accesMoteur(moteur) {
  verifierMoteur(moteur);
  const types = () => moteur.TYPES;
  const entree = (type) => {
    const TYPES = types();
    if (!Object.prototype.hasOwnProperty.call(TYPES, type)) throw new Error(`type d'exercice inconnu : ${type}`);
    return TYPES[type];
  };
  const nomParDefaut = (titre) => moteur.nomParDefaut(titre);
  const integrer = (html) => moteur.integrerPlayer(html);
  // The pages fetch the XML reader and most of the template store the first
  // time they are needed.
  const lecteurPret = async () => {
    if (typeof moteur.chargerLecteurXml === 'function') await moteur.chargerLecteurXml();
  };
  const modelesPrets = async () => {
    await lecteurPret();
    if (typeof moteur.chargerMagasin === 'function') await moteur.chargerMagasin();
  };
  return {
    types,
    entree,
    nomParDefaut,
    integrer,
    /** Resolves once exercise and settings files can be read. */
    lecteurPret,
    /** Resolves once the settings in force can be read (before an empty model). */
    reglagesPrets: async () => {
      if (moteur.Defauts?.cfgAttendLecteur?.()) await lecteurPret();
    },
    /** Resolves once page templates can be read (before `integrer` or an engine call that makes pages). */
    modelesPrets,
    typeDuFichier: (chemin, octets) => moteur.typeDuFichier(chemin, octets),
    mediasNatifs: (modele) => moteur.mediasPourNatif(modele),
    imageDe: (type, modele) => moteur.imageJmmPourNatif(type, modele),
    cites: (html) => moteur.mediasCites(html),
    /**
     * The student page of a model, as every window shows and writes it;
     * `options`, what the program offers the page ({reconnaissance}: it
     * carries the speech recogniser), for the tools that use it.
     */
    pageDe: async (type, modele, options = {}) => {
      await modelesPrets();
      return integrer(entree(type).genererHtm(modele, undefined, options));
    },
    /** The base name proposed for a model's page or package: the file's name less its extension, or the title's. */
    baseDe: (modele, chemin) => (chemin ? nomBase(sansExtension(chemin)) : nomParDefaut(modele?.titre)),
  };
}
