import { test } from 'node:test';
import assert from 'node:assert/strict';
import { fsVirtuel } from '../../moteur/fs-virtuel.mjs';
import {
  lire, lireAjouts, lireModule, chaine, resoudre, appliquerConditions, substituer, protegerScripts, configGlobale, valeursGlobales,
  navbar, envoi, VERSION_PAGES, jsString, unicodeJs, jsonCompact, nl2br, echapperIsoles, titreHtml,
  lectureHtml, clavier, teinter, texteContraste,
} from '../../moteur/communs.mjs';

// This process's own overlay: the finish script and a template folder of the test.
// The overlay shadows the real finish script of the store for this process.
fsVirtuel.writeFileSync('/moteur/templates-hp7/hp7finish.js_', 'F[inclFinish]W=[strFinishWarning][/inclFinish]');
fsVirtuel.writeFileSync('/moteur/templates-hp7/essai-commun.ht_', 'commun');
fsVirtuel.writeFileSync('/moteur/templates/variantes/essai/essai-propre.ht_', 'propre');
// A tool folder of the test with one format folder: a file of each level,
// one file in all three, and a file in the tool and format folders only.
for (const [chemin, texte] of [
  ['/moteur/essai-outil/outil.ht_', 'outil'],
  ['/moteur/essai-outil/variantes/f/format.ht_', 'format'],
  ['/moteur/templates-hp7/essai-trois.js_', 'commun 3'],
  ['/moteur/essai-outil/essai-trois.js_', 'outil 3'],
  ['/moteur/essai-outil/variantes/f/essai-trois.js_', 'format 3'],
  ['/moteur/essai-outil/deux.js_', 'outil 2'],
  ['/moteur/essai-outil/variantes/f/deux.js_', 'format 2'],
  ['/moteur/templates-hp7/essai-module.mjs', 'export function a() { return 1; }\n// export reste\nexport const b = 2;\n'],
]) fsVirtuel.writeFileSync(chemin, texte);

test('lire : le dossier donné puis templates-hp7, sinon ENOENT sur le chemin de repli', () => {
  assert.equal(lire('/moteur/templates/variantes/essai', 'essai-propre.ht_'), 'propre');
  assert.equal(lire('/moteur/templates/variantes/essai', 'essai-commun.ht_'), 'commun');
  assert.throws(() => lire('/moteur/templates', 'absent.ht_'), { message: 'ENOENT: /moteur/templates-hp7/absent.ht_', code: 'ENOENT' });
});

test('lire : le dossier du format, puis celui de l’outil, puis templates-hp7 ; lireAjouts du plus général au format', () => {
  const f = chaine('/moteur/essai-outil/variantes/f', '/moteur/essai-outil');
  assert.deepEqual(f, ['/moteur/essai-outil/variantes/f', '/moteur/essai-outil', '/moteur/templates-hp7']);
  assert.deepEqual(chaine(['/moteur/templates-hp7', '/a'], '', null, '/a'), ['/moteur/templates-hp7', '/a']);
  const cas = [
    [f, 'format.ht_', 'format', 'format'],
    [f, 'outil.ht_', 'outil', 'outil'],
    [f, 'essai-commun.ht_', 'commun', 'commun'],
    [f, 'essai-trois.js_', 'format 3', 'commun 3\noutil 3\nformat 3'],
    [f, 'deux.js_', 'format 2', 'outil 2\nformat 2'],
    ['/moteur/essai-outil', 'essai-trois.js_', 'outil 3', 'commun 3\noutil 3'],
    ['/moteur/essai-outil', 'format.ht_', null, null],
  ];
  for (const [dossiers, nom, seul, ajouts] of cas) {
    if (seul === null) {
      for (const lecture of [lire, lireAjouts]) {
        assert.throws(() => lecture(dossiers, nom), { message: `ENOENT: /moteur/templates-hp7/${nom}`, code: 'ENOENT' });
      }
      continue;
    }
    assert.equal(lire(dossiers, nom), seul, `${dossiers} ${nom}`);
    assert.equal(lireAjouts(dossiers, nom), ajouts, `${dossiers} ${nom}`);
  }
  // A module of the store as plain script: only the export words at line starts go.
  assert.equal(lireModule(f, 'essai-module.mjs'), 'function a() { return 1; }\n// export reste\nconst b = 2;\n');
});

test('appliquerConditions : blocs, imbrication, même nom imbriqué, fermeture orpheline', () => {
  const cas = [
    ['[inclA]x[/inclA][inclB]y[/inclB]', { A: true, B: false }, 'x'],
    ['[inclA]x[/inclA][inclB]y[/inclB]', { A: false, B: false }, ''],
    ['[inclA]a[inclB]b[/inclB]c[/inclA]', { A: 1, B: 0 }, 'ac'],
    ['[inclA]a[inclB]b[/inclB]c[/inclA]', { A: 'oui', B: 'x' }, 'abc'],
    ['[inclA]\r\nligne\n[/inclA]', { A: true }, '\r\nligne\n'],
    ['[inclA]x[inclA]y[/inclA]z[/inclA]', { A: true }, 'xyz'],
    ['[inclA]x[inclA]y[/inclA]z[/inclA]', { A: false }, 'z[/inclA]'],
    ['a[/inclA]b', { A: true }, 'a[/inclA]b'],
    ['[inclInconnu]x[/inclInconnu]', {}, ''],
    ['[inclconstructor]x[/inclconstructor]', {}, ''],
    ['[inclScorm1.2]s[/inclScorm1.2]', { 'Scorm1.2': true }, 's'],
  ];
  for (const [t, d, r] of cas) assert.equal(appliquerConditions(t, d), r, t);
});

test('substituer : valeurs, gardes, inconnues, pas de seconde lecture', () => {
  assert.equal(substituer('[strA]-[strB]-[strClueNum]-[strBoxId]-[strX]', { A: '1', B: '[strA]' }), '1-[strA]-[strClueNum]-[strBoxId]-');
  assert.equal(substituer('[strClue]', { Clue: 'c' }), 'c');
  assert.equal(substituer('[strtoString]', {}), '');
});

test('resoudre : chaînes imbriquées, limite de six passes, JSFinish et drapeaux de couleur', () => {
  const valeurs = {};
  for (let i = 1; i <= 7; i++) valeurs['V' + i] = i < 7 ? `[strV${i + 1}]` : 'fin';
  assert.equal(resoudre('[strV2]', {}, valeurs), 'fin', 'six levels resolve');
  assert.equal(resoudre('[strV1]', {}, valeurs), '[strV7]', 'the seventh level stays');
  assert.equal(resoudre('[strV1]', {}, valeurs, 7), 'fin');
  assert.equal(resoudre('[strX]', {}, { X: '[inclB][strY][/inclB]', Y: 'y' }, 6), '');
  assert.equal(resoudre('[strX]', { B: true }, { X: '[inclB][strY][/inclB]', Y: 'y' }), 'y');
  assert.equal(resoudre('[strJSFinish]', { Finish: true }, { FinishWarning: 'attention' }), 'FW=attention');
  assert.equal(resoudre('[strJSFinish]', {}, { JSFinish: 'mien' }), 'mien');
  assert.equal(resoudre('[inclPageBGColor]p[/inclPageBGColor][inclNavBarColor]n[/inclNavBarColor][inclGraphicURL]g[/inclGraphicURL]',
    {}, { PageBGColor: '#fff', NavBarColor: '  ', GraphicURL: 'x.png' }), 'pg');
  assert.equal(resoudre('[inclExBGColor]e[/inclExBGColor]', { ExBGColor: false }, { ExBGColor: '#fff' }), '');
  assert.equal(resoudre('[strClueNum][strZ]', {}, {}), '[strClueNum]');
});

test('protegerScripts : seulement dans les blocs de script', () => {
  const t = '<p>[strT]</p><SCRIPT type="x">var a=\'[strT]\';var b=\'[strU]\';</script><script>c=\'[strT]\'</Script>';
  assert.equal(protegerScripts(t, { T: "l'a\n</script>" }, ['T', 'U']),
    "<p>[strT]</p><SCRIPT type=\"x\">var a='l\\'a\\n<\\/script>';var b='';</script><script>c='l\\'a\\n<\\/script>'</Script>");
});

test('configGlobale et valeursGlobales', () => {
  const vide = configGlobale(undefined);
  assert.equal(vide.include_back, true, 'back shows in an old file without the key');
  assert.equal(vide.include_contents, false);
  assert.equal(vide.include_next_ex, false);
  assert.equal(vide.include_scorm, '0');
  assert.equal(vide.title_color, '#000066');
  assert.equal(vide.times_up, 'Time is over!');
  const vue = configGlobale({ 'include-back': '0', 'nav-bar-color': '#008000', 'next-q-caption': '', 'last-q-caption': '<<', 'keypad-characters': 'é \' <', 'show-one-by-one-caption': "Un à l'un", 'formmail-url': 'https://f.example/x?a=1&b=\'' });
  assert.equal(vue.include_back, false);
  assert.equal(vue.next_q_caption, '=>');
  const v = valeursGlobales(vue);
  assert.equal(v.NextQCaption, '=&gt;');
  assert.equal(v.LastQCaption, '&lt;&lt;');
  assert.equal(v.NavTextColor, '#ffffff');
  assert.equal(v.NavLightColor, '#59ac59');
  assert.equal(v.FuncLightColor, '#59ac59');
  assert.equal(v.NavShadeColor, '#005300');
  assert.equal(v.ShowOneByOneCaptionJS, "Un à l\\'un");
  assert.equal(v.FormMailURL, "https://f.example/x?a=1&b=\\'");
  assert.equal(v.Keypad.split('\n').length, 3);
  assert.equal(v.CorrectIndicator, '&#x2714;');
  // A colour name is a colour: its shades are computed as those of "#ff0000".
  const rouge = valeursGlobales(configGlobale({ 'nav-bar-color': 'red' }));
  assert.equal(rouge.NavBarColor, 'red');
  assert.equal(rouge.NavTextColor, '#ffffff');
  assert.equal(rouge.NavLightColor, '#ff5959');
  assert.equal(rouge.NavShadeColor, '#a60000');
});

test('couleurs', () => {
  const cas = [
    [teinter('#008000', 0.35), '#59ac59'], [teinter('#008000', -0.35), '#005300'], [teinter('#FFFFFF', 1), '#ffffff'],
    [teinter('#000000', -1), '#000000'], [teinter('#808080', 0), '#808080'], [teinter('Yellow', 0.5), '#ffff80'],
    // Anything but a colour gives nothing: no other value reaches the style sheet.
    [teinter('008000', -0.35), ''], [teinter('abc', 0.5), ''], [teinter('red;}</style><script>x()</script>', 0.35), ''],
    [texteContraste('#FFFFFF'), '#000000'], [texteContraste('#000000'), '#ffffff'], [texteContraste('#8d8d8d'), '#000000'],
    [texteContraste('#8c8c8c'), '#ffffff'], [texteContraste('red'), '#ffffff'], [texteContraste('pas une couleur'), '#000000'],
  ];
  for (const [obtenu, attendu] of cas) assert.equal(obtenu, attendu);
});

test('navbar', () => {
  const gabarit = '<div class="NavButtonBar" id="[strNavBarID]">[inclBack]<button>[strBackCaption]</button>[/inclBack][inclContents]<a href="[strContentsURL]">[strContentsCaption]</a>[/inclContents][inclNextEx]<a href="[strNextExURL]">[strNextExCaption]</a>[/inclNextEx]</div>';
  const vue = configGlobale({});
  assert.equal(navbar(gabarit, vue), '<div class="NavButtonBar" id="TopNavBar"><button>&lt;=</button></div>');
  const tout = { ...configGlobale({ 'include-back': '0', 'include-contents': '1', 'include-next-ex': '1', 'contents-url': 'index.htm' }), next_ex_url: 'b.htm' };
  assert.equal(navbar(gabarit, tout, 'BottomNavBar'), '<div class="NavButtonBar" id="BottomNavBar"><a href="index.htm">Index</a><a href="b.htm">=&gt;</a></div>');
});

test('envoi', () => {
  const e = envoi(configGlobale({ 'include-scorm-12': '1' }), '1', 'Le "titre" d\'été');
  assert.deepEqual(e.drapeaux, { SendResults: true, 'Scorm1.2': true });
  assert.equal(e.valeurs.EscapedExerciseTitle, "Le &quot;titre&quot; d\\'été");
  assert.deepEqual(envoi(configGlobale({}), '0', '').drapeaux, { SendResults: false, 'Scorm1.2': false });
});

test('VERSION_PAGES', () => {
  assert.equal(VERSION_PAGES, '0.24.0-beta-1 (Quillamberton)');
});

test('jsString, unicodeJs, jsonCompact', () => {
  const cas = [
    [jsString("a\\b'c"), "'a\\\\b\\'c'"],
    [jsString('l1\r\nl2\nl3\rl4'), "'l1\\nl2\\nl3\\rl4'"],
    [jsString('</script><\/SCRIPT><!-- x'), "'<\\/script><\\/SCRIPT><\\!-- x'"],
    [jsString(undefined), "''"],
    [unicodeJs('aé😀'), "'\\u0061\\u00E9\\uD83D\\uDE00'"],
    [jsonCompact({ a: [1, 'x', { b: null }], c: true, d: undefined }), '{"a": [1, "x", {"b": null}], "c": true}'],
    [jsonCompact([]), '[]'],
    [jsonCompact('é"'), '"é\\""'],
    [jsonCompact(['</script><b>', '</SCRIPT', '<!--<script']), '["\\u003c/script>\\u003cb>", "\\u003c/SCRIPT", "\\u003c!--\\u003cscript"]'],
  ];
  for (const [obtenu, attendu] of cas) assert.equal(obtenu, attendu);
  // The literals really are what they claim to be.
  assert.equal(new Function('return ' + jsString('un\r\ndeux'))(), 'un\ndeux', 'CR LF becomes one line feed');
  for (const texte of ["a'\\\"\n</script>é", 'ligne\rretour\nfin']) {
    assert.equal(new Function('return ' + jsString(texte))(), texte);
    assert.equal(new Function('return ' + jsonCompact({ t: texte })).call()?.t, texte);
    assert.deepEqual(JSON.parse(jsonCompact([texte])), [texte]);
  }
  assert.equal(new Function('return ' + unicodeJs('😀 ok'))(), '😀 ok');
});

test('echapperIsoles, nl2br, titreHtml, lectureHtml', () => {
  const cas = [
    [echapperIsoles('<b>gras</b> 3 < 4 > 2'), '<b>gras</b> 3 &lt; 4 &gt; 2'],
    [echapperIsoles('<!-- c --> </ b> <1 <a href="x">'), '<!-- c --> &lt;/ b&gt; &lt;1 <a href="x">'],
    [echapperIsoles('fin <b'), 'fin &lt;b'],
    [nl2br('<ul>\n<li>un</li>  \n</ul>'), '<ul><li>un</li></ul>'],
    [nl2br('un\ndeux\r\ntrois\rquatre'), 'un<br />deux<br />trois<br />quatre'],
    [nl2br('<p class="x">\r\ntexte</p>\n\nsuite'), '<p class="x">texte</p><br />suite'],
    [nl2br('<b>\nx'), '<b><br />x'],
    [nl2br('<br/>\nx<pre>\ny'), '<br/>x<pre>y'],
    [titreHtml('a < b\n<i>c</i>'), 'a &lt; b<br /><i>c</i>'],
    [lectureHtml({ lecture: { actif: false, titre: 'T', texte: 'x' } }), ''],
    [lectureHtml({ lecture: { actif: true, titre: '  ', texte: 'a\nb' } }), '<div class="ReadingText">a<br />b</div>'],
    [lectureHtml({ lecture: { actif: true, titre: 'T<i>', texte: 'a' } }), '<h3 class="ExerciseSubtitle">T<i></h3><div class="ReadingText">a</div>'],
    [lectureHtml(undefined), ''],
  ];
  for (const [obtenu, attendu] of cas) assert.equal(obtenu, attendu);
});

test('clavier', () => {
  const boutons = clavier('é \' <').split('\n');
  assert.deepEqual(boutons, [
    `<button onclick="TypeChars('é'); return false;">é</button>`,
    `<button onclick="TypeChars('\\''); return false;">'</button>`,
    `<button onclick="TypeChars('<'); return false;">&lt;</button>`,
  ]);
  assert.equal(clavier('\\&'), `<button onclick="TypeChars('\\\\'); return false;">\\</button>\n<button onclick="TypeChars('&'); return false;">&amp;</button>`);
  // A double quote must not end the attribute.
  assert.equal(clavier('"'), `<button onclick="TypeChars('&quot;'); return false;">"</button>`);
  assert.equal(clavier(''), '');
});
