// The engine's file store: four synchronous operations over absolute
// '/'-separated paths. Three layers, first hit wins: the page's in-memory
// overlay, browser storage (shared by every window of the program, key
// "qb-fichier:" + path) and the embedded template store.
import { Buffer } from 'buffer';
import { MAGASIN_MODELES, enAttente as enAttenteMagasin } from './magasin.mjs';

export const PREFIXE_STOCKAGE = 'qb-fichier:';

function stockageNavigateur() {
  try {
    return globalThis.localStorage || null;
  } catch {
    return null;
  }
}

// magasin: path -> base64; stockage: a Storage-like object, or a function that
// answers one (read at each use, so that a store that fails later is absent);
// enAttente(path): whether that file of the store is not fetched yet (reading
// or testing it then throws, rather than answer as if it did not exist).
export function creerFsVirtuel({
  magasin = MAGASIN_MODELES, stockage = stockageNavigateur, enAttente = magasin === MAGASIN_MODELES ? enAttenteMagasin : () => false,
} = {}) {
  const superposition = new Map();
  // The text of each file read as text, with the base64 it was decoded
  // from: a page reads its templates again for every page it makes, and
  // decodes them only when the file has changed.
  const textes = new Map();
  const leStockage = () => {
    try {
      return typeof stockage === 'function' ? stockage() : stockage;
    } catch {
      return null;
    }
  };
  const depuisStockage = (chemin) => {
    try {
      const s = leStockage();
      const v = s ? s.getItem(PREFIXE_STOCKAGE + chemin) : null;
      return typeof v === 'string' ? v : null;
    } catch {
      return null;
    }
  };
  const base64De = (chemin) => {
    if (superposition.has(chemin)) return superposition.get(chemin);
    const stocke = depuisStockage(chemin);
    if (stocke !== null) return stocke;
    if (enAttente(chemin)) throw new Error(`modèle de page pas encore chargé : ${chemin}`);
    return Object.hasOwn(magasin, chemin) ? magasin[chemin] : null;
  };
  return {
    superposition,
    existsSync(chemin) {
      return base64De(String(chemin)) !== null;
    },
    readFileSync(cheminDonne, encodage) {
      const chemin = String(cheminDonne);
      const b64 = base64De(chemin);
      if (b64 === null) {
        const e = new Error('ENOENT: ' + chemin);
        e.code = 'ENOENT';
        throw e;
      }
      if (!encodage) return Buffer.from(b64, 'base64');
      const lu = textes.get(chemin);
      if (lu !== undefined && lu.b64 === b64) return lu.texte;
      const texte = Buffer.from(b64, 'base64').toString('utf8');
      textes.set(chemin, { b64, texte });
      return texte;
    },
    writeFileSync(chemin, donnees) {
      const c = String(chemin);
      const b64 = typeof donnees === 'string'
        ? Buffer.from(donnees, 'utf8').toString('base64')
        : Buffer.from(donnees).toString('base64');
      superposition.set(c, b64);
      if (c.startsWith('/user/')) {
        try {
          leStockage()?.setItem(PREFIXE_STOCKAGE + c, b64);
        } catch {
          // A full or refused store keeps the memory copy only.
        }
      }
    },
    mkdirSync() {},
  };
}

export const fsVirtuel = creerFsVirtuel();
