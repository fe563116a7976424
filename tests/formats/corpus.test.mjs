// Every file of the conformance corpus, format by format: the model read, the
// bytes written back, the stability of foreign files after one rewrite, and
// what the written files must hold (ISO-8859-1 text, well-formed XML, marker
// comments without "--", the fixed key order of the JSON files).
import { test, describe } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdtempSync, writeFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { TYPES } from '../../moteur/registre.mjs';
import { cas, modeleAttendu, ecrireOctets, NOTRES, TYPES_XML } from './corpus.mjs';

const enTexte = (octets) => Buffer.from(octets).toString('latin1');

const MARQUEURS = [
  /^<!-- variante-affichage: \w+ -->$/,
  /^<!-- format-affichage: \w+ -->$/,
  /^<!-- qcloze-mots-en-trop: \d+(,\d+)* -->$/,
  /^<!-- qmix-phrases-suivantes: \[[\x20-\x7e]*\] -->$/,
  /^<!-- qcross-reperes: 1 -->$/,
  /^<!-- qcross-mots-hors-grille: \[[\x20-\x7e]*\] -->$/,
];

// A JSON file's text after its marker line, and its object.
const marqueurJson = (type) => `<!-- variante: ${TYPES[type].ext} -->\n`;
const objetJson = (type, octets) => JSON.parse(Buffer.from(octets).toString('utf8').slice(marqueurJson(type).length));
// The fixed key order of a tool's JSON files: that of its empty exercise's
// file in the corpus (vide.ext, the one the writer must give back byte for byte).
const ordreJson = (type) => Object.keys(objetJson(type, cas(type).find((c) => c.nom === 'vide').octets));

const xmllint = spawnSync('xmllint', ['--version']).status === 0;
const temp = mkdtempSync(join(tmpdir(), 'qb-corpus-'));
process.on('exit', () => rmSync(temp, { recursive: true, force: true }));

function verifierXml(c, octets) {
  const t = enTexte(octets);
  assert.ok(octets instanceof Uint8Array, 'le fichier est donné en octets');
  assert.ok(t.startsWith('<?xml version="1.0" encoding="ISO-8859-1"?>\n'));
  assert.ok(!t.includes('\r'), 'fins de ligne LF');
  const commentaires = t.match(/<!--[\s\S]*?-->/g) ?? [];
  for (const com of commentaires) {
    assert.ok(!com.slice(4, -3).includes('--'), `"--" dans ${com}`);
    assert.ok(MARQUEURS.some((re) => re.test(com)), `commentaire inattendu ${com}`);
  }
  // Every comment stands alone on its line, after the settings block.
  const fin = t.indexOf('</hotpot-config-file>');
  for (const com of commentaires) assert.ok(t.indexOf(com) > fin);
  if (xmllint) {
    // xmllint refuses references to surrogates, which the format uses for
    // characters above U+FFFF; the pair is joined for this check only.
    const joint = t.replace(/&#x(D[89AB][0-9A-F]{2});&#x(D[C-F][0-9A-F]{2});/g, (_, h, l) =>
      `&#x${(((parseInt(h, 16) - 0xd800) << 10) + (parseInt(l, 16) - 0xdc00) + 0x10000).toString(16)};`);
    const chemin = join(temp, `${c.type}-${c.nom}.xml`);
    writeFileSync(chemin, Buffer.from(joint, 'latin1'));
    const r = spawnSync('xmllint', ['--noout', chemin], { encoding: 'utf8' });
    assert.equal(r.status, 0, r.stderr);
  }
}

function verifierJson(c, octets) {
  const t = Buffer.from(octets).toString('utf8');
  const marqueur = marqueurJson(c.type);
  assert.ok(t.startsWith(marqueur));
  assert.ok(t.endsWith('}\n'));
  const objet = objetJson(c.type, octets);
  assert.deepEqual(Object.keys(objet), ordreJson(c.type));
  assert.equal(t.slice(marqueur.length), JSON.stringify(objet, null, 2) + '\n');
}

for (const type of Object.keys(TYPES)) {
  describe(`corpus ${type}`, () => {
    const { lire } = TYPES[type];
    for (const c of cas(type)) {
      test(c.nom, () => {
        assert.ok(c.octets, `fichier ${c.fichier} absent`);
        if (c.attendu.$erreur) {
          assert.throws(() => lire(c.octets), { message: c.attendu.$erreur });
          return;
        }
        if (c.attendu.$erreurDe) {
          assert.throws(() => lire(c.octets), { name: c.attendu.$erreurDe });
          return;
        }
        const modele = lire(c.octets);
        assert.deepStrictEqual(modele, modeleAttendu(c));

        const sortie = ecrireOctets(type, modele);
        if (NOTRES.has(c.nom)) {
          assert.equal(c.reecrit, null, 'un fichier à nous ne change pas');
          assert.equal(enTexte(sortie), enTexte(c.octets));
        } else {
          assert.ok(c.reecrit, 'un fichier étranger change à la réécriture');
          assert.equal(enTexte(sortie), enTexte(c.reecrit));
          // One rewrite is enough: the rewritten file is stable.
          assert.equal(enTexte(ecrireOctets(type, lire(c.reecrit))), enTexte(c.reecrit));
        }
        if (TYPES_XML.includes(type)) verifierXml(c, TYPES[type].ecrire(modele));
        else verifierJson(c, sortie);
      });
    }
  });
}
