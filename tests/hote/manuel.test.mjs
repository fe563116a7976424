// The manual in the real program under Xvfb: the home window's button and
// an editor's Help menu open it in the language recorded in langue.txt, one
// more window at each press, on the embedded page (a screenshot of two
// languages is kept in build/captures/).
import { test, before } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { BUILD, programmesSousXvfb, capture, attendreQue, ouvrirEditeur, peinte } from './outils-hote.mjs';

const { avecProgramme, ecran } = programmesSousXvfb();
before(() => mkdirSync(join(BUILD, 'captures'), { recursive: true }));

const langue = (dossiers, code) => {
  mkdirSync(join(dossiers.XDG_CONFIG_HOME, 'Quillamberton'), { recursive: true });
  writeFileSync(join(dossiers.XDG_CONFIG_HOME, 'Quillamberton', 'langue.txt'), code);
};

// The manual window opened by `presser`: its creation record, once painted,
// with what its page says of itself.
async function manuelOuvert(p, presser) {
  const creee = p.suivant((e) => e.fenetre_creee);
  await presser();
  const { fenetre_creee: f } = await creee;
  await p.attendre(peinte(f.label));
  const page = await attendreQue(() => p.eval(f.label, 'return [document.documentElement.lang, document.title, document.querySelectorAll("h2[id]").length, document.scripts.length]'),
    (v) => v[2] > 0, 'page du manuel');
  // a page that calls nothing: no bridge, no handler to post to, no settings
  assert.deepEqual(await p.eval(f.label, `return [typeof window.__QB_NATIF, typeof window.webkit?.messageHandlers?.qb,
    typeof window.__QB_CFG_B64]`), ['undefined', 'undefined', 'undefined']);
  assert.equal(f.pont, false);
  return { ...f, page_lue: page };
}

test('le bouton de l’accueil ouvre le manuel de la langue enregistrée, une fenêtre de plus à chaque fois', async () => {
  await avecProgramme({}, async (p, dossiers) => {
    await p.attendre(peinte('main'));
    await attendreQue(() => p.eval('main', 'return !!document.getElementById("b-manuel")'), Boolean, 'bouton Manuel');
    const presser = () => p.eval('main', 'document.getElementById("b-manuel").click(); return 1');

    langue(dossiers, 'it');
    const it = await manuelOuvert(p, presser);
    assert.equal(it.page, 'manuel/manuel-utilisateur-it.html');
    assert.equal(it.titre, 'Quillamberton - Manuale dell\'utente');
    assert.deepEqual([it.largeur, it.hauteur], [980, 760]);
    assert.deepEqual(it.page_lue, ['it', 'Quillamberton – Manuale dell\'utente', 16, 0]);
    capture(ecran(), join(BUILD, 'captures', 'manuel-it.png'));

    // the language changes: the next press follows it, a second window
    langue(dossiers, 'de');
    const de = await manuelOuvert(p, presser);
    assert.notEqual(de.label, it.label);
    assert.equal(de.page, 'manuel/manuel-utilisateur-de.html');
    assert.deepEqual(de.page_lue.slice(0, 2), ['de', 'Quillamberton – Benutzerhandbuch']);
    capture(ecran(), join(BUILD, 'captures', 'manuel-de.png'));

    // garbage in langue.txt: French
    langue(dossiers, 'klingon');
    const fr = await manuelOuvert(p, presser);
    assert.equal(fr.page, 'manuel/manuel-utilisateur.html');
    assert.equal(fr.titre, 'Quillamberton - Manuel de l\'utilisateur');
  });
});

test('le menu Aide d’un éditeur ouvre le manuel', async () => {
  await avecProgramme({}, async (p, dossiers) => {
    const ed = await ouvrirEditeur(p, 'jmatch');
    // (the home window copies its own language to langue.txt as it starts)
    langue(dossiers, 'nl');
    const nl = await manuelOuvert(p, () => p.eval(ed, `const e = [...document.querySelectorAll('#qb-menu .qb-i')]
      .find((i) => i.firstChild.textContent === ${JSON.stringify('Manuel de l\'utilisateur')});
      e.click(); return 1`));
    assert.equal(nl.page, 'manuel/manuel-utilisateur-nl.html');
    assert.equal(nl.titre, 'Quillamberton - Gebruikershandleiding');
  });
});
