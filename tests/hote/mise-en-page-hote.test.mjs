// The editors in the real program at their window size: the page's menu
// bar and the shell share the window's height, so nothing runs past its
// bottom and the side bar's last item ("Réduire") shows whole. A screenshot
// of each editor is kept in build/captures/hote/ for looking at.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { OUTILS_CATALOGUE } from '../../moteur/catalogue.mjs';
import { programmesSousXvfb, ouvrirEditeur, capture } from './outils-hote.mjs';
import { RACINE } from '../outils/navigateur.mjs';

const { avecProgramme, ecran } = programmesSousXvfb();

test('chaque éditeur tient dans sa fenêtre : rien sous le bas, « Réduire » visible en entier', async () => {
  const dossier = join(RACINE, 'build', 'captures', 'hote');
  mkdirSync(dossier, { recursive: true });
  await avecProgramme({}, async (p) => {
    for (const t of OUTILS_CATALOGUE) {
      const l = await ouvrirEditeur(p, t.cle);
      const m = await p.eval(l, `const d = document.documentElement; const r = document.getElementById('b-reduire').getBoundingClientRect();
        return { deborde: d.scrollHeight - d.clientHeight, reduire: r.bottom <= innerHeight && r.top >= 0 };`);
      assert.deepEqual(m, { deborde: 0, reduire: true }, t.cle);
      capture(ecran(), join(dossier, `${t.cle}.png`));
      await p.eval(l, 'window.close(); return 1').catch(() => {});
    }
  });
});
