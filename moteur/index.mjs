// Public entry of the exercise engine: everything the pages, the bridge and
// the tools use. Importing it touches no page object.
import { Buffer } from 'buffer';

export { Buffer };
export * from './communs.mjs';
export * from './enveloppe.mjs';
export { fsVirtuel, fsVirtuel as fs, creerFsVirtuel, PREFIXE_STOCKAGE } from './fs-virtuel.mjs';
export { MAGASIN_MODELES, chargerMagasin } from './magasin.mjs';
export { chargerLecteurXml } from './lecteur-xml.mjs';
export {
  Defauts, creerDefauts, sectionDuType, AJOUTS_DEFAUT, SECTIONS, CFG_DEFAUT, CFG_UTILISATEUR, TAILLE_MAX_CFG,
} from './defauts.mjs';
export {
  TYPES, creerTypes, typeDuFichier, nomParDefaut, mediasPourNatif, imageJmmPourNatif, integrerPlayer, estJmm, brancherHabillage,
} from './registre.mjs';
export * from './langues.mjs';
export {
  echapperXml, identifiant, pontScorm2004, injecterPont2004, manifesteScorm12, manifesteScorm2004,
  manifesteScormUnite, entreesPackageScormUnite, fabriquerPackageScormUnite,
} from './scorm.mjs';
export { cheminPosix } from './chemin-posix.mjs';
export { chemins, mediasCites } from './chemins.mjs';
export { LOOKS, DEFAUT, habillageDe, habiller, transformer, prefixer } from './habillages.mjs';
export { fabriquerZip, crc32, HORODATAGE_FIXE } from './zip.mjs';
