// A ninth tool is its catalogue entry, its folder and its texts: on a copy
// of the engine and the tools' folders whose catalogue has one entry more,
// the build's checks and the engine's registries fail naming each piece of
// the new folder that is missing, and its texts with no translation; once a
// minimal folder and the translations are there, they all pass, and the
// lists the engine keeps of the tools take the new one in with nothing else
// edited.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { cpSync, mkdirSync, mkdtempSync, readFileSync, rmSync, symlinkSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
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
