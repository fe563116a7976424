// The menu bar in the page: drawn from the menus of the page's type key,
// driven by the mouse and by the keyboard as a desktop menu is (F10, arrow
// keys, Home and End, Escape, Tab, the character grids), and the shortcuts
// of its entries. Choosing an entry hands it to `declencher`.
import { menusDe, texteRaccourci, entreeDeTouche, raccourciAffiche } from './menus.js';
import { traductionDe } from '../../interface/traduction.js';

// The bar's style; the themed palette (body.theme-qb) overrides its colours.
// Its type is the desktop's interface font (modern.css says why no Windows family).
const STYLES = `
#qb-menu { position: relative; z-index: 20; display: flex; gap: 2px; padding: 0 6px; font: 14px var(--qb-police-bureau, system-ui), sans-serif;
  background: #f3f3f3; border-bottom: 1px solid #ccc; user-select: none; -webkit-user-select: none; }
#qb-menu .qb-m { position: relative; }
#qb-menu .qb-mb { padding: 5px 12px; border: 0; background: none; color: inherit; font: inherit; cursor: default; }
#qb-menu .qb-mb:hover, #qb-menu .qb-m.ouvert > .qb-mb, #qb-menu .qb-mb:focus-visible { background: #dde6f3; }
#qb-menu .qb-panel { display: none; position: absolute; top: 100%; left: 0; min-width: 260px; padding: 3px 0;
  background: #fff; color: #222; border: 1px solid #bbb; box-shadow: 0 4px 14px rgba(0, 0, 0, .18); }
#qb-menu .qb-m:hover > .qb-panel, #qb-menu .qb-m.ouvert > .qb-panel,
#qb-menu .qb-has:hover > .qb-panel, #qb-menu .qb-has.ouvert > .qb-panel { display: block; }
#qb-menu.qb-choisi .qb-m:not(.ouvert):hover > .qb-panel, #qb-menu.qb-choisi .qb-has:not(.ouvert):hover > .qb-panel { display: none; }
#qb-menu .qb-i { position: relative; display: flex; justify-content: space-between; gap: 24px; padding: 4px 14px;
  white-space: nowrap; cursor: default; outline: none; }
#qb-menu .qb-i:hover, #qb-menu .qb-i:focus { background: #dde6f3; }
#qb-menu .qb-i:focus-visible { outline: 2px solid #2f6fd0; outline-offset: -2px; }
#qb-menu .qb-i kbd { font: 12px inherit; font-family: inherit; color: #777; }
#qb-menu .qb-i .qb-fleche { color: #777; }
#qb-menu hr { margin: 3px 0; border: 0; border-top: 1px solid #ddd; }
#qb-menu .qb-sub { top: -4px; left: 100%; min-width: 150px; }
#qb-menu .qb-sub.qb-chars { display: none; grid-template-columns: repeat(6, minmax(30px, 1fr)); gap: 2px; width: 230px;
  min-width: 0; padding: 6px; box-sizing: border-box; }
#qb-menu .qb-has:hover > .qb-sub.qb-chars, #qb-menu .qb-has.ouvert > .qb-sub.qb-chars { display: grid; }
#qb-menu.qb-choisi .qb-has:not(.ouvert):hover > .qb-sub.qb-chars { display: none; }
#qb-menu .qb-chars .qb-i { justify-content: center; min-width: 30px; padding: 4px 0; border: 1px solid #e2e2e2; }
body.theme-qb #qb-menu { background: var(--qb-surface); color: var(--qb-text); border-bottom-color: var(--qb-border); }
body.theme-qb #qb-menu .qb-mb, body.theme-qb #qb-menu .qb-i { border-radius: 6px; }
body.theme-qb #qb-menu .qb-panel { background: var(--qb-surface); color: var(--qb-text); border-color: var(--qb-border);
  border-radius: var(--qb-radius-s, 11px); box-shadow: var(--qb-ombre, 0 4px 14px rgba(0, 0, 0, .18)); }
body.theme-qb #qb-menu .qb-mb:hover, body.theme-qb #qb-menu .qb-m.ouvert > .qb-mb, body.theme-qb #qb-menu .qb-mb:focus-visible,
body.theme-qb #qb-menu .qb-i:hover, body.theme-qb #qb-menu .qb-i:focus { background: var(--qb-primary-soft); }
body.theme-qb #qb-menu .qb-i kbd, body.theme-qb #qb-menu .qb-i .qb-fleche { color: var(--qb-muted); }
body.theme-qb #qb-menu hr { border-top-color: var(--qb-border); }
body.theme-qb #qb-menu .qb-chars .qb-i { border-color: var(--qb-border); }
`;

/** Adds the bar's style element (id qb-style) to the head, once. */
export function injecterStyles(cssEnPlus = '', doc = globalThis.document) {
  if (doc.getElementById('qb-style')) return;
  const style = doc.createElement('style');
  style.id = 'qb-style';
  style.textContent = STYLES + (cssEnPlus || '');
  doc.head.append(style);
}

const CHAMPS_TEXTE = new Set(['text', 'search', 'url', 'email', 'tel', '']);
const estChampTexte = (e) => !!e && (e.tagName === 'TEXTAREA' || (e.tagName === 'INPUT' && CHAMPS_TEXTE.has(e.type)));

/**
 * The text field the editing roles work on: the focused text area or text
 * input, else the one `dernier()` answers, the page's last field (when still
 * in the page), else null.
 */
export function champActif(fenetre = globalThis, dernier = null) {
  const doc = fenetre.document;
  if (estChampTexte(doc.activeElement)) return doc.activeElement;
  const cible = typeof dernier === 'function' ? dernier() : null;
  return cible && cible.isConnected ? cible : null;
}

const CARS_PAR_LIGNE = 6;

// The parts below share the bar's record `m`: the document, the bar, its
// top menus ({ m, bouton, panel }), each item's entry, the element to give
// the focus back to, and the page's choices (raccourcis, declencher).

// ---------------------------------------------------------------- focus

// The bar keeps the element that had the focus before it took it.
function suivreFocus(m) {
  m.barre.addEventListener('focusin', (e) => {
    if (!m.rendre && e.relatedTarget && !m.barre.contains(e.relatedTarget)) m.rendre = e.relatedTarget;
  });
}

function rendreFocus(m) {
  const r = m.rendre;
  m.rendre = null;
  if (r && r.isConnected) r.focus();
  else if (m.barre.contains(m.doc.activeElement)) m.doc.activeElement.blur();
}

// ---------------------------------------------------------------- open and close

const ouverts = (m) => [...m.barre.querySelectorAll('.ouvert')];

function fermerTout(m) {
  for (const o of ouverts(m)) {
    o.classList.remove('ouvert');
    o.querySelector(':scope > [aria-expanded]')?.setAttribute('aria-expanded', 'false');
  }
}

// the element whose aria-expanded follows a menu or a submenu
const declencheur = (noeud) => (noeud.classList.contains('qb-m') ? noeud.querySelector(':scope > .qb-mb') : noeud);

function ouvrir(m, noeud) {
  m.barre.classList.remove('qb-choisi');
  noeud.classList.add('ouvert');
  declencheur(noeud).setAttribute('aria-expanded', 'true');
}

function fermer(noeud) {
  for (const o of [noeud, ...noeud.querySelectorAll('.ouvert')]) {
    o.classList.remove('ouvert');
    declencheur(o).setAttribute('aria-expanded', 'false');
  }
}

// Only one menu button is in the tab order: the one last focused.
function tabulable(m, bouton) {
  for (const { bouton: b } of m.menus) b.tabIndex = b === bouton ? 0 : -1;
}

const itemsDe = (panel) => [...panel.children].filter((c) => c.classList.contains('qb-i'));

function premierItem(panel) {
  const items = itemsDe(panel);
  if (items.length) items[0].focus();
}

function ouvrirMenu(m, i, focusItem) {
  const { m: menu, bouton, panel } = m.menus[(i + m.menus.length) % m.menus.length];
  fermerTout(m);
  ouvrir(m, menu);
  tabulable(m, bouton);
  if (focusItem) premierItem(panel);
  else bouton.focus();
}

const indexMenu = (m, noeud) => m.menus.findIndex(({ m: menu }) => menu.contains(noeud));

// ---------------------------------------------------------------- drawing

// A chosen entry closes its menu, even under the pointer: the panels
// that the pointer opens by hovering stay shut until it has left the bar
// (the entry may open a dialog over the page, which the menu must not
// cover).
function choisir(m, entree) {
  fermerTout(m);
  m.barre.classList.add('qb-choisi');
  rendreFocus(m);
  m.declencher(entree);
}

// An item of a panel: a submenu's opener, or an entry.
function item(m, n) {
  const { el } = m;
  const it = el('div', { class: 'qb-i', role: 'menuitem', tabindex: '-1' }, [el('span', {}, [n.label])]);
  m.entrees.set(it, n);
  if (n.submenu) {
    it.classList.add('qb-has');
    it.setAttribute('aria-haspopup', 'menu');
    it.setAttribute('aria-expanded', 'false');
    it.append(el('span', { class: 'qb-fleche', 'aria-hidden': 'true' }, ['▸']), panneau(m, n.submenu, true));
    it.addEventListener('click', (e) => {
      e.stopPropagation();
      if (e.target.closest('.qb-i') !== it) return;
      if (it.classList.contains('ouvert')) fermer(it);
      else ouvrir(m, it);
    });
  } else {
    if (raccourciAffiche(n, m.raccourcis)) it.append(el('kbd', {}, [texteRaccourci(n.accel)]));
    it.addEventListener('click', (e) => {
      e.stopPropagation();
      choisir(m, n);
    });
  }
  return it;
}

// A menu's panel (a submenu of characters is a grid).
function panneau(m, liste, sous) {
  const panel = m.el('div', { class: sous ? 'qb-panel qb-sub' : 'qb-panel', role: 'menu' });
  if (sous && liste.length && liste.every((n) => !n.submenu && typeof n.label === 'string' && [...n.label].length === 1)) {
    panel.classList.add('qb-chars');
  }
  for (const n of liste) {
    if (n.type === 'separator') panel.append(m.el('hr', { role: 'separator' }));
    else panel.append(item(m, n));
  }
  return panel;
}

// A top menu: its button and its panel.
function menuHaut(m, menu, i) {
  const bouton = m.el('button', {
    type: 'button', class: 'qb-mb', role: 'menuitem', 'aria-haspopup': 'menu', 'aria-expanded': 'false',
    tabindex: i === 0 ? '0' : '-1',
  }, [menu.label]);
  const panel = panneau(m, menu.submenu, false);
  const noeud = m.el('div', { class: 'qb-m' }, [bouton, panel]);
  m.menus.push({ m: noeud, bouton, panel });
  bouton.addEventListener('click', (e) => {
    e.stopPropagation();
    const etaitOuvert = noeud.classList.contains('ouvert');
    fermerTout(m);
    if (!etaitOuvert) ouvrir(m, noeud);
  });
  bouton.addEventListener('focus', () => tabulable(m, bouton));
  // while a menu is open, the pointer moves the opening from menu to menu
  noeud.addEventListener('mouseenter', () => {
    if (ouverts(m).length && !noeud.classList.contains('ouvert')) {
      fermerTout(m);
      ouvrir(m, noeud);
    }
  });
  m.barre.append(noeud);
}

// The pointer: the field being edited keeps the focus when the bar is
// pressed; a pointer met outside the bar lets hovering open the panels
// again; a click elsewhere closes them.
function suivrePointeur(m) {
  const { barre, doc } = m;
  barre.addEventListener('mousedown', (e) => e.preventDefault());
  doc.addEventListener('pointermove', (e) => {
    if (!barre.contains(e.target)) barre.classList.remove('qb-choisi');
  });
  doc.addEventListener('click', (e) => { if (!barre.contains(e.target)) fermerTout(m); });
}

// ---------------------------------------------------------------- keys on the bar

function toucheBouton(m, e, bouton) {
  const { menus } = m;
  const i = menus.findIndex((x) => x.bouton === bouton);
  const estOuvert = menus[i].m.classList.contains('ouvert');
  switch (e.key) {
    case 'ArrowDown': case 'Enter': case ' ':
      ouvrirMenu(m, i, true);
      return true;
    case 'ArrowRight': case 'ArrowLeft': {
      const j = i + (e.key === 'ArrowRight' ? 1 : -1);
      if (estOuvert) ouvrirMenu(m, j, false);
      else {
        const b = menus[(j + menus.length) % menus.length].bouton;
        tabulable(m, b);
        b.focus();
      }
      return true;
    }
    case 'Escape':
      fermerTout(m);
      rendreFocus(m);
      return true;
    default:
      return false;
  }
}

function toucheGrille(e, it, items) {
  const i = items.indexOf(it);
  const aller = (j) => items[j].focus();
  switch (e.key) {
    case 'ArrowDown': aller(Math.min(i + CARS_PAR_LIGNE, items.length - 1)); return true;
    case 'ArrowUp': aller(Math.max(i - CARS_PAR_LIGNE, 0)); return true;
    case 'ArrowRight': aller((i + 1) % items.length); return true;
    case 'ArrowLeft':
      if (i % CARS_PAR_LIGNE !== 0) {
        aller(i - 1);
        return true;
      }
      return false; // the start of a row leaves the grid, as ArrowLeft in any submenu
    default: return false;
  }
}

// A submenu opened from its item, its first item focused.
function entrerSousMenu(m, it) {
  ouvrir(m, it);
  premierItem(it.querySelector(':scope > .qb-panel'));
}

// Escape or ArrowLeft in a panel: back to the submenu's item, or the top menu's button.
function sortirDuPanneau(m, it, sous, parent) {
  if (sous) {
    fermer(parent);
    parent.focus();
    return;
  }
  const { bouton } = m.menus[indexMenu(m, it)];
  fermerTout(m);
  bouton.focus();
}

function toucheItem(m, e, it) {
  const panel = it.parentElement;
  const items = itemsDe(panel);
  const sous = panel.classList.contains('qb-sub');
  const parent = sous ? panel.parentElement : null;
  if (panel.classList.contains('qb-chars') && toucheGrille(e, it, items)) return true;
  const i = items.indexOf(it);
  switch (e.key) {
    case 'ArrowDown': items[(i + 1) % items.length].focus(); return true;
    case 'ArrowUp': items[(i - 1 + items.length) % items.length].focus(); return true;
    case 'Home': items[0].focus(); return true;
    case 'End': items[items.length - 1].focus(); return true;
    case 'ArrowRight':
      if (it.classList.contains('qb-has')) entrerSousMenu(m, it);
      else ouvrirMenu(m, indexMenu(m, it) + 1, true);
      return true;
    case 'ArrowLeft':
      if (sous) sortirDuPanneau(m, it, sous, parent);
      else ouvrirMenu(m, indexMenu(m, it) - 1, true);
      return true;
    case 'Escape':
      sortirDuPanneau(m, it, sous, parent);
      return true;
    case 'Enter': case ' ':
      if (it.classList.contains('qb-has')) entrerSousMenu(m, it);
      else it.click();
      return true;
    case 'Tab':
      fermerTout(m);
      return false; // the focus moves on as Tab moves it
    default:
      return false;
  }
}

function clavierBarre(m) {
  m.barre.addEventListener('keydown', (e) => {
    if (e.key === 'F10') return; // the page's handler below
    const cible = e.target;
    let fait = false;
    if (cible.classList.contains('qb-mb')) fait = toucheBouton(m, e, cible);
    else if (cible.classList.contains('qb-i')) fait = toucheItem(m, e, cible);
    if (fait) {
      e.preventDefault();
      e.stopPropagation();
    }
  });
}

// ---------------------------------------------------------------- keys of the page

// F10 takes the focus to the bar and back; the entries' shortcuts.
function clavierPage(m) {
  const { doc, barre, menus } = m;
  doc.addEventListener('keydown', (e) => {
    if (e.key === 'F10' && !e.ctrlKey && !e.altKey && !e.metaKey) {
      e.preventDefault();
      if (barre.contains(doc.activeElement)) {
        fermerTout(m);
        rendreFocus(m);
      } else {
        if (!m.rendre && doc.activeElement && doc.activeElement !== doc.body) m.rendre = doc.activeElement;
        tabulable(m, menus[0].bouton);
        menus[0].bouton.focus();
      }
      return;
    }
    const entree = entreeDeTouche(m.donnees, e, m.raccourcis);
    if (!entree) return;
    e.preventDefault();
    m.declencher(entree);
  });
}

/**
 * Builds the bar of the page's type key, inserts it as the body's first
 * child and installs its keys. options: raccourcis (the handled shortcuts,
 * without "CmdOrCtrl+"), declencher (called with the chosen entry),
 * cssEnPlus. Answers the bar.
 */
export function construireMenu(type, { raccourcis = [], declencher = () => {}, cssEnPlus = '' } = {}, fenetre = globalThis) {
  const doc = fenetre.document;
  const T = traductionDe(fenetre);
  const donnees = menusDe(type, T); // the menus of the type, as data
  injecterStyles(cssEnPlus, doc);
  const el = (balise, attributs = {}, enfants = []) => {
    const e = doc.createElement(balise);
    for (const [a, v] of Object.entries(attributs)) e.setAttribute(a, v);
    e.append(...enfants);
    return e;
  };
  const m = {
    doc,
    el,
    raccourcis,
    declencher,
    donnees,
    barre: el('div', { id: 'qb-menu', role: 'menubar', 'aria-label': T('Menu') }),
    entrees: new WeakMap(), // item → its entry
    menus: [],
    rendre: null,
  };
  suivreFocus(m);
  m.donnees.forEach((menu, i) => menuHaut(m, menu, i));
  suivrePointeur(m);
  clavierBarre(m);
  clavierPage(m);
  doc.body.prepend(m.barre);
  return m.barre;
}
