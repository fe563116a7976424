// The template store of the program's pages: the files a page needs from its
// start (the settings defaults) come inside its script; the others, several
// hundred kilobytes that only page creation, previews and exports read, are
// one JSON file beside the script (path -> base64), fetched the first time
// they are needed. Until then a read of one of them fails loudly: a caller must
// await `chargerMagasin()` first (the bridge does, before every page it makes).

import { chargementUnique } from './differe.mjs';

/** The file, beside the bridge's script, that holds the rest of the store. */
export const FICHIER_MAGASIN = 'magasin-modeles.json';

async function lireJson(adresse) {
  const r = await fetch(adresse);
  if (!r.ok) throw new Error(`${adresse} : ${r.status}`);
  return r.json();
}

/**
 * demarrage: the files present at once (path -> base64); attendus: the paths
 * of the others; adresse(): where to fetch them; lire: fetches and parses it.
 * Answers { MAGASIN_MODELES, chargerMagasin, enAttente }.
 */
export function creerMagasinDiffere(demarrage, attendus, adresse, lire = lireJson) {
  const magasin = { ...demarrage };
  const restants = new Set(attendus);
  const charger = chargementUnique(async () => {
    const table = await lire(adresse());
    const manquants = [...restants].filter((c) => typeof table?.[c] !== 'string');
    if (manquants.length) throw new Error(`fichiers absents : ${manquants.join(', ')}`);
    // only the expected files: the ones already present stay as they are
    for (const c of restants) magasin[c] = table[c];
    restants.clear();
    Object.freeze(magasin);
  }, 'Les modèles de page');
  async function chargerMagasin() {
    if (restants.size > 0) await charger();
    return magasin;
  }
  return { MAGASIN_MODELES: magasin, chargerMagasin, enAttente: (chemin) => restants.has(chemin) };
}
