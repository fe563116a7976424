// The bridge under node: a window object with what the bridge reads of it,
// the test engine, a translation that records its keys, and the native side
// as the level-A stand-in (or any `invoke`, such as level B's).
import { natifA } from '../outils/natif-a.js';
import { NOM_GLOBAL_NATIF } from '../../pages/pont/global-natif.js';
import { demarrerPont } from '../../pages/pont/demarrage.js';
import { creerMoteurFactice } from './pages/moteur-factice.js';

/**
 * A window for the bridge. options: adresse (the page's address), invoke
 * (the native side's; none: no page global), globales (injected globals such
 * as __QB_CFG_B64), fetch.
 */
export function fenetreFactice({ adresse = 'qb://app/editeur-jquiz.html', invoke, globales = {}, fetch = globalThis.fetch } = {}) {
  const avertissements = [];
  const traductions = [];
  const ecouteurs = [];
  const fenetre = {
    location: {
      get href() { return adresse; },
      get search() { return new URL(adresse).search; },
      replace(a) { adresse = a; },
    },
    document: {
      addEventListener(type, f) { ecouteurs.push([type, f]); },
      querySelector: () => null,
    },
    fetch,
    console: { warn: (...args) => avertissements.push(args) },
    T: (texte, ...args) => {
      traductions.push(texte);
      return String(texte).replace(/\{(\d+)\}/g, (m, n) => (n < args.length ? String(args[n]) : m));
    },
    ...globales,
  };
  if (invoke) fenetre[NOM_GLOBAL_NATIF] = { invoke };
  return { fenetre, avertissements, traductions, ecouteurs };
}

/**
 * The bridge started in a window over the test engine and the level-A
 * stand-in configured by `natif`; answers the stand-in's state, the window's
 * records and what start-up built (hp, invoquer, declencher...). options:
 * those of the window, and majUrl (the engine's address of version.json).
 */
export function pontFactice(natif = {}, { majUrl, ...options } = {}) {
  const a = natifA(natif);
  const moteur = creerMoteurFactice();
  if (majUrl) moteur.Maj.FICHIER_VERSION = majUrl;
  const f = fenetreFactice({ invoke: a.invoke, ...options });
  return { ...demarrerPont(f.fenetre, moteur), ...f, etat: a.etat, moteur };
}
