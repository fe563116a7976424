// The editor's three previews in the real program under Xvfb: an exercise
// whose texts try every road out of the preview (a picture's error handler,
// a script in the page head calling the bridge, the editor's document and
// the browser storage) reaches none of them, while the preview's own script
// runs (it reports by message, the one road left open).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { programmesSousXvfb, ouvrirEditeur } from './outils-hote.mjs';

const { avecProgramme } = programmesSousXvfb();

// Runs in the editor: the probe exercise loaded, its reports gathered.
const CHARGER_SONDE = `
  const sonde = '<script>(async function () {'
    + ' var r = {}; function essai(nom, f) { try { r[nom] = String(f()); } catch (e) { r[nom] = "refusé"; } }'
    + ' essai("hp", function () { return window.top.hp.info("volé"); });'
    + ' essai("document", function () { return window.parent.document.title; });'
    + ' essai("stockage", function () { return window.localStorage.getItem("qb-sonde"); });'
    + ' essai("base", function () { return indexedDB.open("x") && "ouvert"; });'
    + ' var h = window.webkit && window.webkit.messageHandlers && window.webkit.messageHandlers.qb;'
    + ' if (!h) r.pont = "absent"; else { try { await h.postMessage({ jeton: "0".repeat(32), commande: "titre", args: { titre: "pirate" } }); r.pont = "accepté"; }'
    + ' catch (e) { r.pont = "refusé"; } }'
    + ' window.parent.postMessage("sonde:" + JSON.stringify(r), "*"); })();</' + 'script>';
  localStorage.setItem('qb-sonde', 'secret');
  window.__messages = [];
  window.addEventListener('message', (e) => { if (typeof e.data === 'string' && e.data.startsWith('sonde:')) window.__messages.push(e.data.slice(6)); });
  window.addEventListener('message', (e) => { if (typeof e.data === 'string' && e.data.startsWith('img:')) window.__messages.push(e.data); });
  const m = structuredClone(qbSonde.M);
  m.titre = 'Sonde';
  m.format = 'liste';
  m.paires = [
    { g: 'chat<img src=x onerror="var r; try { r = typeof window.parent.hp; } catch (e) { r = \\'refusé\\'; } window.parent.postMessage(\\'img:\\' + r, \\'*\\')">', gfixe: true, d: 'cat', dfixe: false },
    { g: 'chien', gfixe: true, d: 'dog', dfixe: false },
  ];
  m.g = { ...m.g, 'header-code': sonde };
  qbSonde.editeur.charger(m, null);
  return 1;`;

const attendreSondes = (n) => `
  while (window.__messages.filter((x) => !x.startsWith('img:')).length < ${n}) await new Promise((ok) => setTimeout(ok, 50));
  return window.__messages;`;

test('les trois aperçus : la page élève y tourne, sans pont, sans stockage, sans accès à l’éditeur', async () => {
  await avecProgramme({}, async (p) => {
    const ed = await ouvrirEditeur(p, 'jmatch');
    await p.eval(ed, CHARGER_SONDE);
    await p.eval(ed, 'qbSonde.services.apercus.basculerApercuLive(); qbSonde.services.apercus.apercuPage(); return 1');
    let messages = await p.eval(ed, attendreSondes(2));
    await p.eval(ed, `qbSonde.crochets.fermerApercu(); qbSonde.executer('config');
      [...document.querySelectorAll('[role="tab"]')].find((t) => t.textContent === 'Apparence').click(); return 1`);
    messages = await p.eval(ed, attendreSondes(3));
    const sondes = messages.filter((x) => !x.startsWith('img:')).map((x) => JSON.parse(x));
    assert.equal(sondes.length, 3, JSON.stringify(messages));
    for (const r of sondes) {
      assert.deepEqual({ ...r, pont: r.pont === 'absent' ? 'refusé' : r.pont },
        { hp: 'refusé', document: 'refusé', stockage: 'refusé', base: 'refusé', pont: 'refusé' });
    }
    // the picture's handler, where the page lets it run, finds no bridge either
    for (const x of messages.filter((y) => y.startsWith('img:'))) assert.equal(x, 'img:refusé');
    // nothing reached the native side: the window kept its title, no box was shown
    assert.match((await p.geometrie(ed)).titre, /^QMatch — sans titre/);
    assert.equal(await p.eval(ed, 'return document.querySelector("dialog[open]") === null'), true);
  });
});
