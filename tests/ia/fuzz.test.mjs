// AI replies, mutated and hostile, through the real program: a fake service
// on the loopback address answers each call of qb-essai (the router,
// libcurl, the reading of the reply) with one of a few thousand replies made
// from valid ones (the whole body mutated, or the exercise's JSON inside a
// well-formed reply), and every reply text that comes through is checked and
// merged by the page engine of every tool. Each call is answered (the reply
// text, or a French failure of the known set) within its time limit, the
// program lives to the end and answers the next call; the engine answers a
// result or its refusal, never a fault of its own (TypeError, RangeError).
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { EssaiNatif, essaiDisponible } from '../outils/essai-natif.mjs';
import { demarrerIaFactice, optionServices, reponseChat, reponseMessages } from '../outils/ia-factice.mjs';
import { generateur } from '../formats/alea.mjs';
import { PROMPTS, ErreurIa } from '../../moteur/ia/index.mjs';
import { TYPES, chargerMagasin } from '../../moteur/index.mjs';

const absent = essaiDisponible() ? false : 'build/qb-essai absent (construire le natif)';
const TOURS = Number(process.env.QB_FUZZ_TOURS_IA ?? 2400);
// The program's own limit for one call: long enough that a loaded machine
// reading the megabyte replies eight at a time does not reach it.
const DELAI_MS = 20000;

// The exercise JSON of each tool, as a service writes it.
const CONTENUS = [
  { questions: [{ question: 'She ___ to London.', answers: ['has been', 'have been', 'was', 'is'], feedback: 'Present perfect.' }] },
  { text: 'The cat [[sat|was sitting]] on the [[mat||a rug]].' },
  { pairs: [{ left: 'bread', right: 'pain' }, { left: 'milk', right: 'lait' }], distracteurs: ['beurre'] },
  { words: [{ word: 'CAT', clue: 'a pet', row: 1, col: 1, dir: 'across' }, { word: 'CAR', clue: 'it drives', row: 1, col: 1, dir: 'down' }] },
  { segments: ['The cat ', 'is ', 'black.'], alternatives: ['Black is the cat.'] },
  { events: [{ date: '1961', label: 'Gagarin' }, { date: 'July 1969', label: 'The Moon' }] },
].map((o) => JSON.stringify(o));

const MORCEAUX = [
  '{', '}', '[', ']', '"', '\\', '\\u', '\\ud800', ':', ',', 'null', 'true', '1e999', '-0', '0x1', '[[', ']]', '||', '```', '```json',
  '<html>', '<script>', '&amp;', '\u0000', '\uFFFD', '😀', '\u2028', '"__proto__":', '{"toString":1}', '"choices":', '"content":',
  '"message":', '"text":', '"questions":', '"words":', '"row":', '"dir":"down"', 'Ωmega', 'ß', 'œ',
];
const HOSTILES = [null, [], {}, 0, -1, 1e308, true, '', ' ', 'x', { toString: 1 }, [null, 1, 'a', {}], '['.repeat(50), '{"a":'.repeat(50)];

function muterOctets(texte, alea) {
  const n = texte.length;
  const pos = () => Math.floor(alea() * (n + 1));
  switch (Math.floor(alea() * 6)) {
    case 0: return texte.slice(0, pos());
    case 1: {
      const t = [...texte];
      for (let k = 1 + Math.floor(alea() * 6); k > 0 && t.length; k -= 1) t[Math.floor(alea() * t.length)] = String.fromCharCode(Math.floor(alea() * 256));
      return t.join('');
    }
    case 2: {
      const p = pos();
      return texte.slice(0, p) + MORCEAUX[Math.floor(alea() * MORCEAUX.length)] + texte.slice(p);
    }
    case 3: {
      const a = pos();
      return texte.slice(0, a) + texte.slice(a + Math.floor(alea() * 40));
    }
    case 4: {
      const a = pos();
      const b = Math.min(n, a + Math.floor(alea() * 60));
      return texte.slice(0, b) + texte.slice(a, b).repeat(1 + Math.floor(alea() * 50)) + texte.slice(b);
    }
    default: {
      const a = pos();
      return texte.slice(a) + texte.slice(0, a);
    }
  }
}

// One value anywhere in the JSON replaced by a hostile one.
function muterJson(texte, alea) {
  const objet = JSON.parse(texte);
  const chemins = [];
  (function parcourir(v, chemin) {
    chemins.push(chemin);
    if (v && typeof v === 'object') for (const k of Object.keys(v)) parcourir(v[k], [...chemin, k]);
  })(objet, []);
  const chemin = chemins[1 + Math.floor(alea() * (chemins.length - 1))];
  const parent = chemin.slice(0, -1).reduce((o, k) => o[k], objet);
  parent[chemin.at(-1)] = structuredClone(HOSTILES[Math.floor(alea() * HOSTILES.length)]);
  return JSON.stringify(objet);
}

/** The body the service answers for round i: a reply whose body or content is mutated. */
function corpsDu(i, claude, alea) {
  const contenu = CONTENUS[i % CONTENUS.length];
  const enveloppe = claude ? reponseMessages : reponseChat;
  switch (i % 4) {
    case 0: return muterOctets(enveloppe(contenu), alea);
    case 1: return muterJson(enveloppe(contenu), alea);
    case 2: return enveloppe(muterOctets(contenu, alea));
    default: return enveloppe(alea() < 0.5 ? muterJson(contenu, alea) : muterOctets(muterOctets(contenu, alea), alea));
  }
}

// The native side's failures: the texts it answers for a reply (and the HTTP client's).
const ECHECS = [
  /^réponse du service vide ou inattendue$/,
  /^réponse du service refusée : plus de 64 niveaux d’imbrication$/,
  /^le service n’a pas répondu en JSON : .* Détail : Failed to read JSON: /s,
  /^la réponse du service n’a pas pu être lue : .* Détail : Failed to read JSON: /s,
  /^appel impossible : réponse HTTP trop longue \(plus de \d+ octets\)$/,
];

let f;
before(async () => {
  if (absent) return;
  f = await demarrerIaFactice({ requetesMax: Infinity });
});
after(async () => { await f?.arreter(); });

test(`${TOURS} mutated replies through the program, then every tool's check and merge`, { skip: absent, timeout: 600000 }, async () => {
  await chargerMagasin();
  const alea = generateur(0x1a2b);
  const corps = new Map();
  // the round's number travels as the user prompt
  f.repondre = (r) => {
    const m = JSON.parse(r.corps.toString('utf8')).messages;
    return { statut: 200, corps: corps.get(Number(m.at(-1).content)) };
  };
  const essai = new EssaiNatif({ enParallele: true, args: [optionServices(f, { delaiAppelMs: DELAI_MS })] });
  const issues = { texte: 0, echec: 0, refus: 0, accepte: 0 };
  try {
    // a few replies no mutation reaches: megabytes deep, too long, an empty content, nothing
    const fixes = [`${'['.repeat(8e6)}${']'.repeat(8e6)}`, `{"x":"${'a'.repeat(17 * 1024 * 1024)}"}`, reponseChat(''), ''];
    for (const [phase, mode] of [['chat', 'mistral'], ['claude', 'claude']]) {
      await essai.appeler('ia_ecrire', { cfg: { mode, modele: 'm', cle: 'k' } });
      const premier = phase === 'chat' ? 0 : TOURS;
      const tours = Array.from({ length: TOURS / 2 }, (_, k) => premier + k);
      for (const i of tours) corps.set(i, corpsDu(i, phase === 'claude', alea));
      if (phase === 'chat') fixes.forEach((c, k) => corps.set(-1 - k, c));
      const tous = phase === 'chat' ? [...fixes.map((_, k) => -1 - k), ...tours] : tours;
      // eight calls at a time, as several windows would
      for (let k = 0; k < tous.length; k += 8) {
        await Promise.all(tous.slice(k, k + 8).map(async (i) => {
          let texte;
          try {
            texte = await essai.appeler('ia_appeler', { req: { systeme: 's', utilisateur: String(i) } }, 'main', DELAI_MS + 10000);
          } catch (e) {
            assert.equal(typeof e, 'string', `tour ${i} : ${e}`);
            assert.ok(ECHECS.some((r) => r.test(e)), `tour ${i} : ${e.slice(0, 300)}`);
            issues.echec += 1;
            return;
          }
          assert.equal(typeof texte, 'string', `tour ${i}`);
          issues.texte += 1;
          for (const [type, p] of Object.entries(PROMPTS)) {
            let resultat;
            try {
              resultat = p.depuisJson(texte);
            } catch (e) {
              assert.ok(e instanceof ErreurIa, `tour ${i}, ${type} : ${e?.stack ?? e}`);
              issues.refus += 1;
              continue;
            }
            const m = TYPES[type].modeleVide();
            await p.appliquer(m, resultat, true);
            TYPES[type].ecrire(m);
            issues.accepte += 1;
          }
        }));
      }
    }
    // the program is still there, and answers
    assert.deepEqual(await essai.appeler('ia_lire'), { mode: 'claude', endpoint: '', modele: 'm', cle: 'k', historique: [], cleStockage: 'fichier' });
  } finally {
    f.repondre = null;
    await essai.fermer();
  }
  // the mutations reached every outcome
  assert.ok(issues.echec > 0 && issues.texte > 0 && issues.refus > 0 && issues.accepte > 0, JSON.stringify(issues));
});
