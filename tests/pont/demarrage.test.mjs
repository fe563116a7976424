// The bridge's start-up and menu under node: the settings seeding, the
// missing native global, the menu entry point and the dispatcher's actions
// and channels (the editing roles need a page: pont-page.test.mjs).
import { test, mock } from 'node:test';
import assert from 'node:assert/strict';
import { createServer } from 'node:http';
import { pontFactice } from './hp-factice.mjs';
import { typeDeLaPage } from '../../pages/pont/demarrage.js';

test('réglages de l’utilisateur semés au démarrage', () => {
  const cfg = Buffer.from('cfg:{"global":{"a":"1"}}').toString('base64');
  const journal = (globales) => pontFactice({}, { globales }).moteur.journal;
  assert.deepEqual(journal({ __QB_CFG_B64: cfg }), [['ecrire', '/user/virudiv8.cfg'], ['definirCfgUtilisateur', '/user/virudiv8.cfg']]);
  assert.deepEqual(journal({ __QB_CFG_B64: '' }), [['definirCfgUtilisateur', '/user/virudiv8.cfg']]);
  assert.deepEqual(journal({}), [['definirCfgUtilisateur', '/user/virudiv8.cfg']]);
  const { moteur } = pontFactice({}, { globales: { __QB_CFG_B64: cfg } });
  assert.equal(moteur.fs.readFileSync('/user/virudiv8.cfg', 'utf8'), 'cfg:{"global":{"a":"1"}}');
});

test('sans global natif, rien n’est installé et invoquer rejette avec un texte finissant par le nom de la commande', async () => {
  const { invoquer, pontPresent, fenetre, ecouteurs } = pontFactice({}, { invoke: undefined });
  assert.equal(pontPresent, false);
  assert.deepEqual([fenetre.hp, fenetre.__qbMenu, fenetre.qbMoteur], [undefined, undefined, undefined]);
  // no navigation blocking either: the only listener is the menu bar's
  assert.deepEqual(ecouteurs.map(([type]) => type), ['DOMContentLoaded']);
  const rejet = await invoquer('secours_info', { chemin: 'x' }).then(() => null, (e) => e);
  assert.ok(rejet instanceof Error);
  assert.match(rejet.message, /^\S.* : secours_info$/);
});

test('avec le global natif, hp, __qbMenu et qbMoteur sont publiés et la navigation bloquée', () => {
  const { fenetre, hp, ecouteurs, moteur } = pontFactice();
  assert.equal(fenetre.hp, hp);
  assert.equal(typeof fenetre.__qbMenu, 'function');
  assert.deepEqual(fenetre.qbMoteur, {
    TYPES: moteur.TYPES, CATALOGUE: moteur.CATALOGUE, Maj: moteur.Maj, Defauts: moteur.Defauts, Buffer: moteur.Buffer, IA: moteur.IA, Fiches: moteur.Fiches,
    chargerMagasin: moteur.chargerMagasin, chargerLecteurXml: moteur.chargerLecteurXml,
  });
  assert.deepEqual(ecouteurs.map(([type]) => type), ['keydown', 'mousedown', 'mouseup', 'contextmenu', 'DOMContentLoaded']);
});

test('__qbMenu appelle les écouteurs dans l’ordre, sans les attendre', async () => {
  const { fenetre, hp } = pontFactice();
  const vide = fenetre.__qbMenu('enregistrer-puis-fermer');
  const vus = [];
  let finir;
  hp.onMenu(async (canal, ...args) => { vus.push(['premier', canal, ...args]); await new Promise((ok) => { finir = ok; }); vus.push('premier fini'); });
  hp.onMenu(() => { throw new Error('écouteur en panne'); });
  hp.onMenu((canal, ...args) => { vus.push(['second', canal, ...args]); });
  // the failing listener's error is thrown again on a later turn, as a page would report it
  mock.timers.enable({ apis: ['setTimeout'] });
  try {
    const r = fenetre.__qbMenu('enregistrer-puis-fermer', 1, { a: 2 });
    assert.equal(vide, undefined);
    assert.equal(r, undefined);
    assert.deepEqual(vus, [['premier', 'enregistrer-puis-fermer', 1, { a: 2 }], ['second', 'enregistrer-puis-fermer', 1, { a: 2 }]]);
    assert.throws(() => mock.timers.tick(0), { message: 'écouteur en panne' });
  } finally {
    mock.timers.reset();
  }
  finir();
  await new Promise((ok) => setImmediate(ok));
  assert.equal(vus.at(-1), 'premier fini');
});

test('declencher : canal vers les écouteurs, fermer comme la case de la fenêtre, récents vers l’accueil, manuel, à propos', async () => {
  const { declencher, hp, etat } = pontFactice();
  const vus = [];
  hp.onMenu((...a) => vus.push(a));
  await declencher({ label: 'Enregistrer', canal: 'enregistrer', accel: 'CmdOrCtrl+S' });
  await declencher({ label: 'Insérer', canal: 'inserer', args: ['image', 2] });
  await declencher({ label: 'Récents', action: 'fichiers-recents' });
  await declencher({ label: 'Fermer', action: 'fermer' });
  await declencher({ label: 'Manuel', action: 'manuel' });
  await declencher({ label: 'À propos', action: 'apropos' });
  assert.deepEqual(vus, [['enregistrer'], ['inserer', 'image', 2]]);
  // "Fermer" asks for the close as the window's close button does (the
  // native close protocol asks about a modified document), never fermer_fenetre
  assert.deepEqual(etat.appels.map((a) => a.nom), ['montrer_accueil', 'demander_fermeture', 'ouvrir_manuel', 'info']);
  assert.deepEqual(etat.infos, [
    'Quillamberton 0.24.0\n\nOutil auteur.\n\nNuméro complet : 0.24.0-beta-1\nPage de téléchargement : https://produit.example/telecharger/',
  ]);
});

test('declencher « maj » : site injoignable, erreur HTTP, nouvelle version, à jour', async (t) => {
  const serveur = createServer((req, res) => {
    const { pathname } = new URL(req.url, 'http://x');
    if (pathname === '/version-500.json') { res.writeHead(500); res.end('non'); return; }
    const version = pathname === '/version-ok.json' ? '0.25.0' : '0.24.0-beta-1';
    res.writeHead(200, { 'Content-Type': 'application/json' });
    res.end(JSON.stringify({ version, page: 'https://produit.example/p/' }));
  });
  await new Promise((ok) => serveur.listen(0, '127.0.0.1', ok));
  t.after(() => new Promise((ok) => { serveur.closeAllConnections(); serveur.close(ok); }));
  const site = `http://127.0.0.1:${serveur.address().port}/`;
  const cas = [
    // the engine's own version file lies on a closed port of this machine
    [undefined, /^Impossible de vérifier pour le moment\.\n\S/],
    [`${site}version-500.json`, /^Impossible de vérifier pour le moment\.\nle site a répondu 500$/],
    [`${site}version-ok.json`, /^Une nouvelle version est disponible : 0\.25\.0 \(vous avez la 0\.24\.0\)\.\nPage de téléchargement : https:\/\/produit\.example\/p\/$/],
    [`${site}version-meme.json`, /^Quillamberton est à jour \(version 0\.24\.0\)\.$/],
  ];
  for (const [majUrl, attendu] of cas) {
    const { declencher, etat } = pontFactice({}, { majUrl });
    await declencher({ label: 'Mises à jour', action: 'maj' });
    assert.equal(etat.infos.length, 1, majUrl);
    assert.match(etat.infos[0], attendu);
  }
});

test('verifierMaj : l’échec dit dans les mots du programme, traduits, jamais ceux du moteur web', async () => {
  const reponse = (corps, statut = 200) => async () => new Response(corps, { status: statut });
  const CAS = [
    // WebKit's, Chromium's and Firefox's texts of a site that cannot be reached
    [async () => { throw new TypeError('Load failed'); }, 'le site ne répond pas'],
    [async () => { throw new TypeError('Failed to fetch'); }, 'le site ne répond pas'],
    [async () => { throw new TypeError('NetworkError when attempting to fetch resource.'); }, 'le site ne répond pas'],
    [reponse('<html>'), 'le fichier de version est illisible'],
    [reponse('{}'), 'fichier de version incomplet'],
    [reponse('non', 503), 'le site a répondu 503'],
  ];
  for (const [fetch, attendu] of CAS) {
    const { hp, traductions } = pontFactice({}, { fetch, majUrl: 'http://127.0.0.1:1/version.json' });
    const rec = await hp.verifierMaj();
    assert.deepEqual([rec.etat, rec.message], ['injoignable', attendu]);
    assert.ok(traductions.includes(attendu.replace('503', '{0}')), attendu);
  }
});

test('secoursInfo : la date de la sauvegarde écrite dans la langue de l’interface, pas celle du système', async () => {
  const ms = Date.UTC(2026, 2, 5, 12, 0);
  for (const [langue, mois] of [['fr', 'mars'], ['de', 'März'], ['en', 'March'], ['es', 'marzo'], ['it', 'marzo'], ['nl', 'maart'], ['pt', 'março']]) {
    const { hp } = pontFactice({ reponses: { secours_info: { chemin: '/d/a.jqz.bak', ms } } }, { globales: { QB_LANGUE: { langue: () => langue } } });
    const { date } = await hp.secoursInfo('/d/a.jqz');
    assert.ok(date.includes(mois) && date.includes('2026'), `${langue} : ${date}`);
  }
});

test('verifierMaj : sans réponse, abandon au bout de 8 s, pas avant', async () => {
  let signal = null;
  const fetch = (adresse, options) => {
    signal = options.signal;
    return new Promise((_, rejeter) => signal.addEventListener('abort', () => rejeter(signal.reason)));
  };
  mock.timers.enable({ apis: ['setTimeout'] });
  try {
    const { hp } = pontFactice({}, { fetch, majUrl: 'http://127.0.0.1:1/lent.json' });
    let rec = null;
    const attente = hp.verifierMaj().then((r) => { rec = r; });
    await new Promise((ok) => setImmediate(ok));
    mock.timers.tick(7999);
    await new Promise((ok) => setImmediate(ok));
    assert.equal(rec, null);
    assert.equal(signal.aborted, false);
    mock.timers.tick(1);
    await attente;
    assert.deepEqual(rec, { etat: 'injoignable', installee: '0.24.0-beta-1', page: 'https://produit.example/telecharger/', message: 'délai dépassé' });
  } finally {
    mock.timers.reset();
  }
});

test('le type d’une page pour sa barre de menus : la page d’éditeur du catalogue, sinon celui qu’elle déclare', () => {
  const cas = [
    ['qb://app/editeur-jmatch.html', undefined, 'jmatch'],
    ['http://127.0.0.1:8123/editeur-jcross.html?f=%2Fd%2Fa.jcw#x', undefined, 'jcross'],
    ['qb://app/editeur-kozt.html', undefined, 'kozt'],
    ['qb://app/accueil.html', undefined, undefined],
    ['http://127.0.0.1:8123/essai/page-menu.html?type=jquiz', 'jquiz', 'jquiz'],
    ['qb://app/editeur-jmatch.html', 'jquiz', 'jmatch'],
    ['pas une adresse', 'jmix', 'jmix'],
    [undefined, undefined, undefined],
  ];
  for (const [adresse, declare, attendu] of cas) assert.equal(typeDeLaPage(adresse, declare), attendu, `${adresse} ${declare}`);
});
