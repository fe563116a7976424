// Recording in Chromium with a fake microphone that plays WAV files made
// with espeak-ng and sox: the recording ends about 1.2 s after the speech,
// after 8 s of silence, or at the tick after a stop request; the recording's
// samples reach the recogniser at 16 kHz; the library gets exactly its
// settings and the pipeline its arguments. The recogniser is a stand-in
// module that records its calls.
import { describe, test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { rmSync } from 'node:fs';
import { servir, avecPage } from '../outils/navigateur.mjs';
import { MOTEUR_FACTICE, outilsSon, fichiersSon, navigateurMicro } from './outils-oral.mjs';

const PAGE = `<!DOCTYPE html><html><head><meta charset="utf-8"><title>essai</title></head><body>
<script>window.ORAL_BASE = '/moteur';</script>
<script src="/oral/oral.js"></script></body></html>`;

// Times of every tick of the silence watch with the loudness it read, of the
// watch's end, and of the recorder's start and stop.
function espion() {
  window.__ticks = [];
  const si = window.setInterval.bind(window);
  const ci = window.clearInterval.bind(window);
  // a tick's loudness is the one it reads itself (noted once it has run;
  // read before, it would be the previous tick's)
  window.setInterval = (f, ms, ...a) => (window.__veille = performance.now(), si(() => {
    const tick = { t: performance.now(), ecart: undefined };
    window.__ticks.push(tick);
    f();
    tick.ecart = window.__dernierEcart;
  }, ms, ...a));
  window.clearInterval = (id) => {
    window.__fin = { t: performance.now(), ticks: window.__ticks.length };
    ci(id);
  };
  const lire = AnalyserNode.prototype.getByteTimeDomainData;
  AnalyserNode.prototype.getByteTimeDomainData = function (valeurs) {
    lire.call(this, valeurs);
    let m = 0;
    for (const v of valeurs) m = Math.max(m, Math.abs(v - 128));
    window.__dernierEcart = m;
  };
  const demarrer = MediaRecorder.prototype.start;
  const arreter = MediaRecorder.prototype.stop;
  MediaRecorder.prototype.start = function (...a) { window.__debut = performance.now(); return demarrer.apply(this, a); };
  MediaRecorder.prototype.stop = function (...a) { window.__arret = performance.now(); return arreter.apply(this, a); };
}

// Records once through the page's toolbox and hands the samples to the recogniser.
const enregistrerEtReconnaitre = () => window.eval(`(async () => {
  window.__arretOral = { demande: false };
  const reconnaitre = await oralOutils.moteur();
  const echantillons = await oralOutils.enregistrer(window.__arretOral);
  const r = await reconnaitre(echantillons);
  const sec = (t) => (t - window.__debut) / 1000;
  const ecart = window.__ticks.map((k) => ({ t: sec(k.t), son: k.ecart > 12 }));
  const veille = window.__ticks.map((k) => (k.t - window.__veille) / 1000);
  return { texte: r.text, n: echantillons.length, duree: sec(window.__arret), ticks: ecart, veille, fin: window.__fin, journal: window.__journalOral };
})()`);

// About `duree` seconds of 16 kHz samples: never more than a quarter of a
// second beyond it; up to a second short of it, as the fake device's sound
// may start late after the recorder on a busy machine.
function environ16k(n, duree) {
  assert.ok(n <= (duree + 0.25) * 16000 && n >= (duree - 1) * 16000, `${n} échantillons pour ${duree} s`);
}

const sonsPresents = outilsSon();

describe('recording with a fake microphone', { skip: !sonsPresents && 'espeak-ng ou sox absent' }, () => {
  let sons;
  let serveur;
  before(async () => {
    sons = fichiersSon();
    serveur = await servir({ '/oral/': 'web/genere/oral', '/moteur/': MOTEUR_FACTICE }, {
      '/essai.html': (req, res) => { res.writeHead(200, { 'content-type': 'text/html; charset=utf-8' }); res.end(PAGE); },
    });
  });
  after(async () => {
    await serveur?.fermer();
    if (sons) rmSync(sons.dossier, { recursive: true, force: true });
  });

  async function avecMicro(wav, corps) {
    const nav = await navigateurMicro(wav);
    try {
      await avecPage(nav, { url: `${serveur.url}essai.html`, scripts: [`(${espion})();`] }, async ({ page }) => {
        await page.waitForFunction(() => window.oralOutils);
        await corps(page);
      });
    } finally {
      await nav.close();
    }
  }

  test('speech then silence: the recording ends at the first tick 1.2 s after the last sound; its samples reach the recogniser', async () => {
    await avecMicro(sons.parole, async (page) => {
      const r = await page.evaluate(enregistrerEtReconnaitre);
      const sons_ = r.ticks.filter((k) => k.son);
      assert.ok(sons_.length > 3, 'la parole est entendue');
      const dernier = sons_.at(-1).t;
      // the last sound is the end of the sentence in the file
      assert.ok(Math.abs(dernier - sons.finParole) < 0.35, `dernier son à ${dernier} s, fin de la phrase à ${sons.finParole} s`);
      // the watch ends at the first tick more than 1.2 s after it (the page
      // reads the whole milliseconds of its clock, the test the fractions of
      // another: they may differ by one)
      const fin = r.ticks[r.fin.ticks - 1].t;
      const grain = 0.002;
      assert.ok(fin - dernier > 1.2 - grain, `fin ${fin}, dernier son ${dernier}`);
      assert.ok(r.ticks.slice(0, r.fin.ticks - 1).every((k) => !(k.t - dernier > 1.2 + grain)));
      assert.equal(r.ticks.length, r.fin.ticks);
      // about the recording's length, at 16 kHz, reaches the recogniser
      environ16k(r.n, r.duree);
      assert.deepEqual(r.journal.at(-1), { echantillons: r.n, type: '[object Float32Array]' });
      // the library's settings and the pipeline's arguments, exactly
      const base = new URL('/moteur/', serveur.url).href;
      assert.deepEqual(r.journal[0], {
        pipeline: ['automatic-speech-recognition', 'Xenova/whisper-tiny.en', { dtype: 'q8', device: 'wasm' }],
        env: {
          backends: { onnx: { wasm: { wasmPaths: `${base}lib/`, numThreads: 1 } } },
          allowRemoteModels: false, allowLocalModels: true, localModelPath: `${base}modeles/`, useBrowserCache: false,
        },
      });
      assert.equal(r.texte, ' [BLANK_AUDIO]');
    });
  });

  test('silence from the start: the recording ends at the first tick after 8 s', async () => {
    await avecMicro(sons.silence, async (page) => {
      const r = await page.evaluate(enregistrerEtReconnaitre);
      assert.ok(r.ticks.every((k) => !k.son));
      // times from the start of the watch
      const fin = r.veille[r.fin.ticks - 1];
      const avant = r.veille[r.fin.ticks - 2];
      assert.ok(fin > 8 && avant <= 8.01, `fin ${fin}, tick d'avant ${avant}`);
      environ16k(r.n, r.duree);
    });
  });

  test('a stop request ends the recording at the next tick, and what was recorded is decoded', async () => {
    await avecMicro(sons.parole, async (page) => {
      const r = await page.evaluate(async () => {
        const arret = { demande: false };
        const enCours = oralOutils.enregistrer(arret);
        while (window.__ticks.length < 6) await new Promise((ok) => setTimeout(ok, 20));
        const demande = { t: performance.now(), ticks: window.__ticks.length };
        arret.demande = true;
        const echantillons = await enCours;
        return { demande, fin: window.__fin, n: echantillons.length, duree: (window.__arret - window.__debut) / 1000 };
      });
      assert.equal(r.fin.ticks, r.demande.ticks + 1);
      assert.ok(r.fin.t - r.demande.t <= 100 + 50, `${r.fin.t - r.demande.t} ms`);
      environ16k(r.n, r.duree);
    });
  });
});
