// Lists and reads the files of the template store from the source tree. Used
// by the build (to embed them) and under node (tests, command-line tools).

// What the store holds, relative to moteur/: files and whole folders.
export const DOSSIERS_MAGASIN = Object.freeze(['english7.cfg', 'cfg-langues', 'templates-hp7', 'templates']);
// What the pages need from their start, inside their script: the shipped
// settings defaults (new exercises, the settings file). The rest is fetched
// when first needed.
export const MAGASIN_DEMARRAGE = Object.freeze(['english7.cfg']);

export async function lireMagasinDepuisDisque(entrees = DOSSIERS_MAGASIN) {
  const { readdirSync, readFileSync, statSync, existsSync } = await import('node:fs');
  const { join } = await import('node:path');
  const { fileURLToPath } = await import('node:url');
  const base = fileURLToPath(new URL('.', import.meta.url));
  const magasin = {};
  const ajouter = (relatif) => {
    const complet = join(base, relatif);
    if (!existsSync(complet)) return;
    if (statSync(complet).isDirectory()) {
      for (const nom of readdirSync(complet).sort()) {
        if (!nom.startsWith('.')) ajouter(relatif + '/' + nom);
      }
    } else {
      magasin['/moteur/' + relatif] = readFileSync(complet).toString('base64');
    }
  };
  for (const e of entrees) ajouter(e);
  // The QSpeak page's speech scripts are built from oral/, the same text as
  // the program's own copies (when first read).
  if (entrees.includes('templates')) {
    const { scriptsOraux, SCRIPTS_PAGE } = await import('../oral/scripts.mjs');
    for (const nom of SCRIPTS_PAGE) {
      Object.defineProperty(magasin, `/moteur/templates/speak/${nom}`, {
        enumerable: true,
        get: () => Buffer.from(scriptsOraux()[nom]).toString('base64'),
      });
    }
  }
  return magasin;
}
