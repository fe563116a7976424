// The page scripts of every window, under node: the interface language (T,
// stored choice, dictionaries), the light/dark mode, and the icon table
// taken from the icon package.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import {
  creerLangue, remplir, traduireTexte, manuelDe, adresseDictionnaire, LANGUES,
} from '../../pages/interface/langue.js';
import { traductionDe } from '../../pages/interface/traduction.js';
import { creerMode, modeApplique, suivant, MODES } from '../../pages/interface/mode.js';
import { tableIcones, NOMS_ICONES, DOSSIER_LUCIDE, VERSION_LUCIDE } from '../../web/icones-lucide.mjs';

// Browser storage in memory; `refus` makes reads or writes throw.
function stockage(valeurs = {}, refus = {}) {
  const m = new Map(Object.entries(valeurs));
  return {
    m,
    getItem(k) { if (refus.lire) throw new Error('SecurityError'); return m.has(k) ? m.get(k) : null; },
    setItem(k, v) { if (refus.ecrire) throw new Error('QuotaExceededError'); m.set(k, String(v)); },
  };
}

// A window with what the modules use: storage, dictionaries, hp, events, media query.
function fenetre({ valeurs, refus, dicos, hp, sombre = false, native } = {}) {
  const ecouteurs = {};
  const requete = {
    matches: sombre,
    ecouteurs: [],
    addEventListener(_t, f) { this.ecouteurs.push(f); },
  };
  const racine = { dataset: {} };
  return {
    localStorage: stockage(valeurs, refus),
    QB_DICTIONNAIRES: dicos,
    __QB_LANGUE_NATIVE: native,
    hp,
    matchMedia: () => requete,
    requete,
    document: { documentElement: racine, addEventListener(t, f) { (ecouteurs[t] ||= []).push(f); } },
    addEventListener(t, f) { (ecouteurs[t] ||= []).push(f); },
    emettre(t, e) { for (const f of ecouteurs[t] || []) f(e); },
    racine,
  };
}

const DICO_EN = {
  'Rechercher une mise à jour': 'Check for updates',
  '{0} question(s)': '{0} question(s) in English',
  'Fermer': 'Close',
  Vide: '',
  Annuler: 'Cancel',
  'édition\u0004Annuler': 'Undo',
};

test('T : l\'entrée du dictionnaire de la langue courante, sinon le texte français', () => {
  const en = creerLangue(fenetre({ valeurs: { 'qb-langue': 'en' }, dicos: { en: DICO_EN } }));
  const fr = creerLangue(fenetre({ valeurs: { 'qb-langue': 'fr' }, dicos: { en: DICO_EN } }));
  const cas = [
    // [language module, text, arguments, expected]
    [en, 'Rechercher une mise à jour', [], 'Check for updates'],
    [fr, 'Rechercher une mise à jour', [], 'Rechercher une mise à jour'],
    [en, 'Absent du dictionnaire', [], 'Absent du dictionnaire'],
    [en, 'Vide', [], 'Vide'], // an empty entry counts as missing
    [en, 'toString', [], 'toString'], // only own entries
    [en, '{0} question(s)', [3], '3 question(s) in English'],
    [en, '{0} question(s)', [], '{0} question(s) in English'], // no argument: {0} stays
    [fr, '{0} et {1}', [undefined, 'b'], '{0} et b'], // undefined leaves its placeholder
    [fr, '{0}/{1}/{2}', [0, ''], '0//{2}'], // 0 and '' replace; an absent argument does not
    [fr, '{1}{0}{1}', ['a', 'b'], 'bab'],
    // a key with its context: its own translation; in French, or missing, the text after the context
    [en, 'Annuler', [], 'Cancel'],
    [en, 'édition\u0004Annuler', [], 'Undo'],
    [fr, 'édition\u0004Annuler', [], 'Annuler'],
    [en, 'menu\u0004Absent {0}', [2], 'Absent 2'],
  ];
  for (const [l, texte, args, attendu] of cas) assert.equal(l.T(texte, ...args), attendu, texte);
  assert.equal(remplir('{10}', Array.from({ length: 11 }, (_, i) => i)), '10');
  // a page script's translation says what T says in French until the
  // language module has installed T in its window, then T's
  const avant = {};
  const T = traductionDe(avant);
  for (const [, texte, args, attendu] of cas.filter(([l]) => l === fr)) assert.equal(T(texte, ...args), attendu, texte);
  avant.T = en.T;
  assert.equal(T('édition\u0004Annuler'), 'Undo');
});

test('langue stockée : seuls les sept codes exacts comptent ; sans elle, celle de langue.txt, sinon le français', () => {
  const cas = [
    [{ 'qb-langue': 'es' }, {}, undefined, 'es'],
    [{ 'qb-langue': 'ES' }, {}, undefined, 'fr'],
    [{ 'qb-langue': 'en-GB' }, {}, undefined, 'fr'],
    [{ 'qb-langue': 'xx' }, {}, undefined, 'fr'],
    [{}, {}, undefined, 'fr'],
    [{ 'qb-langue': 'de' }, { lire: true }, undefined, 'fr'],
    // the language the native side recorded (langue.txt), when the storage holds none
    [{}, {}, 'en', 'en'],
    [{ 'qb-langue': 'xx' }, {}, 'nl', 'nl'],
    [{ 'qb-langue': 'de' }, { lire: true }, 'it', 'it'],
    [{ 'qb-langue': 'de' }, {}, 'en', 'de'],
    [{}, {}, 'EN', 'fr'],
    [{}, {}, 42, 'fr'],
  ];
  for (const [valeurs, refus, native, attendu] of cas) {
    assert.equal(creerLangue(fenetre({ valeurs, refus, native })).langue(), attendu, JSON.stringify([valeurs, native]));
  }
  const l = creerLangue(fenetre({ valeurs: { 'qb-langue': 'nl' }, dicos: { en: DICO_EN } }));
  assert.equal(l.dico('nl'), null); // not loaded
  assert.equal(l.dico('fr'), null);
  assert.equal(l.dico('en'), DICO_EN);
  l.definirLangue('xx');
  assert.equal(l.langue(), 'nl');
  l.definirLangue('en');
  assert.equal(l.langue(), 'en');
  assert.equal(l.T('Fermer'), 'Close');
  // the stored choice is not touched by definirLangue
  assert.deepEqual(LANGUES.map(([c]) => c), ['fr', 'en', 'es', 'de', 'it', 'pt', 'nl']);
  assert.equal(LANGUES.find(([c]) => c === 'es')[1], 'Español');
});

test('choisirLangue : stocke, prévient le natif, ignore ses refus ; un code inconnu ne change rien', async () => {
  const appels = [];
  const f = fenetre({
    valeurs: { 'qb-langue': 'it' },
    hp: { async choisirLangue(c) { appels.push(c); if (c === 'pt') throw 'dossier de données introuvable'; } },
  });
  const l = creerLangue(f);
  await l.choisirLangue('xx');
  await l.choisirLangue('EN');
  assert.equal(l.langue(), 'it');
  assert.equal(f.localStorage.m.get('qb-langue'), 'it');
  assert.deepEqual(appels, []);

  await l.choisirLangue('es');
  assert.equal(l.langue(), 'es');
  assert.equal(f.localStorage.m.get('qb-langue'), 'es');
  await l.choisirLangue('pt'); // the native refusal is not the page's concern
  assert.equal(l.langue(), 'pt');
  assert.deepEqual(appels, ['es', 'pt']);

  // storage refusing the write: the choice holds for this page only
  const g = fenetre({ refus: { ecrire: true } });
  const m = creerLangue(g);
  await m.choisirLangue('de');
  assert.equal(m.langue(), 'de');
  assert.equal(g.localStorage.m.size, 0);
});

test('textes du balisage et adresses des dictionnaires et des manuels', () => {
  const cas = [
    ['  Fermer  ', '  Close  '],
    ['\n\tFermer\n', '\n\tClose\n'],
    ['Fermer la fenêtre', 'Fermer la fenêtre'],
    ['', ''],
    ['   ', '   '],
    ['Vide', 'Vide'],
  ];
  for (const [texte, attendu] of cas) assert.equal(traduireTexte(DICO_EN, texte), attendu, JSON.stringify(texte));
  assert.equal(traduireTexte(null, ' Fermer '), ' Fermer ');

  assert.equal(adresseDictionnaire('qb://app/langue.js', 'de'), 'qb://app/langue-de.js');
  assert.equal(adresseDictionnaire('http://127.0.0.1:8/x/langue.js?v=2', 'pt'), 'http://127.0.0.1:8/x/langue-pt.js');
  assert.equal(manuelDe('fr'), 'manuel-utilisateur.html');
  assert.equal(manuelDe('nl'), 'manuel-utilisateur-nl.html');
  assert.equal(manuelDe('ru'), 'manuel-utilisateur-en.html');
});

test('mode : choix lu, appliqué avant tout, suivant en boucle, partagé entre fenêtres', () => {
  assert.deepEqual(MODES, ['clair', 'sombre', 'systeme']);
  assert.deepEqual([suivant('clair'), suivant('sombre'), suivant('systeme')], ['sombre', 'systeme', 'clair']);
  const table = [
    ['clair', false, 'clair'], ['clair', true, 'clair'],
    ['sombre', false, 'sombre'], ['sombre', true, 'sombre'],
    ['systeme', false, 'clair'], ['systeme', true, 'sombre'],
  ];
  for (const [choix, systeme, attendu] of table) assert.equal(modeApplique(choix, systeme), attendu);

  // stored values other than the three words: light
  for (const v of ['SOMBRE', 'dark', '', 'systeme ']) {
    const f = fenetre({ valeurs: { 'qb-mode': v }, sombre: true });
    assert.equal(creerMode(f).choix(), 'clair', v);
    assert.equal(f.racine.dataset.mode, 'clair', v);
  }

  const f = fenetre({ valeurs: { 'qb-mode': 'sombre' } });
  const mode = creerMode(f);
  assert.equal(f.racine.dataset.mode, 'sombre'); // applied at once
  const vus = [];
  mode.surChangement((c) => vus.push(c));
  mode.suivant();
  assert.equal(mode.choix(), 'systeme');
  assert.equal(f.localStorage.m.get('qb-mode'), 'systeme');
  assert.equal(f.racine.dataset.mode, 'clair');
  // the system turns dark: followed only while the choice is systeme
  f.requete.matches = true;
  for (const e of f.requete.ecouteurs) e();
  assert.equal(f.racine.dataset.mode, 'sombre');
  mode.choisir('clair');
  for (const e of f.requete.ecouteurs) e();
  assert.equal(f.racine.dataset.mode, 'clair');
  mode.choisir('noir');
  assert.equal(mode.choix(), 'clair');

  // another window's change: taken, applied, not stored again
  f.localStorage.m.set('qb-mode', 'clair');
  f.emettre('storage', { key: 'qb-mode', newValue: 'sombre' });
  assert.equal(mode.choix(), 'sombre');
  assert.equal(f.racine.dataset.mode, 'sombre');
  assert.equal(f.localStorage.m.get('qb-mode'), 'clair');
  f.emettre('storage', { key: 'qb-mode', newValue: 'dark' });
  f.emettre('storage', { key: 'qb-langue', newValue: 'clair' });
  assert.equal(mode.choix(), 'sombre');
  assert.deepEqual(vus, ['systeme', 'systeme', 'clair', 'sombre']);
});

test('mode : un stockage refusé est noté au journal, dès que le pont est là', () => {
  const journal = [];
  const hp = { log: (module, message) => journal.push([module, message]) };
  // at load hp is not there yet (the bridge comes after): logged once the page is parsed
  const f = fenetre({ refus: { lire: true, ecrire: true } });
  const mode = creerMode(f);
  assert.equal(mode.choix(), 'clair');
  f.hp = hp;
  f.emettre('DOMContentLoaded');
  mode.choisir('sombre');
  assert.equal(mode.choix(), 'sombre');
  assert.deepEqual(journal, [
    ['mode', 'stockage local refusé, thème clair par défaut'],
    ['mode', 'stockage local refusé, choix non gardé'],
  ]);
});

test('icônes : les éléments de dessin viennent du paquet d\'icônes de la version voulue', () => {
  const table = tableIcones();
  assert.deepEqual(Object.keys(table), [...NOMS_ICONES]);
  // each icon draws exactly what the package's own SVG file holds
  for (const nom of NOMS_ICONES) {
    const svg = readFileSync(join(DOSSIER_LUCIDE, 'icons', `${nom}.svg`), 'utf8');
    const formes = [...svg.matchAll(/<(path|circle|rect|line|polyline|polygon|ellipse)\s([^>]*?)\/>/g)]
      .map(([, balise, a]) => [balise, Object.fromEntries([...a.matchAll(/([\w-]+)="([^"]*)"/g)].map((m) => [m[1], m[2]]))]);
    assert.deepEqual(table[nom], formes, nom);
  }
  assert.throws(() => tableIcones(DOSSIER_LUCIDE, ['house', 'icone-inexistante']), /icônes absentes du paquet : icone-inexistante/);
  assert.equal(JSON.parse(readFileSync(join(DOSSIER_LUCIDE, 'package.json'), 'utf8')).version, VERSION_LUCIDE);
});
