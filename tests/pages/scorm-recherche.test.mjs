// The SCORM 1.2 platform search of the student pages, on stand-in windows:
// cross-origin windows throw on every look, and a chain of frames may be
// longer than any platform builds (or never end, when a window lies).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import vm from 'node:vm';

const source = readFileSync(new URL('../../moteur/templates-hp7/scorm_1_2.js_', import.meta.url), 'utf8');

function charger(fenetre) {
  const ctx = vm.createContext({ window: fenetre });
  vm.runInContext(source, ctx);
  return ctx;
}

// A window of another origin: reading anything inside it throws.
function etrangere(parent) {
  return new Proxy({}, {
    get(_, cle) {
      if (cle === 'parent') return parent;
      throw new Error('SecurityError: Blocked a frame with origin');
    },
  });
}

const apiFactice = () => ({ LMSInitialize: () => 'true' });

test('recherche de la plateforme : étrangers passés, chaînes sans fin arrêtées, opener en dernier', () => {
  const api = apiFactice();
  const haut = { API: api };
  haut.parent = haut;

  // exercise -> frame of another origin -> platform
  const exercice = { parent: etrangere(haut) };
  assert.equal(charger(exercice).ScormTrouverAPI(), api);

  // a parent that cannot even be named: no platform, no exception
  const muree = { get parent() { throw new Error('SecurityError'); } };
  assert.equal(charger(muree).ScormTrouverAPI(), null);

  // a chain that never ends: the search stops after a bounded number of steps
  let lectures = 0;
  const sansFin = () => ({ get parent() { lectures++; return sansFin(); } });
  assert.equal(charger(sansFin()).ScormTrouverAPI(), null);
  assert.ok(lectures > 0 && lectures < 100, `${lectures} parents read`);

  // an API deeper than any real platform is not taken
  let fond = { API: api };
  fond.parent = fond;
  for (let i = 0; i < 50; i++) fond = { parent: fond };
  assert.equal(charger(fond).ScormTrouverAPI(), null);

  // nothing above: the opener's chain, through a foreign frame too
  const seule = { opener: { parent: etrangere(haut) } };
  seule.parent = seule;
  assert.equal(charger(seule).ScormTrouverAPI(), api);
  const ouvreurMure = { get opener() { throw new Error('SecurityError'); } };
  ouvreurMure.parent = ouvreurMure;
  assert.equal(charger(ouvreurMure).ScormTrouverAPI(), null);
});

test('appels à une plateforme défaillante : la page continue, rien n’est levé', () => {
  const appels = [];
  const api = {
    LMSInitialize: () => { appels.push('init'); throw new Error('panne'); },
    LMSSetValue: (k, v) => { appels.push(`${k}=${v}`); return 'true'; },
    LMSCommit: () => { throw new Error('panne'); },
    LMSFinish: () => { appels.push('fin'); return 'true'; },
  };
  const haut = { API: api };
  haut.parent = haut;
  const ctx = charger({ parent: haut, addEventListener() {} });
  ctx.ScormStartUp();
  assert.deepEqual(appels, ['init', 'cmi.core.lesson_status=browsed', 'cmi.core.score.min=0', 'cmi.core.score.max=100']);
  ctx.CheckLMSFinish();
  assert.equal(appels.at(-1), 'fin');
  assert.equal(ctx.ScormSubmitted, true);
  assert.equal(ctx.MillisecondsToTime(187400), '00:03:07');
});
