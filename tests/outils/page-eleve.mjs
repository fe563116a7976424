// Test harness for generated student pages, in headless Chromium.
//
//   const nav = await lancerNavigateur();
//   const srv = await demarrerServeur();           // 127.0.0.1 and 127.0.0.2, each on its own free port
//   srv.publier('/ex.htm', html);                  // any text or Buffer; type from the extension
//   await page.goto(srv.url('/ex.htm'));           // srv.url(chemin, true): same path on 127.0.0.2
//   srv.envois                                     // form posts received: [{chemin, champs, ordre}]
//   await srv.attendreEnvois(1);
//   srv.publier('/hote.htm', pageHoteScorm(srv.url('/ex.htm')));   // frame inside a SCORM 1.2 host
//   pageHoteScorm(adresse, { 'cmi.core.entry': 'resume' })           // ... whose LMSGetValue answers these
//   srv.publier('/ouvreur.htm', pageOuvreurScorm(srv.url('/ex.htm'))); // pop-up opened by the host
//   await appelsScorm(hostPage)                    // [[name, ...args]] recorded by the host's API
//   await valeursScorm(hostPage)                   // {dernieres: {element: value}, toutes: ['element=value']}
//   await srv.fermer(); await nav.close();
import { createServer } from 'node:http';
import { DELAI_MS } from './delais.mjs';
import { envoyerContenu } from './navigateur.mjs';
// The browser is the shared launcher's (navigateur.mjs).
export { lancerNavigateur } from './navigateur.mjs';

const TYPES = {
  htm: 'text/html; charset=utf-8', html: 'text/html; charset=utf-8', js: 'text/javascript; charset=utf-8',
  css: 'text/css; charset=utf-8', wav: 'audio/wav', mp3: 'audio/mpeg', ogg: 'audio/ogg',
  png: 'image/png', jpg: 'image/jpeg', gif: 'image/gif', svg: 'image/svg+xml', json: 'application/json',
};

function typeDe(chemin) {
  const ext = chemin.slice(chemin.lastIndexOf('.') + 1).toLowerCase();
  return TYPES[ext] || 'application/octet-stream';
}

function ecouter(serveur, hote, port) {
  return new Promise((ok, ko) => {
    serveur.once('error', ko);
    serveur.listen(port, hote, () => { serveur.off('error', ko); ok(serveur.address().port); });
  });
}

// A loopback server: serves published files on GET, records every POST as a form-mail post.
export async function demarrerServeur() {
  const fichiers = new Map();
  const envois = [];
  const attentes = [];
  const gerer = (req, rep) => {
    const chemin = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    if (req.method === 'POST') {
      const morceaux = [];
      req.on('data', (m) => morceaux.push(m));
      req.on('end', () => {
        const brut = Buffer.concat(morceaux).toString('utf8');
        const params = new URLSearchParams(brut);
        envois.push({ chemin, type: req.headers['content-type'] || '', brut, ordre: [...params.keys()], champs: Object.fromEntries(params) });
        for (const a of attentes.splice(0)) a();
        rep.writeHead(200, { 'content-type': 'text/html; charset=utf-8' });
        rep.end('<!DOCTYPE html><title>Merci</title><p>Résultats reçus.</p>');
      });
      return;
    }
    const f = fichiers.get(chemin);
    if (!f) { rep.writeHead(404, { 'content-type': 'text/plain' }); rep.end('introuvable'); return; }
    envoyerContenu(req, rep, f.contenu, { 'content-type': f.type, 'cache-control': 'no-store' });
  };
  // Each host on a free port of its own: the port of one says nothing of the other's.
  const premier = createServer(gerer);
  const port = await ecouter(premier, '127.0.0.1', 0);
  const second = createServer(gerer);
  const portSecond = await ecouter(second, '127.0.0.2', 0);
  return {
    port,
    envois,
    url: (chemin, autreHote = false) => (autreHote ? `http://127.0.0.2:${portSecond}${chemin}` : `http://127.0.0.1:${port}${chemin}`),
    publier(chemin, contenu, type = typeDe(chemin)) { fichiers.set(chemin, { contenu, type }); },
    async attendreEnvois(n, delai = DELAI_MS) {
      const limite = Date.now() + delai;
      while (envois.length < n) {
        if (Date.now() > limite) throw new Error(`${envois.length} envoi(s) reçu(s), ${n} attendu(s)`);
        await new Promise((ok) => { attentes.push(ok); setTimeout(ok, 100); });
      }
      return envois;
    },
    fermer: () => Promise.all([premier, second].map((s) => new Promise((ok) => { s.closeAllConnections?.(); s.close(ok); }))),
  };
}

// The recording SCORM 1.2 API object of a host page, as script text; it
// answers LMSGetValue with what the platform holds (donnees: element ->
// value), else "".
const apiEnregistreur = (donnees = {}) => `
window.appelsScorm = [];
window.donneesScorm = ${JSON.stringify(donnees).replace(/</g, '\\u003c')};
window.API = {};
['LMSInitialize', 'LMSFinish', 'LMSGetValue', 'LMSSetValue', 'LMSCommit', 'LMSGetLastError', 'LMSGetErrorString', 'LMSGetDiagnostic'].forEach(function (nom) {
  window.API[nom] = function () {
    window.appelsScorm.push([nom].concat(Array.prototype.slice.call(arguments).map(String)));
    if (nom === 'LMSGetValue') return Object.prototype.hasOwnProperty.call(window.donneesScorm, arguments[0]) ? window.donneesScorm[arguments[0]] : '';
    if (nom === 'LMSGetErrorString' || nom === 'LMSGetDiagnostic') return '';
    if (nom === 'LMSGetLastError') return '0';
    return 'true';
  };
});`;

function echapperAttr(t) {
  return String(t).replace(/&/g, '&amp;').replace(/"/g, '&quot;').replace(/</g, '&lt;');
}

// A learning-platform page that holds the exercise in a frame (id
// "exercice"); donnees: what its platform holds for the learner.
export function pageHoteScorm(adresseExercice, donnees = {}) {
  return `<!DOCTYPE html><html><head><meta charset="utf-8"><title>Plateforme</title>
<script>${apiEnregistreur(donnees)}</script></head>
<body><iframe id="exercice" name="exercice" src="${echapperAttr(adresseExercice)}" style="width:900px;height:650px"></iframe></body></html>`;
}

// A platform page that opens the exercise in a pop-up window (button "ouvrir").
export function pageOuvreurScorm(adresseExercice) {
  return `<!DOCTYPE html><html><head><meta charset="utf-8"><title>Plateforme</title>
<script>${apiEnregistreur()}</script></head>
<body><button id="ouvrir" onclick="window.fenetre = window.open('${echapperAttr(adresseExercice)}', 'exercice', 'width=800,height=600')">Ouvrir</button></body></html>`;
}

// The SCORM calls recorded by a host page (a Playwright Page or Frame).
export function appelsScorm(hote) {
  return hote.evaluate(() => window.appelsScorm.slice());
}

// The values a page has set so far, the last one of each element, and every
// value set in order ("element=value").
export async function valeursScorm(hote) {
  const poses = (await appelsScorm(hote)).filter((a) => a[0] === 'LMSSetValue');
  return { dernieres: Object.fromEntries(poses.map((a) => [a[1], a[2]])), toutes: poses.map((a) => `${a[1]}=${a[2]}`) };
}

// Browser notices that are no script fault: missing files, and the autofocus
// attribute of the feedback button that Chromium ignores in a cross-origin frame.
const AVIS_NAVIGATEUR = /Failed to load resource|Blocked autofocusing on a <[a-z]+> element in a cross-origin subframe/;

// Collects the script errors of a page (and of its frames) and its console errors.
export function erreursDe(page) {
  const erreurs = [];
  page.on('pageerror', (e) => erreurs.push(String(e && e.message || e)));
  page.on('console', (m) => { if (m.type() === 'error' && !AVIS_NAVIGATEUR.test(m.text())) erreurs.push(m.text()); });
  return erreurs;
}

// The control of a card a student presses or drags, by the card's id: the
// card itself, or its words when it holds a sound of its own.
export const controleCarte = (id) => `#${id}[role="button"], #${id} > [role="button"]`;

// Init script (or a script in front of a page's own): what a page does
// until its load event has ended that a phone pays for dearly, in
// window.__qbLocalesAuChargement, the uses of the browser's language data (a
// date written in the browser's language, words compared or a collator made
// as a language sorts them: the first use loads the data, a good part of a
// tenth of a second on a phone), and in window.__qbLayoutsAuChargement, the
// reads of the page's layout (an element's size or place: each read while
// the page is being built lays it out, the first layout a tenth of a second
// and more on a phone, which the browser does anyway, once, after the load
// event). A page's start makes none. Plain old script syntax: it runs in
// every engine.
export function noterChargement() {
  var usages = [];
  var layouts = [];
  var charge = false;
  window.__qbLocalesAuChargement = usages;
  window.__qbLayoutsAuChargement = layouts;
  // (added once the page's own load handlers are, so called after them)
  document.addEventListener('DOMContentLoaded', function () {
    addEventListener('load', function () { charge = true; });
  });
  var surveiller = function (objet, nom, notes) {
    var original = objet[nom];
    objet[nom] = function () {
      if (!charge) notes.push(nom);
      return original.apply(this, arguments);
    };
  };
  ['toLocaleString', 'toLocaleDateString', 'toLocaleTimeString'].forEach(function (nom) { surveiller(Date.prototype, nom, usages); });
  surveiller(String.prototype, 'localeCompare', usages);
  var Collator = Intl.Collator;
  Intl.Collator = function () {
    if (!charge) usages.push('Intl.Collator');
    return Collator.apply(this, arguments);
  };
  ['getBoundingClientRect', 'getClientRects'].forEach(function (nom) { surveiller(Element.prototype, nom, layouts); });
  var mesures = [[Element.prototype, ['clientWidth', 'clientHeight', 'clientTop', 'clientLeft', 'scrollWidth', 'scrollHeight']],
    [HTMLElement.prototype, ['offsetWidth', 'offsetHeight', 'offsetTop', 'offsetLeft', 'offsetParent']]];
  mesures.forEach(function (m) {
    m[1].forEach(function (nom) {
      var d = Object.getOwnPropertyDescriptor(m[0], nom);
      Object.defineProperty(m[0], nom, {
        configurable: true,
        enumerable: d.enumerable,
        get: function () {
          if (!charge) layouts.push(nom);
          return d.get.call(this);
        },
      });
    });
  });
}

// The layouts of a page's load until it is ready (pret(page)) and drawn, as
// Chromium's trace tells them: the objects each one laid out, whether it was
// forced by a script inside a load event, whether the browser forced it as
// the page's parse ended, before the load event (finAnalyse: it lays out
// there a page holding a drop-down list; other pages are laid out in the
// same task, after their load event), and whether it came before the load
// event's end (counted in the page's load time). ralenti: the processor slowed that many times
// (a phone's).
export async function layoutsDuChargement(page, adresse, pret, ralenti = 1) {
  const cdp = await page.context().newCDPSession(page);
  const evenements = [];
  cdp.on('Tracing.dataCollected', (e) => evenements.push(...e.value));
  const fin = new Promise((ok) => cdp.once('Tracing.tracingComplete', ok));
  if (ralenti !== 1) await cdp.send('Emulation.setCPUThrottlingRate', { rate: ralenti });
  await cdp.send('Tracing.start', { categories: 'devtools.timeline,blink', transferMode: 'ReportEvents' });
  try {
    await page.goto(adresse);
    await pret(page);
    await page.evaluate(() => new Promise((ok) => requestAnimationFrame(() => requestAnimationFrame(ok))));
  } finally {
    await cdp.send('Tracing.end');
    await fin;
    if (ralenti !== 1) await cdp.send('Emulation.setCPUThrottlingRate', { rate: 1 });
  }
  const { frameTree } = await cdp.send('Page.getFrameTree');
  await cdp.detach();
  const layouts = evenements.filter((e) => e.name === 'Layout' && e.ph === 'X' && e.args?.beginData?.frame === frameTree.frame.id);
  const chargements = evenements.filter((e) => e.name === 'EventDispatch' && e.args?.data?.type === 'load'
    && layouts.some((l) => l.pid === e.pid && l.tid === e.tid));
  const finsAnalyse = evenements.filter((e) => e.name === 'Document::FinishedParsing' && e.ph === 'X');
  const finChargement = evenements.find((e) => e.name === 'MarkLoad' && e.args?.data?.frame === frameTree.frame.id);
  const dans = (l, englobants) => englobants.some((c) => c.pid === l.pid && c.tid === l.tid && c.ts <= l.ts && l.ts + l.dur <= c.ts + c.dur);
  return layouts.map((l) => ({
    objets: l.args.beginData.dirtyObjects,
    page: l.args.beginData.totalObjects,
    force: dans(l, chargements),
    finAnalyse: dans(l, finsAnalyse) && l.ts < finChargement.ts,
    avantChargement: l.ts < finChargement.ts,
  }));
}

// A short mono WAV of a sine tone, for pages that play sounds.
export function wavSinus(secondes = 1, frequence = 440, taux = 8000) {
  const n = Math.round(secondes * taux);
  const b = Buffer.alloc(44 + n * 2);
  b.write('RIFF', 0); b.writeUInt32LE(36 + n * 2, 4); b.write('WAVE', 8);
  b.write('fmt ', 12); b.writeUInt32LE(16, 16); b.writeUInt16LE(1, 20); b.writeUInt16LE(1, 22);
  b.writeUInt32LE(taux, 24); b.writeUInt32LE(taux * 2, 28); b.writeUInt16LE(2, 32); b.writeUInt16LE(16, 34);
  b.write('data', 36); b.writeUInt32LE(n * 2, 40);
  for (let i = 0; i < n; i++) b.writeInt16LE(Math.round(8000 * Math.sin(2 * Math.PI * frequence * i / taux)), 44 + i * 2);
  return b;
}

// A plain page that only frames another address (to build chains of frames).
export function pageCadre(adresse, attributs = '') {
  return `<!DOCTYPE html><html><head><meta charset="utf-8"><title>Cadre</title></head>
<body><iframe id="cadre" ${attributs} src="${echapperAttr(adresse)}" style="width:880px;height:620px"></iframe></body></html>`;
}
