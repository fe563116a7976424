// The unit model and its files: .qbu writing and reading (marker, entries,
// options, a hostile file), Masher .jms files (moved exercises, sibling
// folders, their settings, Windows paths), opening, saving, exercise types
// and information, the unit folder. Files are reached through an in-memory
// access object, as the unit window's guarded commands would give them.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { Kozt } from '../../outils/kozt/moteur/index.mjs';
import {
  PROFONDEUR_OPTION, REFUS_PROFONDEUR, REFUS_QBU as REFUS_QBU_MODELE, REFUS_JMS as REFUS_JMS_MODELE, REFUS_DTD,
} from '../../outils/kozt/moteur/modele.mjs';
import { lireDictionnaires } from '../../web/dictionnaires.mjs';
import { TYPES } from '../../moteur/registre.mjs';
import { modeleGlobalDefaut } from '../../moteur/defauts.mjs';

const CORPUS = new URL('../corpus/kozt/', import.meta.url);
const fixture = (nom) => readFileSync(new URL(nom, CORPUS));
const octets = (t) => new TextEncoder().encode(t);
const texte = (o) => new TextDecoder().decode(o);
const QBU = '<!-- variante: qbu -->';
const REFUS_QBU = "Ce fichier n'est pas une unité Quillamberton (.qbu).";
const REFUS_JMS = "Ce fichier n'est pas une unité du Masher de Hot Potatoes (.jms).";

/**
 * The unit window's file access over files in memory (path -> bytes or
 * text): folders exist when a file lies below them; every question is kept.
 */
function outilsSur(fichiers) {
  const lus = [];
  const verifies = [];
  const present = (c) => Object.hasOwn(fichiers, c);
  const existe = (c) => present(c) || Object.keys(fichiers).some((f) => f.startsWith(`${c}/`));
  return {
    lus,
    verifies,
    async lire(c) {
      lus.push(c);
      if (!present(c)) throw `${c.split('/').pop()} : No such file or directory`;
      const v = fichiers[c];
      return typeof v === 'string' ? octets(v) : v;
    },
    async verifier(unite, chemins) {
      verifies.push([unite, chemins]);
      return Object.fromEntries(chemins.map((c) => [c, existe(c)]));
    },
  };
}

test('.qbu : absolu → relatif → absolu, le fichier relu comme écrit', async () => {
  const u = Kozt.modeleVide();
  Object.assign(u, { titre: 'Unité 3', createur: 'Mme D.', sousTitre: 'verbes', consignes: 'Faites tout.' });
  u.exercices = [
    { fichier: '/cours/unite/a.jqz', titre: '' },
    { fichier: '/cours/unite/verbes/b.jcl', titre: 'Le B', page: 'ailleurs/B.htm' },
    { fichier: '/cours/unite/c.jmt', titre: 'C', page: '' },
  ];
  u.options.suivi = 'fait';
  u.options.inconnue = { garde: [1, 2] };
  u.g['title-color'] = '#123456';
  const { donnees, refuses } = Kozt.contenuQbu(u, '/cours/unite/u.qbu');
  assert.deepEqual(refuses, []);
  const ecrit = texte(donnees);
  assert.ok(ecrit.startsWith(`${QBU}\n{\n  "titre": "Unité 3",`), ecrit.slice(0, 60));
  assert.ok(ecrit.endsWith('}\n'));
  const stocke = JSON.parse(ecrit.slice(ecrit.indexOf('{')));
  assert.deepEqual(Object.keys(stocke), ['titre', 'createur', 'sousTitre', 'consignes', 'exercices', 'options', 'g']);
  assert.deepEqual(stocke.exercices, [
    { fichier: 'a.jqz', titre: '' }, { fichier: 'verbes/b.jcl', titre: 'Le B', page: 'B.htm' }, { fichier: 'c.jmt', titre: 'C' },
  ]);
  assert.equal(stocke.options.inconnue.garde[1], 2);

  const outils = outilsSur({ '/cours/unite/u.qbu': donnees, '/cours/unite/a.jqz': '', '/cours/unite/c.jmt': '' });
  const o = await Kozt.ouvrir('/cours/unite/u.qbu', outils);
  assert.equal(o.source, 'qbu');
  assert.equal(o.racine, '/cours/unite');
  assert.equal(o.unite.chemin, '/cours/unite/u.qbu');
  assert.deepEqual(o.unite.exercices.map((e) => e.fichier), ['/cours/unite/a.jqz', '/cours/unite/verbes/b.jcl', '/cours/unite/c.jmt']);
  assert.deepEqual(o.introuvables, ['/cours/unite/verbes/b.jcl']);
  assert.deepEqual([o.deplaces, o.avertissements], [[], []]);
  assert.deepEqual(outils.verifies, [['/cours/unite/u.qbu', ['/cours/unite/a.jqz', '/cours/unite/verbes/b.jcl', '/cours/unite/c.jmt']]]);
  const { chemin, ...relu } = o.unite;
  assert.deepEqual(relu, { ...u, exercices: o.unite.exercices });
  // and saved again, the same bytes
  assert.deepEqual(Kozt.contenuQbu(o.unite, chemin).donnees, donnees);
});

test('.qbu : exercices hors du dossier du fichier ou sur un autre disque refusés, rien produit', () => {
  const u = Kozt.modeleVide();
  u.exercices = [
    { fichier: '/cours/unite/a.jqz' }, { fichier: '/cours/autre/b.jqz' }, { fichier: 'C:\\prof\\c.jqz' },
    { fichier: '../d.jqz' }, { fichier: 'sous/../e.jqz' }, { titre: 'sans fichier' }, { fichier: '' },
  ];
  assert.deepEqual(Kozt.contenuQbu(u, '/cours/unite/u.qbu'), {
    donnees: null,
    refuses: [
      { fichier: '/cours/autre/b.jqz', raison: 'hors-dossier' },
      { fichier: 'C:\\prof\\c.jqz', raison: 'autre-disque' },
      { fichier: '../d.jqz', raison: 'hors-dossier' },
    ],
  });
  // a Windows unit: paths compared without letter case
  const w = { ...Kozt.modeleVide(), exercices: [{ fichier: 'c:\\PROF\\Unite\\x.jqz' }, { fichier: 'D:\\y.jqz' }] };
  assert.deepEqual(Kozt.contenuQbu(w, 'C:\\prof\\unite\\u.qbu').refuses, [{ fichier: 'D:\\y.jqz', raison: 'autre-disque' }]);
});

test('.qbu : le repère, avec ou sans espaces, après un BOM ou du texte ; sinon refusé', () => {
  const corps = '{"titre": "t"}';
  const lus = [
    `${QBU}\n${corps}`,
    `\uFEFF${QBU}\r\n${corps}`,
    `<!--variante:qbu-->${corps}`,
    `<!--  variante :\tqbu  -->\n\n${corps}`,
    `ancien en-tête\n${QBU}\nnote\n${corps}`,
  ];
  for (const t of lus) assert.equal(Kozt.lire(octets(t)).titre, 't', JSON.stringify(t));
  const refuses = [corps, `<!-- variante: jtl -->\n${corps}`, QBU, `{"titre": "${QBU}"}`, ''];
  for (const t of refuses) assert.throws(() => Kozt.lire(octets(t)), { message: REFUS_QBU }, JSON.stringify(t));
  // a syntax error: the JSON reader's own message
  assert.throws(() => Kozt.lire(octets(`${QBU}\n{"titre": }`)), (e) => e instanceof SyntaxError && e.message !== REFUS_QBU);
});

test('.qbu : entrées inutilisables écartées, page réduite à son nom, chemins en forme modèle', () => {
  const u = Kozt.lire(octets(`${QBU}\n${JSON.stringify({
    exercices: [
      { fichier: '   ' }, { fichier: 3 }, 'x.jqz', null, ['y.jqz'], { titre: 'sans fichier' },
      { fichier: 'a.jqz', titre: 5, page: 'dossier\\P.htm' },
      { fichier: '.\\sous\\b.jcl', titre: 'B', page: '  ' },
      { fichier: './c.jmx', page: 7 },
    ],
  })}`));
  assert.deepEqual(u.exercices, [
    { fichier: 'a.jqz', titre: '', page: 'P.htm' }, { fichier: 'sous/b.jcl', titre: 'B' }, { fichier: 'c.jmx', titre: '' },
  ]);
  const autre = Kozt.lire(octets(`${QBU}\n{"exercices": {"fichier": "a.jqz"}, "titre": 5}`));
  assert.deepEqual([autre.exercices, autre.titre], [[], '']);
});

test('.qbu : options clé par clé, textes partiels gardés tels quels, réglages sur les défauts', () => {
  const u = Kozt.lire(octets(`${QBU}\n${JSON.stringify({
    options: { suivi: true, nomSommaire: 'Accueil.htm', textes: { retour: 'Back', code: 'Code:' }, enPlus: 'x' },
    g: { 'title-color': '#010203', 'include-back': 1, 'graphic-url': { objet: true } },
  })}`));
  assert.deepEqual(Object.keys(u.options.textes), ['retour', 'code']);
  assert.equal(u.options.suivi, true);
  assert.equal(u.options.nomSommaire, 'Accueil.htm');
  assert.equal(u.options.sommaire, true);
  assert.equal(u.options.enPlus, 'x');
  const defaut = modeleGlobalDefaut();
  assert.deepEqual(u.g, { ...defaut, 'title-color': '#010203', 'include-back': '1', 'graphic-url': '' });
  // what the file has that the defaults lack is written back
  const relu = JSON.parse(texte(Kozt.ecrire(u)).split('\n').slice(1).join('\n'));
  assert.equal(relu.options.enPlus, 'x');
  assert.deepEqual(relu.options.textes, { retour: 'Back', code: 'Code:' });
});

test('.qbu hostile : __proto__, constructor et prototype ne touchent aucun prototype', () => {
  const u = Kozt.lire(fixture('proto.qbu'));
  assert.equal(u.titre, 'Unité piégée');
  assert.deepEqual(u.exercices, [{ fichier: 'a.jqz', titre: 'A' }]);
  for (const objet of [u, u.options, u.options.textes, u.g, u.exercices[0]]) {
    assert.equal(Object.getPrototypeOf(objet), Object.prototype);
    for (const cle of ['__proto__', 'constructor', 'prototype']) assert.ok(!Object.hasOwn(objet, cle), cle);
    assert.equal(objet.pollue, undefined);
  }
  assert.equal(u.options.sommaire, true);
  assert.equal(u.options.suivi, 'fait');
  assert.deepEqual(u.options.textes, { retour: 'Back' });
  assert.equal(u.g['title-color'], '#112233');
  assert.equal(u.g.constructor, Object);
  assert.equal({}.pollue, undefined);
  assert.equal(Object.prototype.pollue, undefined);
});

test('.qbu hostile : une option imbriquée trop profondément refusée à la lecture ; assez profonde, relue et réécrite', () => {
  const imbrique = (n) => '['.repeat(n) + ']'.repeat(n);
  const qbu = (valeur) => octets(`${QBU}\n{"titre": "T", "options": {"futur": ${valeur}}}`);
  // as deep as an option may nest: opened, saved, read back the same
  const u = Kozt.lire(qbu(imbrique(PROFONDEUR_OPTION)));
  assert.deepEqual(Kozt.lire(Kozt.ecrire(u)).options.futur, u.options.futur);
  // deeper, in a list, a record, or among the known options: refused with a clear text
  for (const valeur of [imbrique(PROFONDEUR_OPTION + 1), imbrique(200000),
    `{"a": ${imbrique(100000)}}`, `1, "suivi": ${imbrique(5000)}`, `1, "textes": {"retour": ${imbrique(5000)}}`]) {
    assert.throws(() => Kozt.lire(qbu(valeur)), { message: REFUS_PROFONDEUR }, valeur.slice(0, 40));
  }
  // a deep setting is read as a text, not kept
  const t = Kozt.lire(octets(`${QBU}\n{"g": {"x": ${imbrique(100000)}}}`));
  assert.equal(t.g.x, '');
  Kozt.ecrire(t);
});

test('les refus des lecteurs d’unités ont leur traduction dans les six langues de l’interface', () => {
  for (const [code, dico] of Object.entries(lireDictionnaires())) {
    for (const refus of [REFUS_QBU_MODELE, REFUS_JMS_MODELE, REFUS_DTD, REFUS_PROFONDEUR]) {
      assert.ok(typeof dico[refus] === 'string' && dico[refus].trim() !== '', `${code} : ${refus}`);
    }
  }
});

test('.jms déplacé avec ses exercices : les copies à côté gagnent, chemins Windows compris', async () => {
  const lu = Kozt.lireJms(fixture('deplace.jms'));
  assert.equal(lu.racine, 'C:\\Users\\prof\\Unite');
  assert.equal(lu.unite.titre, 'Unité 3 : les verbes');
  assert.equal(lu.unite.options.nomSommaire, 'Sommaire.htm');
  assert.deepEqual(lu.unite.exercices, [
    { fichier: 'verbes/present.jqz', titre: '' },
    { fichier: 'passe.jcl', titre: '', page: 'Passe-compose.htm' },
    { fichier: '../Documents/futur.jmx', titre: '' },
    { fichier: 'perdu.jcw', titre: '' },
  ]);
  assert.deepEqual(lu.avertissements, [{ fichier: '../Documents/futur.jmx', raison: 'hors-dossier' }]);
  // an imposed folder
  assert.equal(Kozt.lireJms(fixture('deplace.jms'), { racine: 'C:\\Users' }).unite.exercices[0].fichier, 'prof/Unite/verbes/present.jqz');

  const outils = outilsSur({
    '/cle/unite/deplace.jms': fixture('deplace.jms'),
    '/cle/unite/verbes/present.jqz': '', '/cle/unite/passe.jcl': '', '/cle/unite/futur.jmx': '',
  });
  const o = await Kozt.ouvrir('/cle/unite/deplace.jms', outils);
  assert.equal(o.source, 'jms');
  assert.deepEqual(o.unite.exercices.map((e) => e.fichier), [
    '/cle/unite/verbes/present.jqz', '/cle/unite/passe.jcl', '/cle/unite/futur.jmx', 'C:\\Users\\prof\\Unite\\perdu.jcw',
  ]);
  assert.deepEqual(o.deplaces, [
    { fichier: '/cle/unite/verbes/present.jqz', ancien: 'C:\\Users\\prof\\Unite\\verbes\\present.jqz' },
    { fichier: '/cle/unite/passe.jcl', ancien: 'C:\\Users\\prof\\Unite\\passe.jcl' },
    { fichier: '/cle/unite/futur.jmx', ancien: 'C:\\Users\\prof\\Documents\\futur.jmx' },
  ]);
  assert.deepEqual(o.introuvables, ['C:\\Users\\prof\\Unite\\perdu.jcw']);
  assert.equal(o.racine, '/cle/unite');
  assert.deepEqual(o.avertissements, lu.avertissements);
  // one question for every candidate and old path, one for the paths kept
  assert.equal(outils.verifies.length, 2);
  assert.ok(outils.verifies[0][1].includes('/cle/unite/verbes/present.jqz') && outils.verifies[0][1].includes('/cle/unite/present.jqz'));
});

test('.jms : la copie à côté gagne même quand l’ancien chemin existe encore ; sinon il reste', async () => {
  const jms = (sources) => `<?xml version="1.0"?><hotpot-masher-file><unit-title>u</unit-title><hotpot-file-list>${
    sources.map((s) => `<hotpot-file><data-file-name>${s}</data-file-name></hotpot-file>`).join('')}</hotpot-file-list></hotpot-masher-file>`;
  const outils = outilsSur({
    '/neuf/u.jms': jms(['/vieux/a/x.jqz', '/vieux/a/y.jqz']),
    '/vieux/a/x.jqz': '', '/vieux/a/y.jqz': '', '/neuf/x.jqz': '',
  });
  const o = await Kozt.ouvrir('/neuf/u.jms', outils);
  assert.deepEqual(o.unite.exercices.map((e) => e.fichier), ['/neuf/x.jqz', '/vieux/a/y.jqz']);
  assert.deepEqual(o.deplaces, [{ fichier: '/neuf/x.jqz', ancien: '/vieux/a/x.jqz' }]);
  assert.deepEqual(o.introuvables, []);
  assert.equal(o.racine, '/');
  // nothing found at all: the unit file's folder
  const rien = await Kozt.ouvrir('/neuf/u.jms', outilsSur({ '/neuf/u.jms': jms(['/vieux/z.jqz']) }));
  assert.equal(rien.racine, '/neuf');
  assert.equal(rien.unite.titre, 'u');
});

test('.jms sans dossier de sortie, sources dans deux dossiers frères : leur parent', async () => {
  const lu = Kozt.lireJms(fixture('freres.jms'));
  assert.equal(lu.racine, '/cours/anglais');
  assert.deepEqual(lu.unite.exercices, [
    { fichier: 'lecture/texte.jcl', titre: '' }, { fichier: 'ecoute/dialogue.jqz', titre: '' },
  ]);
  assert.equal(lu.unite.options.nomSommaire, 'index.htm');
  assert.equal(lu.unite.options.suivant, false);
  assert.equal(lu.unite.options.memesReglages, true);
  const defaut = modeleGlobalDefaut();
  assert.deepEqual(
    ['next-ex-caption', 'back-caption', 'contents-caption', 'include-back'].map((k) => lu.unite.g[k]),
    ['Suite', defaut['back-caption'], 'Sommaire', '1'],
  );
  const o = await Kozt.ouvrir('/cours/anglais/freres.jms', outilsSur({
    '/cours/anglais/freres.jms': fixture('freres.jms'), '/cours/anglais/lecture/texte.jcl': '', '/cours/anglais/ecoute/dialogue.jqz': '',
  }));
  assert.deepEqual(o.deplaces, []);
  assert.equal(o.racine, '/cours/anglais');
  assert.equal(o.unite.titre, 'freres');
});

test('.jms avec use-masher-settings à "0" : réglages propres aux exercices, couleurs copiées quand même', () => {
  const { unite } = Kozt.lireJms(fixture('apparence.jms'));
  assert.equal(unite.options.memesReglages, false);
  assert.equal(unite.options.suivant, true);
  const defaut = modeleGlobalDefaut();
  assert.deepEqual(unite.g, {
    ...defaut,
    'include-back': '0',
    'font-face': 'Georgia, serif',
    'page-bg-color': '#FFEEDD',
    'title-color': '#003366',
    'ex-bg-color': '#FFFFFF',
    'text-color': '#000000',
    'link-color': '#0000FF',
    'vlink-color': '#800080',
    'nav-bar-color': '#336699',
    'graphic-url': '',
    'header-code': '  <meta name="auteur" content="Mme Dupré">\n',
  });
});

test('.jms refusés : DOCTYPE, autre racine, XML mal formé', () => {
  const dtd = '<?xml version="1.0"?><!DOCTYPE hotpot-masher-file [<!ENTITY e "x">]><hotpot-masher-file><unit-title>&e;</unit-title></hotpot-masher-file>';
  assert.throws(() => Kozt.lireJms(octets(dtd)), { message: 'Ce fichier contient une déclaration de type de document (DOCTYPE) : il n’est pas lu.' });
  assert.throws(() => Kozt.lireJms(octets('<?xml version="1.0"?><hotpot-jquiz-file/>')), { message: REFUS_JMS });
  assert.throws(() => Kozt.lireJms(octets('<hotpot-masher-file><a></hotpot-masher-file>')), (e) => e.message !== REFUS_JMS);
});

test('ouvrir : l’échec de lecture et le refus passent tels quels', async () => {
  await assert.rejects(Kozt.ouvrir('/u/absent.qbu', outilsSur({})), (e) => e === 'absent.qbu : No such file or directory');
  await assert.rejects(Kozt.ouvrir('/u/x.QBU', outilsSur({ '/u/x.QBU': '<x/>' })), { message: REFUS_QBU });
  await assert.rejects(Kozt.ouvrir('/u/x.JMS', outilsSur({ '/u/x.JMS': `${QBU}\n{}` })), (e) => e.message !== REFUS_QBU);
});

test('typeDe : par l’extension, QMap par son repère, ni QSpeak ni unité', () => {
  const carte = TYPES.jmm.ecrire(TYPES.jmm.modeleVide());
  const cas = [
    ['a.JQZ', undefined, 'jquiz'], ['C:\\x\\b.jcl', undefined, 'jcloze'], ['.\\c.jmx', undefined, 'jmix'], ['d.jcw', undefined, 'jcross'],
    ['e.jtl', undefined, 'jtl'], ['f.jmt', undefined, 'jmatch'], ['f.jmt', carte, 'jmm'],
    ['f.jmt', TYPES.jmatch.ecrire(TYPES.jmatch.modeleVide()), 'jmatch'],
    ['g.jsk', undefined, null], ['u.qbu', undefined, null], ['u.jms', undefined, null], ['x.jqz/y', undefined, null], ['sans', undefined, null],
  ];
  for (const [chemin, o, attendu] of cas) assert.equal(Kozt.typeDe(chemin, o), attendu, chemin);
});

test('infos : titre et sous-titre lus, introuvable, type, illisible', async () => {
  const quiz = TYPES.jquiz.modeleVide();
  quiz.titre = '  Le quiz  ';
  quiz.jq['exercise-subtitle'] = ' Sous-titre ';
  const carte = TYPES.jmm.modeleVide();
  carte.titre = 'La carte';
  const outils = outilsSur({
    '/u/q.jqz': TYPES.jquiz.ecrire(quiz), '/u/c.jmt': TYPES.jmm.ecrire(carte), '/u/notes.txt': 'texte',
    '/u/casse.jcl': '<hotpot-jcloze-file><a></hotpot-jcloze-file>', '/u/vide.jqz': '',
  });
  const r = await Kozt.infos([
    { fichier: '/u/q.jqz', titre: 'Mon titre' }, { fichier: '/u/c.jmt' }, { fichier: '/u/absent.jqz' },
    { fichier: '/u/notes.txt' }, { fichier: '/u/casse.jcl' }, { fichier: '/u/q.jqz' },
  ], outils, '/u/u.qbu');
  assert.deepEqual(r.slice(0, 4), [
    { fichier: '/u/q.jqz', titre: 'Mon titre', existe: true, type: 'jquiz', titreExercice: 'Le quiz', sousTitre: 'Sous-titre', erreur: '' },
    { fichier: '/u/c.jmt', titre: '', existe: true, type: 'jmm', titreExercice: 'La carte', sousTitre: '', erreur: '' },
    { fichier: '/u/absent.jqz', titre: '', existe: false, type: null, titreExercice: '', sousTitre: '', erreur: 'introuvable' },
    { fichier: '/u/notes.txt', titre: '', existe: true, type: null, titreExercice: '', sousTitre: '', erreur: 'type' },
  ]);
  assert.equal(r[4].erreur, 'illisible');
  assert.equal(typeof r[4].detail, 'string');
  assert.ok(r[4].detail.length > 0);
  assert.deepEqual(Object.keys(r[4]), ['fichier', 'titre', 'existe', 'type', 'titreExercice', 'sousTitre', 'erreur', 'detail']);
  // one question for the distinct paths, with the unit's path
  assert.deepEqual(outils.verifies, [['/u/u.qbu', ['/u/q.jqz', '/u/c.jmt', '/u/absent.jqz', '/u/notes.txt', '/u/casse.jcl']]]);
  // a read that fails counts as missing; no entries, no question
  const echec = { verifier: async () => ({ '/u/q.jqz': true }), lire: async () => { throw 'refusé'; } };
  assert.equal((await Kozt.infos([{ fichier: '/u/q.jqz' }], echec))[0].erreur, 'introuvable');
  const muet = outilsSur({});
  assert.deepEqual(await Kozt.infos([], muet), []);
  assert.deepEqual(muet.verifies, []);
});

test('dossier de l’unité : dossier commun, dossier du .qbu', () => {
  const cas = [
    [[], ''],
    [['/u/a/x.jqz'], '/u/a'],
    [['/u/a/x.jqz', '/u/b/y.jcl'], '/u'],
    [['/u/a/x.jqz', '/u/a/b/y.jcl'], '/u/a'],
    [['/u/a/b/y.jcl', '/u/a/x.jqz'], '/u/a'],
    [['/u/x.jqz', '/v/y.jqz'], '/'],
    [['C:\\u\\a\\x.jqz', 'c:\\U\\b\\y.jqz'], 'C:\\u'],
    [['C:\\u\\x.jqz', 'D:\\y.jqz'], 'C:\\u'],
  ];
  for (const [liste, attendu] of cas) assert.equal(Kozt.dossierCommun(liste), attendu, JSON.stringify(liste));
  const ex = [{ fichier: '/u/a/x.jqz' }, { fichier: 'rel/y.jqz' }, { fichier: '/u/b/z.jqz' }];
  assert.equal(Kozt.racineDe({ chemin: '/v/cours.QBU', exercices: ex }), '/v');
  assert.equal(Kozt.racineDe({ chemin: '/v/cours.jms', exercices: ex }), '/u');
  assert.equal(Kozt.racineDe({ exercices: [] }), '');
  assert.equal(Kozt.racineDe(null), '');
});

test('une unité neuve : options et messages par défaut, copies indépendantes', () => {
  const a = Kozt.modeleVide();
  const b = Kozt.modeleVide();
  a.options.textes.retour = 'x';
  a.g['title-color'] = 'y';
  assert.equal(b.options.textes.retour, 'Index');
  assert.notEqual(b.g['title-color'], 'y');
  assert.deepEqual(Object.keys(a.options), ['sommaire', 'suivant', 'memesReglages', 'suivi', 'essais', 'codeEnseignant',
    'envoiNotes', 'nomSommaire', 'commencer', 'textes', 'langue']);
  // the ten messages of the pages, and the question that asks the student's name
  assert.deepEqual(Object.keys(Kozt.TEXTES), ['dejaFait', 'dejaCommence', 'unSeulEssai', 'nonTermine', 'retour', 'code', 'raz',
    'envoyer', 'envoye', 'nonEnvoye', 'nomSVP']);
});
