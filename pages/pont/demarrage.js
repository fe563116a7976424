// Start-up of the bridge in every page that loads pont-api.js.
import { NOM_GLOBAL_NATIF } from './global-natif.js';
import { creerInvoquer } from './invoquer.js';
import { creerHp } from './hp.js';
import { CFG_UTILISATEUR } from '../../moteur/defauts.mjs';
import { depuisBase64, remplir } from './aides.js';
import { bloquerNavigation } from './navigation.js';
import { creerDeclencher, appelerEcouteurs } from './menu.js';

export const RACCOURCIS = ['N', 'S', 'Shift+S', 'O', 'W', 'D', 'Q', 'K', 'B', 'I', 'U', 'F8'];

/** The address of the page with the query parameter f added, or null when it has one. */
export function adresseAvecFichier(href, fichier) {
  const url = new URL(href);
  if (/(^\?|&)f=/.test(url.search)) return null;
  const f = `f=${encodeURIComponent(fichier)}`;
  const recherche = url.search && url.search !== '?' ? `${url.search}&${f}` : `?${f}`;
  return url.origin === 'null'
    ? href.replace(/[?#].*$/, '') + recherche + url.hash
    : url.origin + url.pathname + recherche + url.hash;
}

/**
 * Runs the start-up steps in `fenetre` with the page-side engine `moteur`;
 * answers what it built (for tests), whether or not it was installed.
 */
export function demarrerPont(fenetre, moteur = {}) {
  // The interface translation installed by the language script, looked up at every call.
  const T = (texte, ...args) => (typeof fenetre.T === 'function' ? fenetre.T(texte, ...args) : remplir(texte, args));

  // The user's settings file, as the native side read it for this window.
  try {
    const b64 = fenetre.__QB_CFG_B64;
    if (typeof b64 === 'string' && b64 !== '') moteur.fs.writeFileSync(CFG_UTILISATEUR, depuisBase64(b64));
  } catch {
    // the copy left in browser storage, or the defaults, will serve
  }
  try {
    moteur.Defauts?.definirCfgUtilisateur?.(CFG_UTILISATEUR);
  } catch {
    // the defaults of the template store serve
  }

  // A window opened on a file reloads itself once with the file in ?f=.
  const fichier = fenetre.__QB_FICHIER;
  if (typeof fichier === 'string' && fichier !== '') {
    const cible = adresseAvecFichier(fenetre.location.href, fichier);
    if (cible) fenetre.location.replace(cible);
  }

  const invoquer = creerInvoquer(fenetre);
  const ecouteursMenu = [];
  const hp = creerHp({ invoquer, moteur, T, fenetre, ecouteursMenu });
  const declencher = creerDeclencher({ hp, invoquer, moteur, T, fenetre, ecouteursMenu });

  const pontPresent = fenetre[NOM_GLOBAL_NATIF] != null;
  if (pontPresent) {
    bloquerNavigation(fenetre.document);
    fenetre.hp = hp;
    fenetre.__qbMenu = (canal, ...args) => { appelerEcouteurs(ecouteursMenu, canal, args); };
    fenetre.qbMoteur = {
      TYPES: moteur.TYPES, CATALOGUE: moteur.CATALOGUE, Maj: moteur.Maj, Defauts: moteur.Defauts, Buffer: moteur.Buffer, IA: moteur.IA, Fiches: moteur.Fiches,
      chargerMagasin: moteur.chargerMagasin, chargerLecteurXml: moteur.chargerLecteurXml,
    };
  }

  fenetre.document.addEventListener('DOMContentLoaded', () => {
    // TYPE is declared by the page's inline script (a global binding, not a window property).
    // eslint-disable-next-line no-undef
    const type = typeof TYPE !== 'undefined' ? TYPE : fenetre.TYPE;
    if (!pontPresent || !fenetre.document.querySelector('.barre') || type === undefined) return;
    const construire = moteur.Menu?.construireMenu;
    if (typeof construire === 'function') construire(type, { raccourcis: RACCOURCIS, declencher });
  });

  return { hp, invoquer, declencher, pontPresent, ecouteursMenu };
}
