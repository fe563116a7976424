// The recogniser: an English speech model run inside the page by the
// model-pipeline library on its WebAssembly runtime, every file taken from
// the engine folder (never from a model hub, never cached by the browser).

/** The model: its publisher's folder and its name, under modeles/ of the engine folder. */
export const MODELE = 'Xenova/whisper-tiny.en';
/** The library module, under the engine folder. */
export const BIBLIOTHEQUE = 'lib/transformers.web.min.js';
/**
 * The name of the loading's error when the engine folder holds no model: the
 * pages then say that speaking practice is not available, in their own
 * words (the message, which names the model and its address, is for logs).
 */
export const MODELE_ABSENT = 'ModeleAbsent';

function erreurNommee(nom, message) {
  const e = new Error(message);
  e.name = nom;
  return e;
}

/**
 * The engine folder: `oralBase` (the page's ORAL_BASE) when set, else the
 * folder "oral" beside the page, resolved against the document's base
 * address, always ending in "/".
 */
export function dossierMoteur(oralBase, baseDocument) {
  const donne = oralBase === undefined || oralBase === null ? '' : String(oralBase);
  const adresse = new URL(donne !== '' ? donne : './oral/', baseDocument).href;
  return adresse.endsWith('/') ? adresse : `${adresse}/`;
}

/**
 * Whether the page may load its engine from `base`: over https, or from the
 * page's own origin (a relative path); nothing else is ever imported.
 */
export function adressePermise(base, adressePage) {
  try {
    const u = new URL(base);
    return u.protocol === 'https:' || u.origin === new URL(adressePage).origin;
  } catch {
    return false;
  }
}

/** The library's settings: local files of the engine folder only, one thread, no cache. */
export function regler(env, base) {
  env.allowRemoteModels = false;
  env.allowLocalModels = true;
  env.localModelPath = `${base}modeles/`;
  env.backends.onnx.wasm.wasmPaths = `${base}lib/`;
  env.backends.onnx.wasm.numThreads = 1;
  env.useBrowserCache = false;
}

/**
 * After a failed loading: the error that names the model when its files are
 * not in the engine folder (the library would only tell that some file did
 * not read as expected), else none.
 */
async function modeleManquant(base, chercher) {
  const adresse = `${base}modeles/${MODELE}/config.json`;
  try {
    const r = await chercher(adresse, { method: 'HEAD', cache: 'no-store' });
    if (r.ok) return null;
  } catch { /* unreachable: missing too */ }
  return erreurNommee(MODELE_ABSENT, `speech model not found: ${MODELE} (${adresse})`);
}

/**
 * `moteur()` for an engine folder: one loading shared by every caller of the
 * page; a failed loading is forgotten, so that the next call tries again.
 * `importer` imports a module by its address; with `page` (the page's
 * address), an engine folder that `adressePermise` refuses fails the loading;
 * `chercher` is the page's fetch.
 */
export function creerMoteur(base, importer, page = null, chercher = (adresse, o) => globalThis.fetch(adresse, o)) {
  let chargement = null;
  return function moteur() {
    if (chargement) return chargement;
    const p = (async () => {
      if (page && !adressePermise(base, page)) throw new Error(`speech engine address refused: ${base}`);
      const { pipeline, env } = await importer(base + BIBLIOTHEQUE);
      regler(env, base);
      try {
        return await pipeline('automatic-speech-recognition', MODELE, { dtype: 'q8', device: 'wasm' });
      } catch (e) {
        throw await modeleManquant(base, chercher) ?? e;
      }
    })();
    chargement = p;
    p.catch(() => {
      if (chargement === p) chargement = null;
    });
    return p;
  };
}
