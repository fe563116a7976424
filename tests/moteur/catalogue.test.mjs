// The catalogue of exercise types: the detection cases shared with the native
// test, detection against what the tools write and read, and the refusal of
// a malformed catalogue by the front-end build and by the native build alike.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { CATALOGUE, OUTILS_CATALOGUE, varianteAffichage } from '../../moteur/catalogue.mjs';
import { lireCatalogue } from '../../moteur/verifier-catalogue.mjs';
import { TYPES } from '../../moteur/registre.mjs';
import { MODULES } from '../../moteur/types/index.mjs';
import { moteurPages } from '../../pages/pont/moteur-pages.js';

// The typing the pages' bridge uses.
const { typeDuFichier } = moteurPages;

const racine = fileURLToPath(new URL('../..', import.meta.url));
const latin1 = (texte) => Buffer.from(texte, 'latin1');
const { cas: CAS } = JSON.parse(readFileSync(join(racine, 'tests', 'commun', 'detection-types.json'), 'utf8'));

test('détection des types : les cas partagés avec le côté natif', () => {
  for (const c of CAS) {
    // The native test writes the file; here the page has its bytes, or none.
    const octets = typeof c.contenu === 'string' && !c.dossier ? latin1(c.contenu) : undefined;
    assert.equal(typeDuFichier(`/dossier/${c.chemin}`, octets), c.attendu, `${c.chemin} ${JSON.stringify(c.contenu ?? null)}`);
  }
});

// A QMatch file of the engine with the case's text in place of its marker.
function fichierQMatch(texte) {
  const ecrit = latin1(Buffer.from(TYPES.jmatch.ecrire(TYPES.jmatch.modeleVide())).toString('latin1')
    .replace('<!-- variante-affichage: liste -->', texte));
  assert.equal(varianteAffichage(ecrit), varianteAffichage(latin1(texte)), texte);
  return ecrit;
}

test('un fichier .jmt s’ouvre dans l’éditeur dont le lecteur le prend', () => {
  const variantes = CATALOGUE.types.find((t) => t.cle === 'jmm').variantes;
  for (const c of CAS.filter((x) => /\.jmt$/i.test(x.chemin) && typeof x.contenu === 'string' && !x.dossier)) {
    const octets = fichierQMatch(c.contenu);
    const type = typeDuFichier(c.chemin, octets);
    let format;
    try {
      ({ format } = TYPES.jmatch.lire(octets));
    } catch {
      // No editor can read it: whichever opens it says why.
      assert.throws(() => TYPES.jmm.lire(octets), undefined, c.contenu);
      continue;
    }
    assert.equal(type, variantes.includes(format) ? 'jmm' : 'jmatch', c.contenu);
    if (type === 'jmm') assert.doesNotThrow(() => TYPES.jmm.lire(octets), c.contenu);
  }
});

test('chaque fichier que le moteur écrit est reconnu comme le type qui l’a écrit', () => {
  for (const t of OUTILS_CATALOGUE) {
    for (const ext of t.extensions) {
      const octets = TYPES[t.cle].ecrire(TYPES[t.cle].modeleVide());
      assert.equal(typeDuFichier(`/d/exo.${ext.toUpperCase()}`, Buffer.from(octets)), t.cle, `${t.cle} .${ext}`);
    }
  }
  // Every page format of QMatch, the QMap ones included.
  const variantes = CATALOGUE.types.find((t) => t.cle === 'jmm').variantes;
  for (const format of Object.keys(MODULES.jmatch.FORMATS)) {
    const modele = { ...TYPES.jmatch.modeleVide(), format };
    const octets = Buffer.from(TYPES.jmatch.ecrire(modele));
    assert.equal(typeDuFichier('/d/exo.jmt', octets), variantes.includes(format) ? 'jmm' : 'jmatch', format);
  }
});

// Malformed catalogues: each a change of the real one and the message that
// stops the build; `natif` when the native build reads that field too.
const TEXTE = readFileSync(join(racine, 'moteur', 'types-exercice.json'), 'utf8');
const changer = (f) => {
  const c = JSON.parse(TEXTE);
  f(c, (cle) => c.types.find((t) => t.cle === cle));
  return JSON.stringify(c);
};
const MAL_FORMES = [
  ['JSON coupé', TEXTE.slice(0, 80), 'JSON illisible', true],
  ['pas de types', changer((c) => delete c.types), 'champ « types » manquant ou invalide', true],
  ['types vide', changer((c) => { c.types = []; }), 'champ « types » manquant ou invalide', true],
  ['marqueurs absents', changer((c) => delete c.marqueursAffichage), 'champ « marqueursAffichage » manquant ou invalide', true],
  ['marqueur avec un blanc', changer((c) => { c.marqueursAffichage = ['variante affichage']; }),
    'champ « marqueursAffichage » manquant ou invalide', true],
  ['entrée qui n’est pas un objet', changer((c) => { c.types[2] = 'jcloze'; }), 'type n° 3 : entrée invalide', true],
  ['clé en capitales', changer((c, t) => { t('jquiz').cle = 'JQuiz'; }), 'type n° 2 : champ « cle » manquant ou invalide', true],
  ['clé absente', changer((c, t) => delete t('jquiz').cle), 'type n° 2 : champ « cle » manquant ou invalide', true],
  ['genre inconnu', changer((c, t) => { t('jquiz').genre = 'outils'; }), 'type « jquiz » : champ « genre » manquant ou invalide', true],
  ['extension avec son point', changer((c, t) => { t('jquiz').extensions = ['.jqz']; }),
    'type « jquiz » : champ « extensions » manquant ou invalide', true],
  ['extension en capitales', changer((c, t) => { t('jquiz').extensions = ['JQZ']; }),
    'type « jquiz » : champ « extensions » manquant ou invalide', true],
  ['extension en double', changer((c, t) => { t('kozt').extensions = ['qbu', 'qbu']; }),
    'type « kozt » : champ « extensions » manquant ou invalide', true],
  ['aucune extension', changer((c, t) => { t('jquiz').extensions = []; }), 'type « jquiz » : champ « extensions » manquant ou invalide', true],
  ['page hors du dossier des pages', changer((c, t) => { t('jquiz').page = '../editeur-jquiz.html'; }),
    'type « jquiz » : champ « page » manquant ou invalide', true],
  ['page avec un guillemet', changer((c, t) => { t('jquiz').page = 'a"b.html'; }), 'type « jquiz » : champ « page » manquant ou invalide', true],
  ['fenêtre de largeur nulle', changer((c, t) => { t('kozt').fenetre.largeur = 0; }), 'type « kozt » : champ « fenetre » manquant ou invalide', true],
  ['hauteur en texte', changer((c, t) => { t('jmix').fenetre.hauteur = '760'; }), 'type « jmix » : champ « fenetre » manquant ou invalide', true],
  ['variantes vides', changer((c, t) => { t('jmm').variantes = []; }), 'type « jmm » : champ « variantes » manquant ou invalide', true],
  ['clé en double', changer((c, t) => { t('jquiz').cle = 'jmatch'; }), 'clé « jmatch » déclarée deux fois', true],
  ['variante en double', changer((c, t) => { t('jmatch').variantes = ['jhs']; }), 'variante « jhs » déclarée deux fois', true],
  ['deux types pour une extension', changer((c, t) => delete t('jmm').variantes),
    'extension « jmt » donnée à « jmatch » et à « jmm »', true],
  ['variantes sans type de base', changer((c, t) => { t('jmm').extensions = ['jmq']; }),
    'type « jmm » : aucun type sans variantes ne porte l\'extension « jmq »', true],
  ['nom absent', changer((c, t) => delete t('jcloze').nom), 'type « jcloze » : champ « nom » manquant ou invalide', false],
  ['image absente', changer((c, t) => delete t('kozt').image), 'type « kozt » : champ « image » manquant ou invalide', false],
  ['image hors du dossier des pages', changer((c, t) => { t('jquiz').image = '../module-qquiz.png'; }),
    'type « jquiz » : champ « image » manquant ou invalide', false],
  ['description vide', changer((c, t) => { t('jmix').description = ''; }), 'type « jmix » : champ « description » manquant ou invalide', false],
  ['description entre blancs', changer((c, t) => { t('jmix').description = ' Phrases '; }),
    'type « jmix » : champ « description » manquant ou invalide', false],
  ['filtre vide', changer((c, t) => { t('jcloze').filtre = ''; }), 'type « jcloze » : champ « filtre » manquant ou invalide', false],
  ['outil sans section', changer((c, t) => delete t('jcloze').section), 'type « jcloze » : champ « section » manquant ou invalide', false],
  ['modèles hors du magasin', changer((c, t) => { t('jcloze').templates = 'templates-hp7'; }),
    'type « jcloze » : champ « templates » manquant ou invalide', false],
  ['habillage en texte', changer((c, t) => { t('jspeak').habillage = 'non'; }), 'type « jspeak » : champ « habillage » manquant ou invalide', false],
  ['repli inconnu', changer((c, t) => { t('jmm').repli = 'jmatsch'; }), 'type « jmm » : champ « repli » manquant ou invalide', false],
  ['repli sur l’unité', changer((c, t) => { t('jmm').repli = 'kozt'; }), 'type « jmm » : champ « repli » manquant ou invalide', false],
  // what only the pages read: the side bar's letter and colour, the menu's
  // page formats, the worksheet, SCORM, the preview, the Configure table
  ['lettre absente', changer((c, t) => delete t('kozt').lettre), 'type « kozt » : champ « lettre » manquant ou invalide', false],
  ['deux lettres', changer((c, t) => { t('jquiz').lettre = 'QQ'; }), 'type « jquiz » : champ « lettre » manquant ou invalide', false],
  ['couleur nommée', changer((c, t) => { t('jquiz').couleur = 'yellow'; }), 'type « jquiz » : champ « couleur » manquant ou invalide', false],
  ['glyphe absent', changer((c, t) => delete t('jtl').glyphe), 'type « jtl » : champ « glyphe » manquant ou invalide', false],
  ['format du menu en double', changer((c, t) => { t('jmix').creer[1].format = 'standard'; }),
    'type « jmix » : champ « creer » manquant ou invalide', false],
  ['raccourci du menu en minuscule', changer((c, t) => { t('jmix').creer[1].touche = 'd'; }),
    'type « jmix » : champ « creer » manquant ou invalide', false],
  ['menu sans formats', changer((c, t) => { t('jtl').creer = []; }), 'type « jtl » : champ « creer » manquant ou invalide', false],
  ['fiche à la clé inconnue', changer((c, t) => { t('jcloze').papier.versions = 2; }),
    'type « jcloze » : champ « papier » manquant ou invalide', false],
  ['drapeau de fiche en texte', changer((c, t) => { t('jquiz').papier.qcm = 'oui'; }),
    'type « jquiz » : champ « papier » manquant ou invalide', false],
  ['SCORM non dit', changer((c, t) => delete t('jcross').scorm), 'type « jcross » : champ « scorm » manquant ou invalide', false],
  ['aperçu inconnu', changer((c, t) => { t('jspeak').apercu = 'micro'; }), 'type « jspeak » : champ « apercu » manquant ou invalide', false],
  ['ligne de réglage au widget inconnu', changer((c, t) => { t('jcross').configurer.messages[0][3] = 'liste'; }),
    'type « jcross » : champ « configurer » manquant ou invalide', false],
  ['ligne partagée inconnue', changer((c, t) => { t('jcross').configurer.autres.push('minuteur'); }),
    'type « jcross » : champ « configurer » manquant ou invalide', false],
  ['table de réglages hors de sa section', changer((c, t) => { t('jmm').configurer = t('jmatch').configurer; }),
    'type « jmm » : champ « configurer » manquant ou invalide', false],
  ['réglages sans table', changer((c, t) => delete t('jmatch').configurer), 'type « jmatch » : champ « reglages » manquant ou invalide', false],
  ['invite qui n’est pas un texte', changer((c, t) => { t('jquiz').invite = null; }), 'type « jquiz » : champ « invite » manquant ou invalide', false],
  ['invite hors du dossier de l’outil', changer((c, t) => { t('jquiz').invite = '../jcloze/ia.mjs'; }), 'type « jquiz » : champ « invite » manquant ou invalide', false],
  ['réglages par défaut qui ne sont pas des textes', changer((c, t) => { t('jtl').defauts.ajouts['include-finish'] = 1; }),
    'type « jtl » : champ « defauts » manquant ou invalide', false],
  ['table de réglages par défaut inconnue', changer((c, t) => { t('jmix').defauts.autres = {}; }), 'type « jmix » : champ « defauts » manquant ou invalide', false],
  ['unité en texte', changer((c, t) => { t('jspeak').unite = 'non'; }), 'type « jspeak » : champ « unite » manquant ou invalide', true],
];

// The native build's step that turns a catalogue's text into the native
// tables, in `dossier` (tables.hpp).
function genererTables(dossier, texte) {
  const fichier = join(dossier, 'types-exercice.json');
  writeFileSync(fichier, texte);
  return spawnSync('cmake', [`-DCATALOGUE=${fichier}`, `-DSORTIE=${join(dossier, 'tables.hpp')}`,
    '-P', join(racine, 'natif', 'exercices', 'types_exercice.cmake')], { encoding: 'utf8' });
}

test('un catalogue mal formé arrête les deux constructions avec le même message', () => {
  const dossier = mkdtempSync(join(tmpdir(), 'qb-catalogue-'));
  try {
    const generer = (texte) => genererTables(dossier, texte);
    const ok = generer(TEXTE);
    assert.equal(ok.status, 0, ok.stderr);
    assert.match(readFileSync(join(dossier, 'tables.hpp'), 'utf8'), /\{"kozt", "editeur-kozt\.html", "qbu", false, false, 1200, 760\}/);
    for (const [nom, texte, message, natif] of MAL_FORMES) {
      const attendu = `moteur/types-exercice.json : ${message}`;
      assert.throws(() => lireCatalogue(texte), (e) => e.message.startsWith(attendu), nom);
      if (!natif) continue;
      const r = generer(texte);
      assert.notEqual(r.status, 0, nom);
      // CMake wraps long messages: compare with the blanks squeezed.
      assert.ok(r.stderr.replace(/\s+/g, ' ').includes(attendu), `${nom} :\n${r.stderr}`);
    }
  } finally {
    rmSync(dossier, { recursive: true, force: true });
  }
  assert.doesNotThrow(() => lireCatalogue(TEXTE));
});

test('les descriptions des tuiles gardent chaque mot entre « » sur sa ligne', () => {
  for (const t of CATALOGUE.types) {
    const d = String(t.description ?? '');
    // French quotes hold their word with no-break spaces, never ordinary ones
    assert.doesNotMatch(d, /« | »/, t.cle);
  }
  assert.match(CATALOGUE.types.find((t) => t.cle === 'kozt').description, /«\u00a0Suivant\u00a0»/);
});

test('les extensions qu’une unité accepte côté natif sont celles des outils que le catalogue y admet', () => {
  const dossier = mkdtempSync(join(tmpdir(), 'qb-catalogue-'));
  try {
    // The native list, each extension in quotes.
    const unite = (texte) => {
      const r = genererTables(dossier, texte);
      assert.equal(r.status, 0, r.stderr);
      const m = /EXTENSIONS_UNITE\{([^}]*)\}/.exec(readFileSync(join(dossier, 'tables.hpp'), 'utf8'));
      assert.ok(m, 'EXTENSIONS_UNITE absent des tables');
      return [...m[1].matchAll(/"([^"]*)"/g)].map((x) => x[1]);
    };
    // Each extension once, where the last tool that has it stands: QMatch's
    // .jmt comes with QMap, as the unit's exercise dialog offers them.
    const attendu = (catalogue) => {
      const r = [];
      for (const t of catalogue.types.filter((x) => x.genre === 'outil' && x.unite !== false)) {
        for (const e of t.extensions) r.splice(0, r.length, ...r.filter((x) => x !== e), e);
      }
      return r;
    };
    const reel = JSON.parse(TEXTE);
    assert.deepEqual(unite(TEXTE), attendu(reel));
    // a ninth tool joins the unit's list by its entry alone, or stays out of
    // it when its entry says so
    const neuvieme = (champs) => changer((c, t) => {
      c.types.splice(c.types.length - 1, 0, { ...t('jquiz'), cle: 'jneuf', extensions: ['jnf'], page: 'editeur-jneuf.html', ...champs });
    });
    assert.deepEqual(unite(neuvieme({})), [...attendu(reel), 'jnf']);
    assert.deepEqual(unite(neuvieme({ unite: false })), attendu(reel));
  } finally {
    rmSync(dossier, { recursive: true, force: true });
  }
});
