// The menu bar in the real program under Xvfb (the page tests' page of an
// editor's bar, served beside the program's pages), keys pressed on the X server:
// GTK leaves F10 and the shortcuts to the page, F10 opens "Fichier" (a
// screenshot of the open menu is kept in build/captures/), and Ctrl+Q on a
// modified document shows the close question.
import { test, before } from 'node:test';
import assert from 'node:assert/strict';
import { cpSync, mkdirSync } from 'node:fs';
import { spawnSync } from 'node:child_process';
import { join } from 'node:path';
import {
  BUILD, RACINE, programmesSousXvfb, dossiersUtilisateur, ressourcesAvecFixtures, capture, pixel,
} from './outils-hote.mjs';

const { avecProgramme, ecran } = programmesSousXvfb();
before(() => mkdirSync(join(BUILD, 'captures'), { recursive: true }));

const pause = (ms) => new Promise((ok) => setTimeout(ok, ms));

// Waits until `lire()` gives a value `accepte` holds, at most about 15 s.
async function attendreQue(lire, accepte, quoi) {
  let v;
  for (let i = 0; i < 300; i++) {
    v = await lire();
    if (accepte(v)) return v;
    await pause(50);
  }
  throw new Error(`${quoi} : ${JSON.stringify(v)}`);
}

function xdotool(...args) {
  const r = spawnSync('xdotool', args, { env: { ...process.env, DISPLAY: ecran() }, encoding: 'utf8' });
  assert.equal(r.status, 0, r.stderr);
  return r.stdout.trim();
}

test('F10 ouvre « Fichier », les raccourcis arrivent à la page, Ctrl+Q sur un document modifié pose la question', async () => {
  // the page tests' page with a QMatch editor's bar, served beside the program's pages
  const dossiers = dossiersUtilisateur();
  const ressources = ressourcesAvecFixtures(dossiers);
  cpSync(join(RACINE, 'tests', 'pages', 'menu'), ressources, { recursive: true });
  await avecProgramme({ dossiers, env: { QB_CONTROLE_RESSOURCES: ressources } }, async (p) => {
    await p.attendre((e) => e.peinte);
    await p.eval('main', 'location.href = "page-menu.html?type=jmatch"; return 1');
    await p.attendre((e) => e.peinte && e.peinte.adresse.endsWith('page-menu.html?type=jmatch'));
    await attendreQue(() => p.eval('main', 'return !!document.getElementById("qb-menu")'), Boolean, 'barre');
    // the window found by a title of its own, given the keyboard focus
    await p.invoquer('main', 'titre', { titre: 'Essai de la barre' });
    xdotool('windowfocus', '--sync', xdotool('search', '--onlyvisible', '--name', '^Essai de la barre$'));
    await p.eval('main', 'const z = document.getElementById("zone"); z.focus(); z.setSelectionRange(3, 3); return 1');
    const focus = () => p.eval('main', `const e = document.activeElement;
      return [e.id || e.firstChild?.textContent || e.textContent, [...document.querySelectorAll('#qb-menu .ouvert')].length]`);

    xdotool('key', '--clearmodifiers', 'F10');
    await attendreQue(focus, (f) => f[0] === 'Fichier' && f[1] === 0, 'F10');
    xdotool('key', '--clearmodifiers', 'Down');
    await attendreQue(focus, (f) => f[0] === 'Nouveau' && f[1] === 1, 'menu Fichier');

    // what the teacher sees: the menu open on "Nouveau", under the bar, above the field
    const r = await p.eval('main', `const r = document.querySelector('#qb-menu .ouvert .qb-panel').getBoundingClientRect();
      return [Math.round(r.x), Math.round(r.y), Math.round(r.width), Math.round(r.height)]`);
    const g = await p.geometrie('main');
    const png = capture(ecran(), join(BUILD, 'captures', 'menu-fichier.png'));
    assert.ok(r[2] >= 260 && r[3] > 200, String(r));
    // the panel drawn on the light surface colour
    assert.equal(pixel(png, g.x + r[0] + r[2] - 8, g.y + r[1] + r[3] - 6), '#ffffff');

    // Escape twice: the caret is back in the field
    xdotool('key', '--clearmodifiers', 'Escape');
    await attendreQue(focus, (f) => f[0] === 'Fichier' && f[1] === 0, 'Escape dans le menu');
    xdotool('key', '--clearmodifiers', 'Escape');
    await attendreQue(focus, (f) => f[0] === 'zone', 'Escape sur la barre');

    // the shortcuts reach the page, none types its letter
    for (const k of ['ctrl+s', 'ctrl+shift+s', 'ctrl+w', 'ctrl+d', 'F8', 'ctrl+k', 's']) xdotool('key', '--clearmodifiers', k);
    const canaux = await attendreQue(() => p.eval('main', 'return window.__canaux'), (c) => c.length >= 6, 'raccourcis');
    assert.deepEqual(canaux, [['enregistrer'], ['enregistrer-sous'], ['creer', 'liste'], ['creer', 'glisser'], ['config'], ['inserer', 'lien']]);
    await attendreQue(() => p.eval('main', 'return document.getElementById("zone").value'), (v) => v === 'abcs', 'texte');

    // Ctrl+Q on a modified document: the close question, "Annuler" keeps the window
    await p.invoquer('main', 'etat_modifie', { modifie: true });
    const ouverte = p.suivant((e) => e.dialogue_ouvert);
    xdotool('key', '--clearmodifiers', 'ctrl+q');
    const { dialogue_ouvert: boite } = await ouverte;
    assert.deepEqual(boite.boutons, ['Enregistrer', 'Ne pas enregistrer', 'Annuler']);
    assert.match(boite.texte, /^L'exercice a été modifié\./);
    const fermee = p.suivant((e) => e.dialogue_ferme);
    p.envoyer({ bouton: 'Annuler' });
    await fermee;
    assert.equal(p.evenements.some((e) => e.fenetre_fermee), false);
    assert.equal(await p.eval('main', 'return document.getElementById("zone").value'), 'abcs');
  }).finally(() => dossiers.effacer());
});
