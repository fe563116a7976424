// A loopback server for the engine bundle alone: /pont-api.js is the built
// bundle, every other path a blank page that loads it as a classic script.
import assert from 'node:assert/strict';
import { createServer } from 'node:http';
import { readFileSync, existsSync } from 'node:fs';
import { fileURLToPath } from 'node:url';

export const BUNDLE = fileURLToPath(new URL('../../web/genere/pont-api.js', import.meta.url));

/** Starts the server; `corps` is the body of the blank page. Returns { base, fermer }. */
export async function servirBundle(corps = '') {
  assert.ok(existsSync(BUNDLE), 'npm run build must have produced web/genere/pont-api.js');
  const serveur = createServer((req, res) => {
    if (req.url === '/pont-api.js') {
      res.writeHead(200, { 'content-type': 'text/javascript; charset=utf-8' });
      res.end(readFileSync(BUNDLE));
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
