// The bridge's keys and editing roles in a page, in Chromium: navigation
// keys and buttons blocked, the context menu only in text fields, paste and
// select all from the menu bar.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { preparer } from './commun.mjs';
import { etatNatif } from '../outils/navigateur.mjs';

let env;
before(async () => { env = await preparer(); });
after(() => env?.fermer());
const avecPage = (...a) => env.avecPage(...a);

const declencher = (page, entree) => page.evaluate((e) => window.__pontEssai.declencher(e), entree);

test('touches et boutons de navigation bloqués, menu contextuel dans les champs seulement', async () => {
  await avecPage(env.factice, { natif: 'A' }, async (page) => {
    const r = await page.evaluate(() => {
      const touche = (init) => {
        let atteint = false;
        const ecoute = () => { atteint = true; };
        document.body.addEventListener('keydown', ecoute);
        const libre = document.body.dispatchEvent(new KeyboardEvent('keydown', { bubbles: true, cancelable: true, ...init }));
        document.body.removeEventListener('keydown', ecoute);
        return { libre, atteint };
      };
      const souris = (type, button) => document.body.dispatchEvent(new MouseEvent(type, { bubbles: true, cancelable: true, button }));
      const menu = (id) => document.getElementById(id).dispatchEvent(new MouseEvent('contextmenu', { bubbles: true, cancelable: true, button: 2 }));
      return {
        bloquees: [
          { key: 'F5' }, { key: 'BrowserRefresh' }, { key: 'BrowserBack' }, { key: 'BrowserForward' },
          { key: 'r', ctrlKey: true }, { key: 'R', ctrlKey: true, shiftKey: true }, { key: 'r', metaKey: true },
          { key: 'ArrowLeft', altKey: true }, { key: 'ArrowRight', altKey: true },
        ].map(touche),
        libres: [{ key: 'r' }, { key: 'ArrowLeft' }, { key: 'F6' }, { key: 's', ctrlKey: true }, { key: 'ArrowRight', ctrlKey: true }].map(touche),
        boutons: [3, 4, 0, 1, 2].map((b) => [souris('mousedown', b), souris('mouseup', b)]),
        menus: Object.fromEntries(['zone', 'champ', 'edit', 'edit-vide', 'edit-faux', 'neutre'].map((id) => [id, menu(id)])),
      };
    });
    for (const b of r.bloquees) assert.deepEqual(b, { libre: false, atteint: false });
    for (const l of r.libres) assert.deepEqual(l, { libre: true, atteint: true });
    assert.deepEqual(r.boutons, [[false, false], [false, false], [true, true], [true, true], [true, true]]);
    assert.deepEqual(r.menus, { zone: true, champ: true, edit: true, 'edit-vide': true, 'edit-faux': false, neutre: false });

    // real key presses: the page survives F5, Ctrl+R, Ctrl+Shift+R and Alt+Left
    await page.evaluate(() => { window.__marque = 'ici'; });
    await page.click('#neutre');
    for (const k of ['F5', 'Control+r', 'Control+Shift+R', 'Alt+ArrowLeft']) await page.keyboard.press(k);
    await page.mouse.click(10, 10, { button: 'right' });
    await page.waitForTimeout(300);
    assert.equal(await page.evaluate(() => window.__marque), 'ici');
  });
});

test('coller : sans champ rien, presse-papiers vide rien, sinon au curseur ; tout sélectionner', async () => {
  await avecPage(env.factice, { natif: 'A', natifA: { reponses: { lire_presse_papiers: 'COLLÉ' } } }, async (page) => {
    await page.evaluate(() => document.activeElement?.blur());
    await declencher(page, { role: 'paste', label: 'Coller' });
    assert.deepEqual((await etatNatif(page)).appels, []);

    await page.evaluate(() => { const z = document.getElementById('zone'); z.focus(); z.setSelectionRange(1, 2); });
    await declencher(page, { role: 'paste', label: 'Coller' });
    assert.deepEqual(await page.evaluate(() => [document.getElementById('zone').value, document.activeElement.id]), ['aCOLLÉc', 'zone']);

    await page.evaluate(() => { window.__qbEssai.reponses.lire_presse_papiers = ''; });
    await page.evaluate(() => document.getElementById('champ').focus());
    await declencher(page, { role: 'paste', label: 'Coller' });
    assert.deepEqual(await page.evaluate(() => [document.getElementById('champ').value, document.activeElement.id]), ['', 'champ']);

    await page.evaluate(() => { window.__qbEssai.echecs.lire_presse_papiers = 'presse-papiers illisible'; });
    await declencher(page, { role: 'paste', label: 'Coller' });
    assert.equal(await page.evaluate(() => document.getElementById('champ').value), '');

    await page.evaluate(() => document.getElementById('zone').focus());
    await declencher(page, { role: 'selectAll', label: 'Tout sélectionner' });
    assert.deepEqual(await page.evaluate(() => { const z = document.getElementById('zone'); return [z.selectionStart, z.selectionEnd]; }), [0, 7]);
  });
});
