// The preview document under node: the page adapted for a frame (QMap
// picture, autofocus, the preview script before the last </body>, QSpeak's
// speech relay before every script of the page), and the frames' sandbox.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { adapterApercu, SANDBOX_APERCU, MESSAGE_ECHAP } from '../../pages/editeurs/services/apercu-doc.js';
import { scriptRelaisCadre } from '../../pages/editeurs/services/relais-oral.js';
import { TYPES } from '../../moteur/registre.mjs';

const script = (h) => /<script>[\s\S]*?<\/script>/.exec(h)?.[0] ?? '';

test('page adaptée : image QMap en adresse de données, plus d’autofocus, script avant le dernier </body>', () => {
  const image = { nom: 'Plan "A" & B.png', dataUrl: 'data:image/png;base64,AAAA' };
  const html = '<body><img src="Plan &quot;A&quot; &amp; B.png"><img src=\'Plan "A" & B.png\'><img src="autre.png">'
    + '<button autofocus class="x">OK</button><button class="y" autofocus="autofocus">2</button><input autofocus>'
    + '<p>&lt;/body&gt;</p></body><!-- </body> --></body></html>';
  const h = adapterApercu(html, { image });
  assert.equal((h.match(/src="data:image\/png;base64,AAAA"/g) ?? []).length, 2);
  assert.ok(h.includes('src="autre.png"'));
  assert.ok(h.includes('<button class="x">') && h.includes('<button class="y">'), h);
  // only buttons lose it
  assert.ok(h.includes('<input autofocus>'));
  // the script goes before the last "</body>"
  assert.ok(h.endsWith(`${script(h)}</body></html>`));
  // without "</body>" it is appended; without a picture nothing is replaced
  const sans = adapterApercu('<p src="Plan.png">', {});
  assert.ok(sans.startsWith('<p src="Plan.png"><script>'));
});

test('script d’aperçu : mode forcé sombre, clair ou laissé à la page ; Échap dit au parent', () => {
  for (const [sombre, attendu] of [[true, 'var s = true;'], [false, 'var s = false;'], [undefined, null]]) {
    const s = script(adapterApercu('<body></body>', { sombre }));
    assert.equal(s.includes('qb-sombre'), attendu !== null);
    if (attendu) assert.ok(s.includes(attendu));
    assert.ok(s.includes(`postMessage('${MESSAGE_ECHAP}', '*')`));
  }
});

test('aperçu QSpeak : le relais de la parole avant tout script de la page, et seulement pour lui', () => {
  const relais = scriptRelaisCadre();
  const vraie = TYPES.jspeak.genererHtm({ ...TYPES.jspeak.modeleVide(), items: ['Hello'] });
  const cas = [
    ['la page QSpeak du programme', vraie],
    ['une tête avec attributs', '<!DOCTYPE html><html><HEAD lang="en"><script>a()</script></head><body></body></html>'],
    ['sans tête', '<!DOCTYPE html><p>x</p><script>a()</script></body>'],
    ['sans tête ni script', '<p>x</p>'],
  ];
  for (const [nom, html] of cas) {
    const h = adapterApercu(html, { oral: true });
    const i = h.indexOf(relais);
    assert.ok(i >= 0, nom);
    // nothing of the page runs before it, and the doctype stays first
    assert.ok(!/<script\b/i.test(h.slice(0, i)), nom);
    assert.equal(h.startsWith('<!DOCTYPE html>'), html.startsWith('<!DOCTYPE html>'), nom);
    // the page's own text is all there, in its order
    assert.equal(h.replace(relais, '').replace(script(h.slice(h.lastIndexOf('<script>'))), ''), html, nom);
  }
  // the relay is self-contained: its text runs in a window that holds only the globals
  assert.doesNotThrow(() => new Function('window', relais.replace(/^<script>|<\/script>$/g, '')));
  assert.ok(!adapterApercu(vraie, {}).includes(relais));
});

test('bacs à sable : aucun cadre d’aperçu n’a l’origine du programme, celui de QSpeak compris', () => {
  const jetons = SANDBOX_APERCU.split(/\s+/);
  assert.deepEqual(jetons, ['allow-scripts', 'allow-modals']);
  assert.ok(!jetons.includes('allow-same-origin'));
});
