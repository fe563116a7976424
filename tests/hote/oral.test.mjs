// The speech practice in the real program under Xvfb: the recogniser's
// library and runtime load from the program's files in its WebKitGTK window
// and run a one-node ONNX model; the QQuiz editor offers no practice dialog
// when the build carries no model, and the dialog, opened all the same,
// says so in one sentence; with a stand-in recogniser it records WebKit's
// mock microphone (MediaRecorder and the decoding of its sound go through
// GStreamer), speaks the sentence with one of the platform's English voices,
// and marks the words of the stand-in's answer; the QSpeak editor's preview,
// an opaque frame, gets its verdict through the editor. The QSpeak editor of
// the build as shipped: its notice, a page for listening created with
// nothing copied beside it, and its preview (the preview button's tooltip
// gone) gone through to the end, eight sentences, by keyboard then by
// pointer.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { existsSync, mkdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import {
  programmesSousXvfb, ouvrirEditeur, attendreQue, capture, peinte, saisirDans, dossiersUtilisateur, gestionnaireFactice, BUILD,
} from './outils-hote.mjs';
import { modeleOnnxNeg, modeleDuBuild } from '../oral/outils-oral.mjs';

const { avecProgramme, ecran } = programmesSousXvfb();
// what the build as shipped does: a build given a model is tested by the opt-in test with the model
const avecModele = modeleDuBuild() !== null && 'la construction porte un modèle de reconnaissance (QB_MODELE_ORAL)';

function xdotool(...args) {
  const r = spawnSync('xdotool', args.map(String), { env: { ...process.env, DISPLAY: ecran() }, encoding: 'utf8' });
  if (r.status !== 0) throw new Error(`xdotool ${args.join(' ')} : ${r.stderr}`);
  return r.stdout.trim();
}

// The sizes of the program's tooltip windows on the screen (GTK shows a
// tooltip as a window of its own, named after the program).
function infobulles() {
  const r = spawnSync('xwininfo', ['-root', '-children'], { env: { ...process.env, DISPLAY: ecran() }, encoding: 'utf8' });
  return [...r.stdout.matchAll(/"quillamberton": \("quillamberton" "Quillamberton"\)\s+(\d+x\d+)/g)].map((m) => m[1]).filter((t) => t !== '10x10');
}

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

test('the practice dialog: no model, then a stand-in recogniser; the mock microphone recorded', { skip: avecModele }, async () => {
  await avecProgramme({ env: { QB_CONTROLE_MICRO_FACTICE: '1' } }, async (p) => {
    const ed = await ouvrirEditeur(p, 'jquiz');
    // the build carries no model: no practice dialog offered
    assert.deepEqual(await p.eval(ed, "return [window.__QB_RECONNAISSANCE, document.getElementById('t-oral').hidden]"), [false, true]);
    // opened all the same, it says so in one sentence, naming no model and no address
    await p.eval(ed, "ouvrirOral(['I get up at seven.', 'Where is the station ?']); return 1");
    const etat = await attendreQue(() => p.eval(ed, texteDe('oral-etat')), (t) => t.startsWith('Cette version'), 'échec du moteur');
    assert.equal(etat, 'Cette version du programme n’a pas de moteur de reconnaissance vocale : l’entraînement oral n’est pas disponible.');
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
    await attendreQue(() => p.eval(ed, texteDe('oral-etat')), (t) => t.startsWith('Cette version'), 'échec du moteur');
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
    // (as a program that carries the recogniser, the recogniser a stand-in)
    await p.eval(ed, `window.__sondes = []; window.__echantillons = [];
      window.addEventListener('message', (e) => { if (e.data && e.data.sonde) window.__sondes.push(e.data); });
      hp.reconnaissanceVocale = true;
      oralOutils.moteur = async () => async (e) => { window.__echantillons.push(e.length); return { text: ' i get up at seven' }; };
      const fabriquer = hp.apercuHtml;
      hp.apercuHtml = async (...a) => (await fabriquer(...a)).replace('</body>', '<script>' + ${JSON.stringify(SONDE_ORALE)} + '</' + 'script></body>');
      qbSonde.executer('apercu'); return 1`);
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

// Reports from the previewed QSpeak page, by message to the editor: its
// card, where the focus is, where its buttons are, and its end.
const SONDE_CARTE = `(function () {
  function q(s) { return document.querySelector(s); }
  function centre(e) { if (!e || e.hidden) return null; var r = e.getBoundingClientRect(); return [Math.round(r.left + r.width / 2), Math.round(r.top + r.height / 2)]; }
  function dire() {
    window.parent.postMessage({ sonde: 'carte', valeur: {
      prog: q('.prog') ? q('.prog').textContent : null, etat: q('#o-etat').textContent,
      focus: document.hasFocus() && document.activeElement ? document.activeElement.className : null,
      parler: !!q('#o-micro') && !q('#o-micro').hidden,
      ecouter: centre(q('.o-ecouter')), suivant: centre(q('.o-suivant')), recommencer: centre(q('.o-recommencer')),
      bilan: [].map.call(document.querySelectorAll('ul.bilan li'), function (l) { return l.textContent; }), score: !!q('.grand'),
    } }, '*');
  }
  new MutationObserver(dire).observe(document.documentElement, { subtree: true, childList: true, characterData: true, attributes: true });
  document.addEventListener('focusin', dire);
  window.addEventListener('focus', dire);
  dire();
})();`;

const PHRASES = ['Good morning.', 'How are you?', 'I get up at 7.', 'Where is the station?', 'It is ten o\'clock.',
  'The cat sleeps on the sofa.', 'See you tomorrow.', 'Thank you very much.'];

test('QSpeak in the build as shipped: the notice, a page for listening created with nothing beside it, its preview to the end by keyboard and by pointer', { skip: avecModele }, async () => {
  const dossiers = dossiersUtilisateur();
  const ouvertures = gestionnaireFactice(dossiers, ['text/html']);
  const d = join(dossiers.base, 'exercices');
  mkdirSync(d);
  mkdirSync(join(BUILD, 'captures'), { recursive: true });
  try {
    await avecProgramme({ dossiers }, async (p) => {
      const ed = await ouvrirEditeur(p, 'jspeak');
      // said before the teacher works; no copy of about 63 MB offered
      assert.deepEqual(await p.eval(ed, `return [hp.reconnaissanceVocale, !document.querySelector('.si-sans-reconnaissance').hidden,
        document.querySelector('#moteur option[value="local"]').textContent, document.querySelector('.si-local').hidden]`),
      [false, true, 'aucun (écoute seulement)', true]);
      await saisirDans(p, ed, '#items', PHRASES.join('\n'));

      // the page: created, no engine folder beside it, no box
      const ouvert = p.suivant((e) => e.dialogue_ouvert);
      await p.eval(ed, 'document.querySelector("[data-creer]").click(); return 1');
      assert.equal((await ouvert).dialogue_ouvert.genre, 'enregistrer');
      p.envoyer({ enregistrer: { dossier: d, nom: 'ecoute.htm' } });
      await attendreQue(ouvertures, (l) => l.length > 0, 'page ouverte par le bureau');
      await attendreQue(() => p.eval(ed, 'return document.getElementById("etat").textContent'), (t) => /^Page créée : .*ecoute\.htm$/.test(t), 'page créée');
      assert.equal(existsSync(join(d, 'oral')), false);
      assert.match(readFileSync(join(d, 'ecoute.htm'), 'utf8'), /"ecouteSeule":true/);
      assert.equal(p.evenements.some((e) => e.dialogue_ouvert?.genre === 'boite'), false);

      // the preview, opened with the pointer on its button once its tooltip shows: the tooltip goes
      await p.eval(ed, `window.__carte = null; window.__dits = [];
        window.addEventListener('message', (e) => { if (e.data && e.data.sonde === 'carte') window.__carte = e.data.valeur; });
        const lire = oralOutils.lire; oralOutils.lire = (t) => { window.__dits.push(t); lire(t); };
        const fabriquer = hp.apercuHtml;
        hp.apercuHtml = async (...a) => (await fabriquer(...a)).replace('</body>', '<script>' + ${JSON.stringify(SONDE_CARTE)} + '</' + 'script></body>');
        return 1`);
      const g = await p.geometrie(ed);
      const [bx, by] = await p.eval(ed, `const r = document.getElementById('t-apercu').getBoundingClientRect();
        return [Math.round(r.x + r.width / 2), Math.round(r.y + r.height / 2)]`);
      xdotool('mousemove', '--sync', g.x + bx, g.y + by);
      await attendreQue(async () => infobulles(), (l) => l.length === 1, 'infobulle du bouton d’aperçu');
      xdotool('click', 1);
      const carte = (accepte, quoi) => attendreQue(() => p.eval(ed, 'return window.__carte'), (c) => !!c && accepte(c), quoi);
      let c = await carte((x) => x.prog === '1 / 8', 'aperçu ouvert');
      await attendreQue(async () => infobulles(), (l) => l.length === 0, 'infobulle fermée');
      // the message in the page's language, no address, no model's name; Speak not offered
      assert.deepEqual([c.etat, c.parler], ['Speaking practice is not available on this page.', false]);

      // by keyboard: into the frame, Listen then Next, eight times
      xdotool('windowfocus', '--sync', xdotool('search', '--onlyvisible', '--name', `^${g.titre.replace(/[*]/g, '\\$&')}$`));
      xdotool('key', '--clearmodifiers', 'Tab');
      for (let i = 1; i <= PHRASES.length; i++) {
        c = await carte((x) => x.prog === `${i} / 8` && x.focus === 'o-ecouter', `clavier : Écouter, phrase ${i}`);
        xdotool('key', '--clearmodifiers', 'Return');
        xdotool('key', '--clearmodifiers', 'Tab');
        await carte((x) => x.focus === 'o-suivant', `clavier : Suivant, phrase ${i}`);
        xdotool('key', '--clearmodifiers', 'Return');
      }
      c = await carte((x) => x.bilan.length === 8, 'fin au clavier');
      assert.deepEqual([c.bilan, c.score, c.focus], [PHRASES, false, 'primaire o-recommencer']);
      assert.deepEqual(await attendreQue(() => p.eval(ed, 'return window.__dits'), (l) => l.length === 8, 'phrases lues'), PHRASES);
      xdotool('key', '--clearmodifiers', 'Return');

      // by pointer: Listen then Next on each card
      const cadre = await p.eval(ed, `const r = document.getElementById('apercu-cadre').getBoundingClientRect(); return [r.x, r.y]`);
      const cliquer = ([x, y]) => xdotool('mousemove', '--sync', Math.round(g.x + cadre[0] + x), Math.round(g.y + cadre[1] + y), 'click', 1);
      for (let i = 1; i <= PHRASES.length; i++) {
        c = await carte((x) => x.prog === `${i} / 8`, `pointeur : phrase ${i}`);
        cliquer(c.ecouter);
        cliquer(c.suivant);
      }
      c = await carte((x) => x.bilan.length === 8, 'fin au pointeur');
      assert.deepEqual([c.bilan, c.score], [PHRASES, false]);
      await attendreQue(() => p.eval(ed, 'return window.__dits.length'), (n) => n === 16, 'phrases lues au pointeur');
      capture(ecran(), join(BUILD, 'captures', 'jspeak-apercu-ecoute-fin.png'));
      cliquer(c.recommencer);
      await carte((x) => x.prog === '1 / 8', 'recommencé');
      capture(ecran(), join(BUILD, 'captures', 'jspeak-apercu-ecoute.png'));
    });
  } finally {
    dossiers.effacer();
  }
});
