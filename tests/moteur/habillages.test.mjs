import { test } from 'node:test';
import assert from 'node:assert/strict';
import { LOOKS, DEFAUT, habillageDe, habiller, transformer, prefixer, blocHabillage, boutonMode } from '../../moteur/habillages.mjs';

const PAGE = '<!DOCTYPE html>\n<html><head><meta charset="utf-8"><title>x</title>\n<style>body{}</style>\n</head><body>é</body></html>';

test('look: the setting when it names a look, otherwise tuiles', () => {
  const cas = [
    [undefined, 'tuiles'],
    [{}, 'tuiles'],
    [{ 'page-look': '' }, 'tuiles'],
    [{ 'page-look': 'inconnu' }, 'tuiles'],
    [{ 'page-look': 'toString' }, 'tuiles'],
    [{ 'page-look': ' sobre ' }, 'sobre'],
    [{ 'page-look': 'classique' }, 'classique'],
    [new Map([['page-look', 'ludique']]), 'ludique'],
  ];
  for (const [section, attendu] of cas) assert.equal(habillageDe(section), attendu, JSON.stringify(section));
  assert.equal(DEFAUT, 'tuiles');
  assert.deepEqual(Object.keys(LOOKS).sort(), ['cartes', 'classique', 'ludique', 'quillamberton', 'quiz-couleurs', 'sobre', 'tuiles']);
});

test('habiller: classique and pages without </head> come back byte for byte', () => {
  assert.equal(habiller(PAGE, { 'page-look': 'classique' }), PAGE);
  const sansTete = '<html><body>rien</body></html>';
  assert.equal(habiller(sansTete, { 'page-look': 'tuiles' }), sansTete);
  assert.equal(habiller(sansTete, undefined), sansTete);
});

// A page with a look with dark mode: the block in its head, the light/dark
// button (in the language of its texts) at the end of its body.
const avecBouton = (page, langue = 'en') => page.replace('</body>', boutonMode(langue) + '\n</body>');

test('habiller: the block goes before the last </head>, or before header code placed after the first </style>', () => {
  const p = habiller(PAGE, undefined);
  const bloc = blocHabillage('tuiles');
  assert.ok(bloc.startsWith('<!-- Habillage Quillamberton : tuiles -->\n<script>\n'));
  assert.equal(p, avecBouton(PAGE.replace('</head>', bloc + '</head>')));

  const entete = '<style>.mien{color:red}</style>';
  const apres = PAGE.replace('</head>', entete + '\n</head>');
  assert.equal(habiller(apres, { 'header-code': '  ' + entete + '\n' }), avecBouton(apres.replace(entete, bloc + entete)));

  const avant = PAGE.replace('<style>body{}</style>', entete + '<style>body{}</style>');
  assert.equal(habiller(avant, { 'header-code': entete }), avecBouton(avant.replace('</head>', bloc + '</head>')));
  assert.equal(habiller(PAGE, { 'header-code': '   ' }), p);

  // Two </head> (one inside a script text): the last one is used.
  const deux = PAGE.replace('<title>x</title>', '<script>var s="</head>";</script>');
  assert.equal(habiller(deux, {}).lastIndexOf(bloc), deux.lastIndexOf('</head>'));
});

test('the light/dark button: written before the last </body> by the looks with a dark mode, in the texts\' language', () => {
  const cas = [
    // look, page, the button expected (its language), or none
    ['tuiles', PAGE, 'en'],
    ['quiz-couleurs', PAGE, null],
    ['tuiles', PAGE.replace('</body>', '<script>var s="</body>";</script></body>'), 'en'],
    ['tuiles', '<html><head></head><body>sans fin', null],
  ];
  for (const [cle, page, langue] of cas) {
    const p = habiller(page, { 'page-look': cle });
    assert.equal(p.includes('id="qbTheme"'), langue !== null, cle);
    if (langue) assert.equal(p.lastIndexOf(boutonMode(langue) + '\n</body>'), p.lastIndexOf('</body>') - boutonMode(langue).length - 1, cle);
  }
  assert.ok(boutonMode('fr').startsWith('<button type="button" id="qbTheme" aria-label="Mode sombre / clair" title="Mode sombre"><svg class="qbLune"'));
  assert.equal(boutonMode('xx'), boutonMode('en'));
});

test('every look block: dark rules rewritten, comments and @charset gone, braces balanced', () => {
  for (const cle of Object.keys(LOOKS)) {
    const bloc = blocHabillage(cle);
    if (cle === 'classique') { assert.equal(bloc, ''); continue; }
    assert.ok(!/prefers-color-scheme/.test(bloc.replace(/<script>[\s\S]*<\/script>/, '')), cle);
    assert.ok(!/\/\*|@charset/i.test(bloc), cle);
    const css = bloc.slice(bloc.indexOf('<style>'));
    assert.equal((css.match(/\{/g) || []).length, (css.match(/\}/g) || []).length, cle);
    assert.equal(bloc.includes('<script>'), LOOKS[cle].sombre, cle);
    assert.equal(bloc.includes('#qbTheme{'), LOOKS[cle].sombre, cle);
  }
  // quiz-couleurs keeps base.css's dark rules, rewritten, though no script ever sets the class.
  assert.ok(blocHabillage('quiz-couleurs').includes('html.qb-sombre div.Feedback'));
});

test('transformer: colour-scheme media rules become class rules', () => {
  const cas = [
    ['@media (prefers-color-scheme: dark) { :root { --a: 1; } }', 'html.qb-sombre{ --a: 1; }'],
    ['@media (prefers-color-scheme:dark){html body,p{x:1}}', 'html.qb-sombre body, html.qb-sombre p{x:1}'],
    ['@media (prefers-color-scheme: dark) and (max-width: 600px) { body { a: b } }',
      '@media (max-width: 600px){\nhtml.qb-sombre body{ a: b }\n}'],
    ['@media (max-width: 600px) and (prefers-color-scheme: dark) { body { a: b } }',
      '@media (max-width: 600px){\nhtml.qb-sombre body{ a: b }\n}'],
    ['@media screen and (PREFERS-COLOR-SCHEME: Light) and (min-width: 2px) { a { b: c } }',
      '@media screen and (min-width: 2px){\nhtml:not(.qb-sombre) a{ b: c }\n}'],
    ['@media print, (prefers-color-scheme: dark) { a { b: c } }', '@media print, (prefers-color-scheme: dark){ a { b: c } }'],
    ['@media (prefers-color-scheme: dark), (prefers-color-scheme: light) { a { b: c } }',
      '@media (prefers-color-scheme: dark), (prefers-color-scheme: light){ a { b: c } }'],
    ['@media (prefers-color-scheme: dark) { @supports (color: oklch(from red l c h)) { a, :is(b, c) { d: e } } }',
      '@supports (color: oklch(from red l c h)){\nhtml.qb-sombre a, html.qb-sombre :is(b, c){ d: e }\n}'],
    ['@media (prefers-color-scheme: dark) { @keyframes k { from { a: b } } a { b: c } stray: 1 }',
      '@keyframes k{ from { a: b } }\nhtml.qb-sombre a{ b: c }'],
    ['@supports (display: grid) { @media (prefers-color-scheme: dark) { a { b: c } } }',
      '@supports (display: grid){\nhtml.qb-sombre a{ b: c }\n}'],
    ['@supports (display: grid) { a { b: c } }', '@supports (display: grid){ a { b: c } }'],
    ['a { b: c }\n  trailing: 1  ', 'a{ b: c }\ntrailing: 1'],
  ];
  for (const [entree, attendu] of cas) assert.equal(transformer(entree), attendu, entree);
});

test('prefixer', () => {
  const cas = [
    [[':root'], 'html.qb-sombre'],
    [['html'], 'html.qb-sombre'],
    [['html body'], 'html.qb-sombre body'],
    [['html.x p'], 'html.qb-sombre.x p'],
    [['htmlx'], 'html.qb-sombre htmlx'],
    [['html-x'], 'html.qb-sombre html-x'],
    [['.a > b'], 'html.qb-sombre .a > b'],
    [[':root', 'html:not(.qb-sombre)'], 'html:not(.qb-sombre)'],
  ];
  for (const [args, attendu] of cas) assert.equal(prefixer(...args), attendu, args.join(' | '));
});

test('the registry puts every generated page but QSpeak\'s through the look', async () => {
  const { creerTypes } = await import('../../moteur/registre.mjs');
  const T = creerTypes({
    jquiz: { genererHtm: () => PAGE },
    jspeak: { genererHtm: () => PAGE },
  });
  assert.equal(T.jquiz.genererHtm({ g: { 'page-look': 'sobre' } }), avecBouton(PAGE.replace('</head>', blocHabillage('sobre') + '</head>')));
  assert.equal(T.jquiz.genererHtm({ g: { 'page-look': 'classique' } }), PAGE);
  assert.equal(T.jspeak.genererHtm({ g: {} }), PAGE);
});
