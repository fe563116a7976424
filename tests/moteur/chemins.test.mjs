import { test } from 'node:test';
import assert from 'node:assert/strict';
import { cheminPosix } from '../../moteur/chemin-posix.mjs';
import { chemins, mediasCites } from '../../moteur/chemins.mjs';

test('cheminPosix', () => {
  const cas = [
    [cheminPosix.join('/moteur', '..', 'src'), '/src'],
    [cheminPosix.join('/moteur', '', 'templates', './a.ht_'), '/moteur/templates/a.ht_'],
    [cheminPosix.join('a', '..', '..', 'b'), '../b'],
    [cheminPosix.join('/', '..', '..'), '/'],
    [cheminPosix.join('a', '..'), '.'],
    [cheminPosix.join(), '.'],
    [cheminPosix.resolve('/x//y/', '.', 'z'), '/x/y/z'],
    [cheminPosix.dirname('/a'), '/'],
    [cheminPosix.dirname('/a/b/c.txt'), '/a/b'],
    [cheminPosix.dirname('a'), '.'],
    [cheminPosix.basename('/a/b/c.txt'), 'c.txt'],
    [cheminPosix.basename('/a/b/c.txt', '.txt'), 'c'],
    [cheminPosix.extname('/a/b.tar.gz'), '.gz'],
    [cheminPosix.extname('/a/.cfg'), ''],
    [cheminPosix.extname('/a.b/c'), ''],
    [cheminPosix.sep, '/'],
  ];
  for (const [obtenu, attendu] of cas) assert.equal(obtenu, attendu);
});

test('chemins : style, absolu, normaliser, dossier, nom', () => {
  const { estWindows, estAbsolu, normaliser, dossier, nom } = chemins;
  const styles = [['C:\\a', true, true], ['c:/a', true, true], ['C:', true, false], ['\\\\srv\\p', true, true],
    ['a\\b', true, false], ['a/b\\c', false, false], ['/home/x', false, true], ['rel/x', false, false], ['', false, false], [null, false, false]];
  for (const [p, w, a] of styles) {
    assert.equal(estWindows(p), w, `estWindows ${p}`);
    assert.equal(estAbsolu(p), a, `estAbsolu ${p}`);
  }
  const norm = [['C:/a/./b/../c', 'C:\\a\\c'], ['../x/..', '..'], ['\\\\srv\\part\\d\\e\\', '\\\\srv\\part\\d\\e'],
    ['c:', 'c:\\'], ['C:\\..\\..\\a', 'C:\\a'], ['/a//b/./../c/', '/a/c'], ['/..', '/'], ['', '.'], ['a/../..', '..'], ['x\\y\\..', 'x']];
  for (const [p, r] of norm) assert.equal(normaliser(p), r, `normaliser ${p}`);
  const dos = [['C:\\a\\b.jqz', 'C:\\a'], ['C:\\a', 'C:\\'], ['/a/b', '/a'], ['/a', '/'], ['a/b', 'a'], ['a', '.'], ['..', '../..'], ['', '.'], ['\\\\srv\\part\\x.htm', '\\\\srv\\part\\']];
  for (const [p, r] of dos) assert.equal(dossier(p), r, `dossier ${p}`);
  assert.equal(nom('C:\\a\\b.jqz'), 'b.jqz');
  assert.equal(nom('/a/b/'), 'b');
  assert.equal(nom('/'), '');
});

test('chemins : joindre, relatif, memes', () => {
  const { joindre, relatif, memes } = chemins;
  assert.equal(joindre('C:\\unit\\', '/ex/a.jqz'), 'C:\\unit\\ex\\a.jqz');
  assert.equal(joindre('/u', null, '', 'sous/', '../x.htm'), '/u/x.htm');
  assert.equal(joindre('C:\\u', 'images/a.png'), 'C:\\u\\images\\a.png');
  assert.equal(joindre(), '.');
  const rel = [
    ['C:\\Units\\one', 'C:\\units\\ONE\\ex\\a.jqz', 'ex/a.jqz'],
    ['C:\\a', 'D:\\b', null],
    ['/home/u', 'C:\\x', null],
    ['/home/u/unit', '/home/u/ex/a.jqz', '../ex/a.jqz'],
    ['/home/u', '/home/u', ''],
    ['/home/U', '/home/u/a', '../u/a'],
    ['rel', '/abs', null],
    ['../a', 'b', null],
    ['\\\\srv\\part\\u', '\\\\SRV\\Part\\u\\x.jqz', 'x.jqz'],
  ];
  for (const [de, vers, r] of rel) assert.equal(relatif(de, vers), r, `relatif ${de} ${vers}`);
  assert.equal(memes('C:\\A\\b', 'c:/a/B'), true);
  assert.equal(memes('/a/b', '/a/B'), false);
  assert.equal(memes('/a/b/../c', '/a/c'), true);
  assert.equal(memes('/a', 'a'), false);
  assert.equal(memes('a\\b', 'a/b'), false);
});

test('mediasCites', () => {
  const page = `<a href="https://ex.example/son.mp3">x</a>
    <button onclick="play( 'sounds/a.mp3')">▶</button><img src="images/b.PNG"><button onclick="play('sounds/a.mp3')">
    <img SRC='images/c.jpeg?v=2'><img src="images/d.gif#x"><audio src="sounds/a.mp3.bak"></audio>
    <a href="docs/e.pdf">e</a><audio src="get.php?f=g.mp3"></audio><img src="#h.png"><img src="file:/x/y.png"><video src="videos/f.webm"></video>`;
  assert.deepEqual(mediasCites(page), ['sounds/a.mp3', 'images/b.PNG', 'images/c.jpeg', 'images/d.gif', 'videos/f.webm']);
  assert.deepEqual(mediasCites(''), []);
  // markup kept in a page's script data, its quotes escaped (a QLine event's picture)
  assert.deepEqual(mediasCites('var E = [{"t":"\\u003cimg src=\\"images/plaine.png\\" alt=\\"W\\">","s":"\\u003ca href=\\"docs/x.pdf\\">"}];'), ['images/plaine.png']);
  // the file an escaped address names, as the browser reads it (a malformed escape as written)
  assert.deepEqual(mediasCites('<img src="Carte%20%C3%A9t%C3%A9%20%26%20co.png"><img src="images/a &amp; b.png"><img src="l&#39;&#xE9;t&eacute;.png"><img src="x%E9%zz.png">'),
    ['Carte été & co.png', 'images/a & b.png', "l'ét&eacute;.png", 'x%E9%zz.png']);
  // the QQuiz listening document, played through a variable
  assert.deepEqual(mediasCites("<script>var COFile = 'sounds/ecoute.wav';\nplay(COFile);</script>"), ['sounds/ecoute.wav']);
});
