import { test } from 'node:test';
import assert from 'node:assert/strict';
import { Buffer } from 'node:buffer';
import { fsVirtuel } from '../../moteur/fs-virtuel.mjs';
import {
  TYPES, creerTypes, nomParDefaut, mediasPourNatif, imageJmmPourNatif, integrerPlayer,
  estJmm, brancherHabillage,
} from '../../moteur/registre.mjs';

test('TYPES : ordre, champs, dossiers de modèles', () => {
  assert.deepEqual(Object.keys(TYPES), ['jmatch', 'jquiz', 'jcloze', 'jmix', 'jcross', 'jmm', 'jtl', 'jspeak']);
  assert.deepEqual(Object.keys(TYPES.jquiz), ['nom', 'ext', 'filtre', 'page', 'modeleVide', 'lire', 'ecrire', 'genererHtm', 'templates']);
  assert.deepEqual(
    Object.values(TYPES).map((e) => [e.nom, e.ext, e.filtre, e.page, e.templates]),
    [
      ['QMatch', 'jmt', 'Fichiers QMatch (*.jmt)', 'editeur-jmatch.html', '/moteur/templates'],
      ['QQuiz', 'jqz', 'Fichiers QQuiz (*.jqz)', 'editeur-jquiz.html', '/moteur/templates-hp7'],
      ['QCloze', 'jcl', 'Fichiers QCloze (*.jcl)', 'editeur-jcloze.html', '/moteur/templates-hp7'],
      ['QMix', 'jmx', 'Fichiers QMix (*.jmx)', 'editeur-jmix.html', '/moteur/templates-hp7'],
      ['QCross', 'jcw', 'Fichiers QCross (*.jcw)', 'editeur-jcross.html', '/moteur/templates-hp7'],
      ['QMap', 'jmt', 'Images interactives (*.jmt)', 'editeur-jmm.html', '/moteur/templates'],
      ['QLine', 'jtl', 'Fichiers QLine (*.jtl)', 'editeur-jtl.html', '/moteur/templates/timeline'],
      ['QSpeak', 'jsk', 'Fichiers QSpeak (*.jsk)', 'editeur-jspeak.html', '/moteur/templates/speak'],
    ]);
  assert.equal(typeof TYPES.jmm.estJmm, 'function');
  assert.equal(typeof TYPES.jmm.imageJmm, 'function');
});

test('le cadre applique l’habillage, sauf à QSpeak ; QMap emprunte à QMatch', () => {
  const vus = [];
  const outils = {
    jmatch: { genererHtm: (m, d = 'defaut') => `page ${m.titre} ${d}`, ecrire: () => 'jmt', templates: '/moteur/templates' },
    jmm: { modeleVide: () => ({ titre: 'qmap' }), imageJmm: () => 'carte.png' },
    jspeak: { genererHtm: () => 'oral' },
  };
  const T = creerTypes(outils);
  brancherHabillage((page, g) => { vus.push(g); return `[${page}]`; });
  try {
    assert.equal(T.jmatch.genererHtm({ titre: 'A', g: { 'page-look': 'x' } }, '/v'), '[page A /v]');
    assert.equal(T.jmm.genererHtm({ titre: 'B' }), '[page B defaut]');
    assert.equal(T.jmm.ecrire({}), 'jmt');
    assert.deepEqual(T.jmm.modeleVide(), { titre: 'qmap' });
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
});
