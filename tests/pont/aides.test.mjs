// Pure helpers of the page bridge, and the registry helpers it takes from
// the engine (file names, file types, the audio player, native media records).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  nomBase, dossierDe, sectionCfg, versBase64, depuisBase64, sansExtension, typeMimeImage, texteEchec,
} from '../../pages/pont/aides.js';
import { adresseAvecFichier } from '../../pages/pont/demarrage.js';
import { moteurPages } from '../../pages/pont/moteur-pages.js';

const {
  nomParDefaut, integrerPlayer, mediasPourNatif: mediasNatifs, imageJmmPourNatif: imageJmmDe,
} = moteurPages;

test('nomBase et dossierDe', () => {
  const cas = [
    // chemin, nomBase, dossierDe
    ['C:\\d\\exo.jqz', 'exo.jqz', 'C:\\d'],
    ['/home/prof/cours/exo.jqz', 'exo.jqz', '/home/prof/cours'],
    ['C:\\d/mixte\\a.jmt', 'a.jmt', 'C:\\d/mixte'],
    ['images/plan.JPG', 'plan.JPG', 'images'],
    ['seul.jcl', 'seul.jcl', 'seul.jcl'],
    ['dossier/', '', 'dossier'],
    ['', '', ''],
    [null, '', ''],
  ];
  for (const [c, n, d] of cas) {
    assert.equal(nomBase(c), n, `nomBase(${c})`);
    assert.equal(dossierDe(c), d, `dossierDe(${c})`);
  }
});

test('nomParDefaut', () => {
  const cas = [
    ['Quiz: 1/2?', 'Quiz_ 1_2_'],
    ['Fin... ', 'Fin'],
    ['', 'exercice'],
    ['   ', 'exercice'],
    ['...', 'exercice'],
    [null, 'exercice'],
    [undefined, 'exercice'],
    ['a<b>c:d"e/f\\g|h?i*j', 'a_b_c_d_e_f_g_h_i_j'],
    ['tab\tet\nligne\u0000\u001f', 'tab_et_ligne__'],
    ['  Verbes  ', 'Verbes'],
    ['Unité 3: verbes', 'Unité 3_ verbes'],
    ['exercice.', 'exercice'],
    ['Point. .final . .', 'Point. .final'],
  ];
  for (const [titre, attendu] of cas) assert.equal(nomParDefaut(titre), attendu, JSON.stringify(titre));
});

test('sectionCfg', () => {
  for (const [t, s] of [['jmm', 'jmatch'], ['jmatch', 'jmatch'], ['jquiz', 'jquiz'], ['jtl', 'jtl'], ['kozt', 'kozt']]) {
    assert.equal(sectionCfg(t), s);
  }
});

test('sansExtension ne prend pas le point d’un dossier pour une extension', () => {
  const cas = [
    ['C:\\d\\exo.jqz', 'C:\\d\\exo'],
    ['C:\\mes.cours\\exo.jqz', 'C:\\mes.cours\\exo'],
    ['C:\\work\\unit.one\\ex', 'C:\\work\\unit.one\\ex'],
    ['/a.b/c/ex.tar.gz', '/a.b/c/ex.tar'],
    ['ex.', 'ex'],
  ];
  for (const [c, a] of cas) assert.equal(sansExtension(c), a);
});

test('base64 : texte en UTF-8, octets, aller-retour', () => {
  assert.equal(versBase64('é€'), 'w6nigqw=');
  assert.equal(versBase64(new Uint8Array([0xe9, 0, 0xff])), '6QD/');
  assert.equal(versBase64(new Uint8Array([1, 2, 3, 4]).subarray(1, 3)), 'AgM=');
  assert.equal(versBase64(new Uint8Array([5, 6]).buffer), 'BQY=');
  assert.deepEqual([...depuisBase64('6QD/')], [0xe9, 0, 0xff]);
  assert.equal(Buffer.from(depuisBase64(versBase64('😀 ok'))).toString('utf8'), '😀 ok');
  assert.throws(() => versBase64({}), TypeError);
  assert.deepEqual([...depuisBase64('')], []);
  // past the slices the conversion works by, every byte value, against node's own base64
  const gros = Uint8Array.from({ length: 100003 }, (_, i) => (i * 7919 + (i >> 8)) & 255);
  assert.equal(versBase64(gros), Buffer.from(gros).toString('base64'));
  assert.deepEqual(depuisBase64(Buffer.from(gros).toString('base64')), gros);
});

test('mediasNatifs', () => {
  assert.deepEqual(mediasNatifs({}), []);
  assert.deepEqual(mediasNatifs(null), []);
  assert.deepEqual(mediasNatifs({ medias: [
    { source: '/s/a.mp3', nom: 'a.mp3' },
    { source: '/s/b.mp3', nom: 'b.mp3', dossier: null },
    { source: '/s/c.png', nom: 'c.png', dossier: '' },
    { source: '/s/d.png', nom: 'd.png', dossier: 'images', autre: 1 },
  ] }), [
    { source: '/s/a.mp3', nom: 'a.mp3', dossier: 'sounds' },
    { source: '/s/b.mp3', nom: 'b.mp3', dossier: 'sounds' },
    { source: '/s/c.png', nom: 'c.png', dossier: '' },
    { source: '/s/d.png', nom: 'd.png', dossier: 'images' },
  ]);
});

test('imageJmmDe', () => {
  const image = { nom: 'brut.png', dataUrl: 'data:image/png;base64,QUJD', w: 1, h: 1 };
  const cite = { paires: [{ g: '<IMG alt="x" src=\'images/carte.png\'>', d: '' }], jmmImage: image };
  assert.equal(imageJmmDe('jmatch', cite), null);
  assert.equal(imageJmmDe('jquiz', cite), null);
  // the name the page cites (from the QMap tool) wins over the picture's own name
  assert.deepEqual(imageJmmDe('jmm', cite), { nom: 'images/carte.png', source: 'QUJD' });
  assert.deepEqual(imageJmmDe('jmm', { paires: [], jmmImage: image }), { nom: 'brut.png', source: 'QUJD' });
  assert.equal(imageJmmDe('jmm', { jmmImage: { nom: 'a.png', source: '/x/a.png' } }), null);
  assert.equal(imageJmmDe('jmm', { jmmImage: { nom: 'a.png', dataUrl: '' } }), null);
  assert.equal(imageJmmDe('jmm', {}), null);
});

test('integrerPlayer', () => {
  const lectures = [];
  const lire = { readFileSync: (c) => { lectures.push(c); return 'P();'; } };
  const balise = '<script src="player4.js"></script>';
  assert.equal(integrerPlayer(`a${balise}b${balise}c`, lire), 'a<script>\nP();\n</script>b<script>\nP();\n</script>c');
  assert.deepEqual(lectures, ['/moteur/templates/player4.js']);
  for (const autre of ['<script src="player4.js" ></script>', "<script src='player4.js'></script>",
    '<script src="player4.js" defer></script>', '<script src="player4.js">\n</script>']) {
    assert.equal(integrerPlayer(`x${autre}`, lire), `x${autre}`);
  }
  // a missing store file is an error of the caller's page creation
  assert.throws(() => integrerPlayer(balise, { readFileSync: () => { throw new Error('ENOENT: /moteur/templates/player4.js'); } }), /ENOENT/);
});

test('typeMimeImage', () => {
  const cas = [['plan.JPG', 'image/jpeg'], ['a.jpeg', 'image/jpeg'], ['a.gif', 'image/gif'], ['a.bmp', 'image/bmp'],
    ['a.webp', 'image/webp'], ['a.SVG', 'image/svg+xml'], ['a.png', 'image/png'], ['a.tiff', 'image/png'],
    ['sans', 'image/png'], ['dossier.jpg/a', 'image/png']];
  for (const [n, m] of cas) assert.equal(typeMimeImage(n), m, n);
});

test('texteEchec : message de l’erreur, sinon la valeur', () => {
  assert.equal(texteEchec(new Error('refus')), 'refus');
  assert.equal(texteEchec('fichier non choisi dans Quillamberton'), 'fichier non choisi dans Quillamberton');
  assert.equal(texteEchec({ message: 'm' }), 'm');
  assert.equal(texteEchec(null), '');
});

test('adresse de rechargement avec le paramètre f', () => {
  const f = 'C:\\Mes cours\\exo&1.jqz';
  const e = encodeURIComponent(f);
  const cas = [
    ['qb://app/editeur-jquiz.html', `qb://app/editeur-jquiz.html?f=${e}`],
    ['http://h/editeur-jquiz.html?x=1+2&y=%20', `http://h/editeur-jquiz.html?x=1+2&y=%20&f=${e}`],
    ['http://h/p.html?x=1#ancre', `http://h/p.html?x=1&f=${e}#ancre`],
    ['http://h/p.html?f=a', null],
    ['http://h/p.html?x=1&f=', null],
    ['http://h/p.html?ff=1', `http://h/p.html?ff=1&f=${e}`],
    ['http://h/p.html?', `http://h/p.html?f=${e}`],
  ];
  for (const [href, attendu] of cas) assert.equal(adresseAvecFichier(href, f), attendu, href);
});
