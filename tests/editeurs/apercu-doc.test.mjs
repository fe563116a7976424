// The preview document under node: the page adapted for a frame (QMap
// picture, autofocus, the preview script before the last </body>), the
// QSpeak preview address, and the frames' sandboxes.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  adapterApercu, adresseApercuOral, donneesOrales, sandboxApercu, SANDBOX_CONFIG, MESSAGE_ECHAP,
} from '../../pages/editeurs/services/apercu-doc.js';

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

test('aperçu QSpeak : adresse numérotée, données en base64 de l’UTF-8 ; sans configuration, le texte d’erreur', () => {
  const config = { titre: 'Répéter « été »', items: ['Bonjour'] };
  const html = `<script>window.EXERCICE_ORAL = ${JSON.stringify(config)}; window.ORAL_BASE = "oral/";</script>`;
  const adresse = adresseApercuOral(html, 3);
  assert.match(adresse, /^oral\/apercu\.html\?n=3#/);
  const donnees = decodeURIComponent(adresse.split('#')[1]);
  assert.deepEqual(JSON.parse(Buffer.from(donnees, 'base64').toString('utf8')), config);
  // the same exercise, another refresh: another address
  assert.notEqual(adresseApercuOral(html, 4), adresse);
  assert.ok(!donneesOrales(html).includes('+') && !donneesOrales(html).includes('/'));
  assert.throws(() => adresseApercuOral('<p>rien</p>', 1), { message: 'configuration QSpeak introuvable dans la page' });
});

test('bacs à sable : jamais la même origine que le programme, sauf l’aperçu QSpeak', () => {
  for (const type of ['jmatch', 'jquiz', 'jcloze', 'jmix', 'jcross', 'jmm', 'jtl']) {
    assert.equal(sandboxApercu(type), 'allow-scripts allow-modals');
  }
  assert.equal(sandboxApercu('jspeak'), 'allow-scripts allow-modals allow-same-origin');
  assert.equal(SANDBOX_CONFIG, 'allow-scripts allow-modals');
});
