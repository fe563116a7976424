// A loopback server for the engine bundle alone: /pont-api.js is the built
// bundle, /magasin-modeles.json the rest of its template store, every other
// path a blank page that loads the bundle as a classic script.
import assert from 'node:assert/strict';
import { createServer } from 'node:http';
import { readFileSync, existsSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { FICHIER_MAGASIN } from '../../moteur/magasin-differe.mjs';

export const BUNDLE = fileURLToPath(new URL('../../web/genere/pont-api.js', import.meta.url));
const MAGASIN = fileURLToPath(new URL(`../../web/genere/${FICHIER_MAGASIN}`, import.meta.url));

/** Starts the server; `corps` is the body of the blank page. Returns { base, fermer }. */
export async function servirBundle(corps = '') {
  assert.ok(existsSync(BUNDLE), 'npm run build must have produced web/genere/pont-api.js');
  const serveur = createServer((req, res) => {
    if (req.url === '/pont-api.js') {
      res.writeHead(200, { 'content-type': 'text/javascript; charset=utf-8' });
      res.end(readFileSync(BUNDLE));
    } else if (req.url === `/${FICHIER_MAGASIN}`) {
      res.writeHead(200, { 'content-type': 'application/json' });
      res.end(readFileSync(MAGASIN));
    } else {
      res.writeHead(200, { 'content-type': 'text/html; charset=utf-8' });
      res.end(`<!doctype html><html><head><meta charset="utf-8"><script src="pont-api.js"></script></head><body>${corps}</body></html>`);
    }
  });
  await new Promise((ok) => serveur.listen(0, '127.0.0.1', ok));
  return {
    base: `http://127.0.0.1:${serveur.address().port}/`,
    fermer: () => new Promise((ok) => serveur.close(ok)),
  };
}
