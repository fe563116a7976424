// A fake AI service on the loopback address for the tests: one server on a
// free port, started and stopped by the test, speaking the chat completions
// (any path ending in /chat/completions), the messages of the "claude" mode
// (/v1/messages) and the local model list (/api/tags). Every request is
// recorded byte for byte (request line, raw headers in order, body); its
// answer comes from the test's `repondre`, else from the queue of reply
// texts, else a fixed one. Requests are bounded: a body over 1 MiB, or
// more than `requetesMax` requests (200 unless the test asks for more, as a
// fuzz does), is refused.
//
//   const f = await demarrerIaFactice({ https: false });
//   f.url('/v1/chat/completions'); f.requetes; f.repondre = (r) => ({ statut, corps, entetes });
//   f.suivantes.push('{"questions": ...}'); await f.arreter();
//
// A reply function may answer { bloquer: true } (headers and half a body,
// then nothing until the client gives up) or { rediriger: url }, or a
// promise of its answer (the request is held until the test settles it).
// With https, the server presents a certificate it signed itself (made by
// the openssl tool in a temporary folder), which no client may trust.
import http from 'node:http';
import https from 'node:https';
import { spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

const CORPS_MAX = 1024 * 1024;

/** A reply of a chat-completions service carrying `texte`. */
export const reponseChat = (texte) => JSON.stringify({ id: 'x', object: 'chat.completion', choices: [{ index: 0, message: { role: 'assistant', content: texte } }] });
/** A reply of the messages service carrying `texte`. */
export const reponseMessages = (texte) => JSON.stringify({ id: 'm', type: 'message', content: [{ type: 'text', text: texte }] });

function certificatAutoSigne() {
  const d = mkdtempSync(join(tmpdir(), 'qb-ia-tls-'));
  try {
    const r = spawnSync('openssl', ['req', '-x509', '-newkey', 'ec', '-pkeyopt', 'ec_paramgen_curve:prime256v1', '-nodes',
      '-keyout', join(d, 'cle.pem'), '-out', join(d, 'cert.pem'), '-days', '2', '-subj', '/CN=127.0.0.1',
      '-addext', 'subjectAltName=IP:127.0.0.1,DNS:localhost'], { encoding: 'utf8' });
    if (r.status !== 0) throw new Error(`openssl : ${r.stderr}`);
    return { key: readFileSync(join(d, 'cle.pem')), cert: readFileSync(join(d, 'cert.pem')) };
  } finally {
    rmSync(d, { recursive: true, force: true });
  }
}

function reponseParDefaut(f, r) {
  if (r.methode === 'GET' && r.chemin === '/api/tags') {
    return { statut: 200, corps: JSON.stringify({ models: [{ name: 'llama3.1:latest' }, { name: 'qwen2.5:7b' }] }) };
  }
  const texte = f.suivantes.length ? f.suivantes.shift() : '{"questions":[{"question":"Q?","answers":["a","b"]}]}';
  if (r.chemin.endsWith('/chat/completions')) return { statut: 200, corps: reponseChat(texte) };
  if (r.chemin === '/v1/messages') return { statut: 200, corps: reponseMessages(texte) };
  return { statut: 404, corps: 'absent' };
}

/** Starts the fake service; options: https (a self-signed certificate), requetesMax. */
export async function demarrerIaFactice({ https: tls = false, requetesMax = 200 } = {}) {
  const sockets = new Set();
  const f = {
    requetes: [],
    suivantes: [],
    repondre: null,
    /** Resolves at each request received (the test may await the next one). */
    attentes: [],
    url(chemin = '/v1/chat/completions') {
      return `${tls ? 'https' : 'http'}://127.0.0.1:${serveur.address().port}${chemin}`;
    },
    attendreRequete(n = f.requetes.length + 1) {
      if (f.requetes.length >= n) return Promise.resolve(f.requetes[n - 1]);
      return new Promise((ok) => f.attentes.push({ n, ok }));
    },
    async arreter() {
      for (const s of sockets) s.destroy();
      await new Promise((ok) => serveur.close(ok));
    },
  };
  const traiter = (req, res) => {
    const morceaux = [];
    let taille = 0;
    let refuse = false;
    req.on('data', (m) => {
      taille += m.length;
      if (taille > CORPS_MAX) refuse = true;
      else morceaux.push(m);
    });
    req.on('end', async () => {
      if (refuse || f.requetes.length >= requetesMax) {
        res.writeHead(413, { Connection: 'close' }).end('trop');
        return;
      }
      const r = {
        methode: req.method,
        chemin: req.url,
        version: req.httpVersion,
        entetes: req.rawHeaders.reduce((l, v, i, t) => (i % 2 ? l : [...l, [t[i], t[i + 1]]]), []),
        corps: Buffer.concat(morceaux),
      };
      r.entete = (nom) => r.entetes.find(([n]) => n.toLowerCase() === nom.toLowerCase())?.[1];
      f.requetes.push(r);
      for (const a of f.attentes.filter((x) => f.requetes.length >= x.n)) {
        f.attentes.splice(f.attentes.indexOf(a), 1);
        a.ok(f.requetes[a.n - 1]);
      }
      const rep = (f.repondre && (await f.repondre(r))) || reponseParDefaut(f, r);
      if (res.destroyed) return;
      if (rep.bloquer) {
        // the status and half of a promised body, then silence
        res.writeHead(200, { 'Content-Type': 'application/json', 'Content-Length': '1000' });
        res.write('{"choices":[');
        return;
      }
      if (rep.rediriger) {
        res.writeHead(rep.statut ?? 307, { Location: rep.rediriger, 'Content-Length': '0' }).end();
        return;
      }
      const corps = Buffer.from(rep.corps ?? '');
      res.writeHead(rep.statut ?? 200, { 'Content-Type': 'application/json', 'Content-Length': corps.length, ...(rep.entetes ?? {}) });
      res.end(corps);
    });
  };
  const serveur = tls ? https.createServer(certificatAutoSigne(), traiter) : http.createServer(traiter);
  serveur.on('connection', (s) => {
    sockets.add(s);
    s.on('close', () => sockets.delete(s));
  });
  serveur.on('secureConnection', (s) => {
    sockets.add(s);
    s.on('close', () => sockets.delete(s));
  });
  // a refused handshake is the client's doing, not the server's failure
  serveur.on('tlsClientError', () => {});
  await new Promise((ok, ko) => {
    serveur.once('error', ko);
    serveur.listen(0, '127.0.0.1', ok);
  });
  return f;
}

/**
 * The option of qb-essai that puts every fixed service of the program at
 * the fake's address (the modes' own paths kept), with short limits for a
 * test; `plus` overrides.
 */
export function optionServices(f, plus = {}) {
  const services = {
    adresses: {
      openai: f.url('/v1/chat/completions'),
      mistral: f.url('/v1/chat/completions'),
      gemini: f.url('/v1beta/openai/chat/completions'),
      albert: f.url('/api/v1/chat/completions'),
      ollama: f.url('/v1/chat/completions'),
      claude: f.url('/v1/messages'),
    },
    modelesOllama: f.url('/api/tags'),
    delaiAppelMs: 20000,
    delaiModelesMs: 3000,
    ...plus,
  };
  return `--services-ia=${JSON.stringify(services)}`;
}
