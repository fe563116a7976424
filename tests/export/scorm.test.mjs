// SCORM manifests and packages of the page engine: the same texts as the
// native export for one exercise, well-formed XML for xmllint, the unit
// manifest's items, resources and media, and the unit package read back by
// Python's zipfile and unzip.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { DOMParser } from '@xmldom/xmldom';
import {
  echapperXml, identifiant, injecterPont2004, pontScorm2004, manifesteScorm12, manifesteScorm2004,
  manifesteScormUnite, fabriquerPackageScormUnite,
} from '../../moteur/index.mjs';
import { exportDisponible, outilPresent, scormNatif } from '../outils/export-natif.mjs';

const PYTHON = '/usr/bin/python3';
const xmllint = outilPresent('xmllint', '--version');

// One exercise's values: title, page, media names and a page to bridge.
const EXERCICES = [
  { titre: 'Verbes', page: 'verbes.htm', medias: [], html: '<html><body>x</body></html>' },
  { titre: '', page: 'exercice.htm', medias: ['sounds/a.mp3', 'sounds/a.mp3'], html: 'sans fin de corps' },
  {
    titre: 'Tom & "Jerry" <l\'été>', page: 'Les verbes _ présent_.htm', medias: ['images/carte & co.png', "x'y.png"],
    html: '<BODY>a</BODY>İ</body >b</body>',
  },
  { titre: '日本語 🎧', page: 'p.htm', medias: ['sounds/é.mp3', 'videos/v.mp4', 'carte.png'], html: '' },
];

const lireXml = (texte) => new DOMParser().parseFromString(texte, 'text/xml');
const enfants = (noeud, nom) => Array.from(noeud.getElementsByTagName(nom));
const IMSSS = 'http://www.imsglobal.org/xsd/imsss';
// The passing score each item declares to a 2004 platform, as it reads it
// (namespaces resolved): [satisfiedByMeasure, minNormalizedMeasure] per item.
const seuils = (noeud) => Array.from(noeud.getElementsByTagNameNS(IMSSS, 'primaryObjective'))
  .map((o) => [o.getAttribute('satisfiedByMeasure'), o.getElementsByTagNameNS(IMSSS, 'minNormalizedMeasure')[0]?.textContent]);

test('un exercice : mêmes manifestes et même pont que l’export natif', { skip: !exportDisponible() && 'qb-export absent' }, () => {
  const natifs = scormNatif(EXERCICES);
  EXERCICES.forEach((e, i) => {
    assert.equal(manifesteScorm12(e.titre, e.page, e.medias), natifs[i].manifeste12, `1.2 ${e.page}`);
    assert.equal(manifesteScorm2004(e.titre, e.page, e.medias), natifs[i].manifeste2004, `2004 ${e.page}`);
    assert.equal(injecterPont2004(e.html), natifs[i].page2004, `pont ${e.page}`);
  });
});

test('un exercice : identifiant, titres, fichiers et version de chaque manifeste', () => {
  assert.equal(identifiant('Verbes', 'verbes.htm'), 'QUILLAMBERTON-97402D08');
  assert.equal(identifiant('Titre 40', 'p.htm'), 'QUILLAMBERTON-00E8C7FB');
  assert.equal(echapperXml(null), '');
  assert.equal(echapperXml('&<>"\''), '&amp;&lt;&gt;&quot;&apos;');
  for (const e of EXERCICES) {
    for (const [version, texte] of [['1.2', manifesteScorm12(e.titre, e.page, e.medias)], ['2004', manifesteScorm2004(e.titre, e.page, e.medias)]]) {
      assert.ok(texte.endsWith('</manifest>\n'));
      const doc = lireXml(texte);
      const racine = doc.documentElement;
      assert.equal(racine.getAttribute('identifier'), identifiant(e.titre, e.page));
      assert.equal(enfants(doc, 'schemaversion')[0].textContent, version === '1.2' ? '1.2' : '2004 4th Edition');
      for (const t of enfants(doc, 'title')) assert.equal(t.textContent, e.titre || 'Exercice');
      const [res] = enfants(doc, 'resource');
      assert.equal(res.getAttribute(version === '1.2' ? 'adlcp:scormtype' : 'adlcp:scormType'), 'sco');
      assert.equal(res.getAttribute('href'), e.page);
      assert.deepEqual(enfants(res, 'file').map((f) => f.getAttribute('href')), [e.page, ...e.medias]);
      assert.equal(enfants(doc, 'adlcp:masteryscore').map((m) => m.textContent).join(), version === '1.2' ? '80' : '');
      assert.deepEqual(seuils(doc), version === '1.2' ? [] : [['true', '0.8']]);
    }
  }
});

test('le pont se place avant la dernière fin de corps, quelle que soit la casse', () => {
  const s = `<script>${pontScorm2004()}</script>`;
  const CAS = [
    ['<html><body>x</body></html>', `<html><body>x${s}</body></html>`],
    ['a</BODY>b</Body>c', `a</BODY>b${s}</Body>c`],
    ['İİ</body>', `İİ${s}</body>`],
    ['sans fin', `sans fin${s}`],
    ['</body', `</body${s}`],
  ];
  for (const [page, attendu] of CAS) assert.equal(injecterPont2004(page), attendu, page);
});

const PAGES = [
  { nom: 'verbes.htm', titre: 'Les verbes', html: '<html><body>v</body></html>' },
  { nom: 'sous/noms & co.htm', titre: '', html: '<html><body>é</body></html>' },
];
const MEDIAS = [
  { nom: 'sounds/a.mp3', donnees: new Uint8Array([1, 2, 3]) },
  { nom: 'images/b.png', donnees: new Uint8Array([0x89, 0x50, 0x4e, 0x47]) },
];

test('manifeste d’unité : un item et une ressource par page, les médias en dépendance', () => {
  const CAS = [
    // [version, media, mastery score per item, SCORM type attribute]
    ['1.2', MEDIAS, '80', 'adlcp:scormtype'],
    ['2004', MEDIAS, '', 'adlcp:scormType'],
    ['2004 ', [], '80', 'adlcp:scormtype'],
    ['2004', [], '', 'adlcp:scormType'],
  ];
  for (const [version, medias, maitrise, attribut] of CAS) {
    const texte = manifesteScormUnite('Unité 1', PAGES, medias, version);
    const doc = lireXml(texte);
    const nom = `${JSON.stringify(version)} ${medias.length} média(s)`;
    assert.equal(doc.documentElement.getAttribute('identifier'), identifiant('Unité 1', 'verbes.htm|sous/noms & co.htm'), nom);
    const items = enfants(doc, 'item');
    assert.deepEqual(items.map((i) => [i.getAttribute('identifier'), i.getAttribute('identifierref')]), [['ITEM-1', 'RES-1'], ['ITEM-2', 'RES-2']], nom);
    assert.deepEqual(items.map((i) => enfants(i, 'title')[0].textContent), ['Les verbes', 'sous/noms & co.htm'], nom);
    assert.deepEqual(items.map((i) => enfants(i, 'adlcp:masteryscore').map((m) => m.textContent).join()), [maitrise, maitrise], nom);
    assert.deepEqual(items.map((i) => seuils(i)), maitrise ? [[], []] : [[['true', '0.8']], [['true', '0.8']]], nom);
    const ressources = enfants(doc, 'resource');
    const sco = ressources.filter((r) => r.getAttribute(attribut) === 'sco');
    assert.deepEqual(sco.map((r) => r.getAttribute('href')), ['verbes.htm', 'sous/noms & co.htm'], nom);
    for (const r of sco) {
      assert.deepEqual(enfants(r, 'dependency').map((d) => d.getAttribute('identifierref')), medias.length ? ['RES-MEDIAS'] : [], nom);
    }
    const actifs = ressources.filter((r) => r.getAttribute('identifier') === 'RES-MEDIAS');
    assert.equal(actifs.length, medias.length ? 1 : 0, nom);
    if (medias.length) {
      assert.equal(actifs[0].getAttribute(attribut), 'asset', nom);
      assert.equal(actifs[0].hasAttribute('href'), false, nom);
      assert.deepEqual(enfants(actifs[0], 'file').map((f) => f.getAttribute('href')), medias.map((m) => m.nom), nom);
    }
  }
  assert.match(manifesteScormUnite('', PAGES, [], '1.2'), /<organization identifier="ORG-1">\n {6}<title>Unit<\/title>/);
});

// Characters that XML 1.0 forbids (Word's line break U+000B, U+0001, U+FFFE)
// in the title and the media names.
const INTERDITS = [
  { titre: 'Ligne\u000Bsuivante\u0001 \uFFFE', page: 'p.htm', medias: ['images/a\u0001.png', 'sounds/b\u000B.mp3'], html: '' },
  { titre: '\u0001', page: 'q.htm', medias: [], html: '' },
];

test('caractères interdits en XML : laissés de côté par les deux rédacteurs de manifestes, lus par xmllint', { skip: !xmllint && 'xmllint absent' }, () => {
  const dossier = mkdtempSync(join(tmpdir(), 'qb-scorm-interdits-'));
  try {
    const textes = INTERDITS.flatMap((e) => [manifesteScorm12(e.titre, e.page, e.medias), manifesteScorm2004(e.titre, e.page, e.medias)]);
    if (exportDisponible()) {
      const natifs = scormNatif(INTERDITS);
      INTERDITS.forEach((e, i) => {
        assert.equal(natifs[i].manifeste12, textes[2 * i], `1.2 ${e.page} : le même texte que l’export natif`);
        assert.equal(natifs[i].manifeste2004, textes[2 * i + 1], `2004 ${e.page}`);
      });
      textes.push(...natifs.flatMap((n) => [n.manifeste12, n.manifeste2004]));
    }
    textes.push(manifesteScormUnite('Unité\u000B\u0001', [{ nom: 'p.htm', titre: 'Page\u000B1' }], [], '2004'));
    for (const t of textes) {
      assert.doesNotMatch(t, /[\u0000-\u0008\u000B\u000C\u000E-\u001F\uFFFE\uFFFF]/);
      assert.match(t, /<title>(Lignesuivante |Exercice|Unité|Page1)<\/title>/);
    }
    const doc = lireXml(textes[0]);
    assert.deepEqual(enfants(doc, 'file').map((f) => f.getAttribute('href')), ['p.htm', 'images/a.png', 'sounds/b.mp3']);
    const fichiers = textes.map((t, i) => {
      const f = join(dossier, `${i}.xml`);
      writeFileSync(f, t);
      return f;
    });
    const r = spawnSync('xmllint', ['--noout', ...fichiers], { encoding: 'utf8' });
    assert.equal(r.status, 0, r.stderr);
  } finally {
    rmSync(dossier, { recursive: true, force: true });
  }
});

test('xmllint lit chaque manifeste comme du XML bien formé', { skip: !xmllint && 'xmllint absent' }, () => {
  const dossier = mkdtempSync(join(tmpdir(), 'qb-scorm-xml-'));
  try {
    const textes = [
      ...EXERCICES.flatMap((e) => [manifesteScorm12(e.titre, e.page, e.medias), manifesteScorm2004(e.titre, e.page, e.medias)]),
      manifesteScormUnite('Unité & <co>', PAGES, MEDIAS, '1.2'),
      manifesteScormUnite('', PAGES, [], '2004'),
    ];
    const fichiers = textes.map((t, i) => {
      const f = join(dossier, `${i}.xml`);
      writeFileSync(f, t);
      return f;
    });
    const r = spawnSync('xmllint', ['--noout', ...fichiers], { encoding: 'utf8' });
    assert.equal(r.status, 0, r.stderr);
  } finally {
    rmSync(dossier, { recursive: true, force: true });
  }
});

test('paquet d’unité : entrées dans l’ordre, pont en 2004, relu par zipfile et unzip', () => {
  const dossier = mkdtempSync(join(tmpdir(), 'qb-scorm-unite-'));
  try {
    for (const version of ['1.2', '2004']) {
      const p = fabriquerPackageScormUnite('Unité 1', PAGES, MEDIAS, version, 'mon unité');
      assert.equal(p.nom, 'mon unité.zip');
      assert.ok(Buffer.from(p.donnees).equals(Buffer.from(fabriquerPackageScormUnite('Unité 1', PAGES, MEDIAS, version, 'x').donnees)),
        'the same unit gives the same bytes');
      const chemin = join(dossier, `${version}.zip`);
      writeFileSync(chemin, p.donnees);
      if (outilPresent('unzip', '-v')) {
        const t = spawnSync('unzip', ['-t', chemin], { encoding: 'utf8' });
        assert.equal(t.status, 0, t.stdout + t.stderr);
      }
      const script = 'import json, sys, zipfile\nz = zipfile.ZipFile(sys.argv[1])\nassert z.testzip() is None\n'
        + 'print(json.dumps([[i.filename, i.compress_type, list(i.date_time), z.read(i).decode("latin-1")] for i in z.infolist()]))';
      const r = spawnSync(PYTHON, ['-c', script, chemin], { encoding: 'utf8' });
      assert.equal(r.status, 0, r.stderr);
      const entrees = JSON.parse(r.stdout);
      assert.deepEqual(entrees.map((e) => e[0]), ['imsmanifest.xml', 'verbes.htm', 'sous/noms & co.htm', 'sounds/a.mp3', 'images/b.png']);
      for (const e of entrees) {
        assert.equal(e[1], 0, `${e[0]} stored`);
        assert.deepEqual(e[2], [1980, 1, 1, 0, 0, 0]);
      }
      const latin1 = (t) => Buffer.from(t, 'utf8').toString('latin1');
      assert.equal(entrees[0][3], latin1(manifesteScormUnite('Unité 1', PAGES, MEDIAS, version)));
      assert.equal(entrees[1][3], latin1(version === '2004' ? injecterPont2004(PAGES[0].html) : PAGES[0].html));
      assert.equal(entrees[2][3], latin1(version === '2004' ? injecterPont2004(PAGES[1].html) : PAGES[1].html));
      assert.equal(entrees[3][3], '\x01\x02\x03');
    }
    assert.equal(fabriquerPackageScormUnite('U', [], [], '1.2', '').nom, 'unite.zip');
  } finally {
    rmSync(dossier, { recursive: true, force: true });
  }
});

test('paquet d’unité : un nom qui sortirait du dossier de l’archive est refusé', () => {
  const REFUSES = ['../x.htm', '/x.htm', 'a/../../x.htm', 'a\\x.htm', 'C:x.htm', '', 'a//b.htm', './x.htm', 'x\u0000.htm'];
  for (const nom of REFUSES) {
    assert.throws(() => fabriquerPackageScormUnite('U', [{ nom, titre: '', html: '' }], [], '1.2', 'u'),
      { message: `nom refusé dans le package SCORM : ${nom}` }, JSON.stringify(nom));
    assert.throws(() => fabriquerPackageScormUnite('U', [PAGES[0]], [{ nom, donnees: new Uint8Array(0) }], '2004', 'u'),
      { message: `nom refusé dans le package SCORM : ${nom}` }, JSON.stringify(nom));
  }
});
