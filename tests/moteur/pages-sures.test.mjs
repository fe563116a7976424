// What the page generators make of awkward and hostile content: stray
// signs in item texts, "<" in script data, settings addresses, picture
// names, titles with markup, and the language of the light/dark button.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import vm from 'node:vm';
import {
  adresseSure, adresseFichier, adresseCitee, echapperAttribut, echapperIsoles, titreTexte, jsonScript, navbar, configGlobale,
  valeursGlobales, envoi, lire,
} from '../../moteur/gabarits.mjs';
import { langueDesTextes, textesEleves } from '../../moteur/langues.mjs';
import { habiller, TEXTES_THEME } from '../../moteur/habillages.mjs';
import { TYPES } from '../../moteur/registre.mjs';
import { sectionDuType, typeDuFichier } from '../../moteur/catalogue.mjs';
import { modeleDe, pageDe } from '../outils/pages-jmatch.mjs';
import { DIFFICILES_OUTILS } from '../outils/corpus-pages.mjs';

const table = (f, cas) => {
  for (const [args, attendu] of cas) assert.deepEqual(f(...args), attendu, `${f.name}(${JSON.stringify(args)})`);
};

describe('addresses of the settings', () => {
  test('only relative, http(s) and file addresses are kept', () => {
    table(adresseSure, [
      [['suite.htm'], 'suite.htm'], [['../unite/index.htm?x=1&y=2#b'], '../unite/index.htm?x=1&y=2#b'],
      [['https://ecole.example/ex.htm'], 'https://ecole.example/ex.htm'], [['HTTP://e.example'], 'HTTP://e.example'],
      [['file:///home/prof/ex.htm'], 'file:///home/prof/ex.htm'], [['//ecole.example/x.htm'], '//ecole.example/x.htm'],
      [['  suite.htm\n'], 'suite.htm'], [[''], ''], [[undefined], ''],
      [['javascript:alert(1)'], ''], [['JavaScript:alert(1)'], ''], [[' \tjava\nscript:alert(1)'], ''],
      [['\u0001javascript:alert(1)'], ''], [['data:text/html,<script>x</script>'], ''], [['vbscript:x'], ''],
      [['C:\\cours\\suite.htm'], ''],
      // An entity is no scheme: once in an attribute it stays those characters.
      [['javascript&#58;alert(1)'], 'javascript&#58;alert(1)'],
    ]);
    table(echapperAttribut, [[['a"b<c>&d'], 'a&quot;b&lt;c&gt;&amp;d'], [[null], '']]);
    table(adresseFichier, [
      [['plan#2.png'], 'plan%232.png'], [['mon plan?.png'], 'mon%20plan%3F.png'], [['100%.png'], '100%25.png'],
      [['images/été "x".png'], 'images/%C3%A9t%C3%A9%20%22x%22.png'], [['a&b.png'], 'a%26b.png'],
    ]);
    // A listening document: a file beside the page, or the address the teacher typed.
    table(adresseCitee, [
      [['sounds/récit #1.wav'], 'sounds/r%C3%A9cit%20%231.wav'], [["sounds/l'an 100%.mp3"], "sounds/l'an%20100%25.mp3"],
      [['https://ecole.example/a.mp3?v=1&w=2'], 'https://ecole.example/a.mp3?v=1&w=2'], [['//ecole.example/a.mp3'], '//ecole.example/a.mp3'],
      [['javascript:alert(1)'], ''], [['data:audio/wav;base64,AAAA'], ''], [[undefined], ''],
    ]);
  });

  test('the navigation bar and the page values hold them safely', () => {
    const modeleNav = lire('/moteur/templates-hp7', 'hp7navbar.ht_');
    const vue = configGlobale({ 'include-contents': '1', 'include-next-ex': '1', 'contents-url': 'javascript:window.x=1' });
    vue.next_ex_url = 'suite.htm" autofocus onfocus="window.x=2';
    const barre = navbar(modeleNav, vue);
    assert.doesNotMatch(barre, /"\s*autofocus|javascript/);
    assert.match(barre, /data-adresse="suite\.htm&quot; autofocus onfocus=&quot;window\.x=2"/);
    assert.match(barre, /data-adresse=""/);
    // An empty address goes nowhere (it used to reload the page).
    assert.match(barre, /if \(a\) \{location\.href = a;\}/);

    const v = valeursGlobales(configGlobale({ 'formmail-url': 'javascript:x()', 'graphic-url': 'x.png); } </style><script>y()</script>' }));
    assert.equal(v.FormMailURL, '');
    assert.equal(v.GraphicURL, '"x.png); } \\3c /style\\3e \\3c script\\3e y()\\3c /script\\3e "');
    assert.equal(valeursGlobales(configGlobale({ 'graphic-url': 'javascript:x' })).GraphicURL, '');
    assert.equal(valeursGlobales(configGlobale({ 'graphic-url': 'fond "1".png' })).GraphicURL, '"fond \\22 1\\22 .png"');
  });

  test('a page with hostile addresses carries none of them where they act', () => {
    for (const forme of ['liste', 'jmem']) {
      const { modele } = modeleDe(`${forme}-difficile`);
      Object.assign(modele.g, { 'contents-url': 'javascript:window.__pirate=1', 'include-contents': '1', 'include-next-ex': '1',
        'formmail-url': 'javascript:window.__pirate=4', 'graphic-url': 'x.png); } </style><script>window.__pirate=3</script>' });
      modele.jm['next-ex-url'] = 'suite.htm" autofocus onfocus="window.__pirate=2';
      const page = TYPES.jmatch.genererHtm(modele);
      assert.doesNotMatch(page, /javascript:window|<script>window\.__pirate|onfocus="/, forme);
    }
    // The sentence, crossword, word-search and timeline pages: the same settings in their files.
    for (const forme of Object.keys(DIFFICILES_OUTILS)) {
      const page = pageDe(`${forme}-difficile`);
      assert.match(page, /data-adresse="suite\.htm&quot; autofocus/, forme);
      assert.doesNotMatch(page, /javascript:window|<script>window\.__pirate|onfocus="window/, forme);
    }
  });
});

describe('texts of the teachers', () => {
  test('a stray sign stays a sign, real markup stays markup', () => {
    table(echapperIsoles, [
      [['x<y'], 'x&lt;y'], [['I<3 les maths'], 'I&lt;3 les maths'], [['a<b <i>c</i>'], 'a&lt;b <i>c</i>'],
      [['<b>x<y</b>'], '<b>x&lt;y</b>'], [['<!-- a < b --> x'], '<!-- a < b --> x'], [['Le <!--<script'], 'Le &lt;!--&lt;script'],
      [['a<b <audio data-audio="1"><source src="s.wav"></audio>'], 'a&lt;b <audio data-audio="1"><source src="s.wav"></audio>'],
    ]);
  });

  test('the plain title: no tags, stray signs and entities for the browser to read', () => {
    table(titreTexte, [
      [['Associer <i>les</i> mots & « expressions »'], 'Associer les mots & « expressions »'],
      [['Ligne 1<br>Ligne 2<br />fin'], 'Ligne 1 Ligne 2 fin'], [['x<y'], 'x&lt;y'], [['<!-- note -->Titre'], 'Titre'],
      [['  deux\n lignes '], 'deux lignes'], [['Caf&eacute;'], 'Caf&eacute;'],
    ]);
    assert.equal(envoi(configGlobale({}), '1', 'Le <b>"jeu"</b>').valeurs.EscapedExerciseTitle, 'Le &quot;jeu&quot;');
    const { modele } = modeleDe('liste-difficile');
    assert.match(TYPES.jmatch.genererHtm(modele), /<title>Associer les mots & « expressions » 🎉<\/title>/);
  });

  test('script data never holds a "<", nor a "[" that could be read as a placeholder', () => {
    const donnees = { t: 'Le <!--<script ici</script> [strX]' };
    const texte = jsonScript(donnees);
    assert.doesNotMatch(texte, /<|\[str/);
    assert.deepEqual(JSON.parse(texte), donnees);
    assert.equal(vm.runInNewContext(`(${texte}).t`), donnees.t);
  });

  test('script data of every kind reads back equal, as JSON and as a script', () => {
    const cas = [
      [true, false], [false], [null], null, true, 0, -1.5, 1e21, [0, -0.25, 3e-7],
      [[true, [false, [null]]], { a: [true], b: { c: [null, 'x'] } }],
      { '[strCle]': ['[strX]', '[/inclY]', '[inclZ]', 'a[b', '[', '[1]'] },
      ['</script><script>alert(1)</script>', '<!--<script', '</SCRIPT >', '-->'],
      ['ligne\u2028paragraphe\u2029fin', '\u2028'], { '\u2029': '\u2028[str' },
      ['\\[strX]', '\\', '"[a"', "'", '\n\t\u0000', '🎉 été « x »'],
      [], {}, [[]], [{}],
    ];
    for (const v of cas) {
      const texte = jsonScript(v);
      const nom = JSON.stringify(v);
      assert.doesNotMatch(texte, /<|\[(?:str|incl|\/)|[\u2028\u2029]/, nom);
      assert.deepEqual(JSON.parse(texte), v, nom);
      // in a page's script block, as the pages read it (cloned out of the script's realm)
      assert.deepEqual(structuredClone(vm.runInNewContext(`const donnees = ${texte};\ndonnees`)), v, nom);
    }
    assert.equal(jsonScript(undefined), 'null');
  });

  test('every item text of every form goes through the stray-sign escaping', () => {
    const paires = [{ g: 'x<y', gfixe: false, d: 'a<b', dfixe: false }, { g: 'Le <!--<script', gfixe: false, d: 'I<3', dfixe: false }];
    for (const format of ['liste', 'glisser', 'jmh', 'jms', 'jmsv', 'jmem', 'cartes']) {
      const m = TYPES.jmatch.modeleVide();
      m.format = format;
      m.paires = paires;
      const page = TYPES.jmatch.genererHtm(m);
      assert.doesNotMatch(page, /x<y|a<b|I<3|<!--<script/, format);
      assert.match(page, /x&lt;y/, format);
    }
    const { modele } = modeleDe('jmm-difficile');
    for (const format of ['jmm', 'jhs', 'jct']) {
      modele.format = format;
      const page = TYPES.jmm.genererHtm(modele);
      assert.doesNotMatch(page, /<!--<script|a<b/, format);
      // (the picture undescribed: the exercise's title is its alternative text)
      assert.match(page, /<img id="MapImage" src="plan%232\.png" alt="[^"<>]*"/, format);
    }
  });
});

describe('the memory page', () => {
  test('reports to SCORM when the setting asks for it, and only then', () => {
    const { modele } = modeleDe('jmem-difficile');
    const avec = TYPES.jmatch.genererHtm(modele);
    assert.match(avec, /function ScormStartUp\(\)/);
    assert.match(avec, /onunload="CheckLMSFinish\(\)"/);
    assert.match(avec, /SetScormComplete\(\);/);
    modele.g['include-scorm-12'] = '0';
    const sans = TYPES.jmatch.genererHtm(modele);
    assert.doesNotMatch(sans, /ScormStartUp|CheckLMSFinish/);
  });
});

describe('the page says which language its student texts are in', () => {
  // Screen readers choose their voice by the page's lang.
  const lang = (html) => /<html lang="([^"]*)">/.exec(html)?.[1];
  test('every form on the shared frame and the memory game: the texts\' language, English for the teacher\'s own words', () => {
    for (const nom of ['quiz.jqz', 'trous.jcl', 'fia.jcl', 'liste.jmt', 'jmem.jmt', 'jmm.jmt', 'jcross-standard.jcw', 'jmix-standard.jmx', 'jtl-exercice.jtl']) {
      const section = sectionDuType(typeDuFichier(nom));
      for (const code of ['fr', 'pt-BR', 'de']) assert.equal(lang(pageDe(nom, { g: textesEleves(code, section).g })), code, `${nom} ${code}`);
      assert.equal(lang(pageDe(nom, { g: { 'ok-caption': 'Vas-y', 'check-caption': 'Regarde' } })), 'en', nom);
    }
  });

  test('a face-down memory card is named by its place, in the page\'s language', () => {
    const t = textesEleves('fr', 'jmatch');
    const fr = pageDe('jmem.jmt', { g: t.g, section: t.sec });
    assert.match(fr, /var CardFaceDown = 'Carte \[n\], face cachée';/);
    assert.match(pageDe('jmem.jmt'), /var CardFaceDown = 'Card \[n\], face down';/);
  });
});

describe('the light/dark button speaks the page\'s language', () => {
  test('the language of the settings texts, English when they are the teacher\'s own', () => {
    const vide = TYPES.jmatch.modeleVide();
    const cas = [['fr', 'fr'], ['de', 'de'], ['pt-BR', 'pt-BR'], ['ko', 'ko'], ['da', 'da'], ['en', 'en']];
    for (const [code, attendu] of cas) assert.equal(langueDesTextes({ ...vide.g, ...textesEleves(code, 'jmatch').g }), attendu, code);
    assert.equal(langueDesTextes({ 'ok-caption': 'OK', 'check-caption': 'Vas-y' }), '');
    assert.equal(langueDesTextes(undefined), '');
  });

  test('every language of the student list has its words, and the page carries them', () => {
    assert.deepEqual(Object.keys(TEXTES_THEME).sort(), ['af', 'ar', 'ca', 'da', 'de', 'el', 'en', 'es', 'et', 'eu', 'fi', 'fr', 'ga',
      'hr', 'hu', 'it', 'ko', 'nb', 'nl', 'pt', 'pt-BR', 'sl', 'sq', 'sv', 'tr']);
    const page = '<html><head></head><body></body></html>';
    const fr = habiller(page, { ...textesEleves('fr', 'jmatch').g, 'page-look': 'tuiles' });
    assert.match(fr, /setAttribute\('aria-label', "Mode sombre \/ clair"\)/);
    assert.match(fr, /"Mode clair" : "Mode sombre"/);
    assert.match(habiller(page, { 'ok-caption': 'OK' }), /"Light mode" : "Dark mode"/);
    // Drawn signs, no emoji.
    assert.doesNotMatch(fr, /\u{1F319}|\u2600/u);
  });
});
