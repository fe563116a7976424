// The page engine's stored ZIP writer: the same bytes as the native writer
// for a table of entry lists, archives that Python's zipfile and unzip read
// back whole, every kind of byte array taken as its bytes, the timestamp,
// and the refusal of what the format cannot hold.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fabriquerZip, crc32, HORODATAGE_FIXE } from '../../moteur/zip.mjs';
import { exportDisponible, outilPresent, zipNatif } from '../outils/export-natif.mjs';

// Debian's interpreter when there is one: it starts at once.
const PYTHON = existsSync('/usr/bin/python3') ? '/usr/bin/python3' : 'python3';

const octets = (texte) => new TextEncoder().encode(texte);

// Reproducible pseudo-random bytes (xorshift32).
function aleatoires(n, graine = 0x9e3779b9) {
  const r = new Uint8Array(n);
  let x = graine;
  for (let i = 0; i < n; i++) {
    x ^= x << 13; x >>>= 0; x ^= x >>> 17; x ^= x << 5; x >>>= 0;
    r[i] = x & 0xff;
  }
  return r;
}

const LISTES = {
  vide: [],
  'a.txt': [{ nom: 'a.txt', donnees: octets('abc') }],
  'noms UTF-8': [
    { nom: 'dossier/été.txt', donnees: octets('été') },
    { nom: '日本語/ファイル.md', donnees: octets('# 見出し') },
    { nom: 'émoji 🎧.txt', donnees: octets('🎧') },
  ],
  'données vides': [{ nom: 'vide', donnees: new Uint8Array(0) }, { nom: 'x/', donnees: new Uint8Array(0) }],
  'noms en double': [
    { nom: 'imsmanifest.xml', donnees: octets('un') },
    { nom: 'imsmanifest.xml', donnees: octets('deux') },
  ],
  '1 Mio aléatoire': [{ nom: 'mimetype', donnees: octets('application/zip') }, { nom: 'hasard.bin', donnees: aleatoires(1 << 20) }],
};

// Python's reading of each archive: [name, method, size, CRC written, CRC of
// the data read, flags, date, host system, Unix mode] per entry. One
// interpreter for all archives.
function lireAvecPython(chemins) {
  const script = [
    'import json, sys, zipfile, zlib',
    'resultats = []',
    'for chemin in sys.argv[1:]:',
    '    z = zipfile.ZipFile(chemin)',
    '    assert z.testzip() is None',
    '    resultats.append([[i.filename, i.compress_type, i.file_size, i.CRC, zlib.crc32(z.read(i)), i.flag_bits, list(i.date_time), i.create_system, i.external_attr >> 16] for i in z.infolist()])',
    'print(json.dumps(resultats))',
  ].join('\n');
  const r = spawnSync(PYTHON, ['-c', script, ...chemins], { encoding: 'utf8' });
  assert.equal(r.status, 0, r.stderr);
  return JSON.parse(r.stdout);
}

test('même archive que le rédacteur natif, relue par Python et unzip', { skip: !exportDisponible() && 'qb-export absent' }, () => {
  const dossier = mkdtempSync(join(tmpdir(), 'qb-zip-'));
  try {
    const chemins = [];
    for (const [nom, entrees] of Object.entries(LISTES)) {
      const page = fabriquerZip(entrees, HORODATAGE_FIXE);
      const natif = zipNatif(entrees);
      assert.ok(Buffer.from(page).equals(natif), `${nom} : les deux rédacteurs diffèrent`);
      const chemin = join(dossier, `${chemins.length}.zip`);
      writeFileSync(chemin, page);
      chemins.push(chemin);
      if (outilPresent('unzip', '-v') && entrees.length > 0) {
        const r = spawnSync('unzip', ['-t', chemin], { encoding: 'utf8' });
        assert.equal(r.status, 0, `${nom} : ${r.stdout}${r.stderr}`);
        assert.match(r.stdout, /No errors detected/);
      }
    }
    if (outilPresent(PYTHON)) {
      assert.deepEqual(lireAvecPython(chemins), Object.values(LISTES).map((entrees) => entrees.map(({ nom, donnees }) => {
        const crc = crc32(donnees);
        return [nom, 0, donnees.length, crc, crc, 0x0800, [1980, 1, 1, 0, 0, 0], 3, nom.endsWith('/') ? 0o40755 : 0o100644];
      })));
    }
  } finally {
    rmSync(dossier, { recursive: true, force: true });
  }
});

// Info-ZIP's unzip takes the names of an archive made on MS-DOS from an OEM
// code page: "révision-élèves.htm" would unpack under another name, which
// no manifest names. Made on Unix, every UTF-8 name unpacks as written,
// with the mode the archive gives.
test('unzip et zipinfo : fait sous Unix, les noms UTF-8 dépaquetés tels quels', { skip: !outilPresent('unzip', '-v') && 'unzip absent' }, () => {
  const dossier = mkdtempSync(join(tmpdir(), 'qb-zip-'));
  try {
    const entrees = [...LISTES['noms UTF-8'], { nom: 'révision-élèves.htm', donnees: octets('<p>') }];
    const chemin = join(dossier, 'noms.zip');
    writeFileSync(chemin, fabriquerZip(entrees, HORODATAGE_FIXE));
    // unzip's translation of names depends on the locale's character set
    const env = { ...process.env, LC_ALL: 'C.UTF-8' };
    const r = spawnSync('unzip', ['-q', chemin, '-d', join(dossier, 'sortie')], { encoding: 'utf8', env });
    assert.equal(r.status, 0, r.stdout + r.stderr);
    for (const { nom, donnees } of entrees) {
      const lu = readFileSync(join(dossier, 'sortie', nom));
      assert.deepEqual([...lu], [...donnees], nom);
      assert.equal(statSync(join(dossier, 'sortie', nom)).mode & 0o777, 0o644, nom);
    }
    const info = spawnSync('zipinfo', [chemin], { encoding: 'utf8', env });
    assert.equal(info.status, 0, info.stderr);
    const lignes = info.stdout.split('\n').filter((l) => /^-/.test(l));
    assert.equal(lignes.length, entrees.length);
    for (const l of lignes) assert.match(l, /^-rw-r--r-- +2\.0 unx /, l);
  } finally {
    rmSync(dossier, { recursive: true, force: true });
  }
});

test('archives de référence et somme de contrôle', () => {
  const vide = fabriquerZip([], HORODATAGE_FIXE);
  assert.deepEqual([...vide], [0x50, 0x4b, 0x05, 0x06, ...new Array(18).fill(0)]);
  const a = Buffer.from(fabriquerZip(LISTES['a.txt'], HORODATAGE_FIXE));
  assert.equal(a.length, 111);
  assert.equal(a.readUInt32LE(14), 0x352441c2); // CRC of "abc"
  assert.equal(a.readUInt32LE(38), 0x02014b50); // central directory at 38
  assert.equal(a.readUInt32LE(89), 0x06054b50); // end record at 89
  assert.equal(a.readUInt32LE(89 + 12), 51);
  assert.equal(a.readUInt32LE(89 + 16), 38);
  assert.equal(crc32(octets('123456789')), 0xcbf43926);
  assert.equal(crc32(new Uint8Array(0)), 0);
});

test('toute vue de tableau d\'octets compte pour ses octets, le reste pour son texte UTF-8', () => {
  const tampon = new Uint8Array([9, 1, 2, 3, 4, 9]);
  const cas = [
    ['Uint8Array', new Uint8Array([1, 2, 3, 4]), [1, 2, 3, 4]],
    ['sous-tableau décalé', tampon.subarray(1, 5), [1, 2, 3, 4]],
    ['Buffer', Buffer.from([1, 2, 3, 4]), [1, 2, 3, 4]],
    ['Uint16Array', new Uint16Array([0x0201, 0x0403]), [1, 2, 3, 4]],
    ['DataView décalé', new DataView(tampon.buffer, 1, 4), [1, 2, 3, 4]],
    ['ArrayBuffer', tampon.buffer.slice(1, 5), [1, 2, 3, 4]],
    ['texte', '<?xml?>é', [...octets('<?xml?>é')]],
    ['nombre', 12, [...octets('12')]],
  ];
  for (const [nom, donnees, attendu] of cas) {
    const z = Buffer.from(fabriquerZip([{ nom: 'f', donnees }], HORODATAGE_FIXE));
    assert.equal(z.readUInt32LE(18), attendu.length, nom);
    assert.deepEqual([...z.subarray(31, 31 + attendu.length)], attendu, nom);
    assert.equal(z.readUInt32LE(14), crc32(new Uint8Array(attendu)), nom);
  }
});

test('horodatage : donné, écrit tel quel ; absent, l\'heure locale du moment', () => {
  const entrees = LISTES['noms en double'];
  const mots = (z) => {
    const b = Buffer.from(z);
    const locaux = [0, 30 + 15 + 2].map((o) => [b.readUInt16LE(o + 10), b.readUInt16LE(o + 12)]);
    const debutCentral = b.readUInt32LE(b.length - 6);
    const centraux = [0, 46 + 15].map((o) => [b.readUInt16LE(debutCentral + o + 12), b.readUInt16LE(debutCentral + o + 14)]);
    return [...locaux, ...centraux];
  };
  assert.deepEqual(mots(fabriquerZip(entrees, { heure: 0x1234, date: 0x5678 })), new Array(4).fill([0x1234, 0x5678]));
  const dos = (d) => [d.getHours() * 2048 + d.getMinutes() * 32 + Math.floor(d.getSeconds() / 2),
    (d.getFullYear() - 1980) * 512 + (d.getMonth() + 1) * 32 + d.getDate()];
  const avant = dos(new Date());
  const courant = fabriquerZip(entrees);
  const apres = dos(new Date());
  const lus = mots(courant);
  assert.ok(lus.every((m) => m[0] === lus[0][0] && m[1] === lus[0][1]));
  assert.ok([avant, apres].some((m) => m[0] === lus[0][0] && m[1] === lus[0][1]), JSON.stringify({ lus, avant, apres }));
  // Nothing else differs from the fixed-time archive.
  const fixe = Buffer.from(fabriquerZip(entrees, HORODATAGE_FIXE));
  const b = Buffer.from(courant);
  const differences = [];
  for (let i = 0; i < b.length; i++) if (b[i] !== fixe[i]) differences.push(i);
  const permis = new Set();
  const debutCentral = b.readUInt32LE(b.length - 6);
  for (const o of [10, 11, 12, 13, 30 + 17 + 10, 30 + 17 + 11, 30 + 17 + 12, 30 + 17 + 13]) permis.add(o);
  for (const o of [12, 13, 14, 15, 61 + 12, 61 + 13, 61 + 14, 61 + 15]) permis.add(debutCentral + o);
  assert.ok(differences.every((i) => permis.has(i)), JSON.stringify(differences));
});

test('refus de ce que le format ne peut tenir (tailles simulées)', () => {
  // A byte array that says it is larger than it is: the sizes must be
  // refused before any byte is copied.
  class Pretendu extends Uint8Array {
    constructor(taille) { super(1); this.taille = taille; }
    get length() { return this.taille; }
  }
  const cas = [
    ['65 536 entrées', Array.from({ length: 65536 }, () => ({ nom: 'a', donnees: '' })),
      'archive impossible : 65536 fichiers, le format ZIP en admet au plus 65 535'],
    ['nom de 65 536 octets', [{ nom: 'é'.repeat(32768), donnees: '' }],
      `archive impossible : le nom « ${'é'.repeat(60)}… » dépasse les 65 535 octets que le format ZIP admet`],
    ['4 Gio', [{ nom: 'gros.bin', donnees: new Pretendu(2 ** 32) }],
      'archive impossible : gros.bin pèse 4 Gio ou plus, le format ZIP n\'en admet pas autant'],
    ['deux fois 3 Gio', [{ nom: 'a', donnees: new Pretendu(3 * 2 ** 30) }, { nom: 'b', donnees: new Pretendu(3 * 2 ** 30) }],
      'archive impossible : l\'ensemble dépasse les 4 Gio que le format ZIP admet'],
  ];
  for (const [nom, entrees, message] of cas) {
    assert.throws(() => fabriquerZip(entrees, HORODATAGE_FIXE), { message }, nom);
  }
  assert.equal(fabriquerZip([{ nom: 'n'.repeat(65535), donnees: '' }], HORODATAGE_FIXE).length, 22 + 30 + 46 + 2 * 65535);
});
