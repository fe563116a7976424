// The supplied examples (manuel/exemples/): each read by its tool gives its
// title, items and page format, makes its student page, finds its media;
// the unit finds its three exercises beside it, in order; the manual's
// examples table names exactly these files.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync, readFileSync, readdirSync } from 'node:fs';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { TYPES, typeDuFichier } from '../../moteur/registre.mjs';
import { zonesImage } from '../../outils/jmatch/pages.mjs';
import { motsDuModele } from '../../outils/jcross/moteur.mjs';
import { decouper } from '../../outils/jcloze/moteur.mjs';
import * as unite from '../../outils/kozt/moteur/modele.mjs';
import { exemples } from '../../manuel/source/fabriquer-exemples.mjs';
import { EXEMPLES } from '../../manuel/source/exemples.mjs';
import { CONSIGNES_FORMATS } from '../../moteur/langues.mjs';

const dossier = fileURLToPath(new URL('../../manuel/exemples/', import.meta.url));
const octets = (nom) => readFileSync(join(dossier, nom));
const gauches = (m) => m.paires.map((p) => p.g);
const droites = (m) => m.paires.map((p) => p.d);
const trous = (m) => decouper(m.texte).filter((p) => p.type === 'trou').map((p) => p.reponses);
const sans = (t) => t.replace(/<[^>]*>/g, '').trim();

// file, tool, title, page format, what its items are
const CAS = [
  ['couleurs.jmt', 'jmatch', 'Colours', 'liste', (m) => assert.deepEqual([gauches(m), droites(m)], [['red', 'blue', 'green', 'yellow', 'black'], ['rouge', 'bleu', 'vert', 'jaune', 'noir']]) || assert.ok(m.paires.every((p) => p.gfixe))],
  ['capitales.jmt', 'jmatch', 'Capital cities', 'jmh', (m) => assert.deepEqual(droites(m), ['Paris', 'Madrid', 'Rome', 'Berlin'])],
  ['categories.jmt', 'jmatch', 'Food', 'jms', (m) => {
    assert.deepEqual(gauches(m), ['Fruit', 'Fruit', 'Fruit', 'Vegetables', 'Vegetables', 'Vegetables', '']);
    assert.equal(m.jm['exercise-subtitle'], 'Sorting exercise');
    // the same file makes the vertical sorting page too
    assert.match(TYPES.jmatch.genererHtm({ ...m, format: 'jmsv' }), /bread/);
  }],
  ['memoire.jmt', 'jmatch', 'Animals', 'jmem', (m) => assert.deepEqual(droites(m), ['chien', 'chat', 'cheval', 'oiseau'])],
  ['cartes.jmt', 'jmatch', 'Colours', 'cartes', (m) => {
    assert.deepEqual(m.paires.map((p) => sans(p.g).replace(/^&#9658;\s*/, '')), ['red', 'blue', 'green', 'yellow', 'black', 'white']);
    for (const p of m.paires) assert.ok(existsSync(join(dossier, /play\('([^']+)'\)/.exec(p.g)[1])), p.g);
    assert.ok(m.paires.every((p) => !p.gfixe));
    assert.equal(m.jm['shuffle-questions'], '1');
  }],
  ...[['pomme-de-terre.jmt', 'The potato', 'jmm'], ['carte-hotspot.jmt', 'The potato (hotspot)', 'jhs'], ['carte-jct.jmt', 'The potato (taper)', 'jct']].map(([f, t, fmt]) => [f, 'jmm', t, fmt, (m) => {
    const z = zonesImage(m);
    assert.deepEqual(z, {
      image: 'pomme-de-terre.png', description: '', w: 512, h: 512,
      zones: [{ x1: 170, y1: 65, x2: 345, y2: 165, label: 'steam' }, { x1: 100, y1: 180, x2: 420, y2: 430, label: 'potato' }],
    });
    assert.ok(existsSync(join(dossier, z.image)));
    assert.deepEqual([m.g['user-string-1'], m.g['user-string-2'], m.g['user-string-3']], ['0.4*0.4', '1em', '0']);
  }]),
  ['animaux.jqz', 'jquiz', 'Animals quiz', undefined, (m) => {
    assert.deepEqual(m.questions.map((q) => q.type), ['1', '2', '4']);
    assert.deepEqual(m.questions[0].reponses.map((r) => [r.texte, r.correct]), [['a cat', true], ['a dog', false], ['a cow', false]]);
    assert.ok(m.questions[0].reponses.every((r) => r.feedback !== ''));
    assert.equal(m.questions[1].reponses[0].texte, 'horse');
    assert.deepEqual(m.questions[2].reponses.filter((r) => r.correct).length, 3);
  }],
  ['maison.jcl', 'jcloze', 'At home', 'standard', (m) => assert.deepEqual(trous(m), [['cat'], ['sofa', 'couch'], ['milk']])],
  ['chasse-aux-erreurs.jcl', 'jcloze', 'A day at school', 'fia', (m) => {
    assert.deepEqual(trous(m), [['have', 'has'], ['go', 'goes'], ['doesn\'t', 'don\'t'], ['likes', 'like']]);
    assert.deepEqual([m.g['user-string-1'], m.g['user-string-2'], m.jc['exercise-subtitle']], ['1', 'Mistakes left:', 'Find the mistakes']);
  }],
  ['listes-deroulantes.jcl', 'jcloze', 'My family', 'jcdd', (m) => assert.deepEqual(trous(m), [['is', 'are', 'am'], ['has', 'have'], ['live', 'lives', 'living']])],
  ['choix-dans-le-texte.jcl', 'jcloze', 'At the weekend', 'choix', (m) => assert.equal(trous(m).length, 4)],
  ['glossaire.jcl', 'jcloze', 'The football match', 'jg', (m) => {
    assert.deepEqual(decouper(m.texte).filter((p) => p.type === 'trou').map((p) => p.indice), ['l\'arbitre', 'le sifflet', 'les poteaux']);
    // the glossary's own instructions: no button to press, none named
    assert.equal(m.jc.instructions, CONSIGNES_FORMATS.jg.en);
    const consigne = /<div id="Instructions">([\s\S]*?)<\/div>/.exec(TYPES.jcloze.genererHtm(m))[1];
    assert.equal(consigne, 'Click on an underlined word to read its explanation.');
  }],
  ['dictee.jcl', 'jcloze', 'My family', 'dictee', (m) => {
    assert.equal(trous(m).length, 3);
    for (const n of [1, 2, 3]) assert.ok(m.texte.includes(`sounds/dictee-${n}.mp3`) && existsSync(join(dossier, `sounds/dictee-${n}.mp3`)));
  }],
  ['phrase.jmx', 'jmix', 'A simple sentence', 'standard', (m) => assert.deepEqual(m.segments, ['The', 'cat', 'sleeps', 'on', 'the', 'sofa', '.'])],
  ['trois-questions.jmx', 'jmix', 'Three questions', 'plusieurs', (m) => assert.equal(1 + m.phrasesSuivantes.length, 3)],
  ['dialogue.jmx', 'jmix', 'At the shop', 'lignes', (m) => assert.equal(m.segments.length, 6)],
  ['mots-croises.jcw', 'jcross', 'Animals crossword', 'standard', (m) => {
    assert.deepEqual(motsDuModele(m).sort(), ['ELEPHANT', 'GIRAFFE', 'LION', 'MONKEY', 'TIGER', 'ZEBRA']);
    assert.deepEqual([m.grille.length, m.grille[0].length], [8, 8]);
  }],
  ['mots-meles.jcw', 'jcross', 'Food', 'motsmelesdef', (m) => {
    assert.deepEqual(motsDuModele(m).sort(), ['APPLE', 'BREAD', 'BUTTER', 'CARROT', 'CHEESE', 'CHICKEN', 'EGG', 'FISH', 'MILK', 'ORANGE']);
    assert.deepEqual([m.grille.length, m.grille[0].length], [8, 13]);
  }],
  ['repeter.jsk', 'jspeak', 'Repeat after me', undefined, (m) => assert.deepEqual(m.items, ['Hello!', 'How are you?', 'I like potatoes.', 'thirteen', 'Nice to meet you.'])],
];

test('les fichiers enregistrés sont ceux que fabrique le script, et rien d’autre', () => {
  const attendus = exemples();
  for (const [nom, contenu] of Object.entries(attendus)) assert.ok(Buffer.from(contenu).equals(octets(nom)), nom);
  const presents = readdirSync(dossier).filter((n) => !['sounds', 'pomme-de-terre.png'].includes(n)).sort();
  assert.deepEqual(presents, Object.keys(attendus).sort());
  assert.deepEqual(readdirSync(join(dossier, 'sounds')).sort(),
    ['black', 'blue', 'dictee-1', 'dictee-2', 'dictee-3', 'green', 'red', 'white', 'yellow'].map((n) => `${n}.mp3`));
});

test('chaque exemple lu par son outil : titre, contenu, format, page de l’élève', () => {
  assert.equal(CAS.length, 21);
  for (const [nom, type, titre, format, verifier] of CAS) {
    const o = octets(nom);
    assert.equal(typeDuFichier(nom, o), type, nom);
    const m = TYPES[type].lire(o);
    assert.equal(m.titre, titre, nom);
    if (format !== undefined) assert.equal(m.format, format, nom);
    if (nom.endsWith('.jsk')) assert.equal(m.createur, 'Quillamberton');
    verifier(m);
    const page = TYPES[type].genererHtm(m);
    assert.match(page, /<\/html>\s*$/i, nom);
    assert.ok(page.includes(titre.replace(/'/g, '&#x0027;')) || page.includes(titre), `${nom} : titre absent de la page`);
  }
});

test('les sons sont des MP3 et l’image un PNG de 512 × 512', () => {
  for (const n of readdirSync(join(dossier, 'sounds'))) {
    const b = octets(join('sounds', n));
    assert.ok(b.subarray(0, 3).toString() === 'ID3' || (b[0] === 0xff && (b[1] & 0xe0) === 0xe0), n);
  }
  const png = octets('pomme-de-terre.png');
  assert.equal(png.subarray(1, 4).toString(), 'PNG');
  assert.deepEqual([png.readUInt32BE(16), png.readUInt32BE(20)], [512, 512]);
});

test('l’unité trouve ses trois exercices à côté d’elle, dans l’ordre', () => {
  const u = unite.lire(octets('unite-exemple.qbu'));
  assert.equal(u.titre, 'Animals, capitals and home');
  assert.deepEqual(u.exercices.map((e) => [e.fichier, e.titre]), [['animaux.jqz', ''], ['capitales.jmt', 'Capital cities'], ['maison.jcl', '']]);
  for (const e of u.exercices) assert.ok(existsSync(join(dossier, e.fichier)), e.fichier);
  assert.deepEqual([u.options.nomSommaire, u.options.suivant, u.options.memesReglages, u.options.suivi, u.options.essais, u.options.codeEnseignant, u.options.envoiNotes, u.options.commencer],
    ['index.htm', true, true, 'notes', 'illimites', '', false, 'Start']);
});

test('le tableau des exemples du manuel nomme les 21 exercices et l’unité', () => {
  assert.deepEqual(EXEMPLES.map(([f]) => f).sort(), [...CAS.map(([f]) => f), 'unite-exemple.qbu'].sort());
});

test('chaque exemple propose un nom de page qu’aucun autre exemple ne propose', () => {
  // (the page is proposed under the exercise file's own name)
  const pages = CAS.map(([f]) => `${f.slice(0, f.lastIndexOf('.'))}.htm`.toLowerCase());
  assert.deepEqual(pages.filter((p, i) => pages.indexOf(p) !== i), []);
});
