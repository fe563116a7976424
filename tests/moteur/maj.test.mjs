// The update check's pure part: version comparison, the short version, the
// result built from version.json, and the installer addresses it offers
// (the table shared with the native command's test).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import {
  comparer, court, resultat, estAdresseInstallateur, PAGE, FICHIER_VERSION, DOSSIER_INSTALLATEURS,
} from '../../moteur/maj.mjs';
import { SITE_HOTE } from '../../moteur/application.mjs';

const INSTALLEE = '0.24.0-beta-1';
const signe = (n) => Math.sign(n);

test('comparer : les numéros décident, une pré-version est plus ancienne que sa version', () => {
  // [a, b, sign of comparer(a, b)]
  const CAS = [
    ['0.24.1', INSTALLEE, 1],
    ['0.24.0', INSTALLEE, 1], // the release is newer than its beta: the beta user is offered it
    [INSTALLEE, INSTALLEE, 0],
    ['0.24.0-beta-2', INSTALLEE, 1],
    ['0.24.0-beta-10', '0.24.0-beta-9', 1],
    ['0.24.0-alpha-3', INSTALLEE, -1],
    ['0.24.0-rc1', INSTALLEE, 1],
    ['0.24.0-beta', INSTALLEE, -1],
    ['0.24.0-beta.1', INSTALLEE, 0],
    ['0.23.9', INSTALLEE, -1],
    ['1.0-rc2', '1.0.2', -1], // a pre-release is never equal to another number
    ['1.0-rc2', '1.0', -1],
    ['1.0-rc2', '1.0.0-rc2', 0],
    ['1.0', '1.0.0', 0],
    ['1.10.0', '1.9.9', 1],
    ['2', '1.99.99', 1],
    ['0.25.0+build.7', '0.25.0', 0],
    ['v0.25.0', '0.25.0', 0],
    ['', '0.0.1', -1],
  ];
  for (const [a, b, attendu] of CAS) {
    assert.equal(signe(comparer(a, b)), attendu, `${a} / ${b}`);
    assert.equal(signe(comparer(b, a)), -attendu || 0, `${b} / ${a}`);
  }
});

test('court : trois nombres en tête, sinon le texte entier', () => {
  for (const [v, attendu] of [
    [INSTALLEE, '0.24.0'], ['0.25.1-rc', '0.25.1'], ['1.2.3.4', '1.2.3'], ['1.0-rc2', '1.0-rc2'], ['bêta', 'bêta'], ['', ''],
  ]) assert.equal(court(v), attendu, v);
});

test('adresses du site : la page, le fichier de version et le dossier des installateurs', () => {
  assert.equal(PAGE, `https://${SITE_HOTE}/quillamberton/`);
  assert.equal(FICHIER_VERSION, `https://${SITE_HOTE}/quillamberton/version.json`);
  assert.equal(DOSSIER_INSTALLATEURS, `https://${SITE_HOTE}/quillamberton/telecharger/`);
});

const TABLE = JSON.parse(readFileSync(fileURLToPath(new URL('../commun/adresses-installateur.json', import.meta.url)), 'utf8'));
const adresseDuCas = (url) => url.replaceAll('{site}', `https://${SITE_HOTE}`)
  .replaceAll('{hote}', SITE_HOTE).replaceAll('{HOTE}', SITE_HOTE.toUpperCase());

test('installateur : seul un .exe directement dans le dossier du site est proposé', () => {
  for (const c of TABLE.cas) {
    const url = adresseDuCas(c.url);
    assert.equal(estAdresseInstallateur(url), c.page, url);
    const r = resultat(INSTALLEE, { version: '0.25.0', installeur: { url, taille: 5000000 } });
    assert.deepEqual(r.installeur, c.page ? { url, taille: 5000000 } : null, url);
  }
});

test('resultat : les champs lus, leurs valeurs par défaut et la taille', () => {
  const url = `https://${SITE_HOTE}/quillamberton/telecharger/Quillamberton-0.25.0.exe`;
  assert.deepEqual(resultat(INSTALLEE, {
    version: '0.25.0', page: `https://${SITE_HOTE}/quillamberton/nouveautes.html`, date: '2025-03-01',
    nouveautes: ['QCross plus rapide', 3, null], installeur: { url, taille: '12345678' }, autre: 1,
  }), {
    etat: 'nouvelle', installee: INSTALLEE, publiee: '0.25.0', page: `https://${SITE_HOTE}/quillamberton/nouveautes.html`,
    date: '2025-03-01', nouveautes: ['QCross plus rapide', '3', 'null'], installeur: { url, taille: 12345678 },
  });
  assert.deepEqual(resultat(INSTALLEE, { version: INSTALLEE }), {
    etat: 'a-jour', installee: INSTALLEE, publiee: INSTALLEE, page: PAGE, date: '', nouveautes: [], installeur: null,
  });
  // a download page elsewhere than on the site would be refused on a click: the program's page stands in
  for (const page of ['https://autre.example/', 'javascript:alert(1)', `http://${SITE_HOTE}/quillamberton/`, '', 12]) {
    assert.equal(resultat(INSTALLEE, { version: '1.0.0', page }).page, PAGE, String(page));
  }
  // the size: a whole number or its text; anything else is unknown (0)
  for (const [taille, attendu] of [
    [2000000, 2000000], ['12345678', 12345678], [' 42 ', 42], [0, 0], [undefined, 0], ['12 Mo', 0],
    [1.5, 0], [-1, 0], ['-1', 0], [Number.NaN, 0], [1e300, 0], [true, 0],
  ]) {
    assert.equal(resultat(INSTALLEE, { version: '1.0.0', installeur: { url, taille } }).installeur.taille, attendu, String(taille));
  }
});

test('resultat : un fichier sans version est incomplet', () => {
  for (const json of [{}, null, [], 'texte', { version: '' }, { version: '  ' }, { version: null }, { version: {} }, { page: PAGE }]) {
    assert.throws(() => resultat(INSTALLEE, json), { message: 'fichier de version incomplet' }, JSON.stringify(json));
  }
  // a number is read as its text
  assert.equal(resultat(INSTALLEE, { version: 1 }).publiee, '1');
});
