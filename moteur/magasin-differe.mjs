// The template store of the program's pages: the files a page needs from its
// start (the settings defaults) come inside its script; the others, several
// hundred kilobytes that only page creation, previews and exports read, are
// one JSON file beside the script (path -> base64), fetched the first time
// they are needed. Until then a read of one of them fails loudly: a caller must
// await `chargerMagasin()` first (the bridge does, before every page it makes).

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
  let promesse = null;
  function chargerMagasin() {
    if (restants.size === 0) return Promise.resolve(magasin);
    promesse ??= (async () => {
      const table = await lire(adresse());
      const manquants = [...restants].filter((c) => typeof table?.[c] !== 'string');
      if (manquants.length) throw new Error(`fichiers absents : ${manquants.join(', ')}`);
      // only the expected files: the ones already present stay as they are
      for (const c of restants) magasin[c] = table[c];
      restants.clear();
      Object.freeze(magasin);
      return magasin;
    })().catch((e) => {
      // a later call tries again
      promesse = null;
      throw new Error(`Les modèles de page n'ont pas pu être chargés : ${e?.message ?? e}`);
    });
    return promesse;
  }
  return { MAGASIN_MODELES: magasin, chargerMagasin, enAttente: (chemin) => restants.has(chemin) };
}
