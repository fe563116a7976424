// Start-up of the bridge in every page that loads pont-api.js.
import { NOM_GLOBAL_NATIF } from './global-natif.js';
import { creerInvoquer } from './invoquer.js';
import { creerHp } from './hp.js';
import { traductionDe } from '../interface/traduction.js';
import { installerCfgFenetre } from './cfg-fenetre.js';
import { bloquerNavigation } from './navigation.js';
import { creerDeclencher, appelerEcouteurs } from './menu.js';
import { CATALOGUE } from '../../moteur/catalogue.mjs';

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
 * The type key of the page at `adresse`: the catalogue's type whose editor
 * page it is, else `declare` (a type the page set on its window itself, as
 * the test pages do), else undefined.
 */
export function typeDeLaPage(adresse, declare) {
  let nom = '';
  try {
    nom = new URL(adresse).pathname.split('/').pop();
  } catch {
    // no address: no page of the catalogue
  }
  return CATALOGUE.types.find((t) => t.page === nom)?.cle ?? declare;
}

/**
 * Runs the start-up steps in `fenetre` with the page-side engine `moteur`;
 * answers what it built (for tests), whether or not it was installed.
 */
export function demarrerPont(fenetre, moteur) {
  const T = traductionDe(fenetre);

  installerCfgFenetre(fenetre, moteur);

  // A window opened on a file reloads itself once with the file in ?f=.
  const fichier = fenetre.__QB_FICHIER;
  if (typeof fichier === 'string' && fichier !== '') {
    const cible = adresseAvecFichier(fenetre.location.href, fichier);
    if (cible) fenetre.location.replace(cible);
  }

  const invoquer = creerInvoquer(fenetre);
  const ecouteursMenu = [];
  // the page's text field for the menu's editing entries (hp.champMenu)
  const champMenu = { champ: null };
  const hp = creerHp({ invoquer, moteur, T, fenetre, ecouteursMenu, champMenu });
  const declencher = creerDeclencher({ hp, invoquer, moteur, T, fenetre, ecouteursMenu, champMenu });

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
    const type = typeDeLaPage(fenetre.location?.href, fenetre.TYPE);
    if (!pontPresent || !fenetre.document.querySelector('.barre') || type === undefined) return;
    const construire = moteur.Menu?.construireMenu;
    if (typeof construire === 'function') construire(type, { raccourcis: RACCOURCIS, declencher });
  });

  return { hp, invoquer, declencher, pontPresent, ecouteursMenu };
}
