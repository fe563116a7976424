// The editors' shell: writes the markup every editor shares (file buttons,
// Configure, title field, status text) around a page's own, then rearranges
// it all (toolbar, title field, work area, list buttons, status line) into
// the common layout: the side bar of navigation, the header with the file
// name and the actions, the work area with an optional properties panel,
// and the status bar. Runs once, when the tool's editor starts (the page's
// markup parsed); the toolbar is regrouped once the editor core has added
// its buttons.
//
// Installed by the editor (../editeur.js, installerCoque(window, outil, ...)
// with the tool's descriptor) and by the unit window, after the icons. The
// parts below share the record `s` of the window (its document, body,
// translation, icons...).
import { entreesOutils, infobulle, etatEnregistrement } from './outils.js';
import { annoncerEntete } from './evenements.js';
import { fabrique } from '../noyau/fenetre.js';
import { enumerer } from '../../interface/langue.js';
import { traductionDe } from '../../interface/traduction.js';
import { EXTENSIONS_OUTILS } from '../../../moteur/catalogue.mjs';

export const CLE_NAV_REDUITE = 'qb-nav-reduite';
export const CLE_THEME_PREFERENCE = 'qb-theme-preference';

// Toolbar buttons that get an icon in place of their leading symbol.
const ICONES_BARRE = [
  ['#b-image', 'image'], ['#t-scorm', 'package'], ['#t-nouveau', 'file-plus'], ['#t-ouvrir', 'folder-open'],
  ['#t-enreg', 'save'], ['#t-enreg-sous', 'save'], ['#t-son', 'volume-2'], ['#t-config', 'settings'], ['#t-oral', 'mic'], ['#t-papier', 'printer'], ['#t-ia', 'sparkles'],
];
const ICONES_OUTILS = [
  ['#o-ajout', 'plus'], ['#o-suppr', 'trash-2'], ['#o-haut', 'arrow-up'], ['#o-bas', 'arrow-down'],
  ['#c-load', 'folder-open'], ['#c-save', 'save'], ['#c-saveas', 'save'], ['#o-son', 'headphones'],
];
const SYMBOLE_EN_TETE = /^[^\p{L}\p{N}«"'(]+/u;

// ---------------------------------------------------------------- the markup

// 0 to 2: the baseline styles, the page's own texts, and the markup every
// editor shares, written here once around the page's own: the file buttons
// before its toolbar items, Configure after its create buttons (hidden
// where the toolbar says data-sans-config), the title row, the status text.
// What a page writes itself is kept. Answers the toolbar.
function ecrireBalisage(s) {
  const { fenetre, corps, T, el, $ } = s;
  if (!$('link[href="styles-globaux.css"]')) s.doc.head.append(el('link', { rel: 'stylesheet', href: 'styles-globaux.css' }));
  fenetre.traduirePage?.(corps);
  let barre = $('.barre');
  if (!barre) {
    barre = el('div', { class: 'barre' });
    corps.prepend(barre);
  }
  if (!$('#t-nouveau')) {
    barre.prepend(...[
      ['t-nouveau', T('Nouveau')], ['t-ouvrir', T('Ouvrir')], ['t-enreg', T('Enregistrer')], ['t-enreg-sous', T('Enregistrer sous')],
    ].map(([id, texte]) => el('button', { id, type: 'button' }, [texte])));
  }
  if (!$('#t-config')) {
    const config = el('button', { id: 't-config', type: 'button', hidden: barre.hasAttribute('data-sans-config') }, [T('Configurer...')]);
    const creations = barre.querySelectorAll('[data-creer]');
    if (creations.length) creations[creations.length - 1].after(config);
    else barre.append(config);
  }
  if (!$('#titre')) {
    barre.after(el('div', { class: 'titre' }, [
      el('label', { for: 'titre' }, [T('Titre :')]), ' ',
      el('input', { id: 'titre', type: 'text', placeholder: T("Titre de l'exercice"), autocomplete: 'off' }),
    ]));
  }
  if (!$('#etat')) ($('.outils') ?? corps).append(el('span', { id: 'etat', class: 'etat' }));
  return barre;
}

// A button of the side bar.
function boutonNav(s, { symbole, libelle, detail, id, classe }) {
  const { el } = s;
  // named by its label (the symbol, a letter on a dot for a tool, is hidden from screen readers)
  const b = el('button', { type: 'button', class: `nav-b${classe ? ` ${classe}` : ''}`, id, title: infobulle(libelle, detail) }, [
    el('span', { class: 'sym', 'aria-hidden': 'true' }, [symbole]),
    el('span', { class: 'lib' }, [libelle]),
  ]);
  return b;
}

// A tool's (or the unit builder's) button of the side bar.
function boutonOutil(s, e) {
  const b = boutonNav(s, { symbole: e.lettre, libelle: e.nom, detail: e.detail, classe: 'nav-outil' });
  b.querySelector('.sym').classList.add('pastille');
  b.querySelector('.sym').style.setProperty('--pastille', e.couleur);
  b.querySelector('.lib').setAttribute('translate', 'no');
  b.dataset.type = e.type;
  if (e.courant) b.setAttribute('aria-current', 'page');
  else b.addEventListener('click', () => s.hp()?.ouvrirEditeur?.(e.type).catch(() => {}));
  return b;
}

// 3. The side bar: the program, home, the tools, the unit builder, the
// manual, and at its foot "open an exercise" and the narrow bar's switch.
function construireNav(s, basculerReduit) {
  const { corps, T, el, $, hp } = s;
  const nav = el('nav', { id: 'nav', 'aria-label': T('Navigation') });
  const rubrique = (texte) => el('div', { class: 'nav-rubrique', role: 'presentation' }, [el('span', {}, [texte])]);

  const marque = el('div', { class: 'nav-marque' }, [
    el('img', { src: 'icone-bouton.png', alt: '' }), el('span', { translate: 'no' }, ['Quillamberton']),
  ]);
  const accueil = boutonNav(s, { symbole: '🏠', libelle: T('Accueil'), detail: T("Revenir à la page d'accueil de Quillamberton"), classe: 'nav-accueil' });
  accueil.addEventListener('click', () => hp()?.accueil?.().catch(() => {}));
  const haut = el('div', { class: 'nav-haut' }, [marque, accueil]);

  const entrees = entreesOutils(s.outil.cle, T);
  const propre = entrees.find((e) => e.courant);
  if (propre) {
    corps.style.setProperty('--type', propre.couleur);
    corps.style.setProperty('--type-icone', `url("${propre.image}")`);
  }
  haut.append(rubrique(T('Exercices')));
  for (const e of entrees.filter((x) => x.genre === 'outil')) haut.append(boutonOutil(s, e));
  haut.append(rubrique(T('Assembler')));
  for (const e of entrees.filter((x) => x.genre !== 'outil')) haut.append(boutonOutil(s, e));
  haut.append(rubrique(T('Ressources')));
  const manuel = boutonNav(s, { symbole: '📖', libelle: T('Manuel'), classe: 'nav-manuel' });
  manuel.addEventListener('click', () => hp()?.manuel?.().catch(() => {}));
  haut.append(manuel);

  const ouvrir = boutonNav(s, {
    symbole: '📂', libelle: T('Ouvrir un exercice…'), detail: T('Ouvrir un fichier {0}', enumerer(EXTENSIONS_OUTILS.map((e) => `.${e}`), T, { ou: true })), classe: 'nav-ouvrir',
  });
  ouvrir.addEventListener('click', () => $('#t-ouvrir')?.click());
  const reduire = boutonNav(s, { symbole: '‹‹', libelle: T('Réduire'), id: 'b-reduire', classe: 'nav-reduire' });
  reduire.addEventListener('click', () => basculerReduit(!corps.classList.contains('nav-reduite')));
  const bas = el('div', { class: 'nav-bas' }, [ouvrir, reduire]);
  nav.append(haut, bas);
  return {
    nav, bas, accueil, manuel, ouvrir, reduire,
  };
}

// 4. The header: the menu button of narrow windows, the tool's name and the
// file label, the toolbar. The main create button: the first one, until the
// file's format names another (creerFormat below); each keeps its own tip.
function construireEntete(s, barre) {
  const { T, el, $ } = s;
  const boutonMenu = el('button', { type: 'button', id: 'b-nav', title: T('Ouvrir le menu'), 'aria-label': T('Menu'), 'aria-expanded': 'false', 'aria-controls': 'nav' }, ['☰']);
  const fichier = el('span', { id: 'coque-fichier' }, [T('sans titre')]);
  const qui = el('div', { class: 'qui' }, [el('b', { translate: 'no' }, [s.outil.nom ?? '']), fichier]);
  const entete = el('header', { id: 'entete' }, [boutonMenu, qui]);
  entete.append(barre);
  const boutonsCreer = [...barre.querySelectorAll('[data-creer]')];
  const tipsCreer = new Map(boutonsCreer.map((b) => [b, b.title]));
  const creer = boutonsCreer[0];
  if (creer) {
    creer.classList.add('principal');
    if (!creer.title) creer.title = T('Créer la page Web (Ctrl+E)');
  }
  for (const [id, texte] of [
    ['#t-nouveau', T('Nouvel exercice (Ctrl+N)')], ['#t-ouvrir', T('Ouvrir un exercice (Ctrl+O)')],
    ['#t-enreg', T('Enregistrer (Ctrl+S)')], ['#t-enreg-sous', T('Enregistrer sous (Ctrl+Maj+S)')],
  ]) {
    const b = $(id, barre);
    if (b && !b.title) b.title = texte;
  }
  return {
    entete, boutonMenu, fichier, boutonsCreer, tipsCreer,
  };
}

// 5. The working space: the header, the title and format rows, the work
// area with the page's zone, and the list buttons beside their list (or
// under the work when the page has no list column).
function construireEspace(s, entete) {
  const { el, $ } = s;
  const espace = el('main', { id: 'espace' }, [entete]);
  for (const sel of ['.titre', '.formatbar']) {
    const e = $(sel);
    if (e) espace.append(e);
  }
  const travail = el('div', { id: 'travail' });
  const zone = $('.corps') || $('.zone');
  if (zone) travail.append(zone);
  espace.append(travail);
  const outils = $('.outils');
  if (outils) {
    if (!outils.querySelector('button, input, select, textarea')) outils.remove();
    else {
      const liste = zone && [...zone.children].find((c) => c.classList.contains('liste'));
      if (liste) {
        const colonne = el('div', { class: 'col-liste' });
        liste.replaceWith(colonne);
        colonne.append(liste, outils);
      } else {
        espace.append(outils);
      }
    }
  }
  return { espace, travail };
}

// 6. The properties panel, and its header button with the count of the
// check's problems.
function construireProprietes(s, { travail, entete, barre, tiroirs }) {
  const { fenetre, T, el } = s;
  const props = el('aside', { id: 'props', 'aria-label': T('Propriétés') });
  travail.append(props);
  const badge = el('span', { class: 'badge', hidden: true });
  const boutonProps = el('button', { type: 'button', id: 'b-props', title: T('Afficher les propriétés et la vérification'), 'aria-expanded': 'false', 'aria-controls': 'props' }, [
    el('span', { class: 'lib' }, [T('Propriétés')]), badge,
  ]);
  entete.insertBefore(boutonProps, barre);
  const compter = () => {
    const n = props.querySelectorAll('.verif li.pb').length;
    badge.hidden = n === 0;
    badge.textContent = n ? `⚠ ${n}` : '';
    boutonProps.setAttribute('aria-label', n ? T('Propriétés — {0} problème(s)', n) : T('Propriétés'));
  };
  compter();
  new fenetre.MutationObserver(compter).observe(props, { childList: true, subtree: true, attributes: true, attributeFilter: ['class'] });
  boutonProps.addEventListener('click', () => tiroirs.basculer('props-ouvert', boutonProps, props, ['select, input, textarea, button']));
}

// 7. The status bar: the save state, then the status text.
function construireStatut(s, espace, etat) {
  const { T, el } = s;
  const point = el('span', { class: 'point', 'aria-hidden': 'true' });
  const texteEnreg = el('span', { class: 'texte' }, [T('Enregistré')]);
  const enreg = el('span', { class: 'enreg' }, [point, texteEnreg]);
  const statut = el('footer', { id: 'statut' }, [enreg]);
  // What the status line says (a page created, a file saved, the counts) is
  // told to screen readers when it changes.
  if (etat) {
    etat.setAttribute('role', 'status');
    statut.append(etat);
  }
  espace.append(statut);
  return { texteEnreg, enreg };
}

// ---------------------------------------------------------------- what the shell follows

/**
 * The header's file label and the status bar's save state. When the label
 * is cut, the file's name gives way: " — modifié" around it stays in sight.
 */
function creerEtatFichier(s, fichier, { texteEnreg, enreg }) {
  const { T, el } = s;
  return function coqueEtat(nomFichier, modifie) {
    const e = etatEnregistrement(nomFichier, modifie, T);
    const nom = nomFichier || T('sans titre');
    const i = e.fichier.indexOf(nom);
    fichier.replaceChildren(...(i < 0 ? [el('span', { class: 'nom' }, [e.fichier])]
      : [e.fichier.slice(0, i), el('span', { class: 'nom' }, [nom]), e.fichier.slice(i + nom.length)].filter((x) => x !== '')));
    fichier.title = e.fichier;
    texteEnreg.textContent = e.etat;
    enreg.dataset.point = e.point;
  };
}

// The narrow side bar's button: its text and icon for `reduite`.
function dessinerReduire(s, reduire, reduite) {
  const texte = reduite ? s.T('Agrandir le menu') : s.T('Réduire le menu');
  reduire.title = texte;
  reduire.setAttribute('aria-label', texte);
  reduire.setAttribute('aria-expanded', reduite ? 'false' : 'true');
}

/** Narrow side bar, kept for every editor: the switch (the reduce button's element is given once built). */
function creerReduit(s, nav) {
  const { corps, fenetre } = s;
  return function basculerReduit(oui) {
    const { reduire } = nav();
    corps.classList.toggle('nav-reduite', !!oui);
    dessinerReduire(s, reduire, oui);
    const sym = reduire.querySelector('.sym');
    if (corps.classList.contains('theme-qb')) sym.replaceChildren(s.icone(oui ? 'panel-left-open' : 'panel-left-close', 18));
    else sym.textContent = oui ? '››' : '‹‹';
    try {
      fenetre.localStorage.setItem(CLE_NAV_REDUITE, oui ? '1' : '0');
    } catch (e) {
      s.journal('stockage local refusé, choix non gardé pour cette fenêtre', e);
    }
  };
}

// The narrow side bar as last chosen (the stored choice is only written
// back when the user changes it).
function appliquerReduitGarde(s, reduire) {
  const { corps } = s;
  let reduite = false;
  try {
    reduite = s.fenetre.localStorage.getItem(CLE_NAV_REDUITE) === '1';
  } catch (e) {
    s.journal('stockage local refusé, barre non réduite', e);
  }
  corps.classList.toggle('nav-reduite', reduite);
  dessinerReduire(s, reduire, reduite);
  if (corps.classList.contains('theme-qb')) reduire.querySelector('.sym').replaceChildren(s.icone(reduite ? 'panel-left-open' : 'panel-left-close', 18));
}

/** The drawer (side bar) and the panel (properties) of narrow windows: { basculer }. */
function creerTiroirs(s) {
  const { doc, corps } = s;
  let ouvert = null; // { classe, bouton, cible }
  function fermerTiroir(rendreFocus = true) {
    if (!ouvert) return;
    const { classe, bouton } = ouvert;
    ouvert = null;
    corps.classList.remove(classe);
    bouton.setAttribute('aria-expanded', 'false');
    if (rendreFocus) bouton.focus({ preventScroll: true });
  }
  function basculer(classe, bouton, cible, selecteurs) {
    if (ouvert?.classe === classe) {
      fermerTiroir();
      return;
    }
    fermerTiroir(false);
    ouvert = { classe, bouton, cible };
    corps.classList.add(classe);
    bouton.setAttribute('aria-expanded', 'true');
    // the first of the selectors that finds something
    const premier = selecteurs.map((x) => cible.querySelector(x)).find(Boolean);
    premier?.focus({ preventScroll: true });
  }
  // (listening once the shell is in place)
  function ecouter() {
    doc.addEventListener('keydown', (e) => {
      if (e.key === 'Escape' && ouvert) {
        e.preventDefault();
        e.stopImmediatePropagation();
        fermerTiroir();
      }
    }, true);
    doc.addEventListener('pointerdown', (e) => {
      if (ouvert && !ouvert.cible.contains(e.target) && !ouvert.bouton.contains(e.target)) fermerTiroir(false);
    }, true);
  }
  return { basculer, ecouter };
}

// Light and dark body classes from the system or a stored preference.
function suivreClasseTheme(s) {
  const { fenetre, corps } = s;
  const requete = fenetre.matchMedia?.('(prefers-color-scheme: dark)');
  const appliquerClasseTheme = () => {
    let preference = null;
    try {
      preference = fenetre.localStorage.getItem(CLE_THEME_PREFERENCE);
    } catch {
      // the system decides
    }
    const sombre = preference ? preference === 'sombre' : !!requete?.matches;
    corps.classList.toggle('theme-sombre', sombre);
    corps.classList.toggle('theme-clair', !sombre);
  };
  appliquerClasseTheme();
  requete?.addEventListener?.('change', appliquerClasseTheme);
}

// The side bar's mode button (light, dark, as the system), over the head's
// mode script.
function boutonMode(s, qbMode, { bas, reduire }) {
  const { T } = s;
  const NOMS = { clair: T('Thème clair'), sombre: T('Thème sombre'), systeme: T('Thème comme le système') };
  const ICONES = { clair: 'sun', sombre: 'moon', systeme: 'monitor' };
  const mode = boutonNav(s, { symbole: '', libelle: '', id: 'b-mode', classe: 'nav-mode' });
  const dessiner = (choix) => {
    const nom = NOMS[choix] ?? NOMS.clair;
    mode.querySelector('.sym').replaceChildren(s.icone(ICONES[choix] ?? 'sun', 18));
    mode.querySelector('.lib').textContent = nom;
    mode.title = `${nom} — ${T('cliquer pour changer')}`;
    mode.setAttribute('aria-label', nom);
  };
  dessiner(qbMode.choix());
  qbMode.surChangement(dessiner);
  mode.addEventListener('click', () => qbMode.suivant());
  bas.insertBefore(mode, reduire);
}

// The themed look: the side bar's icons, the menu button's, the properties
// button's, and the mode button.
function themeQB(s, nav, boutonMenu) {
  s.corps.classList.add('theme-qb');
  for (const [b, nom] of [[nav.accueil, 'house'], [nav.manuel, 'book-open'], [nav.ouvrir, 'folder-open']]) {
    b.querySelector('.sym').replaceChildren(s.icone(nom, 18));
  }
  boutonMenu.replaceChildren(s.icone('menu', 20));
  s.$('#b-props')?.prepend(s.icone('sliders-horizontal', 16));
  const qbMode = s.fenetre.qbMode;
  if (qbMode) boutonMode(s, qbMode, nav);
}

// ---------------------------------------------------------------- the toolbar regrouped

function sansSymbole(b) {
  for (const n of [...b.childNodes]) {
    if (n.nodeType === 3) {
      n.nodeValue = n.nodeValue.replace(SYMBOLE_EN_TETE, '');
      if (n.nodeValue.trim()) break;
    } else if (n.nodeType === 1 && !n.matches('svg')) {
      break;
    }
  }
}

function decorer(s, b, nom) {
  if (!b || b.querySelector('svg.ico')) return;
  sansSymbole(b);
  b.prepend(s.icone(nom, 18));
}

function boutonIcone(s, id, nom, texte, titre, action) {
  const b = s.el('button', { type: 'button', id, class: 'icone-seule', title: titre ?? texte, 'aria-label': texte }, [s.icone(nom, 18)]);
  b.addEventListener('click', action);
  // the text field being edited keeps the focus
  b.addEventListener('mousedown', (e) => e.preventDefault());
  return b;
}

// Undo, redo and the previews, where the editor offers them (`actions`:
// annuler, retablir, apercuPage, basculerApercuLive).
function boutonsActions(s, actions) {
  const { T } = s;
  const f = (nom) => (typeof actions[nom] === 'function' ? actions[nom] : null);
  const edition = [];
  if (f('annuler') && f('retablir')) {
    edition.push(boutonIcone(s, 't-annuler', 'undo-2', T('Annuler (Ctrl+Z)'), null, () => actions.annuler()));
    edition.push(boutonIcone(s, 't-retablir', 'redo-2', T('Rétablir (Ctrl+Y)'), null, () => actions.retablir()));
  }
  const apercus = [];
  if (f('basculerApercuLive')) {
    const live = boutonIcone(s, 't-apercu-live', 'columns-2', T('Aperçu live'), T("Voir la page élève à côté de l'éditeur, mise à jour à chaque modification"), () => actions.basculerApercuLive());
    live.setAttribute('aria-pressed', s.corps.classList.contains('apercu-live') ? 'true' : 'false');
    apercus.push(live);
  }
  if (f('apercuPage')) apercus.push(boutonIcone(s, 't-apercu', 'eye', T('Aperçu'), T("Voir la page élève sans l'enregistrer (Ctrl+P)"), () => actions.apercuPage()));
  return { edition, apercus };
}

// The format label and list kept together, in one block.
function blocFormat(s, barre, prendre) {
  const formatListe = s.$('#format', barre);
  if (!formatListe) return null;
  const etiquette = barre.querySelector('label[for="format"]') || formatListe.closest('label');
  const bloc = s.el('span', { class: 'bloc-format' });
  if (etiquette && etiquette !== formatListe) {
    prendre(etiquette);
    if (etiquette.contains(formatListe)) {
      bloc.append(etiquette);
    } else {
      bloc.append(etiquette, formatListe);
      // (narrow windows show the list without its label: its tip names it)
      if (!formatListe.title) formatListe.title = etiquette.textContent.trim().replace(/\s*:$/, '');
    }
  } else {
    bloc.append(formatListe);
  }
  prendre(formatListe);
  return bloc;
}

// Groups: file | edit | configure | the page's own | space | previews, creation.
function rangerBarre(s, barre, { edition, apercus }) {
  const { el, $ } = s;
  const pris = new Set();
  const prendre = (e) => { if (e && !pris.has(e)) { pris.add(e); return e; } return null; };
  const groupeFichier = ['#t-nouveau', '#t-ouvrir', '#t-enreg', '#t-enreg-sous'].map((sel) => prendre($(sel, barre))).filter(Boolean);
  const son = $('#t-son', barre);
  const groupeEdition = [...edition, prendre(son)].filter(Boolean);
  const groupeConfig = [prendre($('#t-config', barre))].filter(Boolean);
  const creations = [...barre.querySelectorAll('[data-creer]')];
  const principal = creations.find((c) => c.classList.contains('principal'));
  for (const c of creations) prendre(c);
  const propres = [];
  const bloc = blocFormat(s, barre, prendre);
  if (bloc) propres.push(bloc);
  for (const c of [...barre.children]) if (prendre(c)) propres.push(c);
  const groupes = [groupeFichier, groupeEdition, groupeConfig, propres].filter((g) => g.length);
  barre.replaceChildren();
  groupes.forEach((g, i) => {
    if (i) barre.append(el('span', { class: 'sep', 'aria-hidden': 'true' }));
    barre.append(...g);
  });
  barre.append(el('span', { class: 'espace-flexible' }));
  barre.append(...apercus, ...creations.filter((c) => c !== principal), ...(principal ? [principal] : []));
}

// Once parsed: the toolbar regrouped, with the core's buttons and the
// editor's actions; then the header is announced complete.
function regrouper(s, barre, actions) {
  if (!s.corps.classList.contains('theme-qb')) {
    annoncerEntete(s.fenetre);
    return;
  }
  for (const [sel, nom] of ICONES_BARRE) decorer(s, s.$(sel, barre), nom);
  decorer(s, barre.querySelector('[data-creer].principal'), 'file-output');
  barre.dataset.regroupee = '1';
  rangerBarre(s, barre, boutonsActions(s, actions));
  for (const [sel, nom] of ICONES_OUTILS) decorer(s, s.$(sel), nom);
  const ok = s.$('#c-ok');
  if (ok) sansSymbole(ok);
  annoncerEntete(s.fenetre);
}

/**
 * With several create buttons, the main one (the one Ctrl+E stands for)
 * is the one that makes the file's format: the button whose data-creer,
 * or one of whose data-formats, is `format`; the first one otherwise.
 * It takes the main look, its icon and the last place among them.
 */
function creerFormat(s, barre, { boutonsCreer, tipsCreer }) {
  const { corps, T } = s;
  return function coqueFormat(format) {
    if (boutonsCreer.length < 2) return;
    const couvre = (b) => (b.dataset.formats ?? b.dataset.creer ?? '').split(/\s+/).includes(String(format ?? ''));
    const voulu = boutonsCreer.find(couvre) ?? boutonsCreer[0];
    const actuel = boutonsCreer.find((b) => b.classList.contains('principal'));
    if (voulu === actuel) return;
    if (actuel) {
      actuel.classList.remove('principal');
      actuel.title = tipsCreer.get(actuel) ?? '';
      if (corps.classList.contains('theme-qb')) actuel.querySelector(':scope > svg.ico')?.remove();
    }
    voulu.classList.add('principal');
    voulu.title = tipsCreer.get(voulu) || T('Créer la page Web (Ctrl+E)');
    if (corps.classList.contains('theme-qb') && barre.dataset.regroupee === '1') decorer(s, voulu, 'file-output');
    // the buttons keep their order, the main one last
    const parent = voulu.parentNode;
    if (parent && boutonsCreer.every((b) => b.parentNode === parent)) {
      parent.append(...boutonsCreer.filter((b) => b !== voulu), voulu);
    }
  };
}

/**
 * Installs the shell in `fenetre` for tool `outil` (its catalogue entry or
 * descriptor); `icone(nom, taille)` draws the program's icons; `actions()`
 * answers, when the toolbar is regrouped, the editor's actions that the
 * header offers as buttons (annuler, retablir, apercuPage,
 * basculerApercuLive; none for the unit window). Answers the shell:
 * etat(nomFichier, modifie) (the file label and the save state),
 * format(format) (the main create button), basculerReduit(oui).
 */
export function installerCoque(fenetre, outil, { icone = null, actions = () => ({}) } = {}) {
  const doc = fenetre.document;
  const hp = () => fenetre.hp;
  const s = {
    fenetre,
    doc,
    corps: doc.body,
    outil,
    T: traductionDe(fenetre),
    hp,
    journal: (message, e) => hp()?.log?.('coque', message, e),
    icone: (nom, taille) => (typeof icone === 'function' ? icone(nom, taille) : doc.createTextNode('')),
    el: fabrique(doc),
    $: (sel, r = doc) => r.querySelector(sel),
  };
  const { corps } = s;

  const barre = ecrireBalisage(s);
  let nav = null;
  const basculerReduit = creerReduit(s, () => nav);
  nav = construireNav(s, basculerReduit);
  const entete = construireEntete(s, barre);
  const etat = s.$('#etat');
  const { espace, travail } = construireEspace(s, entete.entete);
  const tiroirs = creerTiroirs(s);
  if (corps.hasAttribute('data-props')) construireProprietes(s, { travail, entete: entete.entete, barre, tiroirs });
  const statut = construireStatut(s, espace, etat);

  // 8. In place.
  corps.prepend(s.el('div', { id: 'coque' }, [nav.nav, espace]));
  corps.classList.add('coque');
  const coqueEtat = creerEtatFichier(s, entete.fichier, statut);
  coqueEtat('', false);

  entete.boutonMenu.addEventListener('click', () => tiroirs.basculer('nav-ouverte', entete.boutonMenu, nav.nav, ['[aria-current="page"]', 'button']));
  tiroirs.ecouter();
  suivreClasseTheme(s);
  if (corps.dataset.theme === 'qb') themeQB(s, nav, entete.boutonMenu);
  appliquerReduitGarde(s, nav.reduire);

  const regrouperBarre = () => regrouper(s, barre, actions());
  if (doc.readyState === 'loading') doc.addEventListener('DOMContentLoaded', regrouperBarre, { once: true });
  else fenetre.queueMicrotask(regrouperBarre);

  return { etat: coqueEtat, format: creerFormat(s, barre, entete), basculerReduit };
}
