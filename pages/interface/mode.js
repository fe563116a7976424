// Light, dark or system mode of the program's pages. The choice is kept in
// browser storage under `qb-mode`, shared by every window: a change made in
// one window reaches the others through the storage event. The page's root
// element gets `data-mode` ("clair" or "sombre"), from which the style sheets
// pick the palette; it is set in the head, before the body is drawn.
//
// Bundled on its own into mode.js (installerMode(window) at load).

export const MODES = Object.freeze(['clair', 'sombre', 'systeme']);
export const CLE_STOCKAGE = 'qb-mode';
export const REQUETE_SOMBRE = '(prefers-color-scheme: dark)';

const valide = (choix) => MODES.includes(choix);

/** The mode drawn for a choice: "sombre" or "clair". */
export function modeApplique(choix, systemeSombre) {
  return choix === 'sombre' || (choix === 'systeme' && systemeSombre) ? 'sombre' : 'clair';
}

/** The choice after `choix` in the cycle clair → sombre → systeme → clair. */
export function suivant(choix) {
  return MODES[(MODES.indexOf(choix) + 1) % MODES.length];
}

export function creerMode(fenetre) {
  const ecouteurs = [];
  const requete = fenetre.matchMedia?.(REQUETE_SOMBRE) ?? null;
  // Messages waiting for hp (the bridge loads after this script).
  const enAttente = [];
  const journal = (message, e) => {
    if (typeof fenetre.hp?.log === 'function') fenetre.hp.log('mode', message, e);
    else enAttente.push([message, e]);
  };

  let choix = 'clair';
  try {
    const stocke = fenetre.localStorage.getItem(CLE_STOCKAGE);
    if (valide(stocke)) choix = stocke;
  } catch (e) {
    journal('stockage local refusé, thème clair par défaut', e);
  }

  function appliquer() {
    const racine = fenetre.document?.documentElement;
    if (racine) racine.dataset.mode = modeApplique(choix, !!requete?.matches);
    for (const f of [...ecouteurs]) {
      try {
        f(choix);
      } catch {
        // one listener's fault does not keep the others from the change
      }
    }
  }

  const qbMode = {
    MODES,
    choix: () => choix,
    choisir(nouveau) {
      if (!valide(nouveau)) return;
      choix = nouveau;
      try {
        fenetre.localStorage.setItem(CLE_STOCKAGE, nouveau);
      } catch (e) {
        journal('stockage local refusé, choix non gardé', e);
      }
      appliquer();
    },
    suivant() {
      qbMode.choisir(suivant(choix));
    },
    surChangement(f) {
      if (typeof f === 'function') ecouteurs.push(f);
    },
  };

  requete?.addEventListener?.('change', () => {
    if (choix === 'systeme') appliquer();
  });
  fenetre.addEventListener?.('storage', (e) => {
    if (e.key !== CLE_STOCKAGE || !valide(e.newValue)) return;
    choix = e.newValue;
    appliquer();
  });
  fenetre.document?.addEventListener?.('DOMContentLoaded', () => {
    for (const [message, e] of enAttente.splice(0)) fenetre.hp?.log?.('mode', message, e);
  });

  appliquer();
  return qbMode;
}

export function installerMode(fenetre) {
  const qbMode = creerMode(fenetre);
  fenetre.qbMode = qbMode;
  return qbMode;
}
