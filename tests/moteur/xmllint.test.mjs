// The settings and exercise files the engine writes are well-formed XML for
// an outside parser, in the encoding they declare.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdtempSync, writeFileSync, rmSync, readdirSync } from 'node:fs';
import { join } from 'node:path';
import { tmpdir } from 'node:os';
import { fileURLToPath } from 'node:url';
import { creerFsVirtuel } from '../../moteur/fs-virtuel.mjs';
import { creerDefauts } from '../../moteur/defauts.mjs';
import { ecrireEnveloppe } from '../../moteur/enveloppe.mjs';
import { esc } from '../../moteur/communs.mjs';

const MOTEUR = fileURLToPath(new URL('../../moteur/', import.meta.url));
const xmllint = spawnSync('xmllint', ['--version']).status === 0;

test('xmllint accepte les fichiers du magasin et ceux que le moteur écrit', { skip: !xmllint && 'xmllint absent' }, () => {
  const dossier = mkdtempSync(join(tmpdir(), 'qb-xml-'));
  try {
    const fichiers = [join(MOTEUR, 'english7.cfg'), ...readdirSync(join(MOTEUR, 'cfg-langues')).map((n) => join(MOTEUR, 'cfg-langues', n))];
    const fs = creerFsVirtuel({ stockage: null });
    const D = creerDefauts(fs);
    // Characters above U+FFFF are left out: the file format writes them as
    // two surrogate references, which our reader takes back but a strict XML
    // parser refuses.
    const texte = '< > & " \' é € \u2714 Ω\nfin';
    D.ecrireCfg('/user/virudiv8.cfg', 'jmix', { ...D.reglagesDefaut('jmix'), 'finish-caption': texte }, { ...D.modeleGlobalDefaut(), 'correct-indicator': '&#x2714;' });
    writeFileSync(join(dossier, 'virudiv8.cfg'), fs.readFileSync('/user/virudiv8.cfg'));
    const modele = {
      titre: texte, createur: texte, minuteur: { actif: true, secondes: '30' }, lecture: { actif: true, titre: texte, texte },
      g: D.modeleGlobalDefaut(),
    };
    writeFileSync(join(dossier, 'exercice.jmx'), ecrireEnveloppe({
      genre: 'jmix', modele, corps: `<data-test>${esc(texte)}</data-test>`, section: D.reglagesDefaut('jmix'),
      marqueurs: ['<!-- qmix-phrases-suivantes: [] -->'],
    }));
    fichiers.push(join(dossier, 'virudiv8.cfg'), join(dossier, 'exercice.jmx'));
    const r = spawnSync('xmllint', ['--noout', ...fichiers], { encoding: 'utf8' });
    assert.equal(r.status, 0, r.stderr);
    // What an outside parser reads back is the text that was written.
    const lu = spawnSync('xmllint', ['--xpath', 'string(//reading-title)', join(dossier, 'exercice.jmx')], { encoding: 'utf8' });
    assert.equal(lu.stdout.replace(/\n$/, ''), '&#x003C; &#x003E; &#x0026; " \' é € \u2714 Ω\nfin');
  } finally {
    rmSync(dossier, { recursive: true, force: true });
  }
});
