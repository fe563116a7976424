// The Insert commands' markup and media records under node: the selection
// replaced in a text field, links, pictures, sounds for the audio player,
// videos (files, YouTube, web files) and the model's media list.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  attr, largeur, remplacerSelection, baliseLien, baliseImage, baliseSon, idYoutube, baliseVideoDe, estVideoWeb,
} from '../../pages/editeurs/inserer/balises.js';
import { dossierMedia, adresseMedia, ajouterMedia } from '../../pages/editeurs/inserer/medias.js';
import { mediasPourNatif } from '../../moteur/index.mjs';

test('remplacement de la sélection : texte et curseur', () => {
  const cas = [
    // [value, start, end, before, after, middle, new value, caret]
    ['abc', 1, 1, '<strong>', '</strong>', undefined, 'a<strong></strong>bc', 9], // bold, nothing selected
    ['un mot ici', 3, 6, '<strong>', '</strong>', undefined, 'un <strong>mot</strong> ici', 23], // bold around
    ['abc', 0, 3, '<br />', '', '', '<br />', 6], // line break in place of the selection
    ['abc', 2, 2, 'é', '', '', 'abéc', 3], // a character
    ['abc', null, null, '<u>', '</u>', undefined, 'abc<u></u>', 6], // no selection known: at the end
    ['ab', 5, 9, 'x', '', '', 'abx', 3], // out of range
    ['lien ici', 5, 8, '<a href="#">', '</a>', 'texte', 'lien <a href="#">texte</a>', 26],
  ];
  for (const [v, a, b, avant, apres, milieu, valeur, curseur] of cas) {
    assert.deepEqual(remplacerSelection(v, a, b, avant, apres, milieu), { valeur, curseur }, `${v} ${avant}`);
  }
});

test('lien, image et son : attributs échappés entre guillemets doubles', () => {
  assert.equal(attr('a&b "c" <d>'), 'a&amp;b &quot;c&quot; &lt;d&gt;');
  const lien = (o) => baliseLien(o).join('');
  assert.equal(lien({ url: ' https://ex.org/?a=1&b="2" ', texte: 'voir', nouvelleFenetre: false }),
    '<a href="https://ex.org/?a=1&amp;b=&quot;2&quot;">voir</a>');
  assert.equal(lien({ url: 'https://ex.org', texte: '', nouvelleFenetre: true }),
    '<a href="https://ex.org" target="_blank">https://ex.org</a>');
  assert.equal(lien({ url: '../c/p.htm', texte: '<b>Suite</b>' }), '<a href="../c/p.htm"><b>Suite</b></a>');

  const cas = [
    [{ src: 'images/chat.png', alt: 'chat', larg: '' }, '<img src="images/chat.png" alt="chat" />'],
    [{ src: 'images/chat.png', alt: 'un "chat"', larg: '120' }, '<img src="images/chat.png" alt="un &quot;chat&quot;" width="120" />'],
    [{ src: 'https://ex.org/a.png?x=1&y=2', alt: '', larg: '0' }, '<img src="https://ex.org/a.png?x=1&amp;y=2" alt="" />'],
    [{ src: 'a.png', alt: 'a', larg: 'abc' }, '<img src="a.png" alt="a" />'],
  ];
  for (const [o, attendu] of cas) assert.equal(baliseImage(o), attendu);

  assert.equal(baliseSon('sounds/a.mp3'), '<a href="javascript:void(0);" onclick="play(\'sounds/a.mp3\');">&#9658;</a>');
  assert.equal(baliseSon('Eleve_ete.mp3'), '<a href="javascript:void(0);" onclick="play(\'Eleve_ete.mp3\');">&#9658;</a>');
  // a quote in an address cannot end the string or the attribute
  assert.equal(baliseSon('a\'b".mp3'), '<a href="javascript:void(0);" onclick="play(\'a\\\'b&quot;.mp3\');">&#9658;</a>');
  assert.deepEqual([largeur('640'), largeur(' 12 '), largeur('abc', 560), largeur('-3', 560), largeur('', 560)], [640, 12, 560, 560, 560]);
});

test('vidéo : fichier choisi, YouTube (adresse courte comprise), fichier web ; sinon rien', () => {
  const ids = [
    ['https://www.youtube.com/watch?v=dQw4w9WgXcQ', 'dQw4w9WgXcQ'],
    ['https://youtube.com/watch?feature=share&v=dQw4w9WgXcQ&t=3', 'dQw4w9WgXcQ'],
    ['http://m.youtube.com/watch?v=abcdefghij_', 'abcdefghij_'],
    ['HTTPS://WWW.YOUTUBE.COM/shorts/A1b2C3d4E5f', 'A1b2C3d4E5f'],
    ['https://www.youtube-nocookie.com/embed/A1b2C3d4E5-', 'A1b2C3d4E5-'],
    ['https://youtube.com/live/A1b2C3d4E5f?si=x', 'A1b2C3d4E5f'],
    ['https://youtu.be/dQw4w9WgXcQ?t=1', 'dQw4w9WgXcQ'],
    ['https://youtu.be/court', null],
    ['https://vimeo.com/123456789', null],
    ['https://www.youtube.com/channel/UCabcdefghijk', null],
    ['ftp://youtube.com/watch?v=dQw4w9WgXcQ', null],
  ];
  for (const [url, id] of ids) assert.equal(idYoutube(url), id, url);

  const fichier = { nom: 'film.mp4', adresse: 'videos/film.mp4' };
  const cas = [
    ['film.mp4', '', fichier, { html: '<video controls="controls" width="560" src="videos/film.mp4"></video>', fichier: true }],
    ['https://youtu.be/dQw4w9WgXcQ', '640', null, {
      html: '<iframe width="640" height="360" src="https://www.youtube-nocookie.com/embed/dQw4w9WgXcQ" title="YouTube" allow="fullscreen; picture-in-picture" allowfullscreen="allowfullscreen"></iframe>',
      fichier: false,
    }],
    ['https://ex.org/v/Clip.WEBM?t=3&a=1', 'abc', null, { html: '<video controls="controls" width="560" src="https://ex.org/v/Clip.WEBM?t=3&amp;a=1"></video>', fichier: false }],
    // the chosen file's name edited into something else: a web address, or nothing
    ['https://ex.org/autre.mp4', '300', fichier, { html: '<video controls="controls" width="300" src="https://ex.org/autre.mp4"></video>', fichier: false }],
    ['film2.mp4', '', fichier, null],
    ['https://ex.org/page.html', '', null, null],
    ['https://ex.org/mon film.mp4', '', null, null],
  ];
  for (const [url, larg, choisi, attendu] of cas) assert.deepEqual(baliseVideoDe(url, larg, choisi), attendu, url);
  assert.equal(estVideoWeb('http://a.b/c.MP4'), true);
});

test('médias : dossier selon « media-a-cote », une entrée par dossier et nom, la dernière au bout', () => {
  const sousDossiers = { g: { 'media-a-cote': '0' } };
  const aCote = { g: { 'media-a-cote': '1' } };
  assert.equal(dossierMedia(sousDossiers, 'sounds'), 'sounds');
  assert.equal(dossierMedia({}, 'images'), 'images');
  assert.equal(dossierMedia(aCote, 'sounds'), '');
  assert.equal(adresseMedia(sousDossiers, 'sounds', 'Eleve_ete.mp3'), 'sounds/Eleve_ete.mp3');
  assert.equal(adresseMedia(aCote, 'sounds', 'Eleve_ete.mp3'), 'Eleve_ete.mp3');

  const m = {};
  ajouterMedia(m, 'sounds', { nom: 'a.mp3', source: '/s/a.mp3' });
  ajouterMedia(m, 'images', { nom: 'a.mp3', source: '/i/a.mp3' });
  ajouterMedia(m, 'sounds', { nom: 'b.mp3', source: '/s/b.mp3' });
  ajouterMedia(m, 'sounds', { nom: 'a.mp3', source: '/autre/a.mp3', dataUrl: 'data:,' });
  assert.deepEqual(m.medias, [
    { dossier: 'images', nom: 'a.mp3', source: '/i/a.mp3' },
    { dossier: 'sounds', nom: 'b.mp3', source: '/s/b.mp3' },
    { dossier: 'sounds', nom: 'a.mp3', source: '/autre/a.mp3' },
  ]);
  // beside the page: the empty folder is kept as such for the native copy
  const b = { g: { 'media-a-cote': '1' } };
  ajouterMedia(b, dossierMedia(b, 'sounds'), { nom: 'a.mp3', source: '/s/a.mp3' });
  assert.deepEqual(mediasPourNatif(b), [{ source: '/s/a.mp3', nom: 'a.mp3', dossier: '' }]);
});

test('lien : seules les adresses que suivent les pages (http, https, file, relatives), comme dans les réglages', () => {
  const cas = [
    // [address typed, href written, or null: refused]
    ['https://ex.org/a', 'https://ex.org/a'], ['HTTP://ex.org', 'HTTP://ex.org'], ['file:///home/prof/suite.htm', 'file:///home/prof/suite.htm'],
    ['../unite/suite.htm#b', '../unite/suite.htm#b'], ['suite.htm?x=1&y=2', 'suite.htm?x=1&amp;y=2'], ['//ex.org/x', '//ex.org/x'],
    ['javascript:alert(1)', null], ['JavaScript:alert(1)', null], [' java\nscript:alert(1)', null], ['\u0001javascript:alert(1)', null],
    ['data:text/html,<script>alert(1)</script>', null], ['DATA:text/html;base64,PHNjcmlwdD4=', null], ['vbscript:x', null],
    ['mailto:prof@ex.org', null], ['C:\\cours\\suite.htm', null],
  ];
  for (const [url, href] of cas) {
    const lien = baliseLien({ url, texte: 'voir' });
    assert.deepEqual(lien, href === null ? null : [`<a href="${href}">`, 'voir', '</a>'], JSON.stringify(url));
  }
});
