// The QSpeak preview in Chromium (native stand-in): its frame has an opaque
// origin, reaches neither the bridge nor a microphone of its own, and its
// speech goes through the editor page by messages. A sentence spoken into
// Chromium's fake microphone (espeak-ng) is recorded by the editor and its
// verdict shown in the frame; the stop request, a refused microphone and
// whether the editor has a voice cross the relay; a message from another
// window than the frame's parent, or than the editor's preview frame, is
// ignored.
import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import { rmSync } from 'node:fs';
import { preparer, canal, saisir } from './commun.mjs';
import { outilsSon, fichiersSon, navigateurMicro } from '../oral/outils-oral.mjs';

const PAGE = 'editeur-jspeak.html';
const envs = [];
after(async () => { for (const e of envs) await e.fermer(); });

/**
 * The QSpeak editor with `phrase` to repeat, its recogniser a stand-in
 * (`installer` runs in the editor page first), in a program that says it
 * carries one.
 */
async function avecApercuOral(env, phrase, installer, corps) {
  await env.avecEditeur({ page: PAGE, scripts: ['window.__QB_RECONNAISSANCE = true;'] }, async (page, o) => {
    await saisir(page, '#items', phrase);
    await page.evaluate(installer);
    await canal(page, 'apercu');
    const etat = page.frameLocator('#apercu-cadre').locator('#o-etat');
    await etat.filter({ hasText: /^Ready\. \(\d+\.\d s\)$/ }).waitFor();
    const cadre = await (await page.$('#apercu-cadre')).contentFrame();
    await corps(page, cadre);
    assert.deepEqual(o.erreurs, []);
  });
}

// Inside the frame: its origin, what it reaches of its parent and of the
// top window, its storage and a microphone of its own.
const CE_QUE_VOIT_LE_CADRE = async () => {
  const essai = (f) => {
    try {
      return f();
    } catch (e) {
      return e.name;
    }
  };
  let micro;
  try {
    const flux = await navigator.mediaDevices.getUserMedia({ audio: true });
    for (const piste of flux.getTracks()) piste.stop();
    micro = 'accordé';
  } catch (e) {
    micro = e.name;
  }
  return {
    origine: self.origin,
    hpParent: essai(() => typeof parent.hp),
    hpHaut: essai(() => typeof top.hp),
    stockage: essai(() => typeof localStorage),
    micro,
  };
};

const vue = (cadre) => cadre.evaluate(() => ({
  micro: document.getElementById('o-micro').textContent,
  verdict: document.querySelector('.o-verdict').textContent,
  entendu: document.querySelector('.o-entendu').textContent,
  phrase: document.getElementById('o-phrase').innerHTML,
}));

const finEssai = (cadre) => cadre.waitForFunction(() => document.querySelector('.o-verdict').textContent !== ''
  && document.getElementById('o-micro').textContent.startsWith('🎤'));

test('un cadre d’origine opaque ; la phrase dite au micro factice, enregistrée par l’éditeur, jugée dans l’aperçu', { skip: !outilsSon() && 'espeak-ng ou sox absent' }, async () => {
  const son = fichiersSon({ phrase: 'I get up at seven', apres: 3 });
  const env = await preparer({ lancer: () => navigateurMicro(son.parole) });
  envs.push(env);
  try {
    await avecApercuOral(env, 'I get up at seven.', () => {
      window.__oral = { reconnus: [], demandes: [] };
      oralOutils.moteur = async () => async (e) => {
        window.__oral.reconnus.push({ n: e.length, type: Object.prototype.toString.call(e) });
        return { text: ' I get up at seven [BLANK_AUDIO]' };
      };
      window.addEventListener('message', (e) => { if (e.data?.qbOral) window.__oral.demandes.push(e.data.qbOral); });
    }, async (page, cadre) => {
      assert.deepEqual(await page.$eval('#apercu-cadre', (f) => [f.getAttribute('sandbox'), f.getAttribute('allow')]), ['allow-scripts allow-modals', null]);
      // the bridge is there to be reached, but not from the frame
      assert.equal(await page.evaluate(() => typeof window.hp), 'object');
      const { micro, ...voit } = await cadre.evaluate(CE_QUE_VOIT_LE_CADRE);
      assert.deepEqual(voit, { origine: 'null', hpParent: 'SecurityError', hpHaut: 'SecurityError', stockage: 'SecurityError' });
      // no microphone of its own (an opaque origin: "SecurityError" in Chromium)
      assert.match(micro, /^(Security|NotAllowed)Error$/);
      await cadre.click('#o-micro');
      await finEssai(cadre);
      assert.deepEqual(await vue(cadre), {
        micro: '🎤 Speak',
        verdict: '✅ Well done!',
        entendu: 'I heard: « I get up at seven »',
        phrase: '<span class="ok">I</span> <span class="ok">get</span> <span class="ok">up</span> <span class="ok">at</span> <span class="ok">seven.</span>',
      });
      const { reconnus, demandes } = await page.evaluate(() => window.__oral);
      assert.deepEqual(demandes, ['veiller', 'moteur', 'taire', 'enregistrer', 'reconnaitre']);
      // the editor's recording of the spoken sentence, at 16 kHz, came back to be recognised
      assert.equal(reconnus.length, 1);
      assert.equal(reconnus[0].type, '[object Float32Array]');
      assert.ok(reconnus[0].n > son.dureeParole * 16000, `${reconnus[0].n} échantillons`);
    });
  } finally {
    rmSync(son.dossier, { recursive: true, force: true });
  }
});

test('le relais : micro refusé, arrêt demandé, voix absente ; les messages d’une autre fenêtre ne comptent pas, ni d’un côté ni de l’autre', async () => {
  const env = await preparer();
  envs.push(env);
  await avecApercuOral(env, 'Where is the station ?', () => {
    const o = { enregistrements: 0, reconnus: [], lus: [], temoins: 0, ids: [] };
    window.__oral = o;
    oralOutils.moteur = async () => async (e) => {
      o.reconnus.push(e.length);
      return { text: 'where is the station' };
    };
    oralOutils.lire = (t) => o.lus.push(t);
    // the editor's voice, told by the test
    oralOutils.veillerVoix = (rappel) => { o.voix = rappel; };
    // the first recording is refused; the next ones last until a stop is asked for
    oralOutils.enregistrer = (arret) => {
      o.enregistrements += 1;
      if (o.enregistrements === 1) return Promise.reject(new DOMException('refusé', 'NotAllowedError'));
      return new Promise((fini) => {
        const t = setInterval(() => {
          if (!arret.demande) return;
          clearInterval(t);
          fini(new Float32Array(8000));
        }, 10);
      });
    };
    window.addEventListener('message', (e) => {
      if (e.data === 'témoin') o.temoins += 1;
      if (e.data?.qbOral === 'enregistrer') o.ids.push(e.data.id);
    });
  }, async (page, cadre) => {
    // a refused microphone: the frame says so, as the student page does
    await cadre.click('#o-micro');
    await finEssai(cadre);
    assert.equal((await vue(cadre)).verdict, 'The microphone is blocked: please allow it in your browser or device settings.');

    // another frame of the editor page asks for a recording and a sentence spoken: nothing happens
    await page.evaluate(() => {
      const f = document.createElement('iframe');
      f.id = 'autre';
      f.sandbox = 'allow-scripts';
      f.srcdoc = '<p>autre</p>';
      document.body.append(f);
    });
    await page.frameLocator('#autre').locator('p').waitFor();
    const autre = await (await page.$('#autre')).contentFrame();
    await autre.evaluate(() => {
      parent.postMessage({ qbOral: 'enregistrer', id: 'x-1' }, '*');
      parent.postMessage({ qbOral: 'lire', texte: 'intrus' }, '*');
      parent.postMessage('témoin', '*');
    });
    await page.waitForFunction(() => window.__oral.temoins === 1);
    assert.deepEqual(await page.evaluate(() => [window.__oral.enregistrements, window.__oral.lus]), [1, []]);
    // Listen in the frame: the editor's voice speaks
    await cadre.click('.o-ecouter');
    await page.waitForFunction(() => window.__oral.lus.length === 1);
    assert.deepEqual(await page.evaluate(() => window.__oral.lus), ['Where is the station ?']);
    // the editor has no voice, then one: the frame says so, then no more
    const ligneVoix = () => cadre.evaluate(() => document.getElementById('o-voix').textContent);
    assert.equal(await ligneVoix(), '');
    await page.evaluate(() => window.__oral.voix(false));
    await cadre.waitForFunction(() => document.getElementById('o-voix').textContent === 'This browser has no voice to read the sentences.');
    await page.evaluate(() => window.__oral.voix(true));
    await cadre.waitForFunction(() => document.getElementById('o-voix').textContent === '');

    // a recording under way: another window answers it in the editor's place, and is not heard
    await cadre.click('#o-micro');
    await page.waitForFunction(() => window.__oral.enregistrements === 2);
    const id = await page.evaluate(() => window.__oral.ids.at(-1));
    await cadre.evaluate(() => {
      window.__temoins = 0;
      window.addEventListener('message', (e) => { if (e.data === 'témoin') window.__temoins += 1; });
    });
    await autre.evaluate((i) => {
      for (let k = 0; k < parent.frames.length; k++) {
        const w = parent.frames[k];
        if (w === window) continue;
        w.postMessage({ qbOral: 'reponse', id: i, ok: true, valeur: new Float32Array(16000) }, '*');
        w.postMessage({ qbOral: 'voix', voix: false }, '*');
        w.postMessage('témoin', '*');
      }
    }, id);
    await cadre.waitForFunction(() => window.__temoins === 1);
    assert.equal((await vue(cadre)).micro, '⏹ I’m listening…');
    assert.equal(await ligneVoix(), '');
    assert.deepEqual(await page.evaluate(() => window.__oral.reconnus), []);
    // the student's second click stops the editor's recording, whose samples are recognised
    await cadre.click('#o-micro');
    await finEssai(cadre);
    const v = await vue(cadre);
    assert.equal(v.verdict, '✅ Well done!');
    assert.equal(v.entendu, 'I heard: « where is the station »');
    assert.deepEqual(await page.evaluate(() => window.__oral.reconnus), [8000]);
  });
});
