// A ninth tool is its catalogue entry, its folder and its texts: on a copy
// of the engine and the tools' folders whose catalogue has one entry more,
// the build's checks and the engine's registries fail naming each piece of
// the new folder that is missing, and its texts with no translation; once a
// minimal folder and the translations are there, they all pass, and the
// lists the engine keeps of the tools take the new one in with nothing else
// edited. Then the skeleton tool of docs/squelette-outil/, added to a copy of
// the sources as the guide says: its pages build, the test files that list
// the tools run on nine and pass (a tool without its corpus is named), and
// its student page plays.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync, spawn } from 'node:child_process';
import { cpSync, mkdirSync, mkdtempSync, readFileSync, rmSync, symlinkSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { copieAvecOutilNeuf, ajouterCorpusSquelette, ENTREE_SQUELETTE } from '../outils/outil-neuf.mjs';
import { lancerNavigateur, avecPage } from '../outils/navigateur.mjs';
import { lireCatalogue } from '../../moteur/verifier-catalogue.mjs';
import { textesCatalogue } from '../../moteur/catalogue.mjs';
import { registreEcrit } from '../../moteur/construire.mjs';
import { modulesMoteur, modulesIa } from '../../moteur/modules-outils.mjs';
import { piecesOutils, verifierDossiersOutils } from '../../web/verifier-outils.mjs';
import { verifierDictionnaires } from '../../web/verifier-dictionnaires.mjs';
import { lireDictionnaires } from '../../web/dictionnaires.mjs';

const RACINE = fileURLToPath(new URL('../..', import.meta.url));

const NEUF = {
  cle: 'jneuf', genre: 'outil', nom: 'QNeuf', image: 'module-jneuf.png', description: 'Outil à essayer',
  lettre: 'N', couleur: '#123456', glyphe: 'star', extensions: ['jnf'], filtre: 'Fichiers QNeuf (*.jnf)',
  page: 'editeur-jneuf.html', fenetre: { largeur: 1200, hauteur: 760 }, section: 'jneuf',
  templates: '/moteur/templates/neuf', habillage: true, reglages: 'jn', scorm: true,
  creer: [{ format: 'standard', nom: 'format à essayer' }], papier: {},
  configurer: { messages: ['score'], boutons: [], autres: [] },
  defauts: { ajouts: { 'include-finish': '1' } },
  invite: 'ia.mjs',
};

// The pieces of the new tool's folder, as the checks name them.
const PIECES = [
  'outils/jneuf/module-jneuf.png', 'outils/jneuf/editeur/editeur.html', 'outils/jneuf/editeur/page.js',
  'outils/jneuf/editeur/descripteur.js', 'outils/jneuf/editeur/fiche.js', 'outils/jneuf/moteur.mjs', 'outils/jneuf/ia.mjs',
];

// A minimal folder: files the checks ask for, an engine and prompts that say whose they are.
const DOSSIER_NEUF = {
  'module-jneuf.png': '',
  'editeur/editeur.html': '<!DOCTYPE html><title>QNeuf</title><script type="module">import \'./editeur-jneuf.js\';</script>',
  'editeur/page.js': '',
  'editeur/descripteur.js': '',
  'editeur/fiche.js': '',
  'moteur.mjs': [
    "export const modeleVide = () => ({ g: {}, jn: {} });",
    'export const lire = () => modeleVide();',
    'export const ecrire = () => new Uint8Array();',
    "export const genererHtm = () => '';",
  ].join('\n'),
  'ia.mjs': "export default { type: 'jneuf', messages: [] };",
};

// The engine's lists of the tools, read under node in the copy `dossier`.
function listesDuMoteur(dossier) {
  const script = `
    const { ENTREES } = await import('./moteur/types/index.mjs');
    const { OUTILS_IA } = await import('./moteur/ia/outils.mjs');
    const { TYPES } = await import('./moteur/registre.mjs');
    const { SECTION, typeDe } = await import('./outils/kozt/moteur/modele.mjs');
    const { EXTENSIONS_OUTILS, EXTENSIONS_UNITE, typeDuFichier } = await import('./moteur/catalogue.mjs');
    const { AJOUTS_DEFAUT, SECTIONS } = await import('./moteur/defauts.mjs');
    console.log(JSON.stringify({
      moteurs: Object.keys(ENTREES), ia: OUTILS_IA.map((o) => o.type), registre: Object.keys(TYPES),
      nouveau: TYPES.jneuf?.lire instanceof Function && TYPES.jneuf.nom,
      section: SECTION.jneuf, unite: typeDe('/u/a.jnf'), extensions: EXTENSIONS_OUTILS.includes('jnf'),
      extensionsUnite: EXTENSIONS_UNITE.includes('jnf'), type: typeDuFichier('/u/a.jnf'),
      ajouts: AJOUTS_DEFAUT.jneuf, sections: SECTIONS.includes('jneuf'),
    }));`;
  return execFileSync(process.execPath, ['--input-type=module', '-e', script], { cwd: dossier, encoding: 'utf8', stdio: 'pipe' });
}

test('un neuvième outil : son entrée seule échoue en nommant chaque pièce qui manque, et passe une fois son dossier et ses textes là', async () => {
  const dossier = mkdtempSync(join(tmpdir(), 'qb-outil-neuf-'));
  try {
    for (const d of ['moteur', 'outils', 'oral']) cpSync(join(RACINE, d), join(dossier, d), { recursive: true });
    symlinkSync(join(RACINE, 'node_modules'), join(dossier, 'node_modules'));
    const fichier = join(dossier, 'moteur', 'types-exercice.json');
    const json = JSON.parse(readFileSync(fichier, 'utf8'));
    json.types.splice(json.types.findIndex((t) => t.genre !== 'outil'), 0, NEUF);
    writeFileSync(fichier, JSON.stringify(json, null, 2));
    const catalogue = lireCatalogue(readFileSync(fichier, 'utf8'));
    const magasin = async () => Object.keys(await (await import(`${pathToFileURL(join(dossier, 'moteur', 'magasin-disque.mjs'))}?${Date.now()}`)).lireMagasinDepuisDisque());

    // the entry alone: the folder's check names each piece, and the store folder; nothing of the other tools
    assert.deepEqual(piecesOutils(catalogue).filter(([cle]) => cle === 'jneuf').map(([, chemin]) => chemin).sort(), [...PIECES].sort());
    let faute = '';
    try {
      verifierDossiersOutils(catalogue, dossier, await magasin());
    } catch (e) {
      faute = e.message;
    }
    const manquants = faute.split('\n').slice(1).map((l) => l.trim());
    assert.deepEqual(manquants.map((l) => l.split(' : ')[0]), Array(PIECES.length + 1).fill('« jneuf »'), faute);
    for (const p of [...PIECES, '/moteur/templates/neuf']) assert.ok(manquants.some((l) => l.includes(` ${p} (`)), `${p} dans ${faute}`);
    // the bundles' registries stop the build on the missing modules, by name
    assert.throws(() => registreEcrit('MODULES', 'registreMoteurs', modulesMoteur(catalogue), dossier),
      { message: 'outil « jneuf » : module outils/jneuf/moteur.mjs manquant' });
    assert.throws(() => registreEcrit('OUTILS_IA', 'registreIa', modulesIa(catalogue), dossier),
      { message: 'outil « jneuf » : module outils/jneuf/ia.mjs manquant' });
    // and so does the engine under node
    assert.throws(() => listesDuMoteur(dossier), (e) => /outils\/jneuf\/moteur\.mjs/.test(e.stderr));
    // its interface texts have no translation, and only they
    const dictionnaires = lireDictionnaires(RACINE);
    const nouveaux = [NEUF.description, NEUF.filtre, NEUF.creer[0].nom];
    const fautes = verifierDictionnaires(textesCatalogue(catalogue), dictionnaires);
    assert.equal(fautes.length, nouveaux.length * Object.keys(dictionnaires).length, fautes.join('\n'));
    for (const t of nouveaux) assert.ok(fautes.some((f) => f.includes(`« ${t} »`)), t);

    // its folder, its templates (in its folder, laid at its store folder) and its texts: everything passes
    for (const [nom, texte] of Object.entries(DOSSIER_NEUF)) {
      mkdirSync(join(dossier, 'outils', 'jneuf', nom, '..'), { recursive: true });
      writeFileSync(join(dossier, 'outils', 'jneuf', nom), texte);
    }
    const avant = await magasin();
    mkdirSync(join(dossier, 'outils', 'jneuf', 'modeles', 'forme'), { recursive: true });
    writeFileSync(join(dossier, 'outils', 'jneuf', 'modeles', 'neuf.ht_'), '<html></html>');
    writeFileSync(join(dossier, 'outils', 'jneuf', 'modeles', 'forme', 'neuf.js_'), '');
    const apres = await magasin();
    assert.deepEqual(apres.filter((f) => !avant.includes(f)), ['/moteur/templates/neuf/forme/neuf.js_', '/moteur/templates/neuf/neuf.ht_']);
    verifierDossiersOutils(catalogue, dossier, apres);
    // a store path given by two folders stops the store, naming it
    mkdirSync(join(dossier, 'moteur', 'templates', 'neuf'));
    writeFileSync(join(dossier, 'moteur', 'templates', 'neuf', 'neuf.ht_'), '');
    await assert.rejects(magasin(), /\/moteur\/templates\/neuf\/neuf\.ht_ fourni deux fois/);
    rmSync(join(dossier, 'moteur', 'templates', 'neuf'), { recursive: true });
    for (const [nom, fonction, modules] of [['MODULES', 'registreMoteurs', modulesMoteur], ['OUTILS_IA', 'registreIa', modulesIa]]) {
      assert.match(registreEcrit(nom, fonction, modules(catalogue), dossier), /import \* as m\d+ from "\.\/outils\/jneuf\/(moteur|ia)\.mjs";/);
    }
    for (const d of Object.values(dictionnaires)) for (const t of nouveaux) d[t] = `${t} (traduit)`;
    assert.deepEqual(verifierDictionnaires(textesCatalogue(catalogue), dictionnaires), []);
    // the engine's lists of the tools hold it, from its entry alone
    const { moteurs, ia, registre, ...listes } = JSON.parse(listesDuMoteur(dossier));
    for (const [nom, l] of Object.entries({ moteurs, ia, registre })) assert.ok(l.includes('jneuf'), nom);
    assert.deepEqual(listes, {
      nouveau: 'QNeuf', section: 'jn', unite: 'jneuf', extensions: true, extensionsUnite: true, type: 'jneuf',
      ajouts: { 'include-finish': '1' }, sections: true,
    });
  } finally {
    rmSync(dossier, { recursive: true, force: true });
  }
});

// The test files that list the tools, run on the copy with nine: [file, the
// names of its tests to run (all when none), why]. Each runs in seconds;
// those of the real program (tests/hote/) and of the embedded table are
// left out, as they would need the program built again.
const CORPUS_SQUELETTE = `corpus ${ENTREE_SQUELETTE.cle}`;
const SUR_NEUF = [
  ['tests/pont/hp-methodes.test.mjs', null, 'the home window\'s "unknown file" text lists the tools\' extensions'],
  ['tests/editeurs/coque-page.test.mjs', 'barre latérale', 'the editors\' side bar lists the tools and their extensions'],
  ['tests/editeurs/outils-page.test.mjs', 'chaque outil démarre', 'every tool\'s editor starts in its page, the new one too'],
  ['tests/editeurs/noyau.test.mjs', null, 'the side bar\'s entries'],
  ['tests/editeurs/descripteurs.test.mjs', null, 'every tool\'s descriptor and folder'],
  ['tests/pages/accueil.test.mjs', 'tuiles viennent|ligne de version', 'the home window: its tiles and its version line'],
  ['tests/essai/kozt-dialogues.test.mjs', null, 'the unit window\'s dialogs (native, over the nine tools\' tables)'],
  ['tests/essai/scenarios.test.mjs', 'table', 'the golden of every command, with the extension lists'],
  ['tests/moteur/defauts.test.mjs', null, 'the settings file\'s sections'],
  ['tests/formats/corpus.test.mjs', CORPUS_SQUELETTE, 'the new tool\'s conformance corpus (the others\' are unchanged)'],
  ['tests/moteur/magasin.test.mjs', null, 'the template store: a tool\'s own templates, read by its pages'],
  ['tests/formats/fuzz.test.mjs', null, 'damaged files through every reader (three rounds here)'],
];

// Runs a test file of the copy in a node of its own (the test runner's
// shared browser, when it has one, is the one it connects to); answers its
// status and report.
function lancerFichier(dossier, fichier, nom) {
  const env = { ...process.env, QB_FUZZ_TOURS: '3' };
  delete env.NODE_TEST_CONTEXT;
  const args = ['--test', '--test-reporter=tap', ...(nom ? [`--test-name-pattern=${nom}`] : []), fichier];
  return new Promise((ok) => {
    const enfant = spawn(process.execPath, args, { cwd: dossier, env, stdio: ['ignore', 'pipe', 'pipe'] });
    let sortie = '';
    enfant.stdout.on('data', (d) => { sortie += d; });
    enfant.stderr.on('data', (d) => { sortie += d; });
    enfant.on('close', (statut) => ok({ fichier, statut, sortie }));
  });
}

// The same for a list, two at a time.
async function lancerFichiers(dossier, liste) {
  const resultats = [];
  const restants = [...liste];
  await Promise.all([0, 1].map(async () => {
    for (let l = restants.shift(); l; l = restants.shift()) resultats.push(await lancerFichier(dossier, l[0], l[1]));
  }));
  return resultats;
}

test('le squelette en neuvième outil : ses pages se construisent, les tests qui listent les outils passent sur neuf, sa page d’élève se joue', async () => {
  const dossier = mkdtempSync(join(tmpdir(), 'qb-squelette-'));
  try {
    copieAvecOutilNeuf(dossier, { corpus: false, front: true, natif: true });
    const cle = ENTREE_SQUELETTE.cle;
    // without its corpus, the corpus test names the folder to add and what goes in it
    const sans = await lancerFichier(dossier, 'tests/formats/corpus.test.mjs', CORPUS_SQUELETTE);
    assert.notEqual(sans.statut, 0);
    assert.match(sans.sortie, new RegExp(`corpus de l’outil « ${cle} » absent : ajoutez le dossier tests/corpus/${cle}/ avec au moins vide\\.modele\\.json`));
    ajouterCorpusSquelette(dossier);
    for (const r of await lancerFichiers(dossier, SUR_NEUF)) assert.equal(r.statut, 0, `${r.fichier} sur neuf outils :\n${r.sortie}`);

    // its student page, made as the program makes it, plays: one answer
    // wrong (each marked with the settings' indicators), then both right
    const exercice = join(dossier, 'essai.jvf');
    writeFileSync(exercice, `<!-- variante: jvf -->\n${JSON.stringify({
      titre: 'Essai', affirmations: [{ texte: 'La Terre tourne.', vrai: true }, { texte: 'La Lune est un œuf.', vrai: false }],
    })}`);
    const page = join(dossier, 'essai.htm');
    execFileSync(process.execPath, ['tests/outils/moteur.mjs', 'page', exercice, page], { cwd: dossier, stdio: 'pipe' });
    const navigateur = await lancerNavigateur();
    try {
      await avecPage(navigateur, { url: pathToFileURL(page).href }, async ({ page: p, erreurs }) => {
        const repondre = async (choix) => {
          for (const [i, v] of choix.entries()) await p.check(`input[name="S${i}"][value="${v}"]`);
          await p.click('#CheckButton1');
          await p.waitForSelector('#FeedbackDialog[open]');
          const texte = await p.textContent('#FeedbackContent');
          await p.click('#FeedbackOKButton');
          return texte;
        };
        assert.match(await repondre(['1', '1']), /Some answers are wrong\.\s*1 \/ 2/);
        assert.deepEqual(await p.$$eval('.Marque', (ms) => ms.map((m) => m.textContent)), ['✔', '✘']);
        assert.match(await repondre(['1', '0']), /Correct!\s*Your score is\s+50%\./);
        assert.deepEqual(await p.evaluate(() => [Score, Finished, document.getElementById('CheckButton1').style.display]), [50, true, 'none']);
        assert.deepEqual(erreurs, []);
      });
    } finally {
      await navigateur.close();
    }
  } finally {
    rmSync(dossier, { recursive: true, force: true });
  }
});
