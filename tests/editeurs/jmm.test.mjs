// The QMap editor's own rules under node: zones → pairs → file → pairs →
// zones, with awkward labels and picture names; the geometry of drawing,
// moving and resizing (pointer and keyboard); the display scale; the
// status and the check.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import * as QP from '../../outils/jmm/editeur/jmm.js';
import { TYPES } from '../../moteur/index.mjs';

const T = (t, ...a) => t.replace(/\{(\d+)\}/g, (m, n) => (n < a.length ? String(a[n]) : m));

// What a model reads back as after a save: the file written, read by the engine, made ready by the editor.
function relire(modele) {
  const m = { ...TYPES.jmm.modeleVide(), ...modele };
  m.paires = QP.construirePaires(m);
  const lu = TYPES.jmm.lire(TYPES.jmm.ecrire(m));
  return { lu, pret: QP.preparer(lu, TYPES.jmm.zonesImage(lu)) };
}

test('zones → paires → fichier → zones : étiquettes et noms d’image difficiles reviennent tels quels', () => {
  const noms = ['plan.png', 'carte de l’Europe été.jpg', 'a"b<c>&d.png', "l'île & co.svg"];
  const etiquettes = ['Paris', 'Rhin & Rhône', 'dit "le fleuve"', '<b>gras</b>', ''];
  for (const nom of noms) {
    const zones = etiquettes.map((label, i) => ({ x1: i * 10, y1: 5, x2: i * 10 + 8, y2: 40 + i, label }));
    const { lu, pret } = relire({ jmmImage: { nom, w: 640, h: 480, dataUrl: 'data:image/png;base64,AA==' }, zones, format: 'jhs' });
    assert.deepEqual(pret.zones, zones, nom);
    assert.deepEqual([pret.jmmImage.nom, pret.jmmImage.w, pret.jmmImage.h], [nom, 640, 480], nom);
    // the engine finds the same picture for the page writer
    assert.equal(TYPES.jmm.imageJmm(lu), nom);
    assert.equal(lu.format, 'jhs');
    // the markup is sound: one img, one map, every attribute quoted and escaped
    const tete = lu.paires[0].g;
    assert.equal((tete.match(/</g) ?? []).length, 2 + zones.length + 1, tete);
  }
});

test('paires construites : l’image et sa carte, une paire par zone, rien sans image ou sans zone', () => {
  const m = { jmmImage: { nom: 'p.png', w: 100, h: 50 }, zones: [{ x1: 1, y1: 2, x2: 30.4, y2: 40, label: 'A & "B"' }] };
  const aire = '<area shape="rect" coords="1,2,30,40" alt="A &amp; &quot;B&quot;" href="#" />';
  assert.deepEqual(QP.construirePaires(m), [
    { g: `<img src="p.png" alt="" width="100" height="50" usemap="#map" />\n<map name="map">\n${aire}\n</map>`,
      gfixe: true, d: '\u00a0\u00a0\u00a0', dfixe: false },
    { g: aire, gfixe: true, d: 'A & "B"', dfixe: false },
  ]);
  // the picture's description is its alternative text, read back as it was written
  const decrite = { ...m, jmmImage: { ...m.jmmImage, description: 'Le "plan" <de> la ville & ses rues' } };
  assert.match(QP.construirePaires(decrite)[0].g, /^<img src="p\.png" alt="Le &quot;plan&quot; &lt;de&gt; la ville &amp; ses rues" /);
  assert.equal(relire(decrite).pret.jmmImage.description, 'Le "plan" <de> la ville & ses rues');
  assert.deepEqual(QP.construirePaires({ ...m, zones: [] }), []);
  assert.deepEqual(QP.construirePaires({ zones: m.zones }), []);
  // saved with a picture but no zone: no pair at all
  assert.deepEqual(relire({ jmmImage: m.jmmImage, zones: [] }).lu.paires, []);
});

test('avant le dessin : mode connu ; zones lues seulement quand le modèle n’en a pas', () => {
  const lu = { image: 'images/sous/plan.png', w: 0, h: 12, zones: [{ x1: -3, y1: 0, x2: 4, y2: 9, label: 'z' }] };
  assert.deepEqual(QP.preparer({ format: 'liste' }, lu), {
    format: 'jmm', zones: [{ x1: -3, y1: 0, x2: 4, y2: 9, label: 'z' }], jmmImage: { nom: 'plan.png', w: 0, h: 12, description: '' },
  });
  const garde = { format: 'jct', zones: [], jmmImage: { nom: 'x.png', w: 1, h: 1 } };
  assert.deepEqual(QP.preparer(garde, lu), { format: 'jct', zones: [], jmmImage: { nom: 'x.png', w: 1, h: 1 } });
  assert.deepEqual(QP.preparer({ format: 'jhs' }, { image: '', w: 0, h: 0, zones: [] }), { format: 'jhs', zones: [] });
});

test('géométrie : pointeur en pixels, déplacement borné, redimensionnement minimal, zone ajoutée, clavier', () => {
  const cas = [
    [() => QP.enPixels(50, 25, 0.5, 640, 480), { x: 100, y: 50 }],
    [() => QP.enPixels(-7, 9999, 0.5, 640, 480), { x: 0, y: 480 }],
    [() => QP.enPixels(10.4, 10.6, 1, 640, 480), { x: 10, y: 11 }],
    // dragged past the right edge: stops with its right side on the edge; corners come out ordered
    [() => QP.deplacer({ x1: 100, y1: 10, x2: 50, y2: 30, label: 'a' }, 700, -50, 640, 480), { x1: 590, y1: 0, x2: 640, y2: 20, label: 'a' }],
    [() => QP.redimensionner({ x1: 10, y1: 10, x2: 50, y2: 50 }, 5, 100), { x1: 10, y1: 10, x2: 14, y2: 100 }],
    [() => QP.zoneAuMilieu(640, 481), { x1: 240, y1: 181, x2: 400, y2: 301, label: '' }],
    [() => QP.toucheZone({ x1: 10, y1: 10, x2: 20, y2: 20 }, { key: 'ArrowLeft' }, 100, 100), { x1: 9, y1: 10, x2: 19, y2: 20 }],
    [() => QP.toucheZone({ x1: 10, y1: 10, x2: 20, y2: 20 }, { key: 'ArrowDown', shiftKey: true }, 100, 25), { x1: 10, y1: 15, x2: 20, y2: 25 }],
    [() => QP.toucheZone({ x1: 10, y1: 10, x2: 20, y2: 20 }, { key: 'ArrowRight', ctrlKey: true, shiftKey: true }, 100, 100), { x1: 10, y1: 10, x2: 30, y2: 20 }],
    [() => QP.toucheZone({ x1: 10, y1: 10, x2: 14, y2: 20 }, { key: 'ArrowLeft', metaKey: true }, 100, 100), { x1: 10, y1: 10, x2: 14, y2: 20 }],
    [() => QP.toucheZone({ x1: 10, y1: 10, x2: 14, y2: 20 }, { key: 'a' }, 100, 100), null],
    [() => QP.toucheZone({ x1: 10, y1: 10, x2: 14, y2: 20 }, { key: 'ArrowUp', altKey: true }, 100, 100), null],
  ];
  for (const [f, attendu] of cas) assert.deepEqual(f(), attendu, f.toString());
  const petites = [[{ x1: 0, y1: 0, x2: 4, y2: 50 }, true], [{ x1: 10, y1: 10, x2: 60, y2: 6 }, true], [{ x1: 0, y1: 0, x2: 5, y2: 5 }, false]];
  for (const [z, attendu] of petites) assert.equal(QP.tropPetite(z), attendu, JSON.stringify(z));
  // fitted: to the view's width and height, never enlarged (a 512 × 512 picture in a 596 × 394 view: 364 px)
  const echelles = [
    [[1.5, 800, 1000], 1.5], [[0, 530, 1000], 0.5], [[0, 2000, 1000], 1], [[0, 500, 0], 1],
    [[0, 596, 512, 394, 512], 364 / 512], [[0, 596, 400, 394, 300], 1], [[0, 530, 1000, 2000, 300], 0.5],
    [[0, 20, 1000, 20, 1000], 0.05], [[1, 100, 512, 100, 512], 1],
  ];
  for (const [args, attendu] of echelles) assert.equal(QP.echelle(...args), attendu, JSON.stringify(args));
});

test('statut, vérification avant de créer, changement de taille de l’image', () => {
  const img = { nom: 'plan.png', w: 10, h: 10 };
  const cas = [
    [{ zones: [], format: 'jmm' }, '0 zone(s) — aucune image', "Aucune image n'a été choisie. Créer la page quand même ?"],
    [{ jmmImage: img, zones: [], format: 'jhs' }, '0 zone(s) — image plan.png — hotspot (clic)', "Aucune zone n'a été tracée. Créer la page quand même ?"],
    [{ jmmImage: img, zones: [{ label: ' ' }, { label: 'a' }, {}], format: 'jct' }, '3 zone(s) — image plan.png — clavier (taper)', '2 zone(s) sans étiquette. Créer la page quand même ?'],
    [{ jmmImage: img, zones: [{ label: 'a' }], format: 'jmm' }, '1 zone(s) — image plan.png', null],
  ];
  for (const [m, s, v] of cas) {
    assert.equal(QP.statut(m, T), s);
    assert.equal(QP.verifier(m, T), v);
  }
  assert.equal(QP.tailleChangee(img, [{}], 10, 10), false);
  assert.equal(QP.tailleChangee(img, [{}], 11, 10), true);
  assert.equal(QP.tailleChangee(img, [], 11, 10), false);
  assert.equal(QP.tailleChangee(undefined, [{}], 11, 10), false);
  assert.deepEqual(QP.modes(T).map((m) => m.cle), ['jmm', 'jhs', 'jct']);
  assert.ok(QP.modes(T).every((m) => m.aide.endsWith('La touche Suppr retire la zone choisie.')));
});
