// The settings that become style values (colours, font list, text size):
// the forms each kind accepts, and every page form of every tool, as a
// student page and as a SCORM page, made from an exercise file whose style
// settings try to close the style element and run a script. Such a page
// carries no script of its own beyond the template's, and still renders in
// Chromium with the defaults in their place.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readdirSync } from 'node:fs';
import { couleurSure, policeSure, tailleSure, valeurStyle, GENRES_STYLE } from '../../moteur/valeurs-style.mjs';
import { configGlobale } from '../../moteur/gabarits.mjs';
import { injecterPont2004 } from '../../moteur/scorm.mjs';
import { DOSSIER_PAGES } from '../outils/corpus-pages.mjs';
import { pageDe } from '../outils/pages-jmatch.mjs';
import { lancerNavigateur, avecPage } from '../outils/navigateur.mjs';
import { demarrerServeur } from '../outils/page-eleve.mjs';

const FUITE = ';}</style><script>window.__fuiteStyle=1</script><style>';

test('les formes admises de chaque genre de réglage de style', () => {
  const CAS = [
    // [function, value, answer (null: refused)]
    [couleurSure, '#A0b1C2', '#A0b1C2'], [couleurSure, ' #ffffff\n', '#ffffff'], [couleurSure, 'Red', 'Red'],
    [couleurSure, 'rebeccapurple', 'rebeccapurple'], [couleurSure, '#fff', null], [couleurSure, 'ffffff', null],
    [couleurSure, '#ff00001', null], [couleurSure, 'rgb(1,2,3)', null], [couleurSure, 'red;', null],
    [couleurSure, `red${FUITE}`, null], [couleurSure, 'var(--x)', null], [couleurSure, '', null], [couleurSure, undefined, null],
    [couleurSure, 'constructor', null], [couleurSure, '__proto__', null],
    [policeSure, 'Geneva,Arial,sans-serif', 'Geneva,Arial,sans-serif'], [policeSure, ' "Comic Sans MS", cursive ', '"Comic Sans MS", cursive'],
    [policeSure, "'Times New Roman', serif", "'Times New Roman', serif"], [policeSure, 'ＭＳ Ｐゴシック, Noto Sans CJK JP', 'ＭＳ Ｐゴシック, Noto Sans CJK JP'],
    [policeSure, `Arial${FUITE}`, null], [policeSure, 'Arial; color: red', null], [policeSure, 'Arial}', null], [policeSure, 'a{b', null],
    [policeSure, '"Arial<x"', null], [policeSure, '"Arial', null], [policeSure, 'Arial,,serif', null], [policeSure, 'Arial,', null],
    [policeSure, 'url(x)', null], [policeSure, 'Arial\\3b', null], [policeSure, 'Arial\nx', null], [policeSure, '', null],
    [tailleSure, '12pt', '12pt'], [tailleSure, '1.2em', '1.2em'], [tailleSure, '.9rem', '.9rem'], [tailleSure, '110%', '110%'],
    [tailleSure, 'medium', 'medium'], [tailleSure, 'X-Large', 'X-Large'], [tailleSure, 'larger', 'larger'],
    [tailleSure, '12', null], [tailleSure, '12 pt', null], [tailleSure, '-2px', null], [tailleSure, 'calc(1em + 2px)', null],
    [tailleSure, `12px${FUITE}`, null], [tailleSure, 'huge', null], [tailleSure, '', null],
  ];
  for (const [f, valeur, attendu] of CAS) assert.equal(f(valeur), attendu, `${f.name}(${JSON.stringify(valeur)})`);
  // Anything refused gives the setting's default; other settings are not style values.
  assert.equal(valeurStyle('title-color', 'blue', '#000066'), 'blue');
  assert.equal(valeurStyle('title-color', `blue${FUITE}`, '#000066'), '#000066');
  assert.equal(valeurStyle('header-code', '<script>a()</script>', ''), '<script>a()</script>');
  // Every style setting of the settings file goes through it on its way to the pages.
  const vue = configGlobale(Object.fromEntries(Object.keys(GENRES_STYLE).map((cle) => [cle, `x${FUITE}`])));
  assert.deepEqual(
    [vue.page_bg_color, vue.title_color, vue.ex_bg_color, vue.text_color, vue.link_color, vue.vlink_color, vue.nav_bar_color, vue.font_face, vue.font_size],
    ['#FFFFFF', '#000066', '#F7F7F7', '#000000', '#008000', '#ffd5d5', '#008000', 'Geneva,Arial,sans-serif', 'medium'],
  );
});

// Every page form of every tool, by its corpus file.
const FORMES = readdirSync(DOSSIER_PAGES).filter((f) => /\.\w+$/.test(f)).sort();
// Each style setting holding a value that would close the style element.
const HOSTILES = Object.fromEntries(Object.keys(GENRES_STYLE).map((cle, i) => [cle, `${i}${FUITE.replace('=1', `=${i + 1}`)}`]));
const scripts = (page) => (page.match(/<script/gi) || []).length;

// The forms' pages made from their files, and made with the hostile style settings.
let faites = null;
function pages() {
  faites ??= FORMES.map((fichier) => ({ fichier, propre: pageDe(fichier), hostile: pageDe(fichier, { g: HOSTILES }) }));
  return faites;
}

test('chaque forme de chaque outil : les réglages de style ne font sortir aucun script, page et paquet SCORM', () => {
  assert.ok(FORMES.length >= 30, `${FORMES.length} formes`);
  for (const { fichier, propre, hostile } of pages()) {
    for (const [nom, p, h] of [['page', propre, hostile], ['SCORM 2004', injecterPont2004(propre), injecterPont2004(hostile)]]) {
      assert.equal(scripts(h), scripts(p), `${fichier} (${nom}) : autant de scripts que le modèle`);
      assert.doesNotMatch(h, /__fuiteStyle|<\/style><script/, `${fichier} (${nom})`);
    }
  }
});

test('chaque forme de chaque outil, aux réglages de style hostiles, s’affiche dans Chromium avec les valeurs par défaut', async () => {
  const navigateur = await lancerNavigateur();
  const serveur = await demarrerServeur();
  try {
    // The plain forms (the awkward ones hold the same templates).
    const formes = pages().filter((p) => !p.fichier.includes('-difficile'));
    for (const { fichier, hostile } of formes) serveur.publier(`/${fichier}.htm`, hostile);
    await avecPage(navigateur, {}, async ({ page, erreurs }) => {
      for (const { fichier, hostile } of formes) {
        await page.goto(serveur.url(`/${fichier}.htm`));
        const vu = await page.evaluate(() => {
          const racine = getComputedStyle(document.documentElement);
          return {
            pirate: window.__fuiteStyle,
            scripts: document.querySelectorAll('script').length,
            texte: document.body.innerText.trim().length,
            police: racine.getPropertyValue('--strFontFace').trim(),
            taille: racine.getPropertyValue('--strFontSize').trim(),
            titre: racine.getPropertyValue('--strTitleColor').trim(),
          };
        });
        assert.equal(vu.pirate, undefined, fichier);
        assert.equal(vu.scripts, scripts(hostile), fichier);
        assert.ok(vu.texte > 0, `${fichier} : la page montre son texte`);
        if (hostile.includes('--strFontFace')) {
          assert.deepEqual([vu.police, vu.taille, vu.titre], ['Geneva,Arial,sans-serif', 'medium', '#000066'], fichier);
        }
        assert.deepEqual(erreurs.splice(0).map(String), [], fichier);
      }
    });
  } finally {
    await serveur.fermer();
    await navigateur.close();
  }
});
