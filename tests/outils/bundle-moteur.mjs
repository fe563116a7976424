// A loopback server for the engine bundle alone: /pont-api.js is the built
// bundle, /magasin-modeles.json the rest of its template store,
// /lecteur-xml.js its XML reader, every other path a blank page that loads
// the bundle as a classic script.
import assert from 'node:assert/strict';
import { createServer } from 'node:http';
import { readFileSync, existsSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { FICHIER_MAGASIN } from '../../moteur/magasin-differe.mjs';
import { FICHIER_LECTEUR_XML } from '../../moteur/lecteur-xml-differe.mjs';

const genere = (f) => fileURLToPath(new URL(`../../web/genere/${f}`, import.meta.url));
export const BUNDLE = genere('pont-api.js');
const FICHIERS = {
  '/pont-api.js': [BUNDLE, 'text/javascript; charset=utf-8'],
  [`/${FICHIER_MAGASIN}`]: [genere(FICHIER_MAGASIN), 'application/json'],
  [`/${FICHIER_LECTEUR_XML}`]: [genere(FICHIER_LECTEUR_XML), 'text/javascript; charset=utf-8'],
};

/**
 * Starts the server; `corps` is the body of the blank page. Returns
 * { base, fermer, demandes, refuser }: demandes counts the requests of each
 * file; refuser(chemin, n) answers 404 to its next n requests.
 */
export async function servirBundle(corps = '') {
  assert.ok(existsSync(BUNDLE), 'npm run build must have produced web/genere/pont-api.js');
  const demandes = {};
  const refus = {};
  const serveur = createServer((req, res) => {
    const fichier = FICHIERS[req.url];
    if (fichier) {
      demandes[req.url] = (demandes[req.url] ?? 0) + 1;
      if (refus[req.url] > 0) {
        refus[req.url] -= 1;
        res.writeHead(404);
        res.end();
        return;
      }
      res.writeHead(200, { 'content-type': fichier[1] });
      res.end(readFileSync(fichier[0]));
    } else {
      res.writeHead(200, { 'content-type': 'text/html; charset=utf-8' });
      res.end(`<!doctype html><html><head><meta charset="utf-8"><script src="pont-api.js"></script></head><body>${corps}</body></html>`);
    }
  });
  await new Promise((ok) => serveur.listen(0, '127.0.0.1', ok));
  return {
    base: `http://127.0.0.1:${serveur.address().port}/`,
    fermer: () => new Promise((ok) => serveur.close(ok)),
    demandes,
    refuser: (chemin, n) => { refus[chemin] = n; },
  };
}
