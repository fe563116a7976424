// The tools' own functions (gap parser, sentence orders, grid numbering,
// picture zones, file typing) and the rules of their files that the corpus
// alone does not show.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { MODULES } from '../../moteur/types/index.mjs';
import { TYPES } from '../../moteur/registre.mjs';
import { cas, modeleAttendu, ecrireOctets, NOTRES, TYPES_XML } from './corpus.mjs';

const { jcloze, jmix, jcross, jmm, jmatch, jquiz } = MODULES;
const texteDe = (octets) => Buffer.from(octets).toString('latin1');
const relire = (type, modele) => TYPES[type].lire(ecrireOctets(type, modele));

test('decouper : textes et trous dans l’ordre', () => {
  const trou = (brut, reponses, indice = '', enTrop = false) => ({ type: 'trou', reponses, indice, enTrop, brut });
  const CAS = [
    ['sans trou', [{ type: 'texte', contenu: 'sans trou' }]],
    ['', []],
    ['[[a|b||c||d]]', [trou('a|b||c||d', ['a', 'b'], 'c||d')]],
    ['[[ |word]]', [trou(' |word', ['word'], '', true)]],
    ['[[|of]] x', [trou('|of', ['of'], '', true), { type: 'texte', contenu: ' x' }]],
    ['[[|]][[]]', [trou('|', []), trou('', [])]],
    ['[[ cat | | dog ||  indice  ]]', [trou(' cat | | dog ||  indice  ', ['cat', 'dog'], 'indice')]],
    ['a [[x\ny]] b [[ouvert', [
      { type: 'texte', contenu: 'a ' }, trou('x\ny', ['x\ny']), { type: 'texte', contenu: ' b [[ouvert' }]],
    ['[[a [[b]] c]]', [trou('a [[b', ['a [[b']), { type: 'texte', contenu: ' c]]' }]],
  ];
  for (const [texte, pieces] of CAS) assert.deepEqual(jcloze.decouper(texte), pieces, texte);
});

test('QCloze : mots en trop, indices et numéros hors du texte', () => {
  const modele = jcloze.modeleVide();
  modele.texte = 'A [[|of]] B [[x||a||b]] C [[ |in|on]] D [[|]]';
  const t = texteDe(TYPES.jcloze.ecrire(modele));
  assert.match(t, /\n<!-- variante-affichage: standard -->\n<!-- qcloze-mots-en-trop: 1,3 -->\n<\/hotpot-jcloze-file>\n$/);
  assert.equal(relire('jcloze', modele).texte, 'A [[|of]] B [[x||a||b]] C [[|in|on]] D [[]]');
  // Numbers beyond the last gap, and parts that are not numbers, do nothing.
  const autre = Buffer.from(t.replace('mots-en-trop: 1,3', 'mots-en-trop: 3,,17'), 'latin1');
  assert.equal(TYPES.jcloze.lire(autre).texte, 'A [[of]] B [[x||a||b]] C [[|in|on]] D [[]]');
  const inconnu = Buffer.from(t.replace('variante-affichage: standard', 'variante-affichage: xyz'), 'latin1');
  assert.equal(TYPES.jcloze.lire(inconnu).format, 'standard');
});

test('permutation : l’ordre des segments qui épelle une phrase', () => {
  const segs = ['The', 'cat', 'sleeps', 'on', 'the', 'sofa', '.'];
  assert.deepEqual(jmix.permutation(segs, 'The cat sleeps on the sofa.', true), [1, 2, 3, 4, 5, 6, 7]);
  assert.equal(jmix.permutation(segs, 'On the sofa the cat sleeps.', true), null);
  assert.deepEqual(jmix.permutation(segs, 'On the sofa the cat sleeps.', false), [4, 1, 6, 5, 2, 3, 7]);
  // Identical segments are taken in their own order.
  assert.deepEqual(jmix.permutation(['the', 'dog', 'the', 'cat'], 'the cat the dog', true), [1, 4, 3, 2]);
  assert.deepEqual(jmix.permutation(['a', 'b'], 'ab', true), [1, 2]);
  assert.equal(jmix.permutation(['a', '  ', 'b'], 'a b', true), null);
  assert.equal(jmix.permutation(['a', 'b'], 'a b c', true), null);
  // Many equal segments stay quick thanks to the twin rule and the memo.
  const beaucoup = Array.from({ length: 40 }, () => 'la');
  assert.equal(jmix.permutation(beaucoup, 'la '.repeat(39) + 'le', true), null);
});

test('QMix : les phrases suivantes traversent le marqueur sans "--" ni balise', () => {
  const modele = jmix.modeleVide();
  modele.segments = ['un', 'deux'];
  modele.phrasesSuivantes = [{ segments: ['a->b', '<b>c</b>', '€ œ 😀', '--', ']-->'], alternatives: ['-->'] }];
  const t = texteDe(TYPES.jmix.ecrire(modele));
  const ligne = t.split('\n').find((l) => l.startsWith('<!-- qmix-phrases-suivantes:'));
  assert.ok(!ligne.slice(4, -3).includes('--'));
  assert.ok(/^[\x20-\x7e]*$/.test(ligne), 'marqueur en ASCII');
  assert.ok(ligne.includes('\\u20ac') && !ligne.includes('&#x'));
  const lu = relire('jmix', modele);
  assert.deepEqual(lu.phrasesSuivantes, modele.phrasesSuivantes);
  assert.equal(lu.format, 'plusieurs');
  // A format that is not a plain word cannot break the comment.
  modele.format = 'a-->b';
  assert.ok(!texteDe(TYPES.jmix.ecrire(modele)).includes('a-->b'));
});

test('QCross : recadrer, analyser et mots du modèle', () => {
  const g = jcross.grilleVide(8, 12);
  'ABCDEFGH'.split('').forEach((l, i) => { g[3][2 + i] = l; });
  g[5][9] = 'Z';
  assert.deepEqual(jcross.recadrer(g).map((r) => r.length), [8, 8, 8]);
  assert.deepEqual(jcross.recadrer(jcross.grilleVide(3, 3)), []);
  assert.deepEqual(jcross.recadrer([['', 'a'], ['b']]), [['', 'a'], ['b', '']]);

  const grille = [
    ['C', 'A', 'T', ''],
    ['O', '', 'O', ''],
    ['W', '', 'P', 'X'],
    ['', '', '', ''],
    ['Q', '', '', ''],
  ];
  assert.deepEqual(jcross.analyser(grille), {
    cases: [{ r: 0, c: 0, n: 1 }, { r: 0, c: 2, n: 2 }, { r: 2, c: 2, n: 3 }],
    horiz: [{ n: 1, r: 0, c: 0, mot: 'CAT' }, { n: 3, r: 2, c: 2, mot: 'PX' }],
    vert: [{ n: 1, r: 0, c: 0, mot: 'COW' }, { n: 2, r: 0, c: 2, mot: 'TOP' }],
  });
  const modele = jcross.modeleVide();
  modele.grille = grille;
  modele.horsGrille = ['cat', 'é t', 'x', 'ÉTÉ', 'px'];
  assert.deepEqual(jcross.motsDuModele(modele), ['CAT', 'PX', 'COW', 'TOP', 'ÉTÉ']);
});

test('QCross : les mots hors grille en ASCII pur, et les repères', () => {
  const modele = jcross.modeleVide();
  modele.horsGrille = ['ÉTÉ', ' CAFÉ-CRÈME ', '  ', '<b>'];
  modele.reperes = true;
  modele.format = 'motsmeles';
  const t = texteDe(TYPES.jcross.ecrire(modele));
  assert.ok(t.includes('<!-- format-affichage: motsmeles -->\n<!-- qcross-reperes: 1 -->\n'
    + '<!-- qcross-mots-hors-grille: ["\\u00c9T\\u00c9","CAF\\u00c9\\u002dCR\\u00c8ME","\\u003cb\\u003e"] -->\n'));
  const lu = relire('jcross', modele);
  assert.deepEqual(lu.horsGrille, ['ÉTÉ', 'CAFÉ-CRÈME', '<B>']);
  assert.equal(lu.reperes, true);
  assert.equal(lu.format, 'motsmeles');
  // The crossword reads only the format-affichage form.
  const variante = Buffer.from(t.replace('format-affichage: motsmeles', 'variante-affichage: motsmeles'), 'latin1');
  assert.equal(TYPES.jcross.lire(variante).format, 'standard');
});

test('QMap : zones, image, estJmm et refus', () => {
  const [hotspot] = cas('jmm').filter((c) => c.nom === 'hotspot');
  const z = jmm.zonesImage(TYPES.jmm.lire(hotspot.octets));
  assert.deepEqual(z, {
    image: 'corps humain.png', description: '', w: 0, h: 0,
    zones: [
      { x1: 300, y1: 40, x2: 100, y2: 10, label: 'Tête' },
      { x1: -5, y1: 0, x2: 10, y2: 20, label: 'Main' },
    ],
  });
  const [zones] = cas('jmm').filter((c) => c.nom === 'zones');
  const modele = TYPES.jmm.lire(zones.octets);
  assert.equal(jmm.zonesImage(modele).w, 640);
  assert.equal(TYPES.jmm.imageJmm(modele), 'carte.png');
  assert.equal(jmatch.imageJmm({ paires: [] }), null);
  assert.equal(jmatch.imageJmm({ paires: [{ g: '<IMG ALT="x" SRC=\'y.gif\'>' }] }), 'y.gif');

  const estJmm = (marqueur) => TYPES.jmm.estJmm(Buffer.from(`<a/>\n${marqueur}\n`, 'latin1'));
  assert.equal(estJmm('<!--variante-affichage:jhs-->'), true);
  assert.equal(estJmm('<!-- format-affichage:  jct  -->'), true);
  assert.equal(estJmm('<!-- variante-affichage: liste -->'), false);
  assert.equal(estJmm('<!-- variante-affichage: jmmx -->'), false);
  assert.equal(estJmm(''), false);
  assert.throws(() => TYPES.jmm.lire(ecrireOctets('jmatch', jmatch.modeleVide())),
    { message: "Ce fichier n'est pas une image interactive (JMM)." });
});

test('QMatch : marqueurs de format lus', () => {
  const base = texteDe(TYPES.jmatch.ecrire(jmatch.modeleVide()));
  const avec = (m) => TYPES.jmatch.lire(Buffer.from(base.replace('<!-- variante-affichage: liste -->', m), 'latin1')).format;
  assert.equal(avec(''), 'liste');
  assert.equal(avec('<!-- format-affichage: djmatch7 -->'), 'glisser');
  assert.equal(avec('<!-- variante-affichage: jms -->'), 'jms');
  assert.equal(avec('<!-- variante-affichage: autre -->'), 'liste');
  assert.equal(avec('<!-- variante-affichage: constructor -->'), 'liste');
});

test('QQuiz : le type de question est échappé et le fichier se rouvre', () => {
  const modele = jquiz.modeleVide();
  modele.questions[0].type = '<b>&"5';
  modele.questions.push({ ...jquiz.questionVide(), type: '4', toutSelectionner: false });
  modele.questions.push({ ...jquiz.questionVide(), type: '2', toutSelectionner: false });
  const lu = relire('jquiz', modele);
  assert.equal(lu.questions[0].type, '<b>&"5');
  assert.equal(lu.questions[1].toutSelectionner, false);
  assert.equal(lu.questions[2].toutSelectionner, true);
  // A file without any question gets one empty question.
  const t = texteDe(TYPES.jquiz.ecrire(jquiz.modeleVide())).replace(/<questions>.*<\/questions>/, '<questions></questions>');
  assert.deepEqual(TYPES.jquiz.lire(Buffer.from(t, 'latin1')).questions, [jquiz.questionVide()]);
});

test('nos fichiers XML en CRLF reviennent en LF, octets identiques sinon', () => {
  for (const type of TYPES_XML) {
    for (const c of cas(type).filter((k) => NOTRES.has(k.nom))) {
      const crlf = Buffer.from(texteDe(c.octets).replace(/\n/g, '\r\n'), 'latin1');
      assert.equal(texteDe(ecrireOctets(type, TYPES[type].lire(crlf))), texteDe(c.octets), `${type} ${c.nom}`);
    }
  }
});

test('les modèles vides ne partagent rien, et l’écriture ne touche pas au modèle', () => {
  for (const [type, entree] of Object.entries(TYPES)) {
    const a = entree.modeleVide();
    const b = entree.modeleVide();
    a.g['page-look'] = 'autre';
    assert.notEqual(b.g['page-look'], 'autre', type);
    for (const c of cas(type).filter((k) => !k.attendu.$erreur && !k.attendu.$erreurDe)) {
      const modele = modeleAttendu(c);
      const avant = structuredClone(modele);
      entree.ecrire(modele);
      assert.deepStrictEqual(modele, avant, `${type} ${c.nom}`);
    }
  }
});

test('QLine et QSpeak : sections et valeurs d’un fichier abîmé', () => {
  const jtl = (json) => TYPES.jtl.lire(Buffer.from(`<!-- variante: jtl -->\n${json}`));
  const vide = TYPES.jtl.modeleVide();
  const m = jtl('{"jtl": "x", "g": null, "minuteur": [1], "titre": 5, "evenements": {"a": 1}, "medias": "m"}');
  assert.deepEqual(m, vide);
  const proto = jtl('{"__proto__": {"pollue": true}, "jtl": {"exercise-subtitle": "", "__proto__": 1}}');
  assert.equal({}.pollue, undefined);
  assert.equal(Object.getPrototypeOf(proto), Object.prototype);
  assert.deepEqual(Object.keys(proto.jtl), ['exercise-subtitle', '__proto__']);
  // A settings value is a text, whatever the file held.
  assert.ok(TYPES.jtl.ecrire(proto).includes('"__proto__": "1"'));

  const jsk = (json) => TYPES.jspeak.lire(Buffer.from(`<!-- variante: jsk -->\n${json}`));
  assert.deepEqual(jsk('{"jsk": {"niveau": "stricte"}}').jsk, { ...MODULES.jspeak.reglagesVides(), niveau: 'stricte' });
  assert.deepEqual(jsk('{"jsk": null, "items": "x"}').jsk, MODULES.jspeak.reglagesVides());
  assert.deepEqual(jsk('{"items": "x"}').items, []);
});
