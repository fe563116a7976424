// The loopback test server (qb-ressources servir): one connection serves
// the browser's requests in turn, and is closed after an answer when the
// client asks, speaks HTTP/1.0, or sends what the server does not take.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { connect } from 'node:net';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { servirPages } from '../outils/navigateur.mjs';
import { DELAI_MS } from '../outils/delais.mjs';

let serveur;
let dossier;
before(async () => {
  dossier = mkdtempSync(join(tmpdir(), 'qb-serveur-'));
  writeFileSync(join(dossier, 'a.txt'), 'page');
  serveur = await servirPages({ '/': dossier });
});
after(async () => {
  await serveur?.fermer();
  rmSync(dossier, { recursive: true, force: true });
});

// Sends `texte` on a new connection and answers the answers read until the
// server closes it, or until `fin` of them have come whole.
function echanger(texte, fin = Infinity) {
  const { hostname, port } = new URL(serveur.url);
  return new Promise((ok, ko) => {
    const s = connect(Number(port), hostname, () => s.write(texte));
    let recu = Buffer.alloc(0);
    const reponses = () => {
      const r = [];
      let reste = recu;
      for (;;) {
        const i = reste.indexOf('\r\n\r\n');
        if (i < 0) return r;
        const tete = reste.subarray(0, i).toString('latin1');
        const n = Number(/content-length: *(\d+)/i.exec(tete)?.[1] ?? 0);
        if (reste.length < i + 4 + n) return r;
        r.push(tete);
        reste = reste.subarray(i + 4 + n);
      }
    };
    s.on('data', (d) => {
      recu = Buffer.concat([recu, d]);
      if (reponses().length >= fin) { s.destroy(); ok({ reponses: reponses(), ferme: false }); }
    });
    s.on('end', () => ok({ reponses: reponses(), ferme: true }));
    s.on('error', ko);
    s.setTimeout(DELAI_MS, () => { s.destroy(); ko(new Error('la connexion est restée ouverte')); });
  });
}

const statut = (tete) => tete.split('\r\n')[0];
const GET = (chemin, plus = '') => `GET ${chemin} HTTP/1.1\r\nHost: x\r\n${plus}\r\n`;

test('two requests on one connection, each answered whole, kept open and cacheable', async () => {
  const { reponses, ferme } = await echanger(GET('/a.txt') + GET('/absent.txt'), 2);
  assert.equal(ferme, false);
  assert.deepEqual(reponses.map(statut), ['HTTP/1.1 200 OK', 'HTTP/1.1 500 Internal Server Error']);
  for (const r of reponses) {
    assert.match(r, /\r\nConnection: keep-alive/);
    assert.match(r, /\r\nCache-Control: max-age=/);
  }
});

test('closed after the answer: Connection: close, HTTP/1.0, a body, another method, a malformed line', async () => {
  const cas = [
    [GET('/a.txt', 'Connection: Close\r\n') + GET('/a.txt'), 'HTTP/1.1 200 OK'],
    ['GET /a.txt HTTP/1.0\r\n\r\n' + GET('/a.txt'), 'HTTP/1.1 200 OK'],
    [GET('/a.txt', 'Content-Length: 3\r\n') + 'abc' + GET('/a.txt'), 'HTTP/1.1 200 OK'],
    ['POST /a.txt HTTP/1.1\r\nContent-Length: 0\r\n\r\n' + GET('/a.txt'), 'HTTP/1.1 405 Method Not Allowed'],
    ['n\'importe quoi\r\n\r\n' + GET('/a.txt'), 'HTTP/1.1 400 Bad Request'],
  ];
  for (const [texte, attendu] of cas) {
    const { reponses, ferme } = await echanger(texte);
    assert.equal(ferme, true, texte);
    assert.deepEqual(reponses.map(statut), [attendu], texte);
    assert.match(reponses[0], /\r\nConnection: close/, texte);
  }
});
