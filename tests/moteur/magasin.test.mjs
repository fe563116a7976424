// Every file of the template store that the engine and the tools rely on is
// there. The files of the parts already built (settings and languages, the
// shared page frame, the pages of QMatch, QMap, QQuiz, QCloze, QMix, QCross,
// QLine and QSpeak) must always be present; the others come with the unit
// builder, and are reported until they exist (set QB_MAGASIN_COMPLET=1 to
// require them all). The store holds no template that no list knows, the
// pages read exactly their files, and no template repeats
// another.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync, readdirSync } from 'node:fs';
import { join, relative } from 'node:path';
import { fileURLToPath } from 'node:url';
import { MAGASIN_MODELES } from '../../moteur/magasin.mjs';
import { fsVirtuel } from '../../moteur/fs-virtuel.mjs';
import { LISTE, fichierLangue } from '../../moteur/langues.mjs';
import { LOOKS } from '../../moteur/habillages.mjs';
import { FORMES, pageDe } from '../outils/pages-jmatch.mjs';
import { MODELES_QUESTIONS } from '../outils/corpus-questions.mjs';
import { MODELES_OUTILS } from '../outils/corpus-pages.mjs';
import { SCRIPTS_PAGE } from '../../oral/scripts.mjs';
import { CATALOGUE, typeCatalogue } from '../../moteur/catalogue.mjs';
import { dossiersModeles } from '../../moteur/modules-outils.mjs';
import { TYPES } from '../../moteur/registre.mjs';
import { cas, modeleAttendu, NOTRES } from '../formats/corpus.mjs';

const RACINE = fileURLToPath(new URL('../..', import.meta.url));

const variantes = {
  cartes: ['extra.cs_', 'jcartes7.ht_', 'jcartes7.js_'],
  choix: ['extra.cs_', 'jcloze7.js_'],
  fia: ['extra.cs_', 'jcloze7.js_'],
  fib: ['extra.cs_', 'jcloze7.js_'],
  glisser: ['extra.cs_', 'jcloze7.js_'],
  jg: ['extra.cs_', 'jcloze7.js_'],
  jcdd: ['jcloze7.js_'],
  dictee: ['dictee-barre.ht_', 'dictee7.js_', 'extra.cs_'],
  jmem: ['djmatch7.ht_'],
  jmh: ['djmatch7.js_'],
  jms: ['djmatch7.js_'],
  jmsv: ['djmatch7.js_'],
  lignes: ['extra.cs_', 'jlignes7.ht_', 'jlignes7.js_'],
  motsmeles: ['extra.cs_', 'jcross7.ht_', 'jcross7.js_'],
};

const hp7 = (noms) => noms.map((n) => '/moteur/templates-hp7/' + n);
const variantesDe = (formats) => formats.flatMap((f) => variantes[f].map((n) => `/moteur/templates/variantes/${f}/${n}`));
const FORMATS_JMATCH = ['cartes', 'jmem', 'jmh', 'jms', 'jmsv'];
const FORMATS_JCLOZE = ['choix', 'fia', 'fib', 'glisser', 'jg', 'jcdd', 'dictee'];
const ATTENDUS = {
  moteur: ['/moteur/english7.cfg', ...LISTE.map(([code]) => fichierLangue(code)).filter((c) => c !== '/moteur/english7.cfg')],
  'page commune': [
    ...hp7(['hp7page.ht_', 'hp7page.js_', 'notation.mjs', 'hp7.cs_', 'hp7navbar.ht_', 'hp7buttons.js_', 'hp7finish.js_', 'hp7sendresults.js_', 'hp7showmessage.js_', 'hp7timer.js_', 'hp7utilities.js_', 'scorm_1_2.js_']),
    '/moteur/templates/player4.js', '/moteur/templates/habillages/base.css', '/moteur/templates/habillages/sombre-auto.css',
  ],
  'QMatch et QMap': [
    ...['jmatch7.ht_', 'jmatch7.js_', 'jmatch7-commun.js_', 'djmatch7.ht_', 'djmatch7.js_', 'djmatch7-categories.js_', 'djmatch7-formats.cs_',
      'qmap7.ht_', 'qmap7.js_', 'qmap7.cs_', 'jmm7.ht_', 'jmm7.js_', 'jhs7.ht_', 'jhs7.js_', 'jct7.ht_', 'jct7.js_'].map((n) => `/moteur/templates/${n}`),
    ...variantesDe(FORMATS_JMATCH),
  ],
  'QQuiz et QCloze': [
    ...hp7(['jquiz7.ht_', 'hp7ecoute.ht_', 'hp7ecoute.js_', 'jquiz7.js_', 'jquiz7.cs_', 'hp7checkshortanswer.js_',
      'jcloze7.ht_', 'jcloze7.js_', 'jcloze7.cs_', 'jcloze7-fautes.js_', 'jcloze7-fautes.cs_', 'jcloze7-choix.js_']),
    ...variantesDe(FORMATS_JCLOZE),
  ],
  'QMix, QCross et QLine': [
    ...hp7(['phrases.mjs', 'ordres.mjs', 'grilles.mjs', 'hp7card.js_', 'hp7ordre.js_', 'hp7ecoute.ht_', 'hp7ecoute.js_',
      'jmix7.ht_', 'djmix7.ht_', 'jmix7-commun.js_', 'jmix7.js_', 'djmix7.js_', 'jmix7-une.js_', 'jmix7-plusieurs.js_',
      'jcross7.ht_', 'jcross7.js_']),
    ...variantesDe(Object.keys(variantes).filter((f) => !FORMATS_JMATCH.includes(f) && !FORMATS_JCLOZE.includes(f))),
    ...['tl7.ht_', 'tl7.js_', 'extra.cs_'].map((n) => `/moteur/templates/timeline/${n}`),
  ],
  'unités': ['sommaire.ht_', 'sommaire.cs_', 'suivi-commun.js_', 'suivi-page.js_', 'suivi-sommaire.js_'].map((n) => `/moteur/templates/masher/${n}`),
  'exercice oral': ['oral.js', 'exercice.js'].map((n) => `/moteur/templates/speak/${n}`),
  'paquets SCORM': ['/moteur/templates/scorm/pont-2004.js'],
};

const complet = process.env.QB_MAGASIN_COMPLET === '1';
const TOUJOURS = ['moteur', 'page commune', 'QMatch et QMap', 'QQuiz et QCloze', 'QMix, QCross et QLine', 'exercice oral', 'unités'];

test('les fichiers de réglages et des 24 langues sont dans le magasin', () => {
  // one file per language of the list, English being the shipped defaults
  assert.equal(new Set(ATTENDUS.moteur).size, LISTE.length);
  assert.ok(LISTE.some(([code]) => fichierLangue(code) === '/moteur/english7.cfg'));
  const manquants = ATTENDUS.moteur.filter((c) => !Object.hasOwn(MAGASIN_MODELES, c));
  assert.deepEqual(manquants, []);
  for (const c of ATTENDUS.moteur) assert.ok(fsVirtuel.existsSync(c), c);
});

for (const [partie, chemins] of Object.entries(ATTENDUS)) {
  if (partie === 'moteur') continue;
  test(`fichiers du magasin : ${partie}`, (t) => {
    const manquants = chemins.filter((c) => !Object.hasOwn(MAGASIN_MODELES, c));
    if (manquants.length && !complet && !TOUJOURS.includes(partie)) {
      t.diagnostic(`pas encore dans le magasin (${manquants.length}) : ${manquants.join(', ')}`);
      t.skip(`${manquants.length} fichier(s) pas encore livré(s)`);
      return;
    }
    assert.deepEqual(manquants, []);
  });
}

test('les habillages : chaque feuille de style d’un habillage est dans le magasin, et aucune autre', () => {
  // (the classic look has no sheet of its own)
  const styles = Object.keys(MAGASIN_MODELES).filter((c) => /^\/moteur\/templates\/habillages\/style-[^/]+-[^/]+\.css$/.test(c));
  const voulues = new Set(Object.values(LOOKS).flatMap((l) => l?.feuilles ?? []).filter((f) => f.startsWith('style-'))
    .map((f) => `/moteur/templates/habillages/${f}`));
  assert.deepEqual([...voulues].filter((c) => !Object.hasOwn(MAGASIN_MODELES, c)), []);
  assert.deepEqual(styles.filter((c) => !voulues.has(c)), []);
});

test('le magasin ne contient que les dossiers du magasin, en base64', () => {
  for (const [chemin, b64] of Object.entries(MAGASIN_MODELES)) {
    assert.match(chemin, /^\/moteur\/(english7\.cfg$|cfg-langues\/|templates-hp7\/|templates\/)/);
    assert.match(b64, /^[A-Za-z0-9+/]*={0,2}$/);
  }
});

// The template files of the store (the looks have their own tests).
const estGabarit = (c) => /^\/moteur\/templates(-hp7)?\//.test(c) && !c.startsWith('/moteur/templates/habillages/');
const gabarits = Object.keys(MAGASIN_MODELES).filter(estGabarit).sort();

// The templates of a tool's own folder (outils/<key>/modeles/), at their
// store paths, for each tool of the catalogue that has one.
const propres = dossiersModeles(CATALOGUE).filter(([cle, dossier]) => typeCatalogue(cle).genre === 'outil' && existsSync(join(RACINE, dossier)))
  .map(([cle, dossier, chemin]) => [cle, readdirSync(join(RACINE, dossier), { recursive: true, withFileTypes: true })
    .filter((e) => e.isFile()).map((e) => `${chemin}/${relative(join(RACINE, dossier), join(e.parentPath ?? e.path, e.name))}`).sort()]);
// A tool these lists do not know (none of its own templates in them): its
// own templates are its, and the pages of its corpus read each of them.
const nouveaux = propres.filter(([, fichiers]) => !fichiers.some((c) => Object.values(ATTENDUS).flat().includes(c)));

test('le magasin ne garde aucun gabarit que les listes ne connaissent pas', () => {
  const connus = new Set([...Object.values(ATTENDUS).flat(), ...nouveaux.flatMap(([, fichiers]) => fichiers)]);
  assert.deepEqual(gabarits.filter((c) => !connus.has(c)), []);
});

// The templates that the pages `fairePages` makes read (the finish script
// aside: the engine reads it once, for its first page).
const FINISH = '/moteur/templates-hp7/hp7finish.js_';
function gabaritsLus(fairePages) {
  const lus = new Set();
  const lireFichier = fsVirtuel.readFileSync;
  fsVirtuel.readFileSync = function (chemin, ...reste) {
    lus.add(String(chemin));
    return lireFichier.call(this, chemin, ...reste);
  };
  try {
    fairePages();
  } finally {
    fsVirtuel.readFileSync = lireFichier;
  }
  return [...lus].filter((c) => estGabarit(c) && c !== FINISH).sort();
}

// Each tool's pages read exactly their templates and the frame's.
const OUTILS = [
  ['QMatch et QMap', FORMES, ['QMatch et QMap']],
  ['QQuiz et QCloze', Object.keys(MODELES_QUESTIONS), ['QQuiz et QCloze']],
  ['QMix, QCross, QLine et QSpeak', Object.keys(MODELES_OUTILS), ['QMix, QCross et QLine', 'exercice oral']],
];
for (const [nom, pages, parties] of OUTILS) {
  test(`les pages ${nom} lisent exactement leurs gabarits et ceux du cadre commun`, () => {
    const attendus = ['page commune', ...parties].flatMap((p) => ATTENDUS[p]).filter((c) => estGabarit(c) && c !== FINISH).sort();
    assert.deepEqual(gabaritsLus(() => pages.forEach((forme) => pageDe(forme))), attendus);
  });
}
for (const [cle, fichiers] of nouveaux) {
  test(`les pages du corpus de ${cle} lisent chacun de ses propres gabarits`, () => {
    const lus = gabaritsLus(() => cas(cle).filter((c) => NOTRES.has(c.nom)).forEach((c) => TYPES[cle].genererHtm(modeleAttendu(c))));
    assert.deepEqual(fichiers.filter((c) => !lus.includes(c)), []);
  });
}

test('aucun gabarit ne répète un autre : ni fichier identique, ni 20 lignes de suite', () => {
  const SUITE = 20;
  const vus = new Map();
  const copies = new Map();
  const noter = (bloc, chemin, ligne) => {
    const ailleurs = vus.get(bloc);
    if (!ailleurs) vus.set(bloc, chemin);
    else if (ailleurs !== chemin && !copies.has(`${chemin} ~ ${ailleurs}`)) copies.set(`${chemin} ~ ${ailleurs}`, ligne);
  };
  // The QSpeak page's speech scripts are built from the modules of oral/,
  // which they share by import: what they hold alike has one source.
  const construits = new Set(SCRIPTS_PAGE.map((n) => `/moteur/templates/speak/${n}`));
  for (const chemin of gabarits.filter((c) => !construits.has(c))) {
    // Blank lines aside and white space folded, as a reader compares them.
    const lignes = Buffer.from(MAGASIN_MODELES[chemin], 'base64').toString('utf8')
      .split('\n').map((l) => l.trim().replace(/\s+/g, ' ')).filter((l) => l !== '');
    if (lignes.length < SUITE) noter(lignes.join('\n'), chemin, 1);
    for (let i = 0; i + SUITE <= lignes.length; i++) noter(lignes.slice(i, i + SUITE).join('\n'), chemin, i + 1);
  }
  assert.deepEqual([...copies].map(([paire, ligne]) => `${paire} (ligne ${ligne})`), []);
});

test('les pages : le magasin en deux, la suite chargée une fois, un échec dit et repris', async () => {
  const { creerMagasinDiffere } = await import('../../moteur/magasin-differe.mjs');
  const { creerFsVirtuel } = await import('../../moteur/fs-virtuel.mjs');
  const b64 = (t) => Buffer.from(t).toString('base64');
  const SUITE = { '/moteur/t/a.ht_': b64('A'), '/moteur/t/b.js_': b64('B') };
  const cas = [
    // what the file answers, the error, or null when the store loads
    [SUITE, null],
    [{ ...SUITE, '/moteur/english7.cfg': b64('autre'), '/moteur/t/c': b64('en plus') }, null],
    [{ '/moteur/t/a.ht_': b64('A') }, "Les modèles de page n'ont pas pu être chargés : fichiers absents : /moteur/t/b.js_"],
    [new Error('404'), "Les modèles de page n'ont pas pu être chargés : 404"],
    [null, "Les modèles de page n'ont pas pu être chargés : fichiers absents : /moteur/t/a.ht_, /moteur/t/b.js_"],
  ];
  for (const [reponse, erreur] of cas) {
    const lectures = [];
    const m = creerMagasinDiffere({ '/moteur/english7.cfg': b64('cfg') }, Object.keys(SUITE), () => 'qb://app/magasin.json', async (adresse) => {
      lectures.push(adresse);
      if (reponse instanceof Error) throw reponse;
      return reponse;
    });
    const fs = creerFsVirtuel({ magasin: m.MAGASIN_MODELES, stockage: null, enAttente: m.enAttente });
    assert.equal(fs.readFileSync('/moteur/english7.cfg', 'utf8'), 'cfg');
    assert.equal(fs.existsSync('/moteur/t/inconnu'), false);
    for (const f of [() => fs.existsSync('/moteur/t/a.ht_'), () => fs.readFileSync('/moteur/t/b.js_')]) {
      assert.throws(f, /^Error: modèle de page pas encore chargé : \/moteur\/t\//);
    }
    const [p1, p2] = [m.chargerMagasin(), m.chargerMagasin()];
    if (erreur) {
      await assert.rejects(p1, { message: erreur });
      await assert.rejects(p2, { message: erreur });
      assert.equal(lectures.length, 1, 'one fetch for the calls made together');
      assert.throws(() => fs.readFileSync('/moteur/t/a.ht_'), /pas encore chargé/);
      await assert.rejects(m.chargerMagasin());
      assert.equal(lectures.length, 2, 'a later call tries again');
      continue;
    }
    await Promise.all([p1, p2]);
    assert.deepEqual(lectures, ['qb://app/magasin.json']);
    assert.equal(fs.readFileSync('/moteur/t/a.ht_', 'utf8'), 'A');
    assert.equal(fs.readFileSync('/moteur/english7.cfg', 'utf8'), 'cfg', 'the files present from the start stay');
    assert.equal(fs.existsSync('/moteur/t/c'), false, 'nothing but the expected files');
    assert.ok(Object.isFrozen(m.MAGASIN_MODELES));
    await m.chargerMagasin();
    assert.equal(lectures.length, 1);
  }
});

test('les pages : le lecteur XML chargé une fois, un échec dit et repris', async () => {
  const { creerLecteurXmlDiffere, GLOBAL_LECTEUR_XML, LecteurXmlAbsent } = await import('../../moteur/lecteur-xml-differe.mjs');
  const { DOMParser } = await import('@xmldom/xmldom');
  const ECHEC = "Les outils de lecture XML n'ont pas pu être chargés : ";
  const cas = [
    // what running the script does, the error, or null when the reader loads
    [(f) => { f[GLOBAL_LECTEUR_XML] = { DOMParser }; }, null],
    [() => { throw new Error('qb://app/lecteur-xml.js : script introuvable'); }, `${ECHEC}qb://app/lecteur-xml.js : script introuvable`],
    [() => {}, `${ECHEC}qb://app/lecteur-xml.js : analyseur absent`],
    [(f) => { f[GLOBAL_LECTEUR_XML] = { DOMParser: 'x' }; }, `${ECHEC}qb://app/lecteur-xml.js : analyseur absent`],
  ];
  for (const [executer, erreur] of cas) {
    const fenetre = {};
    const executions = [];
    const l = creerLecteurXmlDiffere(() => 'qb://app/lecteur-xml.js', fenetre, async (adresse, f) => {
      executions.push(adresse);
      await executer(f);
    });
    assert.equal(l.lecteurXmlPret(), false);
    assert.throws(() => new l.DOMParser(), (e) => e instanceof LecteurXmlAbsent && e.message === 'lecteur XML pas encore chargé');
    const [p1, p2] = [l.chargerLecteurXml(), l.chargerLecteurXml()];
    if (erreur) {
      await assert.rejects(p1, { message: erreur });
      await assert.rejects(p2, { message: erreur });
      assert.equal(executions.length, 1, 'one run for the calls made together');
      assert.equal(l.lecteurXmlPret(), false);
      assert.throws(() => new l.DOMParser(), LecteurXmlAbsent);
      await assert.rejects(l.chargerLecteurXml());
      assert.equal(executions.length, 2, 'a later call tries again');
      continue;
    }
    await Promise.all([p1, p2]);
    assert.deepEqual(executions, ['qb://app/lecteur-xml.js']);
    assert.equal(GLOBAL_LECTEUR_XML in fenetre, false, 'the handover property is removed');
    assert.equal(new l.DOMParser().parseFromString('<a>b</a>', 'text/xml').documentElement.textContent, 'b');
    await l.chargerLecteurXml();
    assert.equal(executions.length, 1);
  }
});
