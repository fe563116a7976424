// The home window's bridge under node: the same calls as the editors' hp,
// with the engine fetched only when a call first needs it.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { natifA } from '../outils/natif-a.js';
import { fenetreFactice, pontFactice } from './hp-factice.mjs';
import { creerMoteurFactice } from './pages/moteur-factice.js';
import { creerInvoquer } from '../../pages/pont/invoquer.js';
import { creerHpAccueil, demarrerAccueil, APPELS_AVEC_MOTEUR } from '../../pages/pont/accueil.js';
import { apresPeinture } from '../../pages/accueil/peinture.js';

const b64 = (t) => Buffer.from(t, 'utf8').toString('base64');
const PAGE_ACCUEIL = fileURLToPath(new URL('../../pages/accueil/page.js', import.meta.url));

// The home window's hp over the test engine and the level-A stand-in; the
// engine's loads are counted, and each answers as `charger` says: the
// engine ('moteur'), a failure ('echec') or never ('jamais'), the last
// entry for every further load.
function accueilFactice(natif = {}, { charger = ['moteur'] } = {}) {
  const a = natifA(natif);
  const f = fenetreFactice({ invoke: a.invoke, adresse: 'qb://app/accueil.html' });
  const moteur = creerMoteurFactice();
  const chargements = { n: 0 };
  const chargerMoteur = () => {
    const quoi = charger[Math.min(chargements.n, charger.length - 1)];
    chargements.n += 1;
    if (quoi === 'echec') return Promise.reject(new Error('module introuvable'));
    if (quoi === 'jamais') return new Promise(() => {});
    return Promise.resolve(moteur);
  };
  const hp = creerHpAccueil({ invoquer: creerInvoquer(f.fenetre), T: f.fenetre.T, fenetre: f.fenetre, Maj: moteur.Maj, chargerMoteur });
  return { hp, etat: a.etat, chargements };
}

// What a call did: its answer or rejection, the commands sent, the boxes shown.
async function executer(hp, etat, code) {
  const r = {};
  try {
    r.resultat = await new (async () => {}).constructor('hp', code)(hp);
  } catch (e) {
    r.rejet = typeof e === 'string' ? e : `Error: ${e?.message}`;
  }
  r.appels = etat.appels.map((x) => ('args' in x ? [x.nom, x.args] : [x.nom]));
  r.infos = etat.infos;
  return r;
}

test('la page d’accueil n’appelle que des méthodes du pont de l’accueil', () => {
  const { hp } = accueilFactice();
  const appelees = [...readFileSync(PAGE_ACCUEIL, 'utf8').matchAll(/\bhp\??\.([A-Za-z_]\w*)/g)].map((m) => m[1]);
  assert.ok(appelees.includes('ouvrirFichier') && appelees.includes('verifierMaj'), appelees.join(' '));
  for (const nom of appelees) assert.equal(typeof hp[nom], 'function', nom);
});

test('chaque appel de l’accueil fait ce que fait celui des éditeurs, le moteur chargé seulement pour lire un fichier', async () => {
  // [case, code, the stand-in's set-up, whether the engine is fetched]
  const CAS = [
    ['tuile', "return hp.ouvrirEditeur('jquiz')", {}, false],
    ['tuile inconnue', "return hp.ouvrirEditeur('xx')", {}, false],
    ['manuel', 'return hp.manuel()', {}, false],
    ['langue', "return hp.choisirLangue('de')", {}, false],
    ['version', 'return hp.version()', {}, false],
    ['récents', 'return hp.fichiersRecentsObtenirListe()', { recents: [{ chemin: '/a.jqz', nom: 'a.jqz', type: 'jquiz', date: 5 }] }, false],
    ['récent retiré', "return hp.fichiersRecentsSupprimer('/a.jqz')", {}, false],
    ['message', "return hp.info('Bonjour')", {}, false],
    ['page de mise à jour', "return hp.ouvrirPageMaj('https://quillamberton.example/')", {}, false],
    ['ouvrir annulé', 'return hp.ouvrirFichier()', {}, true],
    ['ouvrir QQuiz', 'return hp.ouvrirFichier()', { dialogues: ['/d/a.jqz'], fichiers: { '/d/a.jqz': b64('jquiz:{"titre":"Verbes"}') } }, true],
    ['ouvrir, pas un exercice valide', 'return hp.ouvrirFichier()', { dialogues: ['/d/b.jqz'], fichiers: { '/d/b.jqz': b64('<hotpot') } }, true],
    ['ouvrir, aucun type connu', 'return hp.ouvrirFichier()', { dialogues: ['/d/notes.txt'], fichiers: { '/d/notes.txt': b64('x') } }, true],
    ['ouvrir, illisible', 'return hp.ouvrirFichier()', { dialogues: ['/d/a.jqz'] }, true],
    ['récent ouvert', "return hp.fichiersRecentsOuvrir('/a.jqz')", { reponses: { recents_contenu: b64('jquiz:{}'), recents_ouvrir: true } }, true],
    ['récent illisible', "return hp.fichiersRecentsOuvrir('/a.jqz')", { reponses: { recents_contenu: b64('<x') } }, true],
    ['récent disparu', "return hp.fichiersRecentsOuvrir('/a.jqz')", { reponses: { recents_contenu: null } }, true],
  ];
  for (const [nom, code, natif, charge] of CAS) {
    const accueil = accueilFactice(natif);
    const editeurs = pontFactice(natif);
    assert.deepEqual(await executer(accueil.hp, accueil.etat, code), await executer(editeurs.hp, editeurs.etat, code), nom);
    assert.equal(accueil.chargements.n, charge ? 1 : 0, nom);
  }
  assert.deepEqual([...APPELS_AVEC_MOTEUR].sort(), ['fichiersRecentsOuvrir', 'ouvrirFichier']);
});

test('le dialogue d’ouverture n’attend pas le moteur ; un chargement pour tous les appels, et de nouveau après un échec', async () => {
  const natif = { dialogues: ['/d/a.jqz', '/d/a.jqz'], fichiers: { '/d/a.jqz': b64('jquiz:{}') }, reponses: { recents_contenu: b64('jquiz:{}'), recents_ouvrir: true } };
  // an engine still on its way: the dialog is shown, the file read, and nothing opens meanwhile
  const lent = accueilFactice(natif, { charger: ['jamais'] });
  lent.hp.ouvrirFichier();
  for (let i = 0; i < 1000 && lent.etat.appels.length < 2; i++) await new Promise((ok) => setImmediate(ok));
  for (let i = 0; i < 20; i++) await new Promise((ok) => setImmediate(ok));
  assert.deepEqual(lent.etat.appels.map((a) => a.nom), ['choisir_fichier_exercice', 'lire_base64']);
  // a failed load: the call rejects with it once the file is chosen; the next loads again
  const { hp, etat, chargements } = accueilFactice(natif, { charger: ['echec', 'echec', 'moteur'] });
  await assert.rejects(hp.ouvrirFichier(), { message: 'module introuvable' });
  assert.deepEqual(etat.appels.map((a) => a.nom), ['choisir_fichier_exercice', 'lire_base64']);
  await Promise.all([hp.ouvrirFichier(), hp.fichiersRecentsOuvrir('/a.jqz')]);
  const n = chargements.n;
  await hp.ouvrirFichier().catch(() => {});
  assert.equal(chargements.n, n, 'chargé une fois pour toutes');
  assert.ok(n <= 3, String(n));
  assert.deepEqual(etat.appels.map((a) => a.nom).filter((x) => /ouvrir/.test(x)).sort(), ['ouvrir_editeur_fichier', 'recents_ouvrir']);
});

test('démarrage : hp et la part du moteur que lit la page, seulement avec l’interface native', () => {
  const catalogue = [{ cle: 'jquiz' }];
  const Maj = creerMoteurFactice().Maj;
  const avec = fenetreFactice({ invoke: async () => null, adresse: 'qb://app/accueil.html' });
  const r = demarrerAccueil(avec.fenetre, { CATALOGUE: catalogue, Maj, chargerMoteur: async () => { throw new Error('pas au démarrage'); } });
  assert.equal(r.pontPresent, true);
  assert.equal(avec.fenetre.hp, r.hp);
  assert.deepEqual(avec.fenetre.qbMoteur, { CATALOGUE: catalogue, Maj });
  // what would leave the page (keys, the mouse's back and forward buttons, the browser menu) is held
  assert.deepEqual(avec.ecouteurs.map(([type]) => type).sort(), ['contextmenu', 'keydown', 'mousedown', 'mouseup']);
  const sans = fenetreFactice({ adresse: 'qb://app/accueil.html' });
  assert.equal(demarrerAccueil(sans.fenetre, { CATALOGUE: catalogue, Maj, chargerMoteur: async () => null }).pontPresent, false);
  assert.equal(sans.fenetre.hp, undefined);
  assert.equal(sans.fenetre.qbMoteur, undefined);
});

// A window whose load and paints the test sends, in order: `evenement('load')`,
// `evenement('first-paint')`, `evenement('first-contentful-paint')`.
// `etat.charge` and `etat.peint` say what had happened before the page's
// script ran; `peintures` false: an engine that does not time its paints.
function fenetrePeinte({ charge = false, peint = false, cachee = false, peintures = true } = {}) {
  const survenues = new Set(peint ? ['first-contentful-paint'] : []);
  const observateurs = [];
  const chargement = [];
  class Observateur {
    static supportedEntryTypes = peintures ? ['mark', 'measure', 'navigation', 'paint', 'resource'] : ['mark', 'measure'];
    constructor(rappel) { this.rappel = rappel; }
    observe({ type, buffered }) {
      assert.equal(type, 'paint');
      observateurs.push(this);
      if (buffered && survenues.size) queueMicrotask(() => this.livrer([...survenues]));
    }
    disconnect() { observateurs.splice(observateurs.indexOf(this), 1); }
    livrer(noms) { this.rappel({ getEntriesByName: (n) => (noms.includes(n) ? [{ name: n }] : []) }, this); }
  }
  const document = { readyState: charge ? 'complete' : 'interactive', visibilityState: cachee ? 'hidden' : 'visible' };
  const fenetre = {
    document,
    PerformanceObserver: peintures ? Observateur : undefined,
    addEventListener(type, f) { assert.equal(type, 'load'); chargement.push(f); },
  };
  return {
    fenetre,
    evenement(nom) {
      if (nom === 'load') {
        document.readyState = 'complete';
        for (const f of chargement.splice(0)) f();
      } else {
        survenues.add(nom);
        for (const o of [...observateurs]) o.livrer([nom]);
      }
    },
  };
}

test('ce que la fenêtre d’accueil ne montre pas attend son chargement et sa première peinture', async () => {
  const tour = () => new Promise((ok) => setImmediate(ok));
  // [case, window, events in order, the event after which f has run (null: at once)]
  const cas = [
    ['chargée puis peinte : attend la peinture', {}, ['load', 'first-paint', 'first-contentful-paint'], 'first-contentful-paint'],
    ['peinte puis chargée : attend le chargement', {}, ['first-contentful-paint', 'load'], 'load'],
    ['déjà chargée et peinte : aussitôt', { charge: true, peint: true }, [], null],
    ['déjà peinte, chargée ensuite', { peint: true }, ['load'], 'load'],
    ['page cachée, qui ne peint rien : le chargement seul', { cachee: true }, ['load'], 'load'],
    ['moteur qui ne mesure pas ses peintures : le chargement seul', { peintures: false }, ['load'], 'load'],
  ];
  for (const [nom, options, evenements, apres] of cas) {
    const w = fenetrePeinte(options);
    let appelee = 0;
    apresPeinture(w.fenetre)(() => { appelee += 1; });
    await tour();
    let vue = appelee ? null : undefined;
    for (const e of evenements) {
      w.evenement(e);
      await tour();
      if (appelee && vue === undefined) vue = e;
    }
    assert.equal(vue, apres, nom);
    assert.equal(appelee, 1, nom);
  }
});
