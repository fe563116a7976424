// Hostile content in exercise and settings files: setting keys that cannot be
// element names, characters XML forbids, malformed references in the raw
// indicators, damaged JSON sections and media lists, deep JSON, damaged
// marker comments and undeclared namespace prefixes. The writers never give a
// file that our readers or xmllint refuse, and the three settings writers
// (an exercise's embedded block, the settings file, the JSON files) keep the
// same keys and texts.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdtempSync, writeFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { TYPES, mediasPourNatif } from '../../moteur/registre.mjs';
import { MODULES } from '../../moteur/types/index.mjs';
import { creerFsVirtuel } from '../../moteur/fs-virtuel.mjs';
import { creerDefauts } from '../../moteur/defauts.mjs';
import { lireEnveloppe } from '../../moteur/enveloppe.mjs';
import { poserCle } from '../../moteur/communs.mjs';
import { TYPES_XML, ecrireOctets } from './corpus.mjs';
import { generateur } from './alea.mjs';
import { OUTILS_CATALOGUE } from '../../moteur/catalogue.mjs';

const xmllint = spawnSync('xmllint', ['--version']).status === 0;
const temp = mkdtempSync(join(tmpdir(), 'qb-hostiles-'));
process.on('exit', () => rmSync(temp, { recursive: true, force: true }));

// The files an outside parser refuses, by name (all checked in one call).
function refusesParXmllint(fichiers) {
  const chemins = Object.entries(fichiers).map(([nom, octets]) => {
    const chemin = join(temp, nom);
    writeFileSync(chemin, octets);
    return chemin;
  });
  const r = spawnSync('xmllint', ['--noout', ...chemins], { encoding: 'utf8', maxBuffer: 1 << 26 });
  return Object.keys(fichiers).filter((nom) => r.stderr.includes(join(temp, nom) + ':'));
}

// Pieces of hostile text and what a reader must find in their place: every
// character XML forbids (C0 controls but tab, line feed and carriage return;
// U+FFFE, U+FFFF; a surrogate without its other half) comes back as a space.
// Characters above U+FFFF are left out here (the format writes them as two
// references to surrogates, which a strict parser refuses); U+0080-U+00FF
// too, as the reader guesses the encoding from those bytes.
const MORCEAUX = [
  ['\u0000', ' '], ['\u0001', ' '], ['\u0008', ' '], ['\u000B', ' '], ['\u000C', ' '], ['\u000E', ' '],
  ['\u001F', ' '], ['\uFFFE', ' '], ['\uFFFF', ' '], ['\uD800!', ' !'], ['!\uDFFF', '! '],
  ['\t', '\t'], ['\n', '\n'], ['\r', '\r'], ['\r\n', '\r\n'], ['<', '<'], ['>', '>'], ['&', '&'], ['"', '"'],
  ["'", "'"], ['&#', '&#'], ['&#x2714', '&#x2714'], ['&#0;', '&#0;'], ['&#xFFFE;', '&#xFFFE;'], ['&amp;', '&amp;'],
  ['--', '--'], ['-->', '-->'], ['<!--', '<!--'], [']]>', ']]>'], ['<![CDATA[', '<![CDATA['], ['é', 'é'],
  ['€', '€'], ['\u2028', '\u2028'], ['\uFFFD', '\uFFFD'],
];

function texteHostile(alea) {
  let brut = '';
  let attendu = '';
  for (let n = 1 + Math.floor(alea() * 12); n > 0; n -= 1) {
    const choix = alea();
    let c;
    if (choix < 0.5) c = MORCEAUX[Math.floor(alea() * MORCEAUX.length)];
    else if (choix < 0.65) {
      const code = Math.floor(alea() * 0x20);
      c = [String.fromCharCode(code), code === 9 || code === 10 || code === 13 ? String.fromCharCode(code) : ' '];
    } else if (choix < 0.8) {
      c = [String.fromCharCode(0x20 + Math.floor(alea() * 0x5f))];
    } else {
      // A BMP character above U+00FF that is not a surrogate.
      let code = 0x100 + Math.floor(alea() * (0xfffe - 0x100 - 0x800));
      if (code >= 0xd800) code += 0x800;
      c = [String.fromCharCode(code)];
    }
    brut += c[0];
    attendu += c[1] ?? c[0];
  }
  // A parser reads every carriage return, alone or before a line feed, as a line feed.
  return [brut, attendu.replace(/\r\n?/g, '\n')];
}

// Setting keys, and whether the writers keep them: an element name without
// a prefix whose characters all stand in ISO-8859-1.
const CLES = [
  ['ma cle', false], ['x:y', false], ['dc:creator', false], ['', false], ['1a', false], ['-a', false],
  ['.a', false], ['a/b', false], ['a>b', false], ['a"b', false], ['a\u0000', false], ['clé€', false],
  ['😀', false], ['a\u2028', false],
  ['clé', true], ['__proto__', true], ['constructor', true], ['toString', true], ['hasOwnProperty', true],
  ['xml-a', true], ['a·b', true], ['_', true], ['Ünter.1-2', true],
];

// Values of the raw indicators and what a reader finds: a well-formed
// reference to a character XML accepts stays a reference (read as the
// character); any other "&" is written as text.
const INDICATEURS = [
  ['&#x2714;', '\u2714'], ['&#10008;', '\u2718'], ['&#x1F600;', '😀'], ['&#x2714', '&#x2714'], ['Q&#A', 'Q&#A'],
  ['&#X2714;', '&#X2714;'], ['&#x;', '&#x;'], ['&#;', '&#;'], ['&#x110000;', '&#x110000;'],
  ['&#99999999999999999999;', '&#99999999999999999999;'], ['&#x2714;&#x2718', '\u2714&#x2718'],
  ['a & b <c>', 'a & b <c>'], ['\u2714\u0001', '\u2714 '], ['&#9;&#xA;', '\t\n'],
];
// References to characters XML forbids are written as text too; the second
// level of unescaping then gives the character, which the next writing turns
// into a space.
const INDICATEURS_INTERDITS = [['&#0;', '\u0000'], ['&#xFFFE;', '\uFFFE'], ['&#xD800;', '\uD800'], ['&#x1;x', '\u0001x']];

// For each XML tool: a body with the hostile text, so that every writer's own
// elements carry it too.
const CORPS = {
  jmatch: (m, t) => { m.paires = [{ g: t, gfixe: true, d: t, dfixe: false }]; m.defautDroite = t; },
  jmm: (m, t) => { m.paires = [{ g: t, gfixe: true, d: t, dfixe: false }]; },
  jquiz: (m, t) => {
    m.questions = [{ ...MODULES.jquiz.questionVide(), texte: t, indice: t, type: t, poids: t,
      reponses: [{ texte: t, feedback: t, correct: true, pct: t, mc: true }] }];
    m.son = { actif: true, fichier: t, ecoutes: t };
  },
  jcloze: (m, t) => { m.texte = `${t}[[${t}|x||${t}]][[|${t}]]`; },
  jmix: (m, t) => { m.segments = [t, 'b']; m.alternatives = [t]; m.phrasesSuivantes = [{ segments: [t], alternatives: [t] }]; },
  jcross: (m, t) => { m.grille = [[t, 'A'], ['', t]]; m.indices = { [t]: t }; m.horsGrille = [t]; },
};

// each tool's settings part of its model, as the catalogue names it
const SECTION = Object.fromEntries(OUTILS_CATALOGUE.filter((t) => t.reglages).map((t) => [t.cle, t.reglages]));

// A section holding every key of the table and the given values; and the
// section a reader must find.
function sectionHostile(valeur, attendu) {
  const sec = {};
  const lu = {};
  CLES.forEach(([cle, gardee], i) => {
    poserCle(sec, cle, i % 2 ? valeur : `${i}`);
    if (gardee) poserCle(lu, cle, i % 2 ? attendu : `${i}`);
  });
  return [sec, lu];
}

// The keys of a section read back, among those the table tried.
const clesDuTableau = (sec) => CLES.map(([cle]) => cle).filter((cle) => Object.hasOwn(sec, cle));

test('écrivains : ni nos lecteurs ni xmllint ne refusent un fichier écrit, clés, caractères et indicateurs hostiles', () => {
  const fichiers = {};
  const fs = creerFsVirtuel({ stockage: null });
  const D = creerDefauts(fs);
  const indicateurs = [...INDICATEURS, ...INDICATEURS_INTERDITS];
  let avecInterdits = null;
  for (let tour = 0; tour * 2 < indicateurs.length; tour += 1) {
    const alea = generateur(0x0a11 + tour);
    const [t, tLu] = texteHostile(alea);
    const [section, sectionLue] = sectionHostile(t, tLu);
    const [g, gLu] = sectionHostile(t, tLu);
    const [ind1, ind1Lu] = indicateurs[tour * 2];
    const [ind2, ind2Lu] = indicateurs[tour * 2 + 1] ?? indicateurs[0];
    g['correct-indicator'] = ind1;
    g['incorrect-indicator'] = ind2;
    gLu['correct-indicator'] = ind1Lu;
    gLu['incorrect-indicator'] = ind2Lu;

    for (const type of TYPES_XML) {
      const modele = TYPES[type].modeleVide();
      modele.titre = t;
      modele.createur = t;
      modele.lecture = { actif: true, titre: t, texte: t };
      modele.minuteur = { actif: true, secondes: t };
      modele[SECTION[type]] = section;
      modele.g = g;
      CORPS[type](modele, t);
      const nom = `${type}-${tour}.xml`;
      fichiers[nom] = ecrireOctets(type, modele);
      if (type === 'jmatch' && ind1 === INDICATEURS_INTERDITS[0][0]) avecInterdits = fichiers[nom];

      const lu = TYPES[type].lire(fichiers[nom]);
      assert.equal(lu.titre, tLu, nom);
      assert.equal(lu.createur, tLu, nom);
      assert.deepEqual(lu.lecture, { actif: true, titre: tLu, texte: tLu }, nom);
      assert.equal(lu.minuteur.secondes, tLu, nom);
      // The file's section is laid over the empty model's: the table's keys
      // that came back are exactly those kept, with their texts.
      for (const [sec, attendu] of [[lu[SECTION[type]], sectionLue], [lu.g, gLu]]) {
        assert.deepEqual(clesDuTableau(sec), clesDuTableau(attendu), nom);
        for (const cle of clesDuTableau(attendu)) assert.equal(sec[cle], attendu[cle], `${nom} ${cle}`);
        assert.equal(Object.getPrototypeOf(sec), Object.prototype, nom);
      }
      assert.deepEqual([lu.g['correct-indicator'], lu.g['incorrect-indicator']], [ind1Lu, ind2Lu], nom);
    }

    const chemin = `/user/defauts-${tour}.cfg`;
    D.ecrireCfg(chemin, 'jmix', section, g);
    fichiers[`cfg-${tour}.cfg`] = fs.readFileSync(chemin);
    const cfg = D.lireCfg(chemin);
    assert.deepEqual(cfg.jmix, sectionLue, chemin);
    assert.deepEqual(cfg.global, gLu, chemin);
    assert.equal(Object.getPrototypeOf(cfg.global), Object.prototype);
  }
  if (xmllint) assert.deepEqual(refusesParXmllint(fichiers), []);

  // A character XML forbids that a reference brought into the model is a
  // space at the next writing.
  const m = TYPES.jmatch.lire(avecInterdits);
  assert.deepEqual([m.g['correct-indicator'], m.g['incorrect-indicator']], INDICATEURS_INTERDITS.slice(0, 2).map((c) => c[1]));
  const rejoue = ecrireOctets('jmatch', m);
  if (xmllint) assert.deepEqual(refusesParXmllint({ 'rejoue.xml': rejoue }), []);
  const g2 = TYPES.jmatch.lire(rejoue).g;
  assert.deepEqual([g2['correct-indicator'], g2['incorrect-indicator']], [' ', ' ']);
});

test('caractères au-delà de U+FFFF : deux références de demi-caractères, que notre lecteur rejoint', () => {
  // The format's own form, kept on purpose; a strict parser refuses the two
  // references, so this case is checked against our reader only.
  const fs = creerFsVirtuel({ stockage: null });
  const D = creerDefauts(fs);
  const t = 'a😀b\u{10FFFF}';
  const g = { 'correct-indicator': '&#xD83D;&#xDE00;', 'incorrect-indicator': '😀', texte: t };
  D.ecrireCfg('/user/a.cfg', 'jmix', { texte: t }, g);
  const brut = fs.readFileSync('/user/a.cfg').toString('latin1');
  assert.ok(brut.includes('<correct-indicator>&#xD83D;&#xDE00;</correct-indicator>'));
  assert.ok(brut.includes('<texte>a&#xD83D;&#xDE00;b&#xDBFF;&#xDFFF;</texte>'));
  const cfg = D.lireCfg('/user/a.cfg');
  assert.deepEqual(cfg.global, { 'correct-indicator': '😀', 'incorrect-indicator': '😀', texte: t });
  for (const type of TYPES_XML) {
    const modele = TYPES[type].modeleVide();
    modele.titre = t;
    modele.g = g;
    const lu = TYPES[type].lire(ecrireOctets(type, modele));
    assert.equal(lu.titre, t, type);
    assert.equal(lu.g['correct-indicator'], '😀', type);
  }
});

// Hostile JSON sections, and the values the model must hold after reading.
const VALEURS_JSON = [
  [5, '5'], [true, 'true'], [null, ''], [{ a: 1 }, ''], [[1, 2], ''], ['a\u0001b\uFFFF', 'a b '], ['\t\n', '\t\n'],
];

function sectionJsonHostile() {
  const sec = {};
  const lue = {};
  CLES.forEach(([cle, gardee], i) => {
    const [v, attendu] = VALEURS_JSON[i % VALEURS_JSON.length];
    poserCle(sec, cle, v);
    if (gardee) poserCle(lue, cle, attendu);
  });
  return [sec, lue];
}

test('sections JSON hostiles : les trois écrivains de réglages gardent les mêmes clés et textes', () => {
  const [g, gLu] = sectionJsonHostile();
  const [sec, secLue] = sectionJsonHostile();
  const fichiers = {};
  const cas = [
    ['jtl', 'jtl', { 'exercise-subtitle': 'S', ...sec }, { 'exercise-subtitle': 'S', ...secLue }],
    ['jspeak', 'jsk', sec, { ...MODULES.jspeak.reglagesVides(), ...secLue }],
  ];
  for (const [type, cleSection, section, sectionLue] of cas) {
    const json = JSON.stringify({ titre: 'T', [cleSection]: section, g });
    const lu = TYPES[type].lire(Buffer.from(`<!-- variante: ${TYPES[type].ext} -->\n${json}`));
    assert.deepEqual(lu[cleSection], sectionLue, type);
    assert.deepEqual(lu.g, gLu, type);
    for (const s of [lu[cleSection], lu.g]) {
      assert.equal(Object.getPrototypeOf(s), Object.prototype);
      assert.ok(Object.hasOwn(s, '__proto__') && Object.hasOwn(s, 'constructor'), 'clés gardées comme données');
    }

    // 1. The JSON file itself.
    const relu = TYPES[type].lire(ecrireOctets(type, lu));
    assert.deepEqual([relu[cleSection], relu.g], [sectionLue, gLu], `${type} : fichier JSON`);
    // A model built elsewhere holding a key the readers would refuse: the
    // JSON writer leaves it out as the others do.
    const ecrit = JSON.parse(TYPES[type].ecrire({ ...lu, g: { ...lu.g, 'ma cle': 'x' } }).replace(/^.*\n/, ''));
    assert.deepEqual(ecrit.g, gLu);

    // 2. "Save as my defaults": the settings file.
    const fs = creerFsVirtuel({ stockage: null });
    const D = creerDefauts(fs);
    D.ecrireCfg('/user/virudiv8.cfg', 'jtl', lu[cleSection], lu.g);
    fichiers[`${type}.cfg`] = fs.readFileSync('/user/virudiv8.cfg');
    const cfg = D.lireCfg('/user/virudiv8.cfg');
    assert.deepEqual([cfg.jtl, cfg.global], [sectionLue, gLu], `${type} : fichier de réglages`);
    // The user's defaults stay in force for new exercises.
    D.definirCfgUtilisateur('/user/virudiv8.cfg');
    assert.deepEqual(clesDuTableau(D.modeleGlobalDefaut()), clesDuTableau(gLu));

    // 3. The settings block embedded in an exercise file.
    const modele = TYPES.jmatch.modeleVide();
    modele.jm = lu[cleSection];
    modele.g = lu.g;
    fichiers[`${type}.jmt`] = ecrireOctets('jmatch', modele);
    const bloc = lireEnveloppe(fichiers[`${type}.jmt`], { vide: { jm: {}, g: {} }, cleModele: 'jm', section: 'jmatch' }).modele;
    assert.deepEqual([bloc.jm, bloc.g], [sectionLue, gLu], `${type} : bloc de l’exercice`);
  }
  if (xmllint) assert.deepEqual(refusesParXmllint(fichiers), []);
});

test('médias mal typés : seuls les enregistrements utilisables restent, à la lecture', () => {
  const bon = { dossier: 'images', nom: 'a.png', source: '/home/prof/a.png' };
  const sansDossier = { nom: 'b.mp3', source: '/home/prof/b.mp3' };
  const dossierNul = { dossier: null, nom: 'c.mp3', source: '/c.mp3', autre: 1 };
  const CAS = [
    ['"x"', []],
    ['{"nom": "a", "source": "/a"}', []],
    ['5', []],
    ['null', []],
    [JSON.stringify([1, null, 'a.png', [], bon, {}, { nom: 'a' }, { source: '/a' }, { nom: 5, source: '/a' },
      { nom: 'a', source: {} }, { nom: 'a', source: '/a', dossier: 3 }, { nom: 'a', source: '/a', dossier: {} },
      sansDossier, dossierNul]), [bon, sansDossier, dossierNul]],
  ];
  for (const [type, ext] of [['jtl', 'jtl'], ['jspeak', 'jsk']]) {
    for (const [json, attendu] of CAS) {
      const modele = TYPES[type].lire(Buffer.from(`<!-- variante: ${ext} -->\n{"medias": ${json}}`));
      assert.deepEqual(modele.medias, attendu, `${type} ${json}`);
      assert.deepEqual(mediasPourNatif(modele), attendu.map((m) => ({ source: m.source, nom: m.nom, dossier: m.dossier ?? 'sounds' })));
    }
  }
  // A QSpeak file without media list gets none: our writer never stores one.
  assert.ok(!Object.hasOwn(TYPES.jspeak.lire(Buffer.from('<!-- variante: jsk -->\n{}')), 'medias'));
});

test('JSON trop profond : refusé à la lecture avec le texte de l’outil, sans débordement de pile', () => {
  const profond = (n) => '['.repeat(n) + ']'.repeat(n);
  for (const [type, ext, refus] of [['jtl', 'jtl', MODULES.jtl.REFUS], ['jspeak', 'jsk', MODULES.jspeak.REFUS]]) {
    const lire = (json) => TYPES[type].lire(Buffer.from(`<!-- variante: ${ext} -->\n${json}`));
    for (const json of [`{"inconnu": ${profond(20000)}}`, `{"g": {"a": ${profond(5000)}}}`, `{"items": [${profond(3000)}]}`]) {
      assert.throws(() => lire(json), { message: refus }, `${type} ${json.slice(0, 20)}`);
    }
    // A file nested well beyond our own files still opens and saves.
    const modele = lire(`{"inconnu": ${profond(50)}, "titre": "T"}`);
    assert.equal(modele.titre, 'T');
    assert.equal(lire(ecrireOctets(type, modele)).titre, 'T');
  }
});

test('marqueur des mots en trop de QCloze : les numéros valides sont gardés', () => {
  const modele = MODULES.jcloze.modeleVide();
  modele.texte = '[[|a]] [[|b]] [[|c]]';
  const t = Buffer.from(TYPES.jcloze.ecrire(modele)).toString('latin1');
  assert.ok(t.includes('<!-- qcloze-mots-en-trop: 1,2,3 -->'));
  const CAS = [
    ['<!-- qcloze-mots-en-trop: 2, x -->', '[[a]] [[|b]] [[c]]'],
    ['<!-- qcloze-mots-en-trop: x, 3 -->', '[[a]] [[b]] [[|c]]'],
    ['<!--qcloze-mots-en-trop:1,3-->', '[[|a]] [[b]] [[|c]]'],
    ['<!-- qcloze-mots-en-trop:  1 ,\t2 , -->', '[[|a]] [[|b]] [[c]]'],
    ['<!-- qcloze-mots-en-trop: 1.5, -2, +3, 2e0, 0, 99999999999999999999 -->', '[[a]] [[b]] [[c]]'],
    ['<!-- qcloze-mots-en-trop: 2 3 -->', '[[a]] [[b]] [[c]]'],
    ['<!-- qcloze-mots-en-trop: -->', '[[a]] [[b]] [[c]]'],
    ['<!-- qcloze-mots-en-trop: 1 -->\n<!-- qcloze-mots-en-trop: 2 -->', '[[|a]] [[b]] [[c]]'],
    ['<!-- qcloze-mots-en-trop: 3, <x> -->', '[[a]] [[b]] [[|c]]'],
    ['<!-- autre -->', '[[a]] [[b]] [[c]]'],
  ];
  for (const [marqueur, texte] of CAS) {
    const octets = Buffer.from(t.replace('<!-- qcloze-mots-en-trop: 1,2,3 -->', marqueur), 'latin1');
    const lu = TYPES.jcloze.lire(octets);
    assert.equal(lu.texte, texte, marqueur);
    // Written again, the marker holds only numbers.
    assert.match(Buffer.from(TYPES.jcloze.ecrire(lu)).toString('latin1'), /\n(<!-- qcloze-mots-en-trop: \d+(,\d+)* -->\n)?<\/hotpot-jcloze-file>\n$/);
  }
});

test('préfixes non déclarés : le fichier se lit quand même', () => {
  const fs = creerFsVirtuel({ stockage: null });
  const D = creerDefauts(fs);
  for (const type of TYPES_XML) {
    const modele = TYPES[type].modeleVide();
    modele.titre = 'Titre';
    modele.createur = 'Anne & Cie';
    const t = Buffer.from(ecrireOctets(type, modele)).toString('latin1');
    const CAS = [
      ['sans déclaration', t.replace(/ xmlns:\w+="[^"]*"/g, '')],
      ['sans bloc RDF', t.replace(/<rdf:RDF[\s\S]*<\/rdf:RDF>/, '<dc:creator>Anne &amp;#x0026; Cie</dc:creator>')],
      ['préfixe inconnu', t.replace('<data>', '<data><foo:bar a:b="1">x</foo:bar>')],
      ['préfixe inconnu et dc non déclaré', t.replace(/ xmlns:\w+="[^"]*"/g, '').replace('<data>', '<data><_x.y:z/>')],
      ['préfixe __proto__', t.replace('<data>', '<data><__proto__:x constructor:y="1"/>')],
    ];
    for (const [nom, texte] of CAS) {
      const lu = TYPES[type].lire(Buffer.from(texte, 'latin1'));
      assert.equal(lu.createur, 'Anne & Cie', `${type} ${nom}`);
      assert.equal(lu.titre, 'Titre', `${type} ${nom}`);
    }
  }
  // A prefixed key in a settings section is read, then left out of the
  // settings file, which would not declare it.
  fs.writeFileSync('/user/p.cfg', '<hotpot-config-file><global><dc:x>1</dc:x><a>2</a></global></hotpot-config-file>');
  const cfg = D.lireCfg('/user/p.cfg');
  assert.deepEqual(cfg.global, { 'dc:x': '1', a: '2' });
  D.ecrireCfg('/user/p.cfg', 'jmix', {}, cfg.global);
  assert.deepEqual(D.lireCfg('/user/p.cfg').global, { a: '2' });
  // A document that is not well-formed is still refused by the parser.
  assert.throws(() => TYPES.jmatch.lire(Buffer.from('<a:b><c></a:b>')), { name: 'ParseError' });
});
