// The page-side engine as the bridge sees it: one object gathering what
// the engine modules export, here all but the unit builder's engine (Kozt,
// which moteur-pages.js adds and the editor pages fetch on demand, see
// moteur-editeur.js). Members that a page lacks make the methods that need
// them reject with "fonction du moteur indisponible : NAME".
//
//   TYPES          the exercise type registry
//   CATALOGUE      the catalogue's entries: the tools and the unit builder as declared
//   Defauts        the settings model (definirCfgUtilisateur, lireCfg, ecrireCfg, ...)
//   Buffer         the byte-buffer type
//   IA             the AI prompt module (PROMPTS, NIVEAUX, LANGUES, sansBalises, parseJson, fabriquer)
//   fs             the virtual file store (readFileSync, writeFileSync)
//   chargerMagasin resolves once the whole template store is fetched: page
//                  templates, student languages and SCORM script are read
//                  only after it
//   chargerLecteurXml  resolves once the XML reader is fetched: exercise and
//                  settings files are read only after it (the shipped
//                  defaults need it not)
//   mediasCites    the media paths cited by a page
//   LISTE, textesEleves, harmoniserLangue   the student languages, their texts, and
//                  the other tools' texts following a language saved as default
//   nomParDefaut, typeDuFichier, integrerPlayer, mediasPourNatif, imageJmmPourNatif
//                  the registry's helpers for file names, file types, the audio
//                  player and the native media records
//   Menu           the editors' menu bar (construireMenu, champActif)
//   Maj            the update check (resultat, court, versionsAffichees, FICHIER_VERSION, PAGE, A_PROPOS)
//   Fiches         the editors' worksheet builders (charger(key): a tool's builder and its check)
import {
  Buffer, TYPES, Defauts, fsVirtuel, mediasCites, LISTE, textesEleves, harmoniserLangue, chargerMagasin, chargerLecteurXml,
  nomParDefaut, typeDuFichier, integrerPlayer, mediasPourNatif, imageJmmPourNatif,
} from '../../moteur/index.mjs';
import { FICHES } from '../editeurs/fiches/index.js';
import * as Maj from '../../moteur/maj.mjs';
import { construireMenu, champActif } from '../editeurs/menu/barre.js';
import { CATALOGUE } from '../../moteur/catalogue.mjs';
import { PROMPTS, NIVEAUX, LANGUES, sansBalises, parseJson, fabriquer } from '../../moteur/ia/index.mjs';

export const moteurSansUnite = {
  TYPES,
  CATALOGUE: CATALOGUE.types,
  Defauts,
  Buffer,
  IA: { PROMPTS, NIVEAUX, LANGUES, sansBalises, parseJson, fabriquer },
  fs: fsVirtuel,
  mediasCites,
  LISTE,
  textesEleves,
  harmoniserLangue,
  nomParDefaut,
  typeDuFichier,
  integrerPlayer,
  mediasPourNatif,
  imageJmmPourNatif,
  chargerMagasin,
  chargerLecteurXml,
  Fiches: FICHES,
  Maj,
  Menu: { construireMenu, champActif },
};
