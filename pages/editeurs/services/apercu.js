// The previews of an editor: the page preview (Ctrl+P, a full-window
// overlay) and the live preview (a panel beside the work that follows every
// change). Both show the student page exactly as "Créer la page" makes it,
// in a sandboxed frame of an opaque origin: its scripts run (a student can
// answer it), but it reaches neither the editor, nor the bridge, nor the
// program's storage. The frame loads the program page apercu.html, which
// asks for its document by message and writes it in place of itself.
// QSpeak's preview is no exception: its recogniser, recording and voice
// are those of the editor page, relayed by messages (relais-oral.js).
import {
  adapterApercu, SANDBOX_APERCU, MESSAGE_ECHAP, MESSAGE_PRET, PAGE_CADRE,
} from './apercu-doc.js';
import { creerRelaisOral } from './relais-oral.js';
import { HABILLAGES_SANS_SOMBRE } from '../configurer/config-spec.js';
import { fabrique } from '../noyau/fenetre.js';
import { texteEchec } from '../../pont/aides.js';

/** The pause after the last change before the live preview is refreshed. */
export const DELAI_APERCU_LIVE = 400;
/** Browser-storage key: "1" when the live preview was last left open. */
export const CLE_APERCU_LIVE = 'qb-apercu-live';
/** The pause after the last input before the Configure preview is refreshed. */
export const DELAI_APERCU_CONFIG = 300;
/** Window width at and below which the live panel lies over the work. */
const LARGEUR_COLONNES = 1000;

// The parts below share the previews' record `a`: the window, the core's
// API, the frames and what they show.

// ---------------------------------------------------------------- frames

function nouveauCadre(a, attributs) {
  return a.el('iframe', { sandbox: SANDBOX_APERCU, ...attributs });
}

/** Shows `html` in a preview frame; an empty text empties it. */
function poserApercu(a, cadre, html) {
  cadre.removeAttribute('srcdoc');
  // the frame's former document records no more
  if (a.relais && cadre.contentWindow) a.relais.arreter(cadre.contentWindow);
  if (!html) {
    a.documents.delete(cadre);
    cadre.src = 'about:blank';
    return;
  }
  a.documents.set(cadre, html);
  a.compteur += 1;
  cadre.src = `${PAGE_CADRE}?n=${a.compteur}`;
}

/** The preview document of a model; `sombre` true, false or undefined (the page chooses). */
async function htmlApercu(a, m, sombre) {
  const { outil } = a.editeur;
  // the model as the tool previews it (QSpeak: the program's own recogniser)
  const modele = outil.modeleApercu ? outil.modeleApercu(m) : m;
  const html = await a.editeur.hp.apercuHtml(outil.cle, modele);
  return adapterApercu(html, { sombre, image: m?.jmmImage, oral: a.oral });
}

// ---------------------------------------------------------------- page preview

// The preview frames join the page the first time they show something:
// each frame in the page is a document of its own, made at the editor's
// start (and kept in memory) whether or not the teacher ever previews.
function apercuDePage(a) {
  const { el, T } = a;
  const cadre = nouveauCadre(a, { id: 'apercu-cadre', title: T('Aperçu de la page') });
  const boutonCreer = el('button', { type: 'button', id: 'apercu-creer' }, [T('Créer la page')]);
  const boutonFermer = el('button', { type: 'button', id: 'apercu-x' }, [T('Fermer (Échap)')]);
  const boite = el('div', { class: 'boite-apercu' }, [
    el('div', { class: 'tete-apercu' }, [
      el('h2', { id: 'apercu-titre' }, [T('Aperçu de la page')]),
      el('p', { class: 'note-apercu' }, [T("Rien n'est enregistré. Les sons et images apparaissent dans la vraie page créée.")]),
      boutonCreer,
      boutonFermer,
    ]),
  ]);
  const voile = el('div', { id: 'voile-apercu', role: 'dialog', 'aria-modal': 'true', 'aria-labelledby': 'apercu-titre', hidden: true }, [boite]);
  return {
    cadre, boutonCreer, boutonFermer, boite, voile, inertes: [], focusAvant: null,
  };
}

const apercuOuvert = (a) => !a.page.voile.hidden;

async function apercuPage(a) {
  const { page, doc, T } = a;
  const vue = a.editeur.vue;
  if (apercuOuvert(a)) return;
  if (!page.cadre.isConnected) page.boite.append(page.cadre);
  vue.avantSauvegarde?.();
  const refus = vue.refuserApercu?.();
  if (refus) {
    await a.editeur.info(refus);
    return;
  }
  let html;
  try {
    html = await htmlApercu(a, a.editeur.M);
  } catch (e) {
    await a.editeur.info(T("Impossible de fabriquer l'aperçu : {0}", texteEchec(e)));
    return;
  }
  if (apercuOuvert(a)) return;
  poserApercu(a, page.cadre, html);
  page.focusAvant = doc.activeElement;
  page.inertes = [...doc.body.children].filter((e) => e !== page.voile && e.tagName !== 'SCRIPT' && !e.inert);
  for (const e of page.inertes) e.inert = true;
  page.voile.hidden = false;
  page.boutonFermer.focus();
}

function fermerApercu(a) {
  const { page, doc } = a;
  if (!apercuOuvert(a)) return;
  page.voile.hidden = true;
  poserApercu(a, page.cadre, '');
  for (const e of page.inertes) e.inert = false;
  page.inertes = [];
  if (page.focusAvant && page.focusAvant !== page.cadre && doc.contains(page.focusAvant)) page.focusAvant.focus();
  else if (doc.activeElement === page.cadre) page.cadre.blur();
  page.focusAvant = null;
}

// ---------------------------------------------------------------- live preview

const estLive = (a) => a.doc.body.classList.contains('apercu-live');

function construirePanneau(a) {
  const { live, el, T, doc } = a;
  if (live.panneau) return;
  live.cadre = nouveauCadre(a, { id: 'apercu-live-cadre', title: T('Aperçu en direct de la page élève') });
  const fermer = el('button', {
    type: 'button', id: 'apercu-live-x', title: T("Fermer l'aperçu en direct"), 'aria-label': T("Fermer l'aperçu en direct"),
  }, ['✕']);
  fermer.addEventListener('click', () => basculerApercuLive(a, false));
  live.panneau = el('aside', { id: 'panneau-apercu', 'aria-label': T('Aperçu en direct de la page élève') }, [
    el('div', { class: 'tete-apercu-live' }, [el('span', {}, [T('Aperçu en direct')]), fermer]),
    live.cadre,
  ]);
  (doc.getElementById('travail') ?? doc.body).append(live.panneau);
}

function appliquerGrilleApercuLive(a) {
  const { doc } = a;
  const travail = doc.getElementById('travail');
  if (!travail) return;
  if (estLive(a) && a.fenetre.innerWidth > LARGEUR_COLONNES) {
    travail.style.gridTemplateColumns = doc.getElementById('props')
      ? 'minmax(0,1fr) 200px minmax(280px,38%)'
      : 'minmax(0,1fr) minmax(300px,42%)';
  } else {
    travail.style.gridTemplateColumns = '';
  }
}

function basculerApercuLive(a, force) {
  const { doc } = a;
  const on = typeof force === 'boolean' ? force : !estLive(a);
  doc.body.classList.toggle('apercu-live', on);
  if (on) construirePanneau(a);
  appliquerGrilleApercuLive(a);
  const bouton = doc.getElementById('t-apercu-live');
  if (bouton) {
    bouton.setAttribute('aria-pressed', on ? 'true' : 'false');
    bouton.classList.toggle('on', on);
  }
  try {
    a.fenetre.localStorage.setItem(CLE_APERCU_LIVE, on ? '1' : '0');
  } catch { /* the choice holds for this window only */ }
  if (on) majApercuLive(a);
}

function majApercuLive(a) {
  const { live, fenetre } = a;
  if (!estLive(a) || !live.cadre) return;
  if (live.minuterie !== null) fenetre.clearTimeout(live.minuterie);
  live.minuterie = fenetre.setTimeout(() => rafraichirLive(a), DELAI_APERCU_LIVE);
}

async function rafraichirLive(a) {
  const { live } = a;
  const vue = a.editeur.vue;
  live.minuterie = null;
  live.numero += 1;
  const { numero } = live;
  try {
    // nothing to show yet: the last preview stays
    if (vue.refuserApercu?.()) return;
    vue.avantSauvegarde?.();
    const mode = a.fenetre.qbMode?.choix?.();
    const sombre = mode === 'sombre' ? true : mode === 'clair' ? false : undefined;
    const html = await htmlApercu(a, a.editeur.M, sombre);
    if (numero === live.numero && estLive(a)) poserApercu(a, live.cadre, html);
  } catch { /* a half-typed exercise: the last preview stays */ }
}

// ---------------------------------------------------------------- Configure preview

/**
 * Puts the preview at the right of a Configure tab; answers its refresh
 * function. `habillageChoisi()` is the look being chosen, `appliquer(copie)`
 * applies the dialog's values (not yet to the model) to a copy of it.
 */
function installerApercuConfig(a, onglet, habillageChoisi, appliquer) {
  const { el, T, fenetre } = a;
  const grille = el('div', { class: 'grille-apercu' });
  grille.append(...onglet.childNodes);
  const sombre = el('input', { type: 'checkbox', class: 'apercu-sombre' });
  const boite = el('label', { class: 'choix-sombre' }, [sombre, ` ${T('Voir en mode sombre')}`]);
  const cadre = el('iframe', {
    sandbox: SANDBOX_APERCU, tabindex: '-1', 'aria-hidden': 'true', title: T('Aperçu de la page élève'), class: 'cadre-apercu-cfg',
  });
  const boiteCadre = el('div', { class: 'boite-apercu-cfg' });
  const aside = el('aside', { class: 'apercu-cfg' }, [
    el('div', { class: 'tete-apercu-cfg' }, [el('span', {}, [T('Aperçu de la page élève')]), boite]),
    boiteCadre,
  ]);
  onglet.classList.add('avec-apercu');
  onglet.append(grille, aside);
  let minuterie = null;
  let numero = 0;
  async function rafraichir() {
    minuterie = null;
    if (!cadre.isConnected) boiteCadre.append(cadre);
    numero += 1;
    const n = numero;
    try {
      const sansSombre = HABILLAGES_SANS_SOMBRE.includes(habillageChoisi());
      boite.hidden = sansSombre;
      if (sansSombre) sombre.checked = false;
      const copie = structuredClone(a.editeur.M);
      appliquer(copie);
      const html = await htmlApercu(a, copie, sombre.checked);
      if (n === numero) poserApercu(a, cadre, html);
    } catch { /* a value being typed: the previous picture stays */ }
  }
  const planifier = () => {
    if (minuterie !== null) fenetre.clearTimeout(minuterie);
    minuterie = fenetre.setTimeout(rafraichir, DELAI_APERCU_CONFIG);
  };
  sombre.addEventListener('change', planifier);
  return planifier;
}

// ---------------------------------------------------------------- events

function ecouter(a) {
  const { fenetre, page } = a;
  page.boutonFermer.addEventListener('click', () => fermerApercu(a));
  page.boutonCreer.addEventListener('click', () => {
    fermerApercu(a);
    a.editeur.executer('creer', ['']);
  });
  fenetre.addEventListener('resize', () => { if (estLive(a)) appliquerGrilleApercuLive(a); });
  fenetre.qbMode?.surChangement?.(() => majApercuLive(a));
  fenetre.addEventListener('message', (e) => {
    if (e.data === MESSAGE_PRET) {
      // a frame of this editor asks for its document: only to that frame
      for (const [cadre, html] of a.documents) {
        if (e.source && cadre.contentWindow === e.source) e.source.postMessage({ html }, '*');
      }
    } else if (e.data === MESSAGE_ECHAP && e.source && e.source === page.cadre.contentWindow) {
      fermerApercu(a);
    }
  });
}

/**
 * The previews of the editor whose core's API is `editeur` (its tool's
 * preview kind: the student page, or QSpeak's with its speech relayed to
 * this page; the view's hooks refuserApercu and avantSauvegarde).
 */
export function creerApercus(fenetre, editeur) {
  const doc = fenetre.document;
  const oral = editeur.outil.apercu === 'oral';
  const a = {
    fenetre,
    doc,
    editeur,
    T: editeur.T,
    el: fabrique(doc),
    oral,
    // the document each frame shows: given again when the frame reloads itself
    documents: new Map(),
    compteur: 0,
    live: { panneau: null, cadre: null, minuterie: null, numero: 0 },
    relais: null,
  };
  a.page = apercuDePage(a);
  // QSpeak: the speech toolbox of this page (oral/oral.js) serves the preview frames
  if (oral) a.relais = creerRelaisOral(fenetre, { cadres: () => [a.page.cadre.contentWindow, a.live.cadre?.contentWindow].filter(Boolean) });
  ecouter(a);

  function installer() {
    doc.body.append(a.page.voile);
  }

  function demarrer() {
    let garde = null;
    try {
      garde = fenetre.localStorage.getItem(CLE_APERCU_LIVE);
    } catch { /* storage refused: off */ }
    if (garde === '1') basculerApercuLive(a, true);
  }

  return {
    installer,
    demarrer,
    apercuPage: () => apercuPage(a),
    fermerApercu: () => fermerApercu(a),
    apercuOuvert: () => apercuOuvert(a),
    basculerApercuLive: (force) => basculerApercuLive(a, force),
    majApercuLive: () => majApercuLive(a),
    htmlApercu: (m, sombre) => htmlApercu(a, m, sombre),
    poserApercu: (cadre, html) => poserApercu(a, cadre, html),
    installerApercuConfig: (onglet, habillageChoisi, appliquer) => installerApercuConfig(a, onglet, habillageChoisi, appliquer),
    live: a.live,
  };
}
