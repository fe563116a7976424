import { test } from 'node:test';
import assert from 'node:assert/strict';
import { Buffer } from 'node:buffer';
import {
  decoderOctets, lireXml, enfant, enfants, texte, dictXml, htmlUnescape, esc, xmlBrut,
  latin1, octetsLatin1, champsG,
} from '../../moteur/communs.mjs';
import {
  texteEnveloppe, ecrireEnveloppe, lireEnveloppe, ecrireJsonEncadre, lireJsonEncadre,
} from '../../moteur/enveloppe.mjs';

const octets = (...parties) => Buffer.concat(parties.map((p) => (typeof p === 'string' ? Buffer.from(p, 'latin1') : Buffer.from(p))));
const DECL_ISO = '<?xml version="1.0" encoding="ISO-8859-1"?>';

test('décodage des octets selon la déclaration et le contenu', () => {
  const cas = [
    ['ISO déclaré mais octets UTF-8', octets(DECL_ISO, '<a>', [0xc3, 0xa9], '</a>'), DECL_ISO + '<a>é</a>'],
    ['vrai Latin-1', octets(DECL_ISO, '<a>', [0xe9, 0x74, 0xe9], '</a>'), DECL_ISO + '<a>été</a>'],
    ['CP1252 0x93/0x94 et 0x81 indéfini', octets(DECL_ISO, '<a>', [0x93], 'mot', [0x94, 0x81], '</a>'), DECL_ISO + '<a>\u201Cmot\u201D\u0081</a>'],
    // A declaration found in the first bytes read one per character selects UTF-16LE
    // for the whole content; the byte-order mark stays, a trailing odd byte goes.
    ['UTF-16LE déclaré, BOM gardé, octet impair final ignoré',
      Buffer.concat([Buffer.from([0xff, 0xfe]), Buffer.from("encoding='UTF-16'", 'latin1'), Buffer.from([0x20]), Buffer.from('<a>é€</a>', 'utf16le'), Buffer.from([0x41])]),
      '\uFEFF' + Buffer.from("encoding='UTF-16' ", 'latin1').toString('utf16le') + '<a>é€</a>'],
    ['BOM UTF-16 avec déclaration en deux octets : lu octet par octet',
      Buffer.concat([Buffer.from([0xff, 0xfe]), Buffer.from('<a e="UTF-16"/>', 'utf16le')]),
      '\u00FF\u00FE' + '<a e="UTF-16"/>'.split('').map((c) => c + '\0').join('')],
    ['BOM UTF-8 et déclaration ISO', octets([0xef, 0xbb, 0xbf], DECL_ISO, '<a>', Buffer.from('€', 'utf8'), '</a>'), DECL_ISO + '<a>€</a>'],
    ['UTF-8 déclaré, BOM retiré', octets([0xef, 0xbb, 0xbf], '<?xml encoding="utf-8"?><a/>'), '<?xml encoding="utf-8"?><a/>'],
  ];
  for (const [nom, entree, attendu] of cas) assert.equal(decoderOctets(entree), attendu, nom);
});

test('lireXml analyse, et une erreur fatale remonte', () => {
  const { doc } = lireXml(octets(DECL_ISO, '<r><x>1</x><!-- c --><y/><x>2</x></r>'));
  const r = doc.documentElement;
  assert.equal(enfant(r, 'x').textContent, '1');
  assert.deepEqual(enfants(r, 'x').map((e) => e.textContent), ['1', '2']);
  assert.equal(enfant(null, 'x'), null);
  assert.deepEqual(enfants(null, 'x'), []);
  assert.throws(() => lireXml(octets('<r><x></r>')));
  assert.throws(() => lireXml(octets('   ')));
});

test('texte et dictXml : valeurs par défaut, éléments vides, doublons', () => {
  const { doc } = lireXml(octets('<r><a>&amp;#x003C;b&amp;#x003E;</a><vide/><a2>x</a2><a2>y</a2><z>1</z></r>'));
  const r = doc.documentElement;
  assert.equal(texte(r, 'a'), '<b>');
  assert.equal(texte(r, 'vide', '&amp;'), '&amp;', 'le défaut est rendu tel quel');
  assert.equal(texte(r, 'absent'), '');
  assert.equal(texte(null, 'a', 'd'), 'd');
  const d = dictXml(r);
  assert.deepEqual(Object.keys(d), ['a', 'vide', 'a2', 'z']);
  assert.equal(d.vide, '');
  assert.equal(d.a2, 'y');
  assert.deepEqual(dictXml(null), {});
});

test('htmlUnescape', () => {
  const cas = [
    ['&#65;&#x42;&amp;&lt;&gt;&quot;&apos;&nbsp;', 'AB&<>"\'\u00A0'],
    ['&#X41;', '&#X41;'],
    ['&eacute;', '&eacute;'],
    ['&#x110000;&#1114112;', '&#x110000;&#1114112;'],
    ['&#xD83D;&#xDE00;', '😀'],
    ['&#xD83D;', '\uD83D'],
    ['&amp;#x003C;', '&#x003C;'],
  ];
  for (const [entree, attendu] of cas) assert.equal(htmlUnescape(entree), attendu, entree);
});

test('esc → écriture Latin-1 → analyse → htmlUnescape rend le texte', () => {
  const textes = ['< > & " \' é € 😀', 'a&b<c>d', '&#x20AC; tapé à la main', "l'été \"chaud\"\nligne 2", '&amp;lt;'];
  for (const t of textes) {
    const fichier = octetsLatin1(`${DECL_ISO}\n<r><v>${esc(t)}</v></r>`);
    // Characters beyond ISO-8859-1 are written as character references.
    const brut = Buffer.from(fichier).toString('latin1');
    for (const c of t) if (c.codePointAt(0) > 0xff) assert.ok(brut.includes(latin1(c)), c);
    const { doc } = lireXml(fichier);
    assert.equal(texte(doc.documentElement, 'v'), t);
  }
  assert.equal(esc('&<>"\''), '&amp;#x0026;&amp;#x003C;&amp;#x003E;&quot;&apos;');
  assert.equal(esc(undefined), '');
  assert.equal(esc(12), '12');
});

test('xmlBrut garde les références de caractères', () => {
  assert.equal(xmlBrut('&#x2714; & <b>'), '&#x2714; &amp; &lt;b&gt;');
  const { doc } = lireXml(octetsLatin1(`<r><v>${xmlBrut('&#x2714;')}</v></r>`));
  assert.equal(doc.documentElement.textContent, '\u2714');
});

test('latin1', () => {
  assert.equal(latin1('€'), '&#x20AC;');
  assert.equal(latin1('é\u0100'), 'é&#x0100;');
  assert.equal(latin1('😀'), '&#xD83D;&#xDE00;');
  const { doc } = lireXml(octetsLatin1('<r>😀€</r>'));
  assert.equal(doc.documentElement.textContent, '😀€');
});

test('champsG : indicateurs bruts, le reste échappé, dans l’ordre', () => {
  assert.equal(
    champsG({ 'check-caption': 'A<B', 'correct-indicator': '&#x2714;', 'incorrect-indicator': '\u2718' }),
    '<check-caption>A&amp;#x003C;B</check-caption>\n<correct-indicator>&#x2714;</correct-indicator>\n<incorrect-indicator>\u2718</incorrect-indicator>');
  assert.equal(champsG({}), '');
});

const VIDE = {
  titre: '', createur: '', minuteur: { actif: false, secondes: '60' },
  lecture: { actif: false, titre: '', texte: '' }, jm: { 'a-1': 'x', connu: 'c' }, g: { 'check-caption': 'Check' },
};

test('enveloppe : écriture puis lecture, créateur avec & stable', () => {
  let modele = {
    ...structuredClone(VIDE), titre: 'Titre <b>& "€"', createur: 'A & B',
    minuteur: { actif: true, secondes: '90' }, lecture: { actif: true, titre: 'L', texte: 'ligne1\nligne2 😀' },
    g: { 'check-caption': 'Vérifier', 'correct-indicator': '&#x2714;' },
  };
  for (let i = 0; i < 3; i++) {
    const b = ecrireEnveloppe({ genre: 'jmatch', modele, corps: '<pairs></pairs>', section: { connu: 'v', inconnu: 'w' }, marqueurs: ['<!-- variante-affichage: liste -->'] });
    const brut = Buffer.from(b).toString('latin1');
    assert.ok(brut.includes('&#x20AC;') && brut.includes('&#xD83D;&#xDE00;'), 'références de caractères');
    const lu = lireEnveloppe(b, { vide: VIDE, cleModele: 'jm', section: 'jmatch', racine: 'hotpot-jmatch-file', refus: 'pas un QMatch' });
    assert.equal(lu.modele.createur, 'A & B');
    assert.equal(lu.modele.titre, modele.titre);
    assert.deepEqual(lu.modele.minuteur, { actif: true, secondes: '90' });
    assert.deepEqual(lu.modele.lecture, modele.lecture);
    assert.deepEqual(lu.modele.jm, { 'a-1': 'x', connu: 'v', inconnu: 'w' });
    assert.equal(lu.modele.g['correct-indicator'], '\u2714');
    assert.equal(lu.modele.g['check-caption'], 'Vérifier');
    assert.ok(enfant(lu.data, 'pairs'));
    assert.match(lu.texte, /variante-affichage: liste/);
    modele = { ...lu.modele, jm: undefined };
  }
  assert.throws(() => lireEnveloppe(ecrireEnveloppe({ genre: 'jquiz', modele: VIDE }), { vide: VIDE, racine: 'hotpot-jmatch-file', refus: 'pas un QMatch' }), /pas un QMatch/);
});

test('enveloppe : lignes exactes, QCross sans lignes vides, version 7 de QQuiz', () => {
  const t = texteEnveloppe({ genre: 'jmix', modele: { ...VIDE, createur: '' }, corps: 'CORPS', section: { k: 'v' }, marqueurs: ['<!-- m -->'] });
  const lignes = t.split('\n');
  assert.equal(lignes[0], DECL_ISO);
  assert.equal(lignes[5], '    <dc:creator>Quillamberton</dc:creator>');
  assert.equal(lignes[8], '</rdf:RDF><version>6</version>');
  assert.equal(lignes[13], '<timer><seconds>60</seconds><include-timer>0</include-timer></timer>');
  assert.equal(lignes[14], '');
  assert.equal(lignes.at(-2), '</hotpot-jmix-file>');
  assert.equal(lignes.at(-3), '<!-- m -->');
  assert.ok(t.endsWith('</hotpot-jmix-file>\n'));
  assert.match(t, /\nCORPS\n<\/data>\n\n<hotpot-config-file>\n<jmix>\n<k>v<\/k>\n<\/jmix>\n\n<global>\n<check-caption>Check<\/check-caption>\n<\/global>\n<\/hotpot-config-file>\n/);
  const c = texteEnveloppe({ genre: 'jcross', modele: VIDE, corps: 'C' });
  assert.match(c, /<\/timer>\n<reading>/);
  assert.match(c, /<\/data>\n<hotpot-config-file>/);
  assert.match(texteEnveloppe({ genre: 'jquiz', modele: VIDE }), /<version>7<\/version>/);
});

test('cadre JSON : marqueur tolérant aux blancs et BOM, refus sinon', () => {
  const t = ecrireJsonEncadre('<!-- variante: jsk -->', { a: [1, { b: 'é' }] });
  assert.equal(t, '<!-- variante: jsk -->\n{\n  "a": [\n    1,\n    {\n      "b": "é"\n    }\n  ]\n}\n');
  assert.deepEqual(lireJsonEncadre(Buffer.from(t, 'utf8'), '<!-- variante: jsk -->', 'refus'), { a: [1, { b: 'é' }] });
  const libre = Buffer.concat([Buffer.from([0xef, 0xbb, 0xbf]), Buffer.from('\r\n\r\n<!--variante:jsk-->\r\n{"x":1}', 'utf8')]);
  assert.deepEqual(lireJsonEncadre(libre, '<!-- variante: jsk -->', 'refus'), { x: 1 });
  assert.throws(() => lireJsonEncadre(Buffer.from('<!-- variante: jtl -->\n{}'), '<!-- variante: jsk -->', 'Ce fichier n’est pas un QSpeak'), /n’est pas un QSpeak/);
  assert.throws(() => lireJsonEncadre(Buffer.from('<!-- variante: jsk -->'), '<!-- variante: jsk -->', 'refus'), /refus/);
  assert.throws(() => lireJsonEncadre(Buffer.from('<!-- variante: jsk -->\n{"x":'), '<!-- variante: jsk -->', 'refus'), SyntaxError);
});
