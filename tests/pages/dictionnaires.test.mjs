// The interface dictionaries: every French text that a page shows has a
// translation with the same placeholders in each of the six languages; the
// check finds the texts in scripts and markup, and fails on a planted fault.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, mkdirSync, writeFileSync, rmSync, cpSync, readFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import {
  textesDesPages, textesDuScript, textesDuBalisage, verifierDictionnaires,
} from '../../web/verifier-dictionnaires.mjs';
import { lireDictionnaires, scriptDictionnaire, DOSSIER_DICTIONNAIRES, CODES_DICTIONNAIRES } from '../../web/dictionnaires.mjs';

const racine = fileURLToPath(new URL('../..', import.meta.url));

test('les six dictionnaires couvrent chaque texte des pages, marques comprises', () => {
  const textes = textesDesPages();
  // texts of the markup, of the home page's script and of the bridge are all found
  for (const t of ['Fichiers récents', 'Langue / Language', 'Thème sombre',
    "Impossible d'ouvrir « {0} » : {1}", 'Supprimer « {0} » des fichiers récents']) {
    assert.ok(textes.has(t), t);
  }
  // the Configure dialog's table, translated at display: a tab, a row of one
  // tool, a listed choice, a tab's help
  for (const t of ['Minuteur', 'Légende « Horizontalement »', 'Classique (Hot Potatoes)',
    'Réglages propres à chaque type d\'exercice, qui ne rentrent dans aucun autre onglet.']) {
    assert.ok(textes.get(t)?.has('pages/editeurs/configurer/config-spec.js'), t);
  }
  assert.deepEqual(CODES_DICTIONNAIRES, ['en', 'es', 'de', 'it', 'pt', 'nl']);
  assert.deepEqual(verifierDictionnaires(textes, lireDictionnaires()), []);
});

test('la vérification échoue sur une entrée manquante, vide ou aux marques différentes', () => {
  const copie = mkdtempSync(join(tmpdir(), 'qb-dicos-'));
  try {
    cpSync(join(racine, 'pages'), join(copie, 'pages'), { recursive: true });
    const dico = (code) => join(copie, DOSSIER_DICTIONNAIRES, `${code}.json`);
    const modifier = (code, f) => {
      const t = JSON.parse(readFileSync(dico(code), 'utf8'));
      f(t);
      writeFileSync(dico(code), JSON.stringify(t));
    };
    modifier('de', (t) => { delete t['Fichiers récents']; });
    modifier('it', (t) => { t['Thème sombre'] = '  '; });
    modifier('nl', (t) => { t["Impossible d'ouvrir « {0} » : {1}"] = 'Kan {0} niet openen'; });
    // a new page text that no dictionary has yet
    writeFileSync(join(copie, 'pages', 'nouvelle.html'),
      '<!DOCTYPE html><body><p title="Infobulle neuve">Texte neuf</p><script>T(`Message {0}`, 1)</script></body>');
    // an engine message counts; a student-page template is no interface page
    mkdirSync(join(copie, 'moteur', 'templates'), { recursive: true });
    writeFileSync(join(copie, 'moteur', 'outil.mjs'), "export const m = () => T('Message du moteur');");
    writeFileSync(join(copie, 'moteur', 'templates', 'page.js'), "T('Texte pour les élèves'); [strCaption]");
    // a text given to T by the name of a constant written in another module
    writeFileSync(join(copie, 'moteur', 'aide.mjs'), "export const AIDE = 'Aide ' + 'en deux morceaux';");
    writeFileSync(join(copie, 'pages', 'aide.js'), "import { AIDE } from '../moteur/aide.mjs'; T(AIDE);");
    // a tool's description in the catalogue, which the home window shows
    const catalogue = JSON.parse(readFileSync(join(racine, 'moteur', 'types-exercice.json'), 'utf8'));
    catalogue.types[1].description = 'Description neuve';
    writeFileSync(join(copie, 'moteur', 'types-exercice.json'), JSON.stringify(catalogue));
    const fautes = verifierDictionnaires(textesDesPages(copie), lireDictionnaires(copie));
    const attendues = [
      /^de : traduction manquante de « Fichiers récents » \(pages\/accueil\.html, pages\/editeurs\/menu\/menus\.js\)$/,
      /^it : traduction manquante de « Thème sombre »/,
      /^nl : « Impossible d'ouvrir « \{0\} » : \{1\} » a les marques \[\{0\} \{1\}\], sa traduction \[\{0\}\]$/,
    ];
    for (const a of attendues) assert.ok(fautes.some((f) => a.test(f)), `${a} dans ${fautes.join('\n')}`);
    for (const code of CODES_DICTIONNAIRES) {
      for (const t of ['Texte neuf', 'Infobulle neuve', 'Message {0}']) {
        assert.ok(fautes.includes(`${code} : traduction manquante de « ${t} » (pages/nouvelle.html)`), `${code} ${t}`);
      }
      assert.ok(fautes.includes(`${code} : traduction manquante de « Message du moteur » (moteur/outil.mjs)`), code);
      assert.ok(fautes.includes(`${code} : traduction manquante de « Aide en deux morceaux » (pages/aide.js)`), code);
      assert.ok(fautes.includes(`${code} : traduction manquante de « Description neuve » (moteur/types-exercice.json)`), code);
    }
    assert.equal(fautes.length, 3 + 6 * CODES_DICTIONNAIRES.length, fautes.join('\n'));
  } finally {
    rmSync(copie, { recursive: true, force: true });
  }
});

test('textes passés à T : littéraux seulement, où que soit T', () => {
  const source = `
    import x from 'y';
    const a = T('Un');
    const b = window.T("Deux {0}", n);
    QB_LANGUE.T(\`Trois\`);
    T(\`Pas \${x} ceci\`);
    T(variable);
    autre('Pas cela');
    obj['T']('Ni cela');
    const re = /T\\('faux'\\)/; // T('commentaire')
    const s = "T('dans une chaîne')";
  `;
  assert.deepEqual(textesDuScript(source), ['Un', 'Deux {0}', 'Trois']);
  // a classic script (no module syntax) reads as well
  assert.deepEqual(textesDuScript("with (o) { T('Quatre'); }"), ['Quatre']);
  assert.throws(() => textesDuScript('T(', 'cassé.js'), /cassé\.js : script illisible/);
});

test('textes du balisage : nœuds de texte, titre et attributs traduits, sauf ce qui ne se traduit pas', () => {
  const html = `<!DOCTYPE html><html><head><title>Titre &amp; page</title>
    <style>p::before { content: "Pas un texte" }</style>
    <script>T('Pas du balisage')</script></head>
    <body>
      <!-- Commentaire -->
      <p class="x" title='Infobulle'>Bonjour&nbsp;! <b>Gras</b></p>
      <img alt="Image" src="a.png"><br>
      <input placeholder="Saisir" value="Valeur">
      <button aria-label="Fermer">×</button>
      <textarea>Saisie libre</textarea>
      <span translate="no">Quillamberton <i>QMatch</i></span><em title="Nom" translate="no">X</em>
      <span>🌐</span> <span>12 / 34</span>
      <p>Après</p>
    </body></html>`;
  assert.deepEqual(textesDuBalisage(html),
    ['Titre & page', 'Infobulle', 'Bonjour\u00a0!', 'Gras', 'Image', 'Saisir', 'Fermer', 'Après']);
});

test('script d\'un dictionnaire : une table posée sous le code de sa langue', () => {
  const fenetre = {};
  // eslint-disable-next-line no-new-func
  new Function('window', scriptDictionnaire('de', { 'Oui « {0} »': 'Ja „{0}“', '</script>': 'x' }))(fenetre);
  new Function('window', scriptDictionnaire('en', { Oui: 'Yes' }))(fenetre);
  assert.deepEqual(fenetre.QB_DICTIONNAIRES, { de: { 'Oui « {0} »': 'Ja „{0}“', '</script>': 'x' }, en: { Oui: 'Yes' } });
});
