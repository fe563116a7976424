// The speech practice in the real program under Xvfb: the recogniser's
// library and runtime load from the program's files in its WebKitGTK window
// and run a one-node ONNX model; the QQuiz editor's practice dialog records
// WebKit's mock microphone (MediaRecorder and the decoding of its sound go
// through GStreamer), says that the engine did not load when the build
// carries no model, speaks the sentence with one of the platform's English
// voices, and marks the words of a stand-in recogniser's answer; the QSpeak
// editor's preview, an opaque frame, gets its verdict through the editor.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { programmesSousXvfb, ouvrirEditeur, attendreQue, capture, peinte, saisirDans, BUILD } from './outils-hote.mjs';
import { modeleOnnxNeg } from '../oral/outils-oral.mjs';

const { avecProgramme, ecran } = programmesSousXvfb();

test('the library and its runtime run a model in the program\'s window', async () => {
  await avecProgramme({ fixtures: true }, async (p) => {
    await p.attendre(peinte('main'));
    const chargee = p.suivant((e) => e.chargee && e.chargee.fenetre === 'main' && /runtime-oral/.test(e.chargee.adresse));
    await p.eval('main', "location.href = 'runtime-oral.html'; return 1");
    await chargee;
    const modele = Buffer.from(modeleOnnxNeg(3)).toString('base64');
    const r = await p.eval('main', `return essayerRuntime(${JSON.stringify(modele)})`);
    assert.deepEqual(r, { y: [-1, 2, -3.5], pipeline: 'function', memeRuntime: true, fils: 1 });
  });
});

// an element's text, each of the program's icons in it as {its name}
const texteDe = (id) => `return [...document.getElementById(${JSON.stringify(id)}).childNodes]
  .map((n) => (n.getAttribute?.('data-icone') ? '{' + n.getAttribute('data-icone') + '}' : n.textContent)).join('')`;

test('the practice dialog: no model, then a stand-in recogniser; the mock microphone recorded', async () => {
  await avecProgramme({ env: { QB_CONTROLE_MICRO_FACTICE: '1' } }, async (p) => {
    const ed = await ouvrirEditeur(p, 'jquiz');
    assert.equal(await p.eval(ed, "return document.getElementById('t-oral').hidden"), false);
    // the build carries no model: the dialog says so, naming it
    await p.eval(ed, "ouvrirOral(['I get up at seven.', 'Where is the station ?']); return 1");
    const etat = await attendreQue(() => p.eval(ed, texteDe('oral-etat')), (t) => t.startsWith('Le moteur ne s’est pas chargé'), 'échec du moteur');
    assert.match(etat, /^Le moteur ne s’est pas chargé : speech model not found: Xenova\/whisper-tiny\.en /);
    assert.equal(await p.eval(ed, "return document.getElementById('oral-micro').disabled"), true);
    assert.equal(await p.eval(ed, texteDe('oral-num')), 'Phrase 1 sur 2');

    // a stand-in recogniser; the recording is the mock microphone's
    // (the recorder's start and stop noted in the page's own time)
    await p.eval(ed, `window.__echantillons = [];
      window.__enregistrement = {};
      const { start, stop } = MediaRecorder.prototype;
      MediaRecorder.prototype.start = function (...a) { window.__enregistrement.debut = performance.now(); return start.apply(this, a); };
      MediaRecorder.prototype.stop = function (...a) { window.__enregistrement.fin = performance.now(); return stop.apply(this, a); };
      window.__moteurReel = oralOutils.moteur;
      oralOutils.moteur = async () => async (e) => { window.__echantillons.push(e.length); return { text: ' i get up at seven [BLANK_AUDIO]' }; };
      ouvrirOral(['I get up at seven.', 'Where is the station ?']); return 1`);
    await attendreQue(() => p.eval(ed, texteDe('oral-etat')), (t) => /^Prêt \(\d+\.\d s\)\. Cliquez sur \{mic\}et dites la phrase\.$/.test(t), 'prêt');
    // Listen: the sentence spoken by one of the platform's English voices
    const voix = await p.eval(ed, `const vues = speechSynthesis.getVoices().length ? speechSynthesis.getVoices()
        : await new Promise((ok) => speechSynthesis.addEventListener('voiceschanged', () => ok(speechSynthesis.getVoices()), { once: true }));
      window.__dits = [];
      const dire = speechSynthesis.speak.bind(speechSynthesis);
      speechSynthesis.speak = (u) => { window.__dits.push({ texte: u.text, langue: u.lang, voix: u.voice && u.voice.lang, vitesse: u.rate }); dire(u); };
      document.getElementById('oral-ecoute').click();
      return vues.map((v) => v.lang)`);
    assert.ok(voix.some((l) => /^en[-_]/i.test(l)), JSON.stringify(voix));
    const [dit] = await p.eval(ed, 'return window.__dits');
    assert.deepEqual({ ...dit, voix: /^en[-_]/i.test(dit.voix), vitesse: Math.round(dit.vitesse * 100) / 100 }, { texte: 'I get up at seven.', langue: 'en-GB', voix: true, vitesse: 0.9 });
    await p.eval(ed, "document.getElementById('oral-micro').click(); return 1");
    await attendreQue(() => p.eval(ed, texteDe('oral-micro')), (t) => t === '{square}Je vous écoute…', 'enregistrement');
    // the mock microphone's tone never falls silent: the recording lasts its 8 s
    const verdict = await attendreQue(() => p.eval(ed, texteDe('oral-verdict')), (t) => t !== '', 'verdict');
    // how long it recorded, from the recorder's start to its stop in the page
    // (the test's own clock would add the decoding, the recogniser and the
    // polling, seconds more on a busy machine)
    const duree = await p.eval(ed, 'return (window.__enregistrement.fin - window.__enregistrement.debut) / 1000');
    assert.equal(verdict, '{circle-check}Bien !');
    assert.equal(await p.eval(ed, texteDe('oral-micro')), '{mic}Parler');
    assert.match(await p.eval(ed, texteDe('oral-entendu')), /^J’ai entendu : « i get up at seven » \(\d+\.\d s\)$/);
    assert.equal(await p.eval(ed, "return document.getElementById('oral-phrase').innerHTML"),
      '<span class="ok">I</span> <span class="ok">get</span> <span class="ok">up</span> <span class="ok">at</span> <span class="ok">seven.</span>');
    // the recording, decoded at 16 kHz: about the time it lasted
    const [n] = await p.eval(ed, 'return window.__echantillons');
    // (never beyond it; short of it by what the mock device's sound started
    // late, seconds on a busy machine, but never a chunk or two of it only)
    assert.ok(n > (duree / 2) * 16000 && n < (duree + 0.5) * 16000, `${n} échantillons pour environ ${duree} s`);
    mkdirSync(join(BUILD, 'captures'), { recursive: true });
    capture(ecran(), join(BUILD, 'captures', 'oral-dialogue.png'));
    // Escape closes the dialog
    await p.eval(ed, "document.dispatchEvent(new KeyboardEvent('keydown', { key: 'Escape', bubbles: true })); return 1");
    assert.equal(await p.eval(ed, "return document.getElementById('voile-oral').hidden"), true);
    // the dialog as it shows when the build carries no model
    await p.eval(ed, "oralOutils.moteur = window.__moteurReel; ouvrirOral(['I get up at seven.']); return 1");
    await attendreQue(() => p.eval(ed, texteDe('oral-etat')), (t) => t.startsWith('Le moteur ne s’est pas chargé'), 'échec du moteur');
    capture(ecran(), join(BUILD, 'captures', 'oral-sans-modele.png'));
  });
});

// What the QSpeak preview's frame may reach in this host: a frame of the
// program's origin, let by its page, gets the microphone and the engine's
// files; an opaque (sandboxed) frame gets the microphone only when its page
// names every origin in its "allow" attribute, and none of the program's
// files by a module import or a fetch.
test('the microphone and the engine\'s files in frames of a program page', async () => {
  await avecProgramme({ fixtures: true, env: { QB_CONTROLE_MICRO_FACTICE: '1' } }, async (p) => {
    await p.attendre(peinte('main'));
    await p.eval('main', "location.href = 'essai-micro-cadres.html'; return 1");
    const rapports = await attendreQue(() => p.eval('main', 'return window.rapports || []'), (r) => r.length === 3, 'rapports des cadres');
    const parCadre = Object.fromEntries(rapports.map(({ cadre, ...r }) => [cadre, r]));
    const refus = 'refuse : NotAllowedError';
    assert.deepEqual(parCadre, {
      '?meme': { origine: 'qb://app', micro: 'accorde 1', module: 'charge function', fetch: 'ok 200' },
      '?isole': { origine: 'null', micro: refus, module: 'refuse : TypeError', fetch: 'refuse' },
      '?isole-etoile': { origine: 'null', micro: 'accorde 1', module: 'refuse : TypeError', fetch: 'refuse' },
    });
  });
});

// The QSpeak editor's page preview in the program's window: a probe added
// to the previewed page reports what the frame reaches and clicks "Speak";
// the editor records the mock microphone and its stand-in recogniser
// answers; the verdict comes back to the frame through the relay.
const SONDE_ORALE = `(function () {
  function essai(f) { try { return String(f()); } catch (e) { return 'refusé'; } }
  var dire = function (quoi, v) { window.parent.postMessage({ sonde: quoi, valeur: v }, '*'); };
  dire('cadre', { origine: String(self.origin), hp: essai(function () { return typeof window.top.hp; }),
    document: essai(function () { return window.parent.document.title; }), stockage: essai(function () { return localStorage.length; }) });
  var clique = false;
  new MutationObserver(function () {
    var etat = document.getElementById('o-etat');
    var bouton = document.getElementById('o-micro');
    var verdict = document.querySelector('.o-verdict');
    if (!clique && etat && /^Ready\\./.test(etat.textContent) && bouton && !bouton.disabled) { clique = true; bouton.click(); }
    if (verdict && verdict.textContent && bouton && !bouton.classList.contains('enreg') && /^🎤/.test(bouton.textContent)) {
      dire('verdict', { verdict: verdict.textContent, entendu: document.querySelector('.o-entendu').textContent });
    }
  }).observe(document.documentElement, { subtree: true, childList: true, characterData: true, attributes: true });
})();`;

test('the QSpeak preview: an opaque frame whose speech is recorded and recognised by the editor', async () => {
  await avecProgramme({ env: { QB_CONTROLE_MICRO_FACTICE: '1' } }, async (p) => {
    const ed = await ouvrirEditeur(p, 'jspeak');
    await saisirDans(p, ed, '#items', 'I get up at seven.');
    await p.eval(ed, `window.__sondes = []; window.__echantillons = [];
      window.addEventListener('message', (e) => { if (e.data && e.data.sonde) window.__sondes.push(e.data); });
      oralOutils.moteur = async () => async (e) => { window.__echantillons.push(e.length); return { text: ' i get up at seven' }; };
      const fabriquer = hp.apercuHtml;
      hp.apercuHtml = async (...a) => (await fabriquer(...a)).replace('</body>', '<script>' + ${JSON.stringify(SONDE_ORALE)} + '</' + 'script></body>');
      qbEditeur.executer('apercu'); return 1`);
    assert.deepEqual(await p.eval(ed, "const f = document.getElementById('apercu-cadre'); return [f.getAttribute('sandbox'), f.getAttribute('allow'), f.contentDocument === null]"),
      ['allow-scripts allow-modals', null, true]);
    // the mock microphone's tone never falls silent: the recording lasts its 8 s
    const sondes = await attendreQue(() => p.eval(ed, 'return window.__sondes'), (s) => s.some((x) => x.sonde === 'verdict'), 'verdict dans l’aperçu', 90000);
    assert.deepEqual(sondes.find((x) => x.sonde === 'cadre').valeur, { origine: 'null', hp: 'refusé', document: 'refusé', stockage: 'refusé' });
    assert.deepEqual(sondes.find((x) => x.sonde === 'verdict').valeur, { verdict: '✅ Well done!', entendu: 'I heard: « i get up at seven »' });
    const [n] = await p.eval(ed, 'return window.__echantillons');
    // (its decoding here gives about 7 s of it, the first second dropped: more than 6 s, never a chunk or two only)
    assert.ok(n > 6 * 16000 && n <= 8.5 * 16000, `${n} échantillons`);
  });
});
