// The menu bar in a page with an editor's bar, in Chromium under the
// program's policy: how it is drawn, the shortcuts, the keyboard model (F10,
// arrows, Home/End, Escape, Tab), the character grid, the mouse, paste and
// the fixed actions.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { lancerNavigateur, servirPages, avecPage, etatNatif } from '../outils/navigateur.mjs';

let nav;
let serveur;
before(async () => {
  nav = await lancerNavigateur();
  serveur = await servirPages({ '/': 'web/genere', '/essai/': 'tests/pages/menu' });
});
after(async () => {
  await nav?.close();
  await serveur?.fermer();
});

// `corps(page, o)` with the page of `type` and the stand-in, once the bar is drawn.
function avecMenu(options, corps) {
  const { type = 'jmatch', ...reste } = options;
  return avecPage(nav, { url: `${serveur.url}essai/page-menu.html?type=${type}`, natif: 'A', ...reste }, async (o) => {
    await o.page.waitForSelector('#qb-menu');
    await corps(o.page, o);
    assert.deepEqual(o.erreurs, []);
  });
}

const canaux = (page) => page.evaluate(() => window.__canaux);
// The focused element: [kind, its text] (kind: the menu button, an item, or the field's id).
const focus = (page) => page.evaluate(() => {
  const e = document.activeElement;
  if (e.classList.contains('qb-mb')) return ['bouton', e.textContent];
  if (e.classList.contains('qb-i')) return ['item', e.firstChild.textContent];
  return [e.id || e.tagName, null];
});
// The open menus and submenus, by their label.
const ouverts = (page) => page.$$eval('#qb-menu .ouvert', (os) => os.map((o) => (o.classList.contains('qb-m')
  ? o.querySelector('.qb-mb').textContent : o.firstChild.textContent)));

test('la barre : premier enfant du corps, ses menus, raccourcis affichés, grilles de caractères', async () => {
  await avecMenu({}, async (page) => {
    const r = await page.evaluate(() => {
      const barre = document.getElementById('qb-menu');
      const menus = [...barre.querySelectorAll(':scope > .qb-m > .qb-mb')];
      const fichier = barre.querySelector('.qb-m .qb-panel');
      return {
        premier: document.body.firstElementChild === barre,
        role: [barre.getAttribute('role'), barre.getAttribute('aria-label')],
        menus: menus.map((b) => [b.textContent, b.tabIndex, b.getAttribute('aria-haspopup'), b.getAttribute('aria-expanded')]),
        fichier: [...fichier.children].map((c) => (c.tagName === 'HR' ? '—' : [c.firstChild.textContent, c.querySelector('kbd')?.textContent ?? ''].join(' '))),
        grilles: [...barre.querySelectorAll('.qb-chars')].map((g) => [g.parentElement.firstChild.textContent, g.children.length]),
        sousMenus: [...barre.querySelectorAll('.qb-has')].map((h) => [h.getAttribute('aria-haspopup'), h.querySelector('.qb-fleche').textContent]),
        style: document.querySelectorAll('#qb-style').length,
      };
    });
    assert.deepEqual(r, {
      premier: true,
      role: ['menubar', 'Menu'],
      menus: [['Fichier', 0, 'menu', 'false'], ['Édition', -1, 'menu', 'false'], ['Insérer', -1, 'menu', 'false'],
        ['Options', -1, 'menu', 'false'], ['Aide', -1, 'menu', 'false']],
      fichier: ['Nouveau Ctrl+N', 'Ouvrir... Ctrl+O', 'Enregistrer Ctrl+S', 'Enregistrer sous... Ctrl+Shift+S', '—',
        'Aperçu de la page Ctrl+P', '—',
        'Créer la page Web (listes déroulantes) Ctrl+W', 'Créer la page Web (glisser-déposer) Ctrl+D',
        'Créer la page Web (glisser-déposer horizontal, JMH) ', 'Créer la page Web (tri par catégories, JMS) ',
        'Créer la page Web (tri par catégories vertical, JMSV) ', 'Créer la page Web (jeu de mémoire, JMem) ',
        'Créer la page Web (cartes-éclair, flash cards) ', '—', 'Fichiers récents ', 'Fermer Ctrl+Q'],
      grilles: [['Français', 30], ['Espagnol, portugais, italien', 17], ['Allemand', 7], ['Ponctuation et symboles', 15]],
      sousMenus: Array(5).fill(['menu', '▸']),
      style: 1,
    });
  });
});

test('raccourcis : Ctrl+S une fois, S s’écrit, Ctrl+Shift+S, F8, Ctrl+F8 rien, Ctrl+D et Ctrl+W selon l’outil', async () => {
  // [page, keys pressed in the text area, channels sent]
  const CAS = [
    ['jmatch', ['Control+s'], [['enregistrer']]],
    ['jmatch', ['s', 'Shift+S'], []],
    ['jmatch', ['Control+Shift+S'], [['enregistrer-sous']]],
    ['jmatch', ['F8'], [['config']]],
    ['jmatch', ['Control+F8', 'Shift+F8'], []],
    ['jmatch', ['Control+d', 'Control+w'], [['creer', 'glisser'], ['creer', 'liste']]],
    ['jmix', ['Control+d'], [['creer', 'glisser']]],
    ['jquiz', ['Control+d', 'Control+w'], [['creer', '']]],
    ['jmatch', ['Control+n', 'Control+o', 'Control+k', 'Control+b', 'Control+i', 'Control+u'],
      [['nouveau'], ['ouvrir'], ['inserer', 'lien'], ['inserer', 'gras'], ['inserer', 'italique'], ['inserer', 'souligne']]],
    // the page's own shortcuts are only shown
    ['jmatch', ['Control+p', 'Control+z', 'Control+y'], []],
    ['kozt', ['Control+w', 'Control+k', 'F8'], [['creer']]],
  ];
  // one page per type key, the field and the channels reset between cases
  for (const type of new Set(CAS.map(([t]) => t))) {
    await avecMenu({ type }, async (page) => {
      for (const [, touches, attendus] of CAS.filter(([t]) => t === type)) {
        await page.evaluate(() => {
          const z = document.getElementById('zone');
          z.value = 'abc';
          z.focus();
          z.setSelectionRange(3, 3);
          window.__canaux = [];
        });
        for (const t of touches) await page.keyboard.press(t);
        assert.deepEqual(await canaux(page), attendus, `${type} ${touches}`);
        // a shortcut does not type its letter; a plain key does
        const ecrit = touches.filter((t) => /^(Shift\+)?[a-zA-Z]$/.test(t)).map((t) => t.at(-1)).join('');
        assert.equal(await page.inputValue('#zone'), `abc${ecrit}`, `${type} ${touches}`);
      }
    });
  }
});

test('F10 et les flèches : ouvrir, parcourir, revenir au champ où était le curseur', async () => {
  await avecMenu({}, async (page) => {
    await page.focus('#zone');
    await page.evaluate(() => document.getElementById('zone').setSelectionRange(1, 2));
    const etapes = [];
    const faire = async (touche) => {
      await page.keyboard.press(touche);
      etapes.push([touche, await focus(page), await ouverts(page)]);
    };
    for (const t of ['F10', 'ArrowDown', 'ArrowUp', 'Home', 'End', 'ArrowDown', 'ArrowRight', 'ArrowRight', 'ArrowLeft',
      'Escape', 'ArrowLeft', 'Enter', 'Escape', 'Escape']) await faire(t);
    assert.deepEqual(etapes, [
      ['F10', ['bouton', 'Fichier'], []],
      ['ArrowDown', ['item', 'Nouveau'], ['Fichier']],
      ['ArrowUp', ['item', 'Fermer'], ['Fichier']],
      ['Home', ['item', 'Nouveau'], ['Fichier']],
      ['End', ['item', 'Fermer'], ['Fichier']],
      ['ArrowDown', ['item', 'Nouveau'], ['Fichier']],
      ['ArrowRight', ['item', 'Annuler'], ['Édition']],
      ['ArrowRight', ['item', 'Lien hypertexte…'], ['Insérer']],
      ['ArrowLeft', ['item', 'Annuler'], ['Édition']],
      // Escape in a menu: back on its button; the buttons then move along the bar
      ['Escape', ['bouton', 'Édition'], []],
      ['ArrowLeft', ['bouton', 'Fichier'], []],
      ['Enter', ['item', 'Nouveau'], ['Fichier']],
      ['Escape', ['bouton', 'Fichier'], []],
      // Escape on the bar: the caret is back where it was
      ['Escape', ['zone', null], []],
    ]);
    assert.deepEqual(await page.evaluate(() => [document.getElementById('zone').selectionStart, document.getElementById('zone').selectionEnd]), [1, 2]);
    // only the last focused button is in the tab order
    await page.keyboard.press('F10');
    await page.keyboard.press('ArrowRight');
    assert.deepEqual(await page.$$eval('.qb-mb', (bs) => bs.map((b) => b.tabIndex)), [-1, 0, -1, -1, -1]);
    // with a menu open, ArrowRight opens the next one; F10 again gives the focus back
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('Escape');
    await page.keyboard.press('Space');
    assert.deepEqual(await ouverts(page), ['Édition']);
    await page.keyboard.press('Escape');
    await page.keyboard.press('F10');
    assert.deepEqual([await focus(page), await ouverts(page)], [['zone', null], []]);
    assert.deepEqual(await canaux(page), []);
    // Tab closes the menus; Enter on an item chooses it and the caret comes back first
    await page.keyboard.press('F10');
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('Tab');
    assert.deepEqual(await ouverts(page), []);
    await page.focus('#zone');
    await page.keyboard.press('F10');
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('Enter');
    assert.deepEqual([await focus(page), await ouverts(page), await canaux(page)], [['zone', null], [], [['enregistrer']]]);
  });
});

test('grille de caractères : six par ligne, la flèche gauche en début de ligne ramène au sous-menu', async () => {
  await avecMenu({}, async (page) => {
    await page.focus('#zone');
    await page.evaluate(() => document.getElementById('zone').setSelectionRange(3, 3));
    await page.keyboard.press('F10');
    await page.keyboard.press('ArrowRight');
    await page.keyboard.press('ArrowRight');
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('End'); // "Caractères spéciaux"
    await page.keyboard.press('ArrowRight');
    assert.deepEqual([await focus(page), await ouverts(page)], [['item', 'Français'], ['Insérer', 'Caractères spéciaux']]);
    await page.keyboard.press('Enter');
    const etapes = [];
    for (const t of ['ArrowDown', 'ArrowLeft', 'Enter', 'ArrowUp', 'ArrowUp', 'ArrowLeft', 'ArrowLeft', 'ArrowRight',
      'End', 'ArrowRight', 'ArrowUp', 'ArrowDown', 'ArrowDown', 'ArrowDown']) {
      await page.keyboard.press(t);
      etapes.push([t, (await focus(page))[1], (await ouverts(page)).at(-1)]);
    }
    assert.deepEqual(etapes, [
      ['ArrowDown', 'ë', 'Français'],
      ['ArrowLeft', 'Français', 'Caractères spéciaux'], // the start of a row leaves the grid
      ['Enter', 'à', 'Français'],
      ['ArrowUp', 'à', 'Français'], // the first row stops there
      ['ArrowUp', 'à', 'Français'],
      ['ArrowLeft', 'Français', 'Caractères spéciaux'],
      ['ArrowLeft', 'Caractères spéciaux', 'Insérer'],
      ['ArrowRight', 'Français', 'Caractères spéciaux'],
      ['End', 'Ponctuation et symboles', 'Caractères spéciaux'],
      ['ArrowRight', '«', 'Ponctuation et symboles'],
      ['ArrowUp', '«', 'Ponctuation et symboles'],
      ['ArrowDown', '…', 'Ponctuation et symboles'],
      ['ArrowDown', '×', 'Ponctuation et symboles'],
      ['ArrowDown', '½', 'Ponctuation et symboles'], // the last row stops at the last character
    ]);
    await page.keyboard.press('ArrowRight'); // wraps to the first
    await page.keyboard.press('ArrowRight');
    await page.keyboard.press('Enter');
    assert.deepEqual([await focus(page), await ouverts(page), await canaux(page)], [['zone', null], [], [['inserer', 'car', '»']]]);
  });
});

test('souris : un clic ouvre, un second ferme, un clic ailleurs ferme ; le champ garde le focus', async () => {
  await avecMenu({}, async (page) => {
    await page.focus('#champ');
    await page.click('#qb-menu .qb-mb >> text=Insérer');
    assert.deepEqual([await ouverts(page), await focus(page)], [['Insérer'], ['champ', null]]);
    await page.click('#qb-menu .qb-mb >> text=Insérer');
    assert.deepEqual(await ouverts(page), []);
    await page.click('#qb-menu .qb-mb >> text=Aide');
    await page.mouse.click(600, 500);
    assert.deepEqual(await ouverts(page), []);
    await page.focus('#champ');
    await page.click('#qb-menu .qb-mb >> text=Fichier');
    await page.click('#qb-menu .qb-i >> text=Enregistrer sous...');
    assert.deepEqual([await ouverts(page), await focus(page), await canaux(page)], [[], ['champ', null], [['enregistrer-sous']]]);
    // a chosen entry shuts its menu, the pointer still on it (the entry may
    // open a dialog that the menu must not cover); once the pointer has been
    // outside the bar, hovering opens a menu again
    const affiche = (menu) => page.evaluate((m) => getComputedStyle([...document.querySelectorAll('#qb-menu .qb-m')]
      .find((x) => x.querySelector('.qb-mb').textContent === m).querySelector('.qb-panel')).display, menu);
    await page.click('#qb-menu .qb-mb >> text=Options');
    await page.click('#qb-menu .qb-i >> text=Configurer la sortie...');
    assert.deepEqual([await ouverts(page), await affiche('Options'), (await canaux(page)).at(-1)], [[], 'none', ['config']]);
    await page.hover('#qb-menu .qb-mb >> text=Options');
    assert.equal(await affiche('Options'), 'none');
    await page.mouse.move(600, 500);
    await page.hover('#qb-menu .qb-mb >> text=Options');
    assert.equal(await affiche('Options'), 'block');
    await page.mouse.move(600, 500);
    // a menu opened, the pointer moves it from menu to menu
    await page.click('#qb-menu .qb-mb >> text=Fichier');
    await page.hover('#qb-menu .qb-mb >> text=Options');
    assert.deepEqual(await ouverts(page), ['Options']);
  });
});

test('coller : sans champ rien, sinon le texte du presse-papiers remplace la sélection', async () => {
  await avecMenu({ natifA: { pressePapiers: 'COLLÉ' } }, async (page) => {
    const coller = async () => {
      await page.click('#qb-menu .qb-mb >> text=Édition');
      await page.click('#qb-menu .qb-i >> text=Coller');
    };
    await page.focus('#bouton');
    await coller();
    assert.deepEqual((await etatNatif(page)).appels.filter((a) => a.nom === 'lire_presse_papiers'), []);
    await page.focus('#zone');
    await page.evaluate(() => document.getElementById('zone').setSelectionRange(1, 2));
    await coller();
    await page.waitForFunction(() => document.getElementById('zone').value !== 'abc');
    assert.deepEqual(await page.evaluate(() => {
      const z = document.getElementById('zone');
      return [z.value, z.selectionStart, document.activeElement.id];
    }), ['aCOLLÉc', 6, 'zone']);
    // from the keyboard: the field gets the focus back first
    await page.evaluate(() => document.getElementById('zone').setSelectionRange(0, 1));
    await page.keyboard.press('F10');
    await page.keyboard.press('ArrowRight');
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('End');
    await page.keyboard.press('ArrowUp');
    assert.deepEqual(await focus(page), ['item', 'Coller']);
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => document.getElementById('zone').value.startsWith('COLLÉ'));
    assert.equal(await page.inputValue('#zone'), 'COLLÉCOLLÉc');
  });
});

test('actions : Fichiers récents ramène l’accueil, Fermer demande la fermeture comme la case de la fenêtre', async () => {
  await avecMenu({}, async (page) => {
    await page.click('#qb-menu .qb-mb >> text=Fichier');
    await page.click('#qb-menu .qb-i >> text=Fichiers récents');
    await page.keyboard.press('Control+q');
    await page.waitForFunction(() => window.__qbEssai.appels.some((a) => a.nom === 'demander_fermeture'));
    const { appels } = await etatNatif(page);
    // the close request goes through the close protocol (a modified document is asked about), never fermer_fenetre
    assert.deepEqual(appels.map((a) => a.nom).filter((n) => n !== 'choisir_langue'), ['montrer_accueil', 'demander_fermeture']);
    assert.deepEqual(await canaux(page), []);
  });
});
