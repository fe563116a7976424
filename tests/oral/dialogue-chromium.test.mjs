// The practice dialog in Chromium, over the program's own speech script and
// the stand-in recogniser (answers queued by the test): an empty list and
// pasted sentences, the verdict of each score, the level kept in the
// browser's storage, a refused microphone and a failed loading logged (the
// program's own engine folder without its model: one plain sentence), a
// recording ended by Escape (Chromium's fake microphone, a tone that never
// falls silent), and the symbols drawn as the page's icons when it has them.
import { describe, test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { servir, lancerNavigateur, avecPage } from '../outils/navigateur.mjs';
import { MOTEUR_FACTICE } from './outils-oral.mjs';

const page = (base) => `<!DOCTYPE html><html><head><meta charset="utf-8"><title>essai</title></head><body>
<script>window.ORAL_BASE = '${base}';</script>
<script src="/oral/oral.js"></script></body></html>`;

// The bridge's log, as the editor pages have it.
const JOURNAL = `window.__log = []; window.hp = { log: async (...a) => { window.__log.push(a); } };`;
// The recording replaced by one second of samples, or by a refusal when the test asks for one.
const SANS_MICRO = `(${() => {
  let outils;
  Object.defineProperty(window, 'oralOutils', {
    configurable: true,
    get: () => outils,
    set: (v) => {
      outils = v;
      if (v) {
        v.enregistrer = async () => {
          if (window.__refus) throw new DOMException('refusé', 'NotAllowedError');
          return new Float32Array(16000);
        };
      }
    },
  });
}})();`;

const etat = () => ({
  etat: document.getElementById('oral-etat').textContent,
  num: document.getElementById('oral-num').textContent,
  ecoute: !document.getElementById('oral-ecoute').disabled,
  parler: !document.getElementById('oral-micro').disabled,
  coller: !document.getElementById('oral-coller').hidden,
  visible: !document.getElementById('voile-oral').hidden,
});

let nav;
let serveur;
before(async () => {
  nav = await lancerNavigateur(['--use-fake-device-for-media-stream', '--use-fake-ui-for-media-stream']);
  serveur = await servir({ '/oral/': 'web/genere/oral', '/moteur/': MOTEUR_FACTICE }, {
    '/essai.html': (req, res) => { res.writeHead(200, { 'content-type': 'text/html; charset=utf-8' }); res.end(page('/moteur')); },
    '/sans-moteur.html': (req, res) => { res.writeHead(200, { 'content-type': 'text/html; charset=utf-8' }); res.end(page('/absent')); },
    '/sans-modele.html': (req, res) => { res.writeHead(200, { 'content-type': 'text/html; charset=utf-8' }); res.end(page('/oral')); },
  });
});
after(async () => {
  await nav?.close();
  await serveur?.fermer();
});

async function avecDialogue(corps, { adresse = 'essai.html', micro = false, scripts = [] } = {}) {
  await avecPage(nav, { url: `${serveur.url}${adresse}`, scripts: [JOURNAL, ...(micro ? [] : [SANS_MICRO]), ...scripts] }, async (o) => {
    await o.page.waitForFunction(() => typeof window.ouvrirOral === 'function');
    await corps(o);
    assert.deepEqual(o.erreurs.map(String), []);
  });
}

const pret = (p) => p.waitForFunction(() => /^Prêt \(\d\.\d s\)\. Cliquez sur 🎤 et dites la phrase\.$/.test(document.getElementById('oral-etat').textContent));

describe('the practice dialog', () => {
  test('an empty list opens the paste area; pasted lines become the sentences', async () => {
    await avecDialogue(async ({ page: p }) => {
      await p.evaluate(() => window.ouvrirOral([]));
      await p.waitForFunction(() => window.__journalOral?.length === 1);
      assert.deepEqual(await p.evaluate(etat), {
        etat: 'Aucune phrase à répéter dans cet exercice. Cliquez sur « Mes phrases… » pour écrire les vôtres.',
        num: '', ecoute: false, parler: false, coller: true, visible: true,
      });
      assert.equal(await p.evaluate(() => document.activeElement.id), 'oral-texte');
      // nothing but blank lines: nothing happens
      await p.fill('#oral-texte', ' \r\n\n');
      await p.click('#oral-utiliser');
      assert.equal((await p.evaluate(etat)).coller, true);
      await p.fill('#oral-texte', '  Good morning \r\n\r\nSee you later\n');
      await p.click('#oral-utiliser');
      assert.deepEqual(await p.evaluate(etat), {
        etat: 'Cliquez sur 🎤 et dites la phrase.', num: 'Phrase 1 sur 2', ecoute: true, parler: true, coller: false, visible: true,
      });
      assert.equal(await p.textContent('#oral-phrase'), 'Good morning');
      await p.click('#oral-suiv');
      assert.equal(await p.textContent('#oral-phrase'), 'See you later');
      assert.equal(await p.evaluate(() => document.getElementById('oral-suiv').disabled), true);
    });
  });

  test('each score gives its verdict; the heard words are coloured', async () => {
    const cas = [
      // heard, verdict, the sentence's markup
      ['one two three four five', '✅ Bien !', null],
      ['one two three', '🙂 Presque ! Essayez encore.', '<span class="ok">One</span> <span class="ok">two</span> <span class="ok">three</span> <span class="ko">four</span> <span class="ko">five.</span>'],
      ['one two', '🔁 Essayez encore.', null],
      [' [BLANK_AUDIO] ', 'Je n’ai rien entendu. Essayez encore.', null],
    ];
    await avecDialogue(async ({ page: p }) => {
      await p.evaluate(() => window.ouvrirOral(['One two three four five.', 7, '  ']));
      await pret(p);
      assert.equal((await p.evaluate(etat)).num, 'Phrase 1 sur 2');
      for (const [entendu, verdict, html] of cas) {
        await p.evaluate((t) => { (window.__reponsesOrales ||= []).push(t); document.getElementById('oral-verdict').textContent = ''; }, entendu);
        await p.click('#oral-micro');
        await p.waitForFunction(() => document.getElementById('oral-verdict').textContent !== ''
          && document.getElementById('oral-micro').textContent === '🎤 Parler');
        assert.equal(await p.textContent('#oral-verdict'), verdict, entendu);
        if (html) assert.equal(await p.innerHTML('#oral-phrase'), html, entendu);
        if (verdict === '✅ Bien !') assert.match(await p.textContent('#oral-entendu'), /^J’ai entendu : « one two three four five » \(\d+\.\d s\)$/);
      }
    });
  });

  test('the level kept in the browser\'s storage; anything else is "normale"', async () => {
    await avecDialogue(async ({ page: p }) => {
      for (const [garde, choisi] of [['souple', 'souple'], ['stricte', 'stricte'], ['laxiste', 'normale'], [null, 'normale']]) {
        await p.evaluate((g) => { if (g === null) localStorage.removeItem('qb-oral-niveau'); else localStorage.setItem('qb-oral-niveau', g); }, garde);
        await p.evaluate(() => window.ouvrirOral(['Hello']));
        assert.equal(await p.inputValue('#oral-niveau'), choisi, String(garde));
      }
      await p.selectOption('#oral-niveau', 'souple');
      assert.equal(await p.evaluate(() => localStorage.getItem('qb-oral-niveau')), 'souple');
      // the level shown decides: "cat" heard for "cats" passes at "souple" only
      await pret(p);
      for (const [niveau, verdict] of [['souple', '✅ Bien !'], ['normale', '🔁 Essayez encore.']]) {
        await p.evaluate(() => { window.ouvrirOral(['cats']); });
        await pret(p);
        await p.selectOption('#oral-niveau', niveau);
        await p.evaluate(() => { (window.__reponsesOrales ||= []).push('cat'); });
        await p.click('#oral-micro');
        await p.waitForFunction(() => document.getElementById('oral-verdict').textContent !== '');
        assert.equal(await p.textContent('#oral-verdict'), verdict, niveau);
      }
    });
  });

  test('a refused microphone and an engine that does not load: their texts, and the bridge\'s log', async () => {
    await avecDialogue(async ({ page: p }) => {
      await p.evaluate(() => { window.__refus = true; window.ouvrirOral(['Hello']); });
      await pret(p);
      await p.click('#oral-micro');
      await p.waitForFunction(() => document.getElementById('oral-verdict').textContent !== '');
      assert.equal(await p.textContent('#oral-verdict'), 'Le micro est refusé : autorisez-le dans les réglages de votre appareil.');
      const apres = await p.evaluate(etat);
      assert.deepEqual([apres.ecoute, apres.parler, apres.visible], [true, true, true]);
      const [ligne] = await p.evaluate(() => window.__log);
      assert.deepEqual(ligne.slice(0, 2), ['oral', 'erreur']);
      assert.match(ligne[2], /NotAllowedError|refusé/);
    });
    await avecDialogue(async ({ page: p }) => {
      await p.evaluate(() => window.ouvrirOral(['Hello']));
      await p.waitForFunction(() => document.getElementById('oral-etat').textContent.startsWith('Le moteur ne s’est pas chargé : '));
      assert.deepEqual(await p.evaluate(() => window.__log.map((l) => l.slice(0, 2))), [['oral', 'moteur']]);
      const e = await p.evaluate(etat);
      assert.equal(e.ecoute, true);
      assert.equal(e.parler, false);
    }, { adresse: 'sans-moteur.html' });
    // the build as shipped: the real library, no model; the log names it, the dialog does not
    await avecDialogue(async ({ page: p }) => {
      await p.evaluate(() => window.ouvrirOral(['Hello']));
      await p.waitForFunction(() => window.__log.length > 0);
      assert.equal(await p.textContent('#oral-etat'),
        'Cette version du programme n’a pas de moteur de reconnaissance vocale : l’entraînement oral n’est pas disponible.');
      const [ligne] = await p.evaluate(() => window.__log);
      assert.deepEqual(ligne.slice(0, 2), ['oral', 'moteur']);
      assert.match(ligne[2], /^ModeleAbsent: speech model not found: Xenova\/whisper-tiny\.en /);
    }, { adresse: 'sans-modele.html' });
  });

  test('Escape during a recording closes the dialog and ends the recording at its next tick', async () => {
    const espion = `(${() => {
      const demarrer = MediaRecorder.prototype.start;
      const arreter = MediaRecorder.prototype.stop;
      MediaRecorder.prototype.start = function (...a) { window.__debut = performance.now(); return demarrer.apply(this, a); };
      MediaRecorder.prototype.stop = function (...a) { window.__arret = performance.now(); return arreter.apply(this, a); };
    }})();`;
    await avecDialogue(async ({ page: p }) => {
      await p.evaluate(() => window.ouvrirOral(['Hello']));
      await pret(p);
      await p.click('#oral-micro');
      await p.waitForFunction(() => document.getElementById('oral-micro').textContent === '⏹ Je vous écoute…');
      // the microphone given, the recorder running
      await p.waitForFunction(() => window.__debut !== undefined);
      const echap = await p.evaluate(() => {
        document.dispatchEvent(new KeyboardEvent('keydown', { key: 'Escape', bubbles: true }));
        return performance.now();
      });
      assert.equal((await p.evaluate(etat)).visible, false);
      await p.waitForFunction(() => window.__arret !== undefined);
      const delai = (await p.evaluate(() => window.__arret)) - echap;
      assert.ok(delai <= 150, `${delai} ms`);
      // what was recorded goes on into the hidden dialog, which is ready again
      await p.waitForFunction(() => document.getElementById('oral-micro').textContent === '🎤 Parler');
      assert.equal((await p.evaluate(etat)).visible, false);
    }, { micro: true, scripts: [espion] });
  });

  test('in a page with the program\'s icons, each symbol is drawn as its icon', async () => {
    const icones = `window.icone = (nom) => { const s = document.createElementNS('http://www.w3.org/2000/svg', 'svg'); s.setAttribute('class', 'ico'); return s; };`;
    await avecDialogue(async ({ page: p }) => {
      await p.evaluate(() => window.ouvrirOral(['Hello']));
      await p.waitForFunction(() => document.getElementById('oral-etat').textContent.startsWith('Prêt'));
      const vu = (id) => p.evaluate((i) => [...document.getElementById(i).childNodes]
        .map((n) => (n.nodeType === 3 ? n.textContent : `{${n.getAttribute('data-icone')}}`)).join(''), id);
      assert.equal(await vu('oral-titre'), '{mic}Oral : répéter les phrases');
      assert.equal(await vu('oral-ecoute'), '{volume-2}Écouter');
      assert.match(await vu('oral-etat'), /^Prêt \(\d\.\d s\)\. Cliquez sur \{mic\}et dites la phrase\.$/);
      await p.evaluate(() => { (window.__reponsesOrales ||= []).push('hello'); });
      await p.click('#oral-micro');
      await p.waitForFunction(() => document.getElementById('oral-verdict').textContent !== '');
      assert.equal(await vu('oral-verdict'), '{circle-check}Bien !');
      assert.equal(await vu('oral-micro'), '{mic}Parler');
    }, { scripts: [icones] });
  });
});
