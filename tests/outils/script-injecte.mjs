// Playwright's own page script (its selector engine and the helpers of every
// wait and action, about 350 KB of source) goes to a document at the first
// wait or action there, once in the page's world and once in Playwright's
// own: sent again for every document, every frame of it and every world.
// On the test machine each such sending cost about 60 ms of processor
// (about 10 in node writing it to the browser, 20 in the browser relaying
// it, 30 in the renderer decoding it), and a page test sends it ten times
// or more: a large share of the suite's processor went into this one text.
//
// Here, in Chromium, the text goes to each tab once: an init script of both
// worlds defines a function that builds the script from it, and each later
// document calls that function instead of receiving the text again. The
// script built is the same, with the same options, in the same world; a
// document that lacks the function (one opened before the tab had it, a
// frame in another process, a page that removed it) gets the text as
// before. The function is kept under a registered symbol, out of sight of
// the page's own names.
//
// This reaches into the library (its Chromium session and the text of its
// evaluation): the harness's test (tests/js/script-injecte.test.mjs) checks
// that the tabs still get the script once, so that a new version of the
// library that changes either shows at once.
import { createRequire } from 'node:module';

const exiger = createRequire(import.meta.url);

const CLE = 'qb.scriptPlaywright';
const DEBUT = '\n        const module = {};\n        ';
const FIN = '\n        return new (module.exports.InjectedScript())(globalThis, ';
const MONDE_PLAYWRIGHT = '__playwright_utility_world_';

/** What the sessions did: the script sent whole, built from the tab's copy, tabs given the copy. */
export const compteurs = { entiers: 0, construits: 0, onglets: 0 };

let definition = null; // the init script, once the library's text is known
let source = null;
const mondes = new WeakMap(); // session → name of Playwright's world in its documents
const pourvues = new WeakSet(); // sessions whose new documents get the copy

// The library's text and the options of one evaluation of it; null for any other evaluation.
function lire(expression) {
  if (typeof expression !== 'string' || expression.length < 100_000) return null;
  const debut = expression.indexOf(DEBUT);
  const fin = expression.lastIndexOf(FIN);
  if (debut < 0 || fin < debut || expression.slice(0, debut).trim() !== '(() => {') return null;
  const reste = expression.slice(fin + FIN.length);
  const options = /^(\{.*\})\);\n\s*\}\)\(\);\s*$/s.exec(reste);
  if (!options) return null;
  return { texte: expression.slice(debut + DEBUT.length, fin), options: options[1] };
}

function connaitre(texte) {
  if (source !== null) return source === texte;
  source = texte;
  definition = `Object.defineProperty(globalThis, Symbol.for(${JSON.stringify(CLE)}), { configurable: true, value: (options) => {\n`
    + `const module = {};\n${texte}\nreturn new (module.exports.InjectedScript())(globalThis, options);\n} });`;
  return true;
}

// Gives the session's new documents the copy, once: in the page's world,
// and in Playwright's unless the caller is about to send that one itself.
// Whether it did.
function pourvoir(session, envoyer, mondeAussi = true) {
  const monde = mondes.get(session);
  if (!definition || !monde || pourvues.has(session)) return false;
  pourvues.add(session);
  compteurs.onglets++;
  envoyer('Page.addScriptToEvaluateOnNewDocument', { source: definition }).catch(() => {});
  if (mondeAussi) envoyer('Page.addScriptToEvaluateOnNewDocument', { source: definition, worldName: monde }).catch(() => {});
  return true;
}

function brancher(prototype) {
  const envoyer = prototype.send;
  prototype.send = async function envoyerAllege(methode, params) {
    const direct = (m, p) => envoyer.call(this, m, p);
    // Playwright's world made in each new document (an empty init script):
    // it carries the copy once the library's text is known
    if (methode === 'Page.addScriptToEvaluateOnNewDocument' && params?.source === ''
      && typeof params.worldName === 'string' && params.worldName.startsWith(MONDE_PLAYWRIGHT)) {
      mondes.set(this, params.worldName);
      return direct(methode, pourvoir(this, direct, false) ? { ...params, source: definition } : params);
    }
    if (methode !== 'Runtime.evaluate') return direct(methode, params);
    const lu = lire(params?.expression);
    if (!lu || !connaitre(lu.texte)) return direct(methode, params);
    if (pourvues.has(this)) {
      const court = `(() => { const f = globalThis[Symbol.for(${JSON.stringify(CLE)})]; if (typeof f !== 'function') throw new Error('absent'); return f(${lu.options}); })()`;
      const r = await direct(methode, { ...params, expression: court });
      if (!r.exceptionDetails) {
        compteurs.construits++;
        return r;
      }
    } else {
      pourvoir(this, direct);
    }
    compteurs.entiers++;
    return direct(methode, params);
  };
}

let installe = false;

/** Sets the lighter sending up in this process's Playwright (once; Chromium pages only). */
export function alleger() {
  if (installe) return;
  installe = true;
  const { server } = exiger('playwright-core/lib/coreBundle');
  const page = server?.Page?.prototype;
  if (!page || typeof page.allInitScripts !== 'function') return;
  const tous = page.allInitScripts;
  let fait = false;
  // The first Chromium tab gives the session's class (a frame session lists
  // the init scripts as it starts): every session, earlier ones included,
  // then goes through it.
  page.allInitScripts = function allInitScriptsAllege(...args) {
    if (!fait) {
      const session = this.delegate?._mainFrameSession?._client;
      const prototype = session && Object.getPrototypeOf(session);
      if (prototype && typeof prototype.send === 'function' && prototype.constructor?.name === '_CRSession') {
        fait = true;
        brancher(prototype);
        // this tab's world was named before the class was known
        if (typeof this.delegate.utilityWorldName === 'string') mondes.set(session, this.delegate.utilityWorldName);
      }
    }
    return tous.apply(this, args);
  };
}
