// Lists and reads the files of the template store from the source tree. Used
// by the build (to embed them) and under node (tests, command-line tools).
// The store's paths are those the page writers and the unit builder read;
// a type's own templates are in its folder (outils/<key>/modeles/), laid in
// the store at the folder its catalogue entry names (`templates`).

// What the store holds, relative to moteur/: files and whole folders; with
// 'templates', the types' own folders of templates too.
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
  const lus = {};
  // the file or folder `complet`, at the store path `chemin`
  const ajouter = (complet, chemin) => {
    if (!existsSync(complet)) return;
    if (statSync(complet).isDirectory()) {
      for (const nom of readdirSync(complet).sort()) {
        if (!nom.startsWith('.')) ajouter(join(complet, nom), `${chemin}/${nom}`);
      }
    } else {
      if (Object.hasOwn(lus, chemin)) throw new Error(`magasin de modèles : ${chemin} fourni deux fois (${complet})`);
      lus[chemin] = readFileSync(complet).toString('base64');
    }
  };
  for (const e of entrees) ajouter(join(base, e), `/moteur/${e}`);
  if (entrees.includes('templates')) {
    const { dossiersModeles } = await import('./modules-outils.mjs');
    const { lireCatalogue } = await import('./verifier-catalogue.mjs');
    const catalogue = lireCatalogue(readFileSync(join(base, 'types-exercice.json'), 'utf8'));
    for (const [, dossier, chemin] of dossiersModeles(catalogue)) ajouter(join(base, '..', dossier), chemin);
  }
  // in the order of the entries, each folder's files in the order of their names
  const rang = (chemin) => entrees.findIndex((e) => chemin === `/moteur/${e}` || chemin.startsWith(`/moteur/${e}/`));
  const avant = (a, b) => {
    const [x, y] = [a, b].map((c) => c.split('/'));
    for (let i = 0; i < Math.min(x.length, y.length); i++) {
      if (x[i] !== y[i]) return x[i] < y[i] ? -1 : 1;
    }
    return x.length - y.length;
  };
  const magasin = Object.fromEntries(Object.keys(lus).sort((a, b) => rang(a) - rang(b) || avant(a, b)).map((c) => [c, lus[c]]));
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
