// The recogniser's real runtime without its model, in Chromium: the built
// library and runtime load from the program's files under the program's
// policy, and a one-node ONNX model made by the test runs on the
// WebAssembly runtime (the jsep module from the engine folder, one thread).
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { lancerNavigateur, servirPages, avecPage } from '../outils/navigateur.mjs';
import { modeleOnnxNeg } from './outils-oral.mjs';

let nav;
let serveur;
before(async () => {
  nav = await lancerNavigateur();
  serveur = await servirPages({ '/': ['web/genere', 'tests/hote/pages'] });
});
after(async () => {
  await nav?.close();
  await serveur?.fermer();
});

test('the library and its runtime load from the engine folder and run a model', async () => {
  assert.ok(serveur.politique, 'servi par le serveur de pages du programme');
  await avecPage(nav, { url: `${serveur.url}runtime-oral.html` }, async ({ page, erreurs }) => {
    const demandes = [];
    page.on('request', (r) => demandes.push(new URL(r.url()).pathname));
    const modele = Buffer.from(modeleOnnxNeg(3)).toString('base64');
    const r = await page.evaluate((m) => window.essayerRuntime(m), modele);
    assert.deepEqual(r, { y: [-1, 2, -3.5], pipeline: 'function', memeRuntime: true, fils: 1 });
    assert.ok(demandes.includes('/oral/lib/ort-wasm-simd-threaded.jsep.wasm'), demandes.join(' '));
    assert.ok(demandes.every((d) => !/^\/(?!oral\/lib\/)/.test(d) || d === '/runtime-oral.html'), demandes.join(' '));
    assert.deepEqual(erreurs.map(String), []);
  });
});
