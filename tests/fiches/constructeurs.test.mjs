// The worksheet builders of the seven tools that print, under node with a
// seeded random: what each version holds, how version B differs, and that
// what they build is what the native reader accepts.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { FICHES } from '../../pages/editeurs/fiches/index.js';
import { OUTILS_CATALOGUE } from '../../moteur/catalogue.mjs';
import { texteImprimable, melanger, ordreDeplace } from '../../pages/editeurs/fiches/commun.js';
import { annoterImage, mesuresDessin } from '../../outils/jmm/editeur/fiche.js';
import { phraseEcrite } from '../../outils/jmix/editeur/fiche.js';
import { generateur as hasard } from '../formats/alea.mjs';
import { exportDisponible, ficheNatif } from '../outils/export-natif.mjs';
import * as exo from './exercices.mjs';

// the builder of each tool that prints, as the bridge's engine fetches it
const CONSTRUCTEURS = Object.fromEntries(await Promise.all(OUTILS_CATALOGUE.filter((t) => t.papier)
  .map(async (t) => [t.cle, (await FICHES.charger(t.cle)).printVersions])));

const GRAINES = Array.from({ length: 60 }, (_, i) => i + 1);
const ctx = (graine = 7, plus = {}) => ({ aleatoire: hasard(graine), ...plus });
const construire = (type, modele, nb = 2, plus) => CONSTRUCTEURS[type](modele, nb, ctx(7, plus));
const copie = (v) => JSON.parse(JSON.stringify(v));
const questions = (version) => version.items.map((i) => i.question);

test('les constructeurs ne changent pas le modèle et rendent une version, ou deux pour 2', async () => {
  const cas = [
    ['jquiz', exo.quiz()], ['jcloze', exo.texteATrous()], ['jmix', exo.melange()], ['jcross', exo.grille()],
    ['jmatch', exo.paires()], ['jmm', exo.carte()], ['jtl', exo.evenements()],
  ];
  for (const [type, modele] of cas) {
    const avant = copie(modele);
    for (const [nb, attendu] of [[1, 1], [2, 2], ['2', 2], ['x', 1], [undefined, 1], [3, 1]]) {
      const versions = await CONSTRUCTEURS[type](modele, nb, ctx());
      assert.equal(versions.length, attendu, `${type} ${nb}`);
    }
    assert.deepEqual(copie(modele), avant, `${type} : modèle changé`);
  }
});

test('mélange de Fisher-Yates sur une copie, et un ordre qui n’est jamais l’identité', () => {
  const liste = ['a', 'b', 'c', 'd', 'e'];
  const vus = new Set();
  for (const g of GRAINES) {
    const m = melanger(liste, hasard(g));
    assert.deepEqual([...m].sort(), liste);
    vus.add(m.join(''));
  }
  assert.deepEqual(liste, ['a', 'b', 'c', 'd', 'e']);
  assert.ok(vus.size > 30, 'le mélange varie avec la graine');
  // the last draw (0.999…) keeps every entry in place; the first (0) turns the list
  assert.deepEqual(melanger(liste, () => 0.9999), liste);
  assert.deepEqual(melanger([1, 2, 3], () => 0), [2, 3, 1]);
  for (const g of GRAINES) for (const n of [2, 3]) assert.notDeepEqual(ordreDeplace(n, hasard(g)), n === 2 ? [0, 1] : [0, 1, 2]);
  assert.deepEqual(ordreDeplace(1, hasard(1)), [0]);
});

test('texte imprimable : le balisage des textes d’exercice ne part pas sur la feuille', () => {
  const CAS = [
    ['plain text, 5 < 6', 'plain text, 5 < 6'],
    ['<strong>gras</strong> et <em>italique</em>', 'gras et italique'],
    ['ligne 1<br />ligne 2<br>ligne 3', 'ligne 1\nligne 2\nligne 3'],
    ['Écoute <a href="javascript:void(0);" onclick="play(\'sounds/a.mp3\');">&#9658;</a> puis réponds', 'Écoute  puis réponds'],
    ['Voir <a href="https://example.org" target="_blank">le site</a>', 'Voir le site'],
    ['<img src="images/chat.png" alt="un chat" width="80" /> ?', '[image : un chat] ?'],
    ['<img src="images/chien.jpg">', '[image : chien.jpg]'],
    ['<img>', '[image]'],
    ['Tom &amp; Jerry &lt;3 &eacute;', 'Tom & Jerry <3 &eacute;'],
    ['<script>alert(1)</script>reste', 'reste'],
  ];
  for (const [source, attendu] of CAS) assert.equal(texteImprimable(source, (t, ...a) => t.replace('{0}', a[0])), attendu, source);
});

test('QQuiz : réponses vides écartées, bonnes positions suivies dans la version B', () => {
  const modele = exo.quiz();
  const [a, b] = construire('jquiz', modele);
  assert.equal(a.title, 'Quiz des capitales');
  assert.deepEqual(a.metadata, { module: 'QQuiz' });
  assert.equal(a.instructions, modele.jq.instructions);
  assert.deepEqual(a.audio, { fichier: 'sounds/consigne.mp3', ecoutes: 2 });
  assert.deepEqual(b.audio, a.audio);
  assert.equal(b.title, a.title);
  // the question without an answer is gone and the next one takes its number
  assert.deepEqual(a.items.map((i) => [i.number, i.kind, i.question]), [
    [1, 'multipleChoice', 'Capitale de la France ?'],
    [2, 'multipleChoice', 'Villes au bord de la mer ?'],
    [3, 'shortAnswer', 'Capitale de l’Italie ?'],
  ]);
  assert.deepEqual(a.items[2].reponses, ['Rome', 'Roma']);
  assert.deepEqual(b.items.map((i) => i.number), [1, 2, 3]);
  assert.deepEqual([...questions(b)].sort(), [...questions(a)].sort());

  // every seed: A's right positions are ascending and point at the ticked
  // texts, B points at the same texts in its own order of choices
  let differentes = 0;
  for (const g of GRAINES) {
    const [va, vb] = CONSTRUCTEURS.jquiz(modele, 2, ctx(g));
    const qa = va.items.find((i) => i.question.startsWith('Villes'));
    const qb = vb.items.find((i) => i.question.startsWith('Villes'));
    assert.deepEqual(qa.correct, [...qa.correct].sort((x, y) => x - y));
    assert.deepEqual(qa.correct.map((c) => qa.options[c]).sort(), ['Brest', 'Nice']);
    assert.deepEqual(qb.correct.map((c) => qb.options[c]), qa.correct.map((c) => qa.options[c]));
    assert.deepEqual([...qb.options].sort(), [...qa.options].sort());
    if (qa.correct.join() !== qb.correct.join()) differentes += 1;
  }
  assert.ok(differentes > GRAINES.length / 2, `positions différentes entre A et B : ${differentes}`);
});

test('QQuiz : titre, consignes et document audio selon le modèle', () => {
  const T = (t) => `[${t}]`;
  const CAS = [
    [{ titre: '  ' }, { title: 'Exercice' }],
    [{ jq: { instructions: '   ' } }, { instructions: null }],
    [{ son: { actif: true, fichier: 'a.mp3', ecoutes: 'beaucoup' } }, { audio: { fichier: 'a.mp3', ecoutes: 0 } }],
    [{ son: { actif: true, fichier: 'a.mp3', ecoutes: '-3' } }, { audio: { fichier: 'a.mp3', ecoutes: 0 } }],
    [{ son: { actif: true, fichier: '  ', ecoutes: '1' } }, { audio: null }],
    [{ son: { actif: false, fichier: 'a.mp3', ecoutes: '1' } }, { audio: null }],
    [{ son: undefined }, { audio: null }],
  ];
  for (const [changements, attendu] of CAS) {
    const [a] = CONSTRUCTEURS.jquiz({ ...exo.quiz(), ...changements }, 1, { T, aleatoire: hasard(1) });
    for (const [cle, valeur] of Object.entries(attendu)) assert.deepEqual(a[cle], valeur, JSON.stringify(changements));
  }
});

test('QMap : cadres et numéros dessinés selon la largeur de l’image', async () => {
  // a canvas that records what is drawn; a text is 10 pixels per character
  const traces = [];
  const dessin = {
    charger: async (url) => (url.startsWith('data:image/') ? { naturalWidth: 640, naturalHeight: 480 } : null),
    canevas: (w, h) => ({
      getContext: () => new Proxy({ w, h }, {
        get: (cible, nom) => (nom in cible ? cible[nom]
          : nom === 'measureText' ? (t) => ({ width: 10 * t.length }) : (...args) => traces.push([nom, cible.font, cible.lineWidth, cible.fillStyle, ...args])),
        set: (cible, nom, valeur) => { cible[nom] = valeur; return true; },
      }),
      toDataURL: () => `data:image/png;base64,${w}x${h}`,
    }),
  };
  const zone = { x1: 110, y1: 70, x2: 10, y2: 20, label: 'Nord' };
  const CAS = [
    // width, line width, font size
    [1024, 4, 43], [200, 2, 14], [256, 2, 14], [768, 3, 32],
  ];
  for (const [w, trait, fs] of CAS) {
    assert.deepEqual(mesuresDessin(w), { trait, police: fs });
    traces.length = 0;
    const url = await annoterImage({ dataUrl: 'data:image/png;base64,x', w, h: 100 }, [zone, { ...zone, x1: 300, x2: 400 }], dessin);
    assert.equal(url, `data:image/png;base64,${w}x100`);
    const police = `bold ${fs}px sans-serif`;
    assert.deepEqual(traces.slice(0, 4), [
      ['drawImage', undefined, undefined, undefined, traces[0][4], 0, 0],
      ['strokeRect', undefined, trait, undefined, 10, 20, 100, 50],
      ['fillRect', police, trait, 'rgba(0,0,0,0.65)', 12, 22, 10 + 0.5 * fs, 1.4 * fs],
      ['fillText', police, trait, '#ffffff', '1', 12 + 0.25 * fs, 22 + 1.1 * fs],
    ]);
    assert.deepEqual(traces.filter((t) => t[0] === 'fillText').map((t) => t[4]), ['1', '2']);
  }
  // the natural size serves when the model does not know it
  traces.length = 0;
  assert.equal(await annoterImage({ dataUrl: 'data:image/png;base64,x', w: 0, h: 0 }, [], dessin), 'data:image/png;base64,640x480');
  // no data URL, or a picture that does not load: nothing drawn
  assert.equal(await annoterImage({ dataUrl: '', w: 10, h: 10 }, [zone], dessin), null);
  assert.equal(await annoterImage({ dataUrl: 'blob:x', w: 10, h: 10 }, [zone], dessin), null);

  // version B numbers its zones in its own order, on its own picture
  const [a, b] = await construire('jmm', exo.carte({ w: 400 }), 2, { dessin });
  assert.deepEqual(a.items[0].zones.map((z) => z.label), ['Nord', 'Sud', 'Centre']);
  assert.deepEqual([...b.items[0].zones.map((z) => z.label)].sort(), ['Centre', 'Nord', 'Sud']);
  assert.equal(a.items[0].kind, 'hotspot');
  assert.deepEqual({ ...a.items[0].image, data: null }, { fichier: 'carte.png', w: 400, h: 300, data: null });
  assert.match(a.items[0].image.data, /^data:image\/png;base64,400x300$/);
  assert.deepEqual([a.title, a.instructions, a.metadata, a.audio], ['Carte des régions', 'Place the labels on the correct areas.', { module: 'QMap' }, null]);
});

test('QMap : sans image, au format JCT, et lu d’un fichier sans passer par l’éditeur', async () => {
  const [sans] = await CONSTRUCTEURS.jmm({ ...exo.carte({ image: false }), titre: '' }, 1, ctx(1, { T: (t) => `«${t}»` }));
  assert.deepEqual(sans.items[0].image, { fichier: 'image.png', w: 0, h: 0, data: null });
  assert.equal(sans.title, '«Exercice»');

  const [jct] = await CONSTRUCTEURS.jmm({ ...exo.carte(), format: 'jct' }, 1, ctx());
  assert.equal(jct.items[0].kind, 'jct');

  // corners that are not whole numbers become whole numbers the reader takes
  const [arrondi] = await CONSTRUCTEURS.jmm({ ...exo.carte(), zones: [{ x1: 12.5, y1: '7', x2: 'x', y2: 1e12, label: '<b>Est</b>' }] }, 1, ctx());
  assert.deepEqual(arrondi.items[0].zones, [{ x1: 13, y1: 7, x2: 0, y2: 2147483647, label: 'Est' }]);

  const lu = exo.carte({ image: false });
  delete lu.zones;
  lu.paires = [
    { g: '<img src="plan.png" width="320" height="200" />', gfixe: true, d: '', dfixe: false },
    { g: '<area shape="rect" coords="1,2,30,40" alt="Porte" href="#" />', gfixe: true, d: 'Porte', dfixe: false },
  ];
  const [a] = await CONSTRUCTEURS.jmm(lu, 1, ctx());
  assert.deepEqual(a.items[0], { kind: 'hotspot', image: { fichier: 'plan.png', w: 320, h: 200, data: null }, zones: [{ x1: 1, y1: 2, x2: 30, y2: 40, label: 'Porte' }] });
});

test('QLine : jamais dans l’ordre chronologique, dates à gauche, événements à droite', () => {
  const modele = exo.evenements();
  for (const g of GRAINES) {
    const versions = CONSTRUCTEURS.jtl(modele, 2, ctx(g));
    for (const v of versions) {
      const [item] = v.items;
      assert.deepEqual(item.left, ['1789', '1792', '1799']);
      assert.notDeepEqual(item.right.map((r) => r.correct), [1, 2, 3], `graine ${g}`);
      // each event keeps its date's number
      for (const r of item.right) assert.equal(modele.evenements.find((e) => e.label === r.text).date, item.left[r.correct - 1]);
    }
  }
  const [a] = CONSTRUCTEURS.jtl(modele, 1, ctx(3, { T: (t) => `«${t}»` }));
  assert.deepEqual([a.title, a.instructions, a.metadata, 'audio' in a], [
    'La Révolution', '«Écris dans chaque case le numéro de la date de l’événement.»', { module: 'jtl' }, false]);
  assert.deepEqual([a.items[0].leftTitle, a.items[0].rightTitle], ['«Dates»', '«Événements»']);
});

test('QLine : cas limites de la frise', () => {
  const ev = (date, label) => ({ date, label, image: null, son: null });
  const CAS = [
    ['vide', [], null],
    ['sans date ni texte', [ev(' ', ''), ev('', '  ')], null],
    ['un seul événement', [ev('1900', 'Exposition')], { left: ['1900'], right: [{ text: 'Exposition', correct: 1 }] }],
    ['date ou texte seuls', [ev('', ' Sans date '), ev(' 2000 ', '')], null],
  ];
  for (const [nom, evenements, attendu] of CAS) {
    const versions = CONSTRUCTEURS.jtl({ ...exo.evenements(), titre: '', evenements }, 2, ctx());
    if (nom === 'date ou texte seuls') {
      assert.deepEqual(versions[0].items[0].left, ['Sans date', '2000']);
      assert.deepEqual(versions[0].items[0].right, [{ text: '2000', correct: 2 }, { text: 'Sans date', correct: 1 }]);
      assert.equal(versions[0].title, 'Frise chronologique');
    } else if (attendu === null) {
      assert.deepEqual(versions, [], nom);
    } else {
      for (const v of versions) assert.deepEqual({ left: v.items[0].left, right: v.items[0].right }, attendu, nom);
    }
  }
});

test('QCloze : les trous numérotés dans le texte, les mots à part et mélangés, une ligne par trou', () => {
  const [a, b] = construire('jcloze', exo.texteATrous());
  const texte = 'The (1)\u00a0__________ sat on the (2)\u00a0__________.';
  // the bank never follows the text's order (it would give the answers away); each version draws its own
  assert.equal(a.instructions, `${texte}\n\nBanque de mots : mat – cat`);
  assert.equal(b.instructions, a.instructions);
  // the answer lines hold no answer: the number alone, in text order; the key gives the accepted answers
  assert.deepEqual(a.items, [
    { kind: 'shortAnswer', number: 1, question: '', reponses: ['cat', 'kitten'] },
    { kind: 'shortAnswer', number: 2, question: '', reponses: ['mat'] },
  ]);
  assert.deepEqual(b.items, a.items);
  assert.deepEqual([a.title, b.title, a.metadata, a.audio], ['Texte à trous', 'Texte à trous — B', { module: 'QCloze' }, null]);
  for (const g of GRAINES) {
    const [v] = CONSTRUCTEURS.jcloze({ ...exo.texteATrous(), texte: 'a [[un]] b [[deux]] c [[trois]] d [[quatre]]' }, 1, ctx(g));
    const banque = v.instructions.split('Banque de mots : ')[1].split(' – ');
    assert.deepEqual([...banque].sort(), ['deux', 'quatre', 'trois', 'un'], `graine ${g}`);
    assert.notDeepEqual(banque, ['un', 'deux', 'trois', 'quatre'], `graine ${g}`);
  }
  // the box left unticked: the text alone
  const [sans] = CONSTRUCTEURS.jcloze(exo.texteATrous(), 1, ctx(7, { options: { banqueMots: false } }));
  assert.equal(sans.instructions, texte);

  const CAS = [
    ['Sans trou.', null],
    ['Un [[ chat |matou]] et un [[|of]] <strong>gras</strong><br />fin', {
      texte: 'Un (1)\u00a0__________ et un (2)\u00a0__________ gras\nfin', mots: ['chat', 'of'], reponses: [['chat', 'matou'], ['of']] }],
  ];
  for (const [texte, attendu] of CAS) {
    const versions = CONSTRUCTEURS.jcloze({ ...exo.texteATrous(), texte }, 1, ctx());
    if (!attendu) { assert.deepEqual(versions, []); continue; }
    const [corps, banque] = versions[0].instructions.split('\n\nBanque de mots : ');
    assert.equal(corps, attendu.texte);
    assert.deepEqual(banque.split(' – ').sort(), attendu.mots);
    assert.deepEqual(versions[0].items.map((i) => i.reponses), attendu.reponses);
  }
});

test('QMatch : tableaux de paires, colonne de droite jamais dans l’ordre de la gauche', () => {
  const modele = exo.paires();
  for (const g of GRAINES) {
    const [a, b] = CONSTRUCTEURS.jmatch(modele, 2, ctx(g));
    for (const v of [a, b]) {
      assert.equal(v.items.length, 1);
      const [t] = v.items;
      assert.deepEqual([t.leftTitle, t.rightTitle], ['', '']);
      assert.deepEqual([...t.left].sort(), ['France', 'Italie', 'Pologne']);
      const paires = Object.fromEntries(t.right.map((r) => [r.text, r.correct === 0 ? '' : t.left[r.correct - 1]]));
      // the distractor is kept and matches nothing; the blank pair is gone
      assert.deepEqual(paires, { Paris: 'France', Rome: 'Italie', Madrid: '', Varsovie: 'Pologne' });
      const nums = t.right.map((r) => r.correct);
      assert.notDeepEqual(nums, [...nums].sort((x, y) => x - y), `graine ${g}`);
    }
    assert.deepEqual(a.left ?? a.items[0].left, ['France', 'Italie', 'Pologne']);
    assert.deepEqual([a.title, b.title, a.metadata], ['Pays et capitales', 'Pays et capitales — B', { module: 'QMatch' }]);
  }
  // more than ten pairs: tables of ten; sorting by category: one table, each category once
  const beaucoup = { ...modele, paires: Array.from({ length: 23 }, (_, i) => ({ g: `g${i}`, gfixe: true, d: `d${i}`, dfixe: false })) };
  assert.deepEqual(CONSTRUCTEURS.jmatch(beaucoup, 1, ctx())[0].items.map((t) => t.left.length), [10, 10, 3]);
  const tri = {
    ...modele, format: 'jms',
    paires: ['pomme', 'carotte', 'poire', 'chou', 'cerise', 'navet', 'prune', 'radis', 'figue', 'ail', 'kiwi']
      .map((d, i) => ({ g: i % 2 ? 'Légumes' : 'Fruits', gfixe: true, d, dfixe: false })),
  };
  const [t] = CONSTRUCTEURS.jmatch(tri, 1, ctx()).at(0).items;
  assert.deepEqual(t.left, ['Fruits', 'Légumes']);
  assert.equal(t.right.length, 11);
  assert.deepEqual(t.right.filter((r) => r.correct === 2).map((r) => r.text).sort(), ['ail', 'carotte', 'chou', 'navet', 'radis']);
});

test('QCross : une définition par mot, traversants, descendants puis hors grille', () => {
  const [a, b] = construire('jcross', exo.grille());
  assert.deepEqual(a.items, [
    { kind: 'shortAnswer', question: 'Un animal qui miaule (3 lettres)', reponses: ['CAT'], number: 1 },
    { kind: 'shortAnswer', question: 'Mot de 3 lettres commençant par « T »', reponses: ['TOP'], number: 2 },
    { kind: 'shortAnswer', question: 'Mot de 3 lettres commençant par « D »', reponses: ['DOG'], number: 3 },
  ]);
  assert.deepEqual([a.title, b.title, a.metadata, a.instructions], ['Mots croisés des animaux', 'Mots croisés des animaux — B', { module: 'QCross' }, null]);
  assert.deepEqual(b.items.map((i) => i.reponses[0]).sort(), ['CAT', 'DOG', 'TOP']);
  assert.deepEqual(b.items.map((i) => i.number), [1, 2, 3]);
  // a definition under a key of every object's prototype is no definition
  const [c] = CONSTRUCTEURS.jcross({ ...exo.grille(), indices: {}, horsGrille: ['constructor'] }, 1, ctx());
  assert.equal(c.items[2].question, 'Mot de 11 lettres commençant par « C »');
  assert.deepEqual(CONSTRUCTEURS.jcross({ ...exo.grille(), titre: '', grille: [], horsGrille: [] }, 1, ctx())[0],
    { title: 'Mots croisés', instructions: null, items: [], metadata: { module: 'QCross' }, audio: null });
});

test('QMix : parties mélangées, jamais dans l’ordre, mêmes questions en A et en B', () => {
  for (const g of GRAINES) {
    const [a, b] = CONSTRUCTEURS.jmix(exo.melange(), 2, ctx(g));
    assert.deepEqual(a.items.map((i) => i.reponses), [['The cat sat on the mat.', 'On the mat sat the cat.'], ['Le chien dort']]);
    assert.notEqual(a.items[0].question, 'The cat / sat / on the mat / .');
    assert.notEqual(a.items[1].question, 'Le / chien / dort');
    assert.deepEqual(a.items[0].question.split(' / ').sort(), ['.', 'The cat', 'on the mat', 'sat']);
    assert.deepEqual([...questions(b)].sort(), [...questions(a)].sort());
    assert.equal(b.title, 'Remettre en ordre — B');
  }
  const CAS = [
    [['It\'s', 'well-known', ',', 'isn\'t', 'it', '?'], 'It\'s well-known, isn\'t it?'],
    [['c', 'h', 'a', 't'], 'chat'],
    [['Bonjour'], 'Bonjour'],
  ];
  for (const [parties, phrase] of CAS) assert.equal(phraseEcrite(parties), phrase);
  // the key writes the sentences with a capital where the page does: with
  // "capitalize-first-letter", past an opening punctuation part
  const minuscules = { segments: ['the cat', 'sat', '.'], alternatives: ['sat the cat.'], phrasesSuivantes: [{ segments: ['¿', 'dónde', 'estás', '?'], alternatives: [] }] };
  for (const [capitale, attendu] of [['1', [['The cat sat.', 'Sat the cat.'], ['¿ Dónde estás?']]], ['0', [['the cat sat.', 'sat the cat.'], ['¿ dónde estás?']]]]) {
    const [f] = CONSTRUCTEURS.jmix({ ...exo.melange(), ...minuscules, jx: { ...exo.melange().jx, 'capitalize-first-letter': capitale } }, 1, ctx());
    assert.deepEqual(f.items.map((i) => i.reponses), attendu, capitale);
  }
  // a sentence without parts prints nothing; parts all alike cannot be jumbled
  const [v] = CONSTRUCTEURS.jmix({ ...exo.melange(), segments: ['  '], phrasesSuivantes: [{ segments: ['la', 'la'], alternatives: ['', 'la la'] }] }, 1, ctx());
  assert.deepEqual(v.items, [{ kind: 'shortAnswer', question: 'la / la', reponses: ['la la'], number: 1 }]);
});

test('le lecteur natif accepte ce que rend chaque constructeur', { skip: !exportDisponible() && 'qb-export absent' }, async () => {
  const options = { format: 'txt', answerKey: 'lastPage', header: false, fontSize: 'normal', dys: false, optionsParLigne: 'auto', apercu: false, versions: 2 };
  const cas = [
    ['jquiz', exo.quiz(), 'Villes au bord de la mer ?'], ['jcloze', exo.texteATrous(), 'The (1)\u00a0__________ sat'],
    ['jmix', exo.melange(), 'The cat sat on the mat. / On the mat sat the cat.'], ['jcross', exo.grille(), 'Un animal qui miaule (3 lettres)'],
    ['jmatch', exo.paires(), 'Varsovie'], ['jmm', exo.carte(), 'Centre'], ['jtl', exo.evenements(), 'Prise de la Bastille'],
  ];
  for (const [type, modele, attendu] of cas) {
    for (const version of await CONSTRUCTEURS[type](modele, 2, ctx())) {
      const texte = ficheNatif(version, options).toString('utf8');
      assert.ok(texte.includes(attendu), `${type} : « ${attendu} » absent de\n${texte}`);
    }
  }
});
