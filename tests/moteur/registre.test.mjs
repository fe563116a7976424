import { test } from 'node:test';
import assert from 'node:assert/strict';
import { Buffer } from 'node:buffer';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { fsVirtuel } from '../../moteur/fs-virtuel.mjs';
import { OUTILS_CATALOGUE, typeCatalogue } from '../../moteur/catalogue.mjs';
import {
  TYPES, creerTypes, nomParDefaut, mediasPourNatif, imageJmmPourNatif, integrerPlayer,
  estJmm, brancherHabillage,
} from '../../moteur/registre.mjs';

const racine = fileURLToPath(new URL('../..', import.meta.url));

// The keys the native test asks too (tests/natif/test_types_exercice.cpp):
// both registries answer from the catalogue, and only for its keys.
const { inconnues: INCONNUES } = JSON.parse(readFileSync(join(racine, 'tests', 'commun', 'registre-types.json'), 'utf8'));

test('TYPES : les outils du catalogue dans son ordre, chacun comme le catalogue le dit, aucune autre clé', () => {
  assert.deepEqual(Object.keys(TYPES), OUTILS_CATALOGUE.map((t) => t.cle));
  assert.deepEqual(Object.keys(TYPES.jquiz), ['nom', 'ext', 'filtre', 'page', 'modeleVide', 'lire', 'ecrire', 'genererHtm', 'templates']);
  for (const t of OUTILS_CATALOGUE) {
    const e = TYPES[t.cle];
    assert.deepEqual([e.nom, e.ext, e.filtre, e.page, e.templates], [t.nom, t.extensions[0], t.filtre, t.page, t.templates], t.cle);
    for (const f of ['modeleVide', 'lire', 'ecrire', 'genererHtm']) assert.equal(typeof e[f], 'function', `${t.cle}.${f}`);
    // a tool with display variants tells its files from the others of its extension
    assert.equal(typeof e.estJmm, t.variantes ? 'function' : 'undefined', t.cle);
  }
  assert.ok(INCONNUES.length > 0);
  for (const cle of INCONNUES) {
    assert.equal(Object.hasOwn(TYPES, cle), false, JSON.stringify(cle));
    assert.equal(typeCatalogue(cle), null, JSON.stringify(cle));
  }
  assert.equal(typeof TYPES.jmm.imageJmm, 'function');
});

test('le cadre applique l’habillage, sauf à QSpeak ; QMap emprunte à QMatch', () => {
  const vus = [];
  const outils = {
    jmatch: { genererHtm: (m, d = 'defaut') => `page ${m.titre} ${d}`, ecrire: () => 'jmt', templates: '/moteur/templates' },
    jmm: { modeleVide: () => ({ titre: 'jmm' }), imageJmm: () => 'carte.png' },
    jspeak: { genererHtm: () => 'oral' },
  };
  const T = creerTypes(outils);
  brancherHabillage((page, g) => { vus.push(g); return `[${page}]`; });
  try {
    assert.equal(T.jmatch.genererHtm({ titre: 'A', g: { 'page-look': 'x' } }, '/v'), '[page A /v]');
    assert.equal(T.jmm.genererHtm({ titre: 'B' }), '[page B defaut]');
    assert.equal(T.jmm.ecrire({}), 'jmt');
    assert.deepEqual(T.jmm.modeleVide(), { titre: 'jmm' });
    assert.equal(T.jspeak.genererHtm({}), 'oral');
    assert.deepEqual(vus, [{ 'page-look': 'x' }, undefined]);
  } finally {
    brancherHabillage(null);
  }
  assert.throws(() => T.jquiz.lire(Buffer.from('')), /non disponible pour QQuiz/);
});

test('estJmm du registre : les variantes de QMap du catalogue', () => {
  // The file typing itself runs the cases shared with the native side (catalogue.test.mjs).
  assert.equal(estJmm(Buffer.from('<hotpot-jmatch-file>\n<!--variante-affichage:\tjhs  -->\n</hotpot-jmatch-file>', 'latin1')), true);
  assert.equal(estJmm(Buffer.from('<!-- variante-affichage: jmm-->')), true);
  assert.equal(estJmm(Buffer.from('<!-- variante-affichage: liste -->')), false);
  assert.equal(estJmm(Buffer.from('variante-affichage: jmm')), false);
  assert.equal(estJmm(undefined), false);
});

test('nomParDefaut', () => {
  const cas = [['Quiz: 1/2?', 'Quiz_ 1_2_'], ['Fin... ', 'Fin'], ['', 'exercice'], ['  . . ', 'exercice'], [undefined, 'exercice'],
    ['a<b>c"d|e*f\\g\u0001h', 'a_b_c_d_e_f_g_h'], ['  Été  ', 'Été']];
  for (const [titre, nom] of cas) assert.equal(nomParDefaut(titre), nom, String(titre));
});

test('mediasPourNatif et imageJmmPourNatif', () => {
  assert.deepEqual(mediasPourNatif({ medias: [{ source: '/a/x.mp3', nom: 'x.mp3' }, { source: '/a/y.png', nom: 'y.png', dossier: null }, { source: 's', nom: 'z', dossier: '' }, { source: 't', nom: 'v', dossier: 'images' }] }), [
    { source: '/a/x.mp3', nom: 'x.mp3', dossier: 'sounds' }, { source: '/a/y.png', nom: 'y.png', dossier: 'sounds' },
    { source: 's', nom: 'z', dossier: '' }, { source: 't', nom: 'v', dossier: 'images' }]);
  assert.deepEqual(mediasPourNatif({}), []);
  const modele = { jmmImage: { nom: 'photo.png', dataUrl: 'data:image/png;base64,QUJD' } };
  assert.deepEqual(imageJmmPourNatif('jmm', modele), { nom: 'photo.png', source: 'QUJD' });
  assert.equal(imageJmmPourNatif('jmatch', modele), null);
  assert.equal(imageJmmPourNatif('jmm', { jmmImage: { nom: 'p.png' } }), null);
});

test('integrerPlayer', () => {
  fsVirtuel.writeFileSync('/moteur/templates/player4.js', 'function play(){}');
  const tag = '<script src="player4.js"></script>';
  assert.equal(integrerPlayer(`a${tag}b${tag}`), 'a<script>\nfunction play(){}\n</script>b<script>\nfunction play(){}\n</script>');
  const autre = '<script  src="player4.js"></script><script src="player4.js" defer></script>';
  assert.equal(integrerPlayer(autre), autre);
  // the player's text as it stands ("$" signs included), in a page of signs
  // beyond Latin-1, and the player's new text once it has changed
  fsVirtuel.writeFileSync('/moteur/templates/player4.js', "var p = '$&$1$$';");
  assert.equal(integrerPlayer(`é€${tag}ж`), "é€<script>\nvar p = '$&$1$$';\n</script>ж");
});
