// The tools as the editors know them, under node: every tool of the
// catalogue has its folder (descriptor, page module, editing view, page of
// markup whose one script imports the module, worksheet builder when it
// prints), its descriptor is its catalogue entry with its behaviour, and a
// descriptor or a view that breaks the contract fails with a clear error.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync, readFileSync, readdirSync } from 'node:fs';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { CATALOGUE, OUTILS_CATALOGUE } from '../../moteur/catalogue.mjs';
import { TYPES } from '../../moteur/index.mjs';
import {
  descripteurOutil, verifierDescripteur, verifierVue, CROCHETS_VUE,
} from '../../pages/editeurs/noyau/descripteur.js';
import { FICHES } from '../../pages/editeurs/fiches/index.js';
import { PROMPTS } from '../../moteur/ia/index.mjs';
import { OUTILS_IA } from '../../moteur/ia/outils.mjs';
import { modulesEditeurs, scriptsEnLigne } from '../../web/construire.mjs';
import { tableIcones } from '../../web/icones-lucide.mjs';

const racine = fileURLToPath(new URL('../..', import.meta.url));
// the AI prompt modules, by the name the catalogue gives them in each tool's folder
const modulesIa = Object.fromEntries(await Promise.all(OUTILS_CATALOGUE.filter((t) => t.invite).map(async (t) => [
  t.cle, (await import(`../../outils/${t.cle}/${t.invite}`)).default,
])));
const DESCRIPTEURS = Object.fromEntries(await Promise.all(OUTILS_CATALOGUE.map(async (t) => [
  t.cle, (await import(`../../outils/${t.cle}/editeur/descripteur.js`)).default,
])));
const T = (t, ...a) => t.replace(/\{(\d+)\}/g, (m, n) => (n < a.length ? String(a[n]) : m));

test('chaque outil du catalogue a son descripteur : son entrée du catalogue et son comportement', () => {
  for (const t of OUTILS_CATALOGUE) {
    const d = DESCRIPTEURS[t.cle];
    assert.equal(verifierDescripteur(d), d, t.cle);
    assert.ok(Object.isFrozen(d), t.cle);
    // the declarative part is the catalogue's, to the letter
    for (const [cle, valeur] of Object.entries(t)) assert.deepEqual(d[cle], valeur, `${t.cle}.${cle}`);
    for (const f of ['statut', 'verifier', 'monter']) assert.equal(typeof d[f], 'function', `${t.cle}.${f}`);
    // the status and the check of a new exercise: texts (or a refusal), never an exception
    assert.equal(typeof d.statut(TYPES[t.cle].modeleVide(), T, {}), 'string', t.cle);
    assert.doesNotThrow(() => d.verifier(TYPES[t.cle].modeleVide(), T, { demande: '' }), t.cle);
    // the AI prompt: the tool's module of prompts, or none
    if (d.invite) assert.equal(OUTILS_IA.find((o) => o === modulesIa[t.cle])?.type, t.cle, t.cle);
    assert.equal(!!d.invite, Object.hasOwn(PROMPTS, t.cle), t.cle);
  }
  // the glyph of each picture is one of the icon package's
  assert.doesNotThrow(() => tableIcones(undefined, CATALOGUE.types.map((t) => t.glyphe)));
  // the unit builder has an editor page but no tool descriptor
  assert.throws(() => descripteurOutil('kozt', {}), /« kozt » n'est pas un outil du catalogue/);
});

test('le dossier de chaque outil : module de page, page de balisage, fiche papier pour ceux qui impriment', async () => {
  const modules = modulesEditeurs();
  // the tools' editors, and the unit window's module
  assert.deepEqual(modules.map((m) => m.nom), CATALOGUE.types.map((t) => t.page.replace(/\.html$/, '')));
  for (const t of OUTILS_CATALOGUE) {
    const dossier = join(racine, 'outils', t.cle, 'editeur');
    const module = readFileSync(join(dossier, 'page.js'), 'utf8');
    assert.match(module, /import descripteur from '\.\/descripteur\.js';\n\ndemarrerEditeur\(window, descripteur\);/, t.cle);
    // the page: markup, and one inline script that is the module's import
    const page = readFileSync(join(dossier, 'editeur.html'), 'utf8');
    assert.deepEqual(scriptsEnLigne(page), [`import './${t.page.replace(/\.html$/, '.js')}';`], t.page);
    assert.doesNotMatch(page, /<script src="editeur-/, t.page);
    // the worksheet: the builder and its check when the catalogue says the tool prints
    const fiche = await FICHES.charger(t.cle);
    assert.equal(existsSync(join(dossier, 'fiche.js')), !!t.papier, t.cle);
    if (t.papier) assert.equal(typeof fiche.printVersions, 'function', t.cle);
    else assert.equal(fiche, null, t.cle);
  }
  // one folder per type of the catalogue, and none of a type it does not know; the
  // editors' shared parts hold no folder named after one
  const dossiers = (d) => readdirSync(join(racine, d), { withFileTypes: true }).filter((e) => e.isDirectory()).map((e) => e.name);
  assert.deepEqual(dossiers('outils').sort(), CATALOGUE.types.map((t) => t.cle).sort());
  for (const t of CATALOGUE.types) assert.ok(!dossiers(join('pages', 'editeurs')).includes(t.cle), t.cle);
  // the unit window's page: markup, and its module's one-line import
  for (const t of CATALOGUE.types.filter((u) => u.genre !== 'outil')) {
    assert.deepEqual(scriptsEnLigne(readFileSync(join(racine, 'outils', t.cle, 'editeur', 'editeur.html'), 'utf8')),
      [`import './${t.page.replace(/\.html$/, '.js')}';`], t.cle);
  }
});

test('un descripteur hors contrat échoue en nommant l’outil et la faute', () => {
  const comportement = { statut: () => '', verifier: () => null, monter: () => ({ dessiner() {} }) };
  const cas = [
    ['jquiz', { ...comportement, statut: undefined }, "descripteur de l'outil « jquiz » : fonction « statut » manquante"],
    ['jquiz', { verifier: () => null, statut: () => '' }, "descripteur de l'outil « jquiz » : fonction « monter » manquante"],
    ['jmix', { ...comportement, dessiner: () => {} }, "descripteur de l'outil « jmix » : « dessiner » n'est pas une fonction d'outil"],
    ['jmix', { ...comportement, editeurPour: 'jmm' }, "descripteur de l'outil « jmix » : « editeurPour » n'est pas une fonction"],
    ['jquizz', comportement, "descripteur d'outil : « jquizz » n'est pas un outil du catalogue"],
  ];
  for (const [cle, c, message] of cas) assert.throws(() => descripteurOutil(cle, c), { message }, message);
  // the core takes only a descriptor made so: a copy of one is not
  assert.throws(() => verifierDescripteur({ ...DESCRIPTEURS.jmatch }), /sans descripteur d'outil/);
  assert.throws(() => verifierDescripteur(undefined), /sans descripteur d'outil/);
});

test('les crochets d’une vue : « dessiner » exigé, un nom inconnu ou une valeur qui n’est pas une fonction refusés', () => {
  const cas = [
    [{}, "vue de l'outil « jcross » : crochet « dessiner » manquant"],
    [null, "vue de l'outil « jcross » : « monter » n'a pas rendu ses crochets"],
    [{ dessiner() {}, avantdessin() {} }, "vue de l'outil « jcross » : « avantdessin » n'est pas un crochet de vue"],
    [{ dessiner() {}, refuserApercu: 'vide' }, "vue de l'outil « jcross » : crochet « refuserApercu » : pas une fonction"],
  ];
  for (const [vue, message] of cas) assert.throws(() => verifierVue('jcross', vue), { message }, message);
  const complete = Object.fromEntries([...CROCHETS_VUE.exiges, ...CROCHETS_VUE.facultatifs].map((n) => [n, () => {}]));
  assert.equal(verifierVue('jcross', complete), complete);
});

test('le statut et la vérification voient la sélection de la vue, la dernière demande, le moteur et ce que le programme sait faire', () => {
  const { jmix, jtl, jspeak, jmatch } = DESCRIPTEURS;
  const phrases = { segments: ['a', 'b'], alternatives: [], phrasesSuivantes: [{ segments: ['c'], alternatives: [] }] };
  assert.equal(jmix.statut(phrases, T, { selection: 1 }), '2 phrases — phrase 2 : 1 partie(s)');
  assert.equal(jmix.statut(phrases, T, {}), '2 phrases — phrase 1 : 2 partie(s)');
  // QLine: an exercise needs two events; the timeline in order, one
  const un = { evenements: [{ date: '1900', label: 'a' }] };
  assert.deepEqual(jtl.verifier(un, T, { demande: 'exercice' }), { refus: 'Il faut au moins deux événements pour un exercice.' });
  assert.equal(jtl.verifier(un, T, { demande: '' }), null);
  // QSpeak: a score address on the shipped default's host counts as none;
  // a program without the recogniser makes a page for listening, which sends nothing
  const moteur = { Defauts: { cfgParDefaut: () => ({ global: { 'formmail-url': 'https://ecole.example/cgi-bin/FormMail.pl' } }) } };
  const hp = { reconnaissanceVocale: true };
  const envoi = { items: ['chat'], jsk: { moteur: 'local', envoi: '1' }, g: { 'formmail-url': 'https://ecole.example/x' } };
  assert.match(jspeak.verifier(envoi, T, { moteur, hp }), /score est vide/);
  assert.equal(jspeak.verifier({ ...envoi, g: { 'formmail-url': 'https://moi.example/x' } }, T, { moteur, hp }), null);
  assert.equal(jspeak.verifier(envoi, T, { moteur, hp: { reconnaissanceVocale: false } }), null);
  // a QMap file opened in the QMatch editor goes to the QMap one
  assert.equal(jmatch.editeurPour({ format: 'jhs' }), 'jmm');
  assert.equal(jmatch.editeurPour({ format: 'liste' }), null);
});
