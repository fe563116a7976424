// Damaged and hostile files: mutated and truncated versions of every corpus
// file go to every reader. A reader answers a model that can be written back,
// or refuses with the tool's French text or the parser's error; it never
// fails on a fault of its own (TypeError, RangeError...) and never hangs.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { MODULES } from '../../moteur/types/index.mjs';
import { TYPES } from '../../moteur/registre.mjs';
import { tousLesCas, ecrireOctets, TYPES_XML } from './corpus.mjs';
import { generateur, muter as muterOctets } from './alea.mjs';

const TOURS = Number(process.env.QB_FUZZ_TOURS ?? 40);
// The tools' own refusals: the text a tool's module exports as REFUS, when it has one.
const REFUS = new Set(Object.values(MODULES).map((m) => m.REFUS).filter(Boolean));
const ERREURS_ANALYSEUR = new Set(['ParseError', 'SyntaxError']);

const MORCEAUX = [
  '<', '>', '&', '"', "'", '--', '-->', '<!--', '[', ']', '{', '}', '[[', ']]', '||', '|', ':', ',',
  '\u0000', '\uFFFD', '😀', '&#xD800;', '&#x110000;', '&#0;', '&eacute;', '&amp;#x003C;',
  '<![CDATA[', ']]>', '<pair>', '</pair>', '<row>', '<cell>x</cell>', '<question-record>', '</data>',
  '<!-- variante-affichage: jhs -->', '<!-- format-affichage: motsmeles -->',
  '<!-- qmix-phrases-suivantes: [', '<!-- qmix-phrases-suivantes: [{"segments":{"toString":1}}] -->',
  '<!-- qcross-mots-hors-grille: [1,{},null,{"toString":1}] -->', '<!-- qcloze-mots-en-trop: 99999999999999999999,0 -->',
  '<!DOCTYPE a [<!ENTITY e "eeeeeeeeee">]>', '&e;', '<?xml version="1.0" encoding="UTF-16"?>',
  '"__proto__":', '{"toString":1}', 'null', '[]', '{}', '1e999', '"evenements":', '"items":', '"jsk":', '"g":',
  '<p:q a:b="1"/>', '<dc:creator>', '</dc:creator>', '<!-- qcloze-mots-en-trop: 2, x -->', '"medias": [1, {"nom": 2}]',
  '"ma cle":', '"x:y":', '&#x2714', '\u0001', '\uFFFF',
];

const muter = (octets, alea) => muterOctets(octets, alea, MORCEAUX);

// For the JSON files: one value anywhere in the object replaced by a hostile one.
const HOSTILES = [null, [], {}, 0, -1, true, '', 'x', { toString: 1 }, [{ toString: 1 }], { texte: { toString: 1 } },
  { __proto__: null, a: 1 }, [null, 1, 'a', {}], { date: [], label: {}, image: 5, son: true }];

function muterJson(octets, alea) {
  const t = Buffer.from(octets).toString('utf8');
  const i = t.indexOf('{');
  let objet;
  try {
    objet = JSON.parse(t.slice(i));
  } catch {
    return muter(octets, alea);
  }
  const chemins = [];
  (function parcourir(v, chemin) {
    chemins.push(chemin);
    if (v && typeof v === 'object') for (const k of Object.keys(v)) parcourir(v[k], [...chemin, k]);
  })(objet, []);
  const chemin = chemins[1 + Math.floor(alea() * (chemins.length - 1))] ?? [];
  const hostile = structuredClone(HOSTILES[Math.floor(alea() * HOSTILES.length)]);
  if (chemin.length === 0) return octets;
  const parent = chemin.slice(0, -1).reduce((o, k) => o[k], objet);
  parent[chemin[chemin.length - 1]] = hostile;
  return Buffer.from(t.slice(0, i) + JSON.stringify(objet, null, 1));
}

// Time spent working, in ms: the processor time of this process, which a
// crowded machine does not stretch as it does the clock's.
const travail = () => { const { user, system } = process.cpuUsage(); return (user + system) / 1000; };

function essayer(type, octets) {
  const { lire, ecrire } = TYPES[type];
  const debut = travail();
  let modele;
  try {
    modele = lire(octets);
  } catch (e) {
    const admis = e instanceof Error && (ERREURS_ANALYSEUR.has(e.name) || REFUS.has(e.message)
      || e.message.startsWith('Grille de mots croisés trop grande'));
    return { ok: admis, raison: admis ? null : `${e?.name}: ${e?.message}`, duree: travail() - debut };
  }
  try {
    assert.ok(modele && typeof modele === 'object');
    const une = ecrireOctets(type, modele);
    const deux = ecrireOctets(type, lire(une));
    // One rewrite is enough: the file written again is the same, except that
    // the XML parser reads a carriage return inside a text as a line feed.
    const sansCr = Buffer.from(une.toString('latin1').replace(/\r\n?/g, '\n'), 'latin1');
    if (!deux.equals(une) && !deux.equals(sansCr)) throw new Error('le fichier réécrit change encore');
  } catch (e) {
    return { ok: false, raison: `modèle lu mais non réécrit : ${e?.name}: ${e?.message}`, duree: travail() - debut };
  }
  return { ok: true, duree: travail() - debut };
}

test('fichiers abîmés : aucun lecteur ne plante ni ne s’arrête', () => {
  const avertir = console.warn;
  const erreur = console.error;
  console.warn = () => {};
  console.error = () => {};
  const echecs = [];
  let lectures = 0;
  try {
    const corpus = tousLesCas().filter((c) => c.octets);
    corpus.forEach((c, i) => {
      const alea = generateur(0x5eed + i);
      for (let tour = 0; tour < TOURS; tour += 1) {
        const json = !TYPES_XML.includes(c.type);
        const octets = json && tour % 2 ? muterJson(c.octets, alea) : muter(c.octets, alea);
        for (const type of Object.keys(TYPES)) {
          lectures += 1;
          const r = essayer(type, octets);
          if (!r.ok || r.duree > 2000) {
            echecs.push(`${c.type}/${c.nom} tour ${tour} lu comme ${type} : ${r.raison ?? `${Math.round(r.duree)} ms`}`);
          }
        }
      }
    });
  } finally {
    console.warn = avertir;
    console.error = erreur;
  }
  assert.ok(lectures > 1000);
  assert.deepEqual(echecs.slice(0, 20), []);
});

test('une grille démesurée est refusée au lieu d’épuiser la mémoire', () => {
  const lignes = '<row/>'.repeat(3000);
  const large = `<row>${'<cell>A</cell>'.repeat(3000)}</row>`;
  const octets = Buffer.from(`<hotpot-jcross-file><data><crossword><grid>${large}${lignes}</grid></crossword></data></hotpot-jcross-file>`);
  assert.throws(() => TYPES.jcross.lire(octets), { message: 'Grille de mots croisés trop grande : 3001 lignes sur 3000 colonnes.' });
});
