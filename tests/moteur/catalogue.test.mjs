// The catalogue of exercise types: the detection cases shared with the native
// test, detection against what the tools write and read.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { CATALOGUE, OUTILS_CATALOGUE, varianteAffichage } from '../../moteur/catalogue.mjs';
import { TYPES } from '../../moteur/registre.mjs';
import { MODULES } from '../../moteur/types/index.mjs';
import { moteurPages } from '../../pages/pont/moteur-pages.js';

// The typing the pages' bridge uses.
const { typeDuFichier } = moteurPages;

const racine = fileURLToPath(new URL('../..', import.meta.url));
const latin1 = (texte) => Buffer.from(texte, 'latin1');
const { cas: CAS } = JSON.parse(readFileSync(join(racine, 'tests', 'commun', 'detection-types.json'), 'utf8'));

test('détection des types : les cas partagés avec le côté natif', () => {
  for (const c of CAS) {
    // The native test writes the file; here the page has its bytes, or none.
    const octets = typeof c.contenu === 'string' && !c.dossier ? latin1(c.contenu) : undefined;
    assert.equal(typeDuFichier(`/dossier/${c.chemin}`, octets), c.attendu, `${c.chemin} ${JSON.stringify(c.contenu ?? null)}`);
  }
});

// A QMatch file of the engine with the case's text in place of its marker.
function fichierQMatch(texte) {
  const ecrit = latin1(Buffer.from(TYPES.jmatch.ecrire(TYPES.jmatch.modeleVide())).toString('latin1')
    .replace('<!-- variante-affichage: liste -->', texte));
  assert.equal(varianteAffichage(ecrit), varianteAffichage(latin1(texte)), texte);
  return ecrit;
}

test('un fichier .jmt s’ouvre dans l’éditeur dont le lecteur le prend', () => {
  const variantes = CATALOGUE.types.find((t) => t.cle === 'jmm').variantes;
  for (const c of CAS.filter((x) => /\.jmt$/i.test(x.chemin) && typeof x.contenu === 'string' && !x.dossier)) {
    const octets = fichierQMatch(c.contenu);
    const type = typeDuFichier(c.chemin, octets);
    let format;
    try {
      ({ format } = TYPES.jmatch.lire(octets));
    } catch {
      // No editor can read it: whichever opens it says why.
      assert.throws(() => TYPES.jmm.lire(octets), undefined, c.contenu);
      continue;
    }
    assert.equal(type, variantes.includes(format) ? 'jmm' : 'jmatch', c.contenu);
    if (type === 'jmm') assert.doesNotThrow(() => TYPES.jmm.lire(octets), c.contenu);
  }
});

test('chaque fichier que le moteur écrit est reconnu comme le type qui l’a écrit', () => {
  for (const t of OUTILS_CATALOGUE) {
    for (const ext of t.extensions) {
      const octets = TYPES[t.cle].ecrire(TYPES[t.cle].modeleVide());
      assert.equal(typeDuFichier(`/d/exo.${ext.toUpperCase()}`, Buffer.from(octets)), t.cle, `${t.cle} .${ext}`);
    }
  }
  // Every page format of QMatch, the QMap ones included.
  const variantes = CATALOGUE.types.find((t) => t.cle === 'jmm').variantes;
  for (const format of Object.keys(MODULES.qmatch.FORMATS)) {
    const modele = { ...TYPES.jmatch.modeleVide(), format };
    const octets = Buffer.from(TYPES.jmatch.ecrire(modele));
    assert.equal(typeDuFichier('/d/exo.jmt', octets), variantes.includes(format) ? 'jmm' : 'jmatch', format);
  }
});
