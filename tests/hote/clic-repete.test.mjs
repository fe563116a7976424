// Real pointer clicks on a home tile, pressed on the X server (no window
// manager): the pointer is moved onto the tile once, then the button is
// clicked again and again at that very place, each editor closed before the
// next click. Each click opens its editor about as fast as the first one
// did: a click that stays put is not held back (a pending grab, a
// double-click wait).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { programmesSousXvfb, peinte, attendreQue } from './outils-hote.mjs';

const { avecProgramme, ecran } = programmesSousXvfb();

function xdotool(...args) {
  const r = spawnSync('xdotool', args, { env: { ...process.env, DISPLAY: ecran() }, encoding: 'utf8' });
  assert.equal(r.status, 0, r.stderr);
  return r.stdout.trim();
}

test('un clic répété au même endroit sur une tuile ouvre l’éditeur aussi vite que le premier', async () => {
  await avecProgramme({}, async (p) => {
    await p.attendre(peinte('main'));
    await attendreQue(() => p.eval('main', 'return !!document.getElementById("b-jquiz")'), Boolean, 'tuiles');
    const g = await p.geometrie('main');
    const [x, y] = await p.eval('main', `const r = document.getElementById('b-jquiz').getBoundingClientRect();
      return [Math.round(r.x + r.width / 2), Math.round(r.y + r.height / 2)]`);
    xdotool('mousemove', '--sync', String(g.x + x), String(g.y + y));
    const temps = [];
    for (let i = 0; i < 3; i++) {
      const debut = performance.now();
      const creee = p.suivant((e) => e.fenetre_creee);
      xdotool('click', '1');
      const { fenetre_creee: f } = await creee;
      temps.push(performance.now() - debut);
      assert.equal(f.page, 'editeur-jquiz.html');
      await p.attendre(peinte(f.label));
      // the pointer stays where it is, now over the editor's window
      assert.equal(xdotool('getmouselocation', '--shell').split('\n').slice(0, 2).join(' '), `X=${g.x + x} Y=${g.y + y}`);
      const fermee = p.suivant((e) => e.fenetre_fermee === f.label);
      p.envoyer({ fermeture: f.label });
      await fermee;
    }
    // the first click's time tells how busy the machine is; the clicks held
    // back took 15 s and more where the first took a fraction of a second
    const borne = Math.max(10_000, 3 * temps[0]);
    assert.ok(temps.every((t) => t < borne), `temps des clics : ${temps.map(Math.round).join(', ')} ms`);
  });
});
