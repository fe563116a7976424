import { test } from 'node:test';
import assert from 'node:assert/strict';
import { Buffer } from 'node:buffer';
import { creerFsVirtuel } from '../../moteur/fs-virtuel.mjs';

const b64 = (t) => Buffer.from(t, 'utf8').toString('base64');

// A text read again is the file's present text, whichever layer changed:
// the overlay, the browser storage (another window writes there) or none.
test('readFileSync : le texte lu suit chaque couche qui change', () => {
  const stockage = new Map();
  const fs = creerFsVirtuel({
    magasin: { '/m/a.txt': b64('magasin é') },
    stockage: { getItem: (k) => stockage.get(k) ?? null, setItem: (k, v) => stockage.set(k, v) },
  });
  assert.equal(fs.readFileSync('/m/a.txt', 'utf8'), 'magasin é');
  assert.equal(fs.readFileSync('/m/a.txt', 'utf8'), 'magasin é');
  stockage.set('qb-fichier:/m/a.txt', b64('autre fenêtre'));
  assert.equal(fs.readFileSync('/m/a.txt', 'utf8'), 'autre fenêtre');
  fs.writeFileSync('/m/a.txt', 'superposé €');
  assert.equal(fs.readFileSync('/m/a.txt', 'utf8'), 'superposé €');
  fs.writeFileSync('/m/a.txt', 'de nouveau');
  assert.equal(fs.readFileSync('/m/a.txt', 'utf8'), 'de nouveau');
  // bytes are a new buffer at each read: changing one changes no later read
  const octets = fs.readFileSync('/m/a.txt');
  octets[0] = 0x41;
  assert.equal(fs.readFileSync('/m/a.txt', 'utf8'), 'de nouveau');
  assert.throws(() => fs.readFileSync('/m/absent.txt', 'utf8'), { code: 'ENOENT' });
});
