// The QSpeak student page in Chromium, the page made by the real generator
// and its recogniser a stand-in (each attempt's transcription queued by the
// test, the recording replaced by one second of samples, the voice by a
// record of the sentences spoken): the pass mark, the attempts, the display
// modes and gaps, the score and the results form, the blank marker, markup
// shown as text; where nobody can speak (a page made by a program without
// the recogniser, an engine that does not load, a page opened from a file,
// a refused microphone), every sentence reachable to the end; and a browser
// with no voice (its speech synthesis a stand-in whose voices the test
// sets), which the page tells and whose sentences it shows.
import { describe, test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { TYPES } from '../../moteur/registre.mjs';
import { textesEleves } from '../../moteur/langues.mjs';
import { lancerNavigateur, avecPage, HORLOGE_FIGEE } from '../outils/navigateur.mjs';
import { ATTENTE_VOIX_MS } from '../../oral/voix.mjs';
import { demarrerServeur, layoutsDuChargement } from '../outils/page-eleve.mjs';
import { MOTEUR_FACTICE } from './outils-oral.mjs';
import { fautesAccessibilite } from '../outils/accessibilite.mjs';

// `generation`: what the program offers the page ({reconnaissance}).
function pageJspeak(items, jsk = {}, plus = {}, generation = {}) {
  const m = TYPES.jspeak.modeleVide();
  Object.assign(m.jsk, jsk);
  Object.assign(m, { titre: 'Repeat <b>me</b>', items }, plus);
  return TYPES.jspeak.genererHtm(m, undefined, generation);
}

// The recording replaced by one second of silence (the page asks for no
// microphone), or by a refusal; the voice (`voix`) by a record of what it
// says, which has a voice.
const sansMicro = ({ refus = false, voix = true } = {}) => `(${(refuser, remplacerVoix) => {
  let outils;
  window.__dits = [];
  Object.defineProperty(window, 'oralOutils', {
    configurable: true,
    get: () => outils,
    set: (v) => {
      outils = v;
      if (!v) return;
      v.enregistrer = async () => {
        if (refuser) throw Object.assign(new Error('refusé'), { name: 'NotAllowedError' });
        return new Float32Array(16000);
      };
      if (!remplacerVoix) return;
      v.lire = (t) => window.__dits.push(t);
      v.veillerVoix = (rappel) => rappel(true);
    },
  });
}})(${refus}, ${voix});`;
const SANS_MICRO = sansMicro();

// The browser's speech synthesis replaced: its voices those the test sets
// (`__synthese.voix(list)`, which fires voiceschanged), none at first and
// no event; what it is asked to say recorded; the last sentence started on
// request (`__synthese.commencer()`).
const SYNTHESE_FACTICE = `(${() => {
  const cible = new EventTarget();
  let voix = [];
  let derniere = null;
  const f = {
    dits: [],
    voix(v) {
      voix = v;
      cible.dispatchEvent(new Event('voiceschanged'));
    },
    commencer: () => derniere?.dispatchEvent(new Event('start')),
  };
  window.__synthese = f;
  const synthese = {
    getVoices: () => voix.slice(),
    speak(u) {
      f.dits.push(u.text);
      derniere = u;
    },
    cancel() {},
    addEventListener: (...a) => cible.addEventListener(...a),
  };
  Object.defineProperty(window, 'speechSynthesis', { configurable: true, get: () => synthese });
  window.SpeechSynthesisUtterance = class extends EventTarget {
    constructor(texte) {
      super();
      this.text = texte;
    }
  };
}})();`;
const VOIX_ANGLAISE = [{ lang: 'en-GB', name: 'Test' }];

let nav;
let serveur;
let n = 0;
before(async () => {
  nav = await lancerNavigateur();
  serveur = await demarrerServeur();
  serveur.publier('/exos/oral/lib/transformers.web.min.js', readFileSync(join(MOTEUR_FACTICE, 'lib/transformers.web.min.js')), 'text/javascript');
});
after(async () => {
  await nav?.close();
  await serveur?.fermer();
});

/** Opens the page of `items` (settings `jsk`) on the loopback server, the recogniser ready. */
async function avecExercice(items, jsk, corps, plus = {}) {
  n += 1;
  const chemin = `/exos/p${n}.htm`;
  serveur.publier(chemin, pageJspeak(items, jsk, plus));
  await avecPage(nav, { url: serveur.url(chemin), scripts: [SANS_MICRO] }, async ({ page, erreurs }) => {
    await page.waitForFunction(() => /^Ready\. \(\d+\.\d s\)$/.test(document.getElementById('o-etat').textContent));
    const essai = async (entendu) => {
      await page.evaluate((t) => { (window.__reponsesOrales ||= []).push(t); }, entendu);
      const avant = await page.evaluate(() => window.__journalOral.length);
      await page.click('#o-micro');
      await page.waitForFunction((k) => window.__journalOral.length > k && document.querySelector('#o-micro').textContent.startsWith('🎤'), avant);
      return page.evaluate(() => ({
        verdict: document.querySelector('.o-verdict').textContent,
        entendu: document.querySelector('.o-entendu').textContent,
        phrase: document.getElementById('o-phrase').innerHTML,
        texte: document.getElementById('o-phrase').textContent,
        restants: document.querySelector('.o-essais').textContent,
        parler: !document.getElementById('o-micro').disabled,
        suivant: !document.querySelector('.o-suivant').disabled,
        indice: !document.querySelector('.o-indice').hidden,
      }));
    };
    await corps({ page, essai });
    assert.deepEqual(erreurs.map(String), []);
  });
}

describe('the QSpeak student page', () => {
  test('pass mark 0.85: four words of five is "almost", five is a pass; markup stays text', async () => {
    await avecExercice(['I get up at seven'], { instructions: 'Say <i>it</i>' }, async ({ page, essai }) => {
      assert.equal(await page.textContent('h1'), 'Repeat <b>me</b>');
      assert.equal(await page.textContent('.cons'), 'Say <i>it</i>');
      // No serious accessibility fault (axe), before an attempt and after one, light and dark.
      const acces = [['before', await fautesAccessibilite(page)]];
      let r = await essai('I get up at <b>x</b>');
      for (const schema of ['light', 'dark']) {
        await page.emulateMedia({ colorScheme: schema });
        acces.push([`after, ${schema}`, await fautesAccessibilite(page)]);
      }
      assert.deepEqual(acces.filter(([, f]) => f.length), []);
      assert.equal(r.verdict, '🙂 Almost! Try again.');
      assert.equal(r.entendu, 'I heard: « I get up at <b>x</b> »');
      assert.equal(r.phrase, '<span class="ok">I</span> <span class="ok">get</span> <span class="ok">up</span> <span class="ok">at</span> <span class="ko">seven</span>');
      assert.equal(r.restants, 'Tries left: 2');
      assert.ok(r.parler && r.suivant);
      r = await essai('I get up at 7.');
      assert.equal(r.verdict, '✅ Well done!');
      assert.ok(!r.parler);
      // the settings and the call of the library, as the page made them
      const journal = await page.evaluate(() => window.__journalOral);
      assert.equal(journal[0].env.localModelPath, serveur.url('/exos/oral/modeles/'));
    });
  });

  test('a sentence with a lone question mark, spoken perfectly, passes', async () => {
    await avecExercice(['Where is the station ?'], {}, async ({ essai }) => {
      const r = await essai('where is the station');
      assert.equal(r.verdict, '✅ Well done!');
      assert.equal(r.texte, 'Where is the station ?');
    });
  });

  test('nothing heard ([BLANK_AUDIO]) counts no attempt; three failed attempts reveal the sentence', async () => {
    await avecExercice(['good morning'], { texte: 'cache' }, async ({ page, essai }) => {
      assert.equal(await page.textContent('#o-phrase'), '🎧 Listen, then repeat.');
      let r = await essai('[BLANK_AUDIO]');
      assert.equal(r.verdict, 'I didn’t hear anything. Try again.');
      assert.equal(r.restants, 'Tries left: 3');
      assert.ok(!r.suivant && r.parler);
      r = await essai('good evening');
      // hidden mode: the heard word, a gap for the other
      assert.equal(r.phrase, '<span class="ok">good</span> <span class="trou">▁▁▁▁▁▁▁</span>');
      assert.equal(r.verdict, '🔁 Try again.');
      await essai('goodbye');
      r = await essai('hello');
      assert.equal(r.restants, 'Tries left: 0');
      assert.equal(r.phrase, '<span class="ko">good</span> <span class="ko">morning</span>');
      assert.ok(!r.parler && r.suivant);
    });
  });

  test('after failures, by a hint: gaps of 2 to 10 blocks, the text after the hint', async () => {
    await avecExercice(['a Constantinopolitan don\'t ok'], { texte: 'apres', echecs: '2', revelation: 'indice' }, async ({ page, essai }) => {
      let r = await essai('ok');
      assert.equal(r.phrase, '<span class="trou">▁▁</span> <span class="trou">▁▁▁▁▁▁▁▁▁▁</span> <span class="trou">▁▁▁▁</span> <span class="ok">ok</span>');
      assert.ok(!r.indice);
      r = await essai('ok');
      assert.ok(r.indice);
      assert.match(r.phrase, /trou/);
      await page.click('.o-indice');
      assert.equal(await page.innerHTML('#o-phrase'), '<span class="ko">a</span> <span class="ko">Constantinopolitan</span> <span class="ko">don\'t</span> <span class="ok">ok</span>');
      assert.ok(await page.isHidden('.o-indice'));
    });
  });

  test('three items, two passed: 67 %, and the results form posted in a new window', async () => {
    const url = serveur.url('/resultats');
    await avecExercice(['one', 'two', 'three'], { envoi: '1' }, async ({ page, essai }) => {
      await essai('one');
      await page.click('.o-suivant');
      await essai('ten');
      await page.click('.o-suivant');
      assert.equal(await page.textContent('.o-suivant'), 'Finish ▶');
      await essai('three');
      await page.click('.o-suivant');
      assert.equal(await page.textContent('.grand'), 'Your score is 67 %');
      const [envoi] = await serveur.attendreEnvois(1);
      assert.deepEqual(envoi.ordre, ['recipient', 'subject', 'Exercise', 'realname', 'Score', 'Start_Time', 'End_Time', 'title', 'httpReferrer', 'sort']);
      assert.deepEqual({ ...envoi.champs, Start_Time: '', End_Time: '' }, {
        recipient: 'prof@ecole.example', subject: 'Repeat <b>me</b>', Exercise: 'Repeat <b>me</b>', realname: '', Score: '67%',
        Start_Time: '', End_Time: '', title: 'Thanks!', httpReferrer: serveur.url(`/exos/p${n}.htm`),
        sort: 'order:realname,Exercise,Score,Start_Time,End_Time,httpReferrer',
      });
      assert.ok(envoi.champs.Start_Time && envoi.champs.End_Time);
      assert.equal(await page.textContent('.o-envoi'), 'Your score has been sent.');
      assert.deepEqual(await page.$$eval('ul.bilan li', (l) => l.map((x) => x.textContent)), [
        '✔ one — Correct', '✘ two — To practise', '✔ three — Correct',
      ]);
      // Restart: item 1 again, the recogniser still there
      await page.click('.o-recommencer');
      assert.equal(await page.textContent('.prog'), '1 / 3');
      assert.ok(await page.isEnabled('#o-micro'));
    }, { g: { ...TYPES.jspeak.modeleVide().g, 'formmail-url': url, email: 'prof@ecole.example' } });
  });
});

// What the card lets a learner do, and says.
const carte = (page) => page.evaluate(() => ({
  prog: document.querySelector('.prog')?.textContent,
  etat: document.getElementById('o-etat').textContent,
  langue: document.getElementById('o-etat').getAttribute('lang'),
  parler: !document.getElementById('o-micro')?.hidden,
  essais: !document.querySelector('.o-essais')?.hidden,
  suivant: !document.querySelector('.o-suivant')?.disabled,
}));
const focus = (page) => page.evaluate(() => document.activeElement?.className ?? null);

// On a phone (the processor slowed four times) the card is drawn at the
// load event: laid out once, after it, not in a frame the browser draws
// while the page is parsed, which the load event would wait for (the
// card's first layout, its colour emoji's font loaded, a tenth of a second
// and more).
test('on a phone, the card is laid out after the load event, not before it', async () => {
  n += 1;
  const chemin = `/exos/p${n}.htm`;
  serveur.publier(chemin, pageJspeak(['Good morning', 'See you tomorrow.'], {}, {}, { reconnaissance: false }));
  await avecPage(nav, { contexte: { viewport: { width: 390, height: 800 } } }, async ({ page, erreurs }) => {
    const layouts = await layoutsDuChargement(page, serveur.url(chemin),
      (p) => p.waitForFunction(() => document.getElementById('o-phrase')?.textContent === 'Good morning'), 4);
    // (before it, the bare page only: its root, body and the card's empty box)
    assert.deepEqual(layouts.filter((l) => l.avantChargement && l.page > 10), [], 'the card laid out before the load event');
    assert.deepEqual(erreurs.map(String), []);
  });
});

describe('where nobody can speak, listening practice to the end', () => {
  test('made by a program without the recogniser, opened from a file: the page\'s own language, eight sentences by keyboard, no score', async () => {
    const d = mkdtempSync(join(tmpdir(), 'qb-jspeak-'));
    try {
      const f = join(d, 'p.htm');
      const phrases = Array.from({ length: 8 }, (_, i) => `Sentence number ${i + 1}.`);
      // pages in French (the language of their global texts), a results script given
      const g = { ...TYPES.jspeak.modeleVide().g, ...textesEleves('fr', 'jquiz').g, 'formmail-url': serveur.url('/resultats') };
      writeFileSync(f, pageJspeak(phrases, { texte: 'cache', envoi: '1' }, { g }, { reconnaissance: false }));
      await avecPage(nav, { url: pathToFileURL(f).href, scripts: [SANS_MICRO] }, async ({ page, erreurs }) => {
        assert.deepEqual(await carte(page), {
          prog: '1 / 8', etat: 'L’entraînement à l’oral n’est pas disponible sur cette page.', langue: 'fr', parler: false, essais: false, suivant: true,
        });
        assert.equal(await page.textContent('#o-phrase'), '🎧 Listen, then repeat.');
        await page.keyboard.press('Tab');
        for (let i = 0; i < 8; i++) {
          assert.equal(await page.textContent('.prog'), `${i + 1} / 8`);
          assert.equal(await focus(page), 'o-ecouter');
          await page.keyboard.press('Enter');
          await page.keyboard.press('Tab');
          assert.equal(await focus(page), 'o-suivant');
          await page.keyboard.press('Enter');
        }
        // the end: every sentence, no score, nothing sent
        assert.deepEqual(await page.$$eval('ul.bilan li', (l) => l.map((x) => x.textContent)), phrases);
        assert.equal(await page.$('.grand'), null);
        assert.equal(page.context().pages().length, 1);
        assert.deepEqual(await page.evaluate(() => window.__dits), phrases);
        assert.equal(await focus(page), 'primaire o-recommencer');
        await page.keyboard.press('Enter');
        assert.equal(await page.textContent('.prog'), '1 / 8');
        assert.equal(await focus(page), 'o-ecouter');
        // no engine was ever asked for
        assert.equal(await page.evaluate(() => window.__journalOral), undefined);
        assert.deepEqual(erreurs.map(String), []);
      });
    } finally {
      rmSync(d, { recursive: true, force: true });
    }
  });

  test('an engine that does not load: one plain sentence, the reason in the console, Next at once', async () => {
    n += 1;
    const chemin = `/sans-moteur/p${n}.htm`;
    serveur.publier(chemin, pageJspeak(['one', 'two']));
    const AVERTISSEMENTS = 'window.__avertis = []; const w = console.warn; console.warn = (...a) => { window.__avertis.push(a.map(String).join(" ")); w.apply(console, a); };';
    await avecPage(nav, { url: serveur.url(chemin), scripts: [SANS_MICRO, AVERTISSEMENTS] }, async ({ page }) => {
      await page.waitForFunction(() => !/^Loading/.test(document.getElementById('o-etat').textContent));
      assert.match((await page.evaluate(() => window.__avertis)).join('\n'), /sans-moteur\/oral\/lib\/transformers\.web\.min\.js/);
      assert.deepEqual(await carte(page), {
        prog: '1 / 2', etat: 'Speaking practice is not available on this page.', langue: null, parler: false, essais: false, suivant: true,
      });
      await page.click('.o-suivant');
      await page.click('.o-suivant');
      assert.deepEqual(await page.$$eval('ul.bilan li', (l) => l.map((x) => x.textContent)), ['one', 'two']);
    });
  });

  test('opened from a file, made with the recogniser: the file message; the sentences still go to the end', async () => {
    const d = mkdtempSync(join(tmpdir(), 'qb-jspeak-'));
    try {
      const f = join(d, 'p.htm');
      writeFileSync(f, pageJspeak(['hello', 'bye']));
      await avecPage(nav, { url: pathToFileURL(f).href, scripts: [SANS_MICRO] }, async ({ page }) => {
        const etat = page.locator('#o-etat');
        assert.match(await etat.textContent(), /^This exercise cannot run from a file opened on the computer\./);
        assert.equal(await etat.getAttribute('class'), 'fichier');
        assert.ok(await page.isHidden('#o-micro'));
        await page.click('.o-ecouter');
        await page.click('.o-suivant');
        await page.click('.o-suivant');
        assert.deepEqual(await page.$$eval('ul.bilan li', (l) => l.map((x) => x.textContent)), ['hello', 'bye']);
        assert.deepEqual(await page.evaluate(() => window.__dits), ['hello']);
        assert.equal(await page.evaluate(() => window.__journalOral), undefined);
      });
    } finally {
      rmSync(d, { recursive: true, force: true });
    }
  });

  test('a refused microphone: its message, and the learner may move on', async () => {
    n += 1;
    const chemin = `/exos/p${n}.htm`;
    serveur.publier(chemin, pageJspeak(['one', 'two']));
    await avecPage(nav, { url: serveur.url(chemin), scripts: [sansMicro({ refus: true })] }, async ({ page }) => {
      await page.waitForFunction(() => /^Ready\./.test(document.getElementById('o-etat').textContent));
      assert.ok(await page.isDisabled('.o-suivant'));
      await page.click('#o-micro');
      await page.waitForFunction(() => document.querySelector('.o-verdict').textContent !== '');
      assert.equal(await page.textContent('.o-verdict'), 'The microphone is blocked: please allow it in your browser or device settings.');
      assert.ok(await page.isEnabled('.o-suivant') && await page.isEnabled('#o-micro'));
      await page.click('.o-suivant');
      assert.equal(await page.textContent('.prog'), '2 / 2');
    });
  });
});

// What the page says of the voice, and the sentence shown.
const voix = (page) => page.evaluate(() => {
  const ligne = document.getElementById('o-voix');
  return {
    ligne: ligne.textContent, langue: ligne.getAttribute('lang'), montree: getComputedStyle(ligne).display !== 'none',
    phrase: document.getElementById('o-phrase').textContent,
  };
});
const CACHEE = '🎧 Listen, then repeat.';

describe('a browser with no voice to read the sentences', () => {
  test('told by voiceschanged with an empty list: the sentence in the page\'s language, the hidden sentences shown; voices coming late are no fault', async () => {
    n += 1;
    const chemin = `/exos/p${n}.htm`;
    const g = { ...TYPES.jspeak.modeleVide().g, ...textesEleves('fr', 'jquiz').g };
    serveur.publier(chemin, pageJspeak(['Sentence one.', 'Sentence two.'], { texte: 'cache' }, { g }, { reconnaissance: false }));
    await avecPage(nav, { url: serveur.url(chemin), scripts: [SYNTHESE_FACTICE] }, async ({ page, erreurs }) => {
      await page.waitForSelector('#o-phrase');
      const rien = { ligne: '', langue: null, montree: false, phrase: CACHEE };
      // no voice yet, and no word of the browser: it may still be filling its list
      assert.deepEqual(await voix(page), rien);
      await page.evaluate((v) => window.__synthese.voix(v), VOIX_ANGLAISE);
      assert.deepEqual(await voix(page), rien);
      // the list emptied: the page says so and shows the sentence, then the next one
      await page.evaluate(() => window.__synthese.voix([]));
      assert.deepEqual(await voix(page), {
        ligne: 'Ce navigateur n’a pas de voix pour lire les phrases.', langue: 'fr', montree: true, phrase: 'Sentence one.',
      });
      await page.click('.o-suivant');
      assert.equal((await voix(page)).phrase, 'Sentence two.');
      // a voice again: hidden as the teacher chose, Listen speaks
      await page.evaluate((v) => window.__synthese.voix(v), VOIX_ANGLAISE);
      assert.deepEqual(await voix(page), rien);
      await page.click('.o-ecouter');
      assert.deepEqual([await page.evaluate(() => window.__synthese.dits), await voix(page)], [['Sentence two.'], rien]);
      assert.deepEqual(erreurs.map(String), []);
    });
  });

  test('an empty list and no event: Listen pressed tells it once the sentence has not started for a while, with the recogniser too; a sentence that starts all the same withdraws it', async () => {
    n += 1;
    const chemin = `/exos/p${n}.htm`;
    serveur.publier(chemin, pageJspeak(['good morning'], { texte: 'apres' }));
    await avecPage(nav, { url: serveur.url(chemin), scripts: [sansMicro({ voix: false }), SYNTHESE_FACTICE], ...HORLOGE_FIGEE }, async ({ page, erreurs }) => {
      await page.waitForFunction(() => /^Ready\./.test(document.getElementById('o-etat').textContent));
      const rien = { ligne: '', langue: null, montree: false, phrase: CACHEE };
      assert.deepEqual(await voix(page), rien);
      await page.click('.o-ecouter');
      assert.deepEqual(await page.evaluate(() => window.__synthese.dits), ['good morning']);
      // the browser may still be filling its list: the sentence stays hidden meanwhile
      await page.clock.runFor(ATTENTE_VOIX_MS - 1);
      assert.deepEqual(await voix(page), rien);
      await page.clock.runFor(1);
      assert.deepEqual(await voix(page), { ligne: 'This browser has no voice to read the sentences.', langue: null, montree: true, phrase: 'good morning' });
      // speaking goes on, the words coloured in full
      await page.evaluate(() => { window.__reponsesOrales = ['good evening']; });
      await page.click('#o-micro');
      await page.waitForFunction(() => document.querySelector('.o-verdict').textContent !== '');
      assert.equal(await page.innerHTML('#o-phrase'), '<span class="ok">good</span> <span class="ko">morning</span>');
      await page.evaluate(() => window.__synthese.commencer());
      assert.deepEqual({ ...await voix(page), phrase: null }, { ...rien, phrase: null });
      assert.match(await page.innerHTML('#o-phrase'), /trou/);
      assert.deepEqual(erreurs.map(String), []);
    });
  });
});
