// The AI service call on real sockets: qb-essai (the program's router and
// libcurl) against a fake service on the loopback address, the fixed
// services put at the fake's address through qb-essai's test option. The
// exact request of each mode, the outcome table (each failure saying what
// happened), the model list, and the traffic that must never happen: TLS
// with an untrusted certificate, a redirection to another host, plain HTTP
// to a host that only looks local. The key never shows in a failure text
// nor in the error log. Windows, and running copies of the program, that
// change the settings (and the recent files) at once lose nothing.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import net from 'node:net';
import { existsSync, mkdtempSync, readdirSync, readFileSync, realpathSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { EssaiNatif, essaiDisponible } from '../outils/essai-natif.mjs';
import { demarrerIaFactice, optionServices, reponseChat } from '../outils/ia-factice.mjs';
import { creerIa, echecIaTraduit } from '../../pages/pont/ia.js';
import { remplir } from '../../pages/pont/aides.js';
import { lireDictionnaires } from '../../web/dictionnaires.mjs';

const absent = essaiDisponible() ? false : 'build/qb-essai absent (construire le natif)';
const CLE = 'sk-SECRET-0123';
const REQ = { systeme: 'Règles :\n- « x »', utilisateur: 'Thème : "q" \\ 😀' };

let f;
let essai;
before(async () => {
  if (absent) return;
  f = await demarrerIaFactice();
  essai = new EssaiNatif({ args: [optionServices(f)] });
});
after(async () => {
  await essai?.fermer();
  await f?.arreter();
});

const regler = (cfg) => essai.appeler('ia_ecrire', { cfg: { endpoint: '', modele: '', cle: '', historique: [], ...cfg } });
// every failure text the native side answered here, for the last test
const echecs = new Set();
async function issue(promesse) {
  try {
    return { ok: await promesse };
  } catch (e) {
    echecs.add(String(e));
    return { erreur: String(e) };
  }
}
const appeler = () => issue(essai.appeler('ia_appeler', { req: REQ }, 'main', 30000));

/** A port on 127.0.0.1 that nothing listens to. */
async function portFerme() {
  const s = net.createServer();
  await new Promise((ok) => s.listen(0, '127.0.0.1', ok));
  const { port } = s.address();
  await new Promise((ok) => s.close(ok));
  return port;
}

const corpsChat = (modele) => '{"messages":[{"content":"Règles :\\n- « x »","role":"system"},{"content":"Thème : \\"q\\" \\\\ 😀","role":"user"}],'
  + `"model":${JSON.stringify(modele)},"stream":false,"temperature":0.4}`;

test('the exact request of each mode', { skip: absent }, async () => {
  const cas = [
    ['openai', { modele: 'gpt-4o-mini', cle: CLE }, '/v1/chat/completions', corpsChat('gpt-4o-mini'), `Bearer ${CLE}`],
    ['mistral', { modele: 'mistral-small-latest' }, '/v1/chat/completions', corpsChat('mistral-small-latest'), undefined],
    ['gemini', { modele: 'gemini-2.5-flash', cle: CLE }, '/v1beta/openai/chat/completions', corpsChat('gemini-2.5-flash'), `Bearer ${CLE}`],
    ['albert', { cle: CLE }, '/api/v1/chat/completions', corpsChat('llama3.1'), `Bearer ${CLE}`],
    // ollama: the key stays home
    ['ollama', { cle: CLE, modele: '' }, '/v1/chat/completions', corpsChat('llama3.1'), undefined],
    ['autre', { endpoint: `  ${f?.url('/mon/chemin/v1/chat/completions')}  `, modele: ' m ', cle: CLE }, '/mon/chemin/v1/chat/completions', corpsChat(' m '), `Bearer ${CLE}`],
  ];
  for (const [mode, cfg, chemin, corps, autorisation] of cas) {
    await regler({ mode, ...cfg });
    const n = f.requetes.length;
    assert.deepEqual(await appeler(), { ok: '{"questions":[{"question":"Q?","answers":["a","b"]}]}' }, mode);
    assert.equal(f.requetes.length, n + 1, mode);
    const r = f.requetes.at(-1);
    assert.equal(r.methode, 'POST', mode);
    assert.equal(r.chemin, chemin, mode);
    assert.equal(r.corps.toString('utf8'), corps, mode);
    assert.equal(r.entete('Content-Type'), 'application/json', mode);
    assert.equal(r.entete('Content-Length'), String(Buffer.byteLength(corps)), mode);
    assert.equal(r.entete('Authorization'), autorisation, mode);
    assert.equal(r.entete('x-api-key'), undefined, mode);
    assert.equal(r.entete('Expect'), undefined, mode);
  }
  // claude with an empty key: x-api-key sent empty, with anthropic-version
  await regler({ mode: 'claude', modele: 'claude-haiku-5-5', cle: '' });
  assert.deepEqual(await appeler(), { ok: '{"questions":[{"question":"Q?","answers":["a","b"]}]}' });
  const r = f.requetes.at(-1);
  assert.equal(r.chemin, '/v1/messages');
  assert.equal(r.corps.toString('utf8'), '{"max_tokens":4096,"messages":[{"content":"Thème : \\"q\\" \\\\ 😀","role":"user"}],'
    + '"model":"claude-haiku-5-5","system":"Règles :\\n- « x »"}');
  assert.deepEqual(r.entetes.filter(([n]) => ['x-api-key', 'anthropic-version', 'authorization'].includes(n.toLowerCase())),
    [['x-api-key', ''], ['anthropic-version', '2023-06-01']]);
});

test('outcomes: refused connection, error status, a page instead of JSON, empty replies, a stalled body', { skip: absent }, async () => {
  const ferme = await portFerme();
  await regler({ mode: 'autre', endpoint: `http://127.0.0.1:${ferme}/v1/chat/completions`, modele: 'm', cle: CLE });
  const refus = await appeler();
  assert.deepEqual(refus, { erreur: 'appel impossible : requête HTTP impossible : connexion refusée (le service est-il lancé ?)' });

  await regler({ mode: 'openai', modele: 'm', cle: CLE });
  const pageWeb = /^le service n’a pas répondu en JSON : l’adresse appelée est sans doute celle d’une page web, pas celle de l’API du service \(vérifiez l’adresse dans les réglages\)\. Détail : Failed to read JSON: .+/;
  const illisible = /^la réponse du service n’a pas pu être lue : ce n’est pas du JSON valide\. Détail : Failed to read JSON: .+/;
  const cas = [
    [{ statut: 401, corps: '{"error":{"message":"bad key"}}' }, { erreur: 'le service a répondu 401 (vérifiez le modèle et la clé)' }],
    [{ statut: 404, corps: '<html>Not Found</html>', entetes: { 'Content-Type': 'text/html' } },
      { erreur: 'le service a répondu 404 : l’adresse appelée n’est sans doute pas celle de l’API du service, ou le modèle n’y est pas connu (vérifiez l’adresse dans les réglages, puis le modèle)' }],
    [{ statut: 200, corps: '<!doctype html><p>Bonjour</p>', entetes: { 'Content-Type': 'text/html' } }, pageWeb],
    [{ statut: 200, corps: '{"choices":[{"message":{"content":"{\\"a\\":1}"}}]' }, illisible],
    // a reply of nothing but brackets, megabytes deep: refused as soon as it goes too deep
    [{ statut: 200, corps: `${'['.repeat(4e6)}${']'.repeat(4e6)}` }, { erreur: 'réponse du service refusée : plus de 64 niveaux d’imbrication' }],
    [{ statut: 200, corps: '{"choices":[]}' }, { erreur: 'réponse du service vide ou inattendue' }],
    [{ statut: 200, corps: '{"choices":[{"message":{"content":null}}]}' }, { erreur: 'réponse du service vide ou inattendue' }],
    [{ statut: 200, corps: reponseChat('') }, { ok: '' }],
    [{ statut: 200, corps: reponseChat('  {"a":1}\n') }, { ok: '  {"a":1}\n' }],
  ];
  for (const [reponse, attendu] of cas) {
    f.repondre = () => reponse;
    const r = await appeler();
    if (attendu instanceof RegExp) assert.match(r.erreur, attendu);
    else assert.deepEqual(r, attendu, reponse.corps.slice(0, 100));
  }
  f.repondre = null;

  // a body that stalls: the test's own limit, then the failure
  const lent = new EssaiNatif({ args: [optionServices(f, { delaiAppelMs: 400 })] });
  try {
    await lent.appeler('ia_ecrire', { cfg: { mode: 'mistral', modele: 'm', cle: CLE } });
    f.repondre = () => ({ bloquer: true });
    const debut = Date.now();
    await assert.rejects(lent.appeler('ia_appeler', { req: REQ }), (e) => e === 'appel impossible : délai de réponse dépassé (400 ms) (le service est-il lancé ?)');
    assert.ok(Date.now() - debut < 15000);
  } finally {
    f.repondre = null;
    await lent.fermer();
  }
});

test('the model list of the local service', { skip: absent }, async () => {
  const cas = [
    [{ statut: 200, corps: '{"models":[{"name":"llama3.1:latest"},{"model":"x"},{"name":5},{"name":"qwen2.5:7b"}]}' }, { ok: ['llama3.1:latest', 'qwen2.5:7b'] }],
    [{ statut: 200, corps: '{"models":[]}' }, { ok: [] }],
    [{ statut: 200, corps: '{"autre":1}' }, { ok: [] }],
    [{ statut: 500, corps: 'panne' }, { erreur: 'Ollama ne répond pas : statut HTTP 500' }],
  ];
  for (const [reponse, attendu] of cas) {
    f.repondre = (r) => (r.chemin === '/api/tags' ? reponse : null);
    assert.deepEqual(await issue(essai.appeler('ia_ollama_modeles')), attendu, reponse.corps);
    assert.equal(f.requetes.at(-1).methode, 'GET');
  }
  f.repondre = null;
  const eteint = new EssaiNatif({ args: [optionServices(f, { modelesOllama: `http://127.0.0.1:${await portFerme()}/api/tags` })] });
  try {
    const r = await issue(eteint.appeler('ia_ollama_modeles'));
    assert.deepEqual(r, { erreur: 'Ollama ne répond pas : requête HTTP impossible : connexion refusée' });
  } finally {
    await eteint.fermer();
  }
});

test('no traffic where none is due: an untrusted certificate, a redirection, a host that only looks local', { skip: absent }, async () => {
  const tls = await demarrerIaFactice({ https: true });
  const ailleurs = await demarrerIaFactice();
  try {
    // TLS with a certificate nobody signed: refused at the handshake, no request read
    await regler({ mode: 'autre', endpoint: tls.url('/v1/chat/completions'), modele: 'm', cle: CLE });
    const r = await appeler();
    assert.deepEqual(r, { erreur: 'appel impossible : certificat du serveur refusé : il n’est pas reconnu par ce système, ou pas établi pour ce nom' });
    assert.equal(tls.requetes.length, 0);

    // a redirection to another host: not followed, the key not sent there, said so
    const cible = ailleurs.url('/v1/chat/completions').replace('127.0.0.1', 'localhost');
    f.repondre = () => ({ rediriger: cible });
    await regler({ mode: 'openai', modele: 'm', cle: CLE });
    const n = f.requetes.length;
    const redirige = await appeler();
    assert.deepEqual(redirige, { erreur: `le service a répondu par une redirection vers « ${cible} », qui n’est pas suivie (votre clé n’y est pas envoyée) : vérifiez l’adresse du service.` });
    assert.equal(f.requetes.length, n + 1);
    assert.equal(ailleurs.requetes.length, 0);
    f.repondre = null;

    // plain HTTP to a host whose name begins like the loopback's: refused before anything is sent
    const avant = [f.requetes.length, tls.requetes.length, ailleurs.requetes.length];
    for (const endpoint of [`http://localhost.evil.example:${ailleurs.url().split(':')[2]}`, 'http://localhost@evil.example/v1', 'http://127.0.0.1.nip.io/v1']) {
      await regler({ mode: 'autre', endpoint, modele: 'm', cle: CLE });
      assert.deepEqual(await appeler(), { erreur: 'Adresse du service : elle doit commencer par https:// (exemple : https://mon-service.example/v1/chat/completions).' }, endpoint);
    }
    assert.deepEqual([f.requetes.length, tls.requetes.length, ailleurs.requetes.length], avant);
  } finally {
    f.repondre = null;
    await tls.arreter();
    await ailleurs.arreter();
  }
});

test('the key is in no failure text and in no line of the error log', { skip: absent }, async () => {
  // every failure above was answered without it; the log has none of it either
  const temp = join(essai.dossier, 'tmp');
  const journaux = [];
  (function parcourir(d) {
    if (!existsSync(d)) return;
    for (const n of readdirSync(d, { withFileTypes: true })) {
      if (n.isDirectory()) parcourir(join(d, n.name));
      else journaux.push(readFileSync(join(d, n.name), 'latin1'));
    }
  })(temp);
  for (const j of journaux) assert.ok(!j.includes(CLE));
  for (const e of essai.evenements) assert.ok(!JSON.stringify(e).includes(CLE));
  // nor does the data folder hold it anywhere but ia.json, for its owner
  // only (beside it, the empty file that running copies lock)
  const donnees = join(essai.dossier, 'config', 'Quillamberton');
  assert.deepEqual(readdirSync(donnees).sort(), ['ia.json', 'ia.json.verrou']);
  assert.equal(readFileSync(join(donnees, 'ia.json.verrou'), 'utf8'), '');
});

test('refused before anything is sent; every failure told in the interface language', { skip: absent }, async () => {
  const n = f.requetes.length;
  const cas = [
    [{ mode: 'coller', modele: 'm' }, 'The “paste the prompt” mode does not call the AI. Choose a service (Ollama, Albert, OpenAI, Claude, Gemini, Mistral or Other) in the settings.'],
    [{ mode: 'Ollama' }, 'The “paste the prompt” mode does not call the AI. Choose a service (Ollama, Albert, OpenAI, Claude, Gemini, Mistral or Other) in the settings.'],
    [{ mode: 'openai', modele: '   ', cle: CLE }, 'Give the model\'s name in the settings (example: gpt-4o-mini for OpenAI, mistral-small-latest for Mistral).'],
    [{ mode: 'claude', modele: '', cle: CLE }, 'Give the model\'s name in the settings (example for Claude: claude-haiku-5-5).'],
    [{ mode: 'mistral', modele: 'm', cle: `${CLE}\r\nX-Autre: 1` }, 'The API key holds a line break or a control character: copy it again into the settings.'],
    [{ mode: 'autre', endpoint: 'HTTPS://exemple.example/v1', modele: '' },
      'Service address: it must begin with https:// (example: https://mon-service.example/v1/chat/completions).'],
  ];
  const en = lireDictionnaires().en;
  const anglais = (k, ...v) => remplir(en[k] ?? k, v);
  for (const [cfg, attendu] of cas) {
    await regler(cfg);
    const r = await appeler();
    assert.equal(echecIaTraduit(r.erreur, anglais), attendu, JSON.stringify(cfg));
    assert.ok(!r.erreur.includes(CLE));
  }
  assert.equal(f.requetes.length, n);
  // every failure of this file: in French exactly as the native side said it,
  // in English wholly translated (the JSON reader's own text aside)
  const francais = [/appel impossible/, /service a répondu/, /réponse du service/, /requête HTTP/, /délai de réponse/, /Ollama ne répond/, /statut HTTP/, /réglages/,
    /connexion/, /certificat du/, /par une redirection/, /adresse/, /Détail/, /imbrication/];
  assert.ok(echecs.size >= cas.length);
  for (const e of echecs) {
    assert.equal(echecIaTraduit(e), e);
    const t = echecIaTraduit(e, anglais);
    for (const mot of francais) assert.doesNotMatch(t, mot, e);
    // the JSON reader's own words are kept, after the sentence
    if (e.includes('Failed to read JSON: ')) assert.ok(t.endsWith(e.slice(e.indexOf('Failed to read JSON: '))), t);
  }
  // hp.iaAppeler rejects with the text the dialog then shows
  const refus = [...echecs].find((e) => e.startsWith('appel impossible'));
  const hp = creerIa({ invoquer: async () => { throw refus; }, moteur: {}, T: anglais });
  await assert.rejects(hp.iaAppeler('s', 'u'), (e) => e === 'call impossible: HTTP request impossible: connection refused (is the service running?)');
});

test('the settings changed by several windows at once: nothing any of them changed is lost', { skip: absent }, async () => {
  const fenetres = new EssaiNatif({ enParallele: true });
  try {
    const entree = (i) => ({ module: 'jquiz', niveau: '4e', theme: `t${i}`, nombre: i, date: '2025-01-01' });
    await Promise.all([
      ...Array.from({ length: 10 }, (_, i) => fenetres.appeler('ia_modifier', { modif: { demande: entree(i) } })),
      fenetres.appeler('ia_modifier', { modif: { mode: 'mistral' } }),
      fenetres.appeler('ia_modifier', { modif: { modele: 'mistral-small-latest' } }),
      fenetres.appeler('ia_modifier', { modif: { cle: CLE } }),
    ]);
    const lu = await fenetres.appeler('ia_lire');
    assert.deepEqual({ ...lu, historique: lu.historique.map((h) => h.theme).sort() }, {
      mode: 'mistral', endpoint: '', modele: 'mistral-small-latest', cle: CLE, cleStockage: 'fichier',
      historique: Array.from({ length: 10 }, (_, i) => `t${i}`).sort(),
    });
  } finally {
    await fenetres.fermer();
  }
});

test('two running copies of the program share one data folder: no change they answered is lost, none fails', { skip: absent, timeout: 600000 }, async () => {
  // Each copy runs three windows side by side: two change one AI setting of
  // their own and record their requests, one after another, reading the
  // settings back in between; the third opens its own exercise (which puts
  // it on the recent-files list) and takes it off the list again. What a
  // window changed must stay until it changes it again, whatever the five
  // others wrote meanwhile.
  // (their configuration folder in memory where there is one: the same
  // changes, without waiting on the disk's flushes)
  const config = mkdtempSync(join(existsSync('/dev/shm') ? '/dev/shm' : tmpdir(), 'qb-config-'));
  const un = new EssaiNatif({ enParallele: true, env: { XDG_CONFIG_HOME: config } });
  const deux = new EssaiNatif({ enParallele: true, env: { XDG_CONFIG_HOME: config } });
  const TOURS_IA = 100;
  const TOURS_RECENTS = 50;
  const demande = (theme, nombre) => ({ module: 'jquiz', niveau: '4e', theme, nombre, date: '2025-01-01' });
  const reglage = async (essai, champ) => {
    for (let k = 0; k < TOURS_IA; k++) {
      const valeur = `${champ}-${k}`;
      assert.equal((await essai.appeler('ia_modifier', { modif: { [champ]: valeur, demande: demande(valeur, k) } }))[champ], valeur);
      assert.equal((await essai.appeler('ia_lire'))[champ], valeur);
    }
  };
  const recents = async (essai) => {
    const exo = join(realpathSync(essai.dossier), 'exercice.jqz');
    writeFileSync(exo, '<x/>');
    const liste = async () => (await essai.appeler('recents_lire')).map((e) => e.chemin);
    for (let k = 0; k < TOURS_RECENTS; k++) {
      essai.dialogue(exo);
      assert.equal(await essai.appeler('choisir_fichier_exercice'), exo);
      assert.ok((await liste()).includes(exo), `${exo} ${k}`);
      await essai.appeler('recents_supprimer', { chemin: exo });
      assert.ok(!(await liste()).includes(exo), `${exo} ${k}`);
    }
  };
  try {
    await Promise.all([
      reglage(un, 'mode'), reglage(un, 'modele'), recents(un),
      reglage(deux, 'endpoint'), reglage(deux, 'cle'), recents(deux),
    ]);
    const lu = await deux.appeler('ia_lire');
    for (const champ of ['mode', 'modele', 'endpoint', 'cle']) assert.equal(lu[champ], `${champ}-${TOURS_IA - 1}`);
    // the history's newest requests: each window's own, newest first, none missing
    for (const champ of new Set(lu.historique.map((h) => h.theme.split('-')[0]))) {
      const nombres = lu.historique.filter((h) => h.theme.startsWith(`${champ}-`)).map((h) => h.nombre);
      assert.deepEqual(nombres, nombres.map((_, i) => TOURS_IA - 1 - i), champ);
    }
    assert.deepEqual(await un.appeler('recents_lire'), []);
    // the files the copies lock, for their owner only; no temporary file left
    const donnees = join(config, 'Quillamberton');
    assert.deepEqual(readdirSync(donnees).sort(), ['fichiers-recents.json', 'fichiers-recents.json.verrou', 'ia.json', 'ia.json.verrou']);
    for (const n of ['fichiers-recents.json.verrou', 'ia.json.verrou']) assert.equal(statSync(join(donnees, n)).mode & 0o777, 0o600, n);
  } finally {
    await deux.fermer();
    await un.fermer();
    rmSync(config, { recursive: true, force: true });
  }
});
