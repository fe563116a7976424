// Every file of the template store that the engine and the tools rely on is
// there. The files of this part of the engine (settings and languages) must
// always be present; the others come with the student-page runtime, the
// tools' pages, the unit builder and the speaking exercise, and are reported
// until they exist (set QB_MAGASIN_COMPLET=1 to require them all).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { MAGASIN_MODELES } from '../../moteur/magasin.mjs';
import { fsVirtuel } from '../../moteur/fs-virtuel.mjs';
import { LISTE, fichierLangue } from '../../moteur/langues.mjs';

const variantes = {
  cartes: ['extra.cs_', 'jcartes7.ht_', 'jcartes7.js_'],
  choix: ['extra.cs_', 'jcloze7.ht_', 'jcloze7.js_'],
  fia: ['extra.cs_', 'jcloze7.ht_', 'jcloze7.js_'],
  fib: ['extra.cs_', 'jcloze7.ht_', 'jcloze7.js_'],
  glisser: ['extra.cs_', 'jcloze7.ht_', 'jcloze7.js_'],
  jg: ['extra.cs_', 'jcloze7.ht_', 'jcloze7.js_'],
  jcdd: ['jcloze7.ht_', 'jcloze7.js_'],
  dictee: ['dictee-barre.ht_', 'dictee7.js_', 'extra.cs_'],
  jmem: ['djmatch7.ht_'],
  jmh: ['djmatch7.ht_', 'djmatch7.js_', 'hp7.cs_'],
  jms: ['djmatch7.ht_', 'djmatch7.js_', 'hp7.cs_'],
  jmsv: ['djmatch7.ht_', 'djmatch7.js_', 'hp7.cs_'],
  lignes: ['extra.cs_', 'jlignes7.ht_', 'jlignes7.js_'],
  motsmeles: ['extra.cs_', 'jcross7.ht_', 'jcross7.js_'],
};

const hp7 = (noms) => noms.map((n) => '/moteur/templates-hp7/' + n);
const ATTENDUS = {
  moteur: ['/moteur/english7.cfg', ...LISTE.map(([code]) => fichierLangue(code)).filter((c) => c !== '/moteur/english7.cfg')],
  'page commune': [
    ...hp7(['hp7.cs_', 'hp7navbar.ht_', 'hp7buttons.js_', 'hp7finish.js_', 'hp7sendresults.js_', 'hp7showmessage.js_', 'hp7timer.js_', 'hp7utilities.js_', 'scorm_1_2.js_']),
    '/moteur/templates/player4.js', '/moteur/templates/habillages/base.css', '/moteur/templates/habillages/sombre-auto.css',
  ],
  outils: [
    ...hp7(['jquiz7.ht_', 'jcloze7.ht_', 'jcross7.ht_', 'jmix7.ht_', 'djmix7.ht_', 'jquiz7.js_', 'jcloze7.js_', 'jcross7.js_', 'jmix7.js_', 'djmix7.js_', 'jmix7-plusieurs.js_', 'djmix7-plusieurs-bloc.js_', 'hp7card.js_', 'hp7checkshortanswer.js_']),
    ...['jmatch7', 'djmatch7', 'jmm7', 'jhs7', 'jct7'].flatMap((n) => [`/moteur/templates/${n}.ht_`, `/moteur/templates/${n}.js_`]),
    ...Object.entries(variantes).flatMap(([f, noms]) => noms.map((n) => `/moteur/templates/variantes/${f}/${n}`)),
    ...['tl7.ht_', 'tl7.js_', 'extra.cs_'].map((n) => `/moteur/templates/timeline/${n}`),
  ],
  'unités': ['sommaire.ht_', 'sommaire.cs_', 'suivi-commun.js_', 'suivi-page.js_', 'suivi-sommaire.js_'].map((n) => `/moteur/templates/masher/${n}`),
  'exercice oral': ['oral.js', 'exercice.js'].map((n) => `/moteur/templates/speak/${n}`),
};

const complet = process.env.QB_MAGASIN_COMPLET === '1';

test('les fichiers de réglages et des 24 langues sont dans le magasin', () => {
  assert.equal(ATTENDUS.moteur.length, 25);
  const manquants = ATTENDUS.moteur.filter((c) => !Object.hasOwn(MAGASIN_MODELES, c));
  assert.deepEqual(manquants, []);
  for (const c of ATTENDUS.moteur) assert.ok(fsVirtuel.existsSync(c), c);
});

for (const [partie, chemins] of Object.entries(ATTENDUS)) {
  if (partie === 'moteur') continue;
  test(`fichiers du magasin : ${partie}`, (t) => {
    const manquants = chemins.filter((c) => !Object.hasOwn(MAGASIN_MODELES, c));
    if (manquants.length && !complet) {
      t.diagnostic(`pas encore dans le magasin (${manquants.length}) : ${manquants.join(', ')}`);
      t.skip(`${manquants.length} fichier(s) pas encore livré(s)`);
      return;
    }
    assert.deepEqual(manquants, []);
  });
}

test('les habillages : six feuilles de style nommées', () => {
  const styles = Object.keys(MAGASIN_MODELES).filter((c) => /^\/moteur\/templates\/habillages\/style-[^/]+-[^/]+\.css$/.test(c));
  assert.equal(styles.length, 6);
});

test('le magasin ne contient que les dossiers du magasin, en base64', () => {
  for (const [chemin, b64] of Object.entries(MAGASIN_MODELES)) {
    assert.match(chemin, /^\/moteur\/(english7\.cfg$|cfg-langues\/|templates-hp7\/|templates\/)/);
    assert.match(b64, /^[A-Za-z0-9+/]*={0,2}$/);
  }
});
