// The floating bar: once the header is complete, the toolbar becomes a bar
// floating at the bottom of the work (undo, redo | save, open | configure |
// "⋯"), the page's own controls and the creation buttons go to an action
// group at the top right, and every other button to the "⋯" menu.
//
// Loaded deferred; it arranges when the shell says the header is complete
// (or has said so before this script ran), else when the preview button
// appears, else after about 4 s.
//
// Bundled on its own into flottant.js (installerFlottant(window) at load).
import { EVENEMENT_ENTETE, MARQUE_ENTETE } from './evenements.js';
import { traductionDe } from '../../interface/traduction.js';

export const PERIODE_MS = 50;
export const ESSAIS = 80;
// Windows up to the editors' own width, where a tool's other create buttons
// wait in the "⋯" menu so that the header keeps one line.
export const REQUETE_ETROITE = '(max-width: 1200px)';
const GARDES = ['t-annuler', 't-retablir', 't-enreg', 't-ouvrir', 't-config'];
const ORDRE_MENU = ['t-nouveau', 't-enreg-sous', 't-papier', 't-son', 'b-image', 'o-co'];

export function installerFlottant(fenetre) {
  const doc = fenetre.document;
  const T = traductionDe(fenetre);
  const $ = (s) => doc.querySelector(s);

  function ranger() {
    const barre = $('#entete .barre') || $('.barre');
    if (!barre || barre.dataset.flottant === '1') return;
    barre.dataset.flottant = '1';
    const entete = barre.closest('#entete') || barre.parentElement;

    // 1. The action group, top right.
    const actions = doc.createElement('div');
    actions.className = 'ent-actions';
    const enfants = [...barre.children];
    for (const c of enfants) {
      if (c.tagName !== 'BUTTON' && !c.classList.contains('sep') && !c.classList.contains('espace-flexible')) actions.append(c);
    }
    for (const id of ['t-apercu-live', 't-apercu']) {
      const b = doc.getElementById(id);
      if (b && barre.contains(b)) actions.append(b);
    }
    for (const b of [...barre.querySelectorAll('[data-creer]')]) actions.append(b);
    entete.append(actions);

    // 2 and 3. What stays in the floating bar; the rest goes to the menu.
    const gardes = GARDES.map((id) => doc.getElementById(id)).filter((b) => b && barre.contains(b));
    const autres = [...barre.querySelectorAll('button')].filter((b) => !gardes.includes(b));
    const coLigne = doc.getElementById('o-co');
    if (coLigne && !autres.includes(coLigne)) autres.push(coLigne);
    const rang = (b) => {
      const i = ORDRE_MENU.indexOf(b.id);
      return i < 0 ? ORDRE_MENU.length : i;
    };
    const dansMenu = autres.map((b, i) => [b, i]).sort((a, b) => rang(a[0]) - rang(b[0]) || a[1] - b[1]).map(([b]) => b);
    const menu = doc.createElement('div');
    menu.id = 'menu-plus';
    menu.setAttribute('role', 'menu');
    menu.hidden = true;
    for (const b of dansMenu) {
      b.classList.remove('icone-seule');
      b.setAttribute('role', 'menuitem');
      menu.append(b);
    }

    // 3b. With several create buttons, the main one stays last in the action
    // group; the others stand before it in a wide window, and wait first in
    // the menu while the window is no wider than the editors' own width. The
    // main one follows the file's format (coqueFormat): the places follow it.
    const creations = [...actions.querySelectorAll('[data-creer]')];
    const etroite = creations.length > 1 ? fenetre.matchMedia?.(REQUETE_ETROITE) : null;
    const placerCreations = () => {
      const principal = creations.find((b) => b.classList.contains('principal')) ?? creations[0];
      const autres = creations.filter((b) => b !== principal);
      principal.removeAttribute('role');
      if (etroite?.matches) {
        for (const b of autres) b.setAttribute('role', 'menuitem');
        menu.prepend(...autres);
        actions.append(principal);
      } else {
        for (const b of autres) b.removeAttribute('role');
        actions.append(...autres, principal);
      }
    };
    if (etroite) {
      placerCreations();
      etroite.addEventListener?.('change', placerCreations);
      const suivre = new fenetre.MutationObserver(placerCreations);
      for (const b of creations) suivre.observe(b, { attributes: true, attributeFilter: ['class'] });
    }

    // 4. The "⋯" button.
    const plus = doc.createElement('button');
    plus.type = 'button';
    plus.id = 't-plus';
    plus.textContent = '⋯';
    // (the tip names the paper worksheet only where the menu offers it)
    plus.title = dansMenu.some((b) => b.id === 't-papier' && !b.hidden)
      ? T('Autres actions : nouveau, enregistrer sous, fiche papier…') : T('Autres actions : nouveau, enregistrer sous…');
    plus.setAttribute('aria-label', T('Autres actions'));
    plus.setAttribute('aria-haspopup', 'menu');
    plus.setAttribute('aria-expanded', 'false');
    plus.setAttribute('aria-controls', 'menu-plus');
    const visibles = () => [...menu.querySelectorAll('button')].filter((b) => !b.hidden && !b.disabled);
    const ouvrir = (focaliser) => {
      menu.hidden = false;
      plus.setAttribute('aria-expanded', 'true');
      if (focaliser) visibles()[0]?.focus();
    };
    const fermer = (rendreFocus) => {
      if (menu.hidden) return;
      menu.hidden = true;
      plus.setAttribute('aria-expanded', 'false');
      if (rendreFocus) plus.focus();
    };
    plus.addEventListener('click', () => (menu.hidden ? ouvrir(true) : fermer(false)));
    menu.addEventListener('click', () => fermer(false));
    doc.addEventListener('pointerdown', (e) => {
      if (!menu.hidden && !menu.contains(e.target) && !plus.contains(e.target)) fermer(false);
    }, true);
    doc.addEventListener('keydown', (e) => {
      if (menu.hidden) return;
      if (e.key === 'Escape') {
        e.preventDefault();
        e.stopImmediatePropagation();
        fermer(true);
        return;
      }
      if (!menu.contains(doc.activeElement)) return;
      const liste = visibles();
      const i = liste.indexOf(doc.activeElement);
      const aller = { ArrowDown: i + 1, ArrowUp: i - 1, Home: 0, End: liste.length - 1 }[e.key];
      if (aller === undefined) return;
      e.preventDefault();
      liste[(aller + liste.length) % liste.length]?.focus();
    }, true);

    // 5. The floating bar itself.
    const sep = () => {
      const s = doc.createElement('span');
      s.className = 'sep';
      s.setAttribute('aria-hidden', 'true');
      return s;
    };
    const par = (ids) => ids.map((id) => doc.getElementById(id)).filter((b) => b && gardes.includes(b));
    // (a hidden button stays hidden in its place; a group with nothing shown gets no separator)
    const groupes = [par(['t-annuler', 't-retablir']), par(['t-enreg', 't-ouvrir']), par(['t-config'])].filter((g) => g.length);
    barre.replaceChildren();
    for (const g of groupes) {
      barre.append(...g);
      if (g.some((b) => !b.hidden)) barre.append(sep());
    }
    const boite = doc.createElement('span');
    boite.className = 'plus';
    boite.append(plus, menu);
    barre.append(boite);
    barre.classList.add('flottante');
    barre.setAttribute('role', 'toolbar');
    barre.setAttribute('aria-label', T('Actions'));

    // 6. Tool rows of pages without a list column: under the title.
    const espace = doc.getElementById('espace');
    const travail = doc.getElementById('travail');
    for (const o of espace ? [...espace.querySelectorAll(':scope > .outils')] : []) {
      o.classList.add('outils-haut');
      espace.insertBefore(o, travail);
    }

    // 7. On request, the menu open at once.
    if (new URL(fenetre.location.href).searchParams.get('menu') === '1') ouvrir(false);
  }

  doc.addEventListener(EVENEMENT_ENTETE, ranger);
  if (doc.body?.dataset[MARQUE_ENTETE] === '1') ranger();
  let essais = 0;
  const regarder = () => {
    const barre = $('.barre');
    if (barre?.dataset.flottant === '1') return;
    if (doc.getElementById('t-apercu') || essais >= ESSAIS) {
      ranger();
      return;
    }
    essais += 1;
    fenetre.setTimeout(regarder, PERIODE_MS);
  };
  regarder();
  return { ranger };
}
