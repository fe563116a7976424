// The menu bar in the real program under Xvfb, on the QMatch editor opened
// from its tile, keys pressed on the X server: GTK leaves F10 and the
// shortcuts to the page, F10 opens "Fichier" (a screenshot of the open menu
// is kept in build/captures/), each shortcut does its work in the editor
// (the choosers and the Insert form it opens), and Ctrl+Q on the modified
// exercise shows the close question.
import { test, before } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import { spawnSync } from 'node:child_process';
import { join } from 'node:path';
import {
  BUILD, programmesSousXvfb, capture, pixel, attendreQue, ouvrirEditeur, saisirDans,
} from './outils-hote.mjs';

const { avecProgramme, ecran } = programmesSousXvfb();
before(() => mkdirSync(join(BUILD, 'captures'), { recursive: true }));

function xdotool(...args) {
  const r = spawnSync('xdotool', args, { env: { ...process.env, DISPLAY: ecran() }, encoding: 'utf8' });
  assert.equal(r.status, 0, r.stderr);
  return r.stdout.trim();
}

test('dans l’éditeur QMatch : F10 ouvre « Fichier », les raccourcis font leur travail, Ctrl+Q sur l’exercice modifié pose la question', async () => {
  await avecProgramme({}, async (p) => {
    const ed = await ouvrirEditeur(p, 'jmatch');
    // the channels the bar hands to the editor, written down beside it
    await p.eval(ed, 'window.__canaux = []; hp.onMenu((...a) => __canaux.push(a)); return 1');
    await saisirDans(p, ed, '#titre', 'abc');
    const titre = await attendreQue(async () => (await p.geometrie(ed))?.titre, (t) => t?.endsWith(' * — Quillamberton'), 'titre modifié');
    // the editor window given the keyboard focus, found by its title
    xdotool('windowfocus', '--sync', xdotool('search', '--onlyvisible', '--name', `^${titre.replace(/[*]/g, '\\$&')}$`));
    const focus = () => p.eval(ed, `const e = document.activeElement;
      return [e.id || e.firstChild?.textContent || e.textContent, [...document.querySelectorAll('#qb-menu .ouvert')].length]`);

    xdotool('key', '--clearmodifiers', 'F10');
    await attendreQue(focus, (f) => f[0] === 'Fichier' && f[1] === 0, 'F10');
    xdotool('key', '--clearmodifiers', 'Down');
    await attendreQue(focus, (f) => f[0] === 'Nouveau' && f[1] === 1, 'menu Fichier');

    // what the teacher sees: the menu open on "Nouveau", under the bar, over the editor
    const r = await p.eval(ed, `const r = document.querySelector('#qb-menu .ouvert .qb-panel').getBoundingClientRect();
      return [Math.round(r.x), Math.round(r.y), Math.round(r.width), Math.round(r.height)]`);
    const g = await p.geometrie(ed);
    const png = capture(ecran(), join(BUILD, 'captures', 'menu-fichier.png'));
    assert.ok(r[2] >= 260 && r[3] > 200, String(r));
    // the panel drawn on the light surface colour
    assert.equal(pixel(png, g.x + r[0] + r[2] - 8, g.y + r[1] + r[3] - 6), '#ffffff');

    // Escape twice: the caret is back in the title
    xdotool('key', '--clearmodifiers', 'Escape');
    await attendreQue(focus, (f) => f[0] === 'Fichier' && f[1] === 0, 'Escape dans le menu');
    xdotool('key', '--clearmodifiers', 'Escape');
    await attendreQue(focus, (f) => f[0] === 'titre', 'Escape sur la barre');

    // a plain letter is typed; each shortcut reaches the editor, which asks
    // for its chooser or box (answered "Annuler"), or opens its form
    xdotool('key', '--clearmodifiers', 's');
    await attendreQue(() => p.eval(ed, 'return [qbSonde.M.titre, document.getElementById("titre").value]'), (v) => v[0] === 'abcs' && v[1] === 'abcs', 'lettre');
    // (creating a page with no pair asks first, in a box)
    for (const [touche, choix] of [['ctrl+s', 'abcs.jmt'], ['ctrl+shift+s', 'abcs.jmt'], ['ctrl+w', null], ['ctrl+d', null]]) {
      const ouvert = p.suivant((e) => e.dialogue_ouvert);
      xdotool('key', '--clearmodifiers', touche);
      const { dialogue_ouvert: d } = await ouvert;
      if (choix) assert.deepEqual([d.genre, d.nom], ['enregistrer', choix], touche);
      const ferme = p.suivant((e) => e.dialogue_ferme);
      p.envoyer(d.genre === 'boite' ? { bouton: d.boutons.at(-1) } : { annuler: true });
      await ferme;
    }
    xdotool('key', '--clearmodifiers', 'ctrl+k');
    await attendreQue(() => p.eval(ed, 'return qbSonde.inserer.formulaireOuvert()'), Boolean, 'formulaire de lien');
    xdotool('key', '--clearmodifiers', 'Escape');
    await attendreQue(() => p.eval(ed, 'return qbSonde.inserer.formulaireOuvert()'), (o) => !o, 'formulaire fermé');
    assert.deepEqual(await p.eval(ed, 'return window.__canaux'),
      [['enregistrer'], ['enregistrer-sous'], ['creer', 'liste'], ['creer', 'glisser'], ['inserer', 'lien']]);
    assert.equal((await p.geometrie(ed)).titre, 'QMatch — sans titre * — Quillamberton');

    // Ctrl+Q on the modified exercise: the close question, "Annuler" keeps the window and its text
    const ouverte = p.suivant((e) => e.dialogue_ouvert);
    xdotool('key', '--clearmodifiers', 'ctrl+q');
    const { dialogue_ouvert: boite } = await ouverte;
    assert.deepEqual(boite.boutons, ['Enregistrer', 'Ne pas enregistrer', 'Annuler']);
    assert.match(boite.texte, /^L'exercice a été modifié\./);
    const fermee = p.suivant((e) => e.dialogue_ferme);
    p.envoyer({ bouton: 'Annuler' });
    await fermee;
    assert.equal(p.evenements.some((e) => e.fenetre_fermee), false);
    assert.equal(await p.eval(ed, 'return document.getElementById("titre").value'), 'abcs');
  });
});
