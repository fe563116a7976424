// The real program under Xvfb: a page of the program that sends its window
// to an empty page (about:blank, which keeps the program's origin, or
// about:srcdoc) is refused there: the refusal is told, and the window is
// back on its page, whose bridge answers. Frames may still be emptied (the
// previews do).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { programmesSousXvfb, peinte } from './outils-hote.mjs';

const { avecProgramme } = programmesSousXvfb();

test('une page envoyée sur about:blank ou about:srcdoc : refusée, la fenêtre revient à sa page et à son pont', async () => {
  await avecProgramme({}, async (p) => {
    await p.attendre(peinte('main'));
    const adresse = await p.eval('main', 'return location.href');
    // a frame emptied this way is no window leaving its page
    await p.eval('main', `const f = document.createElement('iframe'); f.id = 'cadre-vide'; document.body.append(f);
      f.src = 'about:blank'; await new Promise((ok) => f.addEventListener('load', ok, { once: true })); return 1;`);
    assert.equal(p.evenements.filter((e) => e.navigation_refusee).length, 0);

    // the empty page, and the one a srcdoc frame shows
    for (const vide of ['about:blank', 'about:srcdoc']) {
      const refus = p.suivant((e) => e.navigation_refusee);
      const depuis = p.evenements.length;
      await p.eval('main', `location.href = ${JSON.stringify(vide)}; return 1;`);
      assert.deepEqual((await refus).navigation_refusee, { fenetre: 'main', adresse: vide });
      await p.attendre((e) => e.chargee && e.chargee.fenetre === 'main' && e.chargee.adresse === adresse, { depuis });
      assert.equal(await p.eval('main', 'return location.href'), adresse, vide);
      assert.deepEqual(await p.invoquer('main', 'titre', { titre: `Revenue de ${vide}` }), { valeur: null });
      assert.equal((await p.geometrie('main')).titre, `Revenue de ${vide}`);
    }
  });
});
