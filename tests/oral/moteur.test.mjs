// The speech layer's pure parts under node: the engine folder, its loading
// shared and retried, the addresses a page may load it from, the silence
// watch, the system voice and whether there is one, and the build of the
// scripts and of the recogniser's runtime files.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { dossierMoteur, creerMoteur, adressePermise, MODELE, BIBLIOTHEQUE, MODELE_ABSENT } from '../../oral/moteur.mjs';
import { tic, ecartMax, SILENCE_MS, DUREE_MAX_MS } from '../../oral/enregistrement.mjs';
import { voixAnglaise, creerVoix, ATTENTE_VOIX_MS } from '../../oral/voix.mjs';
import { pointerImports, scriptsOraux, SCRIPTS_PAGE } from '../../oral/scripts.mjs';
import { MAGASIN_MODELES } from '../../moteur/magasin.mjs';

test('the engine folder: ORAL_BASE resolved against the page, always with its final "/"', () => {
  const page = 'https://ecole.example/exos/jspeak.htm';
  const cas = [
    [undefined, 'https://ecole.example/exos/oral/'],
    ['', 'https://ecole.example/exos/oral/'],
    ['oral/', 'https://ecole.example/exos/oral/'],
    ['https://cdn.example/moteur', 'https://cdn.example/moteur/'],
    ['https://cdn.example/moteur/', 'https://cdn.example/moteur/'],
    ['/commun/oral', 'https://ecole.example/commun/oral/'],
    ['./', 'https://ecole.example/exos/'],
  ];
  for (const [base, attendu] of cas) assert.equal(dossierMoteur(base, page), attendu, String(base));
});

test('an engine loaded over https or from the page\'s own origin only', () => {
  const page = 'http://127.0.0.1:8000/exos/p.htm';
  const cas = [
    ['https://cdn.example/oral/', true],
    ['http://127.0.0.1:8000/commun/oral/', true],
    ['http://cdn.example/oral/', false],
    ['file:///srv/oral/', false],
    ['data:text/javascript,x/', false],
  ];
  for (const [base, attendu] of cas) assert.equal(adressePermise(base, page), attendu, base);
});

test('loading: one loading shared by every caller, a failure forgotten, the settings and the pipeline call', async () => {
  const appels = [];
  let echouer = true;
  const importer = async (adresse) => {
    appels.push(['import', adresse]);
    if (echouer) throw new Error('module absent');
    const env = { backends: { onnx: { wasm: {} } } };
    return {
      env,
      pipeline: async (...args) => {
        appels.push(['pipeline', args, structuredClone(env)]);
        return async () => ({ text: 'hello' });
      },
    };
  };
  const base = 'https://ecole.example/oral/';
  const moteur = creerMoteur(base, importer, 'https://ecole.example/p.htm');
  const [a, b] = [moteur(), moteur()];
  assert.equal(a, b);
  await assert.rejects(a, /module absent/);
  echouer = false;
  const [c, d] = [moteur(), moteur()];
  assert.equal(c, d);
  assert.equal(await c, await d);
  assert.deepEqual(appels.map((x) => x[0]), ['import', 'import', 'pipeline']);
  assert.equal(appels[1][1], base + BIBLIOTHEQUE);
  assert.deepEqual(appels[2][1], ['automatic-speech-recognition', MODELE, { dtype: 'q8', device: 'wasm' }]);
  assert.deepEqual(appels[2][2], {
    allowRemoteModels: false, allowLocalModels: true, localModelPath: `${base}modeles/`, useBrowserCache: false,
    backends: { onnx: { wasm: { wasmPaths: `${base}lib/`, numThreads: 1 } } },
  });
  // a loading that fails for want of the model says so, naming it
  const sansModele = async () => ({ env: { backends: { onnx: { wasm: {} } } }, pipeline: async () => { throw new SyntaxError('Unexpected token'); } });
  const absent = creerMoteur(base, sansModele, null, async () => ({ ok: false, status: 500 }));
  await assert.rejects(absent(), { name: MODELE_ABSENT, message: `speech model not found: ${MODELE} (${base}modeles/${MODELE}/config.json)` });
  const present = creerMoteur(base, sansModele, null, async () => ({ ok: true }));
  await assert.rejects(present(), { name: 'SyntaxError' });
  // an address the page may not load from: nothing imported
  const refuse = creerMoteur('http://ailleurs.example/oral/', importer, 'https://ecole.example/p.htm');
  const avant = appels.length;
  await assert.rejects(refuse(), /refused/);
  assert.equal(appels.length, avant);
});

test('the file list names the runtime and the model the engine loads', () => {
  const liste = JSON.parse(readFileSync(new URL('../../oral/manifeste.json', import.meta.url), 'utf8'));
  assert.deepEqual(liste, [...liste].sort());
  assert.deepEqual(liste.filter((e) => e.startsWith('lib/')),
    ['lib/ort-wasm-simd-threaded.jsep.mjs', 'lib/ort-wasm-simd-threaded.jsep.wasm', 'lib/ort.bundle.min.mjs', BIBLIOTHEQUE]);
  assert.deepEqual(liste.filter((e) => !e.startsWith('lib/')).map((e) => e.replace(`modeles/${MODELE}/`, '')), [
    'config.json', 'generation_config.json', 'onnx/decoder_model_merged_quantized.onnx', 'onnx/encoder_model_quantized.onnx',
    'preprocessor_config.json', 'tokenizer.json', 'tokenizer_config.json',
  ]);
});

test('the silence watch: 12 from 128 is silence, 13 is sound; the pause, the longest recording, the stop request', () => {
  assert.equal(ecartMax(Uint8Array.from([128, 140, 116])), 12);
  assert.equal(ecartMax(Uint8Array.from([128, 115])), 13);
  const etat = { debut: 0, dernierSon: 0, parle: false };
  assert.equal(tic(etat, 12, 100, { demande: false }), false);
  assert.equal(etat.parle, false);
  assert.equal(tic(etat, 13, 500, { demande: false }), false);
  assert.deepEqual(etat, { debut: 0, dernierSon: 500, parle: true });
  assert.equal(tic(etat, 0, 500 + SILENCE_MS, {}), false);
  assert.equal(tic(etat, 0, 600 + SILENCE_MS, {}), true);
  const muet = { debut: 0, dernierSon: 0, parle: false };
  assert.equal(tic(muet, 0, DUREE_MAX_MS, {}), false);
  assert.equal(tic(muet, 0, DUREE_MAX_MS + 100, {}), true);
  assert.equal(tic({ debut: 0, dernierSon: 0, parle: false }, 0, 100, { demande: true }), true);
});

test('the first English voice', () => {
  const voix = [{ lang: 'fr-FR' }, { lang: 'EN_us', n: 1 }, { lang: 'en-GB', n: 2 }];
  assert.equal(voixAnglaise(voix).n, 1);
  assert.equal(voixAnglaise([{ lang: 'english' }]), null);
  assert.equal(voixAnglaise(undefined), null);
});

// A window whose speech synthesis has the voices `voix` (none: no
// synthesis); its steps: 'vide' and 'voix' fire voiceschanged with that
// list, 'lire' asks for a sentence, 'debut' starts the last one.
function fenetreVoix(voix, { phrases = true } = {}) {
  const ecouteurs = [];
  const dits = [];
  // the window's timers, run when the test says the time has passed
  let minuteurs = new Map();
  let n = 0;
  const fenetre = {
    speechSynthesis: voix && {
      getVoices: () => voix,
      addEventListener: (nom, f) => { if (nom === 'voiceschanged') ecouteurs.push(f); },
      speak: (u) => dits.push(u),
      cancel() {},
    },
    SpeechSynthesisUtterance: phrases ? class extends EventTarget {} : undefined,
    setTimeout: (f, ms) => { minuteurs.set(++n, { f, ms }); return n; },
    clearTimeout: (id) => minuteurs.delete(id),
  };
  const erreur = (nom) => Object.assign(new Event('error'), { error: nom });
  const faire = {
    vide: () => { voix.length = 0; ecouteurs.forEach((f) => f()); },
    voix: () => { voix.push({ lang: 'en-US' }); ecouteurs.forEach((f) => f()); },
    debut: () => dits.at(-1).dispatchEvent(new Event('start')),
    echec: () => dits.at(-1).dispatchEvent(erreur('synthesis-failed')),
    annulee: () => dits.at(-1).dispatchEvent(erreur('interrupted')),
    temps: () => {
      const dus = [...minuteurs.values()];
      minuteurs = new Map();
      for (const { f, ms } of dus) {
        assert.equal(ms, ATTENTE_VOIX_MS);
        f();
      }
    },
  };
  return { fenetre, faire };
}

test('whether the browser has a voice: told when known, at each change only', () => {
  const cas = [
    // [voices at first, steps, what the watcher is told, by step]
    [[{ lang: 'en-GB' }], ['lire', 'vide', 'voix', 'temps'], [true, true, false, true, true]],
    // voices that come late are no fault; an empty list told by the browser is
    [[], ['voix'], [null, true]],
    [[], ['vide', 'voix'], [null, false, true]],
    // an empty list and no word of the browser: a sentence asked for waits
    // to start; one that fails or is still waiting tells it, one that
    // starts withdraws it; a sentence cut by the next one tells nothing
    [[], ['lire', 'lire', 'debut', 'temps'], [null, null, null, true, true]],
    [[], ['lire', 'temps', 'debut'], [null, null, false, true]],
    [[], ['lire', 'echec', 'temps'], [null, null, false, false]],
    [[], ['lire', 'annulee', 'lire', 'voix', 'temps'], [null, null, null, null, true, true]],
    [null, [], [false]],
  ];
  for (const [voix, etapes, attendu] of cas) {
    const { fenetre, faire } = fenetreVoix(voix && [...voix]);
    const v = creerVoix(fenetre);
    const dit = [];
    v.veillerVoix((oui) => dit.push(oui));
    const vus = [dit.at(-1) ?? null];
    for (const e of etapes) {
      if (e === 'lire') v.lire('Hello');
      else faire[e]();
      vus.push(dit.at(-1) ?? null);
    }
    assert.deepEqual(vus, attendu, JSON.stringify([voix, etapes]));
    // each change told once
    assert.deepEqual(dit, dit.filter((x, i) => x !== dit[i - 1]), JSON.stringify([voix, etapes]));
  }
  // speech synthesis without sentences to speak: no voice
  const { fenetre } = fenetreVoix([{ lang: 'en-GB' }], { phrases: false });
  const dit = [];
  creerVoix(fenetre).veillerVoix((oui) => dit.push(oui));
  assert.deepEqual(dit, [false]);
});

test('the QSpeak page gets the same script text as the program\'s own copy', () => {
  const textes = scriptsOraux();
  for (const nom of SCRIPTS_PAGE) {
    assert.equal(Buffer.from(MAGASIN_MODELES[`/moteur/templates/speak/${nom}`], 'base64').toString(), textes[nom], nom);
  }
  assert.ok(!/\bexport\b|^import /m.test(textes['oral.js']));
});

test('the library\'s imports of the runtime are pointed at the file beside it; any other module name stops the build', () => {
  const texte = 'import*as e from"onnxruntime-common";import*as t from"onnxruntime-web";const x=`"${e}"`;import("./y.js");';
  assert.equal(pointerImports(texte),
    'import*as e from"./ort.bundle.min.mjs";import*as t from"./ort.bundle.min.mjs";const x=`"${e}"`;import("./y.js");');
  assert.throws(() => pointerImports('import*as t from"onnxruntime-web";'), /onnxruntime-common/);
  assert.throws(() => pointerImports('import*as e from"onnxruntime-common";import*as t from"onnxruntime-web";import s from"sharp";'), /sharp/);
});
