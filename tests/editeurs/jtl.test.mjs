// The QLine editor's own rules under node: the model made ready, the event
// moves, the status, the listening document against the reading text, the
// check before creating the page (refusals and warnings, in order), and what
// a saved timeline reads back as.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import * as QL from '../../outils/jtl/editeur/jtl.js';
import { TYPES } from '../../moteur/index.mjs';

const T = (t, ...a) => t.replace(/\{(\d+)\}/g, (m, n) => (n < a.length ? String(a[n]) : m));
const ev = (date, label, image = null, son = null) => ({ date, label, image, son });

test('avant le dessin : un événement vide, un document d’écoute complet ; l’événement neuf est celui du moteur', () => {
  const m = QL.preparer(TYPES.jtl.modeleVide());
  assert.deepEqual(m.evenements, [ev('', '')]);
  assert.deepEqual(m.son, { actif: false, fichier: '', ecoutes: '0' });
  assert.deepEqual(QL.preparer({ evenements: [ev('1969', 'Lune')], son: { actif: true } }),
    { evenements: [ev('1969', 'Lune')], son: { actif: true, fichier: '', ecoutes: '0' } });
  assert.deepEqual(QL.preparer({ son: 'x' }).son, { actif: false, fichier: '', ecoutes: '0' });
});

test('vérification avant de créer : la première trouvaille l’emporte ; frise vide et exercice d’un seul événement refusés', () => {
  const un = [ev('1969', 'Lune'), ev(' ', '  ')];
  const deux = [ev('1969', ''), ev('', 'Mur'), ev('', '')];
  const cas = [
    [{ evenements: [] }, 'exercice', { refus: 'La frise est vide : ajoutez au moins un événement avant de créer la page.' }],
    [{ evenements: un, son: { actif: true, fichier: ' ' } }, 'exercice', 'Compréhension orale activée sans document audio. Créer la page quand même ?'],
    [{ evenements: un, son: { actif: false, fichier: '' } }, 'exercice', { refus: 'Il faut au moins deux événements pour un exercice.' }],
    [{ evenements: un }, 'decouverte', '1 événement(s) sans date ni texte seront ignorés. Créer la page quand même ?'],
    [{ evenements: [ev('', '')] }, 'decouverte', '1 événement(s) sans date ni texte seront ignorés. Créer la page quand même ?'],
    [{ evenements: deux, son: { actif: true, fichier: 'sounds/a.mp3' } }, 'exercice', '1 événement(s) sans date ni texte seront ignorés. Créer la page quand même ?'],
    [{ evenements: deux.slice(0, 2) }, 'exercice', null],
  ];
  for (const [m, format, attendu] of cas) assert.deepEqual(QL.verifier(m, format, T), attendu, JSON.stringify([m, format]));
});

test('statut, déplacements, audio contre texte de lecture', () => {
  const cas = [
    [{ evenements: [1, 2], format: 'decouverte', son: { actif: false } }, '2 événement(s)'],
    [{ evenements: [1], format: 'exercice', son: { actif: true } }, '1 événement(s) — exercice · document audio'],
    [{ evenements: [], format: 'decouverte', son: { actif: true } }, '0 événement(s) · document audio'],
  ];
  for (const [m, s] of cas) assert.equal(QL.statut(m, T), s);
  const m = { evenements: [ev('a', ''), ev('b', ''), ev('c', '')] };
  assert.equal(QL.deplacerEvenement(m, 0, -1), null);
  assert.equal(QL.deplacerEvenement(m, 0, 1), 1);
  assert.equal(QL.deplacerEvenement(m, 2, 1), null);
  assert.deepEqual(m.evenements.map((e) => e.date), ['b', 'a', 'c']);
  const les2 = { son: { actif: true }, lecture: { actif: true } };
  assert.equal(QL.deuxSupports(les2), true);
  assert.deepEqual(QL.garderAudio(les2), { son: { actif: true }, lecture: { actif: false } });
  assert.deepEqual(QL.garderAudio({ son: { actif: false }, lecture: { actif: true } }), { son: { actif: false }, lecture: { actif: true } });
});

test('enregistrée puis relue : événements, images, sons, médias, document d’écoute', () => {
  const m = QL.preparer(TYPES.jtl.modeleVide());
  m.titre = 'Conquête « spatiale » & co';
  m.format = 'exercice';
  m.evenements = [ev('1957', 'Spoutnik', 'spoutnik.png', null), ev('1969', '<b>Lune</b>', null, 'apollo.mp3')];
  m.son = { actif: true, fichier: 'sounds/intro.mp3', ecoutes: '2' };
  m.medias = [{ dossier: 'images', nom: 'spoutnik.png', source: '/x/spoutnik.png' }, { dossier: 'sounds', nom: 'apollo.mp3', source: '/x/apollo.mp3' }];
  const relu = QL.preparer(TYPES.jtl.lire(TYPES.jtl.ecrire(m)));
  assert.deepEqual(relu.evenements.map(({ date, label, image, son }) => ({ date, label, image, son })), m.evenements);
  for (const cle of ['titre', 'format', 'son', 'medias']) assert.deepEqual(relu[cle], m[cle], cle);
});
