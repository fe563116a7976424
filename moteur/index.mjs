// Public entry of the exercise engine: everything the pages, the bridge and
// the tools use. Importing it touches no page object.
import { Buffer } from 'buffer';
import { fsVirtuel } from './fs-virtuel.mjs';
import { Defauts, CFG_UTILISATEUR } from './defauts.mjs';
import { TYPES } from './registre.mjs';

export { Buffer };
export * from './communs.mjs';
export * from './enveloppe.mjs';
export { fsVirtuel, fsVirtuel as fs, creerFsVirtuel, PREFIXE_STOCKAGE } from './fs-virtuel.mjs';
export { MAGASIN_MODELES } from './magasin.mjs';
export {
  Defauts, creerDefauts, sectionDuType, AJOUTS_DEFAUT, SECTIONS, CFG_DEFAUT, CFG_UTILISATEUR, TAILLE_MAX_CFG,
} from './defauts.mjs';
export {
  TYPES, creerTypes, typeDuFichier, nomParDefaut, mediasPourNatif, imageJmmPourNatif, integrerPlayer, estJmm, brancherHabillage,
} from './registre.mjs';
export * from './langues.mjs';
export {
  echapperXml, identifiant, PONT_SCORM_2004, injecterPont2004, manifesteScorm12, manifesteScorm2004,
  manifesteScormUnite, fabriquerPackageScormUnite,
} from './scorm.mjs';
export { cheminPosix } from './chemin-posix.mjs';
export { chemins, mediasCites } from './chemins.mjs';
export { LOOKS, DEFAUT, look, habiller, transformer, prefixer } from './habillages.mjs';
export { fabriquerZip, crc32, HORODATAGE_FIXE } from './zip.mjs';

// The engine's start steps in a page: the user's settings file injected by
// the native side at window creation goes into the store (and so into
// browser storage), then the settings module reads the user's defaults from
// there, whatever wrote them. Never throws.
export function demarrerMoteur(fenetre = globalThis) {
  try {
    const b64 = fenetre && fenetre.__QB_CFG_B64;
    if (typeof b64 === 'string' && b64 !== '') fsVirtuel.writeFileSync(CFG_UTILISATEUR, Buffer.from(b64, 'base64'));
  } catch {
    // The defaults then come from an earlier copy or from the program's own.
  }
  Defauts.definirCfgUtilisateur(CFG_UTILISATEUR);
}

// What a page of the program publishes as window.qbMoteur (the AI module
// joins it where it exists).
export function objetMoteur(extras = {}) {
  return { TYPES, Defauts, Buffer, ...extras };
}
